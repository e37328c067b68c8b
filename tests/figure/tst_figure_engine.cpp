// The headless figure engine: reading figure texts, computing the objects,
// instruction lines and the test line.
#include "fixture.h"

#include "data/data.h"
#include "figure/model/instructions.h"
#include "numbers/numbers.h"

#include <QtTest>

#include <cmath>
#include <limits>

using namespace thales::figure;

// The Point columns of cons1voirTwoThirds_data and centroidThirds_data travel through QVariant,
// which needs the type known to Qt's meta-type system. The macro specialises a Qt template, so it
// stays at global scope with the fully qualified name.
Q_DECLARE_METATYPE(thales::figure::Point)

namespace {

// A triangle ABC and a few more points to build on.
QStringList basePoints()
{
    // A right isosceles triangle: (AB) is y = 0, (AC) is x = 0 and (BC) is x + y = 4, with Q
    // inside on the diagonal from A. The expected values below are worked out from these numbers,
    // so moving a point here means recomputing them. Each free point takes two text lines, hence
    // eight lines in all, on which the line numbers in brokenTexts_data depend.
    QStringList lines;
    lines << freePoint("A", 0, 0) << freePoint("B", 4, 0) << freePoint("C", 0, 4) << freePoint("Q", 1, 1);
    return lines;
}

// Gives nothing in three cases alike: no object has that name, the object is not a point, or it is
// a point that is undefined at the current position. A test that dereferences the result directly
// takes the point's existence as a precondition; one that wants to check existence tests the
// optional itself.
std::optional<Point> pointOf(const Figure &f, const QString &name)
{
    const int i = f.indexOf(name);
    if (i < 0)
        return std::nullopt;
    if (const auto *p = std::get_if<Point>(&f.value(i)))
        return *p;
    return std::nullopt;
}

// A missing point gives NaN rather than an error. Comparisons such as abs(NaN - x) < 1e-9 are
// false, so a QVERIFY around the result fails instead of passing by accident.
double distance(const Figure &f, const QString &a, const QString &b)
{
    const auto p = pointOf(f, a);
    const auto q = pointOf(f, b);
    return p && q ? norm(*q - *p) : std::nan("");
}

// A page without a text gives an empty Figure, in which no name can be looked up. The tests
// therefore call REQUIRE_TEXT first, so that the failure names the page and not some later lookup.
Figure storedFigure(const QString &page)
{
    const QString text = thales::data::figureText(page);
    if (text.isEmpty())
        return Figure();
    return parsed(text);
}

// Every page's figure text is stored: a missing one fails the test that needs it.
#define REQUIRE_TEXT(page)                                                                                             \
    QVERIFY2(!thales::data::figureText(page).isEmpty(),                                                                \
             qPrintable(QStringLiteral("no stored figure text for %1").arg(page)));

// Moves a free point by the same dragTo call that a drag uses, so whatever depends on the point is
// up to date when this returns. The point must not be locked. A QVERIFY that fails in here returns
// from this helper only: the failure is recorded, but the calling test goes on to its next line.
void moveFree(Figure &f, const QString &name, double x, double y)
{
    const int i = f.indexOf(name);
    QVERIFY(i >= 0);
    QVERIFY(f.dragTo(i, {x, y}));
}

} // namespace

// QtTest runs the private slots in the order declared. A slot named X_data fills a table first,
// and X then runs once per row, reading the columns with QFETCH under the very names and types
// given to addColumn. Each test builds its own Figure, so no state passes from one to the next.
// The class sits in a .cpp file, which is why the .moc file is included at the end.
class FigureEngineTest : public QObject
{
    Q_OBJECT

private slots:
    void everyKindOnce();
    void constructions_data();
    void constructions();
    void undefinedRecovers();
    void halfCircleSidesAndArcParameter();
    void boundPointsSlide();

    void storedTextsParse_data();
    void storedTextsParse();
    void operandSplits();
    void brokenTexts_data();
    void brokenTexts();

    void fixedExercises_data();
    void fixedExercises();
    void quotientJustAboveOnAutresex3();
    void cons1voirTwoThirds_data();
    void cons1voirTwoThirds();
    void cons4pFourthProportional_data();
    void cons4pFourthProportional();
    void centroidThirds_data();
    void centroidThirds();
    void rightAngleMarks_data();
    void rightAngleMarks();
    void autresex6SidesOfAB();

    void locksAddUp();
    void attributeLinesReplaceTheSet();
    void malformedInstructionsChangeNothing_data();
    void malformedInstructionsChangeNothing();
    void testLine_data();
    void testLine();
    void numberText_data();
    void numberText();
};

// Each kind is in the table once, found by its own kind, longer fixed words first.
void FigureEngineTest::everyKindOnce()
{
    const auto table = kindTable();
    // The expected size takes HalfLine as the last Kind and counts from 0, so a kind added after
    // HalfLine changes this line too.
    QCOMPARE(int(table.size()), int(Kind::HalfLine) + 1);
    // Starting from the largest int lets the first row pass whatever its length.
    int previous = std::numeric_limits<int>::max();
    for (const KindRow &kindRow : table) {
        QCOMPARE(kindRowOf(kindRow.kind).kind, kindRow.kind);
        // Rows of equal length may follow each other in any order; only a longer row after a
        // shorter one fails.
        QVERIFY(fixedLength(kindRow) <= previous);
        previous = fixedLength(kindRow);
    }
}

// Each row: the object lines after the base points A(0,0), B(4,0), C(0,4),
// Q(1,1), the object looked at, and what it must be: "x,y" for a point, a
// number, or "undefined".
void FigureEngineTest::constructions_data()
{
    QTest::addColumn<QStringList>("objects");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("expected");

    // Gives the two lines that make a free real: its definition and the indented line with its
    // value. The rows append their own object lines to that list, so the real is defined before
    // the object that uses it.
    auto real = [](const QString &name, double v) {
        return QStringList{name + " réel libre", QStringLiteral("   Objet libre %1, paramètre: %2").arg(name).arg(v)};
    };
    QTest::newRow("midpoint") << QStringList{"M milieu du segment [AB]"} << "M"
                              << "2,0";
    // From Q(1,1) along the direction (-1,1) of (BC), y reaches 0 after one step backwards, at
    // (2,0).
    QTest::newRow("projection along a direction") << QStringList{"P projeté de Q sur (AB) parallèlement à (BC)"} << "P"
                                                  << "2,0";
    // The direction of projection is that of the target line, so the path from Q never meets it
    // and there is no point to give.
    QTest::newRow("projection along the line itself")
        << QStringList{"P projeté de Q sur (AB) parallèlement à (AB)"} << "P"
        << "undefined";
    // The perpendicular from (1,1) to x + y = 4 runs along (1,1) and meets it at (2,2).
    QTest::newRow("orthogonal projection") << QStringList{"P projeté orthogonal de Q sur (BC)"} << "P"
                                           << "2,2";
    // An abscissa counts from the first letter in units of the whole pair: A + 0.25 * (4,0) =
    // (1,0).
    QTest::newRow("abscissa of a free real") << (real("xm", 0.25) << "M point d'abscisse xm dans le repère (AB)") << "M"
                                             << "1,0";
    // The sum is taken before it is applied: 0.25 + 0.5 = 0.75, and 0.75 * (0,4) = (0,3).
    QTest::newRow("abscissa of a sum") << (real("xa", 0.25)
                                           << real("xb", 0.5) << "M point d'abscisse xa+xb dans le repère (AC)")
                                       << "M"
                                       << "0,3";
    // The frame is (BA), so the count starts at B: 4 - 2/3 * 4 = 4/3. Thirteen decimals are well
    // within the 1e-9 allowed by constructions().
    QTest::newRow("abscissa of a fraction") << QStringList{"M point d'abscisse 2/3 dans le repère (BA)"} << "M"
                                            << "1.3333333333333,0";
    QTest::newRow("parallel and intersection")
        << QStringList{"d droite parallèle à (AB) passant par Q", "M point d'intersection des droites d et (BC)"} << "M"
        << "3,1";
    QTest::newRow("perpendicular and intersection")
        << QStringList{"p droite perpendiculaire à (AB) passant par Q", "M point d'intersection des droites (AB) et p"}
        << "M"
        << "1,0";
    QTest::newRow("parallel lines do not meet")
        << QStringList{"d droite parallèle à (AB) passant par Q", "M point d'intersection des droites d et (AB)"} << "M"
        << "undefined";
    // The line runs along (1,1)/√2 through the centre (1,1), so it leaves the circle of radius 2
    // at 1 ± 2/√2 = 1 ± √2 on both coordinates. Number 1 is the one reached last when going from A
    // to Q. Both %1 markers are filled by the single arg call.
    QTest::newRow("intersection 1 lies beyond the centre towards the second point")
        << QStringList{"c cercle de centre Q et de rayon 2 (unité Uoxy)",
                       "M point d'intersection 1 de la droite (AQ) et du cercle c"}
        << "M" << QStringLiteral("%1,%1").arg(1 + std::sqrt(2.0), 0, 'g', 15);
    QTest::newRow("intersection 2 is the other one")
        << QStringList{"c cercle de centre Q et de rayon 2 (unité Uoxy)",
                       "M point d'intersection 2 de la droite (AQ) et du cercle c"}
        << "M" << QStringLiteral("%1,%1").arg(1 - std::sqrt(2.0), 0, 'g', 15);
    // Same line and circle as before, but named from Q to A: the two numbers change places. A
    // change that ordered intersections by coordinates would fail here.
    QTest::newRow("numbering follows the line's direction")
        << QStringList{"c cercle de centre Q et de rayon 2 (unité Uoxy)",
                       "M point d'intersection 1 de la droite (QA) et du cercle c"}
        << "M" << QStringLiteral("%1,%1").arg(1 - std::sqrt(2.0), 0, 'g', 15);
    // At height 1 the circle of radius 2 has x = ±√3. The parallel d takes over the direction of
    // (AB), from left to right, so number 1 is the positive one.
    QTest::newRow("intersection with a line off the centre")
        << QStringList{"c cercle de centre A et de rayon 2 (unité Uoxy)", "d droite parallèle à (AB) passant par Q",
                       "M point d'intersection 1 de la droite d et du cercle c"}
        << "M" << QStringLiteral("%1,1").arg(std::sqrt(3.0), 0, 'g', 15);
    // The line y = 0 is 4 away from the centre C(0,4) while the radius is 1.
    QTest::newRow("a line that misses the circle")
        << QStringList{"c cercle de centre C et de rayon 1 (unité Uoxy)",
                       "M point d'intersection 1 de la droite (AB) et du cercle c"}
        << "M"
        << "undefined";
    QTest::newRow("circle through a point") << QStringList{"c cercle de centre A passant par B",
                                                           "M point d'intersection 1 de la droite (AC) et du cercle c"}
                                            << "M"
                                            << "0,4";
    // The centre is (2,0) and the radius 2, so the line from A to B meets the circle at A and B
    // themselves; number 2, the earlier one on the way, is A.
    QTest::newRow("circle of a diameter")
        << QStringList{"c cercle de diamètre [AB]", "M point d'intersection 2 de la droite (AB) et du cercle c"} << "M"
        << "0,0";
    // The image is 2B - Q = (8 - 1, 0 - 1).
    QTest::newRow("symmetry about a centre") << QStringList{"M image de Q par la symétrie de centre B"} << "M"
                                             << "7,-1";
    // The foot of the perpendicular from Q is (2,2), and going as far again on the other side
    // gives (3,3).
    QTest::newRow("symmetry about an axis") << QStringList{"M image de Q par la symétrie d'axe (BC)"} << "M"
                                            << "3,3";
    QTest::newRow("translation") << QStringList{"M image de Q par la translation transformant A en B"} << "M"
                                 << "5,1";
    QTest::newRow("length") << QStringList{"l longueur du segment [BC] (unité de longueur Uoxy)"} << "l"
                            << QString::number(4 * std::sqrt(2.0), 'g', 15);
    QTest::newRow("centroid") << QStringList{"G centre de gravité du triangle ABC"} << "G"
                              << "1.333333333333333,1.333333333333333";
    // The parameter is the fraction of the way from the first end: B + 0.25 * (C - B) = (4 - 1, 0
    // + 1).
    QTest::newRow("point on a segment") << QStringList{"P point libre sur le segment [BC]",
                                                       "   Objet libre P, paramètre: 0.25"}
                                        << "P"
                                        << "3,1";
    // A quarter turn from the positive x axis leads to (0,2). The angle is written with 11
    // decimals, which shifts the point by about 1e-11 at most and stays under the tolerance.
    QTest::newRow("point on a circle: angle in radians")
        << QStringList{"c cercle de centre A et de rayon 2 (unité Uoxy)", "P point libre sur le cercle c",
                       QStringLiteral("   Objet libre P, paramètre: %1").arg(M_PI / 2, 0, 'f', 11)}
        << "P"
        << "0,2";
    QTest::newRow("a graduated line is a line") << QStringList{"d droite munie du repère (A,vec(A,Q)) graduation 1",
                                                               "M point d'intersection des droites d et (BC)"}
                                                << "M"
                                                << "2,2";
    // Being undefined passes down the chain: d and (AB) do not meet, so M does not exist, hence
    // neither does N, and the length l has no number.
    QTest::newRow("built on an undefined object")
        << QStringList{"d droite parallèle à (AB) passant par Q", "M point d'intersection des droites d et (AB)",
                       "N milieu du segment [MQ]", "l longueur du segment [AN] (unité de longueur Uoxy)"}
        << "l"
        << "undefined";
}

void FigureEngineTest::constructions()
{
    QFETCH(QStringList, objects);
    QFETCH(QString, name);
    QFETCH(QString, expected);
    // Parses directly instead of through parsed(), so that a row whose text does not read reports
    // the parser's own message.
    const auto result = parseFigure(planeText(basePoints() + objects));
    QVERIFY2(result.figure, qPrintable(result.error));
    const Figure &f = *result.figure;
    const int i = f.indexOf(name);
    QVERIFY(i >= 0);
    const Value &v = f.value(i);
    // The form of the expected text selects the check: the word "undefined", a pair with a comma,
    // or else a single number. Numbers in the rows therefore need a point as decimal sign, since a
    // decimal comma would be taken for a pair.
    if (expected == "undefined") {
        QVERIFY(!isDefined(v));
        // An undefined object must give no number either, whether it would have been a point or a
        // length.
        QVERIFY(!f.numberValue(name));
    } else if (expected.contains(',')) {
        const auto *p = std::get_if<Point>(&v);
        QVERIFY2(p, "not a point");
        QVERIFY2(std::abs(p->x - expected.section(',', 0, 0).toDouble()) < 1e-9, qPrintable(QString::number(p->x)));
        QVERIFY2(std::abs(p->y - expected.section(',', 1, 1).toDouble()) < 1e-9, qPrintable(QString::number(p->y)));
    } else {
        const auto n = f.numberValue(name);
        QVERIFY(n);
        QVERIFY(std::abs(*n - expected.toDouble()) < 1e-9);
    }
}

// A degenerate position makes objects undefined; moving back restores them all.
void FigureEngineTest::undefinedRecovers()
{
    // With M in the middle of [AB] at (2,0), its projection along (BC) onto (AC) is N(0,2), so AN
    // is 2. The circle on [AB] has centre (2,0) and radius 2; (BC) meets it at B and at (2,2), the
    // latter being I, as it comes second on the way from B to C.
    Figure f = parsed(planeText(
        basePoints() + QStringList{"Droite (AB)", "M point libre sur la droite (AB)",
                                   "   Objet libre M, paramètre: 0.5", "N projeté de M sur (AC) parallèlement à (BC)",
                                   "n longueur du segment [AN] (unité de longueur Uoxy)", "c cercle de diamètre [AB]",
                                   "I point d'intersection 1 de la droite (BC) et du cercle c"}));
    QCOMPARE(*f.numberValue("n"), 2.0);
    const auto before = pointOf(f, "I");
    QVERIFY(before);

    moveFree(f, "B", 0, 0); // B onto A
    for (const char *name : {"(AB)", "M", "N", "n", "c", "I"})
        QVERIFY2(!isDefined(f.value(f.indexOf(name))), name);
    // An object without a position cannot be dragged, and the refused drag must leave its
    // parameter alone: the checks after B moves back count on M still having 0.5.
    QVERIFY(!f.isDraggable(f.indexOf("M")));
    QVERIFY(!f.dragTo(f.indexOf("M"), {1, 1}));

    moveFree(f, "B", 4, 0);
    // The length is 2 only if M is again at the middle of [AB], so this shows that the parameter
    // outlived the undefined state.
    QCOMPARE(*f.numberValue("n"), 2.0);
    QVERIFY(norm(*pointOf(f, "I") - *before) < 1e-12);

    moveFree(f, "C", 4, 0); // C onto B: (BC) has no direction
    QVERIFY(!pointOf(f, "N"));
    QVERIFY(!pointOf(f, "I"));
    QVERIFY(pointOf(f, "M"));
    moveFree(f, "C", 0, 4);
    QVERIFY(pointOf(f, "N"));
}

// "demi-cercle d'origine X et d'extrémité Y" runs counter-clockwise from X to
// Y: from left to right it is the lower half, from right to left the upper one.
void FigureEngineTest::halfCircleSidesAndArcParameter()
{
    // Both arcs lie on the circle of centre (0,0) and radius 2. The parameter of a point on an arc
    // is the fraction of the arc covered from its origin, unlike the angle in radians used on a
    // full circle.
    Figure f = parsed(planeText(QStringList() << freePoint("X", -2, 0) << freePoint("Y", 2, 0)
                                              << "n demi-cercle d'origine X et d'extrémité Y"
                                              << "m demi-cercle d'origine Y et d'extrémité X"
                                              << "N point libre sur l'arc n"
                                              << "   Objet libre N, paramètre: 0.5"
                                              << "M point libre sur l'arc m"
                                              << "   Objet libre M, paramètre: 0.25"
                                              << "O point libre sur l'arc n"
                                              << "   Objet libre O, paramètre: 0"));
    // Half of the way from X (angle π) counter-clockwise to Y (angle 2π) is the angle 3π/2, the
    // lowest point. On m a quarter of the way from Y is π/4, giving (√2,√2), and the parameter 0
    // is the origin X itself.
    QVERIFY(norm(*pointOf(f, "N") - Point{0, -2}) < 1e-12);
    QVERIFY(norm(*pointOf(f, "M") - Point{std::sqrt(2.0), std::sqrt(2.0)}) < 1e-12);
    QVERIFY(norm(*pointOf(f, "O") - Point{-2, 0}) < 1e-12);
    // Dragged above the line, a point of the lower arc goes to the nearer end.
    QVERIFY(f.dragTo(f.indexOf("N"), {1.9, 1}));
    // The target (1.9,1) lies in the upper half, off this arc, and is closer to Y than to X, so N
    // stops at Y(2,0).
    QVERIFY(norm(*pointOf(f, "N") - Point{2, 0}) < 1e-12);
}

void FigureEngineTest::boundPointsSlide()
{
    // Three carriers for the same kind of drag: an endless line, a segment with two ends and a
    // circle. Each drag below aims off the carrier, so the result shows how the target is brought
    // back onto it.
    Figure f = parsed(
        planeText(basePoints() + QStringList{"L point libre sur la droite (AB)", "   Objet libre L, paramètre: 0.5",
                                             "S point libre sur le segment [AB]", "   Objet libre S, paramètre: 0.5",
                                             "c cercle de centre A et de rayon 2 (unité Uoxy)",
                                             "K point libre sur le cercle c", "   Objet libre K, paramètre: 0"}));
    QVERIFY(f.dragTo(f.indexOf("L"), {7, 3}));
    // The target drops straight onto the line, beyond B, since a line has no ends.
    QVERIFY(norm(*pointOf(f, "L") - Point{7, 0}) < 1e-12);
    QVERIFY(f.dragTo(f.indexOf("S"), {7, 3}));
    // The same target on the segment stops at the end B(4,0).
    QVERIFY(norm(*pointOf(f, "S") - Point{4, 0}) < 1e-12);
    QVERIFY(f.dragTo(f.indexOf("K"), {0, -5}));
    // The target keeps its direction from the centre A, here straight down, and is brought back to
    // the radius 2.
    QVERIFY(norm(*pointOf(f, "K") - Point{0, -2}) < 1e-12);
    // Points built from others are not dragged, nor are free reals.
    Figure g = parsed(planeText(
        basePoints() + QStringList{"M milieu du segment [AB]", "x réel libre", "   Objet libre x, paramètre: 1"}));
    // dragTo reports the refusal by returning false: M has no freedom of its own, and the real x
    // has no position to drag. A real is changed with setFreeReal, as in cons4pFourthProportional.
    QVERIFY(!g.dragTo(g.indexOf("M"), {1, 1}));
    QVERIFY(!g.dragTo(g.indexOf("x"), {1, 1}));
}

void FigureEngineTest::storedTextsParse_data()
{
    QTest::addColumn<QString>("page");
    const QStringList pages = thales::data::figurePages();
    // Without stored pages the table would be empty and the test would have nothing to run. The
    // row with an empty page makes it fail with a message of its own.
    if (pages.isEmpty())
        QTest::newRow("no stored texts") << QString();
    for (const QString &page : pages)
        QTest::newRow(qPrintable(page)) << page;
}

// Every stored text reads whole, and at its stored position every object of a
// plane figure exists: nothing of what the pages show is missing at load.
void FigureEngineTest::storedTextsParse()
{
    QFETCH(QString, page);
    QVERIFY2(!page.isEmpty(), "the program stores no figure text");
    const QString text = thales::data::figureText(page);
    const auto result = parseFigure(text);
    QVERIFY2(result.figure, qPrintable(page + ": " + result.error));
    const Figure &f = *result.figure;
    // The kind of figure is read from the first words of the text, so both sides must agree before
    // the check below relies on the flag.
    QCOMPARE(f.space == Figure::Space::Space, text.startsWith("Figure d'espace"));
    // For a figure in space the test ends once the text has been read; the existence of its
    // objects and its forbidden options are not looked at here.
    if (f.space == Figure::Space::Space)
        return;
    for (int i = 0; i < f.count(); ++i)
        QVERIFY2(isDefined(f.value(i)), qPrintable(page + ": " + f.object(i).name));
    // A text that has the line but leaves the list empty would mean that the line was skipped in
    // reading.
    if (text.contains("Options interdites"))
        QVERIFY(!f.forbiddenOptions.isEmpty());
}

// A pair such as [a20m20] is written without a separator, so the parser has to find the cut from
// the names already known. operands[0] holds the two results as object indexes a and b, which is
// why each name is fetched through object().
void FigureEngineTest::operandSplits()
{
    REQUIRE_TEXT("autresex6");
    const Figure a = storedFigure("autresex6");
    const FigureObject &seg = a.object(a.indexOf("[a20m20]"));
    QCOMPARE(a.object(seg.operands[0].a).name, QString("a20"));
    QCOMPARE(a.object(seg.operands[0].b).name, QString("m20"));

    REQUIRE_TEXT("recithales1");
    const Figure r = storedFigure("recithales1");
    const FigureObject &nn1 = r.object(r.indexOf("n1"));
    // One name begins with the other here, so the cut must leave N first and N1 second, in the
    // order written.
    QCOMPARE(r.object(nn1.operands[0].a).name, QString("N"));
    QCOMPARE(r.object(nn1.operands[0].b).name, QString("N1"));

    REQUIRE_TEXT("reciex4");
    const Figure s = storedFigure("reciex4");
    const FigureObject &g = s.object(s.indexOf("(G2G1)"));
    QCOMPARE(s.object(g.operands[0].a).name, QString("G2"));
    QCOMPARE(s.object(g.operands[0].b).name, QString("G1"));

    // M of cons1voir uses (AB) before its own "Droite (AB)" line.
    REQUIRE_TEXT("cons1voir");
    const Figure c = storedFigure("cons1voir");
    // The objects keep the order of the text, so an object may refer to a line through two points
    // before that line has an entry of its own. A missing M would also give a negative index and
    // pass this comparison; the pointOf check that follows is what shows that M exists.
    QVERIFY(c.indexOf("M") < c.indexOf("(AB)"));
    QVERIFY(pointOf(c, "M"));

    // The lengths of autresex5 are named like words of the language.
    REQUIRE_TEXT("autresex5");
    // The names must be read as names wherever they stand, even where the same letters could be a
    // French word such as "de" inside a definition.
    const Figure e = storedFigure("autresex5");
    for (const char *name : {"de", "di", "dj", "df"})
        QVERIFY2(e.numberValue(name), name);
}

// Each row: object lines after the base points (lines 7 to 14), and the start
// of the error expected.
void FigureEngineTest::brokenTexts_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("error");
    const QStringList base = basePoints();
    QTest::newRow("unknown name") << planeText(base + QStringList{"P projeté de Z sur (AB) parallèlement à (BC)"})
                                  << "ligne 15 : « Z » n'est pas défini plus haut";
    // The message quotes what was read up to the gap, so it tells where in the line reading
    // stopped.
    QTest::newRow("missing words") << planeText(base + QStringList{"P projeté de Q sur (AB) (BC)"})
                                   << "ligne 15 : « parallèlement à » attendu après « P projeté de Q sur (AB) »";
    QTest::newRow("missing operand") << planeText(base + QStringList{"P milieu du segment"})
                                     << "ligne 15 : un segment [XY] attendu après « P milieu du segment »";
    QTest::newRow("unknown kind") << planeText(base + QStringList{"P point fixe"})
                                  << "ligne 15 : définition inconnue « point fixe »";
    QTest::newRow("nothing after the name")
        << planeText(base + QStringList{"P"}) << "ligne 15 : une définition attendue";
    QTest::newRow("pair without a split") << planeText(base + QStringList{"Segment [AZ]"})
                                          << "ligne 15 : « [AZ] » ne se lit pas comme deux points définis plus haut";
    // [ABB] can be cut as A and BB or as AB and B, and all four names exist. The text is refused
    // rather than one of the two chosen.
    QTest::newRow("pair with two splits")
        << planeText(QStringList() << freePoint("A", 0, 0) << freePoint("AB", 1, 0) << freePoint("B", 2, 0)
                                   << freePoint("BB", 3, 0) << "Segment [ABB]")
        << "ligne 15 : « [ABB] » ne se lit pas comme deux points définis plus haut";
    // The name exists, but an operand must also be of the right sort: a point cannot carry a point
    // as a circle does.
    QTest::newRow("not a circle") << planeText(base + QStringList{"P point libre sur le cercle A",
                                                                  "   Objet libre P, paramètre: 1"})
                                  << "ligne 15 : « A » n'est pas un cercle";
    QTest::newRow("intersection number 3")
        << planeText(base + QStringList{"c cercle de centre A passant par B",
                                        "P point d'intersection 3 de la droite (AB) et du cercle c"})
        << "ligne 16 : 1 ou 2 attendu après « P point d'intersection »";
    QTest::newRow("words after the end") << planeText(base + QStringList{"Droite (AB) bis"})
                                         << "ligne 15 : fin de ligne attendue après « Droite (AB) »";
    QTest::newRow("free point without parameters") << planeText(QStringList{"A point libre", "B point libre"})
                                                   << "ligne 8 : « Objet libre A, paramètres: » attendu";
    // The decimal sign is a point. The text "1,5" is taken as one item and refused, not read as
    // the two numbers 1 and 5.
    QTest::newRow("parameter not a number")
        << planeText(QStringList{"A point libre", "   Objet libre A, paramètres: 1,5, 2"})
        << "ligne 8 : un nombre attendu, lu « 1,5 »";
    QTest::newRow("name defined twice") << planeText(base + freePoint("A", 1, 1)) << "ligne 15 : « A » est déjà défini";
    QTest::newRow("unknown attribute") << planeText(QStringList{"A point libre", "   Objet libre A, paramètres: 1, 2",
                                                                "   Objet dessinable A, particularités: violet"})
                                       << "ligne 9 : des particularités attendues";
    // An indented line belongs to the object just defined. (BC) is not that object, so the line
    // counts as a stray one, even though its own wording is correct.
    QTest::newRow("attribute line of another object")
        << planeText(base + QStringList{"Droite (AB)", "   Objet dessinable (BC), particularités: vert"})
        << "ligne 16 : ligne en retrait inattendue";
    QTest::newRow("indented definition") << planeText(base + QStringList{"  Droite (AB)"})
                                         << "ligne 15 : une définition d'objet attendue à la marge";
    // The third argument of planeText takes the place of the window line, the fourth line of the
    // text.
    QTest::newRow("window line") << planeText(base, {}, "Position de Roxy: Xmin: -10, Xmax: 10")
                                 << "ligne 4 : « Position de Roxy: Xmin: x, Xmax: x, Ymax: y » attendu";
    QTest::newRow("label of an unknown number")
        << planeText(base, {"A la place de A, afficher: val(z,1)"}) << "ligne 16 : « val(nombre,décimales) » attendu";
    QTest::newRow("restriction list") << planeText(base, {"Options interdites: 2,,3"})
                                      << "ligne 16 : des numéros d'options attendus";
    QTest::newRow("no end line") << planeText(base).chopped(QString("Fin de la figure").size())
                                 << "ligne 18 : « Fin de la figure » attendu, le texte s'arrête";
    QTest::newRow("text after the end") << planeText(base) + "\r\nFigure du plan"
                                        << "ligne 19 : rien n'est attendu après « Fin de la figure »";
    QTest::newRow("empty text") << QString() << "ligne 1 : « Figure du plan » ou « Figure d'espace » attendu";
    QTest::newRow("space text without its hidden-parts line")
        << QStringList{"Figure d'espace",
                       "Numéro de version: 1",
                       "",
                       "Uxyz par rapport à la petite dimension de la fenêtre: 0.1",
                       "Rotations de Rxyz: verticale: -20 horizontale: 25 frontale: 0",
                       "",
                       "A point libre dans l'espace",
                       "   Objet libre A, paramètres: 1, 2, 3",
                       "",
                       "Fin de la figure"}
               .join("\r\n")
        << "ligne 9 : « Parties cachées en pointillé » attendu";
}

void FigureEngineTest::brokenTexts()
{
    QFETCH(QString, text);
    QFETCH(QString, error);
    const auto result = parseFigure(text);
    // A text that fails to read gives no figure at all, not the part read before the error.
    QVERIFY(!result.figure);
    // The rows hold only the beginning of the message, so any words after it may change without
    // touching the table.
    QVERIFY2(result.error.startsWith(error), qPrintable(result.error));
}

// The lengths that the fixed exercises state, at two decimals.
void FigureEngineTest::fixedExercises_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::addColumn<double>("length");
    QTest::newRow("autresex1 EI") << "autresex1"
                                  << "E"
                                  << "I" << 2.37;
    QTest::newRow("autresex1 EF") << "autresex1"
                                  << "E"
                                  << "F" << 6.24;
    QTest::newRow("autresex1 EJ") << "autresex1"
                                  << "E"
                                  << "J" << 1.57;
    QTest::newRow("autresex1 EG") << "autresex1"
                                  << "E"
                                  << "G" << 4.12;
    QTest::newRow("autresex2 RU") << "autresex2"
                                  << "R"
                                  << "U" << 8.39;
    QTest::newRow("autresex2 RS") << "autresex2"
                                  << "R"
                                  << "S" << 5.38;
    QTest::newRow("autresex2 RV") << "autresex2"
                                  << "R"
                                  << "V" << 7.1;
    QTest::newRow("autresex2 RT") << "autresex2"
                                  << "R"
                                  << "T" << 4.55;
    QTest::newRow("autresex3 IB") << "autresex3"
                                  << "I"
                                  << "B" << 4.0;
    QTest::newRow("autresex3 IK") << "autresex3"
                                  << "I"
                                  << "K" << 7.18;
    QTest::newRow("autresex3 AB") << "autresex3"
                                  << "A"
                                  << "B" << 2.7;
    QTest::newRow("autresex3 JK") << "autresex3"
                                  << "J"
                                  << "K" << 4.86;
}

void FigureEngineTest::fixedExercises()
{
    QFETCH(QString, page);
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(double, length);
    REQUIRE_TEXT(page);
    const Figure f = storedFigure(page);
    const double d = distance(f, from, to);
    // The distance is rounded to hundredths before comparing: 2.3678 becomes 237 / 100 and matches
    // 2.37. The 1e-9 only absorbs the binary form of such decimals. A missing point gives NaN and
    // fails.
    QVERIFY2(std::abs(std::round(d * 100) / 100 - length) < 1e-9, qPrintable(QString::number(d, 'f', 6)));
}

void FigureEngineTest::quotientJustAboveOnAutresex3()
{
    REQUIRE_TEXT("autresex3");
    const Figure f = storedFigure("autresex3");
    // Uses the full distances on purpose. The two-decimal values from fixedExercises_data would
    // give 7.18 * 2.7 / 4 = 4.8465, which lies outside the range checked below.
    const double q = distance(f, "I", "K") * distance(f, "A", "B") / distance(f, "I", "B");
    QVERIFY2(q > 4.85 && q < 4.86, qPrintable(QString::number(q, 'f', 8)));
}

void FigureEngineTest::cons1voirTwoThirds_data()
{
    QTest::addColumn<Point>("a");
    QTest::addColumn<Point>("b");
    QTest::addColumn<Point>("u");
    // The first row has [AB] horizontal; the others tilt it, turn it to run from right to left and
    // shrink it to about 0.32, so that the ratio cannot hold through one lucky position.
    QTest::newRow("stored") << Point{-2.13407602212, -2.154896276} << Point{3.46657227009, -2.154896276}
                            << Point{4.09117988632, 2.30063805312};
    QTest::newRow("steep half-line") << Point{-3, -4} << Point{4, -1} << Point{-2, 5};
    QTest::newRow("half-line backwards") << Point{2, 1} << Point{-4, -3} << Point{5, -5};
    QTest::newRow("short segment") << Point{0, 0} << Point{0.3, 0.1} << Point{0.1, 4};
}

// M divides [AB] as M2 divides [AC]: AM/AB = 2/3 wherever A, B and u stand.
void FigureEngineTest::cons1voirTwoThirds()
{
    QFETCH(Point, a);
    QFETCH(Point, b);
    QFETCH(Point, u);
    REQUIRE_TEXT("cons1voir");
    Figure f = storedFigure("cons1voir");
    // All three points are moved before anything is measured, so the checks see only the final
    // position.
    moveFree(f, "A", a.x, a.y);
    moveFree(f, "B", b.x, b.y);
    moveFree(f, "u", u.x, u.y);
    // 2/3 comes from the half-line, where M2 stands at 3 and C at 4.5. M' has to reach the same
    // ratio as M.
    QVERIFY(std::abs(distance(f, "A", "M") / distance(f, "A", "B") - 2.0 / 3) < 1e-12);
    QVERIFY(std::abs(distance(f, "A", "M'") / distance(f, "A", "B") - 2.0 / 3) < 1e-12);
    // M1, M2, C on the half-line [Au) at 1.5, 3 and 4.5.
    const Point dir = (1 / norm(u - a)) * (u - a);
    for (auto [name, at] : {std::pair{"M1", 1.5}, {"M2", 3.0}, {"C", 4.5}})
        QVERIFY2(norm(*pointOf(f, name) - (a + at * dir)) < 1e-12, name);
    // M lies on [AB], on the side of B.
    QVERIFY(dot(*pointOf(f, "M") - a, b - a) > 0);
}

void FigureEngineTest::cons4pFourthProportional_data()
{
    QTest::addColumn<int>("a");
    QTest::addColumn<int>("b");
    QTest::addColumn<int>("c");
    // The expected lengths are 4 * 6 / 3 = 8, then 4.5, 1, 81 and 1/9 graduations: whole and
    // broken results, very long and very short ones.
    QTest::newRow("3 4 6") << 3 << 4 << 6;
    QTest::newRow("4 3 6") << 4 << 3 << 6;
    QTest::newRow("4 2 2") << 4 << 2 << 2;
    QTest::newRow("1 9 9") << 1 << 9 << 9;
    QTest::newRow("9 1 1") << 9 << 1 << 1;
}

// CM is xb * xc / xa graduations of 0.8, and A, B, C lie on the half-lines [Ov), [Ou).
void FigureEngineTest::cons4pFourthProportional()
{
    QFETCH(int, a);
    QFETCH(int, b);
    QFETCH(int, c);
    REQUIRE_TEXT("cons4p");
    Figure f = storedFigure("cons4p");
    // Free reals are not dragged but set by name; setFreeReal tells by its result whether the
    // value was taken.
    QVERIFY(f.setFreeReal("xa", a));
    QVERIFY(f.setFreeReal("xb", b));
    QVERIFY(f.setFreeReal("xc", c));
    // One graduation is measured on the figure and then used as the unit, so the lengths below
    // compare directly with the whole numbers a, b and c.
    const double unit = distance(f, "O", "u1");
    QVERIFY(std::abs(unit - 0.8) < 1e-12);
    // The cast keeps the division from being one of whole numbers: for 4 3 6 that would give 18 /
    // 4 = 4 instead of 4.5.
    QVERIFY(std::abs(distance(f, "C", "M") / unit - double(b) * c / a) < 1e-9);
    QVERIFY(std::abs(distance(f, "O", "A") / unit - a) < 1e-9);
    QVERIFY(std::abs(distance(f, "A", "B") / unit - b) < 1e-9);
    const Point o = *pointOf(f, "O");
    // Distances alone cannot tell a half-line from its extension behind O, so the dot products
    // check that each point is on the same side of O as the point giving the direction.
    QVERIFY(dot(*pointOf(f, "A") - o, *pointOf(f, "v") - o) > 0);
    QVERIFY(dot(*pointOf(f, "C") - o, *pointOf(f, "u") - o) > 0);
    QVERIFY(dot(*pointOf(f, "M") - o, *pointOf(f, "u") - o) > 0);
}

void FigureEngineTest::centroidThirds_data()
{
    QTest::addColumn<Point>("a");
    QTest::newRow("stored") << Point{0.50195567145, 2.90091264668};
    QTest::newRow("far left") << Point{-4, 4};
    QTest::newRow("below") << Point{1, -4};
}

// On p, the centroid and the midpoints J, K, L cut each median in thirds.
void FigureEngineTest::centroidThirds()
{
    QFETCH(Point, a);
    REQUIRE_TEXT("p");
    Figure f = storedFigure("p");
    moveFree(f, "A", a.x, a.y);
    // For each vertex v, the three pieces v to mid, mid to G and G to m are each a third of the
    // median. As they add up to the whole distance from v to m, the points also lie on one line in
    // that order, with no separate check needed.
    for (auto [v, m, mid] : {std::tuple{"A", "A'", "J"}, {"B", "B'", "K"}, {"C", "C'", "L"}}) {
        const double median = distance(f, v, m);
        QVERIFY(std::abs(distance(f, "G", m) - median / 3) < 1e-12);
        QVERIFY(std::abs(distance(f, v, mid) - median / 3) < 1e-12);
        QVERIFY(std::abs(distance(f, mid, "G") - median / 3) < 1e-12);
    }
}

// A right-angle mark: the corner point lies inside the angle of the two
// visible arms, at the mark's size from the vertex on each arm.
void FigureEngineTest::rightAngleMarks_data()
{
    // end1 and end2 are the ends of the mark on the two arms and corner is its third point. Where
    // a page has two marks, the second uses the names of the first with a 0 added, for example a2
    // and a20.
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("vertex");
    QTest::addColumn<QString>("arm1");
    QTest::addColumn<QString>("arm2");
    QTest::addColumn<QString>("end1");
    QTest::addColumn<QString>("end2");
    QTest::addColumn<QString>("corner");
    QTest::newRow("p1 at M") << "p1"
                             << "M"
                             << "A"
                             << "B"
                             << "a2"
                             << "b2"
                             << "m2";
    QTest::newRow("autresex6 at M") << "autresex6"
                                    << "M"
                                    << "A"
                                    << "B"
                                    << "a2"
                                    << "b2"
                                    << "m2";
    QTest::newRow("autresex6 at Q") << "autresex6"
                                    << "Q"
                                    << "A"
                                    << "P"
                                    << "a20"
                                    << "b20"
                                    << "m20";
    QTest::newRow("d at H") << "d"
                            << "H"
                            << "M"
                            << "B"
                            << "m1"
                            << "d1"
                            << "h1";
    QTest::newRow("p2 at H") << "p2"
                             << "H"
                             << "M"
                             << "B"
                             << "m1"
                             << "d1"
                             << "h1";
    QTest::newRow("p2 at I") << "p2"
                             << "I"
                             << "N"
                             << "B"
                             << "m10"
                             << "d10"
                             << "h10";
}

void FigureEngineTest::rightAngleMarks()
{
    QFETCH(QString, page);
    QFETCH(QString, vertex);
    QFETCH(QString, arm1);
    QFETCH(QString, arm2);
    QFETCH(QString, end1);
    QFETCH(QString, end2);
    QFETCH(QString, corner);
    REQUIRE_TEXT(page);
    const Figure f = storedFigure(page);
    const Point v = *pointOf(f, vertex);
    const Point c = *pointOf(f, corner);
    // With perpendicular arms, a positive dot product with both puts the corner in the quarter
    // between them. A mark drawn on the wrong side of one arm gives a negative value.
    QVERIFY(dot(c - v, *pointOf(f, arm1) - v) > 0);
    QVERIFY(dot(c - v, *pointOf(f, arm2) - v) > 0);
    QVERIFY(std::abs(distance(f, vertex, end1) - 0.3) < 1e-12);
    QVERIFY(std::abs(distance(f, vertex, end2) - 0.3) < 1e-12);
    // The dot product of the two ends seen from the vertex is 0 when the angle is right; together
    // with the two lengths of 0.3 this fixes the shape of the mark.
    QVERIFY(std::abs(dot(*pointOf(f, end1) - v, *pointOf(f, end2) - v)) < 1e-9);
}

void FigureEngineTest::autresex6SidesOfAB()
{
    REQUIRE_TEXT("autresex6");
    const Figure f = storedFigure("autresex6");
    const Point a = *pointOf(f, "A");
    const Point ab = *pointOf(f, "B") - a;
    // The sign of each cross product tells the side of (AB), so a negative product means that M
    // and N are on opposite sides.
    QVERIFY(cross(ab, *pointOf(f, "M") - a) * cross(ab, *pointOf(f, "N") - a) < 0);
    // The abscissa of P along [AB], 0 at A and 1 at B. Strictly between them, P projects inside
    // the segment and not onto an end.
    const double p = dot(*pointOf(f, "P") - a, ab) / dot(ab, ab);
    QVERIFY(p > 0 && p < 1);
}

namespace {

// Holds one object of each sort that the malformed lines aim at: free points that can be locked,
// the built point M that cannot, and a line and a segment named by their pairs.
Figure lockFixture()
{
    return parsed(planeText(QStringList() << freePoint("A", 0, 0) << freePoint("B", 4, 0) << freePoint("C", 0, 4)
                                          << freePoint("N", 1, 1) << "M milieu du segment [AB]"
                                          << "Droite (MN)"
                                          << "Segment [AB]"));
}

// Gives the names in the order of the figure, not in the order of locking, so the expected lists
// are written in figure order.
QStringList locked(const Figure &f)
{
    QStringList names;
    for (int i = 0; i < f.count(); ++i)
        if (f.object(i).locked)
            names << f.object(i).name;
    return names;
}

} // namespace

void FigureEngineTest::locksAddUp()
{
    Figure f = parsed(planeText(QStringList() << freePoint("A", 0, 0) << freePoint("B", 4, 0) << freePoint("C", 0, 4)
                                              << freePoint("N", 1, 1)));
    QVERIFY(applyInstruction(f, u"Objets libres bloqués:A,B"));
    // The second line names A again and leaves out B. B stays locked, so a lock line adds to the
    // locks and never replaces them.
    QVERIFY(applyInstruction(f, u"Objets libres bloqués:A,C"));
    QCOMPARE(locked(f), (QStringList{"A", "B", "C"}));
    // Repeating a line is accepted and changes nothing.
    QVERIFY(applyInstruction(f, u"Objets libres bloqués:A,C"));
    QCOMPARE(locked(f), (QStringList{"A", "B", "C"}));
    QVERIFY(!f.dragTo(f.indexOf("A"), {1, 1}));
    QVERIFY(applyInstruction(f, u"Objets libres bloqués:A,B,C,N"));
    // Unlocking takes one name and frees that point alone; the drags on A above and on N below
    // show the effect of a lock and of its removal.
    QVERIFY(applyInstruction(f, u"Débloquer N"));
    QCOMPARE(locked(f), (QStringList{"A", "B", "C"}));
    QVERIFY(f.dragTo(f.indexOf("N"), {2, 2}));
}

void FigureEngineTest::attributeLinesReplaceTheSet()
{
    REQUIRE_TEXT("thales1");
    Figure f = storedFigure("thales1");
    const int m = f.indexOf("M");
    // The stored position of departure: both flags must be set here, or their disappearance after
    // the next line would prove nothing.
    QVERIFY(f.object(m).style.hidden && f.object(m).style.thickMark);
    QVERIFY(applyInstruction(f, u"Objet dessinable M, particularités:trait épais"));
    // A default Style with one flag set. Comparing whole styles shows that the earlier flags are
    // gone, not just that the new one is there.
    Style thick;
    thick.thickStroke = true;
    QCOMPARE(f.object(m).style, thick);
    QVERIFY(applyInstruction(f, u"Objet dessinable (MN), particularités:vert"));
    QCOMPARE(f.object(f.indexOf("(MN)")).style.colour, Colour::Green);
    QVERIFY(!f.object(f.indexOf("(MN)")).style.hidden);

    // " :" and ":" alike; blanks beside commas ignored.
    Style expected;
    expected.colour = Colour::Black;
    expected.thickMark = true;
    expected.nameHidden = true;
    QVERIFY(applyInstruction(f, u"Objet dessinable M, particularités :noir,marque épaisse, nom non dessiné"));
    QCOMPARE(f.object(m).style, expected);
    // Sets a different style in between, so that the next line has to produce the expected one
    // itself and cannot pass on what the previous line left.
    QVERIFY(applyInstruction(f, u"Objet dessinable M, particularités: rouge"));
    QVERIFY(applyInstruction(f, u"Objet dessinable M, particularités:noir , marque épaisse ,nom non dessiné"));
    QCOMPARE(f.object(m).style, expected);
    QVERIFY(applyInstruction(f, u"Objet dessinable M, particularités :non dessiné"));
    QVERIFY(f.object(m).style.hidden);
    // The geometry does not change.
    QVERIFY(isDefined(f.value(m)));
}

void FigureEngineTest::malformedInstructionsChangeNothing_data()
{
    QTest::addColumn<QString>("line");
    // A is a valid name and comes first, so the whole list has to be checked before any lock is
    // set; locking name by name would leave A locked.
    QTest::newRow("unknown name in a lock") << "Objets libres bloqués:A,Z";
    QTest::newRow("lock of a built object") << "Objets libres bloqués:A,M";
    // Lock lines accept no blank after the colon, while attribute lines do, as "particularités:
    // rouge" in attributeLinesReplaceTheSet shows.
    QTest::newRow("blank after the colon") << "Objets libres bloqués: A";
    QTest::newRow("lock without names") << "Objets libres bloqués:";
    QTest::newRow("unlock without name") << "Débloquer ";
    QTest::newRow("unlock of two") << "Débloquer A,B";
    QTest::newRow("no particularités") << "Objet dessinable M, rouge";
    QTest::newRow("no colon") << "Objet dessinable M, particularités rouge";
    // As with the locks, a good word before a bad one must have no effect.
    QTest::newRow("unknown word") << "Objet dessinable M, particularités:rouge,violet";
    QTest::newRow("name in the wrong case") << "Objet dessinable m, particularités:rouge";
    QTest::newRow("unknown reference") << "Objet dessinable [AZ], particularités:rouge";
    QTest::newRow("keyword in the wrong case") << "objet dessinable M, particularités:rouge";
    QTest::newRow("empty") << "";
    // A well-formed test line is still not an instruction that changes the figure; it is read by
    // runTest.
    QTest::newRow("test line") << "Teste égalité de A et B (tolérance:3)";
}

void FigureEngineTest::malformedInstructionsChangeNothing()
{
    QFETCH(QString, line);
    Figure f = lockFixture();
    // Starts from a lock and a colour of its own, so that a refused line is caught both when it
    // sets something new and when it clears what was there.
    QVERIFY(applyInstruction(f, u"Objets libres bloqués:B"));
    QVERIFY(applyInstruction(f, u"Objet dessinable M, particularités:vert"));
    std::vector<Style> styles;
    for (int i = 0; i < f.count(); ++i)
        styles.push_back(f.object(i).style);
    // The styles are copied before this call and compared one by one after it, for all objects and
    // not just for the one named in the line.
    QVERIFY(!applyInstruction(f, line));
    QCOMPARE(locked(f), QStringList{"B"});
    for (int i = 0; i < f.count(); ++i)
        QVERIFY(f.object(i).style == styles[i]);
}

void FigureEngineTest::testLine_data()
{
    QTest::addColumn<QString>("line");
    // The results go through the table as int, which spares the enum a meta-type registration of
    // its own.
    QTest::addColumn<int>("result");
    // The view below draws 10 pixels per unit.
    QTest::newRow("same point") << "Teste égalité de M et M10 (tolérance:3)" << int(Same);
    // P is 0.25 units from M, which is 2.5 pixels at this scale: inside a tolerance of 3 and
    // outside the 2 of the next row. The tolerance is thus counted in pixels, not in figure units.
    QTest::newRow("within the tolerance") << "Teste égalité de M et P (tolérance:3)" << int(Same);
    QTest::newRow("beyond the tolerance") << "Teste égalité de M et P (tolérance:2)" << int(Apart);
    QTest::newRow("far apart") << "Teste égalité de A et B (tolérance:3)" << int(Apart);
    QTest::newRow("no such point") << "Teste égalité de Z et M10 (tolérance:3)" << int(MissingPoint);
    QTest::newRow("names are case-sensitive") << "Teste égalité de m et M10 (tolérance:3)" << int(MissingPoint);
    // M lies on (AB), so the parallel d through M falls on (AB) itself and X has no single place.
    // It is treated like a name that does not exist, as is the length l in the next row.
    QTest::newRow("point that does not exist now") << "Teste égalité de X et M10 (tolérance:3)" << int(MissingPoint);
    QTest::newRow("not a point") << "Teste égalité de l et M10 (tolérance:3)" << int(MissingPoint);
    // A line that cannot be read gives a result of its own, apart from a missing point, even
    // though both of its points exist.
    QTest::newRow("no tolerance") << "Teste égalité de M et M10" << int(Unreadable);
    QTest::newRow("bad tolerance") << "Teste égalité de M et M10 (tolérance:x)" << int(Unreadable);
}

void FigureEngineTest::testLine()
{
    QFETCH(QString, line);
    QFETCH(int, result);
    const Figure f = parsed(planeText(QStringList()
                                      << freePoint("A", 0, 0) << freePoint("B", 4, 0)
                                      << "M10 point d'abscisse 2/3 dans le repère (AB)" << freePoint("M", 8.0 / 3, 0)
                                      << freePoint("P", 8.0 / 3 + 0.25, 0) << "d droite parallèle à (AB) passant par M"
                                      << "X point d'intersection des droites d et (AB)"
                                      << "l longueur du segment [AB] (unité de longueur Uoxy)"));
    const ViewTransform view(f.window, QSizeF(200, 200));
    // Fixes the scale that the tolerances in the table rely on: 200 pixels for 20 units. If the
    // default window of planeText changes, this fails first and explains the rest.
    QCOMPARE(view.scale(), 10.0);
    QCOMPARE(runTest(f, line, view), result);
}

void FigureEngineTest::numberText_data()
{
    QTest::addColumn<double>("x");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<QString>("text");
    // A number that is not negative starts with a blank where the minus sign would stand, and the
    // 0 before the decimal point is dropped: 0.82 gives " .82" and -0.5 gives "-.5".
    QTest::newRow("below one") << 0.82 << 2 << " .82";
    QTest::newRow("half") << 2.5 << 1 << " 2.5";
    // Decimals are an upper limit: zeros at the end go, and the decimal point with them.
    QTest::newRow("whole") << 3.0 << 2 << " 3";
    QTest::newRow("rounded") << 12.346 << 2 << " 12.35";
    QTest::newRow("rounds to zero") << 0.04 << 1 << " 0";
    // The sign is decided after rounding, so -0.04 at one decimal is written like 0 and not as
    // "-0".
    QTest::newRow("negative rounds to zero") << -0.04 << 1 << " 0";
    QTest::newRow("negative") << -1.25 << 2 << "-1.25";
    QTest::newRow("negative half") << -0.5 << 1 << "-.5";
    QTest::newRow("no decimals") << 4.0 << 0 << " 4";
    // Rounding may carry into the whole part: 0.97 at one decimal is 1.0, which is then shortened
    // to " 1".
    QTest::newRow("ruler") << 0.97096915539 << 1 << " 1";
}

void FigureEngineTest::numberText()
{
    QFETCH(double, x);
    QFETCH(int, decimals);
    QFETCH(QString, text);
    // A label "val(x,d)" writes its number as every number of the program.
    QCOMPARE(thales::page::numbers::display(x, decimals), text);
}

// Runs with a QCoreApplication only, so the tests need no display. Code that needs a
// QGuiApplication or widgets cannot be tested from here.
QTEST_GUILESS_MAIN(FigureEngineTest)
#include "tst_figure_engine.moc"
