// The two parallelism exercises of "Autres exercices", worked as a pupil
// works them, and beside the converse chapter's first exercise, whose caption
// the first of them shares.

#include "tests/support/parallelism_pupil.h"
#include "tests/support/pupil.h"

using namespace thales;
using namespace thales::chapters::parallelism;
using chapters::ParallelismExercisePage;

namespace {

using Box = pupil::PageBox;
using pupil::box;
using pupil::toolsShown;

// The model solutions' boxes: seventeen on autresex4, fifteen on autresex5
// (no line on the order of the points).
const QList<Box> &sameOrderBoxes = pupil::sameOrderSolutionBoxes;
// Each pair is {control array, index}: {1, 4} is Text1(4) and {2, 10} is Text2(10). Compared with
// the rows for autresex4, Text1(3) and Text1(5) are left out, because modelSolution() checks that
// autresex5 has no such controls. The same fifteen pairs appear as rows in solutionBoxes_data(),
// so a change to one list has to be made in the other.
const QList<Box> differentBoxes = {
    {1, 0},  {1, 4}, {1, 10}, {1, 11}, {1, 12}, {1, 13}, {1, 14}, {1, 15},
    {1, 16}, {2, 1}, {2, 3},  {2, 10}, {2, 11}, {2, 12}, {2, 13},
};

// Any number other than 4 gets the autresex5 list. The reference stays valid for the whole run
// because both lists live at namespace scope.
const QList<Box> &solutionBoxes(int number) { return number == 4 ? sameOrderBoxes : differentBoxes; }

// True only when every box of the solution is in the wanted state. A half revealed solution gives
// false for shown = true and for shown = false alike, so negating one call is not the same as
// making the other.
bool solutionShown(ParallelismExercisePage *page, int number, bool shown)
{
    // isHidden() reports the box's own hidden flag, whatever the state of the window around it. A
    // box that is hidden while shown is true, or not hidden while shown is false, ends the search.
    for (const Box &at : solutionBoxes(number))
        if (box(page, at)->isHidden() == shown)
            return false;
    return true;
}

// Replaces what a box already holds, whereas the first answers on a new page go through
// pupil::type().
void retype(page::TextBox *box, const QString &text)
{
    box->setFocus();
    // With everything selected, the first key typed replaces the old answer; without this the new
    // characters would be added to it. An empty text sends no key at all, which is why Delete is
    // then pressed to remove the selection.
    box->selectAll();
    QTest::keyClicks(box, text);
    if (text.isEmpty())
        QTest::keyClick(box, Qt::Key_Delete);
}

} // namespace

// Qt Test runs the private slots in order and calls a test once for each row of its _data slot.
// One classroom serves them all, but its pages are closed after each row, so no test may count on
// a page left by an earlier one.
class FurtherParallelism : public QObject
{
    Q_OBJECT

    pupil::Classroom classroom_;

    // Opens a page through the classroom, as choosing its item does, and waits for its window to
    // become active, since the focus and the keys go to the active window. Gives nullptr when
    // there is no such page or the window does not become active in time. QVERIFY cannot be used
    // here because it returns without a value, so each caller checks the pointer itself.
    ParallelismExercisePage *open(const QString &name)
    {
        classroom_.chooseItemOf(name);
        auto *page = classroom_.page<ParallelismExercisePage>(name);
        return page && QTest::qWaitForWindowActive(page) ? page : nullptr;
    }
    // Shorthand for the two exercises of this test: 4 becomes "autresex4". The converse chapter's
    // page has another kind of name and needs the overload above.
    ParallelismExercisePage *open(int number) { return open(QStringLiteral("autresex%1").arg(number)); }

    // Types both right answers and presses "Vérifier".
    static void solve(ParallelismExercisePage *page, int number)
    {
        // On autresex4, DI/DE = 3.125/5 = 0.625 and DJ/DF = 4.5/7.2 = 0.625. On autresex5, DI/DE =
        // 6.91/5.3 = 1.30377..., which is expected rounded to 1.304, while DJ/DF = 7.8/6 is
        // exactly 1.3.
        pupil::type(page->answer(FirstAnswer), number == 4 ? QStringLiteral("0.625") : QStringLiteral("1.304"));
        pupil::type(page->answer(SecondAnswer), number == 4 ? QStringLiteral("0.625") : QStringLiteral("1.3"));
        pupil::click(page->checkButton());
    }

private slots:
    // When this check fails, Qt Test runs none of the test functions, so they can take a started
    // classroom for granted.
    void initTestCase() { QVERIFY(classroom_.start()); }
    // Runs after every test function and every data row, even one that a failed check has cut
    // short, so the next row opens a new page with nothing typed in it.
    void cleanup() { classroom_.closePages(); }
    void cleanupTestCase() { classroom_.stop(); }

    // The column names and types have to match the QFETCH lines of newPage() exactly; a mismatch
    // shows up only when the test runs.
    void newPage_data()
    {
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("statement");
        QTest::newRow("autresex4") << 4 << "Réciproque du théorème de Thalès : exercice 1"
                                   << "On sait que DI = 3.125, DE = 5, DJ = 4.5 et DF = 7.2. Les droites (IJ) et (EF) "
                                      "sont-elles parallèles ?";
        QTest::newRow("autresex5") << 5 << "exercice 5"
                                   << "On sait que DI = 6.91, DE = 5.3, DJ = 7.8 et DF = 6. Les droites (IJ) et (EF) "
                                      "sont-elles parallèles ?";
    }
    // A new page: caption, statement, the question on DI/DE and DJ/DF, the
    // model solution hidden, the triangle locked, and no focus put into an
    // answer box, neither at the opening nor on coming back.
    void newPage()
    {
        QFETCH(int, number);
        QFETCH(QString, caption);
        QFETCH(QString, statement);
        ParallelismExercisePage *page = open(number);
        // A failed QVERIFY returns from the test at once, which keeps the lines below from using a
        // null page.
        QVERIFY(page);
        QCOMPARE(page->windowTitle(), caption);
        QCOMPARE(page->text3()->text(), statement);
        // 5652 is in the units of the page's layout, not in pixels. The expected width goes
        // through the page's own scale, so the check holds whatever that scale is.
        QCOMPARE(page->text3()->width(), page->scale().toPixelsX(5652));
        const std::array<std::pair<int, const char *>, 4> question = {{{QuestionFirstNumerator, "DI"},
                                                                       {QuestionFirstDenominator, "DE"},
                                                                       {QuestionSecondNumerator, "DJ"},
                                                                       {QuestionSecondDenominator, "DF"}}};
        for (const auto &[index, name] : question) {
            QCOMPARE(page->text1(index)->text(), QString::fromLatin1(name));
            QCOMPARE(page->text1(index)->foreground(), QColor(0, 0, 0));
        }
        QVERIFY(toolsShown(page));
        // Passing false asks that every box of the solution be hidden, not merely that one of them
        // is.
        QVERIFY(solutionShown(page, number, false));
        for (const char *point : {"D", "E", "F"})
            QVERIFY2(!pupil::moves(page->figure(), QString::fromLatin1(point)), point);

        // The focus is read from the application rather than from the page, so this must come
        // before the click below, which puts it into the second box.
        QVERIFY(QApplication::focusWidget() != page->answer(FirstAnswer));
        QVERIFY(QApplication::focusWidget() != page->answer(SecondAnswer));
        // The pupil clicks into the second box, goes to the main window and
        // comes back: the focus is where the pupil left it.
        QTest::mouseClick(page->answer(SecondAnswer), Qt::LeftButton);
        QCOMPARE(QApplication::focusWidget(), page->answer(SecondAnswer));
        // Activating the main window takes the focus away from the page. Window activation is
        // asynchronous, so each switch is waited for; reading the focus earlier could still give
        // the state before the switch.
        classroom_.mainWindow()->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(classroom_.mainWindow()));
        page->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(page));
        QCOMPARE(QApplication::focusWidget(), page->answer(SecondAnswer));
        QCOMPARE(pupil::textOverflowing(page), QString());
    }

    void answerCheck_data()
    {
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::addColumn<QString>("firstAfter");
        QTest::addColumn<QString>("secondAfter");
        QTest::addColumn<bool>("solved");
        // The text that a wrong box holds after "Vérifier", whatever was typed there.
        const QString mark = QStringLiteral("?");
        // Four ways of writing the same number, each tried in either box while the other holds
        // "0.625", which makes eight rows. The text expected afterwards is the one typed, leading
        // space and final zero included: the check must not rewrite a right answer.
        for (const QString &right :
             {QStringLiteral("0.625"), QStringLiteral(".625"), QStringLiteral(" .625"), QStringLiteral("0.6250")}) {
            QTest::addRow("autresex4 \"%s\" first", qPrintable(right))
                << 4 << right << "0.625" << right << "0.625" << true;
            QTest::addRow("autresex4 \"%s\" second", qPrintable(right))
                << 4 << "0.625" << right << "0.625" << right << true;
        }
        // 0.6 is 0.625 cut to one decimal. Equal answers in the two boxes are not enough; each
        // must have the right value.
        QTest::newRow("autresex4 0.6 in both") << 4 << "0.6"
                                               << "0.6" << mark << mark << false;
        QTest::newRow("autresex4 0.63") << 4 << "0.63"
                                        << "0.625" << mark << "0.625" << false;
        // A decimal comma is refused, and only the box that holds it is marked.
        QTest::newRow("autresex4 0,625") << 4 << "0,625"
                                         << "0.625" << mark << "0.625" << false;
        // The fraction equals 0.625, but the answer has to be written as a decimal number.
        QTest::newRow("autresex4 5/8") << 4 << "0.625"
                                       << "5/8"
                                       << "0.625" << mark << false;
        QTest::newRow("autresex5 1.304 and 1.3") << 5 << "1.304"
                                                 << "1.3"
                                                 << "1.304"
                                                 << "1.3" << true;
        // A final zero does no harm here because 1.30 and 1.3 are the same number. The same "1.30"
        // is wrong in the first box, as a later row shows, since 1.304 is wanted there.
        QTest::newRow("autresex5 1.304 and 1.30") << 5 << "1.304"
                                                  << "1.30"
                                                  << "1.304"
                                                  << "1.30" << true;
        QTest::newRow("autresex5 as the calculator shows them") << 5 << " 1.304"
                                                                << " 1.3"
                                                                << " 1.304"
                                                                << " 1.3" << true;
        // Each box has its own expected value, so two right numbers in the wrong places are both
        // marked.
        QTest::newRow("autresex5 the answers swapped") << 5 << "1.3"
                                                       << "1.304" << mark << mark << false;
        // 6.91/5.3 is 1.30377..., so this answer is closer to the quotient than 1.304 is. It is
        // refused all the same: the first box wants the value rounded to three decimals.
        QTest::newRow("autresex5 DI/DE with more decimals") << 5 << "1.30377"
                                                            << "1.3" << mark << "1.3" << false;
        QTest::newRow("autresex5 DI/DE to two decimals") << 5 << "1.30"
                                                         << "1.3" << mark << "1.3" << false;
        // An empty box counts as a wrong answer and receives the mark too.
        QTest::newRow("autresex5 empty") << 5 << ""
                                         << "" << mark << mark << false;
    }
    // One "Vérifier": each wrong box becomes "?", a right one keeps its text;
    // both right reveal the model solution, and the prompt and both buttons
    // stay.
    void answerCheck()
    {
        QFETCH(int, number);
        QFETCH(QString, first);
        QFETCH(QString, second);
        QFETCH(QString, firstAfter);
        QFETCH(QString, secondAfter);
        QFETCH(bool, solved);
        ParallelismExercisePage *page = open(number);
        QVERIFY(page);
        pupil::type(page->answer(FirstAnswer), first);
        pupil::type(page->answer(SecondAnswer), second);
        pupil::click(page->checkButton());
        QCOMPARE(page->answer(FirstAnswer)->text(), firstAfter);
        QCOMPARE(page->answer(SecondAnswer)->text(), secondAfter);
        // For a row with solved = false, every solution box must still be hidden, even when one of
        // the two answers was right.
        QVERIFY(solutionShown(page, number, solved));
        QVERIFY(toolsShown(page));
    }

    // The places are written as x, y, width, height in layout units; modelSolution() turns them
    // into pixels with the page's scale. The fraction bars carry the relation between the
    // quotients: "=" on autresex4, where both are 0.625, and "<>" on autresex5, where 1.30377...
    // differs from 1.3.
    void modelSolution_data()
    {
        QTest::addColumn<int>("number");
        QTest::addColumn<QStringList>("firstLine"); // Text1(10), Text2(10), Text1(11), Text1(12), Text2(11), Text1(13)
        QTest::addColumn<QString>("conclusion");
        QTest::addColumn<QRect>("conclusionPlace");
        QTest::addColumn<QString>("theorem");
        QTest::addColumn<QRect>("theoremPlace");
        QTest::newRow("autresex4") << 4 << QStringList{"DI", "---- =", "DE", "DJ", "---- ", "DF"}
                                   << "donc (IJ) et (EF) sont parallèles" << QRect(120, 6120, 3492, 372)
                                   << "(d'après la réciproque du théorème de Thalès)" << QRect(120, 6480, 4932, 372);
        QTest::newRow("autresex5") << 5 << QStringList{"DI", "---- <>", "DE", "DJ", "---- ", "DF"}
                                   << "donc (IJ) et (EF) ne sont pas parallèles" << QRect(120, 5760, 4092, 372)
                                   << "(d'après le théorème de Thalès)" << QRect(120, 6240, 3492, 372);
    }
    // The model solution as the pupil reads it once both answers are right.
    void modelSolution()
    {
        QFETCH(int, number);
        QFETCH(QStringList, firstLine);
        QFETCH(QString, conclusion);
        QFETCH(QRect, conclusionPlace);
        QFETCH(QString, theorem);
        QFETCH(QRect, theoremPlace);
        ParallelismExercisePage *page = open(number);
        QVERIFY(page);
        solve(page, number);
        QVERIFY(solutionShown(page, number, true));
        QCOMPARE(page->text2(Therefore)->text(), QStringLiteral("Donc"));
        // The order here must be that of the firstLine column: numerator, bar and denominator of
        // the first quotient, then the same for the second. Each data row therefore needs six
        // strings, as the loop below indexes firstLine by the position in this list.
        const QList<page::TextBox *> first = {
            page->text1(FirstLineFirstNumerator),   page->text2(FirstLineFirstBar),
            page->text1(FirstLineFirstDenominator), page->text1(FirstLineSecondNumerator),
            page->text2(FirstLineSecondBar),        page->text1(FirstLineSecondDenominator)};
        for (int k = 0; k < first.size(); ++k)
            QCOMPARE(first[k]->text(), firstLine[k]);
        // The second line repeats the relation sign of the first, so the same entry, "---- =" or
        // "---- <>", serves for both bars.
        QCOMPARE(page->text2(SecondLineFirstBar)->text(), firstLine[1]);
        QCOMPARE(page->text1(SecondLineFirstNumerator)->text(), QStringLiteral("DI"));
        QCOMPARE(page->text1(SecondLineSecondDenominator)->text(), QStringLiteral("DF"));
        QCOMPARE(page->text1(Conclusion)->text(), conclusion);
        QCOMPARE(page->text1(Conclusion)->foreground(), QColor(255, 0, 0));
        // The expected rectangle goes through the same scale as the page, so the comparison is
        // exact to the pixel and needs no tolerance.
        QCOMPARE(page->text1(Conclusion)->geometry(), page->scale().toPixels(QRectF(conclusionPlace)));
        QCOMPARE(page->text2(TheoremUsed)->text(), theorem);
        QCOMPARE(page->text2(TheoremUsed)->geometry(), page->scale().toPixels(QRectF(theoremPlace)));
        // Only the converse of the theorem needs the points to be in the same order, so autresex4
        // alone has these two lines. The final space after "F" is part of the expected text.
        if (number == 4) {
            QCOMPARE(page->text1(PointsOrder)->text(), QStringLiteral("et D, I, E et D, J, F "));
            QCOMPARE(page->text1(SameOrderLine)->text(), QStringLiteral("sont alignés dans le même ordre"));
        } else {
            // On autresex5 the two boxes must not exist at all, which is stricter than being
            // hidden, so the question is put to the set of controls.
            QVERIFY(!page->controls().contains(QStringLiteral("Text1"), PointsOrder));
            QVERIFY(!page->controls().contains(QStringLiteral("Text1"), SameOrderLine));
            // The bars with "<>" are wider than the 612 units of those with "=", and the two lines
            // differ from each other: 852 in the first, 732 in the second.
            QCOMPARE(page->text2(FirstLineFirstBar)->width(), page->scale().toPixelsX(852));
            QCOMPARE(page->text2(SecondLineFirstBar)->width(), page->scale().toPixelsX(732));
        }
        // Checked after the reveal, so that the solution's texts are on show when overflowing text
        // is looked for.
        QCOMPARE(pupil::textOverflowing(page, true), QString());
    }

    // Gives one row for each box, seventeen and fifteen, thus thirty-two in all. Each row opens
    // its page and solves it anew, so a failure names the single box concerned.
    void solutionBoxes_data()
    {
        QTest::addColumn<int>("number");
        QTest::addColumn<int>("array");
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QRect>("place");
        QTest::addColumn<QColor>("colour");
        // The plain colour is read from the application's palette at run time, so it may or may
        // not equal black. It stands for boxes that keep the default text colour, while black and
        // red are fixed values.
        const QColor black(0, 0, 0), red(255, 0, 0), plain = QApplication::palette().color(QPalette::Text);
        // One expected box: its control array and index, its text, its place in layout units and
        // its text colour. The text is a narrow string with accents, hence the fromUtf8() when the
        // row is added.
        struct Row
        {
            int array, index;
            const char *text;
            QRect place;
            QColor colour;
        };
        // Listed in reading order. The second quotient of the first line starts at x = 1440, and
        // that of the second line at x = 720.
        const QList<Row> same = {
            {2, 1, "Donc", {120, 4320, 612, 372}, plain},
            {1, 10, "DI", {840, 4080, 612, 300}, black},
            {2, 10, "---- =", {840, 4320, 612, 276}, black},
            {1, 11, "DE", {840, 4560, 612, 372}, black},
            {1, 12, "DJ", {1440, 4080, 612, 300}, black},
            {2, 11, "---- ", {1440, 4320, 612, 276}, black},
            {1, 13, "DF", {1440, 4560, 612, 372}, black},
            {1, 0, "DI", {120, 4920, 612, 300}, black},
            {2, 12, "---- =", {120, 5160, 612, 276}, black},
            {1, 14, "DE", {120, 5400, 612, 372}, black},
            {1, 15, "DJ", {720, 4920, 612, 300}, black},
            {2, 13, "---- ", {720, 5160, 612, 348}, black},
            {1, 16, "DF", {720, 5400, 612, 372}, black},
            {1, 5, "et D, I, E et D, J, F ", {1320, 5160, 2292, 372}, plain},
            {1, 3, "sont alignés dans le même ordre", {120, 5760, 3492, 372}, plain},
            {1, 4, "donc (IJ) et (EF) sont parallèles", {120, 6120, 3492, 372}, red},
            {2, 3, "(d'après la réciproque du théorème de Thalès)", {120, 6480, 4932, 372}, plain},
        };
        // The wider "<>" bars push the second quotient to the right by as much as they grow. In
        // the first line the bar goes from 612 to 852 and x from 1440 to 1680, both 240 more; in
        // the second line the bar goes from 612 to 732 and x from 720 to 840, both 120 more.
        const QList<Row> different = {
            {2, 1, "Donc", {120, 4320, 612, 372}, plain},
            {1, 10, "DI", {840, 4080, 612, 300}, black},
            {2, 10, "---- <>", {840, 4320, 852, 276}, black},
            {1, 11, "DE", {840, 4560, 612, 372}, black},
            {1, 12, "DJ", {1680, 4080, 612, 300}, black},
            {2, 11, "---- ", {1680, 4320, 612, 276}, black},
            {1, 13, "DF", {1680, 4560, 612, 372}, black},
            {1, 0, "DI", {120, 4920, 612, 300}, black},
            {2, 12, "---- <>", {120, 5160, 732, 276}, black},
            {1, 14, "DE", {120, 5400, 612, 372}, black},
            {1, 15, "DJ", {840, 4920, 612, 300}, black},
            {2, 13, "---- ", {840, 5160, 612, 348}, black},
            {1, 16, "DF", {840, 5400, 612, 372}, black},
            {1, 4, "donc (IJ) et (EF) ne sont pas parallèles", {120, 5760, 4092, 372}, red},
            {2, 3, "(d'après le théorème de Thalès)", {120, 6240, 3492, 372}, plain},
        };
        // The row names are built from the control, for example "autresex5 Text2(10)", which keeps
        // them distinct and lets one box be run alone from the command line.
        for (int number : {4, 5})
            for (const Row &row : number == 4 ? same : different)
                QTest::addRow("autresex%d Text%d(%d)", number, row.array, row.index)
                    << number << row.array << row.index << QString::fromUtf8(row.text) << row.place << row.colour;
    }
    // Each box of the model solution once it is revealed: its text, its place
    // and its colour, locked.
    void solutionBoxes()
    {
        QFETCH(int, number);
        QFETCH(int, array);
        QFETCH(int, index);
        QFETCH(QString, text);
        QFETCH(QRect, place);
        QFETCH(QColor, colour);
        ParallelismExercisePage *page = open(number);
        QVERIFY(page);
        // The boxes are hidden on a new page, so both answers must be right before anything below
        // can be checked.
        solve(page, number);
        page::TextBox *shown = box(page, {array, index});
        QVERIFY(!shown->isHidden());
        QCOMPARE(shown->text(), text);
        QCOMPARE(shown->geometry(), page->scale().toPixels(QRectF(place)));
        QCOMPARE(shown->foreground(), colour);
        QVERIFY(shown->isLocked());
    }

    // After the reveal the check goes on: a wrong answer gets "?" and the
    // model solution stays.
    void checkAfterTheReveal()
    {
        ParallelismExercisePage *page = open(5);
        QVERIFY(page);
        pupil::type(page->answer(FirstAnswer), QStringLiteral("1.304"));
        pupil::type(page->answer(SecondAnswer), QStringLiteral("1.3"));
        pupil::click(page->checkButton());
        QVERIFY(solutionShown(page, 5, true));
        // A second press with the same right answers must leave the solution on show; a check that
        // toggled it would fail here.
        pupil::click(page->checkButton());
        QVERIFY(solutionShown(page, 5, true));
        // The box still holds "1.3", so the old text has to be replaced, not added to. Only this
        // box turns wrong, and the first keeps its "1.304".
        retype(page->answer(SecondAnswer), QStringLiteral("1.2"));
        pupil::click(page->checkButton());
        QCOMPARE(page->answer(FirstAnswer)->text(), QStringLiteral("1.304"));
        QCOMPARE(page->answer(SecondAnswer)->text(), QStringLiteral("?"));
        QVERIFY(solutionShown(page, 5, true));
        QVERIFY(toolsShown(page));
    }

    // autresex4 and reciex1 have one caption but are two windows, each with
    // its own figure and its own answers.
    void sameCaptionTwoPages()
    {
        // Both pages stay open together and are used in turn, so that an answer, a mark or a
        // reveal that leaked from one to the other would show.
        ParallelismExercisePage *further = open(4);
        QVERIFY(further);
        ParallelismExercisePage *converse = open(QStringLiteral("reciex1"));
        QVERIFY(converse);
        QVERIFY(further != converse);
        QCOMPARE(further->windowTitle(), converse->windowTitle());
        QVERIFY(classroom_.registry().isOpen(QStringLiteral("autresex4")));
        QVERIFY(further->figure() != converse->figure());

        // On the converse page 0.6 is right and 0.5 is wrong. One box keeps its text, the other
        // gets "?", and the solution stays hidden there.
        pupil::type(converse->answer(FirstAnswer), QStringLiteral("0.6"));
        pupil::type(converse->answer(SecondAnswer), QStringLiteral("0.5"));
        pupil::click(converse->checkButton());
        // Choosing the item of a page that is already open must bring back the same window, not
        // make a second one. open() also makes it the active window again before anything is
        // typed.
        QCOMPARE(open(4), further);
        pupil::type(further->answer(FirstAnswer), QStringLiteral("0.625"));
        pupil::type(further->answer(SecondAnswer), QStringLiteral(".625"));
        pupil::click(further->checkButton());

        // The converse page is looked at only after the other one has been solved: its "?" and its
        // hidden conclusion must have survived that.
        QCOMPARE(open(QStringLiteral("reciex1")), converse);
        QCOMPARE(converse->answer(FirstAnswer)->text(), QStringLiteral("0.6"));
        QCOMPARE(converse->answer(SecondAnswer)->text(), QStringLiteral("?"));
        QVERIFY(converse->text1(Conclusion)->isHidden());
        QCOMPARE(further->answer(FirstAnswer)->text(), QStringLiteral("0.625"));
        QCOMPARE(further->answer(SecondAnswer)->text(), QStringLiteral(".625"));
        QVERIFY(!further->text1(Conclusion)->isHidden());
        // Each figure shows its own triangle.
        QVERIFY(further->figure()->positionAffichee(QStringLiteral("D")).has_value());
        // An empty optional means that the figure shows no point of that name. "A" is on the
        // converse page's figure only, which tells the two triangles apart.
        QVERIFY(!further->figure()->positionAffichee(QStringLiteral("A")).has_value());
        QVERIFY(converse->figure()->positionAffichee(QStringLiteral("A")).has_value());

        // Closing one leaves the other.
        converse->close();
        // A deletion put off with deleteLater() waits in the event queue, so it is carried out
        // here, for all objects, before the registry is asked. The converse pointer must not be
        // used from this point on.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!classroom_.registry().isOpen(QStringLiteral("reciex1")));
        QCOMPARE(classroom_.page<ParallelismExercisePage>(QStringLiteral("autresex4")), further);
        QCOMPARE(further->answer(FirstAnswer)->text(), QStringLiteral("0.625"));
    }

    // "Calculatrice" shows "a / b"; the quotients copied as it shows them pass;
    // closing the page closes it.
    void withTheCalculator()
    {
        ParallelismExercisePage *page = open(5);
        QVERIFY(page);
        pupil::click(page->calculatorButton());
        // The calculator is a window of its own, found in the registry under its name and not
        // through the page.
        QWidget *calculator = classroom_.registry().window(QStringLiteral("minical3"));
        QVERIFY(calculator);
        page->close();
        // Pending deletions are carried out first, so that the registry is asked about the state
        // after the closing is complete.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!classroom_.registry().isOpen(QStringLiteral("minical3")));
        // The pointer is taken afresh because the closed page may be gone. The page opened now
        // must start again with the solution hidden and the first answer empty.
        page = open(5);
        QVERIFY(page);
        QVERIFY(solutionShown(page, 5, false));
        QVERIFY(page->answer(FirstAnswer)->text().isEmpty());
    }
};

QTEST_MAIN(FurtherParallelism)
#include "test_further_parallelism.moc"
