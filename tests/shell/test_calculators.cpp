// The two mini calculators, used as the pupil uses them: typed operands and a
// click on the button.
#include "page/registry.h"
#include "tools/calculator.h"

#include <QApplication>
#include <QTest>

#include <limits>

using thales::page::WindowRegistry;
using thales::tools::Calculator;

namespace {

// Returns null when the registry shows something other than a calculator or when the window does
// not become active in time. Waiting matters because keyboard focus, which these tests type into
// and compare, belongs to the active window.
Calculator *openCalculator(WindowRegistry &registry, const QString &name)
{
    auto *calculator = qobject_cast<Calculator *>(registry.show(name));
    if (calculator && !QTest::qWaitForWindowActive(calculator))
        return nullptr;
    return calculator;
}

// Clicks first, as a pupil would, which moves the focus to the box. The click goes to the
// viewport, the part of a scrolling text widget that receives the mouse, while the keys go to the
// box itself. Text already there is kept, so a second call adds to it.
void typeInto(Calculator *calculator, int index, const QString &text)
{
    QTest::mouseClick(calculator->text1(index)->viewport(), Qt::LeftButton);
    QTest::keyClicks(calculator->text1(index), text);
}

} // namespace

// Each test fills a registry of its own, so no window or operand passes from one to another. In
// both calculators text1(0) onwards are the operands, text1(3) onwards their labels, command2 the
// button that computes and text2 the result.
class CalculatorsTest : public QObject
{
    Q_OBJECT
private slots:
    void computes_data();
    void computes();
    void windowAndControls_data();
    void windowAndControls();
    void focusGoesToOperandAAtEachActivation();
    void resultStaysUntilTheNextClick();
    void closingDiscardsTheOperands();
};

void CalculatorsTest::computes_data()
{
    QTest::addColumn<QString>("calculator");
    QTest::addColumn<QStringList>("typed");
    QTest::addColumn<QString>("result");

    const QString product = QStringLiteral("minical2");
    const QString quotient = QStringLiteral("minical3");
    // 1.57 x 6.24 / 2.37 is 4.1337..., shown with two decimals. The leading blank is the place of
    // the sign.
    QTest::newRow("fourth proportional") << product << QStringList{"1.57", "6.24", "2.37"} << " 4.13";
    // Empty boxes count as zero, so this is a division by zero.
    QTest::newRow("three empty boxes") << product << QStringList{"", "", ""} << "impossible";
    QTest::newRow("divisor zero") << product << QStringList{"3", "4", "0"} << "impossible";
    QTest::newRow("divisor not a number") << product << QStringList{"3", "4", "abc"} << "impossible";
    // Reading stops at the comma: "2,5" is 2, and 2 x 3 / 1 gives 6.
    QTest::newRow("comma ends the number") << product << QStringList{"2,5", "3", "1"} << " 6";
    // Blanks between digits are skipped: 1000 x 3 / 4 gives 750.
    QTest::newRow("blanks inside") << product << QStringList{"1 000", "3", "4"} << " 750";
    // The minus sign takes the place of the leading blank, and the zero before the point is not
    // written.
    QTest::newRow("negative result") << product << QStringList{"-1", "1", "4"} << "-.25";
    // 1e400 is beyond the largest double, about 1.8e308, so the product fails even though dividing
    // by 1 would change nothing.
    QTest::newRow("product overflows") << product << QStringList{"1e200", "1e200", "1"} << "impossible";
    // Here the product fits and it is the division that overflows, 1e200 / 1e-200 being 1e400.
    QTest::newRow("divisor too small") << product << QStringList{"1e200", "1", "1e-200"} << "impossible";
    QTest::newRow("operand beyond range") << product << QStringList{"1e999", "2", "1"} << "impossible";
    // The quotient is rounded to three decimals, one more than the product's result.
    QTest::newRow("two thirds") << quotient << QStringList{"2", "3"} << " .667";
    QTest::newRow("ten quarters") << quotient << QStringList{"10", "4"} << " 2.5";
    QTest::newRow("two empty boxes") << quotient << QStringList{"", ""} << "impossible";
    // "0,5" is cut at the comma and leaves 0 as divisor.
    QTest::newRow("quotient of a comma") << quotient << QStringList{"3", "0,5"} << "impossible";
    QTest::newRow("one half shown") << quotient << QStringList{"1", "2"} << " .5";
    QTest::newRow("quotient overflows") << quotient << QStringList{"1e300", "1e-300"} << "impossible";
    // An operand too large for a double is no error as a divisor: the quotient shows as 0, whereas
    // the same text as a factor above gives "impossible".
    QTest::newRow("huge divisor") << quotient << QStringList{"1", "1e999"} << " 0";
}

void CalculatorsTest::computes()
{
    QFETCH(QString, calculator);
    QFETCH(QStringList, typed);
    QFETCH(QString, result);

    WindowRegistry registry;
    thales::tools::registerCalculators(registry);
    Calculator *window = openCalculator(registry, calculator);
    QVERIFY(window);
    // The position in the list is the box's index, so the list's length decides how many operands
    // are filled.
    for (int k = 0; k < typed.size(); ++k)
        typeInto(window, k, typed[k]);
    QTest::mouseClick(window->command2(), Qt::LeftButton);
    QCOMPARE(window->text2()->text(), result);
}

void CalculatorsTest::windowAndControls_data()
{
    QTest::addColumn<QString>("calculator");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QList<int>>("labels"); // indices of the label boxes, "a", "b", "c" in turn
    QTest::addColumn<QList<int>>("operands");
    QTest::addColumn<QList<int>>("absent"); // Text1 indices the calculator has not
    QTest::addColumn<QRect>("button");

    // Columns in order: name, the button's caption, label indices, operand indices, absent
    // indices, the button's place in pixels. minical3 has no third pair, hence 2 and 5 are absent.
    QTest::newRow("minical2") << "minical2"
                              << "(a x b)/c" << QList<int>{3, 4, 5} << QList<int>{0, 1, 2} << QList<int>{}
                              << QRect(144, 0, 81, 25);
    QTest::newRow("minical3") << "minical3"
                              << "a / b" << QList<int>{3, 4} << QList<int>{0, 1} << QList<int>{2, 5}
                              << QRect(96, 0, 57, 25);
}

void CalculatorsTest::windowAndControls()
{
    QFETCH(QString, calculator);
    QFETCH(QString, caption);
    QFETCH(QList<int>, labels);
    QFETCH(QList<int>, operands);
    QFETCH(QList<int>, absent);
    QFETCH(QRect, button);

    WindowRegistry registry;
    thales::tools::registerCalculators(registry);
    Calculator *window = openCalculator(registry, calculator);
    QCOMPARE(window->windowTitle(), QStringLiteral("MINICALCULATRICE"));
    // At 15 twips a pixel, 3564 gives 237.6 and 912 gives 60.8, both rounded up.
    QCOMPARE(window->size(), QSize(238, 61)); // 3564 x 912 twips
    // Equal limits mean that the user cannot resize the window.
    QCOMPARE(window->minimumSize(), window->maximumSize());
    QVERIFY(!(window->windowFlags() & Qt::WindowMinMaxButtonsHint));
    QCOMPARE(window->command2()->text(), caption);
    QCOMPARE(window->command2()->geometry(), button);
    const QStringList letters = {"a", "b", "c"};
    // labels and operands run in parallel: the label at place k names the operand at place k, so
    // both lists need the same length.
    for (qsizetype k = 0; k < labels.size(); ++k) {
        thales::page::TextBox *label = window->text1(labels[k]);
        QCOMPARE(label->text(), letters[k]);
        QVERIFY(label->isLocked());
        QCOMPARE(label->geometry().topLeft(), QPoint(48 * int(k), 0)); // 720 twips apart
        thales::page::TextBox *operand = window->text1(operands[k]);
        QVERIFY(!operand->isLocked());
        QCOMPARE(operand->text(), QString());
        QCOMPARE(operand->background(), QColor(Qt::white));
        QCOMPARE(operand->geometry().topLeft(), QPoint(48 * int(k), 32)); // under its label
    }
    // Looked up by object name, because the box is expected not to exist.
    for (int index : absent)
        QVERIFY(!window->findChild<QWidget *>(QStringLiteral("Text1(%1)").arg(index)));
    QVERIFY(!window->text2()->isLocked());
    QCOMPARE(window->text2()->geometry().left(), button.left());
    QCOMPARE(window->text2()->geometry().top(), 32);
}

void CalculatorsTest::focusGoesToOperandAAtEachActivation()
{
    WindowRegistry registry;
    thales::tools::registerCalculators(registry);
    // A bare widget registered under a page's name is enough here: the test only needs another
    // window to take the activation away.
    registry.add(QStringLiteral("quorvexex1"), [] {
        auto page = std::make_unique<QWidget>();
        page->resize(300, 200);
        return page;
    });
    Calculator *calculator = openCalculator(registry, QStringLiteral("minical2"));
    QCOMPARE(QApplication::focusWidget(), calculator->text1(0));

    // Moves the focus off a, so that finding it on a again later proves that the activation put it
    // there.
    typeInto(calculator, 2, QStringLiteral("7"));
    QCOMPARE(QApplication::focusWidget(), calculator->text1(2));

    // The pupil goes back to the page, then clicks into the calculator.
    QWidget *page = registry.show(QStringLiteral("quorvexex1"));
    QVERIFY(QTest::qWaitForWindowActive(page));
    calculator->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(calculator));
    QCOMPARE(QApplication::focusWidget(), calculator->text1(0));

    // Shown again by "Calculatrice": same window, same boxes, focus on a.
    typeInto(calculator, 1, QStringLiteral("4"));
    page->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(page));
    // The same pointer shows that show() brings back the open window instead of building another.
    QCOMPARE(registry.show(QStringLiteral("minical2")), calculator);
    QVERIFY(QTest::qWaitForWindowActive(calculator));
    QCOMPARE(QApplication::focusWidget(), calculator->text1(0));
    // Activation moves the focus only; what was typed in b is still there.
    QCOMPARE(calculator->text1(1)->text(), QStringLiteral("4"));
}

void CalculatorsTest::resultStaysUntilTheNextClick()
{
    WindowRegistry registry;
    thales::tools::registerCalculators(registry);
    Calculator *calculator = openCalculator(registry, QStringLiteral("minical3"));
    typeInto(calculator, 0, QStringLiteral("10"));
    typeInto(calculator, 1, QStringLiteral("4"));
    QTest::mouseClick(calculator->command2(), Qt::LeftButton);
    QCOMPARE(calculator->text2()->text(), QStringLiteral(" 2.5"));
    // operands() holds the numbers read from the boxes, in the order a, b.
    QCOMPARE(calculator->operands(), std::vector<double>({10.0, 4.0}));

    // Adds a digit to the 4 already in the box, making the divisor 40. The old result must stay
    // until the click, which then gives 10 / 40 = .25.
    typeInto(calculator, 1, QStringLiteral("0"));
    QCOMPARE(calculator->text2()->text(), QStringLiteral(" 2.5"));
    QTest::mouseClick(calculator->command2(), Qt::LeftButton);
    QCOMPARE(calculator->text2()->text(), QStringLiteral(" .25"));
}

void CalculatorsTest::closingDiscardsTheOperands()
{
    WindowRegistry registry;
    thales::tools::registerCalculators(registry);
    Calculator *calculator = openCalculator(registry, QStringLiteral("minical2"));
    typeInto(calculator, 0, QStringLiteral("3"));
    // With b and c empty this fills the result box with "impossible", so the last check has
    // something to find gone.
    QTest::mouseClick(calculator->command2(), Qt::LeftButton);
    registry.close(QStringLiteral("minical2"));
    // The old pointer must not be used after the close; the window is fetched anew from the
    // registry and must come up with empty boxes.
    Calculator *again = openCalculator(registry, QStringLiteral("minical2"));
    QVERIFY(again);
    QCOMPARE(again->text1(0)->text(), QString());
    QCOMPARE(again->text2()->text(), QString());
}

QTEST_MAIN(CalculatorsTest)
#include "test_calculators.moc"
