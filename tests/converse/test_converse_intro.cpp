// The converse introduction pages and the statement of the converse, worked
// as a pupil works them: menu items, mouse drags on the figure at the drawn
// places of its points, button clicks.

#include "chapters/common/converse_intro_page.h"
#include "figure/plane/plane_control.h"
#include "numbers/numbers.h"
#include "tests/support/pupil.h"

#include <QLineF>
#include <QPointer>

#include <cmath>
#include <set>

using namespace thales;
using chapters::ConverseIntroPage;
namespace intro = chapters::intro;
namespace numbers = page::numbers;
using pupil::samePlace;

namespace {

const QString instruction = QStringLiteral(
    "On peut déplacer les points A, B, C puis on doit déplacer N pour que les quotients verts soient égaux");
const QString searchAgain = QStringLiteral("Déplacer N pour trouver une autre solution");
const QString bothFound = QStringLiteral("Les deux solutions ont été trouvées");

struct Messages
{
    QString parallel;
    QString mirror;
};

const Messages messages[] = {
    {QStringLiteral("Les quotients verts sont égaux et on admet que les droites rouges sont parallèles. Remarquer "
                    "que A, M, B et A, N , C sont alignés dans cet ordre"),
     QStringLiteral("Les quotients verts sont égaux et les droites rouges ne sont pas parallèles. Remarquer que A, "
                    "M, B sont alignés dans cet ordre mais pas A, N, C")},
    {QStringLiteral("Les quotients verts sont égaux et on admet que les droites rouges sont parallèles. Remarquer "
                    "que A, B, M et A, C, N  sont alignés dans cet ordre"),
     QStringLiteral("Les quotients verts sont égaux et les droites rouges ne sont pas parallèles. Remarquer que A, "
                    "B, M sont alignés dans cet ordre mais pas A, C, N")},
    {QStringLiteral("Les quotients verts sont égaux et on admet que les droites rouges sont parallèles. Remarquer "
                    "que B, A, M et C, A, N sont alignés dans cet ordre"),
     QStringLiteral("Les quotients verts sont égaux et les droites rouges ne sont pas parallèles. Remarquer que B, "
                    "A, M sont alignés dans cet ordre mais pas C, A, N")},
};

// Slides N a third of the way towards A, away from both places where the
// quotients are equal, and tells whether it moved.
bool slidesTowardsA(figure::FigureControl *figure)
{
    const QPointF n = pupil::pointOf(figure, QStringLiteral("N"));
    const QPointF towardsA = (pupil::pointOf(figure, QStringLiteral("A")) - n) / 3.0;
    pupil::drag(figure, n, n + towardsA);
    return QLineF(n, pupil::pointOf(figure, QStringLiteral("N"))).length() > QLineF({}, towardsA).length() / 2;
}

bool shows(page::TextBox *box) { return !box->isHidden(); }

// No box shows a number that the figure could not build.
bool noBrokenNumber(ConverseIntroPage *page)
{
    for (int k : {0, 1, 2, 3, 6, 9}) {
        const QString shown = page->text2(k)->text();
        if (shown.contains(QLatin1String("nan"), Qt::CaseInsensitive) ||
            shown.contains(QLatin1String("inf"), Qt::CaseInsensitive))
            return false;
    }
    return true;
}

// The six value boxes hold the figure's lengths and their quotients, as the
// figure has them now, with two decimals.
bool valuesFollowFigure(ConverseIntroPage *page)
{
    auto value = [&](const char *name) { return page->figure()->valeur_objet(QString::fromLatin1(name)); };
    return page->text2(0)->text() == numbers::display(value("am"), 2) &&
           page->text2(1)->text() == numbers::display(value("ab"), 2) &&
           page->text2(2)->text() == numbers::display(value("an"), 2) &&
           page->text2(3)->text() == numbers::display(value("ac"), 2) &&
           page->text2(intro::Quotient1Value)->text() == numbers::display(value("am") / value("ab"), 2) &&
           page->text2(intro::Quotient2Value)->text() == numbers::display(value("an") / value("ac"), 2);
}

// The two green quotients agree as closely as N within the position
// tolerance of its place allows.
bool quotientsAgree(ConverseIntroPage *page)
{
    const double first = numbers::read(page->text2(intro::Quotient1Value)->text());
    const double second = numbers::read(page->text2(intro::Quotient2Value)->text());
    const double ac = page->figure()->valeur_objet(QStringLiteral("ac"));
    return std::fabs(first - second) <= 0.05 / ac + 0.011;
}

// One data row for each of the three pages, by number.
void onePageARow()
{
    QTest::addColumn<int>("number");
    for (int number = 1; number <= 3; ++number)
        QTest::addRow("recithales%d", number) << number;
}

} // namespace

class ConverseIntro : public QObject
{
    Q_OBJECT

    pupil::Classroom classroom_;

    ConverseIntroPage *openIntro(int number)
    {
        const QString name = QStringLiteral("recithales%1").arg(number);
        classroom_.chooseItemOf(name);
        QCoreApplication::processEvents(); // the figure's first notification
        return classroom_.page<ConverseIntroPage>(name);
    }

    static bool locked(figure::FigureControl *figure, std::initializer_list<const char *> points)
    {
        for (const char *point : points)
            if (pupil::moves(figure, QString::fromLatin1(point)))
                return false;
        return true;
    }

private slots:
    void initTestCase() { QVERIFY(classroom_.start()); }
    void cleanup() { classroom_.closePages(); }
    void cleanupTestCase() { classroom_.stop(); }

    // --- Converse introduction pages ---------------------------------------

    void newPage_data()
    {
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("ab");
        QTest::addColumn<QString>("ac");
        QTest::addColumn<QString>("an");
        // The stored triangles, and N at the parameter 0.17267674231 on (AC).
        QTest::newRow("recithales1") << 1 << " 5.12"
                                     << " 4.59"
                                     << " .79";
        QTest::newRow("recithales2") << 2 << " 3.14"
                                     << " 2.83"
                                     << " .49";
        QTest::newRow("recithales3") << 3 << " 4.23"
                                     << " 3.27"
                                     << " .56";
    }
    // A new page: caption, instruction, no button, the table in its colours,
    // and the live values of the stored figure with M at the page's abscissa.
    void newPage()
    {
        QFETCH(int, number);
        QFETCH(QString, ab);
        QFETCH(QString, ac);
        QFETCH(QString, an);
        ConverseIntroPage *page = openIntro(number);
        QVERIFY(page);
        QCOMPARE(page->windowTitle(), QStringLiteral("Réciproque du théorème de Thalès : introduction %1").arg(number));
        QCOMPARE(page->text3()->text(), instruction);
        QVERIFY(page->restartButton()->isHidden());
        QVERIFY(page->continueButton()->isHidden());
        QCOMPARE(page->restartButton()->text(), QStringLiteral("Autre figure"));
        QCOMPARE(page->continueButton()->text(), QStringLiteral("Continuer"));
        const QStringList labels = {"AM =", "AB =", "AN =", "AC ="};
        for (int row = 0; row < 4; ++row)
            QCOMPARE(page->text1(row)->text(), labels[row]);
        QVERIFY(!page->controls().contains(QStringLiteral("Text1"), 4));
        const QColor green(0, 192, 0);
        QCOMPARE(page->text1(intro::Quotient1Numerator)->text(), QStringLiteral("AM "));
        QCOMPARE(page->text2(intro::Quotient1Bar)->text(), QStringLiteral("---- ="));
        QCOMPARE(page->text1(intro::Quotient1Denominator)->text(), QStringLiteral("AB "));
        QCOMPARE(page->text1(intro::Quotient2Numerator)->text(), QStringLiteral("AN"));
        QCOMPARE(page->text2(intro::Quotient2Bar)->text(), QStringLiteral("---- ="));
        QCOMPARE(page->text1(intro::Quotient2Denominator)->text(), QStringLiteral("AC"));
        for (int k : {6, 7, 8, 9}) {
            QCOMPARE(page->text1(k)->foreground(), green);
            QCOMPARE(page->text2(k)->foreground(), green);
            QVERIFY(shows(page->text1(k)));
            QVERIFY(shows(page->text2(k)));
        }
        QCOMPARE(page->text2(0)->foreground(), page->palette().color(QPalette::Text));

        const double abscissa = page->abscissa();
        QCOMPARE(page->figure()->valeur_objet(QStringLiteral("xm")), abscissa);
        QCOMPARE(page->text2(1)->text(), ab);
        QCOMPARE(page->text2(3)->text(), ac);
        QCOMPARE(page->text2(2)->text(), an);
        QCOMPARE(page->text2(intro::Quotient2Value)->text(), QStringLiteral(" .17"));
        QCOMPARE(page->text2(intro::Quotient1Value)->text(), numbers::display(std::fabs(abscissa), 2));
        // A, B, C and N are free; N slides towards A, away from its two places.
        for (const char *point : {"A", "B", "C"})
            QVERIFY2(pupil::moves(page->figure(), QString::fromLatin1(point)), point);
        QVERIFY(valuesFollowFigure(page));
        QVERIFY(slidesTowardsA(page->figure()));
        QVERIFY(valuesFollowFigure(page));
        QCOMPARE(page->text3()->text(), instruction);
    }

    void bothPositions_data()
    {
        QTest::addColumn<int>("number");
        QTest::addColumn<QPointF>("moveA");
        QTest::newRow("recithales1") << 1 << QPointF();
        // M lies beyond B: with A lowered first, N's mirror place stays in view.
        QTest::newRow("recithales2") << 2 << QPointF(0, 200);
        QTest::newRow("recithales3") << 3 << QPointF();
    }
    // The whole search: N onto N1, the parallel message and the lock;
    // "Continuer" frees N alone; back onto N1 changes nothing; N onto N2, the
    // mirror message; "Continuer", both found, "Autre figure"; and a fresh page.
    void bothPositions()
    {
        QFETCH(int, number);
        QFETCH(QPointF, moveA);
        ConverseIntroPage *page = openIntro(number);
        QVERIFY(page);
        figure::FigureControl *figure = page->figure();
        if (!moveA.isNull())
            pupil::dragBy(figure, QStringLiteral("A"), moveA);
        const Messages &expected = messages[number - 1];
        auto sameQuotients = [&] { return valuesFollowFigure(page) && quotientsAgree(page); };
        QVERIFY(!sameQuotients());

        pupil::dragOnto(figure, QStringLiteral("N"), QStringLiteral("N1"));
        QCOMPARE(page->text3()->text(), expected.parallel);
        QVERIFY(shows(page->text2(0)) && page->continueButton()->isVisible());
        QVERIFY(page->restartButton()->isHidden());
        QVERIFY(sameQuotients()); // written after the test, with N on its place
        QVERIFY(locked(figure, {"N", "A", "B", "C"}));
        QVERIFY(sameQuotients());

        pupil::click(page->continueButton());
        QCOMPARE(page->text3()->text(), searchAgain);
        QVERIFY(page->continueButton()->isVisible());
        QVERIFY(locked(figure, {"A", "B", "C"}));
        QVERIFY(pupil::moves(figure, QStringLiteral("N")));
        QVERIFY(!sameQuotients()); // the values follow N

        // Back onto the parallel place: no message, no lock.
        pupil::dragOnto(figure, QStringLiteral("N"), QStringLiteral("N1"));
        QCOMPARE(page->text3()->text(), searchAgain);
        QVERIFY(sameQuotients());
        QVERIFY(pupil::moves(figure, QStringLiteral("N")));
        // "Continuer" again answers the same.
        pupil::click(page->continueButton());
        QCOMPARE(page->text3()->text(), searchAgain);

        pupil::dragOnto(figure, QStringLiteral("N"), QStringLiteral("N2"));
        QCOMPARE(page->text3()->text(), expected.mirror);
        QVERIFY(sameQuotients());
        QVERIFY(locked(figure, {"N", "A", "B", "C"}));

        pupil::click(page->continueButton());
        QCOMPARE(page->text3()->text(), bothFound);
        QVERIFY(page->continueButton()->isHidden());
        QVERIFY(page->restartButton()->isVisible());
        QVERIFY(locked(figure, {"A", "B", "C"}));

        // Search ended: N moves, the values follow, no message any more.
        for (const char *place : {"N1", "N2"}) {
            pupil::dragOnto(figure, QStringLiteral("N"), QString::fromLatin1(place));
            QCOMPARE(page->text3()->text(), bothFound);
            QVERIFY(sameQuotients());
            QVERIFY(pupil::moves(figure, QStringLiteral("N")));
            QVERIFY(!sameQuotients());
        }

        // "Autre figure": a fresh page with a new draw, nothing locked.
        QPointer<QWidget> old = page;
        pupil::click(page->restartButton());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
        QVERIFY(old.isNull());
        page = classroom_.page<ConverseIntroPage>(QStringLiteral("recithales%1").arg(number));
        QVERIFY(page);
        QVERIFY(page->isVisible());
        QCOMPARE(page->text3()->text(), instruction);
        QVERIFY(page->restartButton()->isHidden());
        QVERIFY(page->continueButton()->isHidden());
        QVERIFY(pupil::moves(page->figure(), QStringLiteral("A")));
        QVERIFY(slidesTowardsA(page->figure()));
        pupil::dragOnto(page->figure(), QStringLiteral("N"), QStringLiteral("N1"));
        QCOMPARE(page->text3()->text(), expected.parallel);
    }

    // With C dragged next to A in one step, N stands on both places at once:
    // both tests hold, the mirror message comes last, and one "Continuer"
    // ends the search.
    void bothPlacesAtOnce()
    {
        ConverseIntroPage *page = openIntro(1);
        QVERIFY(page);
        figure::FigureControl *figure = page->figure();
        pupil::drag(figure, pupil::pointOf(figure, QStringLiteral("C")),
                    pupil::pointOf(figure, QStringLiteral("A")) + QPointF(2, 0), 1);
        QCOMPARE(page->text3()->text(), messages[0].mirror);
        QVERIFY(page->continueButton()->isVisible());
        pupil::click(page->continueButton());
        QCOMPARE(page->text3()->text(), bothFound);
        QVERIFY(page->restartButton()->isVisible());
        QVERIFY(page->continueButton()->isHidden());
    }

    void abscissaGrid_data()
    {
        QTest::addColumn<int>("number");
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("last");
        QTest::addColumn<double>("step");
        QTest::newRow("recithales1") << 1 << 2 << 7 << 0.1;
        QTest::newRow("recithales2") << 2 << 12 << 21 << 0.1;
        QTest::newRow("recithales3") << 3 << 2 << 13 << -0.1;
    }
    // Over many openings each abscissa is one of the page's values, step x k,
    // and every value comes up, both ends included.
    void abscissaGrid()
    {
        QFETCH(int, number);
        QFETCH(int, first);
        QFETCH(int, last);
        QFETCH(double, step);
        std::set<int> seen;
        for (int opening = 0; opening < 300; ++opening) {
            ConverseIntroPage *page = openIntro(number);
            QVERIFY(page);
            const double abscissa = page->abscissa();
            const int k = int(std::lround(abscissa / step));
            QVERIFY2(k >= first && k <= last, qPrintable(QString::number(abscissa)));
            QCOMPARE(abscissa, step * k);
            QCOMPARE(page->figure()->valeur_objet(QStringLiteral("xm")), abscissa);
            seen.insert(k);
            classroom_.closePages();
        }
        QCOMPARE(int(seen.size()), last - first + 1);
    }

    // Coming back from the main window sends the same abscissa: M stays.
    void reactivation()
    {
        ConverseIntroPage *page = openIntro(2);
        QVERIFY(page);
        QVERIFY(QTest::qWaitForWindowActive(page));
        const QPointF m = pupil::pointOf(page->figure(), QStringLiteral("M"));
        const QString am = page->text2(0)->text();
        classroom_.mainWindow()->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(classroom_.mainWindow()));
        classroom_.chooseItemOf(QStringLiteral("recithales2"));
        QVERIFY(QTest::qWaitForWindowActive(page));
        QCOMPARE(classroom_.page<ConverseIntroPage>(QStringLiteral("recithales2")), page);
        QVERIFY(QLineF(m, pupil::pointOf(page->figure(), QStringLiteral("M"))).length() < samePlace);
        QCOMPARE(page->text2(0)->text(), am);
    }

    void drawnAtActivation_data() { onePageARow(); }
    // Each activation draws M and N with thick strokes in place of their
    // stored looks (N loses its red); the places N1 and N2 stay hidden; the
    // lines (BC) and (MN) are red. A return to the page draws them the same.
    void drawnAtActivation()
    {
        QFETCH(int, number);
        ConverseIntroPage *page = openIntro(number);
        QVERIFY(page);
        QVERIFY(QTest::qWaitForWindowActive(page));
        auto style = [&](const char *name) {
            const auto *plane = qobject_cast<const figure::PlaneFigureControl *>(page->figure());
            const figure::Figure &f = plane->figure();
            return f.object(f.indexOf(QString::fromUtf8(name))).style;
        };
        const figure::Style thick{.thickStroke = true};
        const figure::Style red{.colour = figure::Colour::Red};
        for (int visit = 0; visit < 2; ++visit) {
            QCOMPARE(style("M"), thick);
            QCOMPARE(style("N"), thick);
            QCOMPARE(style("N1"), (figure::Style{.thickMark = true, .hidden = true}));
            QCOMPARE(style("N2"), (figure::Style{.hidden = true}));
            QCOMPARE(style("(MN)"), red);
            QCOMPARE(style("(BC)"), red);
            QCOMPARE(style("A"), (figure::Style{.thickMark = true}));
            classroom_.mainWindow()->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(classroom_.mainWindow()));
            classroom_.chooseItemOf(QStringLiteral("recithales%1").arg(number));
            QVERIFY(QTest::qWaitForWindowActive(page));
        }
    }

    void aOntoB_data() { onePageARow(); }
    // A dragged onto B: the page goes on, shows no broken number, keeps the
    // other boxes live, and still finds N's places afterwards.
    void aOntoB()
    {
        QFETCH(int, number);
        ConverseIntroPage *page = openIntro(number);
        QVERIFY(page);
        figure::FigureControl *figure = page->figure();
        const QPointF a = pupil::pointOf(figure, QStringLiteral("A"));
        pupil::dragOnto(figure, QStringLiteral("A"), QStringLiteral("B"));
        QVERIFY(noBrokenNumber(page));
        const QString ab = page->text2(1)->text();
        QVERIFY2(numbers::read(ab) < 0.05, qPrintable(ab));
        // With AB at 0 the first quotient box is empty; a tiny AB still divides.
        const double abInFigure = figure->valeur_objet(QStringLiteral("ab"));
        QCOMPARE(page->text2(intro::Quotient1Value)->text().isEmpty(), abInFigure == 0 || std::isnan(abInFigure));
        QCOMPARE(page->text2(intro::Quotient2Value)->text(),
                 numbers::display(
                     figure->valeur_objet(QStringLiteral("an")) / figure->valeur_objet(QStringLiteral("ac")), 2));
        QCOMPARE(page->text3()->text(), instruction);

        pupil::drag(figure, pupil::pointOf(figure, QStringLiteral("A")), a);
        QVERIFY(noBrokenNumber(page));
        QVERIFY(valuesFollowFigure(page));
        // The press on A and B together may take either: N's parallel place
        // can then lie out of view; where it is in view, N still finds it.
        QVERIFY(slidesTowardsA(figure));
        QVERIFY(valuesFollowFigure(page));
        if (figure->rect().contains(pupil::pixel(pupil::pointOf(figure, QStringLiteral("N1"))))) {
            pupil::dragOnto(figure, QStringLiteral("N"), QStringLiteral("N1"));
            QCOMPARE(page->text3()->text(), messages[number - 1].parallel);
        }
    }

    // --- Statement page of the converse ----------------------------------

    // The statement in its colours between two red rules, with the two texts
    // the statement pages write at load.
    void statementPage()
    {
        classroom_.chooseItemOf(QStringLiteral("recithales0"));
        auto *page = classroom_.page<page::Page>(QStringLiteral("recithales0"));
        QVERIFY(page);
        QCOMPARE(page->windowTitle(), QStringLiteral("Réciproque du théorème de Thalès : énoncé"));
        QCOMPARE(page->text3()->text(),
                 QStringLiteral("On peut déplacer les points A, B, C et M et admettre le théorème suivant"));
        QCOMPARE(page->text2(0)->text(),
                 QStringLiteral("On considère deux droites d et d' sécantes en A, des points B et M de d distincts de "
                                "A et des points C et N de d' distincts de A.  "));
        QCOMPARE(page->text1(0)->text(), QStringLiteral("Réciproque du théorème de Thalès"));
        QVERIFY(page->text1(0)->font().pointSizeF() > page->text1(1)->font().pointSizeF());
        QCOMPARE(page->text2(4)->text(),
                 QStringLiteral(" et les points A, B, M et les points A, C, N sont dans le même ordre\r\n"));
        QVERIFY(page->text2(4)->isMultiLine());

        const QColor green(0, 192, 0), red(255, 0, 0), black(0, 0, 0);
        const QList<QPair<int, QString>> greenText1 = {{6, "AM "}, {7, "AB "}, {8, "AN"}, {9, "AC"}};
        for (const auto &[index, text] : greenText1) {
            QCOMPARE(page->text1(index)->text(), text);
            QCOMPARE(page->text1(index)->foreground(), green);
        }
        QCOMPARE(page->text2(7)->text(), QStringLiteral("---- ="));
        QCOMPARE(page->text2(8)->text(), QStringLiteral("---- "));
        for (int index : {4, 7, 8})
            QCOMPARE(page->text2(index)->foreground(), green);
        QCOMPARE(page->text2(2)->text(), QStringLiteral("Si "));
        QCOMPARE(page->text2(2)->foreground(), black);
        QCOMPARE(page->text1(1)->text(), QStringLiteral("alors"));
        QCOMPARE(page->text1(1)->foreground(), black);
        QCOMPARE(page->text2(1)->text(), QStringLiteral("les droites (MN) et (BC) sont parallèles"));
        QCOMPARE(page->text2(1)->foreground(), red);
        for (int index : {10, 11})
            QVERIFY(!page->controls().contains(QStringLiteral("Text1"), index));
        QVERIFY(!page->controls().contains(QStringLiteral("Text2"), 10));
        for (int index : {0, 1}) {
            QCOMPARE(page->controls().line(QStringLiteral("Line1"), index)->colour(), red);
            QCOMPARE(page->controls().line(QStringLiteral("Line1"), index)->penWidth(), 4);
        }
        // The rules run from 120 to 5160 twips, at 1080 and 4560.
        QCOMPARE(page->controls().line(QStringLiteral("Line1"), 0)->geometry().left(), page->scale().toPixelsX(120));
        QCOMPARE(page->controls().line(QStringLiteral("Line1"), 0)->geometry().right() + 1,
                 page->scale().toPixelsX(5160));
        QVERIFY(page->controls().line(QStringLiteral("Line1"), 1)->geometry().top() < page->scale().toPixelsY(4560));
        QVERIFY(page->controls().line(QStringLiteral("Line1"), 1)->geometry().bottom() >=
                page->scale().toPixelsY(4560));
        // The figure fills the right half of the screen.
        const QSize screen = page->screen()->size();
        QCOMPARE(page->figure()->geometry(), QRect(screen.width() / 2, 0, screen.width() / 2, screen.height()));
    }

    void statementFigure_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QColor>("lines");
        QTest::newRow("quorvex0") << "quorvex0" << QColor(Qt::green);
        QTest::newRow("recithales0") << "recithales0" << QColor(Qt::red);
    }
    // The lines (BC) and (MN) are drawn in the colour of the page's
    // conclusion or hypothesis; M slides on (AB) only, and (MN) stays
    // parallel to (BC) whatever the pupil drags.
    void statementFigure()
    {
        QFETCH(QString, name);
        QFETCH(QColor, lines);
        classroom_.chooseItemOf(name);
        auto *page = classroom_.page<page::Page>(name);
        QVERIFY(page);
        QVERIFY(QTest::qWaitForWindowExposed(page));
        figure::FigureControl *figure = page->figure();
        auto p = [&](const char *point) { return pupil::pointOf(figure, QString::fromLatin1(point)); };
        auto drawnIn = [&](QPointF from, QPointF to) {
            const QImage image = figure->grab().toImage();
            const QPoint at = pupil::pixel((from + to) / 2);
            for (int dx = -2; dx <= 2; ++dx)
                for (int dy = -2; dy <= 2; ++dy) {
                    const QColor c = image.pixelColor(at + QPoint(dx, dy));
                    const bool redDrawn = c.red() - c.green() > 80 && c.red() - c.blue() > 80;
                    const bool greenDrawn = c.green() - c.red() > 60 && c.green() - c.blue() > 60;
                    if (lines == QColor(Qt::red) ? redDrawn : greenDrawn)
                        return true;
                }
            return false;
        };
        QVERIFY(drawnIn(p("B"), p("C")));
        QVERIFY(drawnIn(p("M"), p("N")));
        QVERIFY(!drawnIn(p("A"), p("B"))); // (AB) keeps the default look

        for (const char *point : {"M", "A", "B", "C", "M"}) {
            const QPointF before = p(point);
            pupil::dragBy(figure, QString::fromLatin1(point), {-30, 40}); // across (AB)
            QVERIFY2(QLineF(before, p(point)).length() > samePlace, point);
            QVERIFY(pupil::offLine(p("M"), p("A"), p("B")) < 1.0);
            QVERIFY(pupil::offLine(p("N"), p("A"), p("C")) < 1.0);
            QVERIFY(std::fabs(pupil::crossOfDirections(p("M"), p("N"), p("B"), p("C"))) < 0.02);
        }
        QVERIFY(drawnIn(p("B"), p("C")));
        QVERIFY(drawnIn(p("M"), p("N")));
    }

    // Closing and opening again shows the stored figure: M back in its place.
    void statementReopened()
    {
        classroom_.chooseItemOf(QStringLiteral("recithales0"));
        auto *page = classroom_.page<page::Page>(QStringLiteral("recithales0"));
        QVERIFY(page);
        const QPointF m = pupil::pointOf(page->figure(), QStringLiteral("M"));
        pupil::dragBy(page->figure(), QStringLiteral("M"), {40, 40});
        QVERIFY(QLineF(m, pupil::pointOf(page->figure(), QStringLiteral("M"))).length() > samePlace);
        classroom_.chooseItemOf(QStringLiteral("recithales0")); // brought to the front unchanged
        QCOMPARE(classroom_.page<page::Page>(QStringLiteral("recithales0")), page);
        QVERIFY(QLineF(m, pupil::pointOf(page->figure(), QStringLiteral("M"))).length() > samePlace);
        classroom_.closePages();
        classroom_.chooseItemOf(QStringLiteral("recithales0"));
        page = classroom_.page<page::Page>(QStringLiteral("recithales0"));
        QVERIFY(page);
        QVERIFY(QLineF(m, pupil::pointOf(page->figure(), QStringLiteral("M"))).length() < samePlace);
    }

    // What a quotient box shows: two decimals, nothing while the divisor is 0.
    void liveQuotient_data()
    {
        QTest::addColumn<double>("numerator");
        QTest::addColumn<double>("denominator");
        QTest::addColumn<QString>("shown");
        QTest::newRow("0.6") << 3.0 << 5.0 << " .6";
        QTest::newRow("two decimals") << 2.0 << 3.0 << " .67";
        QTest::newRow("beyond B") << 8.16 << 5.1 << " 1.6";
        QTest::newRow("no divisor") << 2.5 << 0.0 << "";
        QTest::newRow("nothing over nothing") << 0.0 << 0.0 << "";
        QTest::newRow("no length") << std::nan("") << 2.0 << "";
        QTest::newRow("no divisor length") << 1.0 << std::nan("") << "";
        QTest::newRow("nothing measured yet") << 0.0 << 2.0 << " 0";
    }
    void liveQuotient()
    {
        QFETCH(double, numerator);
        QFETCH(double, denominator);
        QFETCH(QString, shown);
        QCOMPARE(chapters::liveQuotient(numerator, denominator, 2), shown);
    }
};

QTEST_MAIN(ConverseIntro)
#include "test_converse_intro.moc"
