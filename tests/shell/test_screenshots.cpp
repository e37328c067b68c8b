// Pictures of the shell's windows, written to the build tree's shots folder, for a person
// to look at: the main window at 1920 x 1080, the about box and both
// calculators with a result.
#include "app/program.h"
#include "tools/calculator.h"

#include <QDir>
#include <QMainWindow>
#include <QTest>

namespace {

QString shot(const QString &name) { return QDir(QStringLiteral(THALES_SHOTS_DIR)).filePath(name); }

bool saved(QWidget *window, const QString &name)
{
    const QImage image = window->grab().toImage();
    return !image.isNull() && image.save(shot(name));
}

} // namespace

class ScreenshotsTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { QVERIFY(QDir().mkpath(QStringLiteral(THALES_SHOTS_DIR))); }
    void mainWindowAndAboutBox();
    void calculators_data();
    void calculators();
};

void ScreenshotsTest::mainWindowAndAboutBox()
{
    thales::app::Program program;
    QWidget *main = program.start();
    QVERIFY(QTest::qWaitForWindowExposed(main));
    main->showNormal();
    main->resize(1920, 1080);
    QTRY_COMPARE(main->size(), QSize(1920, 1080));
    QVERIFY(!main->grab().toImage().allGray());
    QVERIFY(saved(main, QStringLiteral("main_window.png")));

    QWidget *about = program.registry().show(QStringLiteral("athales"));
    QVERIFY(QTest::qWaitForWindowExposed(about));
    QVERIFY(saved(about, QStringLiteral("about_box.png")));
}

void ScreenshotsTest::calculators_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("typed");
    QTest::newRow("minical2") << "minical2" << QStringList{"1.57", "6.24", "2.37"};
    QTest::newRow("minical3") << "minical3" << QStringList{"2", "3"};
}

void ScreenshotsTest::calculators()
{
    QFETCH(QString, name);
    QFETCH(QStringList, typed);
    thales::app::Program program;
    auto *calculator = qobject_cast<thales::tools::Calculator *>(program.registry().show(name));
    QVERIFY(calculator);
    QVERIFY(QTest::qWaitForWindowActive(calculator));
    for (int k = 0; k < typed.size(); ++k) {
        QTest::mouseClick(calculator->text1(k)->viewport(), Qt::LeftButton);
        QTest::keyClicks(calculator->text1(k), typed[k]);
    }
    QTest::mouseClick(calculator->command2(), Qt::LeftButton);
    QVERIFY(saved(calculator, name + QStringLiteral(".png")));
}

QTEST_MAIN(ScreenshotsTest)
#include "test_screenshots.moc"
