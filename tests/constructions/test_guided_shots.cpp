// Pictures of the guided construction pages after some of their steps,
// compared with their references (support/reference_pictures.h). The test
// runs once per screen size, each size with its own references.
#include "guided_pupil.h"

#include "app/program.h"
#include "tests/support/compared_pictures.h"

using thales::chapters::GuidedPage;

class GuidedShots : public QObject
{
    Q_OBJECT
    ComparedPictures pictures_;

private slots:
    void cleanupTestCase() { pictures_.finish(); }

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
            pictures_.page(page, QStringLiteral("%1-step%2").arg(name).arg(page->step()));
        }
    }
};

QTEST_MAIN(GuidedShots)
#include "test_guided_shots.moc"
