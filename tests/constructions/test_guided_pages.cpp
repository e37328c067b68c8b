// The guided construction pages of the "Constructions" chapter, worked as a
// pupil works them: menu items of the main window, clicks on "Suite", drags of
// the figure's points, typed numbers.

#include "guided_pupil.h"

#include "app/program.h"

#include <QPointer>

#include <memory>

using namespace thales;
using chapters::GuidedPage;
using chapters::GuidedRole;
using constructions::FourthBox;
using guided::box;
using guided::drawnObjects;

namespace {

// Drawn positions closer than this are one place on screen (pixels).
constexpr double samePlace = 0.75;

// What cons1voir draws before its first click, in the form drawnObjects gives it. [AB] has no
// colon because it is drawn in the default look. The first row of the step table and the "Refaire"
// test both start from this list.
const QStringList cons1Start = {"A:marque épaisse", "B:marque épaisse", "[AB]"};

// What a fresh page shows: the text, visibility and lock of every box and
// button, where the figure's free points are drawn, and what the figure draws.
QStringList freshState(GuidedPage *page, const QStringList &points)
{
    // The state is one flat list of strings, so a failing QCOMPARE names the first entry that
    // differs. Two pages compare equal only if findChildren meets their boxes and buttons in the
    // same order.
    QStringList state;
    for (auto *box : page->findChildren<page::TextBox *>())
        state << QStringLiteral("%1 \"%2\" %3 %4")
                     .arg(box->objectName(), box->text())
                     .arg(box->isHidden() ? "hidden" : "shown", box->isEnabled() ? "enabled" : "disabled");
    for (auto *button : page->findChildren<page::CommandButton *>())
        state << QStringLiteral("%1 \"%2\" %3")
                     .arg(button->objectName(), button->text())
                     .arg(button->isHidden() ? "hidden" : "shown");
    // drawnObjects reports names and looks but no places, so a point left where a drag put it
    // would go unnoticed without these coordinates. Three decimals are kept, far finer than a
    // one-pixel drag. The caller may name a point that is not drawn yet, as it does with u on a
    // fresh cons1voir.
    for (const QString &point : points) {
        const QPointF at = pupil::pointOf(page->figure(), point);
        state << QStringLiteral("%1 at %2, %3").arg(point).arg(at.x(), 0, 'f', 3).arg(at.y(), 0, 'f', 3);
    }
    state << drawnObjects(page);
    return state;
}

// Every single-line box on show holds its text whole.
void checkTextsFit(GuidedPage *page)
{
    // An empty answer means that nothing overflows; otherwise the answer itself is the failure
    // message. A failing QVERIFY2 returns from this helper alone: the test is marked as failed,
    // but its caller goes on to the next line.
    const QString overflowing = pupil::textOverflowing(page, true);
    QVERIFY2(overflowing.isEmpty(), qPrintable(overflowing));
}

} // namespace

// Each test opens its pages through the menu of one classroom, which lives for the whole run, and
// cleanup closes them again before the next test or data row. Qt Test runs the private slots; a
// slot ending in _data supplies the rows of the slot it is named after. The members above the
// slots are helpers and are not run by themselves.
class GuidedPages : public QObject
{
    Q_OBJECT

    pupil::Classroom classroom_;

    // Chooses the menu item and looks up the page that it opened. The result is null when no such
    // page is found, which is why some tests begin with QVERIFY(page). When the page is already
    // open, the same object comes back with its state, as menuAgainKeepsTheState checks.
    GuidedPage *open(const char *name)
    {
        classroom_.chooseItemOf(QString::fromLatin1(name));
        // Lets what the menu choice has posted run before the page is looked up.
        QCoreApplication::processEvents();
        auto *page = pupil::page<GuidedPage>(classroom_.program(), QString::fromLatin1(name));
        // The null test comes first because the wait needs a window. A page that is not exposed in
        // time gives a warning, not a failure, and is still returned.
        if (page && !QTest::qWaitForWindowExposed(page))
            qWarning("%s was not shown", name);
        return page;
    }

    GuidedPage *openCons1() { return open("cons1voir"); }
    GuidedPage *openCons4p() { return open("cons4p"); }

    // M drawn at two thirds of [AB] from A.
    static void checkTwoThirds(GuidedPage *page)
    {
        // The expected place is A + 2/3 (B - A): with A at (100, 300) and B at (400, 300), M
        // belongs at (300, 300). The factor is written 2.0 / 3 because 2 / 3 in integers is 0,
        // which would ask for M on A.
        const QPointF a = pupil::pointOf(page->figure(), "A");
        const QPointF b = pupil::pointOf(page->figure(), "B");
        const QPointF m = pupil::pointOf(page->figure(), "M");
        QVERIFY2(guided::distance(m, a + (b - a) * (2.0 / 3)) < samePlace,
                 qPrintable(QStringLiteral("M at %1, %2").arg(m.x()).arg(m.y())));
    }

    // CM as drawn, in graduations of the figure's lines (the unit point u1).
    static double cmInGraduations(GuidedPage *page)
    {
        // Both lengths are read from the drawn figure and divided, so the result does not depend
        // on how far a drag has stretched the graduations: with 30 pixels from O to u1, a CM of
        // 240 pixels gives 8. The callers all bring the page to step 6 first, where M is part of
        // the drawing.
        figure::FigureControl *f = page->figure();
        const double unit = guided::distance(pupil::pointOf(f, "O"), pupil::pointOf(f, "u1"));
        return guided::distance(pupil::pointOf(f, "C"), pupil::pointOf(f, "M")) / unit;
    }

private slots:
    // When this fails, Qt Test runs none of the tests, so they can all count on a started
    // classroom.
    void initTestCase() { QVERIFY(classroom_.start()); }
    // Runs after each test and after each data row. Without it the next openCons1 or openCons4p
    // would bring back the page just used, at the step it had reached, and not a fresh one.
    void cleanup() { classroom_.closePages(); }
    void cleanupTestCase() { classroom_.stop(); }

    // --- cons1voir ---------------------------------------------------------

    void cons1StateAfterEachStep_data()
    {
        // Each row gives the number of clicks on "Suite" from a fresh page, then what the page
        // must show after the last of them.
        QTest::addColumn<int>("clicks");
        QTest::addColumn<QString>("explanation");
        QTest::addColumn<QStringList>("drawn");
        QTest::addColumn<bool>("suiteShown");

        // `drawn` is carried from row to row and changed as the steps change the figure, so a row
        // depends on the edits above it. Its order is the figure's own, since the lists are
        // compared entry by entry.
        QStringList drawn = cons1Start;
        QTest::newRow("loaded") << 0 << "" << drawn << true;
        // Written out anew, not appended to: u and [Au) stand before [AB] in the figure's order.
        drawn = QStringList{"A:marque épaisse", "B:marque épaisse", "u:noir,marque épaisse", "[Au):noir", "[AB]"};
        QTest::newRow("step 1") << 1 << "On trace une demi-droite quelconque d'origine A" << drawn << true;
        // M1 and M2 come with their marks but without their names; only C is named at this step.
        drawn << "M1:noir,marque épaisse,nom non dessiné"
              << "M2:noir,marque épaisse,nom non dessiné"
              << "C:noir,marque épaisse";
        QTest::newRow("step 2") << 2 << "A partir de A, on reporte trois longueurs égales pour obtenir C" << drawn
                                << true;
        drawn << "(BC):rouge";
        QTest::newRow("step 3") << 3 << "On trace la droite (BC)" << drawn << true;
        // Index 6 is M2, after A, B, u, [Au), [AB] and M1. Its look changes from no name to a name
        // above while its place in the order stays the same. Anything inserted before it in the
        // rows above would shift this index.
        drawn.replace(6, "M2:noir,marque épaisse,nom au-dessus");
        drawn << "d:rouge";
        QTest::newRow("step 4") << 4 << "puis la droite qui passe par M2 et qui est parallèle à (BC)" << drawn << true;
        drawn << "M:rouge,marque épaisse";
        QTest::newRow("step 5") << 5 << "Cette parallèle coupe (AB) au point M cherché" << drawn << true;
        // The last step hides the segment [AB] and draws the whole line (AB), which stands at the
        // end of the list and not where [AB] was.
        drawn.removeOne("[AB]");
        drawn << "M':rouge,marque épaisse"
              << "(AB):noir";
        QTest::newRow("step 6") << 6 << "Remarque : M', symétrique de M par rapport à A, vérifie AM'/AB = 2/3" << drawn
                                << false;
        // Same expectations as step 6: a click once "Suite" is hidden must change nothing.
        QTest::newRow("a seventh click") << 7 << "Remarque : M', symétrique de M par rapport à A, vérifie AM'/AB = 2/3"
                                         << drawn << false;
    }
    void cons1StateAfterEachStep()
    {
        // Every row opens its own page and clicks from the start, so the row for step 4 goes
        // through steps 1 to 3 as well.
        QFETCH(int, clicks);
        QFETCH(QString, explanation);
        QFETCH(QStringList, drawn);
        QFETCH(bool, suiteShown);
        GuidedPage *page = openCons1();
        QVERIFY(page);
        QCOMPARE(page->text3(0)->text(), QString("Construire le point M du segment [AB] tel que"));
        guided::clickSuite(page, clicks); // the seventh lands on a hidden button
        // The step stops at 6: seven clicks still give 6.
        QCOMPARE(page->step(), std::min(clicks, 6));
        QCOMPARE(page->text3(1)->text(), explanation);
        QCOMPARE(drawnObjects(page), drawn);
        // The two buttons take turns: "Refaire" appears exactly when "Suite" goes, so a pupil has
        // one of them at every step.
        QCOMPARE(page->command1()->isHidden(), !suiteShown);
        QCOMPARE(page->command2()->isHidden(), suiteShown);
        QCOMPARE(page->command2()->text(), QString("Refaire"));
        checkTextsFit(page);
    }

    // M2's name stands above its mark once step 4 has placed it there.
    void cons1NameOfM2Above()
    {
        GuidedPage *page = openCons1();
        guided::clickSuite(page, 4);
        // The look read from the model says only that the name should be above; here the painted
        // pixels are examined.
        const QImage image = page->figure()->grab().toImage();
        const QPoint m2 = pupil::pixel(pupil::pointOf(page->figure(), "M2"));
        // Counts the pixels of a rectangle whose grey value is under 100, on a scale from 0 for
        // black to 255 for white. Places outside the image add nothing, so a band that runs over
        // the edge does no harm. With M2 at (200, 150) the band used below covers x from 188 to
        // 211 and y from 120 to 141, which leaves out the centre of the mark.
        auto darkIn = [&image](QRect r) {
            int n = 0;
            for (int y = r.top(); y <= r.bottom(); ++y)
                for (int x = r.left(); x <= r.right(); ++x)
                    n += image.rect().contains(x, y) && qGray(image.pixel(x, y)) < 100;
            return n;
        };
        // The name: in a band from 8 to 30 pixels over the point, centred on it.
        QVERIFY(darkIn(QRect(m2.x() - 12, m2.y() - 30, 24, 22)) > 10);
    }

    // A, B and u dragged between the steps: every step reveals its objects
    // where the moved figure has them, and M stays at two thirds of [AB].
    void cons1DragsBetweenSteps()
    {
        // The clicks add up to steps 1, 3, 5 and 6, with a drag after each. The drags before step
        // 5 move the points M will be built from, those after it move a finished construction, so
        // both ways of placing M are covered.
        GuidedPage *page = openCons1();
        figure::FigureControl *f = page->figure();
        guided::clickSuite(page);
        // u can be dragged only now: step 1 is what draws it.
        pupil::dragBy(f, "u", {-60, 40});
        guided::clickSuite(page, 2);
        pupil::dragBy(f, "A", {30, -45});
        guided::clickSuite(page, 2);
        checkTwoThirds(page);
        pupil::dragBy(f, "B", {-50, 70});
        checkTwoThirds(page);
        guided::clickSuite(page);
        pupil::dragBy(f, "u", {80, 90});
        checkTwoThirds(page);
        const QPointF a = pupil::pointOf(f, "A");
        // M' is the mirror image of M in A, that is 2A - M: with A at (100, 300) and M at (300,
        // 300), M' belongs at (-100, 300).
        QVERIFY(guided::distance(pupil::pointOf(f, "M'"), 2 * a - pupil::pointOf(f, "M")) < samePlace);
        // C stands three times as far from A as M1 on the half-line.
        const QPointF m1 = pupil::pointOf(f, "M1");
        QVERIFY(guided::distance(pupil::pointOf(f, "C"), a + 3 * (m1 - a)) < samePlace);
    }

    // "Refaire" after step 6 gives exactly a freshly opened page.
    void cons1RefaireGivesAFreshPage()
    {
        // u is compared although a fresh page does not draw it yet, since the drag below moves it
        // and "Refaire" must put it back.
        const QStringList points{"A", "B", "u"};
        GuidedPage *first = openCons1();
        const QStringList fresh = freshState(first, points);
        QCOMPARE(drawnObjects(first), cons1Start);
        // One click first, because u is not on show before step 1 and could not be taken by the
        // pointer.
        guided::clickSuite(first);
        pupil::dragBy(first->figure(), "u", {40, -30});
        pupil::dragBy(first->figure(), "A", {-20, 25});
        // Five more clicks make six, the step at which "Refaire" is shown.
        guided::clickSuite(first, 5);
        // A QPointer becomes null when its page is destroyed, which tells a new page from the old
        // one reset in place.
        QPointer<GuidedPage> old(first);
        pupil::click(first->command2());
        // Deferred deletions wait for the event loop to come round, and a test function does not
        // return to it here. They are delivered by hand so that the check below sees the old page
        // gone. From then on `first` points to a destroyed page and must not be used.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(old.isNull());
        // Looked up without going through the menu: "Refaire" itself must have opened the new
        // page.
        auto *again = pupil::page<GuidedPage>(classroom_.program(), "cons1voir");
        QVERIFY(again);
        QVERIFY(QTest::qWaitForWindowExposed(again));
        QCOMPARE(again->step(), 0);
        QCOMPARE(freshState(again, points), fresh);
        // And it works again from step 1.
        guided::clickSuite(again);
        QCOMPARE(again->text3(1)->text(), QString("On trace une demi-droite quelconque d'origine A"));
    }

    // --- cons4p --------------------------------------------------------------

    void cons4pLoaded()
    {
        GuidedPage *page = openCons4p();
        QVERIFY(page);
        QCOMPARE(page->windowTitle(), QString("Quatrième proportionnelle"));
        // This page starts at -1, not at 0 like cons1voir, because its first click reads the
        // numbers and gives step 0. Reaching step n therefore takes n + 1 clicks.
        QCOMPARE(page->step(), -1);
        QCOMPARE(page->text3(0)->text(), QString("Calculer la quatrième proportionnelle à\r\n"));
        QCOMPARE(box(page, FourthBox::Hint)->text(),
                 QString("Il est possible de modifier ces nombres (choisir des entiers entre 1 et 9)"));
        // The boxes of the worked computation and of the steps stay hidden until the numbers have
        // been read; of Text2(0) to Text2(9), only the last is on show.
        for (int k = 0; k <= 9; ++k)
            QVERIFY(page->text1(k)->isHidden());
        for (int k = 0; k <= 8; ++k)
            QVERIFY(page->text2(k)->isHidden());
        QVERIFY(!page->text2(9)->isHidden());
        QVERIFY(page->command2()->isHidden());
        // The caption ends in a space, unlike that of cons1voir, and the comparison is exact.
        QCOMPARE(page->command2()->text(), QString("Refaire "));
        // The free reals hold 3, 5 and 4, and nothing built on them is drawn.
        QCOMPARE(page->figure()->valeur_objet("xa"), 3.0);
        // The stored figure holds 3, 5 and 4 while the input boxes propose 3, 4 and 6. The
        // difference in b and c lets the later tests tell whether the numbers have reached the
        // figure.
        QCOMPARE(page->figure()->valeur_objet("xb"), 5.0);
        QCOMPARE(page->figure()->valeur_objet("xc"), 4.0);
        QCOMPARE(drawnObjects(page), (QStringList{"O:marque épaisse", "u:rouge,marque épaisse,nom non dessiné",
                                                  "v:rouge,marque épaisse,nom non dessiné", "d1", "d2"}));
        // The inputs take one character.
        page::TextBox *a = box(page, FourthBox::InputA);
        QCOMPARE(a->text(), QString("3"));
        QCOMPARE(box(page, FourthBox::InputB)->text(), QString("4"));
        QCOMPARE(box(page, FourthBox::InputC)->text(), QString("6"));
        // With the preset selected, the 5 replaces it and the 7 finds the box full.
        a->selectAll();
        pupil::type(a, "57");
        QCOMPARE(a->text(), QString("5"));
    }

    // The three numbers typed, then the first click: the worked computation,
    // or "Pas de 0 !" with only "Refaire " left.
    void cons4pStepZero_data()
    {
        // A row whose numbers are refused leaves `shown`, `whole` and `x` at empty values, because
        // the test returns before it compares them.
        QTest::addColumn<QStringList>("typed"); // a, b, c as typed over the presets
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<QStringList>("shown"); // proportion a b c, coefficient, product, numerator, denominator
        QTest::addColumn<QString>("whole");     // "hidden" when "=" and the whole value are hidden
        QTest::addColumn<double>("x");          // CM after step 6, in graduations

        const QStringList refused;
        // The product is 4 x 6 = 24 and gcd(24, 3) = 3, so the fraction is 8/1. With a denominator
        // of 1 the whole value is shown too, with a space before it.
        QTest::newRow("3 4 6") << QStringList{"3", "4", "6"} << true << QStringList{"3", "4", "6", "3", "24", "8", "1"}
                               << " 8" << 8.0;
        // Here 3 x 6 = 18 and gcd(18, 4) = 2 give 9/2. The denominator is not 1, so there is no
        // whole value to show, and CM measures 4.5 graduations.
        QTest::newRow("4 3 6: g = 2") << QStringList{"4", "3", "6"} << true
                                      << QStringList{"4", "3", "6", "4", "18", "9", "2"} << "hidden" << 4.5;
        QTest::newRow("4 2 2: b c = a") << QStringList{"4", "2", "2"} << true
                                        << QStringList{"4", "2", "2", "4", "4", "1", "1"} << " 1" << 1.0;
        QTest::newRow("a = 1") << QStringList{"1", "7", "8"} << true << QStringList{"1", "7", "8", "1", "56", "56", "1"}
                               << " 56" << 56.0;
        QTest::newRow("9 9 9") << QStringList{"9", "9", "9"} << true << QStringList{"9", "9", "9", "9", "81", "9", "1"}
                               << " 9" << 9.0;
        // 4 x 9 = 36 is a multiple of 6, so the gcd is a itself and the fraction comes down to
        // 6/1.
        QTest::newRow("6 4 9: g = 6") << QStringList{"6", "4", "9"} << true
                                      << QStringList{"6", "4", "9", "6", "36", "6", "1"} << " 6" << 6.0;
        // From here on one of the three boxes does not hold a digit from 1 to 9, each time in a
        // different way, and all these rows expect the same refusal.
        QTest::newRow("a letter") << QStringList{"3", "k", "6"} << false << refused << "" << 0.0;
        QTest::newRow("a blank") << QStringList{" ", "4", "6"} << false << refused << "" << 0.0;
        QTest::newRow("an empty box") << QStringList{"3", "4", ""} << false << refused << "" << 0.0;
        QTest::newRow("a 0") << QStringList{"3", "0", "6"} << false << refused << "" << 0.0;
        QTest::newRow("a minus sign") << QStringList{"-", "4", "6"} << false << refused << "" << 0.0;
        QTest::newRow("a point") << QStringList{"3", "4", "."} << false << refused << "" << 0.0;
    }
    void cons4pStepZero()
    {
        QFETCH(QStringList, typed);
        QFETCH(bool, accepted);
        QFETCH(QStringList, shown);
        QFETCH(QString, whole);
        QFETCH(double, x);
        GuidedPage *page = openCons4p();
        const FourthBox inputs[] = {FourthBox::InputA, FourthBox::InputB, FourthBox::InputC};
        for (int k = 0; k < 3; ++k) {
            page::TextBox *input = box(page, inputs[k]);
            input->setFocus();
            input->selectAll();
            // The box is emptied explicitly for the row with an empty entry: no character is typed
            // there that could replace the selected preset.
            QTest::keyClick(input, Qt::Key_Delete);
            pupil::type(input, typed[k]);
            // Letters, blanks and signs do get into the box; it is the click on "Suite" that
            // refuses them.
            QCOMPARE(input->text(), typed[k]);
        }
        guided::clickSuite(page);
        // The step becomes 0 and the inputs are disabled whether the numbers are accepted or not,
        // so a refused entry cannot be corrected on the same page.
        QCOMPARE(page->step(), 0);
        for (FourthBox input : inputs)
            QVERIFY(!box(page, input)->isEnabled());

        if (!accepted) {
            // The message is the same for a letter, a blank or an empty box as for a 0.
            QCOMPARE(box(page, FourthBox::Hint)->text(), QString("Pas de 0 !"));
            QVERIFY(page->command1()->isHidden());
            QVERIFY(!page->command2()->isHidden());
            for (int k = 0; k <= 9; ++k)
                QVERIFY(page->text1(k)->isHidden());
            // The refused numbers do not reach the figure, not even those that are valid: it keeps
            // the values it was stored with.
            QCOMPARE(page->figure()->valeur_objet("xa"), 3.0);
            QCOMPARE(page->figure()->valeur_objet("xb"), 5.0);
            QCOMPARE(page->figure()->valeur_objet("xc"), 4.0);
            guided::clickSuite(page); // a hidden button
            QCOMPARE(page->step(), 0);
            return;
        }

        QCOMPARE(box(page, FourthBox::Hint)->text(), QString());
        // The order of this array is the order of the `shown` column; the two must be changed
        // together.
        const FourthBox worked[] = {FourthBox::ProportionA, FourthBox::ProportionB, FourthBox::ProportionC,
                                    FourthBox::Coefficient, FourthBox::Product,     FourthBox::Numerator,
                                    FourthBox::Denominator};
        QStringList seen;
        for (FourthBox role : worked)
            seen << box(page, role)->text();
        QCOMPARE(seen, shown);
        QCOMPARE(page->text1(9)->text(), QString("x"));
        QCOMPARE(page->text2(5)->text(), QString("C'est à dire le nombre x tel que"));
        // The equals sign goes with the whole value: after a fraction such as 9/2 neither is
        // shown.
        if (whole == "hidden") {
            QVERIFY(box(page, FourthBox::WholeValue)->isHidden());
            QVERIFY(box(page, FourthBox::EqualsSign)->isHidden());
        } else {
            QVERIFY(!box(page, FourthBox::WholeValue)->isHidden());
            QVERIFY(!box(page, FourthBox::EqualsSign)->isHidden());
            QCOMPARE(box(page, FourthBox::WholeValue)->text(), whole);
        }
        QCOMPARE(box(page, FourthBox::Prompt)->text(), QString("Cliquer sur Suite"));
        // The first click also hands the typed numbers to the figure, in place of the stored 3, 5
        // and 4.
        QCOMPARE(page->figure()->valeur_objet("xa"), typed[0].toDouble());
        QCOMPARE(page->figure()->valeur_objet("xb"), typed[1].toDouble());
        QCOMPARE(page->figure()->valeur_objet("xc"), typed[2].toDouble());
        // Set, but still hidden.
        QCOMPARE(drawnObjects(page).size(), 5);
        checkTextsFit(page);

        // Six more clicks lead from step 0 to step 6.
        guided::clickSuite(page, 6);
        QCOMPARE(page->step(), 6);
        // QCOMPARE allows doubles a tiny relative difference, so the length must agree far more
        // closely than a pixel: the positions read back are not rounded to whole pixels.
        QCOMPARE(cmInGraduations(page), x);
        QCOMPARE(box(page, FourthBox::Prompt)->text(), QString("La longueur CM mesure x"));
        QVERIFY(page->command1()->isHidden());
        QVERIFY(!page->command2()->isHidden());
    }

    // The first click on the preset numbers: the worked computation as the
    // pupil reads it, box by box from the top, every box of it in black.
    void cons4pWorkedComputationOnPresets()
    {
        GuidedPage *page = openCons4p();
        QVERIFY(page);
        guided::clickSuite(page);
        // Boxes with an empty text are listed as well: they are on show and count in the
        // comparison of sizes below.
        const QList<QPair<QString, QString>> reads = {
            {"Text2(5)", "C'est à dire le nombre x tel que"},
            {"Text1(6)", "3"},
            {"Text2(7)", "-- ="},
            {"Text1(7)", "4"},
            {"Text1(8)", "6"},
            {"Text2(6)", "--"},
            {"Text1(9)", "x"},
            {"Text2(4)", "équivalent à"},
            {"Text1(0)", "3"},
            {"Text2(0)", "x ="},
            {"Text1(2)", "24"},
            {"Text2(1)", "x ="},
            {"Text1(1)", "8"},
            {"Text2(2)", "---"},
            {"Text1(3)", "1"},
            {"Text2(3)", "="},
            {"Text1(4)", " 8"},
            {"Text2(8)", ""},
            {"Text2(9)", ""},
            {"Text1(5)", "Cliquer sur Suite"},
            {"Text2(10)", ""},
        };
        // Collects the names of the visible Text1 and Text2 boxes. The comparison of sizes catches
        // a box that is shown but not listed; the loop after it catches one that is listed but
        // hidden, or that holds another text.
        QStringList shown;
        for (auto *b : page->findChildren<page::TextBox *>())
            if (!b->isHidden() && (b->objectName().startsWith("Text1") || b->objectName().startsWith("Text2")))
                shown << b->objectName();
        QCOMPARE(shown.size(), reads.size());
        for (const auto &[name, text] : reads) {
            auto *b = page->findChild<page::TextBox *>(name);
            QVERIFY2(b && !b->isHidden(), qPrintable(name));
            QCOMPARE(b->text(), text);
            QCOMPARE(b->foreground(), QColor(0, 0, 0));
            QVERIFY2(b->isLocked(), qPrintable(name));
        }
    }

    // Steps 1 to 6 on the preset numbers: the step text, the value beside it
    // and what the figure draws.
    void cons4pSteps_data()
    {
        QTest::addColumn<int>("step");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QStringList>("drawn");
        // New objects do not all go to the end of the figure's order, so each row is put together
        // from three parts: `drawn`, the five objects of the fresh page; `added`, the points and
        // lines of the construction; and `tail`, the label carriers a1, b1, c1 and m1 followed by
        // the coloured segments.
        QStringList drawn{"O:marque épaisse", "u:rouge,marque épaisse,nom non dessiné",
                          "v:rouge,marque épaisse,nom non dessiné", "d1", "d2"};
        QStringList added{"A:noir,marque épaisse"};
        QStringList tail{"a1:bleu,marque non dessinée,nom au-dessus,nom à gauche", "[OA]:bleu,trait épais"};
        QTest::newRow("step 1") << 1 << "On contruit A tel que OA ="
                                << "3" << drawn + added + tail;
        added << "B:noir,marque épaisse";
        // Index 1 puts b1 after a1 and before [OA]; the segment [AB] goes to the end. The next
        // steps insert at 2 and 3 for the same reason, so the carriers stay together ahead of the
        // segments.
        tail.insert(1, "b1:bleu foncé,marque non dessinée,nom au-dessus,nom à gauche");
        tail << "[AB]:bleu foncé,trait épais";
        QTest::newRow("step 2") << 2 << "On contruit B tel que AB ="
                                << "4" << drawn + added + tail;
        added << "C:noir,marque épaisse";
        tail.insert(2, "c1:rose,marque non dessinée,nom au-dessous");
        tail << "[OC]:rose,trait épais";
        QTest::newRow("step 3") << 3 << "On contruit C tel que OC ="
                                << "6" << drawn + added + tail;
        added << "(AC):noir";
        QTest::newRow("step 4") << 4 << "On trace (AC)"
                                << "" << drawn + added + tail;
        added << "p:noir";
        QTest::newRow("step 5") << 5 << "par B,la parallèle à(AC)"
                                << "" << drawn + added + tail;
        added << "M:rouge,marque épaisse"
              << "[CM]:rouge,trait épais";
        tail.insert(3, "m1:rouge,marque non dessinée");
        // [CM] comes before the midpoints in the figure.
        QStringList last = drawn + QStringList{"A:noir,marque épaisse",
                                               "B:noir,marque épaisse",
                                               "C:noir,marque épaisse",
                                               "(AC):noir",
                                               "p:noir",
                                               "M:rouge,marque épaisse",
                                               "[CM]:rouge,trait épais"};
        last << tail;
        QTest::newRow("step 6") << 6 << "qui coupe (OC) en M"
                                << "" << last;
    }
    void cons4pSteps()
    {
        QFETCH(int, step);
        QFETCH(QString, text);
        QFETCH(QString, value);
        QFETCH(QStringList, drawn);
        GuidedPage *page = openCons4p();
        // One click more than the step, as the page opens at -1.
        guided::clickSuite(page, step + 1);
        QCOMPARE(page->step(), step);
        QCOMPARE(box(page, FourthBox::StepText)->text(), text);
        QVERIFY(!box(page, FourthBox::StepText)->isHidden());
        // Only the first three steps have a value beside their text: the numbers a, b and c. From
        // step 4 on the box must be empty again, not left at 6.
        QCOMPARE(box(page, FourthBox::StepValue)->text(), value);
        QCOMPARE(drawnObjects(page), drawn);
        QCOMPARE(box(page, FourthBox::Prompt)->text(),
                 step < 6 ? QString("Cliquer sur Suite") : QString("La longueur CM mesure x"));
        QCOMPARE(page->command1()->isHidden(), step == 6);
        checkTextsFit(page);
    }

    // O, u and v dragged after the construction: the graduated lines and the
    // construction follow, the labels still show a, b, c and "x".
    void cons4pDragsKeepTheConstruction()
    {
        GuidedPage *page = openCons4p();
        // Seven clicks on the preset numbers: step 6, with x = 4 x 6 / 3 = 8.
        guided::clickSuite(page, 7);
        figure::FigureControl *f = page->figure();
        pupil::dragBy(f, "O", {40, 60});
        pupil::dragBy(f, "u", {-120, 50});
        pupil::dragBy(f, "v", {90, -30});
        // Dragging u and v changes how the lines lie, but counted in graduations CM must still be
        // 8.
        QVERIFY(std::abs(cmInGraduations(page) - 8.0) < 1e-9);
        const auto *plane = guided::planeFigure(page);
        const figure::Figure &model = plane->figure();
        // Two lists read in parallel: each carrier and the number its label displays. An empty
        // entry marks m1, whose label is the plain text "x", so the unknown is not given away as a
        // number.
        const QStringList labelled{"a1", "b1", "c1", "m1"};
        const QStringList shows{"xa", "xb", "xc", ""};
        for (int k = 0; k < labelled.size(); ++k) {
            const figure::Label label = model.labels.value(model.indexOf(labelled[k]));
            if (shows[k].isEmpty())
                QCOMPARE(label.text, QString("x"));
            else
                QCOMPARE(model.object(label.numeric).name, shows[k]);
        }
        QCOMPARE(f->valeur_objet("xa"), 3.0);
        QCOMPARE(f->valeur_objet("xb"), 4.0);
        QCOMPARE(f->valeur_objet("xc"), 6.0);
        // A on (Ov) three graduations from O, C on (Ou) six.
        const double unit = guided::distance(pupil::pointOf(f, "O"), pupil::pointOf(f, "v1"));
        QVERIFY(std::abs(guided::distance(pupil::pointOf(f, "O"), pupil::pointOf(f, "A")) / unit - 3) < 1e-9);
        // C lies on (Ou) but is measured with the graduation of (Ov), so this also requires both
        // lines to keep graduations of equal length after the drags.
        QVERIFY(std::abs(guided::distance(pupil::pointOf(f, "O"), pupil::pointOf(f, "C")) / unit - 6) < 1e-9);
    }

    // "Refaire " brings back the preset numbers, the hint and the stored figure.
    void cons4pRefaire()
    {
        GuidedPage *page = openCons4p();
        const QStringList points{"O", "u", "v"};
        const QStringList fresh = freshState(page, points);
        // A number other than the preset, so that the comparison with `fresh` shows that the input
        // box is restored as well.
        box(page, FourthBox::InputA)->selectAll();
        pupil::type(box(page, FourthBox::InputA), "2");
        guided::clickSuite(page, 7);
        pupil::dragBy(page->figure(), "u", {-40, 30});
        QPointer<GuidedPage> old(page);
        pupil::click(page->command2());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(old.isNull());
        auto *again = pupil::page<GuidedPage>(classroom_.program(), "cons4p");
        QVERIFY(again);
        QVERIFY(QTest::qWaitForWindowExposed(again));
        QCOMPARE(again->step(), -1);
        QCOMPARE(freshState(again, points), fresh);
        // freshState does not read the figure's numbers, so this is checked apart: the first click
        // had set xb to 4, and the new page must have the stored 5.
        QCOMPARE(again->figure()->valeur_objet("xb"), 5.0);
    }

    // A construction far beyond the window (M 90 graduations from O) is
    // drawn as far as the window goes.
    void cons4pFarConstruction()
    {
        GuidedPage *page = openCons4p();
        // a = 1 with b = c = 9 gives the largest x the digits allow, 81. As OC is 9, M stands 9 +
        // 81 = 90 graduations from O.
        const char *typed[] = {"1", "9", "9"};
        const FourthBox inputs[] = {FourthBox::InputA, FourthBox::InputB, FourthBox::InputC};
        for (int k = 0; k < 3; ++k) {
            box(page, inputs[k])->selectAll();
            pupil::type(box(page, inputs[k]), typed[k]);
        }
        guided::clickSuite(page, 7);
        QCOMPARE(box(page, FourthBox::WholeValue)->text(), QString(" 81"));
        QCOMPARE(cmInGraduations(page), 81.0);
        const QPointF m = pupil::pointOf(page->figure(), "M");
        // Makes sure that the case is what it claims to be: M really falls beyond the right edge.
        // Its position can still be read there, and the figure still paints.
        QVERIFY(m.x() > page->figure()->width());
        QVERIFY(!page->figure()->grab().toImage().isNull());
    }

    // Opening a page from the menu while it is open brings it to the front
    // with its state.
    void menuAgainKeepsTheState()
    {
        GuidedPage *page = openCons4p();
        guided::clickSuite(page, 3);
        // The same object, not merely a page with the same look.
        QCOMPARE(openCons4p(), page);
        // Three clicks from -1 give step 2; below, two clicks from 0 give the same step on
        // cons1voir.
        QCOMPARE(page->step(), 2);
        // Opened while the other page is still there, so two pages are open together.
        GuidedPage *cons1 = openCons1();
        guided::clickSuite(cons1, 2);
        QCOMPARE(openCons1(), cons1);
        QCOMPARE(cons1->step(), 2);
    }
};

// Supplies a main with a QApplication, which widgets need, and runs the slots of the class.
QTEST_MAIN(GuidedPages)
#include "test_guided_pages.moc"
