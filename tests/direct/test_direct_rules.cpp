// The rules of the direct theorem chapter that hold whatever the figure: the
// random abscissa, the position tolerance, the quotient of two shown lengths
// and the check of a written solution on flat figures.

#include "chapters/common/intro_page.h"
#include "chapters/common/length_exercise_page.h"
#include "chapters/common/random_abscissa.h"
#include "chapters/common/ruler.h"
#include "chapters/direct/direct_pages.h"
#include "numbers/numbers.h"

#include <QSet>
#include <QTest>

#include <cmath>
#include <limits>

using namespace thales::chapters;
using thales::direct::exercisePages;
using thales::direct::introPages;

namespace {
// Ordered comparisons with NaN are false, so a test written as distance < 0.05 refuses it while
// !(distance >= 0.05) would accept it; the rows using this value tell the two apart.
constexpr double notANumber = std::numeric_limits<double>::quiet_NaN();
}

// Qt Test runs a slot once per row of its matching _data function. QFETCH finds a column by name,
// so the names and types given to addColumn have to agree with the fetches.
class DirectRules : public QObject
{
    Q_OBJECT
private slots:
    void abscissaGrid_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<int>("firstK");
        QTest::addColumn<int>("lastK");
        QTest::addColumn<double>("step");
        QTest::addColumn<double>("lowest");
        QTest::addColumn<double>("highest");
        QTest::newRow("thales1") << 0 << 2 << 7 << 0.1 << 0.2 << 0.7;
        QTest::newRow("thales2") << 1 << 12 << 21 << 0.1 << 1.2 << 2.1;
        // With a negative step the ends trade places: k = 2 gives -0.2, the highest value, and k =
        // 13 gives -1.3, the lowest.
        QTest::newRow("thales3") << 2 << 2 << 13 << -0.1 << -1.3 << -0.2;
    }
    // Every draw lies exactly on the page's grid of the double product
    // step x k, both ends occur, and neither 0 nor 1 (M on A or on B) ever does.
    void abscissaGrid()
    {
        QFETCH(int, page);
        QFETCH(int, firstK);
        QFETCH(int, lastK);
        QFETCH(double, step);
        QFETCH(double, lowest);
        QFETCH(double, highest);
        const AbscissaRange &range = introPages[page].abscissa;
        QSet<double> grid;
        // The grid is built from the product itself because the set compares doubles exactly: 0.1
        // * 3 is 0.30000000000000004, and a literal 0.3 would not match it.
        for (int k = firstK; k <= lastK; ++k)
            grid.insert(step * k);

        RandomGenerator generator;
        QSet<double> seen;
        for (int draw = 0; draw < 20000; ++draw) {
            const double x = range.fromDraw(generator.next());
            QVERIFY2(grid.contains(x), qPrintable(QString::number(x, 'g', 17)));
            QVERIFY(x != 0.0 && x != 1.0);
            seen.insert(x);
        }
        QCOMPARE(seen, grid);
        QCOMPARE(range.fromDraw(0.0), step * firstK);
        // The largest double below 1 stands for the highest draw. On thales1, 2 + floor(6 r) is
        // still 7 there, the last k, and not 8.
        QCOMPARE(range.fromDraw(std::nextafter(1.0, 0.0)), step * lastK);
        // QCOMPARE on doubles allows a tiny relative error, so 0.1 * 7, which is
        // 0.7000000000000001, matches the 0.7 of the table. min and max make the check independent
        // of the sign of step.
        QCOMPARE(std::min(range.fromDraw(0.0), range.fromDraw(std::nextafter(1.0, 0.0))), lowest);
        QCOMPARE(std::max(range.fromDraw(0.0), range.fromDraw(std::nextafter(1.0, 0.0))), highest);
    }

    // The step from draw to abscissa relies on r staying below 1: on thales1, r = 1 would give 0.1
    // x (2 + 6) = 0.8, one step off the grid.
    void generatorStaysBelowOne()
    {
        RandomGenerator generator;
        for (int draw = 0; draw < 100000; ++draw) {
            const double r = generator.next();
            QVERIFY(r >= 0.0 && r < 1.0);
        }
        // Two generators from the default state draw the same sequence.
        RandomGenerator first, second;
        for (int draw = 0; draw < 10; ++draw)
            QCOMPARE(first.next(), second.next());
    }

    void tolerance_data()
    {
        QTest::addColumn<double>("distance");
        QTest::addColumn<bool>("counts");
        QTest::newRow("on the point") << 0.0 << true;
        // This row and the next are neighbouring doubles, which fixes the comparison as strict:
        // the limit itself is already too far.
        QTest::newRow("just below") << std::nextafter(0.05, 0.0) << true;
        QTest::newRow("exactly 0.05") << 0.05 << false;
        QTest::newRow("beyond") << 0.06 << false;
        QTest::newRow("not a number") << notANumber << false;
    }
    void tolerance()
    {
        QFETCH(double, distance);
        QFETCH(bool, counts);
        QCOMPARE(standsOn(distance), counts);
    }

    // The ruler measures a segment with either end on either point; both ends
    // on one point measure nothing.
    void rulerEitherWayRound()
    {
        Readings far;
        far.fill(3.0);
        Readings r = far;
        r[A1] = 0.01;
        r[M2] = 0.02;
        QVERIFY(introPages[0].segments[0].measuredBy(r));
        r = far;
        r[A2] = 0.01;
        r[M1] = 0.02;
        QVERIFY(introPages[0].segments[0].measuredBy(r));
        r = far;
        // Both readings are within tolerance but belong to the same point, so no segment of the
        // page may take them for its two ends.
        r[A1] = 0.01;
        r[A2] = 0.01;
        for (const RulerSegment &segment : introPages[0].segments)
            QVERIFY(!segment.measuredBy(r));
        r = far;
        r[A1] = 0.01;
        r[M2] = 0.05;
        QVERIFY(!introPages[0].segments[0].measuredBy(r));
    }

    void quotient_data()
    {
        QTest::addColumn<QString>("numerator");
        QTest::addColumn<QString>("denominator");
        QTest::addColumn<int>("decimals");
        QTest::addColumn<QString>("shown");
        // 2.1 / 4.3 is 0.488..., rounded to .5 or .49 by the decimals asked for. The zero before
        // the point is dropped, and a whole result has no point at all.
        QTest::newRow("2.1 / 4.3, one decimal") << " 2.1"
                                                << " 4.3" << 1 << "= .5";
        QTest::newRow("2.1 / 4.3, two decimals") << " 2.1"
                                                 << " 4.3" << 2 << "= .49";
        QTest::newRow("equal lengths") << " 3"
                                       << " 3" << 1 << "= 1";
        QTest::newRow("numerator 0") << " 0"
                                     << " 2.5" << 1 << "= 0";
        QTest::newRow("denominator 0") << " 1.2"
                                       << " 0" << 1 << "=";
    }
    void quotient()
    {
        QFETCH(QString, numerator);
        QFETCH(QString, denominator);
        QFETCH(int, decimals);
        QFETCH(QString, shown);
        QCOMPARE(quotientText(numerator, denominator, decimals), shown);
    }

    // The example of quorvexex1: am 3, ab 5, an 2.7 shown as " 3", " 5", " 2.7".
    void checkOfTheExample_data()
    {
        // The entries write out 3/5 = 2.7/AC (the first three), then 3 x AC = 5 x 2.7 (left
        // factor, two right factors), then AC = 13.5 / 3 = 4.5 (the answer).
        QTest::addColumn<QStringList>("entries"); // T10, T11, T12, T14, T16, T17, T19
        QTest::addColumn<bool>("right");
        QTest::newRow("right") << QStringList{"3", "5", "2.7", "3", "5", "2.7", "4.5"} << true;
        QTest::newRow("right factors swapped") << QStringList{"3", "5", "2.7", "3", "2.7", "5", "4.5"} << true;
        // Entries count by value and not by spelling: 05 is 5 and 04.50 is 4.5. A decimal comma is
        // still refused, as a later row shows.
        QTest::newRow("leading and trailing zeros, blanks")
            << QStringList{"3.0", "05", "2.70", "3", "5", "2.7", " 04.50 "} << true;
        // The left factor must be the 3 diagonally opposite AC; 5 x AC = 3 x 2.7 would give 1.62
        // instead of 4.5.
        QTest::newRow("left factor from the other diagonal")
            << QStringList{"3", "5", "2.7", "5", "3", "2.7", "4.5"} << false;
        QTest::newRow("answer a tenth low") << QStringList{"3", "5", "2.7", "3", "5", "2.7", "4.4"} << false;
        QTest::newRow("answer a tenth high") << QStringList{"3", "5", "2.7", "3", "5", "2.7", "4.6"} << false;
        QTest::newRow("decimal comma") << QStringList{"3", "5", "2.7", "3", "5", "2.7", "4,5"} << false;
        QTest::newRow("number entry off") << QStringList{"3", "5", "2.8", "3", "5", "2.7", "4.5"} << false;
        // One rule alone fails in each of these.
        QTest::newRow("only a number entry wrong") << QStringList{"3", "5", "2.8", "3", "5", "2.8", "4.5"} << false;
        QTest::newRow("only the left factor wrong") << QStringList{"3", "5", "2.7", "3.1", "5", "2.7", "4.5"} << false;
        QTest::newRow("only a right factor wrong") << QStringList{"3", "5", "2.7", "3", "5", "2.8", "4.5"} << false;
        QTest::newRow("only the other right factor wrong")
            << QStringList{"3", "5", "2.7", "3", "5.1", "2.7", "4.5"} << false;
        QTest::newRow("only the answer a tenth off") << QStringList{"3", "5", "2.7", "3", "5", "2.7", "4.6"} << false;
        QTest::newRow("empty") << QStringList{"", "", "", "", "", "", ""} << false;
    }
    void checkOfTheExample()
    {
        QFETCH(QStringList, entries);
        QFETCH(bool, right);
        const LengthExerciseInstance &page = exercisePages[0];
        const std::array<double, 6> stored = {3, 5, 2.7, 4.5, 1, 1};
        WrittenSolution solution;
        solution.shownLengths = {" 3", " 5", " 2.7", " 4.5", "", ""};
        solution.numberRow = {entries[0], entries[1], entries[2], "AC"};
        solution.leftFactor = entries[3];
        solution.rightFactors = {entries[4], entries[5]};
        solution.answer = entries[6];
        QCOMPARE(solutionHolds(page, stored, solution), right);
    }

    // A figure dragged flat has no answer: whatever is written, the check says
    // no, and it says so without failing.
    void flatFigureAcceptsNothing_data()
    {
        // Both rows leave 5 x 0 / am without a value: it is 0 / 0 when am is 0, and NaN carries
        // through the arithmetic in the other.
        QTest::addColumn<double>("am");
        QTest::newRow("M on A") << 0.0;
        QTest::newRow("no number") << notANumber;
    }
    void flatFigureAcceptsNothing()
    {
        QFETCH(double, am);
        const LengthExerciseInstance &page = exercisePages[0];
        const std::array<double, 6> stored = {am, 5, 0, 4.5, 1, 1};
        WrittenSolution solution;
        const QString shownAm = thales::page::numbers::display(am, 2);
        solution.shownLengths = {shownAm, " 5", " 0", " 4.5", "", ""};
        solution.numberRow = {shownAm, "5", "0", "AC"};
        solution.leftFactor = shownAm;
        solution.rightFactors = {"5", "0"};
        for (const QString answer : {"", "0", "nan", "inf"}) {
            solution.answer = answer;
            QVERIFY(!solutionHolds(page, stored, solution));
        }
    }

    // The partner and product pair of every place of a/b = c/d.
    void placesOfTheProportion()
    {
        // Partners share a diagonal, since a x d = b x c. The int() is there because QCOMPARE
        // wants both arguments of one type.
        QCOMPARE(partnerOf(FirstNumerator), int(SecondDenominator));
        QCOMPARE(partnerOf(FirstDenominator), int(SecondNumerator));
        QCOMPARE(partnerOf(SecondNumerator), int(FirstDenominator));
        QCOMPARE(partnerOf(SecondDenominator), int(FirstNumerator));
        // The product pair is the diagonal without the place itself: a = b x c / d. In the example
        // above AC is the second denominator, so its pair is 5 and 2.7, and its partner 3 divides
        // their product. The extra parentheses keep the comma inside the braces from splitting the
        // macro's arguments.
        QCOMPARE(productPairOf(FirstNumerator), (std::array<int, 2>{FirstDenominator, SecondNumerator}));
        QCOMPARE(productPairOf(SecondNumerator), (std::array<int, 2>{FirstNumerator, SecondDenominator}));
        QCOMPARE(productPairOf(SecondDenominator), (std::array<int, 2>{FirstDenominator, SecondNumerator}));
        QCOMPARE(productPairOf(FirstDenominator), (std::array<int, 2>{FirstNumerator, SecondDenominator}));
    }
};

// This main creates no GUI application, which is enough for rules tested on plain data; a slot
// that built a widget would need QTEST_MAIN.
QTEST_GUILESS_MAIN(DirectRules)
#include "test_direct_rules.moc"
