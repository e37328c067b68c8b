// In a run where no page has reseeded the program's generator, thales1 draws
// the same abscissa at every start, and "Autre figure" the next ones.

#include "chapters/direct/intro_page.h"
#include "pupil.h"

#include <QPointer>

using namespace thales;

class FirstDraw : public QObject
{
    Q_OBJECT
private slots:
    void thales1RepeatsFromRunToRun()
    {
        app::Program program;
        QWidget *main = program.start();

        direct::RandomGenerator fresh;
        const direct::AbscissaRange &range = direct::introInstances[0].abscissa;
        const double first = range.fromDraw(fresh.next());
        const double second = range.fromDraw(fresh.next());

        pupil::choose(main, QStringLiteral("menudirectintro1"));
        auto *page = pupil::page<direct::IntroPage>(program, QStringLiteral("thales1"));
        QVERIFY(page);
        QCOMPARE(page->abscissa(), first);
        QCOMPARE(page->figure()->valeur_objet(QStringLiteral("xm")), first);

        QPointer<QWidget> old = page;
        pupil::click(page->command1());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(old.isNull());
        page = pupil::page<direct::IntroPage>(program, QStringLiteral("thales1"));
        QVERIFY(page);
        QCOMPARE(page->abscissa(), second);
    }
};

QTEST_MAIN(FirstDraw)
#include "test_first_draw.moc"
