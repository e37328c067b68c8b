// The number conventions: what the pages and calculators show, and how the
// boxes are read back.
#include "numbers/numbers.h"

#include <QTest>

#include <cmath>
#include <limits>

using thales::page::numbers::display;
using thales::page::numbers::read;
using thales::page::numbers::wholeText;

// display() and read() are first tested apart, then chained, since a value shown in a box may be
// read back from it. Most cases are table rows, so a new convention usually needs only a new row.
class NumbersTest : public QObject
{
    Q_OBJECT
private slots:
    void displays_data();
    void displays();
    void reads_data();
    void reads();
    void readsBackWhatItShows_data();
    void readsBackWhatItShows();
    void wholeNumbers();
    void ignoresTheLocale();
};

void NumbersTest::displays_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<QString>("shown");

    // The leading blank holds the place of the sign, and the zero before the point is dropped:
    // 0.82 gives " .82", while -0.5 gives "-.5".
    QTest::newRow("0.82 at 2") << 0.82 << 2 << " .82";
    QTest::newRow("two and a half at 1") << 2.5 << 1 << " 2.5";
    QTest::newRow("two and a half at 3") << 2.5 << 3 << " 2.5";
    QTest::newRow("three") << 3.0 << 2 << " 3";
    QTest::newRow("two thirds at 3") << 2.0 / 3.0 << 3 << " .667";
    QTest::newRow("12.346 at 2") << 12.346 << 2 << " 12.35";
    // Rounded to one decimal nothing is left but zero, and then the 0 is kept so that the box is
    // not blank.
    QTest::newRow("0.04 at 1") << 0.04 << 1 << " 0";
    QTest::newRow("minus one and a quarter") << -1.25 << 2 << "-1.25";
    QTest::newRow("minus one half") << -0.5 << 1 << "-.5";
    QTest::newRow("no grouping") << 1234.5 << 2 << " 1234.5";
    QTest::newRow("one half") << 0.5 << 2 << " .5";
    QTest::newRow("zero") << 0.0 << 2 << " 0";
    QTest::newRow("negative zero") << -0.0 << 2 << " 0";
    // The sign is settled after rounding: -0.04 becomes zero at one decimal and so loses its
    // minus.
    QTest::newRow("negative rounds to zero") << -0.04 << 1 << " 0";
    QTest::newRow("negative just below half") << -0.0049 << 2 << " 0";
    // Exactly halfway goes away from zero.
    QTest::newRow("0.25 at 1") << 0.25 << 1 << " .3";
    // 0.25, 0.125 and 2.5 are exact in binary, so these rows are true ties; -0.25 goes to -.3, not
    // to -.2.
    QTest::newRow("-0.25 at 1") << -0.25 << 1 << "-.3";
    QTest::newRow("0.125 at 2") << 0.125 << 2 << " .13";
    QTest::newRow("2.5 at 0") << 2.5 << 0 << " 3";
    // Decided on the stored value: 2.675 is 2.67499999...
    QTest::newRow("2.675 at 2") << 2.675 << 2 << " 2.67";
    // The stored double lies just under 1.005, so it rounds down to 1.00 and the trailing zeros
    // and the point go.
    QTest::newRow("1.005 at 2") << 1.005 << 2 << " 1";
    // 99.96 rounds to 100.0. Only zeros after the point are removed, never those of the whole
    // part.
    QTest::newRow("carry into the whole part") << 99.96 << 1 << " 100";
    QTest::newRow("carry to a whole") << 0.9996 << 3 << " 1";
    QTest::newRow("trailing zeros go") << 1.10 << 3 << " 1.1";
    QTest::newRow("ruler length") << 3.04999 << 1 << " 3";
    // Large values are written out in full, without an exponent.
    QTest::newRow("large whole") << 1e15 << 2 << " 1000000000000000";
    QTest::newRow("minical2 example") << (1.57 * 6.24) / 2.37 << 2 << " 4.13";
    QTest::newRow("minical3 ten quarters") << 10.0 / 4.0 << 3 << " 2.5";
    // Values that are not finite give an empty text, which read() takes as 0.
    QTest::newRow("not a number") << std::numeric_limits<double>::quiet_NaN() << 2 << "";
    QTest::newRow("infinity") << std::numeric_limits<double>::infinity() << 2 << "";
    QTest::newRow("minus infinity") << -std::numeric_limits<double>::infinity() << 3 << "";
}

void NumbersTest::displays()
{
    QFETCH(double, value);
    QFETCH(int, decimals);
    QFETCH(QString, shown);
    // Compared as exact strings, so the leading blank counts.
    QCOMPARE(display(value, decimals), shown);
}

void NumbersTest::reads_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("value");

    constexpr double largest = std::numeric_limits<double>::max();
    // Blanks, tabs and line feeds are skipped wherever they stand, whereas a carriage return ends
    // the number: "3\n.5" is 3.5 but "3\r.5" is 3.
    QTest::newRow("blank inside") << "3 .84" << 3.84;
    QTest::newRow("blank in thousands") << "1 000" << 1000.0;
    QTest::newRow("tab inside") << "3\t.5" << 3.5;
    QTest::newRow("line feed inside") << "3\n.5" << 3.5;
    QTest::newRow("carriage return ends") << "3\r.5" << 3.0;
    QTest::newRow("CR LF ends") << "3\r\n.5" << 3.0;
    QTest::newRow("exponent") << "6e-1" << 0.6;
    // D is accepted as an exponent letter like E, in either case.
    QTest::newRow("exponent D") << "1.5D2" << 150.0;
    QTest::newRow("exponent d plus") << "1.5d+2" << 150.0;
    QTest::newRow("exponent E") << "2E3" << 2000.0;
    // An exponent letter with no digits after it is dropped, and the number before it stands.
    QTest::newRow("letter without digits") << "5e" << 5.0;
    QTest::newRow("sign without digits") << "5e+" << 5.0;
    QTest::newRow("point first") << ".5" << 0.5;
    QTest::newRow("point last") << "5." << 5.0;
    // The comma is no decimal separator; like any other foreign character it stops the reading,
    // and what came before is kept.
    QTest::newRow("comma ends") << "4,6" << 4.0;
    QTest::newRow("typed 3,5") << "3,5" << 3.0;
    QTest::newRow("0,6") << "0,6" << 0.0;
    QTest::newRow("empty") << "" << 0.0;
    QTest::newRow("question mark") << "?" << 0.0;
    QTest::newRow("letters") << "abc" << 0.0;
    QTest::newRow("lone comma") << "," << 0.0;
    QTest::newRow("lone point") << "." << 0.0;
    QTest::newRow("lone minus") << "-" << 0.0;
    QTest::newRow("shown half") << " .5" << 0.5;
    // Reading stops at the equals sign before any digit is met, so the result is 0 although a
    // number follows.
    QTest::newRow("equals first") << "= .5" << 0.0;
    QTest::newRow("2.5") << "2.5" << 2.5;
    QTest::newRow("2.50") << "2.50" << 2.5;
    QTest::newRow("+2.5") << "+2.5" << 2.5;
    QTest::newRow("0.6") << "0.6" << 0.6;
    QTest::newRow(".6") << ".6" << 0.6;
    QTest::newRow("0.60") << "0.60" << 0.6;
    QTest::newRow("negative") << "-1.25" << -1.25;
    QTest::newRow("negative point") << "- .5" << -0.5;
    QTest::newRow("leading number") << "4.13 cm" << 4.13;
    QTest::newRow("minical2 operand") << "1.57" << 1.57;
    // 1 x 16 + 15 = 31. In "&H1G" below, the G is no hexadecimal digit, so only the 1 counts.
    QTest::newRow("hexadecimal") << "&H1F" << 31.0;
    QTest::newRow("hexadecimal lower case") << "&hff" << 255.0;
    QTest::newRow("hexadecimal stops") << "&H1G" << 1.0;
    QTest::newRow("hexadecimal without digits") << "&H" << 0.0;
    QTest::newRow("octal") << "&O17" << 15.0;
    QTest::newRow("octal stops at 8") << "&O78" << 7.0;
    QTest::newRow("ampersand alone") << "&" << 0.0;
    // Seventeen digits stand for 2^64 + 1, more than a 64-bit integer holds; the nearest double is
    // 2^64.
    QTest::newRow("long hexadecimal") << "&H10000000000000001" << 18446744073709551616.0;
    QTest::newRow("many digits") << "0.1000000000000000055511151231257827021181583404541015625" << 0.1;
    // Overflow is clamped to the largest finite double with the sign kept, and never gives
    // infinity.
    QTest::newRow("beyond range") << "1e999" << largest;
    QTest::newRow("beyond range negative") << "-1e999" << -largest;
    QTest::newRow("beyond range by digits") << ("1" + QString(400, QLatin1Char('0'))) << largest;
    // Here the exponent itself is too long for an integer type, and the result must still be
    // clamped.
    QTest::newRow("huge exponent") << "1e99999999999999999999" << largest;
    QTest::newRow("too small") << "1e-999" << 0.0;
    // A zero mantissa stays zero, whatever the exponent.
    QTest::newRow("zero with huge exponent") << "0e999" << 0.0;
    QTest::newRow("smallest") << "4.9406564584124654e-324" << std::numeric_limits<double>::denorm_min();
}

void NumbersTest::reads()
{
    QFETCH(QString, text);
    QFETCH(double, value);
    const double result = read(text);
    // Whatever the text, the result must be finite, so that callers can calculate with it.
    QVERIFY(std::isfinite(result));
    QCOMPARE(result, value);
}

void NumbersTest::readsBackWhatItShows_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<double>("readBack");

    // What comes back is the rounded number: 2/3 is shown as " .667" and read as 0.667.
    QTest::newRow("two thirds") << 2.0 / 3.0 << 3 << 0.667;
    QTest::newRow("0.82") << 0.82 << 2 << 0.82;
    QTest::newRow("ruler") << 3.14159 << 1 << 3.1;
    QTest::newRow("negative") << -1.254 << 2 << -1.25;
    QTest::newRow("rounded to zero") << -0.001 << 2 << 0.0;
    // Written out, this value has 309 digits before the point, and reading them must not overflow.
    QTest::newRow("largest") << std::numeric_limits<double>::max() << 2 << std::numeric_limits<double>::max();
}

void NumbersTest::readsBackWhatItShows()
{
    QFETCH(double, value);
    QFETCH(int, decimals);
    QFETCH(double, readBack);
    QCOMPARE(read(display(value, decimals)), readBack);
}

void NumbersTest::wholeNumbers()
{
    // Unlike display(), wholeText() puts no blank in front of a number that is not negative.
    QCOMPARE(wholeText(12), QStringLiteral("12"));
    QCOMPARE(wholeText(-7), QStringLiteral("-7"));
    QCOMPARE(wholeText(0), QStringLiteral("0"));
}

void NumbersTest::ignoresTheLocale()
{
    // A default-constructed QLocale holds the current default, which is kept here to be restored.
    const QLocale previous;
    QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
    const QString shown = display(2.5, 2);
    const double typed = read(QStringLiteral("2,5"));
    // Restored before the comparisons, because a failing QCOMPARE returns at once and would leave
    // the French locale set for whatever runs next.
    QLocale::setDefault(previous);
    QCOMPARE(shown, QStringLiteral(" 2.5"));
    // French writes decimals with a comma, yet the comma still ends the number, so "2,5" is read
    // as 2.
    QCOMPARE(typed, 2.0);
}

// The functions tested need no windows, so the test runs without a GUI application.
QTEST_GUILESS_MAIN(NumbersTest)
#include "test_numbers.moc"
