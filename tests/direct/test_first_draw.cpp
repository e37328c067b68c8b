// In a run where no page has reseeded the program's generator, thales1 draws
// the same abscissa at every start, and "Autre figure" the next ones.

#include "chapters/common/intro_page.h"
#include "tests/support/pupil.h"

#include <QPointer>

#include <cmath>

using namespace thales;

class FirstDraw : public QObject
{
    Q_OBJECT
private slots:
    void thales1RepeatsFromRunToRun()
    {
        app::Program program;
        QWidget *main = program.start();

        // thales1 draws 0.1 x (2 + floor(6 r)) from the generator's default state.
        chapters::RandomGenerator fresh;
        auto abscissaOf = [](double r) { return 0.1 * (2 + std::floor(6 * r)); };
        const double first = abscissaOf(fresh.next());
        const double second = abscissaOf(fresh.next());

        pupil::chooseItemOf(main, QStringLiteral("thales1"));
        auto *page = pupil::page<chapters::IntroPage>(program, QStringLiteral("thales1"));
        QVERIFY(page);
        QCOMPARE(page->abscissa(), first);
        QCOMPARE(page->figure()->valeur_objet(QStringLiteral("xm")), first);

        QPointer<QWidget> old = page;
        pupil::click(page->command1());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(old.isNull());
        page = pupil::page<chapters::IntroPage>(program, QStringLiteral("thales1"));
        QVERIFY(page);
        QCOMPARE(page->abscissa(), second);
    }
};

QTEST_MAIN(FirstDraw)
#include "test_first_draw.moc"
