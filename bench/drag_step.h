#pragma once

// What the benchmarks of the pages share: the pupil's mouse events sent to the
// figure or a button, a count of the figure's repaints, a drag whose every
// step ends once the figure has painted it, and a main that runs the
// benchmarks in a widget application on the offscreen screen of the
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

// A drag held on a figure, one step at a time. A step is the mouse move and
// the event loop's passes until the figure has painted the move: one pass
// alone paints only every other move, since the repaint is requested during
// the pass and delivered in the next one. The passes are bounded, so that a
// move that paints nothing ends the step instead of hanging the benchmark;
// the paints per move, reported beside the time, then show it.
class HeldDrag
{
public:
    HeldDrag(QWidget *figure, QPointF start) : figure_(figure), at_(start)
    {
        figure_->installEventFilter(&counter_);
        send(figure_, QEvent::MouseButtonPress, start, Qt::LeftButton);
    }
    ~HeldDrag()
    {
        send(figure_, QEvent::MouseButtonRelease, at_, Qt::NoButton);
        figure_->removeEventFilter(&counter_);
    }
    HeldDrag(const HeldDrag &) = delete;
    HeldDrag &operator=(const HeldDrag &) = delete;

    void moveTo(QPointF at)
    {
        at_ = at;
        ++moves_;
        const long before = counter_.paints;
        send(figure_, QEvent::MouseMove, at, Qt::LeftButton);
        for (int pass = 0; pass < maxPasses && counter_.paints == before; ++pass)
            QCoreApplication::processEvents();
    }

    // Paints per move: 1 when every step was painted.
    void report(benchmark::State &state) const
    {
        state.counters["paints_per_move"] = moves_ > 0 ? double(counter_.paints) / double(moves_) : 0.0;
    }

private:
    static constexpr int maxPasses = 50;
    QWidget *figure_;
    QPointF at_;
    PaintCounter counter_;
    long moves_ = 0;
};

// The pointer's place at a step of a drag that sweeps a 40 x 20 pixel patch
// around where it started, row after row.
inline QPointF aroundStart(QPointF start, int step)
{
    return start + QPointF((step % 40) - 20, ((step / 40) % 20) - 10);
}

// Drags the point under `start` for every iteration of the benchmark, in the
// patch around it, and reports the paints per move.
inline void dragAround(benchmark::State &state, QWidget *figure, QPointF start)
{
    HeldDrag drag(figure, start);
    int step = 0;
    for (auto _ : state)
        drag.moveTo(aroundStart(start, step++));
    drag.report(state);
}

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
