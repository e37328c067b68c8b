#pragma once

// What the benchmarks of the pages share: the pupil's mouse events sent to the
// figure or a button, a count of the figure's repaints, and a main that runs
// the benchmarks in a widget application on the offscreen screen of the
// configuration file THALES_SCREEN.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QMouseEvent>
#include <QWidget>

namespace bench {

inline void send(QWidget *target, QEvent::Type type, QPointF at, Qt::MouseButtons buttons)
{
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, at, target->mapToGlobal(at), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(target, &event);
}

// Counts the paint events of the widgets it filters, to show that a step
// repaints the figure.
class PaintCounter : public QObject
{
public:
    long paints = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        paints += event->type() == QEvent::Paint;
        return false;
    }
};

inline int runOnScreen(int argc, char **argv, const char *platform)
{
    qputenv("QT_QPA_PLATFORM", platform);
    int qtArgc = 1;
    QApplication application(qtArgc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

} // namespace bench
