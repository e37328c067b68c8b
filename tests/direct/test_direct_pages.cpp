// The pages of the "Théorème de Thalès" chapter, worked as a pupil works them:
// menu items of the main window, mouse drags on the figure, typed answers.

#include "chapters/common/intro_page.h"
#include "chapters/common/length_exercise_page.h"
#include "chapters/direct/direct_pages.h"
#include "numbers/numbers.h"
#include "tests/support/pupil.h"
#include "tools/calculator.h"

#include <QDir>
#include <QFontMetricsF>
#include <QLineF>
#include <QPointer>
#include <QScopeGuard>

#include <cmath>
#include <memory>

using namespace thales;
namespace numbers = page::numbers;

namespace {

using chapters::IntroPage;
namespace intro = chapters::intro;
namespace exercise = chapters::exercise;

// The figure's length objects, by row of the length table: AM, AB, AN, AC, MN, BC.
const std::array<const char *, 6> lengthObjects = {"am", "ab", "an", "ac", "mn", "bc"};
// The row indexes the array unchecked, so callers must stay within 0 to 5. Row 4, for instance,
// gives "mn".
QString lengthObject(int row) { return QString::fromLatin1(lengthObjects[row]); }

// The value box of a quotient of two shown lengths: "=" and the quotient of
// the two numbers read back, shown with the quotient's decimals.
QString shownQuotient(const QString &numerator, const QString &denominator, int decimals)
{
    // The division uses the two texts as shown, not the figure's own lengths, so the expected
    // value carries their rounding. Texts reading 3.1 and 4.2 give 0.738, so 0.7 at one decimal
    // and 0.74 at two.
    return QStringLiteral("=") + numbers::display(numbers::read(numerator) / numbers::read(denominator), decimals);
}

using pupil::crossOfDirections;
using pupil::offLine;
using pupil::samePlace;

// Strips the blanks around a displayed number, so that it can be typed as an entry or have other
// characters put around it.
QString trimmed(const QString &shown) { return shown.trimmed(); }

} // namespace

// One classroom serves the whole run, while pages live for a single test function or data row.
// Each test therefore opens its own page and may lock points, freeze the figure or close the page
// without affecting the next one.
class DirectPages : public QObject
{
    Q_OBJECT

    pupil::Classroom classroom_;

    // Opens the page with the menu item that shows it.
    template <typename PageType>
    PageType *open(const QString &name)
    {
        // QVERIFY cannot be used here because it leaves the function with a bare return, so each
        // caller checks the pointer itself. Events are processed before the page is handed over,
        // because tests read the figure and its boxes at once.
        pupil::chooseItemOf(classroom_.mainWindow(), name);
        QCoreApplication::processEvents(); // the figure's first notification
        return pupil::page<PageType>(classroom_.program(), name);
    }

    // Drags the point and tells whether it moved on screen.
    static bool moves(figure::FigureControl *figure, const QString &point)
    {
        // The drag is really carried out: a true result leaves the point elsewhere, up to about 31
        // pixels away for the offset (25, 18). Callers that compare positions or lengths must read
        // them after this call.
        const QPointF before = pupil::pointOf(figure, point);
        pupil::dragBy(figure, point, {25, 18});
        return QLineF(before, pupil::pointOf(figure, point)).length() > samePlace;
    }

private slots:
    // Qt Test runs this once before the first test and skips the tests if it fails. The picture
    // folder is made here because the later grab().save() calls do not create it.
    void initTestCase()
    {
        QDir().mkpath(QStringLiteral(THALES_SHOTS));
        QVERIFY(classroom_.start());
    }
    // Qt Test calls this after each data row as well as after each plain test, even when a QVERIFY
    // has returned early. Closing pages here rather than at the end of each test keeps a failed
    // row from leaving its page open for the next.
    void cleanup() { classroom_.closePages(); }
    void cleanupTestCase() { classroom_.stop(); }

    // Every text a page shows on one line stands whole inside its box, in the
    // font the program draws it with.
    void designTextsFitTheirBoxes_data()
    {
        // The column name must match the variable given to QFETCH in the test of the same name,
        // because the lookup is by that text at run time.
        QTest::addColumn<QString>("name");
        QTest::newRow("thales1") << "thales1";
        QTest::newRow("thales3") << "thales3";
        QTest::newRow("quorvex0") << "quorvex0";
        // The row label and the fetched value are built separately but agree: k = 3 gives
        // "quorvexex3" for both.
        for (int k = 1; k <= 5; ++k)
            QTest::addRow("quorvexex%d", k) << QStringLiteral("quorvexex%1").arg(k);
    }
    void designTextsFitTheirBoxes()
    {
        QFETCH(QString, name);
        auto *page = open<page::Page>(name);
        QVERIFY(page);
        // The helper returns a description instead of a flag: empty means that nothing overflows,
        // and otherwise the text becomes the failure message.
        const QString overflowing = pupil::textOverflowing(page);
        QVERIFY2(overflowing.isEmpty(), qPrintable(overflowing));
    }

    // --- Introduction pages ---------------------------------------------

    void introNewPage_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("instruction");
        QTest::newRow("thales1") << "thales1"
                                 << "Les droites vertes sont parallèles. On peut déplacer les points A, B, C avant de "
                                    "mesurer les longueurs avec l'outil rouge";
        // Two blanks follow the first sentence here, against one for the other two pages. The
        // comparison is exact, so the difference matters.
        QTest::newRow("thales2") << "thales2"
                                 << "Les droites vertes sont parallèles.  On peut déplacer les points A, B, C avant "
                                    "de mesurer les longueurs avec l'outil rouge";
        QTest::newRow("thales3") << "thales3"
                                 << "Les droites vertes sont parallèles. On peut déplacer les points A, B, C avant de "
                                    "mesurer les longueurs avec l'outil rouge";
    }
    // A new page: its instruction, an empty length table, the quotients'
    // labels hidden, and M placed by the page's abscissa.
    void introNewPage()
    {
        QFETCH(QString, name);
        QFETCH(QString, instruction);
        auto *page = open<IntroPage>(name);
        QVERIFY(page);
        QCOMPARE(page->text3()->text(), instruction);
        // Rows 0 to 5 are the length table: text1 holds the label, visible from the start, and
        // text2 the measured value, empty until the ruler has been placed.
        for (int row = 0; row < 6; ++row) {
            QVERIFY(page->text2(row)->text().isEmpty());
            QVERIFY(!page->text1(row)->isHidden());
        }
        // The loop relies on the enumerators from Quotient1Numerator to Quotient3Denominator being
        // consecutive and all being text1 indices. Inserting another kind of box between them
        // would break this test and the six-measurement test.
        for (int k = intro::Quotient1Numerator; k <= intro::Quotient3Denominator; ++k)
            QVERIFY(page->text1(k)->isHidden());
        for (int bar : {intro::Quotient1Bar, intro::Quotient2Bar, intro::Quotient3Bar})
            QVERIFY(page->text2(bar)->isHidden());
        // The value boxes are not hidden on a new page, unlike the labels and bars around them.
        // isHidden() tells whether a widget was explicitly hidden, so the result does not depend
        // on what is covered on screen.
        for (int value : {intro::Quotient1Value, intro::Quotient2Value, intro::Quotient3Value})
            QVERIFY(!page->text2(value)->isHidden());
        figure::FigureControl *figure = page->figure();
        QCOMPARE(figure->objectName(), QStringLiteral("GP0Ctl1"));
        QCOMPARE(figure->valeur_objet(QStringLiteral("xm")), page->abscissa());
        // The abscissa is the position of M along (AB) as a fraction of AB, measured from A. Its
        // sign is dropped because a distance has none: at -0.5, M lies beyond A from B and AM is
        // still half of AB. One pixel of difference is allowed for.
        const double ab = QLineF(pupil::pointOf(figure, "A"), pupil::pointOf(figure, "B")).length();
        const double am = QLineF(pupil::pointOf(figure, "A"), pupil::pointOf(figure, "M")).length();
        QVERIFY(std::fabs(am - std::fabs(page->abscissa()) * ab) < 1.0);
    }

    // The whole road of an introduction page: the six measurements, either
    // way round, the locks, the three quotients and the final remark.
    void introSixMeasurements_data()
    {
        QTest::addColumn<QString>("name");
        // Only the first quotient's precision varies between the pages; the second and third are
        // checked at one decimal in the test body.
        QTest::addColumn<int>("firstDecimals");
        QTest::newRow("thales1") << "thales1" << 1;
        QTest::newRow("thales3") << "thales3" << 2;
    }
    void introSixMeasurements()
    {
        QFETCH(QString, name);
        QFETCH(int, firstDecimals);
        auto *page = open<IntroPage>(name);
        QVERIFY(page);
        figure::FigureControl *figure = page->figure();
        // The ruler's length is read again at each call, so the result belongs to the latest
        // placement. It must be compared with a row before the ruler is moved on.
        auto rulerShown = [&] { return numbers::display(figure->valeur_objet(QStringLiteral("a")), 1); };

        // AM with u2 on A and u1 on M: the reversed way round.
        QVERIFY(moves(figure, "A"));
        // One end on a point is not yet a measurement, so row 0 must stay empty until the other
        // end reaches M. A was moved beforehand because measuring AM locks it.
        pupil::dragOnto(figure, "u2", "A");
        QVERIFY(page->text2(0)->text().isEmpty());
        pupil::dragOnto(figure, "u1", "M");
        QCOMPARE(page->text2(0)->text(), rulerShown());
        QVERIFY(!page->text2(0)->text().isEmpty());
        QVERIFY(page->text1(intro::Quotient1Numerator)->isHidden()); // AB still missing
        QVERIFY(moves(figure, "C"));                                 // A and B are locked now, not C

        // u2 is still on A, so moving u1 alone from M to B measures the next length. With AM and
        // AB both known, the first quotient appears.
        pupil::dragOnto(figure, "u1", "B"); // AB
        QCOMPARE(page->text2(1)->text(), rulerShown());
        QVERIFY(!page->text1(intro::Quotient1Numerator)->isHidden());
        QVERIFY(!page->text2(intro::Quotient1Bar)->isHidden());
        QVERIFY(!page->text1(intro::Quotient1Denominator)->isHidden());
        QCOMPARE(page->text2(intro::Quotient1Value)->text(),
                 shownQuotient(page->text2(0)->text(), page->text2(1)->text(), firstDecimals));

        // u2 stays on A for these two as well. The second quotient uses rows 2 and 3, just filled.
        pupil::dragOnto(figure, "u1", "N"); // AN
        pupil::dragOnto(figure, "u1", "C"); // AC
        QCOMPARE(page->text2(intro::Quotient2Value)->text(),
                 shownQuotient(page->text2(2)->text(), page->text2(3)->text(), 1));
        // Four of the six lengths are measured, so the instruction must still be there; the remark
        // belongs to the complete table.
        QVERIFY(page->text3()->text().startsWith(QStringLiteral("Les droites")));

        // u2 leaves A for M while u1 is still on C, and MN is measured only when u1 reaches N.
        // Then u1 goes to B and u2 to C, which gives BC with the ends the other way round. The
        // order matters, because each drag moves a single end and the other stays where the
        // previous step put it.
        pupil::dragOnto(figure, "u2", "M");
        pupil::dragOnto(figure, "u1", "N"); // MN
        pupil::dragOnto(figure, "u1", "B");
        pupil::dragOnto(figure, "u2", "C"); // BC
        QCOMPARE(page->text2(5)->text(), rulerShown());
        // The row number is the failure message, so a missing length can be identified without a
        // debugger.
        for (int row = 0; row < 6; ++row)
            QVERIFY2(!page->text2(row)->text().isEmpty(), qPrintable(QString::number(row)));
        for (int k = intro::Quotient1Numerator; k <= intro::Quotient3Denominator; ++k)
            QVERIFY(!page->text1(k)->isHidden());
        QCOMPARE(page->text2(intro::Quotient3Value)->text(),
                 shownQuotient(page->text2(4)->text(), page->text2(5)->text(), 1));
        QCOMPARE(page->text3()->text(), QStringLiteral("Remarquer l'égalité des trois quotients"));
        QCOMPARE(page->text3()->foreground(), QColor(255, 0, 0));

        // The ruler's ends stay free; A, B and C are locked.
        pupil::dragBy(figure, "u1", {-40, -60});
        // The ruler was left with u1 on B and u2 on C, so these drags also take its ends off the
        // points that the next lines try to move.
        pupil::dragBy(figure, "u2", {40, -60});
        QVERIFY(!moves(figure, "A"));
        QVERIFY(!moves(figure, "B"));
        QVERIFY(!moves(figure, "C"));

        // Each shown length is the ruler's, within the tolerance at each end
        // and the rounding to a tenth of the figure's own length (am, which
        // the page itself never reads): A and B, hence M, have stayed locked
        // since AM was measured.
        const double am = figure->valeur_objet(QStringLiteral("am"));
        // Shown values are in tenths. For a figure length of 3.42 the bound of 0.15 accepts 3.3,
        // 3.4 and 3.5, while 3.6 is 0.18 away and fails. The 1e-9 absorbs floating-point error at
        // the limit.
        const double shownAm = numbers::read(page->text2(0)->text());
        const double shownAb = numbers::read(page->text2(1)->text());
        QVERIFY2(std::fabs(shownAm - am) <= 0.1 + 0.05 + 1e-9,
                 qPrintable(QStringLiteral("AM shown %1, figure %2").arg(shownAm).arg(am)));
        // Dividing the two shown lengths must give the abscissa back without its sign. The margin
        // of 0.1 is wider than floating-point error because both operands are already rounded.
        QVERIFY(std::fabs(shownAm / shownAb - std::fabs(page->abscissa())) < 0.1);

        // THALES_SHOTS has to be a string literal macro, since it is joined to the neighbouring
        // literal at compile time; arg() then puts the page name at %1.
        QString shot = QStringLiteral(THALES_SHOTS "/%1-measured.png").arg(name);
        page->grab().save(shot);
    }

    // Coming back to the page from the main window sends the same abscissa
    // again and keeps what was measured.
    void introReactivation()
    {
        auto *page = open<IntroPage>(QStringLiteral("thales2"));
        QVERIFY(page);
        figure::FigureControl *figure = page->figure();
        pupil::dragOnto(figure, "u1", "A");
        pupil::dragOnto(figure, "u2", "B");
        // The measured text, the abscissa and the position of M are saved before the page loses
        // the focus, to be compared after the return.
        const QString ab = page->text2(1)->text();
        QVERIFY(!ab.isEmpty());
        const double abscissa = page->abscissa();
        const QPointF m = pupil::pointOf(figure, "M");

        // Activating the main window and processing the events completes the departure from the
        // page, so the menu choice that follows is a real return to it.
        classroom_.mainWindow()->activateWindow();
        QCoreApplication::processEvents();
        pupil::chooseItemOf(classroom_.mainWindow(), QStringLiteral("thales2"));
        // The pointer must be the same: the menu item brings the open page back instead of
        // building a second one, which would have an empty table.
        QCOMPARE(pupil::page<IntroPage>(classroom_.program(), "thales2"), page);
        QCOMPARE(page->abscissa(), abscissa);
        QCOMPARE(figure->valeur_objet(QStringLiteral("xm")), abscissa);
        QCOMPARE(page->text2(1)->text(), ab);
        QVERIFY(QLineF(m, pupil::pointOf(figure, "M")).length() < samePlace);
    }

    // "Autre figure" twice: each time a fresh page, nothing measured or locked.
    void introRestart()
    {
        auto *page = open<IntroPage>(QStringLiteral("thales1"));
        QVERIFY(page);
        // The second round starts from a page that was itself created by a restart, so it also
        // covers restarting a restarted page.
        for (int round = 0; round < 2; ++round) {
            pupil::dragOnto(page->figure(), "u1", "A");
            pupil::dragOnto(page->figure(), "u2", "B");
            QVERIFY(!page->text2(1)->text().isEmpty());
            // A QPointer turns null when its widget is destroyed, which makes the deletion
            // observable without touching the dead page.
            QPointer<QWidget> old = page;
            pupil::click(page->command1());
            // processEvents() alone does not carry out deleteLater() requests, so deferred
            // deletions are sent explicitly. Without this line the old page could still be alive
            // at the null check.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            QCoreApplication::processEvents();
            QVERIFY(old.isNull());
            // The old pointer is dangling by now, so page is replaced before any further use,
            // including the next round.
            page = pupil::page<IntroPage>(classroom_.program(), "thales1");
            QVERIFY(page);
            QVERIFY(page->isVisible());
            for (int row = 0; row < 6; ++row)
                QVERIFY(page->text2(row)->text().isEmpty());
            QVERIFY(page->text1(intro::Quotient1Numerator)->isHidden());
            // The text must be in the ordinary palette colour, not the red that the final remark
            // gets once all six lengths are measured.
            QCOMPARE(page->text3()->foreground(), page->palette().color(QPalette::Text));
            // A was locked on the previous page by the AB measurement; a lock carried over to the
            // new page would make this fail.
            QVERIFY(moves(page->figure(), "A"));
        }
    }

    // --- Statement page ---------------------------------------------------

    void statementPage()
    {
        auto *page = open<page::Page>(QStringLiteral("quorvex0"));
        QVERIFY(page);
        QCOMPARE(page->windowTitle(), QStringLiteral("Théorème de Thalès : énoncé"));
        QCOMPARE(page->text3()->text(),
                 QStringLiteral("On peut déplacer les points A, B, C et M et admettre le théorème suivant"));
        // The two blanks after the full stop are part of the expected text, because endsWith()
        // compares every character.
        QVERIFY(page->text2(0)->text().endsWith(QStringLiteral("distincts de A.  ")));
        QCOMPARE(page->text2(1)->text(), QStringLiteral("les droites (MN) et (BC) sont parallèles"));
        QCOMPARE(page->text1(6)->text(), QStringLiteral("AM "));
        QCOMPARE(page->text2(7)->text(), QStringLiteral("---- ="));

        figure::FigureControl *figure = page->figure();
        // Positions are read from the figure at each call, so the checks after a drag see the
        // moved points, including those that follow the dragged one.
        auto p = [&](const char *name) { return pupil::pointOf(figure, QString::fromLatin1(name)); };
        // M is dragged first and again last, so that sliding along (AB) is also tried after A, B
        // and C have changed the triangle.
        for (const char *point : {"M", "A", "B", "C", "M"}) {
            const QPointF before = p(point);
            // Across (AB): M may only slide along it.
            pupil::dragBy(figure, point, {-30, 40});
            QVERIFY2(QLineF(before, p(point)).length() > samePlace, point);
            // Three properties must survive every drag: M stays on (AB), N stays on (AC), and (MN)
            // stays parallel to (BC). The cross value is close to zero for parallel directions,
            // and its sign only depends on their order, hence the absolute value.
            QVERIFY(offLine(p("M"), p("A"), p("B")) < 1.0);
            QVERIFY(offLine(p("N"), p("A"), p("C")) < 1.0);
            QVERIFY(std::fabs(crossOfDirections(p("M"), p("N"), p("B"), p("C"))) < 0.02);
        }
        page->grab().save(QStringLiteral(THALES_SHOTS "/quorvex0.png"));
    }

    // --- Length exercise pages ------------------------------------------

    void exerciseNewPage_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("sought");
        // The lists hold rows of the length table. A masked row differs from a hidden one: its
        // value box is present and filled, but its text has the background's colour. On
        // quorvexex1, row 3 (AC) has no label and a masked value, while rows 4 and 5 have both
        // boxes hidden.
        QTest::addColumn<QList<int>>("hiddenLabels");
        QTest::addColumn<QList<int>>("hiddenValues");
        QTest::addColumn<int>("masked");
        QTest::addColumn<QColor>("maskedColour");
        QTest::addColumn<QList<int>>("black");
        const QColor background = QApplication::palette().color(QPalette::Base);
        QTest::newRow("quorvexex1") << "quorvexex1"
                                    << "AC" << QList<int>{3, 4, 5} << QList<int>{4, 5} << 3 << background
                                    << QList<int>{};
        QTest::newRow("quorvexex2") << "quorvexex2"
                                    << "AM" << QList<int>{0, 4, 5} << QList<int>{4, 5} << 0 << background
                                    << QList<int>{3};
        QTest::newRow("quorvexex3") << "quorvexex3"
                                    << "AB" << QList<int>{1, 4, 5} << QList<int>{4, 5} << 1 << background
                                    << QList<int>{0, 3};
        QTest::newRow("quorvexex4") << "quorvexex4"
                                    << "MN" << QList<int>{2, 3, 4} << QList<int>{2, 3} << 4 << background
                                    << QList<int>{0, 3};
        // This page's masked colour is a fixed white, where the other four rows take the palette's
        // base colour.
        QTest::newRow("quorvexex5") << "quorvexex5"
                                    << "BC" << QList<int>{0, 1, 5} << QList<int>{0, 1} << 5 << QColor(255, 255, 255)
                                    << QList<int>{3};
    }
    // Shown, masked and hidden boxes; the reference values at every change;
    // "Vérifier" only once a drag has been completed.
    void exerciseNewPage()
    {
        QFETCH(QString, name);
        QFETCH(QString, sought);
        QFETCH(QList<int>, hiddenLabels);
        QFETCH(QList<int>, hiddenValues);
        QFETCH(int, masked);
        QFETCH(QColor, maskedColour);
        QFETCH(QList<int>, black);
        // On a desktop whose text is not black: a box left in the window text
        // colour must not pass for one the page makes black.
        const QPalette desktop = QApplication::palette();
        QPalette navyText = desktop;
        for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text})
            navyText.setColor(role, QColor(0, 0, 128));
        // The palette has to change before the page is opened, so that the boxes are built with
        // navy as their ordinary text colour.
        QApplication::setPalette(navyText);
        // The guard restores the palette on every way out, including the early return of a failing
        // QVERIFY. It holds desktop by reference, which is valid because desktop is declared
        // earlier and so destroyed later.
        const auto restorePalette = qScopeGuard([&desktop] { QApplication::setPalette(desktop); });
        const QString number = name.right(1);
        auto *page = open<page::Page>(name);
        QVERIFY(page);
        QCOMPARE(page->windowTitle(), QStringLiteral("Théorème de Thalès : exercices ") + number);
        QCOMPARE(page->text3()->text(), QStringLiteral("Les droites vertes sont parallèles. On peut déplacer les "
                                                       "points A, B, C ou M puis calculer ") +
                                            sought);
        for (int row = 0; row < 6; ++row) {
            QCOMPARE(page->text1(row)->isHidden(), hiddenLabels.contains(row));
            QCOMPARE(page->text2(row)->isHidden(), hiddenValues.contains(row));
        }
        QCOMPARE(page->text2(masked)->foreground(), maskedColour);
        for (int row = 0; row < 6; ++row) {
            // The remaining visible values must be pure black if listed, and navy otherwise. The
            // masked row is left out because its colour was compared just above.
            if (row != masked && !hiddenValues.contains(row))
                QCOMPARE(page->text2(row)->foreground(), black.contains(row) ? QColor(0, 0, 0) : QColor(0, 0, 128));
        }
        QVERIFY(page->command2()->isHidden());

        figure::FigureControl *figure = page->figure();
        // Compares each value box that is not hidden with the figure's current length at two
        // decimals. The masked row is included: its number must be kept up to date although the
        // pupil cannot see it.
        auto referencesFollowFigure = [&] {
            for (int row = 0; row < 6; ++row) {
                if (hiddenValues.contains(row))
                    continue;
                if (page->text2(row)->text() != numbers::display(figure->valeur_objet(lengthObject(row)), 2))
                    return false;
            }
            return true;
        };
        QVERIFY(referencesFollowFigure()); // shown from the start

        // A drag in progress refreshes the values but does not reveal the check.
        const QPointF a = pupil::pointOf(figure, "A");
        // The last argument keeps the mouse button down, so the figure is checked in the middle of
        // a drag. The release is sent separately below, at the pixel where this drag ended.
        pupil::drag(figure, a, a + QPointF(20, -15), 4, false);
        QVERIFY(referencesFollowFigure());
        QVERIFY(page->command2()->isHidden());
        QTest::mouseRelease(figure, Qt::LeftButton, Qt::NoModifier, pupil::pixel(a + QPointF(20, -15)));
        // The release alone makes the difference: the same button was hidden a moment ago with the
        // point already moved.
        QVERIFY(!page->command2()->isHidden());
        pupil::dragBy(figure, "M", {10, 10});
        QVERIFY(referencesFollowFigure());
        QVERIFY(!page->command2()->isHidden());
    }

    // The check over the five pages: a right solution gives "Bien"; a wrong
    // one "Vérifier", with rows in which exactly one rule of the check fails
    // (the number entries, the left factor, the right factors, the answer).
    void exerciseCheck_data()
    {
        QTest::addColumn<QString>("name");
        // The sought length and its partner face each other across the proportion, and pair is the
        // other diagonal. Hence sought × partner = the product of the pair. On quorvexex1, AM/AB =
        // AN/AC with AC sought at place 3, so the partner is AM at place 0 and AC = AB × AN / AM.
        QTest::addColumn<QStringList>("proportion"); // the length object at each place
        QTest::addColumn<int>("sought");             // places: 0 and 1 the first fraction, 2 and 3 the second
        QTest::addColumn<int>("partner");
        QTest::addColumn<QList<int>>("pair");
        QTest::addColumn<QString>("mistake");
        QTest::addColumn<bool>("right");
        struct Page
        {
            const char *name;
            QStringList proportion;
            int sought;
            int partner;
            QList<int> pair;
        };
        const QList<Page> pages = {
            {"quorvexex1", {"am", "ab", "an", "ac"}, 3, 0, {1, 2}},
            {"quorvexex2", {"am", "ab", "an", "ac"}, 0, 3, {1, 2}},
            {"quorvexex3", {"am", "ab", "an", "ac"}, 1, 2, {0, 3}},
            {"quorvexex4", {"am", "ab", "mn", "bc"}, 2, 1, {0, 3}},
            {"quorvexex5", {"an", "ac", "mn", "bc"}, 3, 0, {1, 2}},
        };
        // These texts do more than label the rows: exerciseCheck() compares them literally to
        // choose what to alter. A text changed here and not there would leave the right solution
        // in place and the row would expect "Vérifier" for it.
        const QList<QPair<QString, bool>> cases = {
            {"none", true},
            {"right factors swapped", true},
            {"answer with zeros and blanks", true},
            {"left factor from the other diagonal", false},
            {"only the left factor wrong", false},
            {"only a right factor wrong", false},
            {"answer a tenth low", false},
            {"answer a tenth high", false},
            {"answer with a decimal comma", false},
            {"number entry with the stored length", false},
            {"answer from the calculator", false},
            {"empty", false},
        };
        // Five pages with twelve cases each give sixty rows.
        for (const Page &page : pages)
            for (const auto &[mistake, right] : cases)
                QTest::addRow("%s, %s", page.name, qPrintable(mistake))
                    << page.name << page.proportion << page.sought << page.partner << page.pair << mistake << right;
    }
    void exerciseCheck()
    {
        QFETCH(QString, name);
        QFETCH(QStringList, proportion);
        QFETCH(int, sought);
        QFETCH(int, partner);
        QFETCH(QList<int>, pair);
        QFETCH(QString, mistake);
        QFETCH(bool, right);
        auto *page = open<page::Page>(name);
        QVERIFY(page);
        figure::FigureControl *figure = page->figure();
        pupil::dragBy(figure, "M", {12, -7});
        QVERIFY(!page->command2()->isHidden());

        // What the pupil reads and works out.
        auto rowAt = [&](int place) {
            // Turns a place in the proportion into a row of the length table, as the two orders
            // differ: on quorvexex4, place 2 is "mn", which is row 4. Each name in the proportions
            // must exist in lengthObjects, or the result would be 6, past the last row.
            return int(std::find(std::begin(lengthObjects), std::end(lengthObjects), proportion[place]) -
                       std::begin(lengthObjects));
        };
        auto shownAt = [&](int place) { return trimmed(page->text2(rowAt(place))->text()); };
        auto lengthAt = [&](int place) { return figure->valeur_objet(proportion[place]); };
        // The expected answer comes from the figure's unrounded lengths, whereas fromCalculator
        // works from the rounded texts and keeps two decimals. With AM = 4, AB = 5 and AN = 3.37,
        // the quotient is 4.2125: the answer is 4.2 and the calculator shows 4.21.
        auto exactAnswer = [&] { return lengthAt(pair[0]) * lengthAt(pair[1]) / lengthAt(partner); };
        auto fromCalculator = [&] {
            const double fromShown = numbers::read(shownAt(pair[0])) * numbers::read(shownAt(pair[1])) /
                                     numbers::read(shownAt(partner));
            return trimmed(numbers::display(fromShown, 2));
        };
        // These two mistakes need an answer with a tenth, and one that the
        // calculator shows with a second decimal: M is nudged until it has.
        auto answerNeeded = [&] {
            // An answer without a decimal point would be untouched by the comma replacement and
            // would still be right. Likewise, a calculator result of 4.20 equals an answer of 4.2
            // and is no mistake. Other cases accept any figure, so they are never nudged.
            const QString answer = trimmed(numbers::display(exactAnswer(), 1));
            if (mistake == "answer with a decimal comma")
                return answer.contains('.');
            if (mistake == "answer from the calculator")
                return numbers::read(fromCalculator()) != numbers::read(answer);
            return true;
        };
        // Nudging has to finish before any value is read for typing, because each drag changes the
        // lengths, and before the check is pressed, because that freezes the figure. After twenty
        // attempts the row fails with a message instead of testing a case that contains no
        // mistake.
        for (int nudge = 0; nudge < 20 && !answerNeeded(); ++nudge)
            pupil::dragBy(figure, "M", {3, -2});
        QVERIFY2(answerNeeded(), "no figure found for this mistake");

        QString answer = trimmed(numbers::display(exactAnswer(), 1));
        std::array<QString, 4> numberRow;
        // The entry for the sought length stays empty, since that is what the pupil has to find;
        // the other three copy the shown values.
        for (int place = 0; place < 4; ++place)
            numberRow[place] = place == sought ? QString() : shownAt(place);
        QString left = numberRow[partner];
        QString right0 = numberRow[pair[0]];
        QString right1 = numberRow[pair[1]];
        auto plusOne = [](const QString &number) { return trimmed(numbers::display(numbers::read(number) + 1, 2)); };

        // Starting from a right solution, one branch alters what will be typed; "none" and "empty"
        // match no branch. Swapped right factors keep their product. With zeros and blanks, "4.2"
        // becomes " 04.20 " and "4" becomes " 04.00 ", the same numbers. Exchanging left with
        // right0 puts a factor of the pair beside the sought length, so the equation no longer
        // holds.
        if (mistake == "right factors swapped")
            std::swap(right0, right1);
        else if (mistake == "answer with zeros and blanks")
            answer = QStringLiteral(" 0") + answer + (answer.contains('.') ? "0 " : ".00 ");
        else if (mistake == "left factor from the other diagonal")
            std::swap(left, right0);
        else if (mistake == "only the left factor wrong")
            left = plusOne(left);
        else if (mistake == "only a right factor wrong")
            right1 = plusOne(right1);
        else if (mistake == "answer a tenth low")
            answer = trimmed(numbers::display(numbers::read(answer) - 0.1, 1));
        else if (mistake == "answer a tenth high")
            answer = trimmed(numbers::display(numbers::read(answer) + 0.1, 1));
        else if (mistake == "answer with a decimal comma")
            answer.replace('.', ',');
        else if (mistake == "number entry with the stored length") {
            // Only the number entries are wrong: the right factor carries the
            // same number as its entry.
            const int place = pair[0];
            // Three decimals normally differ from the two shown. If the third is zero, as in 3.370
            // against 3.37, a thousandth is added to give 3.371, so that the entry surely differs
            // from the shown number.
            QString precise = trimmed(numbers::display(lengthAt(place), 3));
            if (numbers::read(precise) == numbers::read(numberRow[place]))
                precise = trimmed(numbers::display(numbers::read(numberRow[place]) + 0.001, 3));
            numberRow[place] = precise;
            right0 = precise;
        } else if (mistake == "answer from the calculator")
            answer = fromCalculator();
        // In the "empty" case nothing is typed, so the check meets the boxes as the new page left
        // them.
        if (mistake != "empty") {
            for (int place = 0; place < 4; ++place)
                if (place != sought)
                    pupil::type(page->text1(exercise::numberBox(place)), numberRow[place]);
            pupil::type(page->text1(exercise::LeftFactor), left);
            pupil::type(page->text1(exercise::FirstRightFactor), right0);
            pupil::type(page->text1(exercise::SecondRightFactor), right1);
            pupil::type(page->text1(exercise::Answer), answer);
        }
        pupil::click(page->command2());
        QCOMPARE(page->text3()->text(), right ? QStringLiteral("Bien") : QStringLiteral("Vérifier"));

        // The figure is frozen from the first press on, and a second press
        // judges the same solution the same way.
        QVERIFY(!moves(figure, "A"));
        // Both points could be dragged until now: M was moved at the start of this test. A failure
        // here would mean that lengths can still change after the solution was judged.
        QVERIFY(!moves(figure, "M"));
        pupil::click(page->command2());
        QCOMPARE(page->text3()->text(), right ? QStringLiteral("Bien") : QStringLiteral("Vérifier"));
        if (right && name == "quorvexex1" && mistake == "none")
            page->grab().save(QStringLiteral(THALES_SHOTS "/quorvexex1-bien.png"));
    }

    // Points dragged onto each other: no crash, no number where the figure
    // has none, a check that answers "Vérifier", and the page still works.
    void exerciseDegenerate_data()
    {
        QTest::addColumn<QString>("point");
        QTest::addColumn<QString>("onto");
        QTest::newRow("B onto A") << "B"
                                  << "A";
        QTest::newRow("C onto A") << "C"
                                  << "A";
        QTest::newRow("M onto A") << "M"
                                  << "A";
    }
    void exerciseDegenerate()
    {
        QFETCH(QString, point);
        QFETCH(QString, onto);
        auto *page = open<page::Page>(QStringLiteral("quorvexex1"));
        QVERIFY(page);
        figure::FigureControl *figure = page->figure();
        pupil::dragOnto(figure, point, onto);
        // These are the four rows whose value boxes are not hidden on quorvexex1, with the masked
        // AC among them. Two coinciding points make a length zero, and a division by it must not
        // reach the boxes as "nan" or "inf".
        for (int row : {0, 1, 2, 3}) {
            const QString shown = page->text2(row)->text();
            QVERIFY2(!shown.contains(QLatin1String("nan")) && !shown.contains(QLatin1String("inf")), qPrintable(shown));
        }
        // Zero is a tempting answer when lengths have collapsed, yet the other entries are empty,
        // so the check must refuse it. The drag above has already revealed the button.
        pupil::type(page->text1(exercise::Answer), QStringLiteral("0"));
        pupil::click(page->command2());
        QCOMPARE(page->text3()->text(), QStringLiteral("Vérifier"));
        // One more entry and a second press show that the page still responds after judging a
        // degenerate figure, and that the incomplete solution is still refused.
        pupil::type(page->text1(exercise::LeftFactor), QStringLiteral("1"));
        pupil::click(page->command2());
        QCOMPARE(page->text3()->text(), QStringLiteral("Vérifier"));
    }

    // The road of one request: "Exercices 1", a drag, the calculator, the four
    // rows, "Vérifier", "Bien"; closing the page closes the calculator.
    void roadOfOneRequest()
    {
        auto *page = open<page::Page>(QStringLiteral("quorvexex1"));
        QVERIFY(page);
        figure::FigureControl *figure = page->figure();
        pupil::dragBy(figure, "M", {-15, -10});
        QVERIFY(!page->command2()->isHidden());

        pupil::click(page->command1());
        // The calculator is a separate window, found through the registry under its own name. The
        // cast gives null if no such window is open or if it has another type, which the next line
        // catches.
        auto *calculator = qobject_cast<tools::Calculator *>(classroom_.program().registry().window("minical2"));
        QVERIFY(calculator);
        // The shown texts are read after the drag, so they match the figure that will be judged,
        // and the same strings serve the calculator and the exercise.
        const QString am = trimmed(page->text2(0)->text());
        const QString ab = trimmed(page->text2(1)->text());
        const QString an = trimmed(page->text2(2)->text());
        pupil::type(calculator->text1(0), ab);
        pupil::type(calculator->text1(1), an);
        pupil::type(calculator->text1(2), am);
        pupil::click(calculator->command2());
        QVERIFY(!calculator->text2()->text().isEmpty());
        // Only a usable result is required here. The calculator's number is not reused, because an
        // answer with its second decimal would be refused; the rounded exact value is typed
        // instead.
        QVERIFY(calculator->text2()->text() != QLatin1String("impossible"));

        // Returns to the exercise from the calculator through the menu; the page pointer remains
        // in use, since the open page is brought back.
        pupil::chooseItemOf(classroom_.mainWindow(), QStringLiteral("quorvexex1"));
        pupil::type(page->text1(exercise::numberBox(chapters::FirstNumerator)), am);
        pupil::type(page->text1(exercise::numberBox(chapters::FirstDenominator)), ab);
        // The second denominator is AC, the sought length, so its number box is left empty.
        pupil::type(page->text1(exercise::numberBox(chapters::SecondNumerator)), an);
        pupil::type(page->text1(exercise::LeftFactor), am);
        pupil::type(page->text1(exercise::FirstRightFactor), an);
        pupil::type(page->text1(exercise::SecondRightFactor), ab);
        // AC is worked out from the figure's own lengths and then rounded to a tenth, the
        // precision that the check expects.
        const double exact = figure->valeur_objet("ab") * figure->valeur_objet("an") / figure->valeur_objet("am");
        pupil::type(page->text1(exercise::Answer), trimmed(numbers::display(exact, 1)));
        pupil::click(page->command2());
        QCOMPARE(page->text3()->text(), QStringLiteral("Bien"));

        // The watch is set before closing, while the calculator surely exists. The test never
        // closes the calculator itself, so its disappearance must come from closing the page.
        QPointer<QWidget> calculatorAlive = calculator;
        page->close();
        // Carries out the pending deletions, so that the registry and the watched pointer are
        // looked at in their final state. The page pointer must not be used after this.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!classroom_.program().registry().isOpen("quorvexex1"));
        QVERIFY(!classroom_.program().registry().isOpen("minical2"));
        QVERIFY(calculatorAlive.isNull());
    }
};

// Supplies main(), which creates the application object and runs the private slots. The .moc file
// is included because the Q_OBJECT class is defined in a source file, so its generated code has to
// be compiled where the class is visible.
QTEST_MAIN(DirectPages)
#include "test_direct_pages.moc"
