// Pictures of the chapter's pages in the states a pupil reaches, written to
// the build tree's shots folder for a person to look at. The test runs once
// per screen size; each run writes its own folder.

#include "chapters/common/parallelism_exercise_page.h"
#include "chapters/converse/space_exercise_page.h"
#include "chapters/converse/space_remark_page.h"
#include "direct/pupil.h"

#include <QDir>

#include <memory>

using namespace thales;
using namespace thales::chapters::parallelism;

class ConverseShots : public QObject
{
    Q_OBJECT

    std::unique_ptr<app::Program> program_;
    QWidget *main_ = nullptr;

    static bool saved(QWidget *page, const QString &name)
    {
        if (!QTest::qWaitForWindowExposed(page))
            return false;
        QCoreApplication::processEvents();
        const QImage image = page->grab().toImage();
        return image.size() == page->screen()->size() &&
               image.save(QDir(QStringLiteral(THALES_SHOTS)).filePath(name + QStringLiteral(".png")));
    }

private slots:
    void initTestCase()
    {
        QVERIFY(QDir().mkpath(QStringLiteral(THALES_SHOTS)));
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

    void solvedExercise()
    {
        pupil::choose(main_, QStringLiteral("menuex1réci"));
        auto *page = pupil::page<chapters::ParallelismExercisePage>(*program_, QStringLiteral("reciex1"));
        QVERIFY(page);
        pupil::type(page->answer(FirstAnswer), QStringLiteral("0.6"));
        pupil::type(page->answer(SecondAnswer), QStringLiteral(" .6"));
        pupil::click(page->checkButton());
        QVERIFY(page->checkButton()->isHidden());
        QVERIFY(saved(page, QStringLiteral("reciex1-solved")));
    }

    // The space exercise as loaded and solved.
    void spaceExercise()
    {
        pupil::choose(main_, QStringLiteral("menuréciex4"));
        auto *page = pupil::page<converse::SpaceExercisePage>(*program_, QStringLiteral("reciex4"));
        QVERIFY(page);
        QVERIFY(saved(page, QStringLiteral("reciex4")));
        for (QChar c : QStringLiteral("33"))
            QTest::keyClick(QApplication::focusWidget(), c.toLatin1());
        pupil::click(page->checkButton());
        QVERIFY(!page->remarkButton()->isHidden());
        QVERIFY(saved(page, QStringLiteral("reciex4-solved")));
    }

    // The remark page as loaded and after each of its five buttons.
    void spaceRemark()
    {
        auto *page = qobject_cast<converse::SpaceRemarkPage *>(program_->registry().show(QStringLiteral("reciex4rem")));
        QVERIFY(page);
        QVERIFY(saved(page, QStringLiteral("reciex4rem")));
        for (int i = 0; i < 5; ++i) {
            pupil::click(page->pairButton(i));
            QVERIFY(saved(page, QStringLiteral("reciex4rem-%1").arg(i + 1)));
        }
    }

    void centroidReminder()
    {
        QWidget *page = program_->registry().show(QStringLiteral("p"));
        QVERIFY(page);
        QVERIFY(saved(page, QStringLiteral("p")));
    }
};

QTEST_MAIN(ConverseShots)
#include "test_converse_shots.moc"
