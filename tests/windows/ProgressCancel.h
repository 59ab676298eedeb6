// Presses Cancel in the progress window of work that runs in the
// background, as a user would once it shows.
#pragma once

#include "GuiTestSupport.h"

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <functional>

namespace vitrana::test {

// What the windows did while the work ran, seen from a timer on the
// interface thread: how often it fired, and the progress window it met.
struct WhileWorking {
    int ticks = 0;
    bool cancelled = false;
    QString label;
    bool busyBar = false;
};

// Runs the action with a timer ticking every 20 ms that presses Cancel
// once the progress window shows.
inline WhileWorking cancelWhenProgressShows(const std::function<void()>& action)
{
    WhileWorking seen;
    QTimer tick;
    QObject::connect(&tick, &QTimer::timeout, [&seen] {
        ++seen.ticks;
        QWidget* progress = visibleWindow(QStringLiteral("Work_Progress"));
        if (!progress || seen.cancelled)
            return;
        seen.label = progress->findChild<QLabel*>()->text();
        const auto* bar = progress->findChild<QProgressBar*>();
        seen.busyBar = bar && bar->isVisible() && bar->maximum() == 0;
        auto* cancel = progress->findChild<QPushButton*>(QStringLiteral("Work_Cancel"));
        QVERIFY(cancel && cancel->text() == QStringLiteral("Cancel"));
        QTest::mouseClick(cancel, Qt::LeftButton);
        seen.cancelled = true;
    });
    tick.start(20);
    action();
    return seen;
}

}  // namespace vitrana::test
