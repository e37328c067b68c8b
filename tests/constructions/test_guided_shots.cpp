// Pictures of the guided construction pages after some of their steps, written
// into the build tree's shots folder for a person to look at, at the size of
// the screen this test runs on.
#include "guided_pupil.h"

#include "app/program.h"

#include <QDir>

using thales::chapters::GuidedPage;

class GuidedShots : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { QVERIFY(QDir().mkpath(QStringLiteral(THALES_SHOTS_DIR))); }

    void afterSteps_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QList<int>>("shotAfter"); // clicks on "Suite" after which a picture is taken
        QTest::newRow("cons1voir") << "cons1voir" << QList<int>{2, 4, 6};
        QTest::newRow("cons4p") << "cons4p" << QList<int>{1, 7};
    }
    void afterSteps()
    {
        QFETCH(QString, name);
        QFETCH(QList<int>, shotAfter);
        thales::app::Program program;
        QWidget *main = program.start();
        pupil::chooseItemOf(main, name);
        auto *page = pupil::page<GuidedPage>(program, name);
        QVERIFY(page);
        QVERIFY(QTest::qWaitForWindowExposed(page));
        QCOMPARE(page->size(), page->screen()->size());
        int clicks = 0;
        for (int after : shotAfter) {
            guided::clickSuite(page, after - clicks);
            clicks = after;
            const QImage image = page->grab().toImage();
            QVERIFY(!image.isNull());
            const QString file = QStringLiteral("%1-step%2.png").arg(name).arg(page->step());
            QVERIFY(image.save(QDir(QStringLiteral(THALES_SHOTS_DIR)).filePath(file)));
        }
    }
};

QTEST_MAIN(GuidedShots)
#include "test_guided_shots.moc"
