// SPDX-License-Identifier: MIT
#pragma once

#include "controls/form.h"
#include "windows/navigation.h"

#include <QHash>

namespace controls {
class OptionButton;
}

// The question window: which quantity to find. Choosing an option opens that quantity's
// solver and puts the question away.
class QuestionWindow : public controls::Form {
    Q_OBJECT
public:
    explicit QuestionWindow(Navigator& navigator);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QHash<QWidget*, controls::OptionButton*> partOf_; // an option's letter or description
};
