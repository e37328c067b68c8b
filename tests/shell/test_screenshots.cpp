// The shell's windows compared with their pictures (support/reference_pictures.h):
// the main window filling the screen, the about box and both calculators with
// a result. The test runs once per classroom screen, each with its own pictures.
#include "app/program.h"
#include "tests/support/compared_pictures.h"
#include "tools/calculator.h"

#include <QMainWindow>
#include <QScreen>
#include <QTest>

class ScreenshotsTest : public QObject
{
    Q_OBJECT
    ComparedPictures pictures_;

    void compare(QWidget *window, const QString &name) { pictures_.window(window, name); }

private slots:
    // Runs once after the last test function, when the pictures of all windows have been through
    // pictures_.
    void cleanupTestCase() { pictures_.finish(); }
    void mainWindowAndAboutBox();
    void calculators_data();
    void calculators();
};

void ScreenshotsTest::mainWindowAndAboutBox()
{
    thales::app::Program program;
    QWidget *main = program.start();
    QVERIFY(QTest::qWaitForWindowExposed(main));
    // Retried until it holds, because the window system may give the window its full size some
    // time after it is first exposed.
    QTRY_COMPARE(main->size(), main->screen()->availableSize());
    // A window without any colour is rejected before its picture is compared.
    QVERIFY(!main->grab().toImage().allGray());
    compare(main, QStringLiteral("main_window"));

    compare(program.registry().show(QStringLiteral("athales")), QStringLiteral("about_box"));
}

void ScreenshotsTest::calculators_data()
{
    // The k-th string is typed into text1(k), so the length of the list is the number of boxes
    // filled: three for "minical2", two for "minical3".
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
        // The click goes to the viewport, the child widget that receives the mouse in a scrolling
        // text box, and gives the box the focus before the keys.
        QTest::mouseClick(calculator->text1(k)->viewport(), Qt::LeftButton);
        QTest::keyClicks(calculator->text1(k), typed[k]);
    }
    QTest::mouseClick(calculator->command2(), Qt::LeftButton);
    compare(calculator, name);
}

QTEST_MAIN(ScreenshotsTest)
#include "test_screenshots.moc"
