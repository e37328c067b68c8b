// The space exercise "Exercice 4" and its remark page, worked as a pupil works
// them: the menu item, characters typed one by one where the focus is, button
// clicks, drags on the tetrahedron.

#include "chapters/converse/converse_pages.h"
#include "chapters/converse/space_exercise_page.h"
#include "chapters/converse/space_remark_page.h"
#include "figure/space/space_control.h"
#include "tests/support/parallelism_pupil.h"
#include "tests/support/pupil.h"

#include <memory>

using namespace thales;
using namespace thales::chapters::parallelism;
using converse::SpaceExercisePage;
using converse::SpaceRemarkPage;

namespace {

// Counts the boxes of the model solution that are not hidden. isHidden() reads each box's own
// hidden state, so the result does not depend on what covers the window. The tests know two
// results: 0 before the exercise is solved and 17 after.
int solutionBoxesShown(page::Page *page)
{
    int shown = 0;
    // The bool adds 0 or 1. What pupil::box() returns is dereferenced at once, so each place in
    // the list must have a box on the page.
    for (const pupil::PageBox &at : pupil::sameOrderSolutionBoxes)
        shown += !pupil::box(page, at)->isHidden();
    return shown;
}

// Types each character into whatever box has the focus then, as a keyboard does.
void typeWhereFocused(const QString &text)
{
    // The focus is looked up again for each character because typing can move it: of "12", the 1
    // goes to the first answer box and the 2 to the second. A failed QVERIFY leaves this helper
    // only; the calling test goes on to its own checks.
    for (QChar c : text) {
        QWidget *focused = QApplication::focusWidget();
        QVERIFY(focused);
        QTest::keyClick(focused, c.toLatin1());
    }
}

// Clicks into the box and types one character, as many times as needed: the
// focus leaves the first box after each character.
void typeInto(page::TextBox *box, const QString &text)
{
    // An empty text leaves the box untouched, without even giving it the focus; the row "both
    // empty" of check_data() relies on that.
    for (QChar c : text) {
        box->setFocus(Qt::MouseFocusReason);
        // End puts the cursor behind the characters already typed and drops any selection, so
        // "3.0" builds up in order although the box gets the focus anew for each character.
        QTest::keyClick(box, Qt::Key_End);
        QTest::keyClick(box, c.toLatin1());
    }
}

// The objects of the figure that are drawn now.
QStringList drawn(const figure::SpaceFigureControl *figure)
{
    // One index serves both the space values and the drawn figure's objects. An object counts when
    // its style is not hidden and its value is defined. The names come out in index order, so
    // tests that compare the list check that order too.
    QStringList names;
    for (int i = 0; i < figure->space().count(); ++i)
        if (!figure->figure().object(i).style.hidden && isDefined(figure->space().value(i)))
            names << figure->figure().object(i).name;
    return names;
}

// One control of a page as its design places it: left, top and, where the
// page gives them, width and height, in twips; its text; black or red when
// the page says so.
struct Placed
{
    const char *name;
    // A negative index marks a control that stands alone under its name; compareWithDesign() turns
    // it into page::noIndex for the lookup.
    int index;
    const char *text;
    // A width of 0 means the design gives no size: compareWithDesign() then checks the position
    // alone. Width and height are given together or not at all.
    int left, top, width = 0, height = 0;
    // The default QColor is invalid, which stands for "colour not checked".
    QColor colour = {};
};

// Both colours are defined above the tables because the rows copy them.
const QColor black(0, 0, 0);
const QColor red(255, 0, 0);

// The text of a row also decides the expected lock: the two rows with an empty text, Text2(6) and
// Text2(9), are the answer boxes. Trailing blanks belong to the texts, as in "Remarque ", "IB "
// and "---- ", since the comparison is exact. The rows under "The model solution" number 17, the
// count that check() expects once the answers are right.
const Placed exerciseControls[] = {
    {"Text2", 0, "Compléter", 120, 1512, 1452, 300},
    {"Text1", 1, "D'une part :", 120, 1920},
    {"Text1", 6, "IG1", 1680, 1680, 0, 0, black},
    {"Text2", 7, "---- =", 1680, 1920, 0, 0, black},
    {"Text1", 7, "IB", 1680, 2160, 0, 0, black},
    {"Text1", 17, "1", 2400, 1680, 0, 0, black},
    {"Text2", 2, "----", 2280, 1920, 0, 0, black},
    {"Text2", 6, "", 2400, 2160, 372, 372},
    {"Command2", 0, "P", 3000, 1800, 612, 492},
    {"Text1", 2, "D'autre part :", 120, 2880},
    {"Text1", 8, "IG2", 1680, 2640, 0, 0, black},
    {"Text2", 8, "---- =", 1680, 2880, 0, 0, black},
    {"Text1", 9, "IA", 1680, 3120, 0, 0, black},
    {"Text1", 18, "1", 2400, 2640, 0, 0, black},
    {"Text2", 4, "----", 2280, 2880, 0, 0, black},
    {"Text2", 9, "", 2400, 3120, 372, 372},
    {"Command2", 1, "P", 3000, 2760, 612, 492},
    {"Command1", -1, "Vérifier", 120, 3480, 1332, 372},
    {"Command3", -1, "Remarque ", 1560, 3480, 1452, 372},
    // The model solution.
    {"Text2", 1, "Donc", 120, 4320},
    {"Text1", 10, "IG1", 840, 4080, 0, 0, black},
    {"Text2", 10, "---- =", 840, 4320, 0, 0, black},
    {"Text1", 11, "IB", 840, 4560, 0, 0, black},
    {"Text1", 12, "IG2", 1440, 4080, 0, 0, black},
    {"Text2", 11, "---- ", 1440, 4320, 0, 0, black},
    {"Text1", 13, "IA", 1440, 4560, 0, 0, black},
    {"Text1", 0, "IG1", 120, 4920, 0, 0, black},
    {"Text2", 12, "---- =", 120, 5160, 0, 0, black},
    {"Text1", 14, "IB ", 120, 5400, 0, 0, black},
    {"Text1", 15, "IG2", 720, 4920, 0, 0, black},
    {"Text2", 13, "---- ", 720, 5160, 0, 0, black},
    {"Text1", 16, "IA", 720, 5400, 0, 0, black},
    {"Text1", 5, "et I, G1, B et I, G2, A", 1320, 5160},
    {"Text1", 3, "sont alignés dans le même ordre", 120, 5760},
    {"Text1", 4, "donc (G1G2) et (AB) sont parallèles", 120, 6120, 0, 0, red},
    {"Text2", 3, "(d'après la réciproque du théorème de Thalès)", 120, 6480},
};

// Indices start at 0 and captions at 1. The buttons stand 600 twips apart but are 612 wide, so
// neighbours overlap by 12 twips.
const Placed remarkControls[] = {
    {"Command1", 0, "1", 0, 1680, 612, 372},    {"Command1", 1, "2", 600, 1680, 612, 372},
    {"Command1", 2, "3", 1200, 1680, 612, 372}, {"Command1", 3, "4", 1800, 1680, 612, 372},
    {"Command1", 4, "5", 2400, 1680, 612, 372},
};

// Compares the control with its row: place, text, colour and lock.
void compareWithDesign(const page::Page *page, const Placed &row)
{
    // Names the row in failure messages, for example "Text2(6)"; without it a failure inside a
    // loop over the table would not tell which control is wrong.
    const QString what = QStringLiteral("%1(%2)").arg(QString::fromLatin1(row.name)).arg(row.index);
    QWidget *control = page->controls().find(QString::fromLatin1(row.name), row.index < 0 ? page::noIndex : row.index);
    QVERIFY2(control, qPrintable(what));
    // The design's twips go through the page's own scale, so the expected pixels follow the size
    // at which the page is laid out.
    const QRect place = page->scale().toPixels(QRectF(row.left, row.top, row.width, row.height));
    QVERIFY2(control->pos() == place.topLeft(), qPrintable(what));
    if (row.width)
        QVERIFY2(control->size() == place.size(), qPrintable(what));
    // A row describes either a text box or a push button, so one of the two casts gives null. A
    // control of another kind fails here, before its text is read through either pointer.
    const auto *box = qobject_cast<page::TextBox *>(control);
    const auto *button = qobject_cast<QPushButton *>(control);
    QVERIFY2(box || button, qPrintable(what));
    QCOMPARE(box ? box->text() : button->text(), QString::fromUtf8(row.text));
    // Only a text box can satisfy a row that has a colour; a button with a colour in its row
    // fails.
    if (row.colour.isValid())
        QVERIFY2(box && box->foreground() == row.colour, qPrintable(what));
    // The fixed texts are locked; only the two answer boxes take typing.
    if (box)
        QVERIFY2(box->isLocked() == !QString::fromUtf8(row.text).isEmpty(), qPrintable(what));
}

} // namespace

// One program serves the whole run, while each test opens the page it needs through openExercise()
// or openRemark(), and cleanup() closes the pages after it. A test can therefore expect the state
// at load whatever ran before it. Tests with a _data() slot go through this cycle once per row.
class SpacePages : public QObject
{
    Q_OBJECT

    std::unique_ptr<app::Program> program_;
    // The window that start() returned, used to reach the menu. The test does not delete it, and
    // it must not be used once program_ has been reset.
    QWidget *main_ = nullptr;

    // Opens the exercise through the menu and returns it once its window is active, or null when
    // the page is missing or the wait runs out; callers check for null first. Waiting for
    // activation matters because the tests read QApplication::focusWidget() and type into what it
    // returns.
    SpaceExercisePage *openExercise()
    {
        pupil::chooseItemOf(main_, QStringLiteral("reciex4"));
        auto *page = pupil::page<SpaceExercisePage>(*program_, QStringLiteral("reciex4"));
        return page && QTest::qWaitForWindowActive(page) ? page : nullptr;
    }

    // Shows the remark page straight from the registry, without solving the exercise first. Being
    // exposed is enough here: the tests that use this page click its buttons and do not read the
    // focus.
    SpaceRemarkPage *openRemark()
    {
        program_->registry().show(QStringLiteral("reciex4rem"));
        auto *page = pupil::page<SpaceRemarkPage>(*program_, QStringLiteral("reciex4rem"));
        return page && QTest::qWaitForWindowExposed(page) ? page : nullptr;
    }

private slots:
    void initTestCase()
    {
        program_ = std::make_unique<app::Program>();
        main_ = program_->start();
        QVERIFY(main_);
    }
    // Qt Test calls this after each test function and each data row, also when the test failed, so
    // a page left open by a failure does not reach the next test.
    void cleanup() { pupil::closePages(*program_); }
    void cleanupTestCase()
    {
        // The pages are closed while the program still exists, since closePages() works through
        // it; only then is the program destroyed.
        pupil::closePages(*program_);
        program_.reset();
    }

    // --- The exercise ------------------------------------------------------

    void newExercise()
    {
        SpaceExercisePage *page = openExercise();
        QVERIFY(page);
        QCOMPARE(page->windowTitle(), QStringLiteral("Réciproque du théorème de Thalès : exercice 4"));
        QCOMPARE(page->text3()->text(),
                 QStringLiteral("Considérer un tétraèdre ABCD, le centre de gravité G1 de BCD et le centre de gravité "
                                "G2 de ACD. Démontrer que (G1G2) et (AB) sont parallèles. (utiliser le milieu I de "
                                "[CD])"));
        QVERIFY(page->text3()->isLocked());
        QCOMPARE(page->text2(Prompt)->text(), QStringLiteral("Compléter"));
        QCOMPARE(page->text1(QuestionFirstNumerator)->text(), QStringLiteral("IG1"));
        QCOMPARE(page->text1(QuestionFirstDenominator)->text(), QStringLiteral("IB"));
        QCOMPARE(page->text1(QuestionSecondNumerator)->text(), QStringLiteral("IG2"));
        QCOMPARE(page->text1(QuestionSecondDenominator)->text(), QStringLiteral("IA"));
        QCOMPARE(page->text1(FirstAnswerNumerator)->text(), QStringLiteral("1"));
        QCOMPARE(page->text2(FirstAnswerBar)->text(), QStringLiteral("----"));
        QCOMPARE(page->text1(SecondAnswerNumerator)->text(), QStringLiteral("1"));
        QCOMPARE(page->text2(SecondAnswerBar)->text(), QStringLiteral("----"));
        QCOMPARE(page->reminderButton(0)->text(), QStringLiteral("P"));
        QCOMPARE(page->reminderButton(1)->text(), QStringLiteral("P"));
        QCOMPARE(page->remarkButton()->text(), QStringLiteral("Remarque "));
        QVERIFY(page->remarkButton()->isHidden());
        // The solution's boxes already exist at load and are merely hidden, which is why they can
        // be counted here and compared with the design in exerciseControlsAsDesigned().
        QCOMPARE(solutionBoxesShown(page), 0);
        QVERIFY(page->answer(FirstAnswer)->text().isEmpty() && page->answer(SecondAnswer)->text().isEmpty());
        QCOMPARE(QApplication::focusWidget(), page->answer(FirstAnswer));
        QVERIFY(!page->controls().contains(QStringLiteral("Command2"), page::noIndex)); // no calculator
        QVERIFY(qobject_cast<figure::SpaceFigureControl *>(page->figure()));
        QCOMPARE(page->figure()->objectName(), QStringLiteral("GE0Ctl1"));
        // The wide figure layout on the 1920 x 1080 screen.
        QCOMPARE(page->figure()->geometry(), QRect(768, 0, 1152, 1080));
    }

    // The first character typed sends the focus on: 1 then 2 fill both boxes.
    void focusMovesOnByItself()
    {
        SpaceExercisePage *page = openExercise();
        QVERIFY(page);
        // Both characters are typed without a click in between, so the 2 can reach the second box
        // only if the page itself moved the focus after the 1. After the 2 the focus stays where
        // it is.
        typeWhereFocused(QStringLiteral("12"));
        QCOMPARE(page->answer(FirstAnswer)->text(), QStringLiteral("1"));
        QCOMPARE(page->answer(SecondAnswer)->text(), QStringLiteral("2"));
        QCOMPARE(QApplication::focusWidget(), page->answer(SecondAnswer));
    }

    // The box the focus has left shows no text cursor: after the first
    // character only the second box has one, as after a focus change by hand.
    void noCursorLeftBehind()
    {
        SpaceExercisePage *page = openExercise();
        QVERIFY(page);
        page::TextBox *first = page->answer(FirstAnswer);
        typeWhereFocused(QStringLiteral("3"));
        QCOMPARE(QApplication::focusWidget(), page->answer(SecondAnswer));
        // This picture must be taken before the focus is moved by hand below, as it records how
        // the box looks when typing has taken the focus away.
        const QImage leftByTyping = first->grab().toImage();
        // Gives the first box the focus and takes it away again by an ordinary focus change. The
        // box holds "3" in both pictures and has no focus in either, so a difference between them
        // would be a cursor left behind.
        first->setFocus(Qt::MouseFocusReason);
        page->checkButton()->setFocus(Qt::MouseFocusReason);
        QVERIFY(!first->hasFocus());
        QCOMPARE(leftByTyping, first->grab().toImage());
    }

    // Each row gives the two typed texts, the texts expected after "Vérifier", and whether the
    // exercise is then solved. The boxes are the denominators under a printed 1, so 3 is the right
    // answer in both. A row is solved exactly when neither expected text is "?".
    void check_data()
    {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::addColumn<QString>("firstAfter");
        QTest::addColumn<QString>("secondAfter");
        QTest::addColumn<bool>("solved");
        QTest::newRow("3 and 3") << "3"
                                 << "3"
                                 << "3"
                                 << "3" << true;
        QTest::newRow("3 and 4") << "3"
                                 << "4"
                                 << "3"
                                 << "?" << false;
        // An empty box counts as a wrong answer and gets its "?" like any other.
        QTest::newRow("both empty") << ""
                                    << ""
                                    << "?"
                                    << "?" << false;
        QTest::newRow("leading blank") << " 3"
                                       << "3"
                                       << " 3"
                                       << "3" << true;
        // The number is compared, not its spelling: "3.0" passes and stays in the box as typed.
        // The same goes for "03" below.
        QTest::newRow("3.0") << "3.0"
                             << "3"
                             << "3.0"
                             << "3" << true;
        QTest::newRow("03") << "03"
                            << "03"
                            << "03"
                            << "03" << true;
        // Reading stops at the comma, so 3 is what remains and the answer passes; the typed text
        // is kept.
        QTest::newRow("3,5 reads 3") << "3,5"
                                     << "3"
                                     << "3,5"
                                     << "3" << true;
        // Reading stops at the slash and gives 1, which is not 3. The whole fraction is refused
        // because the box wants the denominator alone.
        QTest::newRow("1/3 reads 1") << "1/3"
                                     << "3"
                                     << "?"
                                     << "3" << false;
        QTest::newRow("4 and 3") << "4"
                                 << "3"
                                 << "?"
                                 << "3" << false;
    }
    // "Vérifier": each box that does not read 3 gets "?"; both right reveal
    // the model solution, hide "Vérifier" and "Compléter", show "Remarque ".
    void check()
    {
        QFETCH(QString, first);
        QFETCH(QString, second);
        QFETCH(QString, firstAfter);
        QFETCH(QString, secondAfter);
        QFETCH(bool, solved);
        SpaceExercisePage *page = openExercise();
        QVERIFY(page);
        typeInto(page->answer(FirstAnswer), first);
        typeInto(page->answer(SecondAnswer), second);
        // Confirms that the typing arrived as meant before the click, so that a later mismatch
        // comes from the check and not from lost or misplaced characters.
        QCOMPARE(page->answer(FirstAnswer)->text(), first);
        QCOMPARE(page->answer(SecondAnswer)->text(), second);
        pupil::click(page->checkButton());
        QCOMPARE(page->answer(FirstAnswer)->text(), firstAfter);
        QCOMPARE(page->answer(SecondAnswer)->text(), secondAfter);
        // The solution shows completely or not at all: one right answer out of two, as in "3 and
        // 4", still leaves 0 boxes shown.
        QCOMPARE(solutionBoxesShown(page), solved ? 17 : 0);
        QCOMPARE(page->checkButton()->isHidden(), solved);
        QCOMPARE(page->text2(Prompt)->isHidden(), solved);
        QCOMPARE(page->remarkButton()->isHidden(), !solved);
        // The question and both "P" stay.
        for (Text2Role bar : {FirstAnswerBar, SecondAnswerBar, QuestionFirstBar})
            QVERIFY(!page->text2(bar)->isHidden());
        QVERIFY(!page->reminderButton(0)->isHidden() && !page->reminderButton(1)->isHidden());
        // After a failed check the focus is in the second box, even when only the first was wrong,
        // as in "4 and 3".
        if (firstAfter == "?" || secondAfter == "?")
            QCOMPARE(QApplication::focusWidget(), page->answer(SecondAnswer));
    }

    void correctedAnswerPassesNextTime()
    {
        SpaceExercisePage *page = openExercise();
        QVERIFY(page);
        // The 3 goes to the first box and the 4 to the second, so only the second answer is
        // refused and the first stays valid for the next check.
        typeWhereFocused(QStringLiteral("34"));
        pupil::click(page->checkButton());
        QCOMPARE(page->answer(SecondAnswer)->text(), QStringLiteral("?"));
        // With the "?" selected, the next character replaces it; otherwise the 3 would be added to
        // the "?". The typing below needs no click because the failed check left the focus in this
        // box.
        page->answer(SecondAnswer)->selectAll();
        typeWhereFocused(QStringLiteral("3"));
        QCOMPARE(page->answer(SecondAnswer)->text(), QStringLiteral("3"));
        pupil::click(page->checkButton());
        QCOMPARE(solutionBoxesShown(page), 17);
        QCOMPARE(page->text1(Conclusion)->text(), QStringLiteral("donc (G1G2) et (AB) sont parallèles"));
        QCOMPARE(page->text1(Conclusion)->foreground(), QColor(255, 0, 0));
        QCOMPARE(page->text1(PointsOrder)->text(), QStringLiteral("et I, G1, B et I, G2, A"));
        // The two lines of the solution differ here by a trailing blank: "IB " in the second, "IB"
        // in the first.
        QCOMPARE(page->text1(SecondLineFirstDenominator)->text(), QStringLiteral("IB "));
        QCOMPARE(page->text1(FirstLineFirstDenominator)->text(), QStringLiteral("IB"));
    }

    // Both "P" show the one centroid reminder; coming back puts the focus
    // into the first box again.
    void reminderButtons()
    {
        SpaceExercisePage *page = openExercise();
        QVERIFY(page);
        // One character moves the focus on to the second box. Without it the last focus check
        // would prove nothing, since the focus would have been in the first box all along.
        typeWhereFocused(QStringLiteral("1"));
        pupil::click(page->reminderButton(0));
        QWidget *reminder = program_->registry().window(QStringLiteral("p"));
        QVERIFY(reminder);
        QVERIFY(QTest::qWaitForWindowActive(reminder));
        pupil::click(page->reminderButton(1));
        // The same pointer as before: the second "P" reuses the open reminder instead of making
        // another.
        QCOMPARE(program_->registry().window(QStringLiteral("p")), reminder);
        QVERIFY(program_->registry().isOpen(QStringLiteral("reciex4")));
        // The reminder has to be the active window before the page is activated again, so that the
        // page really goes through a return to it.
        QVERIFY(QTest::qWaitForWindowActive(reminder));
        page->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(page));
        // The focus may change only after further events have run, so the comparison is retried
        // until it holds or the time is up.
        QTRY_COMPARE(QApplication::focusWidget(), page->answer(FirstAnswer));
        // Closing the exercise leaves the reminder open.
        program_->registry().close(QStringLiteral("reciex4"));
        QVERIFY(program_->registry().isOpen(QStringLiteral("p")));
    }

    // "Remarque " closes the exercise and shows the remark; the menu then
    // gives a fresh exercise.
    void remarkButton()
    {
        SpaceExercisePage *page = openExercise();
        QVERIFY(page);
        typeWhereFocused(QStringLiteral("33"));
        pupil::click(page->checkButton());
        QVERIFY(!page->remarkButton()->isHidden());
        // A QPointer turns null when its object is destroyed, so the test can ask about the page
        // after the click without touching the plain pointer, which may dangle by then.
        QPointer<SpaceExercisePage> gone(page);
        pupil::click(page->remarkButton());
        // Deletions asked for with deleteLater() wait as events of this type. Naming the type
        // delivers them now, for every receiver, so that the check below does not depend on a
        // return to the event loop.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!gone);
        QVERIFY(!program_->registry().isOpen(QStringLiteral("reciex4")));
        QVERIFY(pupil::page<SpaceRemarkPage>(*program_, QStringLiteral("reciex4rem")));
        // Opening from the menu again must build a new page: the old one held "33" and a visible
        // remark button, while this one has an empty first box and the button hidden.
        SpaceExercisePage *fresh = openExercise();
        QVERIFY(fresh);
        QVERIFY(fresh->answer(FirstAnswer)->text().isEmpty());
        QVERIFY(fresh->remarkButton()->isHidden());
    }

    // The page never locks its figure: the pupil may move a vertex.
    void figureIsFree()
    {
        SpaceExercisePage *page = openExercise();
        QVERIFY(page);
        QVERIFY(pupil::moves(page->figure(), QStringLiteral("A")));
    }

    // Every control of the exercise where its design puts it, with its text
    // and colour; the solution's boxes too, hidden as they are.
    void exerciseControlsAsDesigned()
    {
        SpaceExercisePage *page = openExercise();
        QVERIFY(page);
        // The statement box has no row in exerciseControls, so its place is checked here; its text
        // and lock are checked in newExercise().
        QCOMPARE(page->text3()->geometry(), page->scale().toPixels(QRectF(120, 0, 4572, 1452)));
        QVERIFY(page->text3()->isMultiLine());
        for (const Placed &row : exerciseControls)
            compareWithDesign(page, row);
    }

    void remarkControlsAsDesigned()
    {
        SpaceRemarkPage *page = openRemark();
        QVERIFY(page);
        QCOMPARE(page->text3()->geometry(), page->scale().toPixels(QRectF(120, 0, 4572, 1452)));
        QVERIFY(page->text3()->isLocked());
        QVERIFY(page->text3()->isMultiLine());
        for (const Placed &row : remarkControls)
            compareWithDesign(page, row);
    }

    // --- The remark page ---------------------------------------------------

    void remarkAtLoad()
    {
        SpaceRemarkPage *page = openRemark();
        QVERIFY(page);
        QCOMPARE(page->windowTitle(), QStringLiteral("Réciproque du théorème de Thalès : exercice 4"));
        QCOMPARE(page->text3()->text(),
                 QStringLiteral("On démontrerait de même que la droite qui passe par les centres de gravité de deux "
                                "faces quelconques est parallèle à une arète"));
        for (int i = 0; i < 5; ++i)
            QCOMPARE(page->pairButton(i)->text(), QString::number(i + 1));
        auto *figure = qobject_cast<figure::SpaceFigureControl *>(page->figure());
        QVERIFY(figure);
        // At load only the four vertices and "t" are drawn. The centroids, the lines through them
        // and the edge lines that the buttons bring out do not show yet. The names stand in the
        // figure's own order.
        QCOMPARE(drawn(figure), (QStringList{"A", "D", "C", "B", "t"}));
    }

    void buttonLines_data()
    {
        // Each row lists the same fourteen names, moved so that the objects to draw fall on
        // positions 0, 2, 4 and 9. For button 4 these are G4, G2, (G2G4) and (BD), the set that
        // pairButtons_data() expects on the page.
        QTest::addColumn<int>("button");
        QTest::addColumn<QStringList>("objects"); // in the order of their lines
        QTest::newRow("1") << 0 << QStringList{"G1",     "G2",     "G3",   "G4",   "(G1G3)", "(G1G4)", "(G2G3)",
                                               "(G2G4)", "(G3G4)", "(AC)", "(AD)", "(BC)",   "(BD)",   "(CD)"};
        QTest::newRow("2") << 1 << QStringList{"G1",     "G2",     "G4",   "G3",   "(G1G4)", "(G1G3)", "(G2G3)",
                                               "(G2G4)", "(G3G4)", "(AD)", "(AC)", "(BC)",   "(BD)",   "(CD)"};
        QTest::newRow("3") << 2 << QStringList{"G2",     "G1",     "G3",   "G4",   "(G2G3)", "(G1G4)", "(G1G3)",
                                               "(G2G4)", "(G3G4)", "(BC)", "(AD)", "(AC)",   "(BD)",   "(CD)"};
        QTest::newRow("4") << 3 << QStringList{"G4",     "G1",     "G2",   "G3",   "(G2G4)", "(G1G3)", "(G2G3)",
                                               "(G1G4)", "(G3G4)", "(BD)", "(AD)", "(BC)",   "(AC)",   "(CD)"};
        QTest::newRow("5") << 4 << QStringList{"G3",     "G1",     "G4",   "G2",   "(G3G4)", "(G1G4)", "(G2G3)",
                                               "(G2G4)", "(G1G3)", "(CD)", "(AD)", "(BC)",   "(BD)",   "(AC)"};
    }
    // Each button sends one line for each of the same fourteen objects, in
    // the row's order, each line in one of the page's two forms letter for
    // letter: the four centroids first (the first and the third drawn), then
    // the five lines through two centroids (the first of them drawn), then the
    // five edges (the first of them drawn).
    void buttonLines()
    {
        // This test opens no page: it reads the table converse::spaceRemark directly, while
        // pairButtons() checks what the clicks do to the figure.
        QFETCH(int, button);
        QFETCH(QStringList, objects);
        const auto &row = converse::spaceRemark.buttons[button];
        QCOMPARE(QString::fromLatin1(row.caption), QString::number(button + 1));
        const std::array<QStringList, 3> groups = {QStringList{"G1", "G2", "G3", "G4"},
                                                   QStringList{"(G1G3)", "(G1G4)", "(G2G3)", "(G2G4)", "(G3G4)"},
                                                   QStringList{"(AC)", "(AD)", "(BC)", "(BD)", "(CD)"}};
        // Where each group starts, with the end of the last one added: positions 0 to 3, 4 to 8
        // and 9 to 13, which makes 4, 5 and 5 names.
        const std::array<int, 4> groupStart = {0, 4, 9, 14};
        for (int g = 0; g < 3; ++g) {
            // The order inside a group differs from button to button, so the slice is sorted
            // before it is compared. The lists in groups must therefore stay in sorted order
            // themselves.
            QStringList named = objects.mid(groupStart[g], groupStart[g + 1] - groupStart[g]);
            named.sort();
            QCOMPARE(named, groups[g]);
        }
        const QList<int> drawnAt = {0, 2, 4, 9};
        // The sizes must agree before the loop, which uses one index for both lists.
        QCOMPARE(int(row.lines.size()), int(objects.size()));
        for (int k = 0; k < int(row.lines.size()); ++k)
            QCOMPARE(QString::fromUtf8(row.lines[k]),
                     QStringLiteral("Objet dessinable ") + objects[k] +
                         (drawnAt.contains(k) ? QStringLiteral(", particularités:rouge,trait épais")
                                              : QStringLiteral(", particularités:non dessiné")));
    }

    void pairButtons_data()
    {
        // Four faces give six pairs of centroids, but there are five buttons: the pair G1, G2 with
        // the edge (AB) is the one the exercise itself treats.
        QTest::addColumn<int>("button");
        QTest::addColumn<QStringList>("shown");
        QTest::newRow("1") << 0 << QStringList{"G1", "G3", "(G1G3)", "(AC)"};
        QTest::newRow("2") << 1 << QStringList{"G1", "G4", "(G1G4)", "(AD)"};
        QTest::newRow("3") << 2 << QStringList{"G2", "G3", "(G2G3)", "(BC)"};
        QTest::newRow("4") << 3 << QStringList{"G2", "G4", "(G2G4)", "(BD)"};
        QTest::newRow("5") << 4 << QStringList{"G3", "G4", "(G3G4)", "(CD)"};
    }
    // Each button leaves exactly two centroids, their line and one edge drawn,
    // red and thick, over the tetrahedron; whatever was shown before.
    void pairButtons()
    {
        QFETCH(int, button);
        QFETCH(QStringList, shown);
        SpaceRemarkPage *page = openRemark();
        QVERIFY(page);
        auto *figure = qobject_cast<figure::SpaceFigureControl *>(page->figure());
        QVERIFY(figure);
        // Clicks the button, then another one, then the first again. For button 4 that is 4, 1, 4,
        // as (4 + 2) % 5 is 1; the middle one always differs. What the other button drew must be
        // gone at the end, and the first set must come back.
        for (int before : {button, (button + 2) % 5, button}) {
            pupil::click(page->pairButton(before));
        }
        QStringList expected{"A", "D", "C", "B", "t"};
        // These names stand in the figure's order because drawn() returns them that way; the order
        // in the data row would not match. For button 0 the list becomes A, D, C, B, t, G1, G3,
        // (G1G3), (AC).
        for (const QString &name : QStringList{"G2", "G1", "G3", "G4", "(AD)", "(CD)", "(BC)", "(BD)", "(G1G4)",
                                               "(G1G3)", "(G2G3)", "(G2G4)", "(AC)", "(G3G4)"})
            if (shown.contains(name))
                expected << name;
        QCOMPARE(drawn(figure), expected);
        for (const QString &name : shown) {
            // The comparison above has already shown that each of these names is in the figure, so
            // indexOf() finds it.
            const figure::Style &s = figure->figure().object(figure->figure().indexOf(name)).style;
            QVERIFY2(s.colour == figure::Colour::Red && s.thickStroke, qPrintable(name));
        }
    }
};

// Provides a main() that creates the QApplication the pages need. The .moc file is included below
// because the class with Q_OBJECT is defined in this source file and not in a header.
QTEST_MAIN(SpacePages)
#include "test_space_pages.moc"
