// Pictures of the program's windows, each opened through the main window's
// menu and worked as a pupil works it, in its first state and after the steps
// that change it. The test runs once per classroom screen; each run writes
// its own folder of the build tree, for a person to look at. In every
// picture each text shown stands whole inside its box, and each box and
// button whole inside the window.

#include "tests/support/pupil.h"

#include <QDir>
#include <QMainWindow>
#include <QPointF>

#include <vector>

namespace {

// One thing the pupil does, then a picture when `shot` is set.
struct Action
{
    enum Kind { Nothing, DragOnto, DragBy, Type, Click } kind = Nothing;
    const char *what = "";   // a point of the figure, or a control's object name ("Text1(10)")
    const char *target = ""; // DragOnto: the point dragged onto; Type: the text typed
    QPointF offset{};        // DragBy, in pixels
    // Left null, the step is carried out without a picture, and the checks on the text are skipped
    // with it.
    const char *shot = nullptr;
};

Action dragOnto(const char *point, const char *target, const char *shot = nullptr)
{
    return {.kind = Action::DragOnto, .what = point, .target = target, .shot = shot};
}
Action dragBy(const char *point, QPointF offset, const char *shot = nullptr)
{
    return {.kind = Action::DragBy, .what = point, .offset = offset, .shot = shot};
}
Action type(const char *box, const char *text, const char *shot = nullptr)
{
    return {.kind = Action::Type, .what = box, .target = text, .shot = shot};
}
Action click(const char *button, const char *shot = nullptr)
{
    return {.kind = Action::Click, .what = button, .shot = shot};
}

// A window as the menu opens it (or as another window shows it, when it has
// no menu item), its first picture, then the steps.
struct Visit
{
    const char *window;
    std::vector<Action> steps{};
    const char *variant = nullptr; // names the pictures of a second visit to the same window
};

// The six measurements of an introduction page, the last one showing the final remark.
std::vector<Action> measuredWithTheRuler()
{
    // The order counts, since each drag starts from where the last one left the two ends. With u2
    // on A, u1 goes to M, B, N and C, which makes four pairs by the picture "four". Then u2 on M
    // with u1 on N gives MN, and u1 on B with u2 on C gives BC. The pairs passed through on the
    // way, MC and MB, are not among the six.
    return {dragOnto("u2", "A"), dragOnto("u1", "M", "am"),   dragOnto("u1", "B"),
            dragOnto("u1", "N"), dragOnto("u1", "C", "four"), dragOnto("u2", "M"),
            dragOnto("u1", "N"), dragOnto("u1", "B"),         dragOnto("u2", "C", "all")};
}

// Both places of N on a converse introduction page.
std::vector<Action> bothPlacesFound()
{
    return {dragOnto("N", "N1", "parallel"), click("Command2", "continue"), dragOnto("N", "N2", "mirror"),
            click("Command2", "ended")};
}

// A length exercise: a drag that reveals "Vérifier", a written solution, its check.
std::vector<Action> lengthExercise(std::vector<const char *> entries)
{
    // The boxes to fill differ from page to page, so the caller names them; they get the same
    // text, and Text1(19) takes the result in each case.
    std::vector<Action> steps{dragBy("M", {12, 9}, "dragged")};
    for (const char *box : entries)
        steps.push_back(type(box, "2.45"));
    steps.push_back(type("Text1(19)", "4.5"));
    steps.push_back(click("Command2", "checked"));
    return steps;
}

std::vector<Action> parallelismExercise(const char *answer)
{
    // The first entry is written with a comma. Where the answer is 0.6 it differs from it by the
    // comma alone; for other answers the number is different too. Text2(9) is right from the
    // start, so just Text2(6) is typed again before the second click.
    return {type("Text2(6)", "0,6"), type("Text2(9)", answer), click("Command1", "marked"), type("Text2(6)", answer),
            click("Command1", "solved")};
}

// A length exercise on fixed data: the whole written solution typed box by
// box with a wrong answer, its failed check, then the right answer and "Bien".
std::vector<Action> fixedDataExercise(std::vector<std::pair<const char *, const char *>> solution, const char *answer)
{
    std::vector<Action> steps;
    for (const auto &[box, text] : solution)
        steps.push_back(type(box, text));
    steps.push_back(type("Text1(19)", "1"));
    steps.push_back(click("Command2", "failed"));
    steps.push_back(type("Text1(19)", answer));
    steps.push_back(click("Command2", "checked"));
    return steps;
}

std::vector<Action> guidedSteps(int count, const char *button)
{
    // There are seven names, so count must not exceed 7. The steps keep the pointers, which stay
    // valid because string literals live as long as the program.
    static const char *const names[] = {"step1", "step2", "step3", "step4", "step5", "step6", "step7"};
    std::vector<Action> steps;
    for (int k = 0; k < count; ++k)
        steps.push_back(click(button, names[k]));
    return steps;
}

std::vector<Visit> visits()
{
    // A window without steps gets its first picture and nothing more. A window may come back, as
    // cons4p does, but then needs a variant: its picture "step1" is saved as cons4p-step1 on the
    // plain visit and as cons4p-4-3-6-step1 on the second, so neither overwrites the other.
    std::vector<Visit> list = {
        {"sommairethales"},
        {"athales"},
        {"thales1", measuredWithTheRuler()},
        {"thales2", measuredWithTheRuler()},
        {"thales3", measuredWithTheRuler()},
        {"quorvex0", {dragBy("M", {-30, -20}, "dragged")}},
        {"quorvexex1", lengthExercise({"Text1(10)", "Text1(11)", "Text1(12)", "Text1(14)", "Text1(16)", "Text1(17)"})},
        {"quorvexex2", lengthExercise({"Text1(11)", "Text1(12)", "Text1(13)", "Text1(14)", "Text1(16)", "Text1(17)"})},
        {"quorvexex3", lengthExercise({"Text1(10)", "Text1(12)", "Text1(13)", "Text1(14)", "Text1(16)", "Text1(17)"})},
        {"quorvexex4", lengthExercise({"Text1(10)", "Text1(11)", "Text1(13)", "Text1(14)", "Text1(16)", "Text1(17)"})},
        {"quorvexex5", lengthExercise({"Text1(10)", "Text1(11)", "Text1(12)", "Text1(14)", "Text1(16)", "Text1(17)"})},
        {"recithales1", bothPlacesFound()},
        {"recithales2", bothPlacesFound()},
        {"recithales3", bothPlacesFound()},
        {"recithales0", {dragBy("M", {-30, -20}, "dragged")}},
        {"reciex1", parallelismExercise("0.6")},
        {"reciex2", parallelismExercise("1.6")},
        {"reciex3", parallelismExercise("0.7")},
        {"reciex4",
         {dragBy("A", {40, -30}, "dragged"), type("Text2(6)", "3"), type("Text2(9)", "4"), click("Command1", "marked"),
          type("Text2(9)", "3"), click("Command1", "solved")}},
        {"reciex4rem",
         {click("Command1(0)", "button1"), click("Command1(1)", "button2"), click("Command1(2)", "button3"),
          click("Command1(3)", "button4"), click("Command1(4)", "button5")}},
        {"p", {dragBy("A", {40, 30}, "dragged")}},
        {"autresex1", fixedDataExercise({{"Text1(6)", "EI"},
                                         {"Text1(7)", "EF"},
                                         {"Text1(8)", "EJ"},
                                         {"Text1(10)", "2.37"},
                                         {"Text1(11)", "6.24"},
                                         {"Text1(12)", "1.57"},
                                         {"Text1(14)", "2.37"},
                                         {"Text1(16)", "6.24"},
                                         {"Text1(17)", "1.57"}},
                                        "4.1")},
        {"autresex2", fixedDataExercise({{"Text1(7)", "RS"},
                                         {"Text1(8)", "RV"},
                                         {"Text1(9)", "RT"},
                                         {"Text1(11)", "5.38"},
                                         {"Text1(12)", "7.1"},
                                         {"Text1(13)", "4.55"},
                                         {"Text1(14)", "4.55"},
                                         {"Text1(16)", "5.38"},
                                         {"Text1(17)", "7.1"}},
                                        "8.4")},
        {"autresex3", fixedDataExercise({{"Text1(6)", "IB"},
                                         {"Text1(7)", "IK"},
                                         {"Text1(8)", "AB"},
                                         {"Text1(10)", "4"},
                                         {"Text1(11)", "7.18"},
                                         {"Text1(12)", "2.7"},
                                         {"Text1(14)", "4"},
                                         {"Text1(16)", "7.18"},
                                         {"Text1(17)", "2.7"}},
                                        "4.9")},
        {"autresex4", parallelismExercise("0.625")},
        {"autresex5",
         {type("Text2(6)", "1.3"), type("Text2(9)", "1.3"), click("Command1", "marked"), type("Text2(6)", "1.304"),
          click("Command1", "solved")}},
        {"autresex6", guidedSteps(5, "Command1")},
        {"d", {dragBy("M", {-40, -30}, "dragged")}},
        {"p1", {dragBy("M", {-40, -30}, "dragged")}},
        {"p2", {dragBy("N", {-40, -20}, "dragged")}},
        {"cons1voir", guidedSteps(6, "Command1")},
        {"cons4p", guidedSteps(7, "Command1")},
        {"cons4p", {type("Text4(0)", "4"), type("Text4(1)", "3"), click("Command1", "step1")}, "4-3-6"},
        {"cons4p", {type("Text4(1)", "0"), click("Command1", "step1"), click("Command2", "restarted")}, "zero"},
        {"thales1", {dragOnto("u1", "A"), dragOnto("u2", "B", "ab"), click("Command1", "restarted")}, "restart"},
    };
    return list;
}

// Never returns null: a wrong name in the tables above ends the whole run with a message naming
// the window and the control.
QWidget *control(QWidget *window, const QString &name)
{
    auto *found = window->findChild<QWidget *>(name);
    if (!found)
        qFatal("%s has no control %s", qPrintable(window->objectName()), qPrintable(name));
    return found;
}
QWidget *control(QWidget *window, const char *name) { return control(window, QString::fromUtf8(name)); }

void carryOut(QWidget *window, const Action &action)
{
    // Null for a window that is not a Page. The two drag actions use it unchecked, so they belong
    // on pages with a figure; typing and clicking do not need it.
    auto *page = qobject_cast<thales::page::Page *>(window);
    switch (action.kind) {
    case Action::Nothing: break;
    case Action::DragOnto:
        pupil::dragOnto(page->figure(), QString::fromUtf8(action.what), QString::fromUtf8(action.target));
        break;
    case Action::DragBy: pupil::dragBy(page->figure(), QString::fromUtf8(action.what), action.offset); break;
    case Action::Type: {
        // Selecting first makes the typed text replace what the box holds. A second entry depends
        // on it: "1.304" after "1.3" would otherwise be added to the old text.
        auto *box = qobject_cast<thales::page::TextBox *>(control(window, action.what));
        box->selectAll();
        pupil::type(box, QString::fromUtf8(action.target));
        break;
    }
    case Action::Click: pupil::click(qobject_cast<QAbstractButton *>(control(window, action.what))); break;
    }
    // Lets queued events, such as repaints, be handled before the caller takes a picture or looks
    // the window up again.
    QCoreApplication::processEvents();
}

} // namespace

class Gallery : public QObject
{
    Q_OBJECT

    pupil::Classroom classroom_;
    // The folder comes from a macro that the build has to define as a string literal.
    QDir shots_{QStringLiteral(THALES_SHOTS_DIR)};

    // savePicture answers with an empty value when it fails, so a picture that could not be
    // written fails the test.
    bool saved(QWidget *window, const QString &name) const
    {
        return !pupil::savePicture(window, shots_.filePath(name + QStringLiteral(".png"))).isEmpty();
    }

    QWidget *open(const QString &name) const
    {
        // A window that no menu item opens is shown through the registry, which hands it back
        // directly. Otherwise the item is chosen in the main window, pending events are handled,
        // and the window is then fetched by name; that can give null, so callers check the result.
        if (thales::support::menuItemOpening(name).isEmpty())
            return classroom_.registry().show(name);
        pupil::chooseItemOf(classroom_.mainWindow(), name);
        QCoreApplication::processEvents();
        return classroom_.registry().window(name);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(shots_.mkpath(QStringLiteral(".")));
        QVERIFY(classroom_.start());
    }
    // Runs after each row, a failed one included, so the next row opens its page in the first
    // state.
    void cleanup() { classroom_.closePages(); }
    void cleanupTestCase() { classroom_.stop(); }

    void window_data()
    {
        QTest::addColumn<int>("visit");
        // The row carries a position in the list and window() builds the list again to read it.
        // Both calls must therefore give the same visits in the same order.
        const std::vector<Visit> all = visits();
        for (int k = 0; k < int(all.size()); ++k)
            QTest::newRow(all[k].variant ? all[k].variant : all[k].window) << k;
    }
    void window()
    {
        QFETCH(int, visit);
        // Copied, because the list returned by visits() is a temporary and a reference into it
        // would dangle.
        const Visit row = visits()[visit];
        const QString name = QString::fromUtf8(row.window);
        QWidget *window = open(name);
        QVERIFY(window);
        // Second visits carry their variant in the file name: thales1 with the variant "restart"
        // gives thales1-restart, and its step "ab" gives thales1-restart-ab.
        const QString picture = row.variant ? name + QLatin1Char('-') + QString::fromUtf8(row.variant) : name;
        QVERIFY(saved(window, picture));
        // These three helpers answer with an empty string when they find nothing; otherwise the
        // comparison prints what they found. They run on the first state and again at each
        // picture.
        QCOMPARE(pupil::textOverflowing(window, true), QString());
        QCOMPARE(pupil::textCut(window), QString());
        QCOMPARE(pupil::controlOutside(window), QString());
        for (const Action &action : row.steps) {
            carryOut(window, action);
            // A click may close the window and open another under the same name, which would leave
            // the old pointer dangling. Dragging and typing keep the window, so the pointer is
            // fetched again after clicks alone.
            if (action.kind == Action::Click)
                window = classroom_.registry().window(name); // a restart shows a new window
            if (!action.shot)
                continue;
            // The lookup after a click may have given null, so the pointer is checked before the
            // picture is taken.
            QVERIFY(window);
            QVERIFY(saved(window, picture + QLatin1Char('-') + QString::fromUtf8(action.shot)));
            QCOMPARE(pupil::textOverflowing(window, true), QString());
            QCOMPARE(pupil::textCut(window), QString());
            QCOMPARE(pupil::controlOutside(window), QString());
        }
    }

    // Both calculators with a result, opened by the exercise pages' buttons.
    void calculators_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("calculator");
        QTest::addColumn<QStringList>("operands");
        // The number of operands decides how many boxes are filled: three here, two in the next
        // row.
        QTest::newRow("minical2") << "quorvexex1"
                                  << "Command1"
                                  << "minical2" << QStringList{"1.57", "6.24", "2.37"};
        QTest::newRow("minical3") << "reciex1"
                                  << "Command2"
                                  << "minical3" << QStringList{"2", "3"};
    }
    void calculators()
    {
        QFETCH(QString, page);
        QFETCH(QString, button);
        QFETCH(QString, calculator);
        QFETCH(QStringList, operands);
        QWidget *exercise = open(page);
        QVERIFY(exercise);
        // The calculator is opened the way a pupil does it, by the button on the exercise page.
        // The registry must then know it under its own name, or the test stops at the next check.
        pupil::click(qobject_cast<QAbstractButton *>(control(exercise, button)));
        QWidget *window = classroom_.registry().window(calculator);
        QVERIFY(window);
        // Operands go into Text1(0), Text1(1) and so on in the order of the list, and must be in
        // place before Command2 is clicked for the picture with the result.
        for (int k = 0; k < operands.size(); ++k)
            pupil::type(qobject_cast<thales::page::TextBox *>(control(window, QStringLiteral("Text1(%1)").arg(k))),
                        operands[k]);
        pupil::click(qobject_cast<QAbstractButton *>(control(window, "Command2")));
        QVERIFY(saved(window, calculator));
        QCOMPARE(pupil::textOverflowing(window, true), QString());
        QCOMPARE(pupil::textCut(window), QString());
        QCOMPARE(pupil::controlOutside(window), QString());
    }
};

QTEST_MAIN(Gallery)
#include "test_gallery.moc"
