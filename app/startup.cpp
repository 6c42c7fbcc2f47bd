// SPDX-License-Identifier: MIT
#include "app/startup.h"

#include "windows/Unit1.h"
#include "windows/Unit10.h"
#include "windows/Unit11.h"
#include "windows/Unit12.h"
#include "windows/Unit13.h"
#include "windows/Unit14.h"
#include "windows/Unit15.h"
#include "windows/Unit16.h"
#include "windows/Unit17.h"
#include "windows/Unit18.h"
#include "windows/Unit19.h"
#include "windows/Unit2.h"
#include "windows/Unit20.h"
#include "windows/Unit21.h"
#include "windows/Unit3.h"
#include "windows/Unit4.h"
#include "windows/Unit5.h"
#include "windows/Unit6.h"
#include "windows/Unit7.h"
#include "windows/Unit8.h"
#include "windows/Unit9.h"
#include "windows/forms.h"

#include <QCoreApplication>

namespace {
QList<controls::Form*> created;

template <class T> T* create(T*& instance, QList<controls::Form*>& all)
{
    instance = new T;
    all.append(instance);
    return instance;
}
} // namespace

QList<controls::Form*> createWindowSet()
{
    QList<controls::Form*> all;
    create(Form1, all);
    QObject::connect(Form1, &controls::Form::mainClosed, QCoreApplication::instance(),
        &QCoreApplication::quit, Qt::QueuedConnection);
    create(Form2, all);
    create(Form4, all);
    create(Form5, all);
    create(Form6, all);
    create(Form7, all);
    create(Form8, all);
    create(Form3, all);
    create(Form9, all);
    create(Form10, all);
    create(Form11, all);
    create(Form12, all);
    create(Form13, all);
    create(Form14, all);
    create(Form15, all);
    create(Form16, all);
    create(Form17, all);
    create(Form18, all);
    create(Form19, all);
    create(Form20, all);
    create(Form21, all);
    created = all;
    return all;
}

const QList<controls::Form*>& windowSet() { return created; }

int run()
{
    Form1->open();
    return QCoreApplication::exec();
}
