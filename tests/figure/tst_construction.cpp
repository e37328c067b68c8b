// Every command of the plane control that builds, run on one figure with the
// operands it asks for: it builds what exists, names it, and undo takes it
// away again, leaving the stored figure as it was.
#include "fixture.h"

#include "figure/construction/construction.h"

#include <QtTest>

#include <cstring>

using namespace thales::figure;

namespace {

// A triangle ABC with a fourth point D, the lines (AB) and (CD), the segment
// [BC], the half-line [AC) and two circles.
Figure base()
{
    QStringList lines;
    // The figure is in general position: (CD) has slope 1/3, so it meets the horizontal (AB) at x
    // = -14, and both circles pass through C, so they cross there and at (1, -7). Two lines or two
    // circles picked here therefore have a common point.
    lines << freePoint("A", -3, -2) << freePoint("B", 3, -2) << freePoint("C", 1, 3) << freePoint("D", -2, 2)
          << "Droite (AB)"
          << "Droite (CD)"
          << "Segment [BC]"
          << "Demi-droite [AC)"
          << "c1 cercle de centre A passant par C"
          << "c2 cercle de centre B passant par C";
    return parsed(planeText(lines));
}

// The operands a pick takes, in turn, on that figure.
std::vector<int> candidates(const Figure &f, Pick pick)
{
    auto named = [&](std::initializer_list<const char *> names) {
        std::vector<int> found;
        for (const char *n : names)
            found.push_back(f.indexOf(QString::fromLatin1(n)));
        return found;
    };
    switch (pick) {
    case Pick::Point: return named({"A", "B", "C", "D"});
    // With (CD) first, a command that takes one point and one straight object gets A and (CD),
    // which does not pass through A; (AB) would.
    case Pick::Straight: return named({"(CD)", "(AB)", "[BC]"});
    case Pick::WholeLine: return named({"(AB)"});
    case Pick::HalfLine: return named({"[AC)"});
    case Pick::Segment: return named({"[BC]"});
    case Pick::Circle: return named({"c1", "c2"});
    // A pick that no object answers, a number among them, gets an empty list, which
    // everyBuildingCommand turns into object -1.
    default: return {};
    }
}

// Where a click on the object would be: on it.
Point placeOn(const Figure &f, int i)
{
    const Value &v = f.value(i);
    if (const auto *p = std::get_if<Point>(&v))
        return *p;
    if (const auto *l = std::get_if<Line>(&v))
        return l->at(0.5);
    // A third of the sweep from the start stays on the drawn part when the circle is only an arc.
    if (const auto *c = std::get_if<Circle>(&v))
        return c->at(c->start + c->sweep / 3);
    return {0.5, 0.25};
}

} // namespace

// Qt Test runs the private slots as tests, and a slot ending in _data supplies the rows of the one
// it is named after. Each test builds its own Figure, so nothing passes from one to the next.
class ConstructionTest : public QObject
{
    Q_OBJECT
private slots:
    void everyBuildingCommand_data();
    void everyBuildingCommand();
    void whatCompositesBuild_data();
    void whatCompositesBuild();
    void nextNamesSkipWhatIsTaken();
};

// The constructions made of several steps, on A(-3,-2), B(3,-2), C(1,3): the
// points they show (in the order built) or the circle they draw.
void ConstructionTest::whatCompositesBuild_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QStringList>("picks");
    QTest::addColumn<double>("number");
    QTest::addColumn<QString>("expected");
    // The side is 6 and the square lies to the left of the direction A to B, that is above it: -2
    // + 6 = 4.
    QTest::newRow("square on [AB]") << "2-9" << QStringList{"A", "B"} << 0.0 << "3.00000,4.00000 -3.00000,4.00000";
    QTest::newRow("equilateral triangle") << "2-10" << QStringList{"A", "B"} << 0.0 << "0.00000,3.19615";
    QTest::newRow("rectangle through C") << "2-8" << QStringList{"A", "B", "C"} << 0.0
                                         << "3.00000,3.00000 -3.00000,3.00000";
    // The fourth vertex is A + C - B: (-3 + 1 - 3, -2 + 3 + 2).
    QTest::newRow("parallelogram") << "2-5" << QStringList{"A", "B", "C"} << 0.0 << "-5.00000,3.00000";
    // The vector AC is (4, 5), of length √41 = 6.40312, so 2 units along it add 1.24939 and
    // 1.56174 to A.
    QTest::newRow("point at 2 on [AC)") << "2-6" << QStringList{"A", "C"} << 2.0 << "-1.75061,-0.43826";
    QTest::newRow("circumcentre") << "2-7" << QStringList{"A", "B", "C"} << 0.0 << "0.00000,-0.30000";
    QTest::newRow("homothety of ratio 2") << "2-4" << QStringList{"A", "B"} << 2.0 << "9.00000,-2.00000";
    // The radius is twice the area over the perimeter, 30 / 17.78828, and the centre lies that far
    // above (AB).
    QTest::newRow("incircle") << "2-11" << QStringList{"A", "B", "C"} << 0.0 << "circle 0.50898,-0.31350 r 1.68650";
    QTest::newRow("circle through three points")
        << "2-2-4-6" << QStringList{"A", "B", "C"} << 0.0 << "circle 0.00000,-0.30000 r 3.44819";
    // The first two picks give the radius √41 and the third gives the centre.
    QTest::newRow("circle of radius AC about B")
        << "2-2-4-5" << QStringList{"A", "C", "B"} << 0.0 << "circle 3.00000,-2.00000 r 6.40312";
}

void ConstructionTest::whatCompositesBuild()
{
    QFETCH(QString, command);
    QFETCH(QStringList, picks);
    QFETCH(double, number);
    QFETCH(QString, expected);
    Figure f = base();
    const int stored = f.count();
    Construction work(f);
    const PlaneCommand &row = *planeCommand(command);
    Picked picked;
    // The three lists run in parallel, one entry per operand, so each pick adds to all of them.
    for (const QString &name : picks) {
        picked.objects.push_back(f.indexOf(name));
        picked.places.push_back(placeOn(f, f.indexOf(name)));
        picked.numbers.push_back(0);
    }
    // A number has no object and no place; it goes in after the named picks.
    if (std::strchr(row.operands, char(Pick::Number))) {
        picked.objects.push_back(-1);
        picked.places.push_back({});
        picked.numbers.push_back(number);
    }
    QVERIFY(work.build(row, picked).done);
    QStringList shown;
    for (int i = stored; i < f.count(); ++i) {
        // Steps that only serve the construction are hidden. Visible lines and segments pass this
        // check but add no text below.
        if (f.object(i).style.hidden)
            continue;
        if (const auto *p = std::get_if<Point>(&f.value(i)))
            shown << QStringLiteral("%1,%2").arg(p->x, 0, 'f', 5).arg(p->y, 0, 'f', 5);
        if (const auto *c = std::get_if<Circle>(&f.value(i)))
            shown << QStringLiteral("circle %1,%2 r %3")
                         .arg(c->centre.x, 0, 'f', 5)
                         .arg(c->centre.y, 0, 'f', 5)
                         .arg(c->r, 0, 'f', 5);
    }
    // Rounding may leave a coordinate such as the apex's x a hair below zero, which prints with a
    // minus sign.
    QCOMPARE(shown.join(' ').replace("-0.00000", "0.00000"), expected);
}

void ConstructionTest::everyBuildingCommand_data()
{
    QTest::addColumn<QString>("number");
    // The rows come from the command table itself, so a building command added there is tested
    // without a change here.
    for (const PlaneCommand &command : planeCommands())
        if (command.act == Act::Build)
            QTest::newRow(qPrintable(QStringLiteral("%1 %2").arg(QLatin1StringView(command.number), command.prompt(0))))
                << QString::fromLatin1(command.number);
}

void ConstructionTest::everyBuildingCommand()
{
    QFETCH(QString, number);
    const PlaneCommand &command = *planeCommand(number);
    Figure f = base();
    const int stored = f.count();
    Construction work(f);
    Picked picked;
    std::map<char, size_t> used;
    for (int k = 0; k < command.operandCount(); ++k) {
        const Pick pick = command.operand(k);
        const auto options = candidates(f, pick);
        // Operands of one kind take the candidates in turn: three points get A, B, C, and a fifth
        // would get A again. The empty list is tested first, since the remainder by a size of 0 is
        // undefined.
        const int object = options.empty() ? -1 : options[used[char(pick)]++ % options.size()];
        picked.objects.push_back(object);
        picked.places.push_back(object >= 0 ? placeOn(f, object) : Point{0.5, 0.25});
        picked.numbers.push_back(pick == Pick::Number ? 2 : 0);
    }
    const Construction::Outcome outcome = work.build(command, picked);
    QVERIFY2(outcome.done, qPrintable(outcome.why));
    QVERIFY(f.count() > stored);
    QSet<QString> names;
    for (int i = 0; i < f.count(); ++i) {
        QVERIFY2(!names.contains(f.object(i).name), qPrintable(f.object(i).name));
        names.insert(f.object(i).name);
        if (i >= stored) {
            QVERIFY(f.object(i).built);
            // A hidden step may be undefined, but whatever the user sees must have a value.
            QVERIFY2(f.object(i).style.hidden || isDefined(f.value(i)), qPrintable(f.object(i).name));
        }
    }
    // The built objects follow a drag of A.
    const int a = f.indexOf("A");
    QVERIFY(f.dragTo(a, {-3.5, -1.5}));
    // A single undo removes everything the command built, however many objects that was, even
    // after a drag.
    QVERIFY(work.undo());
    QCOMPARE(f.count(), stored);
    QVERIFY(!work.canUndo());
}

void ConstructionTest::nextNamesSkipWhatIsTaken()
{
    QStringList lines;
    // E leaves a gap at D; the shared position does not matter, as only names are tested.
    for (const char *n : {"A", "B", "C", "E"})
        lines << freePoint(n, 0, 0);
    Figure f = parsed(planeText(lines));
    Construction work(f);
    // Asking for the name does not use it up: the first point built below is still D.
    QCOMPARE(work.nextPointName(), QStringLiteral("D"));
    const PlaneCommand &point = *planeCommand(u"2-1-1-2");
    Picked picked;
    picked.objects = {-1};
    picked.places = {{1, 1}};
    picked.numbers = {0};
    for (const char *expected : {"D", "F", "G"}) {
        QVERIFY(work.build(point, picked).done);
        QCOMPARE(f.object(f.count() - 1).name, QString::fromLatin1(expected));
    }
}

QTEST_MAIN(ConstructionTest)
#include "tst_construction.moc"
