// SPDX-License-Identifier: MIT
#pragma once

// What the tests of the solvers and their worked pages share: a page's lines as texts and their
// roles as letters, lines written in a test the way a page writes them, and the failure a solve
// is to end in.

#include "pages/solution.h"
#include "physics/errors.h"

#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QtTest>

#include <vector>

namespace pages {

// The texts of the page's lines.
inline QStringList texts(const std::vector<physics::SolutionLine>& page)
{
    QStringList lines;
    for (const physics::SolutionLine& line : page)
        lines << QString::fromStdString(line.text);
    return lines;
}

// The role of each line, one letter a line: H heading, G given, S sought, F formula,
// C calculation, A answer, N nearest substances, R remark.
inline QString roles(const std::vector<physics::SolutionLine>& page)
{
    using physics::LineRole;
    QString letters;
    for (const physics::SolutionLine& line : page) {
        switch (line.role) {
        case LineRole::Heading:
            letters += u'H';
            break;
        case LineRole::Given:
            letters += u'G';
            break;
        case LineRole::Sought:
            letters += u'S';
            break;
        case LineRole::Formula:
            letters += u'F';
            break;
        case LineRole::Step:
            letters += u'C';
            break;
        case LineRole::Answer:
            letters += u'A';
            break;
        case LineRole::Substance:
            letters += u'N';
            break;
        case LineRole::Remark:
            letters += u'R';
            break;
        }
    }
    return letters;
}

// Lines as a page of the heat balance, of fuel or of a heater writes them, from lines written
// in a test with "~" for the no-break space that keeps a number with its unit: a unit's slash
// ("Дж/(кг·°C)", "МДж/кг") is followed by a word joiner, which keeps the unit on one line; a
// slash between spaces divides and stays as it is.
inline QStringList written(QStringList lines)
{
    static const QRegularExpression unitSlash(QStringLiteral("/(?=\\S)"));
    for (QString& line : lines)
        line.replace(u'~', QChar(0x00A0)).replace(unitSlash, QStringLiteral("/\u2060"));
    return lines;
}

// A solve that is to fail: of that kind, caused by that term of that body (0 for none).
template <class Solve> void failsWith(const Solve& solve, int kind, physics::Term cause, int body)
{
    try {
        solve();
        QFAIL("solved");
    } catch (const physics::CalculationError& failure) {
        QCOMPARE(int(failure.kind()), kind);
        QCOMPARE(failure.cause(), cause);
        QCOMPARE(failure.body(), body);
    }
}

} // namespace pages
