// One drag step on thales1 as the pupil makes it: a mouse move on the figure,
// the figure's recompute, the page's change handler (eleven readings, six
// measurement tests, the quotient boxes) and the repaint of what changed, as
// the event loop does it, on a 1920 x 1080 screen where the figure is
// 1152 x 1080 pixels. Three drags: the vertex A, which moves most of the
// figure; the ruler's end u2, the pupil's usual drag; and u2 again once the
// pupil has measured all six lengths, so that the handler also shows the three
// quotients and the final remark at every step.

#include "app/program.h"
#include "page/controls.h"
#include "page/page.h"

#include "drag_step.h"

#include <QApplication>

#include <memory>

namespace {

// Drags a point of the figure from where it is drawn onto where another is.
void dragOnto(thales::figure::FigureControl *figure, const char *point, const char *onto)
{
    const QPointF from = *figure->positionAffichee(QString::fromLatin1(point));
    const QPointF to = *figure->positionAffichee(QString::fromLatin1(onto));
    bench::send(figure, QEvent::MouseButtonPress, from, Qt::LeftButton);
    for (int k = 1; k <= 4; ++k)
        bench::send(figure, QEvent::MouseMove, from + (to - from) * k / 4, Qt::LeftButton);
    bench::send(figure, QEvent::MouseButtonRelease, to, Qt::NoButton);
    QCoreApplication::processEvents();
}

// Lays the ruler on each segment of the length table in turn.
void measureAllSix(thales::figure::FigureControl *figure)
{
    const char *segments[][2] = {{"A", "M"}, {"A", "N"}, {"A", "B"}, {"A", "C"}, {"M", "N"}, {"B", "C"}};
    for (const auto &segment : segments) {
        dragOnto(figure, "u1", segment[0]);
        dragOnto(figure, "u2", segment[1]);
    }
}

enum class Before { Nothing, MeasuringAllSix };

void dragStepOnThales1(benchmark::State &state, const char *point, Before before)
{
    thales::app::Program program;
    program.start();
    auto *page = qobject_cast<thales::page::Page *>(program.registry().show(QStringLiteral("thales1")));
    QApplication::processEvents();
    thales::figure::FigureControl *figure = page->figure();
    state.counters["figure_width"] = figure->width();
    state.counters["figure_height"] = figure->height();
    if (before == Before::MeasuringAllSix) {
        measureAllSix(figure);
        if (page->text3()->text() != QStringLiteral("Remarquer l'égalité des trois quotients")) {
            state.SkipWithError("the six lengths were not all measured");
            return;
        }
    }

    bench::dragAround(state, figure, *figure->positionAffichee(QString::fromLatin1(point)));
    program.registry().close(QStringLiteral("thales1"));
}
BENCHMARK_CAPTURE(dragStepOnThales1, A, "A", Before::Nothing)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(dragStepOnThales1, u2, "u2", Before::Nothing)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(dragStepOnThales1, u2_all_measured, "u2", Before::MeasuringAllSix)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv) { return bench::runOnScreen(argc, argv, "offscreen:configfile=" THALES_SCREEN); }
