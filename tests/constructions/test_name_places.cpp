// Where the figure sets the names of its points on the construction pages:
// clear of every stroke drawn, whether the figure text pins the name's side
// (M2 above its point) or leaves it free, after the guided steps and after the
// pupil's own textbook construction.

#include "free_pupil.h"
#include "guided_pupil.h"

#include "app/program.h"
#include "figure/plane/figure_painter.h"

#include <QFontMetricsF>

using namespace thales;
using namespace freehand;

namespace {

// The names of the figure as the control lays it out now whose ink comes
// within half a pen of a drawn stroke, each with the first stroke it meets.
QStringList namesOnStrokes(const PlaneFigureControl *f, const QStringList &names)
{
    const figure::FigureFrame frame = figure::layoutFigure(f->figure(), f->view(), QRectF(f->rect()), f->font());
    const QFontMetricsF metrics(f->font());
    QStringList crossed;
    QStringList found;
    for (const figure::DrawnItem &name : frame.items) {
        if (name.kind != figure::DrawnItem::Kind::Name || !names.contains(name.text))
            continue;
        found << name.text;
        const QRectF ink = metrics.tightBoundingRect(name.text).translated(name.baseline);
        for (const figure::DrawnItem &strokes : frame.items) {
            if (strokes.kind == figure::DrawnItem::Kind::Name)
                continue;
            const double half = strokes.penWidth / 2;
            const QRectF box = ink.adjusted(-half, -half, half, half);
            const QLineF edges[4] = {{box.topLeft(), box.topRight()},
                                     {box.topRight(), box.bottomRight()},
                                     {box.bottomRight(), box.bottomLeft()},
                                     {box.bottomLeft(), box.topLeft()}};
            const auto meets = [&](const QLineF &line) {
                return box.contains(line.p1()) || box.contains(line.p2()) ||
                       std::any_of(std::begin(edges), std::end(edges), [&](const QLineF &edge) {
                           return line.intersects(edge, nullptr) == QLineF::BoundedIntersection;
                       });
            };
            const auto hit = std::find_if(strokes.lines.begin(), strokes.lines.end(), meets);
            if (hit != strokes.lines.end()) {
                crossed << QStringLiteral("%1 on (%2, %3)-(%4, %5)")
                               .arg(name.text)
                               .arg(hit->x1(), 0, 'f', 0)
                               .arg(hit->y1(), 0, 'f', 0)
                               .arg(hit->x2(), 0, 'f', 0)
                               .arg(hit->y2(), 0, 'f', 0);
                break;
            }
        }
    }
    for (const QString &name : names)
        if (!found.contains(name))
            crossed << name + " not drawn";
    return crossed;
}

} // namespace

class NamePlaces : public QObject
{
    Q_OBJECT
private slots:
    void guidedSteps_data();
    void guidedSteps();
    void textbookConstruction();
};

void NamePlaces::guidedSteps_data()
{
    QTest::addColumn<int>("steps");
    QTest::addColumn<QStringList>("names");
    QTest::newRow("marks carried") << 2 << QStringList{"A", "B", "u", "C"};
    QTest::newRow("line (BC)") << 3 << QStringList{"A", "B", "u", "C"};
    QTest::newRow("parallel through M2") << 4 << QStringList{"A", "B", "u", "M2", "C"};
    QTest::newRow("M") << 5 << QStringList{"A", "B", "u", "M2", "C", "M"};
}

void NamePlaces::guidedSteps()
{
    QFETCH(int, steps);
    QFETCH(QStringList, names);
    app::Program program;
    QWidget *main = program.start();
    pupil::chooseItemOf(main, "cons1voir");
    auto *page = pupil::page<guided::GuidedPage>(program, "cons1voir");
    QVERIFY(page && QTest::qWaitForWindowExposed(page));
    guided::clickSuite(page, steps);
    QCOMPARE(namesOnStrokes(guided::planeFigure(page), names).join(QStringLiteral("; ")), QString());
}

void NamePlaces::textbookConstruction()
{
    app::Program program;
    QWidget *main = program.start();
    pupil::chooseItemOf(main, "cons1faire");
    auto *page = pupil::page<page::Page>(program, "cons1faire");
    QVERIFY(page && QTest::qWaitForWindowExposed(page));
    PlaneFigureControl *f = plane(page);
    // u higher above A than the other tests place it, and the second mark
    // named Q: where Q's name used to sit across a line.
    constructM(f, {50, -120}, "Q");
    QVERIFY(f->positionAffichee("M"));
    QCOMPARE(namesOnStrokes(f, {"A", "B", "u", "Q", "C", "M"}).join(QStringLiteral("; ")), QString());
}

QTEST_MAIN(NamePlaces)
#include "test_name_places.moc"
