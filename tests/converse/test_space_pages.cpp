// The space exercise "Exercice 4" and its remark page, worked as a pupil works
// them: the menu item, characters typed one by one where the focus is, button
// clicks, drags on the tetrahedron.

#include "chapters/converse/space_exercise_page.h"
#include "chapters/converse/space_remark_page.h"
#include "direct/pupil.h"
#include "figure/space_control.h"

#include <memory>

using namespace thales;
using namespace thales::chapters::parallelism;
using converse::SpaceExercisePage;
using converse::SpaceRemarkPage;

namespace {

// The seventeen boxes of the model solution, by array and index.
const QList<QPair<int, int>> solutionBoxes = {
    {1, 0}, {1, 3}, {1, 4}, {1, 5}, {1, 10}, {1, 11}, {1, 12}, {1, 13}, {1, 14}, {1, 15}, {1, 16},
    {2, 1}, {2, 3}, {2, 10}, {2, 11}, {2, 12}, {2, 13},
};

int solutionBoxesShown(page::Page *page)
{
    int shown = 0;
    for (const auto &[array, index] : solutionBoxes)
        shown += !(array == 1 ? page->text1(index) : page->text2(index))->isHidden();
    return shown;
}

// Types each character into whatever box has the focus then, as a keyboard does.
void typeWhereFocused(const QString &text)
{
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
    for (QChar c : text) {
        box->setFocus(Qt::MouseFocusReason);
        QTest::keyClick(box, Qt::Key_End);
        QTest::keyClick(box, c.toLatin1());
    }
}

// The objects of the figure that are drawn now.
QStringList drawn(const figure::SpaceFigureControl *figure)
{
    QStringList names;
    for (int i = 0; i < figure->space().count(); ++i)
        if (!figure->figure().object(i).style.hidden && isDefined(figure->space().value(i)))
            names << figure->figure().object(i).name;
    return names;
}

} // namespace

class SpacePages : public QObject
{
    Q_OBJECT

    std::unique_ptr<app::Program> program_;
    QWidget *main_ = nullptr;

    SpaceExercisePage *openExercise()
    {
        pupil::choose(main_, QStringLiteral("menuréciex4"));
        auto *page = pupil::page<SpaceExercisePage>(*program_, QStringLiteral("reciex4"));
        return page && QTest::qWaitForWindowActive(page) ? page : nullptr;
    }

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
    void cleanup() { pupil::closePages(*program_); }
    void cleanupTestCase()
    {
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
        QCOMPARE(solutionBoxesShown(page), 0);
        QVERIFY(page->answer(FirstAnswer)->text().isEmpty() && page->answer(SecondAnswer)->text().isEmpty());
        QCOMPARE(QApplication::focusWidget(), page->answer(FirstAnswer));
        QVERIFY(!page->controls().contains(QStringLiteral("Command2"), page::noIndex)); // no calculator
        QVERIFY(qobject_cast<figure::SpaceFigureControl *>(page->figure()));
        // The wide figure layout on the 1920 x 1080 screen.
        QCOMPARE(page->figure()->geometry(), QRect(768, 0, 1152, 1080));
    }

    // The first character typed sends the focus on: 1 then 2 fill both boxes.
    void focusMovesOnByItself()
    {
        SpaceExercisePage *page = openExercise();
        QVERIFY(page);
        typeWhereFocused(QStringLiteral("12"));
        QCOMPARE(page->answer(FirstAnswer)->text(), QStringLiteral("1"));
        QCOMPARE(page->answer(SecondAnswer)->text(), QStringLiteral("2"));
        QCOMPARE(QApplication::focusWidget(), page->answer(SecondAnswer));
    }

    void check_data()
    {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::addColumn<QString>("firstAfter");
        QTest::addColumn<QString>("secondAfter");
        QTest::addColumn<bool>("solved");
        QTest::newRow("3 and 3") << "3" << "3" << "3" << "3" << true;
        QTest::newRow("3 and 4") << "3" << "4" << "3" << "?" << false;
        QTest::newRow("both empty") << "" << "" << "?" << "?" << false;
        QTest::newRow("leading blank") << " 3" << "3" << " 3" << "3" << true;
        QTest::newRow("3.0") << "3.0" << "3" << "3.0" << "3" << true;
        QTest::newRow("03") << "03" << "03" << "03" << "03" << true;
        QTest::newRow("3,5 reads 3") << "3,5" << "3" << "3,5" << "3" << true;
        QTest::newRow("1/3 reads 1") << "1/3" << "3" << "?" << "3" << false;
        QTest::newRow("4 and 3") << "4" << "3" << "?" << "3" << false;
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
        QCOMPARE(page->answer(FirstAnswer)->text(), first);
        QCOMPARE(page->answer(SecondAnswer)->text(), second);
        pupil::click(page->checkButton());
        QCOMPARE(page->answer(FirstAnswer)->text(), firstAfter);
        QCOMPARE(page->answer(SecondAnswer)->text(), secondAfter);
        QCOMPARE(solutionBoxesShown(page), solved ? 17 : 0);
        QCOMPARE(page->checkButton()->isHidden(), solved);
        QCOMPARE(page->text2(Prompt)->isHidden(), solved);
        QCOMPARE(page->remarkButton()->isHidden(), !solved);
        // The question and both "P" stay.
        for (Text2Role bar : {FirstAnswerBar, SecondAnswerBar, QuestionFirstBar})
            QVERIFY(!page->text2(bar)->isHidden());
        QVERIFY(!page->reminderButton(0)->isHidden() && !page->reminderButton(1)->isHidden());
        if (firstAfter == "?" || secondAfter == "?")
            QCOMPARE(QApplication::focusWidget(), page->answer(SecondAnswer));
    }

    void correctedAnswerPassesNextTime()
    {
        SpaceExercisePage *page = openExercise();
        QVERIFY(page);
        typeWhereFocused(QStringLiteral("34"));
        pupil::click(page->checkButton());
        QCOMPARE(page->answer(SecondAnswer)->text(), QStringLiteral("?"));
        page->answer(SecondAnswer)->selectAll();
        typeWhereFocused(QStringLiteral("3"));
        QCOMPARE(page->answer(SecondAnswer)->text(), QStringLiteral("3"));
        pupil::click(page->checkButton());
        QCOMPARE(solutionBoxesShown(page), 17);
        QCOMPARE(page->text1(Conclusion)->text(), QStringLiteral("donc (G1G2) et (AB) sont parallèles"));
        QCOMPARE(page->text1(Conclusion)->foreground(), QColor(255, 0, 0));
        QCOMPARE(page->text1(PointsOrder)->text(), QStringLiteral("et I, G1, B et I, G2, A"));
        QCOMPARE(page->text1(SecondLineFirstDenominator)->text(), QStringLiteral("IB "));
        QCOMPARE(page->text1(FirstLineFirstDenominator)->text(), QStringLiteral("IB"));
    }

    // Both "P" show the one centroid reminder; coming back puts the focus
    // into the first box again.
    void reminderButtons()
    {
        SpaceExercisePage *page = openExercise();
        QVERIFY(page);
        typeWhereFocused(QStringLiteral("1"));
        pupil::click(page->reminderButton(0));
        QWidget *reminder = program_->registry().window(QStringLiteral("p"));
        QVERIFY(reminder);
        QVERIFY(QTest::qWaitForWindowActive(reminder));
        pupil::click(page->reminderButton(1));
        QCOMPARE(program_->registry().window(QStringLiteral("p")), reminder);
        QVERIFY(program_->registry().isOpen(QStringLiteral("reciex4")));
        QVERIFY(QTest::qWaitForWindowActive(reminder));
        page->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(page));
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
        QPointer<SpaceExercisePage> gone(page);
        pupil::click(page->remarkButton());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!gone);
        QVERIFY(!program_->registry().isOpen(QStringLiteral("reciex4")));
        QVERIFY(pupil::page<SpaceRemarkPage>(*program_, QStringLiteral("reciex4rem")));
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
        QCOMPARE(drawn(figure), (QStringList{"A", "D", "C", "B", "t"}));
    }

    void remarkLines()
    {
        QCOMPARE(converse::remarkLine("+G1"), QStringLiteral("Objet dessinable G1, particularités:rouge,trait épais"));
        QCOMPARE(converse::remarkLine("+(AC)"),
                 QStringLiteral("Objet dessinable (AC), particularités:rouge,trait épais"));
        QCOMPARE(converse::remarkLine("-G2"), QStringLiteral("Objet dessinable G2, particularités:non dessiné"));
        QCOMPARE(converse::remarkLine("-(CD)"), QStringLiteral("Objet dessinable (CD), particularités:non dessiné"));
    }

    void pairButtons_data()
    {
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
        for (int before : {button, (button + 2) % 5, button}) {
            pupil::click(page->pairButton(before));
        }
        QStringList expected{"A", "D", "C", "B", "t"};
        for (const QString &name : QStringList{"G2", "G1", "G3", "G4", "(AD)", "(CD)", "(BC)", "(BD)", "(G1G4)",
                                               "(G1G3)", "(G2G3)", "(G2G4)", "(AC)", "(G3G4)"})
            if (shown.contains(name))
                expected << name;
        QCOMPARE(drawn(figure), expected);
        for (const QString &name : shown) {
            const figure::Style &s = figure->figure().object(figure->figure().indexOf(name)).style;
            QVERIFY2(s.colour == figure::Colour::Red && s.thickStroke, qPrintable(name));
        }
    }
};

QTEST_MAIN(SpacePages)
#include "test_space_pages.moc"
