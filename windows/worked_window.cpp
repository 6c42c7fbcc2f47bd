// SPDX-License-Identifier: MIT
#include "windows/worked_window.h"

#include "controls/announcer.h"

#include <QToolTip>

const QString& WorkedWindow::calculateAnew()
{
    static const QString sentence = QStringLiteral(
        "Дані змінено після обчислення: обчисліть заново (Enter), і розв'язання буде для нових "
        "даних");
    return sentence;
}

void WorkedWindow::offerSolution(controls::Announcer* announcer, QWidget* near, const QString& why)
{
    if (!solution_.empty() && !outdated_) {
        emit solutionWanted();
        return;
    }
    const QString& said = solution_.empty() ? why : calculateAnew();
    announcer->say(said);
    QToolTip::showText(near->mapToGlobal(QPoint(0, 0)), said, near);
}
