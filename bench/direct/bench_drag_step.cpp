// One drag step on thales1 as the pupil makes it: a mouse move on the figure,
// the figure's recompute, the page's change handler (eleven readings, six
// measurement tests, the quotient boxes) and the repaint of the figure, on a
// 1920 x 1080 screen where the figure is 1152 x 1080 pixels.

#include "app/program.h"
#include "page/page.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QMouseEvent>

#include <memory>

namespace {

void send(QWidget *target, QEvent::Type type, QPointF at, Qt::MouseButtons buttons)
{
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, at, target->mapToGlobal(at), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(target, &event);
}

void dragStepOnThales1(benchmark::State &state)
{
    thales::app::Program program;
    program.start();
    auto *page = qobject_cast<thales::page::Page *>(program.registry().show(QStringLiteral("thales1")));
    QApplication::processEvents();
    thales::figure::FigureControl *figure = page->figure();
    state.counters["figure_width"] = figure->width();
    state.counters["figure_height"] = figure->height();

    const QPointF start = *figure->positionAffichee(QStringLiteral("A"));
    send(figure, QEvent::MouseButtonPress, start, Qt::LeftButton);
    int step = 0;
    for (auto _ : state) {
        const QPointF at = start + QPointF((step % 40) - 20, ((step / 40) % 20) - 10);
        ++step;
        send(figure, QEvent::MouseMove, at, Qt::LeftButton);
        figure->repaint();
    }
    send(figure, QEvent::MouseButtonRelease, start, Qt::NoButton);
    program.registry().close(QStringLiteral("thales1"));
}
BENCHMARK(dragStepOnThales1)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" THALES_SCREEN);
    int qtArgc = 1;
    QApplication application(qtArgc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
