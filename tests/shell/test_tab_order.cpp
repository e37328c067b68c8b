// The keyboard's way through each window: the Tab key stops, in reading order
// (lines from top to bottom, each from left to right), at what the pupil can
// type into or press, and Shift+Tab goes the same way back; locked texts are
// passed over. Read from real key presses, on pages opened through the menu
// and worked as the pupil works them.

#include "tests/support/all_pages.h"
#include "tests/support/pupil.h"

#include <QAbstractButton>
#include <QAccessible>

#include <algorithm>
#include <functional>
#include <vector>

namespace {

using thales::page::TextBox;

// What the pupil does on the page before the chain is read.
using Steps = std::function<void(QWidget *page)>;

struct ChainCase
{
    const char *label;
    const char *page;   // the page opened, as the pupil opens it
    Steps steps;        // what the pupil does on it
    const char *window; // the window whose chain is read: the page, or one it has shown
    const char *focus;  // the control that has the focus before the first key ("-": none)
    QStringList chain;  // the stops, from the first one in reading order
};

QWidget *control(QWidget *window, const char *name)
{
    auto *found = window->findChild<QWidget *>(QString::fromLatin1(name));
    if (!found)
        qFatal("%s has no control %s", qPrintable(window->objectName()), name);
    return found;
}

void click(QWidget *window, const char *button)
{
    pupil::click(qobject_cast<QAbstractButton *>(control(window, button)));
    QCoreApplication::processEvents();
}

void type(QWidget *window, const char *box, const char *text)
{
    auto *entry = qobject_cast<TextBox *>(control(window, box));
    entry->selectAll();
    pupil::type(entry, QString::fromLatin1(text));
}

// Both answers of a parallelism or space exercise, then "Vérifier".
void answerBoth(QWidget *page, const char *answer)
{
    type(page, "Text2(6)", answer);
    type(page, "Text2(9)", answer);
    click(page, "Command1");
}

void clickTimes(QWidget *window, const char *button, int times)
{
    for (int k = 0; k < times; ++k)
        click(window, button);
}

void dragBy(QWidget *window, const char *point, QPointF offset)
{
    pupil::dragBy(qobject_cast<thales::page::Page *>(window)->figure(), QString::fromLatin1(point), offset);
}

QString nameOf(const QWidget *widget) { return widget ? widget->objectName() : QStringLiteral("-"); }

// Presses the key again and again where the focus is (on the window itself
// while nothing has it) and gives the controls it stops at, one round,
// beginning with the first stop after the focus. Empty when the key stops
// nowhere.
QList<QWidget *> round(QWidget *window, bool forward)
{
    QList<QWidget *> stops;
    for (int k = 0; k < 100; ++k) {
        QWidget *focus = QApplication::focusWidget();
        if (forward)
            QTest::keyClick(focus ? focus : window, Qt::Key_Tab);
        else
            QTest::keyClick(focus ? focus : window, Qt::Key_Backtab, Qt::ShiftModifier);
        QWidget *now = QApplication::focusWidget();
        if (!now || (!stops.isEmpty() && now == stops.first()))
            return stops;
        if (stops.contains(now)) {
            qWarning("the key goes round without coming back to %s", qPrintable(nameOf(stops.first())));
            return stops;
        }
        stops << now;
    }
    qWarning("the key never comes back");
    return stops;
}

QStringList names(const QList<QWidget *> &widgets)
{
    QStringList list;
    for (const QWidget *w : widgets)
        list << nameOf(w);
    return list;
}

// The round turned so that it begins with `first`.
template <typename List>
List from(List round, const typename List::value_type &first)
{
    const auto at = std::find(round.begin(), round.end(), first);
    if (at != round.end())
        std::rotate(round.begin(), at, round.end());
    return round;
}

// a and b stand on one line when each begins above the other's middle.
bool sameLine(const QRect &a, const QRect &b)
{
    return b.top() < a.top() + a.height() / 2 && a.top() < b.top() + b.height() / 2;
}

// Whether b comes after a in reading order.
bool readAfter(const QRect &a, const QRect &b) { return sameLine(a, b) ? b.left() > a.left() : b.top() > a.top(); }

// What the pupil can type into or press at this moment: the window's shown,
// enabled, unlocked boxes and its shown, enabled buttons, not the figure's own.
QList<QWidget *> usableControls(QWidget *window)
{
    QList<QWidget *> usable;
    for (QWidget *w : window->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        if (!w->isVisible() || !w->isEnabled())
            continue;
        auto *box = qobject_cast<TextBox *>(w);
        if ((box && !box->isLocked()) || qobject_cast<QAbstractButton *>(w))
            usable << w;
    }
    return usable;
}

// How a page that no menu item shows is reached: the page that shows it, what
// the pupil does there first, and the button that shows it.
struct ShownBy
{
    const char *page;
    const char *from;
    void (*before)(QWidget *from);
    const char *button;
};
void solveSpaceExercise(QWidget *page) { answerBoth(page, "3"); }
void showEveryProofStep(QWidget *page) { clickTimes(page, "Command1", 5); }
const ShownBy shownBy[] = {
    {"reciex4rem", "reciex4", solveSpaceExercise, "Command3"}, {"p", "reciex4", [](QWidget *) {}, "Command2(0)"},
    {"d", "autresex6", showEveryProofStep, "Command2(1)"},     {"p1", "autresex6", showEveryProofStep, "Command2(0)"},
    {"p2", "autresex6", showEveryProofStep, "Command2(2)"},
};

} // namespace

class TabOrderTest : public QObject
{
    Q_OBJECT

    pupil::Classroom classroom_;

    QWidget *open(const QString &name)
    {
        if (!thales::support::menuItemOpening(name).isEmpty()) {
            classroom_.chooseItemOf(name);
            return classroom_.registry().window(name);
        }
        for (const ShownBy &way : shownBy) {
            if (name != QLatin1String(way.page))
                continue;
            QWidget *from = open(QString::fromLatin1(way.from));
            way.before(from);
            click(from, way.button);
            return classroom_.registry().window(name);
        }
        qFatal("no way to %s", qPrintable(name));
    }

    static std::vector<ChainCase> cases()
    {
        const Steps nothing = [](QWidget *) {};
        const auto clicked = [](const char *button, int times = 1) -> Steps {
            return [button, times](QWidget *page) { clickTimes(page, button, times); };
        };
        const QStringList lengthSolution = {"Text3",     "Text1(10)", "Text1(12)", "Text1(11)",
                                            "Text1(14)", "Text1(16)", "Text1(17)", "Text1(19)"};
        return {
            {"length exercise", "quorvexex1", nothing, "quorvexex1", "Text3", lengthSolution + QStringList{"Command1"}},
            {"length exercise, Vérifier revealed by a drag", "quorvexex1",
             [](QWidget *page) {
                 dragBy(page, "M", {12, 9});
             },
             "quorvexex1", "Text3", lengthSolution + QStringList{"Command1", "Command2"}},
            {"length exercise, names and numbers to write",
             "autresex1",
             nothing,
             "autresex1",
             "Text3",
             {"Text3", "Text1(6)", "Text1(8)", "Text1(7)", "Text1(10)", "Text1(12)", "Text1(11)", "Text1(14)",
              "Text1(16)", "Text1(17)", "Text1(19)", "Command1", "Command2"}},
            {"parallelism exercise",
             "reciex1",
             nothing,
             "reciex1",
             "Text2(6)",
             {"Text3", "Command2", "Text2(6)", "Text2(9)", "Command1"}},
            {"parallelism exercise solved",
             "reciex1",
             [](QWidget *page) { answerBoth(page, "0.6"); },
             "reciex1",
             "Text3",
             {"Text3", "Text2(6)", "Text2(9)"}},
            {"parallelism exercise, the focus left to the pupil",
             "autresex4",
             nothing,
             "autresex4",
             "Text3",
             {"Text3", "Command2", "Text2(6)", "Text2(9)", "Command1"}},
            {"space exercise",
             "reciex4",
             nothing,
             "reciex4",
             "Text2(6)",
             {"Command2(0)", "Text2(6)", "Command2(1)", "Text2(9)", "Command1"}},
            {"space exercise solved",
             "reciex4",
             [](QWidget *page) { answerBoth(page, "3"); },
             "reciex4",
             "Command2(0)",
             {"Command2(0)", "Text2(6)", "Command2(1)", "Text2(9)", "Command3"}},
            {"introduction", "thales1", nothing, "thales1", "Text3", {"Text3", "Command1"}},
            {"converse introduction", "recithales1", nothing, "recithales1", "Text3", {"Text3"}},
            {"converse introduction, Continuer revealed",
             "recithales1",
             [](QWidget *page) {
                 pupil::dragOnto(qobject_cast<thales::page::Page *>(page)->figure(), QStringLiteral("N"),
                                 QStringLiteral("N1"));
             },
             "recithales1",
             "Text3",
             {"Text3", "Command2"}},
            {"statement", "quorvex0", nothing, "quorvex0", "Text3", {"Text3"}},
            {"guided proof", "autresex6", nothing, "autresex6", "Text3", {"Text3", "Command1"}},
            {"guided proof, every step shown",
             "autresex6",
             clicked("Command1", 5),
             "autresex6",
             "Command2(0)",
             {"Text3", "Command2(0)", "Command2(1)", "Command2(2)", "Command2(3)", "Command2(4)"}},
            {"guided proof, two steps",
             "autresex6",
             clicked("Command1", 2),
             "autresex6",
             "Command1",
             {"Text3", "Command1", "Command2(0)", "Command2(1)"}},
            {"reminder of the proof", "p1", nothing, "p1", "-", {}},
            {"parallelism exercise, focus first",
             "reciex2",
             nothing,
             "reciex2",
             "Text2(6)",
             {"Text3", "Command2", "Text2(6)", "Text2(9)", "Command1"}},
            {"fourth proportional, refused",
             "cons4p",
             [](QWidget *page) {
                 type(page, "Text4(1)", "0");
                 click(page, "Command1");
             },
             "cons4p",
             "Command2",
             {"Command2"}},
            {"length exercise, last box then Vérifier revealed",
             "quorvexex2",
             [](QWidget *page) {
                 type(page, "Text1(19)", "3");
                 dragBy(page, "M", {12, 9});
             },
             "quorvexex2",
             "Text1(19)",
             {"Text3", "Text1(10)", "Text1(12)", "Text1(11)", "Text1(13)", "Text1(14)", "Text1(16)", "Text1(17)",
              "Text1(19)", "Command1", "Command2"}},
            {"fourth proportional",
             "cons4p",
             nothing,
             "cons4p",
             "Text4(0)",
             {"Text4(0)", "Text4(1)", "Text4(2)", "Command1"}},
            {"fourth proportional, first step", "cons4p", clicked("Command1"), "cons4p", "Command1", {"Command1"}},
            {"fourth proportional, every step", "cons4p", clicked("Command1", 7), "cons4p", "Command2", {"Command2"}},
            {"guided construction", "cons1voir", nothing, "cons1voir", "Command1", {"Command1"}},
            {"product calculator",
             "quorvexex1",
             clicked("Command1"),
             "minical2",
             "Text1(0)",
             {"Command2", "Text1(0)", "Text1(1)", "Text1(2)", "Text2"}},
            {"quotient calculator",
             "reciex1",
             clicked("Command2"),
             "minical3",
             "Text1(0)",
             {"Command2", "Text1(0)", "Text1(1)", "Text2"}},
        };
    }

private slots:
    void initTestCase() { QVERIFY(classroom_.start()); }
    void cleanup() { classroom_.closePages(); }
    void cleanupTestCase() { classroom_.stop(); }

    void chain_data()
    {
        QTest::addColumn<int>("row");
        const std::vector<ChainCase> all = cases();
        for (int k = 0; k < int(all.size()); ++k)
            QTest::newRow(all[k].label) << k;
    }

    // The stops of Tab and of Shift+Tab, named, on each window of the table.
    void chain()
    {
        QFETCH(int, row);
        const ChainCase c = cases()[row];
        QWidget *page = open(QString::fromLatin1(c.page));
        QVERIFY(page);
        QVERIFY(QTest::qWaitForWindowActive(page));
        c.steps(page);
        QWidget *window = classroom_.registry().window(QString::fromLatin1(c.window));
        QVERIFY(window);
        QVERIFY(QTest::qWaitForWindowActive(window));
        QCOMPARE(nameOf(QApplication::focusWidget()), QString::fromLatin1(c.focus));

        const QStringList forward = names(round(window, true));
        QCOMPARE(from(forward, c.chain.value(0)), c.chain);
        QStringList backward = names(round(window, false));
        std::reverse(backward.begin(), backward.end());
        QCOMPARE(from(backward, c.chain.value(0)), c.chain);
    }

    void everyPage_data()
    {
        QTest::addColumn<QString>("page");
        // Those no menu item shows are opened as their pages show them.
        for (const QString &page : pupil::allPages)
            QTest::newRow(qPrintable(page)) << page;
    }

    // On every page as it opens: one round of Tab stops at each control the
    // pupil can use and at nothing else (no locked text), in reading order;
    // Shift+Tab makes the same round backwards.
    void everyPage()
    {
        QFETCH(QString, page);
        QWidget *window = open(page);
        QVERIFY(window);
        QVERIFY(QTest::qWaitForWindowActive(window));

        QList<QWidget *> stops = round(window, true);
        for (QWidget *stop : stops) {
            auto *box = qobject_cast<TextBox *>(stop);
            QVERIFY2(!box || !box->isLocked(), qPrintable(stop->objectName() + QStringLiteral(" is locked")));
        }
        // Passed over by the keyboard, a locked text is still read out: its
        // window lists it, with its text, among what is shown.
        QAccessibleInterface *windowInterface = QAccessible::queryAccessibleInterface(window);
        QVERIFY(windowInterface);
        for (auto *box : window->findChildren<TextBox *>()) {
            if (!box->isLocked() || !box->isVisible())
                continue;
            QAccessibleInterface *read = QAccessible::queryAccessibleInterface(box);
            QVERIFY(read);
            QVERIFY2(windowInterface->indexOfChild(read) >= 0, qPrintable(box->objectName()));
            QVERIFY(!read->state().invisible);
            QVERIFY(read->state().readOnly);
            QCOMPARE(read->text(QAccessible::Value), box->toPlainText());
        }

        QList<QWidget *> usable = usableControls(window);
        const auto byName = [](const QWidget *a, const QWidget *b) { return a->objectName() < b->objectName(); };
        QList<QWidget *> sortedStops = stops;
        std::sort(sortedStops.begin(), sortedStops.end(), byName);
        std::sort(usable.begin(), usable.end(), byName);
        QCOMPARE(names(sortedStops), names(usable));

        if (stops.isEmpty())
            return;
        // The round begins with the control read first; each next stop is read after the one before.
        const auto readFirst = std::min_element(stops.begin(), stops.end(), [](const QWidget *a, const QWidget *b) {
            return readAfter(a->geometry(), b->geometry());
        });
        stops = from(stops, *readFirst);
        for (int k = 1; k < stops.size(); ++k)
            QVERIFY2(readAfter(stops[k - 1]->geometry(), stops[k]->geometry()),
                     qPrintable(QStringLiteral("%1 before %2 in %3")
                                    .arg(nameOf(stops[k - 1]), nameOf(stops[k]), names(stops).join(' '))));

        QList<QWidget *> back = round(window, false);
        std::reverse(back.begin(), back.end());
        QCOMPARE(names(from(back, stops.first())), names(stops));
    }
};

QTEST_MAIN(TabOrderTest)
#include "test_tab_order.moc"
