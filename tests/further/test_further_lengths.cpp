// The three length exercises of "Autres exercices", worked as a pupil works
// them: menu items, the whole written solution typed box by box, "Vérifier",
// the calculator and back.

#include "chapters/common/length_exercise_page.h"
#include "tests/support/pupil.h"
#include "tools/calculator.h"

#include <QPointer>

using namespace thales;
using chapters::LengthExercisePage;
namespace exercise = chapters::exercise;

// Makes QList<int> storable as a meta-type, the way QTest columns hold their values; the
// fixedNames column of newPage_data() is one.
Q_DECLARE_METATYPE(QList<int>)

namespace {

// Indexed by page number minus one, like failureWords, entryBoxes and rightSolutions. The texts
// are compared whole, so a changed blank or digit fails nearly every test below.
const QStringList statements = {
    QStringLiteral("On sait que (IJ)//(FG) et que EI = 2.37, EF = 6.24, EJ = 1.57. Calculer EG"),
    QStringLiteral("On sait que (UV)//(ST) et que RS = 5.38, RV = 7.1, RT = 4.55. Calculer RU"),
    QStringLiteral("On sait que (AB)//(JK) et que IB = 4, IK = 7.18, AB = 2.7. Calculer JK"),
};
// The blanks belong to the expected text: one before the word on the first page, two on the other
// two. Repeated failures therefore add up to different strings from page to page.
const QStringList failureWords = {QStringLiteral(" Vérifier"), QStringLiteral("  Vérifier"),
                                  QStringLiteral("  Vérifier")};

// Where each page has the pupil type: the three name entries of the
// proportion row and the three number entries of the number row, in order.
struct EntryBoxes
{
    // Indices into the page's Text1 boxes. The second page has its locked sought name at the head
    // of the row, box 6, so its entries start at 7; the other two pages lock the last box of each
    // row, 9 and 13, and start at 6.
    std::array<int, 3> names;
    // Same order as the names: numbers[k] is the box for the length named in names[k].
    std::array<int, 3> numbers;
};
const std::array<EntryBoxes, 3> entryBoxes = {{
    {{6, 7, 8}, {10, 11, 12}},
    {{7, 8, 9}, {11, 12, 13}},
    {{6, 7, 8}, {10, 11, 12}},
}};

// A written solution in the order the pupil fills it: three names, three
// numbers, the left factor, the two right factors, the answer.
using Solution = QStringList;
// The factors state left x sought = right1 x right2. On the first page 6.24 x 1.57 / 2.37 = 4.13,
// so 4.1. On the second the left factor is the third length, RT: 5.38 x 7.1 / 4.55 = 8.395, so
// 8.4. On the third the rounded data give 4.8465, yet 4.9 is right, because the figure's own value
// reads 4.86.
const std::array<Solution, 3> rightSolutions = {{
    {"EI", "EF", "EJ", "2.37", "6.24", "1.57", "2.37", "6.24", "1.57", "4.1"},
    {"RS", "RV", "RT", "5.38", "7.1", "4.55", "4.55", "5.38", "7.1", "8.4"},
    {"IB", "IK", "AB", "4", "7.18", "2.7", "4", "7.18", "2.7", "4.9"},
}};
// Positions in a Solution, so the order must stay that of the lists above. write() also counts on
// the three names, and the three numbers, being consecutive, since it reaches them as Name1 + k
// and Number1 + k.
enum SolutionPart { Name1, Name2, Name3, Number1, Number2, Number3, Left, Right1, Right2, Answer };

// Builds a variant of a right solution, so that a data row shows just what differs: with(1,
// {{Left, "2,37"}}) changes the seventh text and leaves the other nine right. The page number
// counts from 1. The changes hold bare pointers, which is enough for qPrintable() arguments: their
// temporaries live until the end of the calling statement.
Solution with(int number, std::initializer_list<std::pair<SolutionPart, const char *>> changes)
{
    // A copy, so the shared table stays as it is for the rows that follow.
    Solution solution = rightSolutions[number - 1];
    for (const auto &[part, text] : changes)
        solution[part] = QString::fromUtf8(text);
    return solution;
}

} // namespace

// Drives the three pages through one classroom shared by all the tests. A typical test opens a
// page with open(), fills it with write(), clicks command2 ("Vérifier") and reads the verdict in
// Text3, where the statement stood. Text1 holds the boxes of the written solution, Text2 the
// reference values read from the figure.
class FurtherLengths : public QObject
{
    Q_OBJECT

    pupil::Classroom classroom_;

    // Goes through the menu item, then waits for the window to become active, since the page reads
    // its figure on activation. Null means that the page is missing or never became active, so
    // callers check the result before using it. For a page that is already open it gives back the
    // same object.
    LengthExercisePage *open(int number)
    {
        const QString name = QStringLiteral("autresex%1").arg(number);
        classroom_.chooseItemOf(name);
        auto *page = classroom_.page<LengthExercisePage>(name);
        return page && QTest::qWaitForWindowActive(page) ? page : nullptr;
    }

    // Types the ten texts in the order a pupil would, name and number of each length together. The
    // row boxes differ from page to page and come from entryBoxes; the factors and the answer have
    // the same index on all three pages.
    static void write(LengthExercisePage *page, int number, const Solution &solution)
    {
        const EntryBoxes &boxes = entryBoxes[number - 1];
        for (int k = 0; k < 3; ++k) {
            pupil::type(page->text1(boxes.names[k]), solution[Name1 + k]);
            pupil::type(page->text1(boxes.numbers[k]), solution[Number1 + k]);
        }
        pupil::type(page->text1(exercise::LeftFactor), solution[Left]);
        pupil::type(page->text1(exercise::FirstRightFactor), solution[Right1]);
        pupil::type(page->text1(exercise::SecondRightFactor), solution[Right2]);
        pupil::type(page->text1(exercise::Answer), solution[Answer]);
    }

    // Every box the pupil types into, with its text.
    static QStringList entries(LengthExercisePage *page)
    {
        // Text3 is left out because the verdict changes it. A box that became locked would drop
        // out of the list, so comparing two snapshots also notices a change of lock. On the second
        // page the editable "RU" of the number row is included.
        QStringList texts;
        for (auto *box : page->findChildren<page::TextBox *>())
            if (!box->isLocked() && box != page->text3())
                texts << box->objectName() + QLatin1Char('=') + box->text();
        // Sorting makes two snapshots comparable whatever order findChildren() returns the boxes
        // in.
        texts.sort();
        return texts;
    }

    // Goes to the "(a x b)/c" calculator, then back to the page.
    bool toCalculatorAndBack(LengthExercisePage *page)
    {
        pupil::click(page->command1());
        // The calculator has to become active first: the page must really lose activation, or
        // coming back would not be a new activation and nothing would be read again.
        QWidget *calculator = classroom_.registry().window(QStringLiteral("minical2"));
        if (!calculator || !QTest::qWaitForWindowActive(calculator))
            return false;
        page->activateWindow();
        return QTest::qWaitForWindowActive(page);
    }

private slots:
    // The classroom is started once for the whole run; if this fails, Qt Test runs none of the
    // test functions.
    void initTestCase() { QVERIFY(classroom_.start()); }
    // Qt Test calls this after each data row, also after a failed one, so text typed or points
    // freed in one row do not reach the next through a page left open.
    void cleanup() { classroom_.closePages(); }
    void cleanupTestCase() { classroom_.stop(); }

    void newPage_data()
    {
        // In the rows below, an empty reference stands for a hidden Text2 box: the first two pages
        // use rows 0 to 3, the third rows 2 to 5. Widths are in the page's design units and go
        // through its scale before the comparison.
        QTest::addColumn<int>("number");
        QTest::addColumn<int>("statementWidth");
        QTest::addColumn<QStringList>("references"); // Text2(0) to Text2(5)
        QTest::addColumn<QColor>("soughtColour");
        QTest::addColumn<int>("soughtRow");
        QTest::addColumn<QList<int>>("fixedNames"); // the locked boxes of the proportion and number rows
        QTest::addColumn<QString>("sought");
        QTest::addColumn<QStringList>("freePoints");
        // Masking is done by colour: a value written in the palette's base colour cannot be told
        // from the box behind it. The third page's sought value is the exception, expected in
        // fixed white, which differs from the others when the palette's base is not white.
        const QColor background = QApplication::palette().color(QPalette::Base);
        QTest::newRow("autresex1") << 1 << 4212 << QStringList{" 2.37", " 6.24", " 1.57", " 4.12", "", ""} << background
                                   << 3 << QList<int>{9, 13} << "EG" << QStringList{"E", "F", "G", "I"};
        QTest::newRow("autresex2") << 2 << 3372 << QStringList{" 8.39", " 5.38", " 7.1", " 4.55", "", ""} << background
                                   << 0 << QList<int>{6} << "RU" << QStringList{"R", "S", "T", "U"};
        // The points listed in the last column are those to be tried with a drag; each is expected
        // to stay where it is, the figure being locked.
        QTest::newRow("autresex3") << 3 << 3972 << QStringList{"", "", " 4", " 7.18", " 2.7", " 4.86"}
                                   << QColor(255, 255, 255) << 5 << QList<int>{9, 13} << "JK"
                                   << QStringList{"I", "J", "K", "A"};
    }
    // A new page: its statement, nothing of the length table to be seen but
    // the masked reference values read from the locked figure, the proportion
    // row waiting for three names, "Vérifier" there from the start.
    void newPage()
    {
        QFETCH(int, number);
        QFETCH(int, statementWidth);
        QFETCH(QStringList, references);
        QFETCH(QColor, soughtColour);
        QFETCH(int, soughtRow);
        QFETCH(QList<int>, fixedNames);
        QFETCH(QString, sought);
        QFETCH(QStringList, freePoints);
        LengthExercisePage *page = open(number);
        QVERIFY(page);
        QCOMPARE(page->windowTitle(), QStringLiteral("Exercice %1").arg(number));
        QCOMPARE(page->text3()->text(), statements[number - 1]);
        QCOMPARE(page->text3()->width(), page->scale().toPixelsX(statementWidth));
        QVERIFY(!page->text3()->isLocked());
        QCOMPARE(page->figure()->y(), page->scale().toPixelsY(-120));
        const QColor background = QApplication::palette().color(QPalette::Base);
        for (int row = 0; row < 6; ++row) {
            QVERIFY2(page->text1(row)->isHidden(), qPrintable(QString::number(row)));
            // The box must be hidden exactly when its reference is empty, and its text is compared
            // either way, so a hidden box may not hold a stray value.
            QCOMPARE(page->text2(row)->isHidden(), references[row].isEmpty());
            QCOMPARE(page->text2(row)->text(), references[row]);
            if (!references[row].isEmpty())
                QCOMPARE(page->text2(row)->foreground(), row == soughtRow ? soughtColour : background);
        }
        QVERIFY(!page->command2()->isHidden());
        QCOMPARE(page->command2()->text(), QStringLiteral("Vérifier"));
        QCOMPARE(page->command1()->text(), QStringLiteral("Calculatrice"));

        const EntryBoxes &boxes = entryBoxes[number - 1];
        // The name entries are red, empty and unlocked; for the number entries just the lock is
        // checked.
        for (int k = 0; k < 3; ++k) {
            page::TextBox *name = page->text1(boxes.names[k]);
            QVERIFY(!name->isLocked());
            QVERIFY(name->text().isEmpty());
            QCOMPARE(name->foreground(), QColor(255, 0, 0));
            QVERIFY(!page->text1(boxes.numbers[k])->isLocked());
        }
        // The second page lists box 6 alone: its other copy of the sought name, in the number row,
        // is not locked and is covered by the next checks.
        for (int index : fixedNames) {
            QCOMPARE(page->text1(index)->text(), sought);
            QVERIFY(page->text1(index)->isLocked());
        }
        // autresex2's name box of the number row may be changed.
        QCOMPARE(page->text1(exercise::numberBox(chapters::FirstNumerator))->text(), number == 2 ? sought : QString());
        // This box is open to typing on all three pages, although it is no part of a Solution and
        // write() leaves it alone.
        QVERIFY(!page->text1(exercise::numberBox(chapters::FirstNumerator))->isLocked());
        QCOMPARE(page->text1(exercise::CrossSoughtName)->text(), sought);
        QCOMPARE(page->text1(exercise::AnswerSoughtName)->text(), sought);
        // The fraction bars are Text2 boxes as well; disabled, they take neither focus nor typing.
        for (int bar : {exercise::FirstProportionBar, exercise::SecondProportionBar})
            QVERIFY(!page->text2(bar)->isEnabled());

        for (const QString &point : freePoints)
            QVERIFY2(!pupil::moves(page->figure(), point), qPrintable(point));
        // The helper returns a text, and an empty one means that it found nothing overflowing.
        QCOMPARE(pupil::textOverflowing(page, true), QString());
    }

    void check_data()
    {
        QTest::addColumn<int>("number");
        QTest::addColumn<Solution>("solution");
        QTest::addColumn<bool>("right");
        // Five cases common to the three pages, derived from the right solutions so that they
        // follow any change to that table.
        for (int number = 1; number <= 3; ++number) {
            const QByteArray page = "autresex" + QByteArray::number(number) + ' ';
            QTest::newRow(page + "right") << number << rightSolutions[number - 1] << true;
            // The product does not depend on the order of its factors, so 1.57 x 6.24 is as good
            // as 6.24 x 1.57.
            QTest::newRow(page + "right factors swapped")
                << number
                << with(number, {{Right1, qPrintable(rightSolutions[number - 1][Right2])},
                                 {Right2, qPrintable(rightSolutions[number - 1][Right1])}})
                << true;
            // Round brackets matter here: Solution(10) is a list of ten empty texts, one for each
            // part, whereas braces would ask for a list made from the value 10.
            QTest::newRow(page + "empty") << number << Solution(10) << false;
            // The sum is made as a number and written back with QString::number(), whose six
            // significant digits hide the binary remainder: 4.1 + 0.1 is typed as "4.2", and 4.9 +
            // 0.1 as "5".
            QTest::newRow(page + "answer a tenth high")
                << number
                << with(number,
                        {{Answer, qPrintable(QString::number(rightSolutions[number - 1][Answer].toDouble() + 0.1))}})
                << false;
            // Each name belongs to its place: with EI and EF exchanged but the numbers left alone,
            // the names no longer match the lengths beside them.
            QTest::newRow(page + "two names swapped")
                << number
                << with(number, {{Name1, qPrintable(rightSolutions[number - 1][Name2])},
                                 {Name2, qPrintable(rightSolutions[number - 1][Name1])}})
                << false;
        }
        // Names: either letter order, exactly.
        QTest::newRow("autresex1 IE FE JE") << 1 << with(1, {{Name1, "IE"}, {Name2, "FE"}, {Name3, "JE"}}) << true;
        // Case and blanks count in names, unlike the order of the two letters: this row and the
        // next ones each spoil one name and leave everything else right.
        QTest::newRow("autresex1 ei") << 1 << with(1, {{Name1, "ei"}}) << false;
        QTest::newRow("autresex1 Ei") << 1 << with(1, {{Name1, "Ei"}}) << false;
        QTest::newRow("autresex1 E I") << 1 << with(1, {{Name1, "E I"}}) << false;
        QTest::newRow("autresex1 EI with a trailing blank") << 1 << with(1, {{Name1, "EI "}}) << false;
        QTest::newRow("autresex1 EI with a leading blank") << 1 << with(1, {{Name1, " EI"}}) << false;
        QTest::newRow("autresex1 (EI)") << 1 << with(1, {{Name1, "[EI]"}}) << false;
        // EG is a length of the figure, but the one sought; EJ is what this place expects.
        QTest::newRow("autresex1 the sought name in a name entry") << 1 << with(1, {{Name3, "EG"}}) << false;
        QTest::newRow("autresex2 SR VR TR") << 2 << with(2, {{Name1, "SR"}, {Name2, "VR"}, {Name3, "TR"}}) << true;
        QTest::newRow("autresex2 rs") << 2 << with(2, {{Name1, "rs"}}) << false;
        QTest::newRow("autresex3 BI KI BA") << 3 << with(3, {{Name1, "BI"}, {Name2, "KI"}, {Name3, "BA"}}) << true;
        QTest::newRow("autresex3 A B") << 3 << with(3, {{Name3, "A B"}}) << false;
        // Numbers: read by the reading convention, compared with the values on show.
        QTest::newRow("autresex1 2.37 after blanks") << 1 << with(1, {{Number1, "  2.37"}, {Left, " 2.37"}}) << true;
        // Numbers are compared by value, not as text, so a final zero changes nothing.
        QTest::newRow("autresex1 2.370") << 1 << with(1, {{Number1, "2.370"}, {Left, "2.370"}}) << true;
        QTest::newRow("autresex1 .37 for 0.37 is not 2.37") << 1 << with(1, {{Number1, ".37"}, {Left, ".37"}}) << false;
        // The comma ends the number, so "2,37" counts as 2 and fails in both boxes. The next row
        // puts it in the left factor alone, to show that this box is judged too.
        QTest::newRow("autresex1 2,37 read as 2") << 1 << with(1, {{Number1, "2,37"}, {Left, "2,37"}}) << false;
        QTest::newRow("autresex1 2,37 in the left factor only") << 1 << with(1, {{Left, "2,37"}}) << false;
        QTest::newRow("autresex1 answer 4,1 read as 4") << 1 << with(1, {{Answer, "4,1"}}) << false;
        // A leading and a final zero are both harmless: "04.10" is read as 4.1.
        QTest::newRow("autresex1 answer 04.10") << 1 << with(1, {{Answer, "04.10"}}) << true;
        // The two boxes agree with each other, yet the solution fails: each number is held against
        // the figure's value, not merely against its copy in the other box.
        QTest::newRow("autresex1 a wrong number in two places")
            << 1 << with(1, {{Number1, "2.38"}, {Left, "2.38"}}) << false;
        QTest::newRow("autresex1 a right factor wrong in two places")
            << 1 << with(1, {{Number2, "6.25"}, {Right1, "6.25"}}) << false;
        // 2.3695 would round to 2.37, but the comparison is with the two-decimal value on show, so
        // more decimals are not accepted.
        QTest::newRow("autresex1 the unrounded length EI")
            << 1 << with(1, {{Number1, "2.3695"}, {Left, "2.3695"}}) << false;
        // Here the number repeated in the left factor is the third one, RT = 4.55, not the first
        // as on the other two pages.
        QTest::newRow("autresex2 a wrong number in two places")
            << 2 << with(2, {{Number3, "4.5"}, {Left, "4.5"}}) << false;
        // The three factors are all numbers of the exercise, but 5.38 has changed sides: 5.38 x RU
        // is not 4.55 x 7.1.
        QTest::newRow("autresex2 left factor RS") << 2 << with(2, {{Left, "5.38"}, {Right1, "4.55"}}) << false;
        // 7.18 x 2.7 / 4 = 4.8465 rounds to 4.8, whereas the figure's 4.86 rounds to 4.9, and the
        // figure decides. The next row types the same quotient to two decimals, 4.85, which is no
        // answer to the nearest tenth either.
        QTest::newRow("autresex3 4.8 from the rounded data") << 3 << with(3, {{Answer, "4.8"}}) << false;
        QTest::newRow("autresex3 4.85 as the calculator shows it") << 3 << with(3, {{Answer, "4.85"}}) << false;
        QTest::newRow("autresex3 4.90") << 3 << with(3, {{Answer, "4.90"}}) << true;
    }
    // One "Vérifier" on a new page: "Bien" replaces the statement; a failure
    // appends the page's word to it. No box is cleared or marked.
    void check()
    {
        QFETCH(int, number);
        QFETCH(Solution, solution);
        QFETCH(bool, right);
        LengthExercisePage *page = open(number);
        QVERIFY(page);
        write(page, number, solution);
        // Taken before the click, to show afterwards that neither verdict touched what was typed.
        const QStringList typed = entries(page);
        pupil::click(page->command2());
        QCOMPARE(page->text3()->text(),
                 right ? QStringLiteral("Bien") : statements[number - 1] + failureWords[number - 1]);
        QCOMPARE(entries(page), typed);
    }

    // The name in autresex2's number row is never read.
    void soughtNameEditedOnSecondPage()
    {
        LengthExercisePage *page = open(2);
        QVERIFY(page);
        page::TextBox *name = page->text1(exercise::numberBox(chapters::FirstNumerator));
        // The box already holds "RU"; selecting it makes the typed text replace the name instead
        // of joining it.
        name->selectAll();
        pupil::type(name, QStringLiteral("9.99"));
        write(page, 2, rightSolutions[1]);
        pupil::click(page->command2());
        QCOMPARE(page->text3()->text(), QStringLiteral("Bien"));
        // An empty box is tried after a wrong text. The second "Bien" is a real result: a failure
        // would have added its word after the first one.
        name->clear();
        pupil::click(page->command2());
        QCOMPARE(page->text3()->text(), QStringLiteral("Bien"));
    }

    void verdictSequence_data()
    {
        // Each expected verdict is spelled out from the sequence. For {true, false} on the first
        // page, the right answer turns the statement into "Bien", then the failure makes it "Bien
        // Vérifier".
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("typedFirst"); // typed into Text3 before the clicks ("\n": the Enter key)
        QTest::addColumn<QList<bool>>("clicks"); // right solution at each click
        QTest::addColumn<QString>("verdict");
        const QString once = QStringLiteral(" Vérifier");
        const QString twice = QStringLiteral("  Vérifier");
        QTest::newRow("autresex1 two failures") << 1 << "" << QList<bool>{false, false} << statements[0] + once + once;
        QTest::newRow("autresex2 two failures")
            << 2 << "" << QList<bool>{false, false} << statements[1] + twice + twice;
        QTest::newRow("autresex3 three failures")
            << 3 << "" << QList<bool>{false, false, false} << statements[2] + twice + twice + twice;
        QTest::newRow("autresex1 a failure after Bien") << 1 << "" << QList<bool>{true, false} << "Bien" + once;
        QTest::newRow("autresex2 a failure after Bien") << 2 << "" << QList<bool>{true, false} << "Bien" + twice;
        QTest::newRow("autresex1 Bien after failures") << 1 << "" << QList<bool>{false, false, true} << "Bien";
        QTest::newRow("autresex3 Bien twice") << 3 << "" << QList<bool>{true, true} << "Bien";
        QTest::newRow("autresex1 text typed first")
            << 1 << " ma reponse" << QList<bool>{false} << statements[0] + " ma reponse" + once;
        QTest::newRow("autresex3 text typed first") << 3 << "x" << QList<bool>{false} << statements[2] + "x" + twice;
        QTest::newRow("autresex1 a line typed under the statement")
            << 1 << "\nma reponse" << QList<bool>{false, false} << statements[0] + "\r\nma reponse" + once + once;
        QTest::newRow("autresex2 text typed first, then Bien") << 2 << "?" << QList<bool>{false, true} << "Bien";
    }
    // What Text3 holds after a run of clicks: the failure word goes after
    // whatever the box holds at the time, "Bien" replaces it all.
    void verdictSequence()
    {
        QFETCH(int, number);
        QFETCH(QString, typedFirst);
        QFETCH(QList<bool>, clicks);
        QFETCH(QString, verdict);
        LengthExercisePage *page = open(number);
        QVERIFY(page);
        page->text3()->setFocus();
        // Ctrl+End puts the cursor after the statement, so that the typed text follows it wherever
        // the cursor was on gaining focus.
        QTest::keyClick(page->text3(), Qt::Key_End, Qt::ControlModifier);
        // An empty text splits into one empty line, so the loop then types nothing. "\nma reponse"
        // gives an empty line and a full one: Enter is pressed between them, which the box reports
        // as "\r\n".
        const QStringList lines = typedFirst.split(QLatin1Char('\n'));
        for (qsizetype k = 0; k < lines.size(); ++k) {
            if (k > 0)
                QTest::keyClick(page->text3(), Qt::Key_Return);
            QTest::keyClicks(page->text3(), lines[k]);
        }
        QCOMPARE(page->text3()->text(), statements[number - 1] + QString(typedFirst).replace("\n", "\r\n"));
        // Wrong in the answer alone, so switching between failure and success takes a change to
        // that single box.
        Solution wrong = rightSolutions[number - 1];
        wrong[Answer] = QStringLiteral("1");
        for (bool right : clicks) {
            page::TextBox *answer = page->text1(exercise::Answer);
            // An empty left factor marks the first click, when the whole solution has still to be
            // written. Later clicks just replace the answer, the other boxes being right already.
            if (page->text1(exercise::LeftFactor)->text().isEmpty())
                write(page, number, wrong);
            // Selected first, so the new answer overwrites the previous one; without it "1" and
            // "4.1" would run together as "14.1".
            answer->selectAll();
            QTest::keyClicks(answer, right ? rightSolutions[number - 1][Answer] : wrong[Answer]);
            pupil::click(page->command2());
        }
        QCOMPARE(page->text3()->text(), verdict);
    }

    // Coming back from the calculator locks the figure again and writes the
    // same reference values; the entries and the instruction keep what they
    // hold.
    void backFromTheCalculator_data()
    {
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("point");
        QTest::addColumn<int>("sought");
        QTest::addColumn<QString>("soughtValue");
        QTest::newRow("autresex1") << 1 << "E" << 3 << " 4.12";
        QTest::newRow("autresex2") << 2 << "U" << 0 << " 8.39";
        QTest::newRow("autresex3") << 3 << "K" << 5 << " 4.86";
    }
    void backFromTheCalculator()
    {
        QFETCH(int, number);
        QFETCH(QString, point);
        QFETCH(int, sought);
        QFETCH(QString, soughtValue);
        LengthExercisePage *page = open(number);
        QVERIFY(page);
        Solution partial = rightSolutions[number - 1];
        // 4 instead of 4.1 makes the check fail, so Text3 holds the statement with the failure
        // word. A return that rewrote the statement would lose that word and be noticed.
        partial[Answer] = QStringLiteral("4");
        write(page, number, partial);
        pupil::click(page->command2());
        const QString verdict = page->text3()->text();
        const QStringList typed = entries(page);
        QStringList references;
        for (int row = 0; row < 6; ++row)
            references << page->text2(row)->text();
        // Compared with a fixed value before anything is spoiled, so that the later comparison
        // with the saved list cannot pass on wrong references.
        QCOMPARE(references[sought], soughtValue);

        // Something else frees a point and spoils a value box in between (that
        // the point then moves is shown by checkUsesTheFigureAtActivation).
        page->figure()->executer_instruction(QStringLiteral("Débloquer ") + point);
        // A value the page would not write itself: if the return did not read the figure again,
        // "0" would still be there.
        page->text2(sought)->setText(QStringLiteral("0"));

        // All that follows depends on this new activation: the lock and the values must be
        // restored by it, the entries and the verdict left as they were.
        QVERIFY(toCalculatorAndBack(page));
        QVERIFY(!pupil::moves(page->figure(), point));
        for (int row = 0; row < 6; ++row)
            QCOMPARE(page->text2(row)->text(), references[row]);
        QCOMPARE(entries(page), typed);
        QCOMPARE(page->text3()->text(), verdict);
    }

    // The figure as the page read it is what the check judges against: the
    // values go with the figure, never with the statement's text.
    void checkUsesTheFigureAtActivation()
    {
        LengthExercisePage *page = open(1);
        QVERIFY(page);
        // The page locks its figure, so the point has to be freed before a drag can change the
        // length EI.
        page->figure()->executer_instruction(QStringLiteral("Débloquer I"));
        pupil::dragBy(page->figure(), QStringLiteral("I"), {-40, -60});
        // Not read again until the page is activated again.
        QCOMPARE(page->text2(0)->text(), QStringLiteral(" 2.37"));
        QVERIFY(toCalculatorAndBack(page));
        const QString ei = page->text2(0)->text();
        // The rest proves something only if the drag really changed the value on show; if it did
        // not, the old solution would still be right.
        QVERIFY(ei != QLatin1String(" 2.37"));
        // The numbers still agree with the statement, which keeps saying EI = 2.37, but no longer
        // with the figure, so the verdict is a failure.
        write(page, 1, rightSolutions[0]);
        pupil::click(page->command2());
        QCOMPARE(page->text3()->text(), statements[0] + failureWords[0]);
    }

    // Only autresex2 locks its figure again on "Vérifier".
    void lockOnCheck_data()
    {
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("point");
        QTest::addColumn<bool>("locked");
        // The last column tells whether the point must be fixed again after the click.
        QTest::newRow("autresex1") << 1 << "G" << false;
        QTest::newRow("autresex2") << 2 << "T" << true;
        QTest::newRow("autresex3") << 3 << "J" << false;
    }
    void lockOnCheck()
    {
        QFETCH(int, number);
        QFETCH(QString, point);
        QFETCH(bool, locked);
        LengthExercisePage *page = open(number);
        QVERIFY(page);
        page->figure()->executer_instruction(QStringLiteral("Débloquer ") + point);
        // Nothing has been written, so the relocking on the second page does not depend on a right
        // solution.
        pupil::click(page->command2());
        QCOMPARE(pupil::moves(page->figure(), point), !locked);
    }

    // The road of one exercise with the calculator: the product and quotient
    // of the statement's numbers, the answer rounded to a tenth; closing the
    // page closes the calculator.
    void roadWithTheCalculator()
    {
        LengthExercisePage *page = open(1);
        QVERIFY(page);
        pupil::click(page->command1());
        // The cast gives null both when the window is absent and when it is of another class, so
        // the check below covers the two cases.
        auto *calculator = qobject_cast<tools::Calculator *>(classroom_.registry().window(QStringLiteral("minical2")));
        QVERIFY(calculator);
        QVERIFY(QTest::qWaitForWindowActive(calculator));
        // The boxes take a, b and c of (a x b)/c: 6.24 x 1.57 / 2.37 = 4.1337, shown as " 4.13"
        // with a blank in front. The figure's value is 4.12; both round to the 4.1 of the written
        // answer.
        pupil::type(calculator->text1(0), QStringLiteral("6.24"));
        pupil::type(calculator->text1(1), QStringLiteral("1.57"));
        pupil::type(calculator->text1(2), QStringLiteral("2.37"));
        pupil::click(calculator->command2());
        QCOMPARE(calculator->text2()->text(), QStringLiteral(" 4.13"));
        page->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(page));
        write(page, 1, rightSolutions[0]);
        pupil::click(page->command2());
        QCOMPARE(page->text3()->text(), QStringLiteral("Bien"));

        // A QPointer becomes null when its object is destroyed, which tells a deleted calculator
        // from one that is merely hidden.
        QPointer<QWidget> calculatorAlive = calculator;
        page->close();
        // A deferred deletion waits for the event loop, to which the test does not return here;
        // sending these events by hand carries it out before the checks.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!classroom_.registry().isOpen(QStringLiteral("minical2")));
        QVERIFY(calculatorAlive.isNull());

        // A fresh page: the statement back, the entries empty.
        page = open(1);
        QVERIFY(page);
        // The first page ended on "Bien", so finding the statement shows that reopening does not
        // bring back the old verdict.
        QCOMPARE(page->text3()->text(), statements[0]);
        for (const QString &entry : entries(page))
            QVERIFY2(entry.endsWith(QLatin1Char('=')) || entry.endsWith(QLatin1String("=RU")), qPrintable(entry));
    }

    // Closing any length exercise closes "(a x b)/c", whichever page opened
    // it, and leaves "a / b" alone.
    void closingClosesTheCalculatorOfAnotherPage()
    {
        // This page has the same class but not a name of the "autresex" form that open() builds,
        // so it is reached by its full name.
        classroom_.chooseItemOf(QStringLiteral("quorvexex1"));
        auto *direct = classroom_.page<LengthExercisePage>(QStringLiteral("quorvexex1"));
        QVERIFY(direct);
        pupil::click(direct->command1());
        // Opened straight from the registry, so that both calculators are there when the page
        // closes.
        classroom_.registry().show(QStringLiteral("minical3"));
        LengthExercisePage *page = open(2);
        QVERIFY(page);
        // This page never opened a calculator; the one that must go was opened by the other page,
        // which itself stays open.
        page->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!classroom_.registry().isOpen(QStringLiteral("minical2")));
        QVERIFY(classroom_.registry().isOpen(QStringLiteral("minical3")));
        QVERIFY(classroom_.registry().isOpen(QStringLiteral("quorvexex1")));
    }

    // A menu item of an open page brings it to the front with what it holds.
    void menuItemOfAnOpenPage()
    {
        LengthExercisePage *page = open(3);
        QVERIFY(page);
        // Box 6 is the first name entry of this page; its text serves as the mark to be found
        // again.
        pupil::type(page->text1(6), QStringLiteral("IB"));
        // Opens another page over the first, so that the menu item has something to bring the
        // first one back from.
        classroom_.chooseItemOf(QStringLiteral("autresex1"));
        QVERIFY(classroom_.registry().isOpen(QStringLiteral("autresex1")));
        // The same object must come back, not a new page of the same name, and open() also
        // requires it to have become the active window.
        QCOMPARE(open(3), page);
        QCOMPARE(page->text1(6)->text(), QStringLiteral("IB"));
    }
};

// Supplies main(): it creates the application object and runs the private slots of the class as
// tests.
QTEST_MAIN(FurtherLengths)
#include "test_further_lengths.moc"
