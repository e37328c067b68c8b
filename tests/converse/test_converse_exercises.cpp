// The parallelism exercises and the centroid reminder of the "Réciproque du
// théorème de Thalès" chapter, worked as a pupil works them: menu items, typed
// answers, button clicks, the calculator, drags on the figure.

#include "tests/support/parallelism_pupil.h"
#include "tests/support/pupil.h"
#include "tools/calculator.h"

#include <QLineF>
#include <QPointer>

using namespace thales;
using namespace thales::chapters::parallelism;
using chapters::ParallelismExercisePage;

namespace {

using pupil::box;
using pupil::samePlace;
using pupil::toolsShown;

// The seventeen boxes of the model solution.
const QList<pupil::PageBox> &solutionBoxes = pupil::sameOrderSolutionBoxes;

// True only when none of the boxes is hidden. This is not the opposite of solutionHidden: a
// half-revealed solution makes both return false, which is why answerCheck compares both.
bool solutionShown(ParallelismExercisePage *page)
{
    // isHidden reads the widget's own hidden state, so a box covered by another window or scrolled
    // out of view still counts as shown.
    for (const auto &at : solutionBoxes)
        if (box(page, at)->isHidden())
            return false;
    return true;
}

// True only when every box is hidden, so a single box left visible is enough to make it false.
bool solutionHidden(ParallelismExercisePage *page)
{
    for (const auto &at : solutionBoxes)
        if (!box(page, at)->isHidden())
            return false;
    return true;
}

// Clicks into the box after its text and types there.
void typeAtEnd(page::TextBox *box, const QString &text)
{
    // Focus comes first because taking it may move the caret or select the text. The End key then
    // drops any selection and puts the caret last, so the typed characters are added to the old
    // text instead of replacing it.
    box->setFocus();
    QTest::keyClick(box, Qt::Key_End);
    QTest::keyClicks(box, text);
}

} // namespace

// One classroom serves the whole run: initTestCase starts it, cleanup closes the pages after each
// test, and cleanupTestCase stops it. A test can therefore open its pages by name without caring
// what the one before left on screen.
class ConverseExercises : public QObject
{
    Q_OBJECT

    pupil::Classroom classroom_;

    // Opens the exercise through the menu, number 1 giving the name "reciex1". It returns null
    // when no page of that type is found or its window does not become active in time, so callers
    // verify the pointer before using it.
    ParallelismExercisePage *openExercise(int number)
    {
        const QString name = QStringLiteral("reciex%1").arg(number);
        classroom_.chooseItemOf(name);
        auto *page = classroom_.page<ParallelismExercisePage>(name);
        // Waiting for activation, not just for the window to appear, matters to the focus checks:
        // QApplication::focusWidget() is null while no window of the program is active.
        return page && QTest::qWaitForWindowActive(page) ? page : nullptr;
    }

private slots:
    // Qt Test runs none of the test functions when this check fails, so they can rely on a started
    // classroom.
    void initTestCase() { QVERIFY(classroom_.start()); }
    // Runs after every data row as well as after every plain test, even when a failed check made
    // the test return early. That is why the tests need not close their pages on the way out.
    void cleanup() { classroom_.closePages(); }
    void cleanupTestCase() { classroom_.stop(); }

    // Every text a page shows on one line stands whole inside its box, in the
    // font the program draws it with; on an exercise, once its model solution shows.
    void designTextsFitTheirBoxes_data()
    {
        // Qt Test calls the function of the same name without "_data" once for each row added
        // here. The column names and types must match the QFETCH lines there.
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("answer"); // typed in both boxes of an exercise to show its model solution
        // These rows leave the answer empty because it is read only when the page turns out to be
        // a ParallelismExercisePage.
        for (const char *name : {"recithales1", "recithales2", "recithales3", "recithales0", "p"})
            QTest::newRow(name) << name << QString();
        // Each exercise has one quotient that both boxes share: 3 / 5 = 2.7 / 4.5 = 0.6 here, 8.16
        // / 5.1 = 7.36 / 4.6 = 1.6 in the second, and 3.57 / 5.1 = 3.22 / 4.6 = 0.7 in the third.
        QTest::newRow("reciex1") << "reciex1"
                                 << "0.6";
        QTest::newRow("reciex2") << "reciex2"
                                 << "1.6";
        QTest::newRow("reciex3") << "reciex3"
                                 << "0.7";
    }
    void designTextsFitTheirBoxes()
    {
        QFETCH(QString, name);
        QFETCH(QString, answer);
        auto *page = qobject_cast<page::Page *>(classroom_.registry().show(name));
        QVERIFY(page);
        // The cast tells the exercises from the other pages, which go straight to the measurement.
        if (auto *exercise = qobject_cast<ParallelismExercisePage *>(page)) {
            pupil::type(exercise->answer(FirstAnswer), answer);
            pupil::type(exercise->answer(SecondAnswer), answer);
            pupil::click(exercise->checkButton());
            // Stops the row if the answers were not accepted, so the text is never measured with
            // the solution still hidden.
            QVERIFY(solutionShown(exercise));
        }
        // An empty result means that everything fits; otherwise the returned string serves as the
        // failure message.
        const QString overflowing = pupil::textOverflowing(page);
        QVERIFY2(overflowing.isEmpty(), qPrintable(overflowing));
    }

    // --- Parallelism exercises ---------------------------------------------

    void newExercise_data()
    {
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("statement");
        QTest::addColumn<int>("statementWidth");
        QTest::addColumn<QString>("pointsOrder");
        // The order of the points follows from the lengths: AM = 3 is shorter than AB = 5, so M
        // lies between A and B. The trailing space belongs to the expected text, since the
        // comparison is exact.
        QTest::newRow("reciex1") << 1
                                 << "On sait que AM = 3, AB = 5, AN = 2.7 et AC = 4.5. Démontrer que les droites (MN) "
                                    "et (BC) sont parallèles"
                                 << 5652 << "et A, M, B et A, N C ";
        // Here AM = 8.16 is longer than AB = 5.1, so B comes between A and M and the quotient is
        // above 1.
        QTest::newRow("reciex2") << 2
                                 << "On sait que AM = 8.16, AB = 5.1, AN = 7.36 et AC = 4.6. Démontrer que les droites "
                                    "(MN) et (BC) sont parallèles"
                                 << 6012 << "et A, B, M et A, C, N ";
        // The quotient is below 1 as in the first exercise, but M and N lie on the far side of A.
        // The lengths alone do not show this, only the order of the points does.
        QTest::newRow("reciex3") << 3
                                 << "On sait que AM = 3.57, AB = 5.1, AN = 3.22 et AC = 4.6. Démontrer que les droites "
                                    "(MN) et (BC) sont parallèles"
                                 << 6012 << "et B, A, M et C, A, N ";
    }
    // A new page: its caption and statement, the question with empty answer
    // boxes and the focus in the first, the model solution hidden, the
    // triangle locked.
    void newExercise()
    {
        QFETCH(int, number);
        QFETCH(QString, statement);
        QFETCH(int, statementWidth);
        QFETCH(QString, pointsOrder);
        ParallelismExercisePage *page = openExercise(number);
        QVERIFY(page);
        QCOMPARE(page->windowTitle(), QStringLiteral("Réciproque du théorème de Thalès : exercice %1").arg(number));
        QCOMPARE(page->text3()->text(), statement);
        // The expected width is in the page's design units and goes through the page's own scale,
        // so the check holds at whatever size the page is drawn.
        QCOMPARE(page->text3()->width(), page->scale().toPixelsX(statementWidth));
        QCOMPARE(page->text2(Prompt)->text(), QStringLiteral("Compléter"));
        QCOMPARE(page->text1(FirstPartLabel)->text(), QStringLiteral("D'une part :"));
        QCOMPARE(page->text1(OtherPartLabel)->text(), QStringLiteral("D'autre part :"));
        QCOMPARE(page->text1(QuestionFirstNumerator)->text(), QStringLiteral("AM "));
        QCOMPARE(page->text2(QuestionFirstBar)->text(), QStringLiteral("---- ="));
        QCOMPARE(page->text1(QuestionSecondDenominator)->text(), QStringLiteral("AC"));
        QCOMPARE(page->text1(QuestionFirstNumerator)->foreground(), QColor(0, 0, 0));
        QCOMPARE(page->checkButton()->text(), QStringLiteral("Vérifier"));
        QCOMPARE(page->calculatorButton()->text(), QStringLiteral("Calculatrice"));
        QVERIFY(page->answer(FirstAnswer)->text().isEmpty());
        QVERIFY(page->answer(SecondAnswer)->text().isEmpty());
        QVERIFY(!page->answer(FirstAnswer)->isLocked());
        QVERIFY(toolsShown(page));
        QVERIFY(solutionHidden(page));
        QCOMPARE(page->text1(PointsOrder)->text(), pointsOrder);
        QCOMPARE(page->text1(Conclusion)->text(), QStringLiteral("donc (MN) et (BC) sont parallèles"));
        QCOMPARE(page->text1(Conclusion)->foreground(), QColor(255, 0, 0));
        QCOMPARE(page->text2(TheoremUsed)->text(), QStringLiteral("(d'après la réciproque du théorème de Thalès)"));
        // Nothing in the test has set the focus, so the page itself must have placed it there on
        // opening.
        QCOMPARE(QApplication::focusWidget(), page->answer(FirstAnswer));
        // Each vertex is tried separately, and its name is the failure message, so a failure tells
        // which one could be moved.
        for (const char *point : {"A", "B", "C"})
            QVERIFY2(!pupil::moves(page->figure(), QString::fromLatin1(point)), point);
    }

    void answerCheck_data()
    {
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::addColumn<QString>("firstAfter");
        QTest::addColumn<QString>("secondAfter");
        QTest::addColumn<bool>("solved");
        const QString mark = QStringLiteral("?");
        // Accepted in either box.
        for (const QString &right : {QStringLiteral("0.6"), QStringLiteral(".6"), QStringLiteral(" .6"),
                                     QStringLiteral("0.60"), QStringLiteral("0.6 "), QStringLiteral("6e-1")}) {
            // The other box holds a plain right answer, so the row depends on one spelling only.
            // The accepted text is expected back exactly as typed: " .6" stays " .6" and is not
            // rewritten as "0.6".
            QTest::addRow("reciex1 \"%s\" first", qPrintable(right)) << 1 << right << "0.6" << right << "0.6" << true;
            QTest::addRow("reciex1 \"%s\" second", qPrintable(right)) << 1 << "0.6" << right << "0.6" << right << true;
        }
        // Refused, and only the wrong box is marked.
        for (const QString &wrong : {QStringLiteral("0,6"), QStringLiteral("3/5"), QStringLiteral("-0.6"), QString(),
                                     QStringLiteral("0.61"), QStringLiteral("?")}) {
            // A decimal comma and a fraction are refused even though 3/5 equals 0.6: the answer
            // must be a decimal number written with a point. The empty string is among the wrong
            // answers too, so a blank box also turns into "?".
            QTest::addRow("reciex1 \"%s\" first", qPrintable(wrong)) << 1 << wrong << "0.6" << mark << "0.6" << false;
            QTest::addRow("reciex1 \"%s\" second", qPrintable(wrong)) << 1 << "0.6" << wrong << "0.6" << mark << false;
        }
        QTest::newRow("reciex1 both empty") << 1 << ""
                                            << "" << mark << mark << false;
        QTest::newRow("reciex2 1.6") << 2 << "1.6"
                                     << "1.6"
                                     << "1.6"
                                     << "1.6" << true;
        // The right answer of the first exercise is wrong here, which shows that each exercise
        // checks against its own quotient.
        QTest::newRow("reciex2 0.6") << 2 << "0.6"
                                     << "0.6" << mark << mark << false;
        QTest::newRow("reciex2 one wrong") << 2 << "1.6"
                                           << "1.5"
                                           << "1.6" << mark << false;
        QTest::newRow("reciex3 0.7") << 3 << "0.7"
                                     << "0.7"
                                     << "0.7"
                                     << "0.7" << true;
        QTest::newRow("reciex3 0.6") << 3 << "0.6"
                                     << "0.6" << mark << mark << false;
        // Without its decimal point the answer is ten times too large, and only that box is
        // marked.
        QTest::newRow("reciex3 one wrong") << 3 << "7"
                                           << "0.7" << mark << "0.7" << false;
    }
    // One "Vérifier": each wrong box becomes "?", a right one keeps its text;
    // both right reveal the model solution and take the prompt and the two
    // buttons away in the same click.
    void answerCheck()
    {
        QFETCH(int, number);
        QFETCH(QString, first);
        QFETCH(QString, second);
        QFETCH(QString, firstAfter);
        QFETCH(QString, secondAfter);
        QFETCH(bool, solved);
        ParallelismExercisePage *page = openExercise(number);
        QVERIFY(page);
        pupil::type(page->answer(FirstAnswer), first);
        pupil::type(page->answer(SecondAnswer), second);
        pupil::click(page->checkButton());
        QCOMPARE(page->answer(FirstAnswer)->text(), firstAfter);
        QCOMPARE(page->answer(SecondAnswer)->text(), secondAfter);
        // With one wrong answer the first check wants the solution not fully shown and the next
        // wants it fully hidden. Together they rule out a partial reveal.
        QCOMPARE(solutionShown(page), solved);
        QCOMPARE(solutionHidden(page), !solved);
        QCOMPARE(toolsShown(page), !solved);
        QVERIFY(page->calculatorButton()->isHidden() == solved);
        if (solved) {
            // The answers stay editable; nothing can check again.
            QVERIFY(!page->answer(FirstAnswer)->isLocked());
            QVERIFY(!page->answer(SecondAnswer)->isLocked());
        }
    }

    // A "?" left as it is is marked again; digits typed after it leave it
    // reading 0, so it is marked again; retyped right, it passes.
    void markedBoxAtTheNextCheck()
    {
        ParallelismExercisePage *page = openExercise(1);
        QVERIFY(page);
        // 0.5 is wrong because 3 / 5 = 0.6, while the second box is right from the start. Whatever
        // changes in the later checks therefore comes from the first box alone.
        pupil::type(page->answer(FirstAnswer), QStringLiteral("0.5"));
        pupil::type(page->answer(SecondAnswer), QStringLiteral("0.6"));
        pupil::click(page->checkButton());
        QCOMPARE(page->answer(FirstAnswer)->text(), QStringLiteral("?"));

        pupil::click(page->checkButton());
        QCOMPARE(page->answer(FirstAnswer)->text(), QStringLiteral("?"));
        QCOMPARE(page->answer(SecondAnswer)->text(), QStringLiteral("0.6"));
        QVERIFY(solutionHidden(page));

        typeAtEnd(page->answer(FirstAnswer), QStringLiteral("0.6"));
        QCOMPARE(page->answer(FirstAnswer)->text(), QStringLiteral("?0.6"));
        pupil::click(page->checkButton());
        QCOMPARE(page->answer(FirstAnswer)->text(), QStringLiteral("?"));
        QVERIFY(solutionHidden(page));

        // Selecting everything makes the first key replace the "?", whereas typeAtEnd above kept
        // it in front of the digits.
        page->answer(FirstAnswer)->selectAll();
        QTest::keyClicks(page->answer(FirstAnswer), QStringLiteral("0.6"));
        QCOMPARE(page->answer(FirstAnswer)->text(), QStringLiteral("0.6"));
        pupil::click(page->checkButton());
        QVERIFY(solutionShown(page));
        QVERIFY(!toolsShown(page));
    }

    void calculatorAndFocus_data()
    {
        QTest::addColumn<int>("number");
        QTest::addColumn<QStringList>("firstQuotient");
        QTest::addColumn<QStringList>("secondQuotient");
        QTest::newRow("reciex1") << 1 << QStringList{"3", "5"} << QStringList{"2.7", "4.5"};
        QTest::newRow("reciex2") << 2 << QStringList{"8.16", "5.1"} << QStringList{"7.36", "4.6"};
        QTest::newRow("reciex3") << 3 << QStringList{"3.57", "5.1"} << QStringList{"3.22", "4.6"};
    }
    // The road of one exercise: "Calculatrice", the two quotients of the
    // statement's lengths, each copied as the calculator shows it; every
    // return to the page puts the focus into the first answer box, after the
    // reveal too; closing the page closes the calculator.
    void calculatorAndFocus()
    {
        QFETCH(int, number);
        QFETCH(QStringList, firstQuotient);
        QFETCH(QStringList, secondQuotient);
        ParallelismExercisePage *page = openExercise(number);
        QVERIFY(page);
        pupil::click(page->calculatorButton());
        // The button opens the calculator as a window of its own, so the test fetches it from the
        // registry by name instead of looking for it inside the page.
        auto *calculator = qobject_cast<tools::Calculator *>(classroom_.registry().window(QStringLiteral("minical3")));
        QVERIFY(calculator);
        QVERIFY(QTest::qWaitForWindowActive(calculator));

        // Brings the calculator to the front, divides the first operand by the second and returns
        // the result as displayed, so {"3", "5"} should give "0.6". It returns text and not a
        // number because the pupil copies what is on the screen.
        auto divide = [&](const QStringList &operands) {
            calculator->activateWindow();
            (void)QTest::qWaitForWindowActive(calculator);
            // Box 0 takes the dividend and box 1 the divisor. Their content is selected first so
            // that operands left from an earlier call are replaced.
            for (int k = 0; k < 2; ++k) {
                calculator->text1(k)->selectAll();
                pupil::type(calculator->text1(k), operands[k]);
            }
            pupil::click(calculator->command2());
            return calculator->text2()->text();
        };
        // Activates the page without touching the focus, then reports whether the window became
        // active and the first answer box has the focus. Setting the focus here would hide a page
        // that fails to do it.
        auto backToPage = [&] {
            page->activateWindow();
            return QTest::qWaitForWindowActive(page) && QApplication::focusWidget() == page->answer(FirstAnswer);
        };

        const QString first = divide(firstQuotient);
        QVERIFY(backToPage());
        QTest::keyClicks(page->answer(FirstAnswer), first); // where the focus is
        const QString second = divide(secondQuotient);
        QVERIFY(backToPage());
        pupil::type(page->answer(SecondAnswer), second);
        pupil::click(page->checkButton());
        // The boxes must still hold the calculator's own text after the check, which also proves
        // that its way of writing the quotient is one the page accepts.
        QCOMPARE(page->answer(FirstAnswer)->text(), first);
        QCOMPARE(page->answer(SecondAnswer)->text(), second);
        QVERIFY(solutionShown(page));

        // The calculator stays open after the reveal; coming back still
        // focuses the first box.
        QVERIFY(classroom_.registry().isOpen(QStringLiteral("minical3")));
        // The quotient is not used this time. The call only makes the calculator the active
        // window, so that the return to the page is a real change of window.
        divide(firstQuotient);
        QVERIFY(backToPage());

        // A QPointer becomes null when its object is destroyed, so it can tell a deleted
        // calculator from one that is merely closed or hidden. The plain calculator pointer must
        // not be used after the close below.
        QPointer<QWidget> calculatorAlive = calculator;
        page->close();
        // An object released with deleteLater lives until its deferred delete event is handled.
        // Sending those events now completes the deletion before the checks that follow.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!classroom_.registry().isOpen(QStringLiteral("minical3")));
        QVERIFY(calculatorAlive.isNull());

        // The variable is given the new page before any further use, as the old one was closed
        // above. The reopened exercise must have kept neither the answers nor the revealed
        // solution.
        page = openExercise(number);
        QVERIFY(page);
        QVERIFY(solutionHidden(page));
        QVERIFY(toolsShown(page));
        QVERIFY(page->answer(FirstAnswer)->text().isEmpty());
    }

    // Closing an exercise closes "a / b" whichever page opened it and leaves
    // "(a x b)/c" alone.
    void closingClosesTheQuotientCalculatorOnly()
    {
        ParallelismExercisePage *first = openExercise(1);
        QVERIFY(first);
        // The first exercise opens the quotient calculator, but it is the third one that gets
        // closed further down. The calculator must go all the same, while the first exercise stays
        // open.
        pupil::click(first->calculatorButton());
        classroom_.registry().show(QStringLiteral("minical2"));
        ParallelismExercisePage *other = openExercise(3);
        QVERIFY(other);
        other->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!classroom_.registry().isOpen(QStringLiteral("minical3")));
        QVERIFY(classroom_.registry().isOpen(QStringLiteral("minical2")));
        QVERIFY(classroom_.registry().isOpen(QStringLiteral("reciex1")));
    }

    // --- Centroid reminder ---------------------------------------------------

    // The statement over the figure, which fills the window.
    void reminderPage()
    {
        auto *page = qobject_cast<page::Page *>(classroom_.registry().show(QStringLiteral("p")));
        QVERIFY(page);
        QVERIFY(QTest::qWaitForWindowExposed(page));
        QCOMPARE(page->windowTitle(), QStringLiteral("Propriété du centre de gravité"));
        page::TextBox *statement = page->text3(0);
        QCOMPARE(statement->text(), QStringLiteral("Le centre de gravité d'un triangle est au tiers de chacune des "
                                                   "médianes à partir de leur pied\r\n"));
        QVERIFY(statement->isLocked());
        QVERIFY(statement->isMultiLine());
        // The rectangle is converted by the page's scale as a whole, position and size together,
        // so the comparison with the widget's geometry needs no tolerance.
        QCOMPARE(statement->geometry(), page->scale().toPixels(QRectF(120, 0, 6012, 612)));
        QCOMPARE(page->figure()->pos(), QPoint(0, 0));
        QCOMPARE(page->figure()->size(), page->scale().toPixels(page::screenSizeInTwips()));
        // The statement lies in front of the figure's corner.
        QWidget *atCorner = page->childAt(statement->geometry().center());
        QVERIFY(atCorner == statement || statement->isAncestorOf(atCorner));
        // A second show brings the same page to the front.
        QCOMPARE(classroom_.registry().show(QStringLiteral("p")), page);
    }

    // Nothing locks the figure: the medians' thirds hold whatever vertex the
    // pupil drags; closing and reopening brings the stored triangle back.
    void reminderThirdsHold()
    {
        auto *page = qobject_cast<page::Page *>(classroom_.registry().show(QStringLiteral("p")));
        QVERIFY(page);
        figure::FigureControl *figure = page->figure();
        // The lambda captures the figure pointer by reference. Once the page has been reopened and
        // the pointer reassigned, the same lambda reads the new figure.
        auto at = [&](const char *name) { return pupil::pointOf(figure, QString::fromUtf8(name)); };
        // The starting positions are copied before any drag and compared with the reopened page at
        // the end.
        const QPointF a = at("A"), b = at("B"), c = at("C");

        struct Median
        {
            const char *vertex, *foot, *mark;
        };
        // Each row names a vertex, the foot of its median on the opposite side, and the mark that
        // must stay one third of the way down from the vertex.
        const Median medians[] = {{"A", "A'", "J"}, {"B", "B'", "K"}, {"C", "C'", "L"}};
        auto thirdsHold = [&] {
            for (const Median &m : medians) {
                const QPointF vertex = at(m.vertex), foot = at(m.foot), mark = at(m.mark), g = at("G");
                // For a vertex at (0, 0) and its foot at (90, 30), the mark belongs at (30, 10)
                // and G at (60, 20). G is tested against all three medians, so it must be their
                // common point.
                const QPointF third = vertex + (foot - vertex) / 3.0;
                const QPointF twoThirds = vertex + (foot - vertex) * (2.0 / 3.0);
                // A distance of up to 1 is allowed on each point, which leaves room for rounding
                // in the drawn positions.
                if (QLineF(mark, third).length() > 1.0 || QLineF(g, twoThirds).length() > 1.0)
                    return false;
            }
            return true;
        };
        // Checked once before any drag, so a failure in the loop can be put down to the movement.
        QVERIFY(thirdsHold());
        const QPointF offsets[] = {{60, -40}, {-50, 30}, {45, 55}};
        int k = 0;
        // The drags add up: B is moved in the triangle that A's drag left behind, and C after
        // both. The offsets are taken in the same order as the vertices.
        for (const char *vertex : {"A", "B", "C"}) {
            const QPointF before = at(vertex);
            pupil::dragBy(figure, QString::fromLatin1(vertex), offsets[k++]);
            // Proves that the vertex really followed the drag; on a locked figure the thirds would
            // hold without testing anything. The shortest offset, (-50, 30), is about 58 long,
            // well above the limit of 20.
            QVERIFY2(QLineF(before, at(vertex)).length() > 20, vertex);
            QVERIFY2(thirdsHold(), vertex);
        }

        page->close();
        // The old page has to be gone before the next show, because showing a page that is still
        // open returns that same page, with the dragged triangle.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        page = qobject_cast<page::Page *>(classroom_.registry().show(QStringLiteral("p")));
        QVERIFY(page);
        figure = page->figure();
        // Each vertex was dragged more than 20 away from its start, so finding all three back in
        // place shows that the drags were not kept.
        QVERIFY(QLineF(at("A"), a).length() < samePlace);
        QVERIFY(QLineF(at("B"), b).length() < samePlace);
        QVERIFY(QLineF(at("C"), c).length() < samePlace);
    }
};

// Supplies the main function, with the QApplication that widgets need. The moc file is included
// after it because the class with Q_OBJECT is defined in this source file and not in a header.
QTEST_MAIN(ConverseExercises)
#include "test_converse_exercises.moc"
