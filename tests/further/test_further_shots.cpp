// Pictures of the "Autres exercices" pages in the states a pupil reaches,
// compared with their references (support/reference_pictures.h). The test
// runs once per screen size, each size with its own references.

#include "chapters/common/guided_page.h"
#include "chapters/common/length_exercise_page.h"
#include "chapters/common/parallelism_exercise_page.h"
#include "tests/support/compared_pictures.h"
#include "tests/support/pupil.h"

using namespace thales;
namespace exercise = chapters::exercise;
using namespace chapters::parallelism;

// Each picture slot opens one page, brings it to a chosen state, checks a visible sign of that
// state and only then passes the page to compare(). The slots share one classroom, started before
// the first of them, and one picture comparer, finished after the last. Pages are closed after
// every slot and data row, so none starts with a window left by another.
class FurtherShots : public QObject
{
    Q_OBJECT

    pupil::Classroom classroom_;

    // The number completes a name that serves both as menu item and as window name: 6 gives
    // "autresex6". Callers check the result before using it.
    template <typename PageType>
    PageType *open(int number)
    {
        const QString name = QStringLiteral("autresex%1").arg(number);
        classroom_.chooseItemOf(name);
        return classroom_.page<PageType>(name);
    }

    ComparedPictures pictures_;

    // The page fills the screen and looks as its reference `name` shows.
    void compare(QWidget *page, const QString &name) { pictures_.page(page, name); }

private slots:
    void initTestCase() { QVERIFY(classroom_.start()); }
    void cleanup() { classroom_.closePages(); }
    // Qt Test runs this once, after the last slot, so finish() comes after every comparison.
    void cleanupTestCase()
    {
        classroom_.stop();
        pictures_.finish();
    }

    void lengthExerciseAfterBien()
    {
        auto *page = open<chapters::LengthExercisePage>(1);
        QVERIFY(page);
        // The typed values agree with each other: 6.24 × 1.57 / 2.37 is about 4.13, entered as
        // 4.1.
        const std::array<std::pair<int, const char *>, 10> solution = {{
            {6, "EI"},
            {7, "EF"},
            {8, "EJ"},
            {10, "2.37"},
            {11, "6.24"},
            {12, "1.57"},
            {exercise::LeftFactor, "2.37"},
            {exercise::FirstRightFactor, "6.24"},
            {exercise::SecondRightFactor, "1.57"},
            {exercise::Answer, "4.1"},
        }};
        for (const auto &[box, text] : solution)
            pupil::type(page->text1(box), QString::fromLatin1(text));
        pupil::click(page->command2());
        // A failed check leaves the slot here, so a page in another state is never compared.
        QCOMPARE(page->text3()->text(), QStringLiteral("Bien"));
        compare(page, QStringLiteral("autresex1-bien"));
    }

    void parallelismExerciseRevealed()
    {
        auto *page = open<chapters::ParallelismExercisePage>(5);
        QVERIFY(page);
        pupil::type(page->answer(FirstAnswer), QStringLiteral("1.304"));
        pupil::type(page->answer(SecondAnswer), QStringLiteral("1.3"));
        pupil::click(page->checkButton());
        QVERIFY(!page->text1(Conclusion)->isHidden());
        compare(page, QStringLiteral("autresex5-revealed"));
    }

    void proofAfterItsLastStep()
    {
        auto *page = open<chapters::GuidedPage>(6);
        QVERIFY(page);
        for (int k = 0; k < 5; ++k)
            pupil::click(page->command1());
        // The button is disabled once the fifth step is shown, which confirms that all five clicks
        // counted.
        QVERIFY(!page->command1()->isEnabled());
        compare(page, QStringLiteral("autresex6-step5"));
    }

    void reminders_data()
    {
        QTest::addColumn<QString>("name");
        for (const char *name : {"d", "p1", "p2"})
            QTest::newRow(name) << QString::fromLatin1(name);
    }
    void reminders()
    {
        QFETCH(QString, name);
        // Opened straight from the registry, without the menu or the proof's buttons; the row's
        // name is both window and reference name.
        QWidget *page = classroom_.registry().show(name);
        QVERIFY(page);
        compare(page, name);
    }
};

QTEST_MAIN(FurtherShots)
#include "test_further_shots.moc"
