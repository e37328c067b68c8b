// Pictures of the chapter's pages in the states a pupil reaches, compared
// with their references (support/reference_pictures.h). The test runs once per
// screen size, each size with its own references.

#include "chapters/common/converse_intro_page.h"
#include "chapters/common/parallelism_exercise_page.h"
#include "chapters/converse/space_exercise_page.h"
#include "chapters/converse/space_remark_page.h"
#include "tests/support/compared_pictures.h"
#include "tests/support/pupil.h"

using namespace thales;
using namespace thales::chapters::parallelism;

class ConverseShots : public QObject
{
    Q_OBJECT

    pupil::Classroom classroom_;

    ComparedPictures pictures_;

    // The page fills the screen and looks as its reference `name` shows.
    void compare(QWidget *page, const QString &name) { pictures_.page(page, name); }

private slots:
    void initTestCase() { QVERIFY(classroom_.start()); }
    void cleanup() { classroom_.closePages(); }
    void cleanupTestCase()
    {
        classroom_.stop();
        pictures_.finish();
    }

    // recithales1 once both places of N have been found and "Continuer" pressed.
    // The page draws M's place at each opening: the pictures have M where
    // the pupil of the references found it, AM = 0.5 AB.
    void searchEnded()
    {
        classroom_.chooseItemOf(QStringLiteral("recithales1"));
        QCoreApplication::processEvents();
        auto *page = classroom_.page<chapters::ConverseIntroPage>(QStringLiteral("recithales1"));
        QVERIFY(page);
        figure::FigureControl *figure = page->figure();
        figure->fixer_reel_libre(QStringLiteral("xm"), 0.5);
        pupil::dragOnto(figure, QStringLiteral("N"), QStringLiteral("N1"));
        pupil::click(page->continueButton());
        pupil::dragOnto(figure, QStringLiteral("N"), QStringLiteral("N2"));
        compare(page, QStringLiteral("recithales1-mirror-found"));
        pupil::click(page->continueButton());
        QCOMPARE(page->text3()->text(), QStringLiteral("Les deux solutions ont été trouvées"));
        compare(page, QStringLiteral("recithales1-both-found"));
    }

    void converseStatement()
    {
        classroom_.chooseItemOf(QStringLiteral("recithales0"));
        QWidget *page = classroom_.registry().window(QStringLiteral("recithales0"));
        QVERIFY(page);
        compare(page, QStringLiteral("recithales0"));
    }

    void solvedExercise()
    {
        classroom_.chooseItemOf(QStringLiteral("reciex1"));
        auto *page = classroom_.page<chapters::ParallelismExercisePage>(QStringLiteral("reciex1"));
        QVERIFY(page);
        pupil::type(page->answer(FirstAnswer), QStringLiteral("0.6"));
        pupil::type(page->answer(SecondAnswer), QStringLiteral(" .6"));
        pupil::click(page->checkButton());
        QVERIFY(page->checkButton()->isHidden());
        compare(page, QStringLiteral("reciex1-solved"));
    }

    // The space exercise as loaded and solved.
    void spaceExercise()
    {
        classroom_.chooseItemOf(QStringLiteral("reciex4"));
        auto *page = classroom_.page<converse::SpaceExercisePage>(QStringLiteral("reciex4"));
        QVERIFY(page);
        compare(page, QStringLiteral("reciex4"));
        for (QChar c : QStringLiteral("33"))
            QTest::keyClick(QApplication::focusWidget(), c.toLatin1());
        pupil::click(page->checkButton());
        QVERIFY(!page->remarkButton()->isHidden());
        compare(page, QStringLiteral("reciex4-solved"));
    }

    // The remark page as loaded and after each of its five buttons.
    void spaceRemark()
    {
        auto *page = qobject_cast<converse::SpaceRemarkPage *>(
            classroom_.registry().show(QStringLiteral("reciex4rem")));
        QVERIFY(page);
        compare(page, QStringLiteral("reciex4rem"));
        for (int i = 0; i < 5; ++i) {
            pupil::click(page->pairButton(i));
            compare(page, QStringLiteral("reciex4rem-%1").arg(i + 1));
        }
    }

    void centroidReminder()
    {
        QWidget *page = classroom_.registry().show(QStringLiteral("p"));
        QVERIFY(page);
        compare(page, QStringLiteral("p"));
    }
};

QTEST_MAIN(ConverseShots)
#include "test_converse_shots.moc"
