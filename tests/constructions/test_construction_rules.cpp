// The worked fraction of the fourth-proportional page, on its own.
#include "chapters/constructions/fourth_proportional.h"

#include <QTest>

#include <numeric>

using namespace thales::constructions;

class ConstructionRules : public QObject
{
    Q_OBJECT
private slots:
    void subtractiveGcd_data()
    {
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("second");
        QTest::addColumn<int>("gcd");
        QTest::newRow("24 and 3") << 24 << 3 << 3;
        QTest::newRow("18 and 4") << 18 << 4 << 2;
        QTest::newRow("equal from the start") << 4 << 4 << 4;
        QTest::newRow("81 and 1") << 81 << 1 << 1;
        QTest::newRow("first smaller") << 2 << 8 << 2;
        QTest::newRow("coprime") << 35 << 9 << 1;
    }
    void subtractiveGcd()
    {
        QFETCH(int, first);
        QFETCH(int, second);
        QFETCH(int, gcd);
        QCOMPARE(thales::constructions::subtractiveGcd(first, second), gcd);
    }

    // Every three digits the page accepts give the gcd, and a fraction in
    // lowest terms equal to b c / a.
    void everyDigitTriple()
    {
        for (int a = 1; a <= 9; ++a)
            for (int b = 1; b <= 9; ++b)
                for (int c = 1; c <= 9; ++c) {
                    const WorkedFraction x = workFraction(a, b, c);
                    QCOMPARE(x.product, b * c);
                    QCOMPARE(x.numerator * a, x.denominator * b * c);
                    QCOMPARE(std::gcd(x.numerator, x.denominator), 1LL);
                }
    }
};

QTEST_APPLESS_MAIN(ConstructionRules)
#include "test_construction_rules.moc"
