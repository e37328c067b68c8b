// The free construction page with the pupil's work on it: one drag step of A
// with 25 built objects that follow (recompute and repaint as the event loop
// does it, the figure 1152 x 1080 on a 1920 x 1080 screen), and the search for
// the object under the pointer among 60 objects.

#include "app/program.h"
#include "figure/construction/construction.h"
#include "figure/model/figure_parser.h"
#include "figure/plane/plane_control.h"
#include "page/page.h"

#include "drag_step.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLineF>
#include <QMouseEvent>

#include <cmath>

namespace {

using namespace thales::figure;

using bench::send;

void click(PlaneFigureControl *f, QPointF at)
{
    send(f, QEvent::MouseMove, at, Qt::NoButton);
    send(f, QEvent::MouseButtonPress, at, Qt::LeftButton);
    send(f, QEvent::MouseButtonRelease, at, Qt::NoButton);
}

QPointF at(PlaneFigureControl *f, const QString &name) { return *f->positionAffichee(name); }

void use(PlaneFigureControl *f, const char *number)
{
    f->runCommand(*planeCommandTree().find(QString::fromLatin1(number)));
}

// The textbook construction carried on: a free point C as the first mark,
// marks D, E, F, ... on [AC) with the compass, the line (BE), the parallel to
// it through every mark but C, and M where the parallel through D cuts [AB]:
// `wanted` objects in all.
void buildOn(PlaneFigureControl *f, int wanted)
{
    const QPointF a = at(f, "A");
    use(f, "2-1-1-1");
    click(f, a + QPointF(27, -78));
    use(f, "2-2-1-2");
    click(f, a);
    click(f, at(f, "C"));
    QString previous = "A", mark = "C";
    QStringList marks{"C"};
    while (f->construction().builtCount() < wanted - 2) {
        use(f, "2-2-4-1");
        click(f, at(f, mark));
        click(f, at(f, previous));
        use(f, "2-1-4-1");
        click(f, a + 0.5 * (at(f, "C") - a));
        click(f, 2 * at(f, mark) - at(f, previous));
        previous = mark;
        mark = f->figure().object(f->figure().count() - 1).name;
        marks << mark;
        if (marks.size() == 3) {
            use(f, "2-2-1-1");
            click(f, at(f, "B"));
            click(f, at(f, mark));
        }
        if (marks.size() > 3) {
            use(f, "2-2-2-1");
            click(f, 0.5 * (at(f, "B") + at(f, marks[2])));
            click(f, at(f, mark));
        }
    }
    use(f, "2-2-2-1");
    click(f, 0.5 * (at(f, "B") + at(f, marks[2])));
    click(f, at(f, marks[1]));
    use(f, "2-1-3"); // M, where it cuts [AB]
    click(f, at(f, marks[1]) + 0.5 * (at(f, "B") - at(f, marks[2])));
    click(f, a + 0.3 * (at(f, "B") - a));
    // Escape once to keep the name the new point got, once to leave the tool.
    for (int k = 0; k < 2; ++k) {
        QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(f, &escape);
    }
}

void dragStepWithBuiltObjects(benchmark::State &state)
{
    thales::app::Program program;
    program.start();
    auto *page = qobject_cast<thales::page::Page *>(program.registry().show(QStringLiteral("cons1faire")));
    QApplication::processEvents();
    auto *figure = qobject_cast<PlaneFigureControl *>(page->figure());
    buildOn(figure, 25);
    QApplication::processEvents();
    state.counters["built"] = figure->construction().builtCount();
    state.counters["figure_width"] = figure->width();
    state.counters["figure_height"] = figure->height();

    const QPointF start = at(figure, "A");
    bench::dragAround(state, figure, start);
    // What the drag did: A followed the pointer, and the built objects with it.
    state.counters["a_moved_px"] = QLineF(start, at(figure, "A")).length();
    int defined = 0;
    for (int i = 0; i < figure->figure().count(); ++i)
        defined += figure->figure().object(i).built && isDefined(figure->figure().value(i));
    state.counters["built_defined"] = defined;
    program.registry().close(QStringLiteral("cons1faire"));
}
BENCHMARK(dragStepWithBuiltObjects)->Unit(benchmark::kMicrosecond);

// 20 points, 20 lines through them and 20 circles, 1152 x 1080 pixels; the
// pointer sweeps the figure looking for a line.
void objectUnderThePointer(benchmark::State &state)
{
    QStringList lines{"Figure du plan",
                      "Numéro de version: 2",
                      "",
                      "Position de Roxy: Xmin: -6.3814078125, Xmax: 6.3814078125, Ymax: 6.3814078125",
                      "Objet dessinable Roxy, particularités: rouge, non dessiné",
                      ""};
    for (int k = 0; k < 20; ++k) {
        const QString p = QStringLiteral("P%1").arg(k);
        lines << p + " point libre"
              << QStringLiteral("   Objet libre %1, paramètres: %2, %3").arg(p).arg(-5 + k * 0.5).arg(std::sin(k) * 4);
    }
    for (int k = 0; k < 20; ++k)
        lines << QStringLiteral("Droite (P%1P%2)").arg(k).arg((k + 7) % 20);
    for (int k = 0; k < 20; ++k)
        lines << QStringLiteral("c%1 cercle de centre P%1 passant par P%2").arg(k).arg((k + 3) % 20);
    lines << ""
          << "Commentaire"
          << ""
          << "Fin de la figure";
    const Figure figure = *parseFigure(lines.join("\r\n")).figure;
    const ViewTransform view(figure.window, QSizeF(1152, 1080));
    int step = 0;
    int found = 0;
    for (auto _ : state) {
        const QPointF pointer((step * 37) % 1152, (step * 53) % 1080);
        ++step;
        found += objectAt(figure, view, pointer, 7, Pick::Straight) >= 0;
        benchmark::DoNotOptimize(found);
    }
    state.counters["objects"] = figure.count();
    state.counters["hits"] = benchmark::Counter(found, benchmark::Counter::kAvgIterations);
}
BENCHMARK(objectUnderThePointer)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv) { return bench::runOnScreen(argc, argv, "offscreen:configfile=" THALES_SCREEN); }
