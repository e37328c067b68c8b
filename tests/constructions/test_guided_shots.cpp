// Pictures of the guided construction pages after some of their steps,
// compared with their references (support/reference_pictures.h). The test
// runs once per screen size, each size with its own references.
#include "guided_pupil.h"

#include "app/program.h"
#include "support/reference_pictures.h"

using thales::chapters::GuidedPage;

class GuidedShots : public QObject
{
    Q_OBJECT
    thales::support::ReferencePictures references_{QStringLiteral(THALES_GOLDEN_DIR),
                                                   QStringLiteral(THALES_GOLDEN_OUT)};

private slots:
    void cleanupTestCase()
    {
        const QString left = references_.removeUnused();
        QVERIFY2(left.isEmpty(), qPrintable(left));
    }

    void afterSteps_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QList<int>>("shotAfter"); // clicks on "Suite" after which the page is compared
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
        int clicks = 0;
        for (int after : shotAfter) {
            guided::clickSuite(page, after - clicks);
            clicks = after;
            const QString difference = references_.checkPage(QStringLiteral("%1-step%2").arg(name).arg(page->step()),
                                                             page);
            QVERIFY2(difference.isEmpty(), qPrintable(difference));
        }
    }
};

QTEST_MAIN(GuidedShots)
#include "test_guided_shots.moc"
