// The guided proof of "Autres exercices" and its three reminder pages, as a
// pupil works them: the menu, one click per step, the reminder buttons, drags
// on the figure; and what the figure draws, read back from the figure and from
// its picture on screen.

#include "chapters/common/guided_page.h"
#include "chapters/further/further_pages.h"
#include "figure/model/figure_model.h"
#include "figure/plane/plane_control.h"
#include "tests/support/pupil.h"

#include <QLineF>

#include <cmath>

using namespace thales;
using namespace thales::further::proof;
using chapters::GuidedPage;

namespace {

// Controls by array and index, as a step reveals them.
struct Ref
{
    const char *array;
    int index;
};
using Refs = QList<Ref>;

// What each click reveals, in the proof's own words.
struct StepRow
{
    Refs shown;
    QStringList texts; // of the Text boxes shown, in order
    QString caption;   // of "Démonstration" after the click
};
const std::array<StepRow, 5> stepRows = {{
    {{{"Text1", 0}, {"Text1", 1}, {"Command2", 0}},
     {"M est sur le cercle de diamètre [AB] donc", "(MB) est perpendiculaire à (MA)"},
     "Suite de la démonstration"},
    {{{"Text1", 2}, {"Text1", 3}, {"Command2", 1}},
     {"Q est projeté orthogonal de P sur (MA) donc", "(QP) est perpendiculaire à (MA)"},
     "Suite de la démonstration"},
    {{{"Text1", 4}, {"Command2", 2}}, {"On en déduit que (MB)//(QP)"}, "Suite de la démonstration"},
    {{{"Text1", 5},
      {"Text1", 8},
      {"Text2", 8},
      {"Text1", 9},
      {"Text1", 10},
      {"Text2", 10},
      {"Text1", 11},
      {"Command2", 3}},
     {"(MB)//(QP) donc", "AQ", "---- =", "AM", "AP", "----", "AB"},
     "Suite de la démonstration"},
    {{{"Text1", 12},
      {"Text1", 6},
      {"Text2", 7},
      {"Text1", 7},
      {"Text1", 13},
      {"Text2", 0},
      {"Text1", 14},
      {"Command2", 4},
      {"Text1", 15},
      {"Text1", 16},
      {"Text2", 1},
      {"Text1", 17},
      {"Text1", 18},
      {"Text2", 2},
      {"Text1", 19},
      {"Text1", 20}},
     {"On démontrerait de même que", "AR", "---- =", "AN", "AP", "----", "AB", "On en déduit que", "AQ", "---- =", "AM",
      "AR", "----", "AN", "puis que (QR)//(MN)"},
     "Démonstration"},
}};

const QStringList reminderCaptions = {"P1", "D", "P2", "P3", "P4"};
const QStringList reminderNames = {"p1", "d", "p2", "quorvex0", "recithales0"};
const QStringList reminderTitles = {"Propriété 1", "Définition", "Proporiété 2", "Théorème de Thalès : énoncé",
                                    "Réciproque du théorème de Thalès : énoncé"};

// "Démonstration", then "Suite de la démonstration".
page::CommandButton *nextButton(GuidedPage *page)
{
    return qobject_cast<page::CommandButton *>(page->control(chapters::GuidedRole::Next));
}

QWidget *control(GuidedPage *page, Ref ref) { return page->controls().find(QString::fromLatin1(ref.array), ref.index); }

// Every control of the proof that a step reveals.
Refs allRevealed()
{
    Refs all;
    for (const StepRow &row : stepRows)
        all += row.shown;
    return all;
}

const figure::PlaneFigureControl *plane(GuidedPage *page)
{
    return qobject_cast<const figure::PlaneFigureControl *>(page->figure());
}

figure::Style styleOf(GuidedPage *page, const char *object)
{
    const figure::Figure &f = plane(page)->figure();
    const int index = f.indexOf(QString::fromLatin1(object));
    if (index < 0)
        qFatal("no object %s", object);
    return f.object(index).style;
}

// The two right-angle marks: the one at M and the one at Q, each two
// segments, by their end points.
struct Mark
{
    const char *segments[2];
    const char *ends[3]; // first end, corner, last end
};
const Mark markAtM = {{"[a2m2]", "[m2b2]"}, {"a2", "m2", "b2"}};
const Mark markAtQ = {{"[a20m20]", "[m20b20]"}, {"a20", "m20", "b20"}};

bool isBlue(QRgb c) { return qBlue(c) > 150 && qRed(c) < 110 && qGreen(c) < 110; }

// The share of points along the mark's two segments at which the figure's
// picture shows a blue pixel within one pixel.
double blueShare(GuidedPage *page, const Mark &mark)
{
    figure::FigureControl *figure = page->figure();
    const QImage image = figure->grab().toImage();
    int samples = 0;
    int blue = 0;
    for (int s = 0; s < 2; ++s) {
        const QPointF from = pupil::pointOf(figure, QString::fromLatin1(mark.ends[s]));
        const QPointF to = pupil::pointOf(figure, QString::fromLatin1(mark.ends[s + 1]));
        for (int k = 2; k <= 8; ++k) {
            const QPoint at = pupil::pixel(from + (to - from) * (k / 10.0));
            ++samples;
            bool found = false;
            for (int dx = -1; dx <= 1 && !found; ++dx)
                for (int dy = -1; dy <= 1 && !found; ++dy)
                    found = image.rect().contains(at + QPoint(dx, dy)) && isBlue(image.pixel(at + QPoint(dx, dy)));
            blue += found;
        }
    }
    return double(blue) / samples;
}

double dot(QPointF u, QPointF v) { return u.x() * v.x() + u.y() * v.y(); }
double length(QPointF u) { return std::hypot(u.x(), u.y()); }

} // namespace

class FurtherProof : public QObject
{
    Q_OBJECT

    pupil::Classroom classroom_;

    GuidedPage *open()
    {
        classroom_.chooseItemOf(QStringLiteral("autresex6"));
        auto *page = classroom_.page<GuidedPage>(QStringLiteral("autresex6"));
        return page && QTest::qWaitForWindowExposed(page) ? page : nullptr;
    }

    static void clickNext(GuidedPage *page, int times)
    {
        for (int k = 0; k < times; ++k)
            pupil::click(nextButton(page));
    }

    // Checks that the mark stands in the right angle at its corner point: its
    // ends on the two lines at one distance from the corner point, its corner
    // the fourth vertex of the square.
    static bool markAt(GuidedPage *page, const Mark &mark, const char *vertex, const char *alongFirst,
                       const char *alongSecond)
    {
        figure::FigureControl *f = page->figure();
        auto at = [&](const char *name) { return pupil::pointOf(f, QString::fromLatin1(name)); };
        const QPointF v = at(vertex), a = at(mark.ends[0]), corner = at(mark.ends[1]), b = at(mark.ends[2]);
        const QPointF first = at(alongFirst) - v, second = at(alongSecond) - v;
        const double side = length(a - v);
        const bool onFirst = std::fabs(dot(a - v, first) / (length(first) * side) - 1) < 1e-3;
        const bool onSecond = std::fabs(dot(b - v, second) / (length(second) * length(b - v)) - 1) < 1e-3;
        const bool square = std::fabs(length(b - v) - side) < 0.5 && length(corner - (a + b - v)) < 0.5;
        return side > 5 && onFirst && onSecond && square;
    }

private slots:
    void initTestCase() { QVERIFY(classroom_.start()); }
    void cleanup() { classroom_.closePages(); }
    void cleanupTestCase() { classroom_.stop(); }

    // A new page: the statement, "Démonstration", nothing of the proof, no
    // reminder button, the marks not drawn.
    void newPage()
    {
        GuidedPage *page = open();
        QVERIFY(page);
        QCOMPARE(page->windowTitle(), QStringLiteral("Exercice 6"));
        QCOMPARE(page->text3()->text(),
                 QStringLiteral("Considérer un cercle de diamètre [AB], des points M et N de ce cercle et de part et "
                                "d'autre de (AB), un point P de [AB], le projeté orthogonal Q de P sur (AM) et le "
                                "projeté orthogonal R de P sur (AN). Démontrer que (QR)//(MN)."));
        QVERIFY(!page->text3()->isLocked());
        QCOMPARE(page->text3()->geometry(), page->scale().toPixels(QRectF(120, 0, 4572, 1812)));
        QCOMPARE(nextButton(page)->text(), QStringLiteral("Démonstration"));
        QVERIFY(nextButton(page)->isEnabled());
        QCOMPARE(nextButton(page)->geometry(), page->scale().toPixels(QRectF(120, 1920, 4452, 372)));
        for (const Ref &ref : allRevealed())
            QVERIFY2(control(page, ref)->isHidden(), ref.array);
        QCOMPARE(page->step(), 0);
        QVERIFY(styleOf(page, "[a2m2]").hidden);
        QVERIFY(styleOf(page, "[m20b20]").hidden);
        QCOMPARE(blueShare(page, markAtM), 0.0);
        QCOMPARE(blueShare(page, markAtQ), 0.0);
        // The figure is not locked.
        for (const char *point : {"A", "M", "P"})
            QVERIFY2(pupil::moves(page->figure(), QString::fromLatin1(point)), point);
    }

    // The five clicks one by one: each reveals its lines and its reminder
    // button and nothing more; the first two turn the marks blue; after the
    // fifth the button reads "Démonstration" and is disabled.
    void fiveSteps()
    {
        GuidedPage *page = open();
        QVERIFY(page);
        Refs shownSoFar;
        for (int step = 1; step <= 5; ++step) {
            pupil::click(nextButton(page));
            const StepRow &row = stepRows[step - 1];
            shownSoFar += row.shown;
            QCOMPARE(page->step(), step);
            QCOMPARE(nextButton(page)->text(), row.caption);
            QCOMPARE(nextButton(page)->isEnabled(), step < 5);
            int text = 0;
            for (const Ref &ref : row.shown) {
                QWidget *shown = control(page, ref);
                QVERIFY2(!shown->isHidden(), qPrintable(QStringLiteral("%1(%2)").arg(ref.array).arg(ref.index)));
                if (auto *box = qobject_cast<page::TextBox *>(shown)) {
                    QCOMPARE(box->text(), row.texts[text++]);
                    QVERIFY(box->isLocked());
                } else {
                    QCOMPARE(static_cast<QPushButton *>(shown)->text(), reminderCaptions[ref.index]);
                }
            }
            QCOMPARE(text, row.texts.size());
            for (const Ref &ref : allRevealed()) {
                const bool expected = std::any_of(shownSoFar.begin(), shownSoFar.end(), [&](const Ref &r) {
                    return QByteArray(r.array) == ref.array && r.index == ref.index;
                });
                QCOMPARE(!control(page, ref)->isHidden(), expected);
            }
            figure::Style blue;
            blue.colour = figure::Colour::Blue;
            QCOMPARE(styleOf(page, "[a2m2]") == blue, step >= 1);
            QCOMPARE(styleOf(page, "[m2b2]") == blue, step >= 1);
            QCOMPARE(styleOf(page, "[a20m20]") == blue, step >= 2);
            QCOMPARE(styleOf(page, "[m20b20]") == blue, step >= 2);
            QCOMPARE(blueShare(page, markAtM) > 0.8, step >= 1);
            QCOMPARE(blueShare(page, markAtQ) > 0.8, step >= 2);
            if (step < 2)
                QCOMPARE(blueShare(page, markAtQ), 0.0);
        }
        // Segment names and bars in black.
        QCOMPARE(page->text1(FirstAq)->foreground(), QColor(0, 0, 0));
        QCOMPARE(page->text2(HenceSecondBar)->foreground(), QColor(0, 0, 0));
        QCOMPARE(pupil::textOverflowing(page, true), QString());

        // A disabled button takes no click: nothing changes.
        pupil::click(nextButton(page));
        QCOMPARE(page->step(), 5);
        QCOMPARE(nextButton(page)->text(), QStringLiteral("Démonstration"));
    }

    void places_data()
    {
        QTest::addColumn<QString>("array");
        QTest::addColumn<int>("index");
        QTest::addColumn<QPoint>("topLeft");
        QTest::addColumn<int>("width"); // 0 where the page's table gives none
        struct Row
        {
            const char *array;
            int index;
            QPoint at;
            int width = 0;
        };
        const QList<Row> rows = {
            {"Text1", 0, {120, 2400}, 4332},    {"Text1", 1, {120, 2760}},          {"Text1", 2, {120, 3120}, 4692},
            {"Text1", 3, {120, 3480}},          {"Text1", 4, {120, 3840}},          {"Text1", 5, {120, 4440}},
            {"Text1", 8, {2160, 4200}},         {"Text2", 8, {2160, 4440}},         {"Text1", 9, {2160, 4680}},
            {"Text1", 10, {2760, 4200}},        {"Text2", 10, {2760, 4440}},        {"Text1", 11, {2760, 4680}},
            {"Text1", 12, {120, 5280}},         {"Text1", 6, {3360, 5040}},         {"Text2", 7, {3360, 5280}},
            {"Text1", 7, {3360, 5520}},         {"Text1", 13, {3960, 5040}},        {"Text2", 0, {3960, 5280}},
            {"Text1", 14, {3960, 5520}},        {"Text1", 15, {120, 5880}},         {"Text1", 16, {2040, 5640}},
            {"Text2", 1, {2040, 5880}},         {"Text1", 17, {2040, 6120}},        {"Text1", 18, {2640, 5640}},
            {"Text2", 2, {2640, 5880}},         {"Text1", 19, {2640, 6120}},        {"Text1", 20, {120, 6480}},
            {"Command2", 0, {3600, 2760}, 972}, {"Command2", 1, {3600, 3480}, 972}, {"Command2", 2, {3600, 3840}, 972},
            {"Command2", 3, {3600, 4440}, 972}, {"Command2", 4, {3600, 6480}, 972},
        };
        for (const Row &row : rows)
            QTest::addRow("%s(%d)", row.array, row.index)
                << QString::fromLatin1(row.array) << row.index << row.at << row.width;
    }
    // Where each line of the proof and each reminder button stands once the
    // five steps are shown, and that the buttons lie in front of the lines.
    void places()
    {
        QFETCH(QString, array);
        QFETCH(int, index);
        QFETCH(QPoint, topLeft);
        QFETCH(int, width);
        GuidedPage *page = open();
        QVERIFY(page);
        clickNext(page, 5);
        QWidget *shown = page->controls().find(array, index);
        QVERIFY(shown && !shown->isHidden());
        QCOMPARE(shown->pos(), page->scale().toPixels(QPointF(topLeft)));
        if (width)
            QCOMPARE(shown->width(), page->scale().toPixelsX(width));
        if (array == QLatin1String("Command2")) {
            QCOMPARE(shown->height(), page->scale().toPixelsY(372));
            QCOMPARE(page->childAt(shown->geometry().center() + QPoint(0, -shown->height() / 2 + 1)), shown);
        }
    }

    // Each reminder button shows its page, once: a second press brings the
    // same window to the front; the buttons work in any order, and the pages
    // stay open when the proof page is closed.
    void reminderButtons()
    {
        GuidedPage *page = open();
        QVERIFY(page);
        clickNext(page, 5);
        QList<QWidget *> first;
        for (int k = 0; k < reminderCount; ++k) {
            pupil::click(page->command2(k));
            QWidget *shown = classroom_.registry().window(reminderNames[k]);
            QVERIFY2(shown, qPrintable(reminderNames[k]));
            QCOMPARE(shown->windowTitle(), reminderTitles[k]);
            QVERIFY(QTest::qWaitForWindowActive(shown));
            first << shown;
        }
        for (int k : {4, 0, 2, 2, 1, 3, 0}) {
            page->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(page));
            pupil::click(page->command2(k));
            QCOMPARE(classroom_.registry().window(reminderNames[k]), first[k]);
            QVERIFY(QTest::qWaitForWindowActive(first[k]));
        }
        const int open = classroom_.registry().openCount();
        page->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(classroom_.registry().openCount(), open - 1);
        for (const QString &name : reminderNames)
            QVERIFY2(classroom_.registry().isOpen(name), qPrintable(name));
    }

    // A reminder button works as soon as it is shown: "P1" after the first
    // step, "D" after the second.
    void reminderOnceShown()
    {
        GuidedPage *page = open();
        QVERIFY(page);
        clickNext(page, 1);
        pupil::click(page->command2(P1));
        QVERIFY(classroom_.registry().isOpen(QStringLiteral("p1")));
        QVERIFY(!classroom_.registry().isOpen(QStringLiteral("d")));
        page->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(page));
        clickNext(page, 1);
        pupil::click(page->command2(D));
        QVERIFY(classroom_.registry().isOpen(QStringLiteral("d")));
        QVERIFY(!classroom_.registry().isOpen(QStringLiteral("p2")));
    }

    // "P3" brings the statement page that the main menu opened to the front,
    // as the pupil left it.
    void statementFromTheMenu()
    {
        classroom_.chooseItemOf(QStringLiteral("quorvex0"));
        auto *statement = classroom_.page(QStringLiteral("quorvex0"));
        QVERIFY(statement);
        QVERIFY(QTest::qWaitForWindowExposed(statement));
        const QPointF before = pupil::pointOf(statement->figure(), QStringLiteral("M"));
        pupil::dragBy(statement->figure(), QStringLiteral("M"), {30, 20});
        const QPointF moved = pupil::pointOf(statement->figure(), QStringLiteral("M"));
        QVERIFY(QLineF(before, moved).length() > 5);

        GuidedPage *page = open();
        QVERIFY(page);
        QVERIFY(QTest::qWaitForWindowActive(page));
        clickNext(page, 4);
        pupil::click(page->command2(P3));
        QCOMPARE(classroom_.page(QStringLiteral("quorvex0")), statement);
        QVERIFY(QTest::qWaitForWindowActive(statement));
        QVERIFY(QLineF(pupil::pointOf(statement->figure(), QStringLiteral("M")), moved).length() < pupil::samePlace);
    }

    void dragsAfterTheLastStep_data()
    {
        QTest::addColumn<QString>("point");
        QTest::addColumn<QPointF>("offset");
        QTest::newRow("P") << "P" << QPointF(90, 0);
        QTest::newRow("P back") << "P" << QPointF(-160, 0);
        QTest::newRow("M") << "M" << QPointF(-80, -40);
        QTest::newRow("N") << "N" << QPointF(70, 10);
        QTest::newRow("A") << "A" << QPointF(-40, 60);
        QTest::newRow("B") << "B" << QPointF(50, -30);
    }
    // After the fifth step, dragging a point of the figure moves Q and R with
    // it: each stays the foot of the perpendicular from P, (QR) stays parallel
    // to (MN), and both blue marks stay in their right angles.
    void dragsAfterTheLastStep()
    {
        QFETCH(QString, point);
        QFETCH(QPointF, offset);
        GuidedPage *page = open();
        QVERIFY(page);
        clickNext(page, 5);
        figure::FigureControl *f = page->figure();
        auto at = [&](const char *name) { return pupil::pointOf(f, QString::fromLatin1(name)); };
        const QPointF q = at("Q"), r = at("R"), mark = at("m20");
        const QPointF before = at(qPrintable(point));
        pupil::dragBy(f, point, offset);
        QVERIFY(QLineF(before, at(qPrintable(point))).length() > 10);
        QVERIFY(QLineF(q, at("Q")).length() > 1 || QLineF(r, at("R")).length() > 1);
        QVERIFY(QLineF(mark, at("m20")).length() > 1 || point == QLatin1String("N"));

        const QPointF p = at("P");
        QVERIFY(std::fabs(dot(p - at("Q"), at("M") - at("A"))) / length(at("M") - at("A")) < 1.0);
        QVERIFY(std::fabs(dot(p - at("R"), at("N") - at("A"))) / length(at("N") - at("A")) < 1.0);
        QVERIFY(pupil::offLine(at("Q"), at("A"), at("M")) < 0.5);
        QVERIFY(pupil::offLine(at("R"), at("A"), at("N")) < 0.5);
        const double sine = pupil::crossOfDirections(at("Q"), at("R"), at("M"), at("N"));
        QVERIFY2(std::fabs(sine) < 0.01, qPrintable(QString::number(sine)));
        QVERIFY(markAt(page, markAtM, "M", "A", "B"));
        QVERIFY(markAt(page, markAtQ, "Q", "A", "P"));
        QVERIFY(blueShare(page, markAtM) > 0.8);
        QVERIFY(blueShare(page, markAtQ) > 0.8);
    }

    // Closing and opening again starts at step 0 with the stored figure and
    // the marks hidden.
    void reopened()
    {
        GuidedPage *page = open();
        QVERIFY(page);
        const QPointF p = pupil::pointOf(page->figure(), QStringLiteral("P"));
        clickNext(page, 3);
        pupil::dragBy(page->figure(), QStringLiteral("P"), {60, 0});
        page->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        page = open();
        QVERIFY(page);
        QCOMPARE(page->step(), 0);
        QCOMPARE(nextButton(page)->text(), QStringLiteral("Démonstration"));
        for (const Ref &ref : allRevealed())
            QVERIFY(control(page, ref)->isHidden());
        QVERIFY(styleOf(page, "[a2m2]").hidden);
        QVERIFY(QLineF(pupil::pointOf(page->figure(), QStringLiteral("P")), p).length() < pupil::samePlace);
    }

    // --- Reminder pages ------------------------------------------------------

    void reminderPage_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("statement");
        QTest::addColumn<int>("width");
        QTest::addColumn<QStringList>("twoPoints");     // named points of the figure
        QTest::addColumn<QList<double>>("coordinates"); // their stored x, y
        QTest::addColumn<double>("ymax");
        QTest::newRow("d") << "d"
                           << "Définition"
                           << "Le projeté orthogonal d'un point sur une droite est le pied \r\nde la perpendiculaire "
                              "menée par ce point à cette droite\r\n"
                           << 6012 << QStringList{"d", "B"}
                           << QList<double>{-2.27134854343, 0.0249598741, 3.86878048607, -1.53919223639}
                           << 6.3814078125;
        QTest::newRow("p1") << "p1"
                            << "Propriété 1"
                            << "Si un point est sur un cercle\r\nalors, de ce point, on voit un diamètre sous un "
                               "angle droit\r\n"
                            << 6012 << QStringList{"A", "B"}
                            << QList<double>{-2.27134854343, 0.0249598741, 3.75230107358, 0.0249598741} << 6.3814078125;
        QTest::newRow("p2") << "p2"
                            << "Proporiété 2"
                            << "Si deux droites sont perpendiculaires à une même troisième\r\nalors ces deux droites "
                               "sont parallèles\r\n"
                            << 6372 << QStringList{"d", "B"}
                            << QList<double>{-2.27134854343, 0.0249598741, 3.10842006813, -1.26963636586}
                            << 3.73107698318;
    }
    // The statement letter for letter in its locked box over the figure's
    // corner; the figure fills the window, its window of the plane whole and
    // centred on the 16:9 screen.
    void reminderPage()
    {
        QFETCH(QString, name);
        QFETCH(QString, caption);
        QFETCH(QString, statement);
        QFETCH(int, width);
        QFETCH(QStringList, twoPoints);
        QFETCH(QList<double>, coordinates);
        QFETCH(double, ymax);
        auto *page = qobject_cast<page::Page *>(classroom_.registry().show(name));
        QVERIFY(page);
        QVERIFY(QTest::qWaitForWindowExposed(page));
        QCOMPARE(page->windowTitle(), caption);
        page::TextBox *box = page->text3(0);
        QCOMPARE(box->text(), statement);
        QVERIFY(box->isLocked());
        QVERIFY(box->isMultiLine());
        QCOMPARE(box->geometry(), page->scale().toPixels(QRectF(120, 0, width, 612)));
        QWidget *atCorner = page->childAt(box->geometry().center());
        QVERIFY(atCorner == box || box->isAncestorOf(atCorner));
        QCOMPARE(page->figure()->pos(), QPoint(0, 0));
        QCOMPARE(page->figure()->size(), page->size());
        QCOMPARE(page->figure()->size(), page->screen()->size());
        QCOMPARE(pupil::textOverflowing(page), QString());
        // Nothing the figure shows of its own (its tool strip) lies under the statement.
        for (QWidget *part : page->figure()->findChildren<QWidget *>()) {
            if (!part->isVisibleTo(page))
                continue;
            const QRect place(part->mapTo(page, QPoint(0, 0)), part->size());
            QVERIFY2(!place.intersects(box->geometry()), qPrintable(part->metaObject()->className()));
        }

        // The scale and origin of the drawing, from two points at their stored places.
        figure::FigureControl *f = page->figure();
        const QPointF first = pupil::pointOf(f, twoPoints[0]), second = pupil::pointOf(f, twoPoints[1]);
        const QPointF firstAt(coordinates[0], coordinates[1]), secondAt(coordinates[2], coordinates[3]);
        const double scale = length(second - first) / length(secondAt - firstAt);
        const QPointF origin = first - scale * QPointF(firstAt.x(), -firstAt.y());
        const QPointF centre = QRectF(f->rect()).center();
        QVERIFY2(QLineF(origin, centre).length() < 1.5,
                 qPrintable(QStringLiteral("origin at %1, %2").arg(origin.x()).arg(origin.y())));
        // The square from -Ymax to Ymax fills the height and stands whole in the width.
        QVERIFY2(std::fabs(scale * 2 * ymax - f->height()) < 2.0, qPrintable(QString::number(scale * 2 * ymax)));
        QVERIFY(scale * 2 * ymax <= f->width());
        QCOMPARE(classroom_.registry().show(name), page);
    }

    // Nothing locks a reminder figure: the right-angle mark of p1 follows M
    // round the circle, that of d follows H when M moves.
    void reminderFiguresFollow_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("dragged");
        QTest::addColumn<QString>("corner");
        QTest::newRow("p1") << "p1"
                            << "M"
                            << "M";
        QTest::newRow("d") << "d"
                           << "M"
                           << "H";
    }
    void reminderFiguresFollow()
    {
        QFETCH(QString, name);
        QFETCH(QString, dragged);
        QFETCH(QString, corner);
        auto *page = qobject_cast<page::Page *>(classroom_.registry().show(name));
        QVERIFY(page);
        figure::FigureControl *f = page->figure();
        const QPointF before = pupil::pointOf(f, corner);
        pupil::dragBy(f, dragged, {-80, -50});
        QVERIFY(QLineF(before, pupil::pointOf(f, corner)).length() > 5);
        const QString mark = name == QLatin1String("p1") ? QStringLiteral("m2") : QStringLiteral("h1");
        // The mark's far corner stays at the distance of a square's diagonal.
        const double diagonal = QLineF(pupil::pointOf(f, corner), pupil::pointOf(f, mark)).length();
        QVERIFY(diagonal > 10 && diagonal < 60);
    }
};

QTEST_MAIN(FurtherProof)
#include "test_further_proof.moc"
