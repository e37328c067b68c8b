// The lifetime of the program's windows: one instance each, brought to the
// front when shown again, rebuilt from the design after a close, restarted
// from their own buttons, calculators closed by the exercise pages, and the
// end of the program.
#include "page/page.h"
#include "page/registry.h"

#include <QApplication>
#include <QSignalSpy>
#include <QTest>

using namespace thales::page;

namespace {

// What the test pages did, in order.
QStringList journal;

// Writes its load, activation, restart and close to the journal, and keeps in its fields what it
// saw at those moments, so that a test can check afterwards both the order of the calls and the
// state of the window during them.
class ProbePage final : public Page
{
public:
    // The name is also the caption, which is why openingSequence() finds "thales1" as the window
    // title. Text1 carries an index, so it is reached as text1(0); the buttons have none and are
    // reached as command1() and command2().
    ProbePage(const QString &name, const QString &calculator)
        : Page(PageDesign{.name = name,
                          .caption = name,
                          .layout = FigureLayout::Wide,
                          .figurePlace = {5520, -120},
                          .calculator = calculator,
                          .controls = {
                              {.kind = ControlKind::TextBox,
                               .name = QStringLiteral("Text1"),
                               .index = 0,
                               .text = QStringLiteral("texte de départ"),
                               .place = {120, 1560, 1612, 372}},
                              {.kind = ControlKind::Button,
                               .name = QStringLiteral("Command1"),
                               .text = QStringLiteral("Autre figure"),
                               .place = {120, 1080, 1452, 372}},
                              {.kind = ControlKind::Button,
                               .name = QStringLiteral("Command2"),
                               .text = QStringLiteral("Calculatrice"),
                               .place = {120, 2080, 1452, 372}},
                          }})
    {
        // The entry goes into the journal before restart(), because the closing of this instance
        // and the opening of the next are written during that call. Inside the lambda, this-> is
        // needed: a plain name would mean the constructor's parameter, which is not captured.
        connect(command1(), &QPushButton::clicked, this, [this] {
            journal << this->name() + QStringLiteral(":restart");
            restart();
            // This instance is closed now; its handler ends here.
        });
        connect(command2(), &QPushButton::clicked, this, [this] { showCalculator(); });
    }

    int activations = 0;
    // The three flags start at the opposite of what openingSequence() expects, so a load() or
    // activate() that was not called makes the test fail instead of passing by default.
    bool figureWasPlacedAtLoad = false;
    bool wasVisibleAtLoad = true;
    bool wasVisibleAtFirstActivation = false;

protected:
    // Adds to the text the design gave, so the box tells how often load() ran on this instance:
    // once gives "texte de départ (chargé)", a second run would add the suffix again.
    void load() override
    {
        journal << name() + QStringLiteral(":load");
        // A width other than the design side converted to pixels means the figure has already been
        // given its place in the window. A null figure gives false.
        figureWasPlacedAtLoad = figure() && figure()->width() != scale().toPixelsX(figureDesignSide);
        wasVisibleAtLoad = isVisible();
        text1(0)->setText(text1(0)->text() + QStringLiteral(" (chargé)"));
    }
    void activate() override
    {
        journal << name() + QStringLiteral(":activate");
        // The count is read before it is raised, so visibility is noted at the first activation
        // and later ones leave it alone.
        if (activations++ == 0)
            wasVisibleAtFirstActivation = isVisible();
    }
    void closing() override { journal << name() + QStringLiteral(":close"); }
};

// Gives null for the plain windows as well as for a null pointer. The cast is dynamic_cast because
// ProbePage has no Q_OBJECT, which qobject_cast requires.
ProbePage *probe(QWidget *window) { return dynamic_cast<ProbePage *>(window); }

// A stand-in for a window with no handlers (main window, calculator).
std::unique_ptr<QWidget> plainWindow(const QString &title)
{
    auto window = std::make_unique<QWidget>();
    window->setWindowTitle(title);
    window->resize(200, 100);
    return window;
}

// Gives the registry a factory for each name; no window is built here. The journal stays empty
// until a test shows a page.
void registerProbes(WindowRegistry &registry)
{
    const QStringList plain = {QStringLiteral("sommairethales"), QStringLiteral("minical2"),
                               QStringLiteral("minical3")};
    // The lambda copies the name, since the list and the loop variable are gone by the time the
    // registry calls it.
    for (const QString &name : plain)
        registry.add(name, [name] { return plainWindow(name); });
    registry.add(QStringLiteral("thales1"),
                 [] { return std::make_unique<ProbePage>(QStringLiteral("thales1"), QString()); });
    registry.add(QStringLiteral("thales2"),
                 [] { return std::make_unique<ProbePage>(QStringLiteral("thales2"), QString()); });
    // Two length exercise pages and one parallelism exercise page.
    registry.add(QStringLiteral("quorvexex1"),
                 [] { return std::make_unique<ProbePage>(QStringLiteral("quorvexex1"), QStringLiteral("minical2")); });
    registry.add(QStringLiteral("autresex2"),
                 [] { return std::make_unique<ProbePage>(QStringLiteral("autresex2"), QStringLiteral("minical2")); });
    registry.add(QStringLiteral("reciex1"),
                 [] { return std::make_unique<ProbePage>(QStringLiteral("reciex1"), QStringLiteral("minical3")); });
}

// Lets deferred deletions and queued calls run.
void settle()
{
    // processEvents() on its own leaves objects given to deleteLater() waiting here, so deferred
    // deletions are asked for by type.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    // Calls run by processEvents() may have closed further windows; this second pass deletes those
    // too.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace

// Every test builds its own registry; what they share is the journal. A slot ending in _data fills
// the table for the slot of the same name, which then runs once per row.
class RegistryTest : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test calls this before each test function and each row of a table. Without it, the exact
    // comparisons and counts on the journal would include entries from earlier tests.
    void init() { journal.clear(); }
    void openingSequence();
    void oneInstanceBroughtToFront();
    void minimisedWindowRestoredWhenShown_data();
    void minimisedWindowRestoredWhenShown();
    void closeAndRebuildFromTheDesign();
    void closeBoxClosesLikeClose();
    void restartTwiceInARow();
    void unknownNamesDoNothing();
    void activationBetweenWindowsOfTheProgram();
    void noActivationWhenComingBackFromAnotherProgram();
    void exerciseClosesTheCalculatorOfItsKind_data();
    void exerciseClosesTheCalculatorOfItsKind();
    void programEndsWithItsLastWindow_data();
    void programEndsWithItsLastWindow();
    void restartOfTheOnlyWindowDoesNotEndTheProgram();
};

void RegistryTest::openingSequence()
{
    WindowRegistry registry;
    registerProbes(registry);
    ProbePage *page = probe(registry.show(QStringLiteral("thales1")));
    QVERIFY(page);
    // Compared straight after show(), with no wait for the event loop: loading and the first
    // activation both have to happen inside that call.
    QCOMPARE(journal, QStringList({"thales1:load", "thales1:activate"}));
    QVERIFY(page->figureWasPlacedAtLoad);
    QVERIFY(!page->wasVisibleAtLoad);
    QVERIFY(page->wasVisibleAtFirstActivation);
    QVERIFY(page->isMaximized());
    QCOMPARE(page->windowTitle(), QStringLiteral("thales1"));
    QCOMPARE(page->text1(0)->text(), QStringLiteral("texte de départ (chargé)"));
}

void RegistryTest::oneInstanceBroughtToFront()
{
    WindowRegistry registry;
    registerProbes(registry);
    // One action at a time, as the pupil does: each window gets active first.
    QWidget *first = registry.show(QStringLiteral("thales1"));
    QVERIFY(QTest::qWaitForWindowActive(first));
    probe(first)->text1(0)->setText(QStringLiteral("rempli par l'élève"));
    QVERIFY(QTest::qWaitForWindowActive(registry.show(QStringLiteral("thales2"))));
    QWidget *again = registry.show(QStringLiteral("thales1"));

    QCOMPARE(again, first);
    // Three calls to show() but two names, hence two windows.
    QCOMPARE(registry.openCount(), 2);
    QCOMPARE(probe(again)->text1(0)->text(), QStringLiteral("rempli par l'élève"));
    QCOMPARE(journal.count(QStringLiteral("thales1:load")), 1);
    // One activation from the first show() and one from the second, counted before the window
    // system reports the window as active.
    QCOMPARE(probe(again)->activations, 2);
    QVERIFY(QTest::qWaitForWindowActive(again));
    // The same count after the wait: the window becoming active in answer to show() must not be
    // counted a second time.
    QCOMPARE(probe(again)->activations, 2);
}

void RegistryTest::minimisedWindowRestoredWhenShown_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("maximised");
    QTest::newRow("page, maximised") << "thales1" << true;
    QTest::newRow("calculator, as it was") << "minical2" << false;
}

void RegistryTest::minimisedWindowRestoredWhenShown()
{
    QFETCH(QString, name);
    QFETCH(bool, maximised);
    WindowRegistry registry;
    registerProbes(registry);
    // One action at a time, as the pupil does: each window gets active first.
    QWidget *main = registry.show(QStringLiteral("sommairethales"));
    QVERIFY(QTest::qWaitForWindowActive(main));
    QWidget *window = registry.show(name);
    QVERIFY(QTest::qWaitForWindowActive(window));
    // For the page this is 2, its load and first activation, so 3 is expected at the end. The
    // calculator writes nothing to the journal.
    const qsizetype loads = journal.size();
    window->showMinimized();
    QVERIFY(window->isMinimized());
    // Another window of the program has to be active first, so that showing the minimised one
    // really brings it back from behind.
    main->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(main));

    QCOMPARE(registry.show(name), window);
    QVERIFY(!window->isMinimized());
    QCOMPARE(window->isMaximized(), maximised);
    QVERIFY(QTest::qWaitForWindowActive(window));
    // The calculator is a plain window, for which probe() gives null; its row ends with the checks
    // on the window state.
    if (auto *page = probe(window)) {
        QCOMPARE(page->activations, 2);
        QCOMPARE(journal.size(), loads + 1); // an activation, no second load
    }
}

void RegistryTest::closeAndRebuildFromTheDesign()
{
    WindowRegistry registry;
    registerProbes(registry);
    // QPointer turns null when the window is destroyed, so the test can ask about it after the
    // close without touching freed memory.
    QPointer<QWidget> first = registry.show(QStringLiteral("thales1"));
    probe(first)->text1(0)->setText(QStringLiteral("rempli"));

    registry.close(QStringLiteral("thales1"));
    QVERIFY(!registry.isOpen(QStringLiteral("thales1")));
    QCOMPARE(journal.last(), QStringLiteral("thales1:close"));
    // The name counts as closed as soon as close() returns, but the object itself is required to
    // be gone only after the pending deletions have run.
    settle();
    QVERIFY(first.isNull());

    registry.close(QStringLiteral("thales1")); // closing a closed window does nothing
    QCOMPARE(journal.count(QStringLiteral("thales1:close")), 1);

    ProbePage *second = probe(registry.show(QStringLiteral("thales1")));
    QVERIFY(second);
    // Neither "rempli" nor a doubled suffix: the text comes from the design again, with one load()
    // on top.
    QCOMPARE(second->text1(0)->text(), QStringLiteral("texte de départ (chargé)"));
    QCOMPARE(second->activations, 1);
}

void RegistryTest::closeBoxClosesLikeClose()
{
    WindowRegistry registry;
    registerProbes(registry);
    QWidget *page = registry.show(QStringLiteral("thales1"));
    // What the close box sends.
    QCloseEvent event;
    // Sent to the native window rather than to the widget, so the event takes the path of a real
    // close box. sendEvent() delivers it at once, and the result can be checked on the next line.
    QApplication::sendEvent(page->windowHandle(), &event);
    QVERIFY(!registry.isOpen(QStringLiteral("thales1")));
    QCOMPARE(journal.last(), QStringLiteral("thales1:close"));
}

void RegistryTest::restartTwiceInARow()
{
    WindowRegistry registry;
    registerProbes(registry);
    QSignalSpy ended(&registry, &WindowRegistry::lastWindowClosed);
    QPointer<ProbePage> first = probe(registry.show(QStringLiteral("thales1")));
    first->text1(0)->setText(QStringLiteral("rempli"));

    QTest::mouseClick(first->command1(), Qt::LeftButton);
    // When the click returns, the registry already holds the new instance under the same name.
    QPointer<ProbePage> second = probe(registry.window(QStringLiteral("thales1")));
    QVERIFY(second);
    QVERIFY(second != first);
    QVERIFY(first); // still alive until its click handler has returned to the event loop
    QVERIFY(!first->isVisible());

    // No settle() before this click: the first instance is still waiting for its deletion while
    // the second restarts, so two closed pages exist together for a moment.
    QTest::mouseClick(second->command1(), Qt::LeftButton);
    QPointer<ProbePage> third = probe(registry.window(QStringLiteral("thales1")));
    QVERIFY(third && third != second);
    settle();
    QVERIFY(first.isNull());
    QVERIFY(second.isNull());
    QVERIFY(third);

    QCOMPARE(third->text1(0)->text(), QStringLiteral("texte de départ (chargé)"));
    QCOMPARE(third->activations, 1);
    QCOMPARE(registry.openCount(), 1);
    QCOMPARE(journal,
             QStringList({"thales1:load", "thales1:activate", "thales1:restart", "thales1:close", "thales1:load",
                          "thales1:activate", "thales1:restart", "thales1:close", "thales1:load", "thales1:activate"}));
    // The only open window was closed twice, yet a close that belongs to a restart must not be
    // announced as the end of the program.
    QCOMPARE(ended.count(), 0);
}

void RegistryTest::unknownNamesDoNothing()
{
    WindowRegistry registry;
    registerProbes(registry);
    // registerProbes() does not register this name, so there is no factory to call: show() gives
    // null and close() leaves the registry as it was.
    QCOMPARE(registry.show(QStringLiteral("cons4p")), nullptr);
    registry.close(QStringLiteral("cons4p"));
    QCOMPARE(registry.openCount(), 0);
}

void RegistryTest::activationBetweenWindowsOfTheProgram()
{
    WindowRegistry registry;
    registerProbes(registry);
    QWidget *main = registry.show(QStringLiteral("sommairethales"));
    QVERIFY(QTest::qWaitForWindowActive(main));
    ProbePage *page = probe(registry.show(QStringLiteral("thales1")));
    QVERIFY(QTest::qWaitForWindowActive(page));
    QCOMPARE(page->activations, 1);

    // The pupil clicks into the main window, then back into the page.
    main->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(main));
    // Losing the focus to the main window is not an activation; the count rises when the page gets
    // it back.
    QCOMPARE(page->activations, 1);
    page->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(page));
    QCOMPARE(page->activations, 2);

    // Shown again from the menu while the main window is active.
    main->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(main));
    registry.show(QStringLiteral("thales1"));
    QVERIFY(QTest::qWaitForWindowActive(page));
    // Showing the page also makes it the active window, but the two together count as one
    // activation: 2 becomes 3, not 4.
    QCOMPARE(page->activations, 3);
}

void RegistryTest::noActivationWhenComingBackFromAnotherProgram()
{
    WindowRegistry registry;
    registerProbes(registry);
    ProbePage *page = probe(registry.show(QStringLiteral("thales1")));
    QVERIFY(QTest::qWaitForWindowActive(page));
    QCOMPARE(page->activations, 1);

    // Another program takes the focus, then the pupil comes back.
    QWindow other;
    // A bare QWindow that the registry was not told about plays the other program, although it
    // lives in the same process.
    other.resize(100, 100);
    other.show();
    other.requestActivate();
    QVERIFY(QTest::qWaitForWindowActive(&other));
    QVERIFY(!page->isActiveWindow());
    page->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(page));
    // Still 1, whereas coming back from the main window in the test above raised the count to 2:
    // what matters is which window had the focus before.
    QCOMPARE(page->activations, 1);
}

void RegistryTest::exerciseClosesTheCalculatorOfItsKind_data()
{
    QTest::addColumn<QString>("opener");
    QTest::addColumn<QString>("closer");
    QTest::addColumn<bool>("minical2Open");
    QTest::addColumn<bool>("minical3Open");

    // Both calculators are open before the closer is closed.
    QTest::newRow("length page closes the calculator another page opened") << "quorvexex1"
                                                                           << "autresex2" << false << true;
    QTest::newRow("length page closes its own") << "quorvexex1"
                                                << "quorvexex1" << false << true;
    QTest::newRow("parallelism page closes only its kind") << "reciex1"
                                                           << "reciex1" << true << false;
    QTest::newRow("a page without calculator closes none") << "quorvexex1"
                                                           << "thales1" << true << true;
}

void RegistryTest::exerciseClosesTheCalculatorOfItsKind()
{
    QFETCH(QString, opener);
    QFETCH(QString, closer);
    QFETCH(bool, minical2Open);
    QFETCH(bool, minical3Open);

    WindowRegistry registry;
    registerProbes(registry);
    // All four pages are opened, so the closer of any row is already open when its turn comes.
    for (const QString &name : {QStringLiteral("quorvexex1"), QStringLiteral("autresex2"), QStringLiteral("reciex1"),
                                QStringLiteral("thales1")})
        registry.show(name);
    // The pupil presses "Calculatrice" on the opener and on the parallelism page.
    QTest::mouseClick(probe(registry.window(opener))->command2(), Qt::LeftButton);
    QTest::mouseClick(probe(registry.window(QStringLiteral("reciex1")))->command2(), Qt::LeftButton);
    // Needed for the row whose opener is "reciex1": there the first two clicks both open
    // "minical3", and this one opens "minical2". In the other rows it shows again a calculator
    // that is already open.
    QTest::mouseClick(probe(registry.window(QStringLiteral("quorvexex1")))->command2(), Qt::LeftButton);
    QVERIFY(registry.isOpen(QStringLiteral("minical2")));
    QVERIFY(registry.isOpen(QStringLiteral("minical3")));

    registry.close(closer);
    QCOMPARE(registry.isOpen(QStringLiteral("minical2")), minical2Open);
    QCOMPARE(registry.isOpen(QStringLiteral("minical3")), minical3Open);

    // Closing again with the calculator already closed is harmless.
    registry.show(closer);
    registry.close(closer);
    QVERIFY(!registry.isOpen(closer));
}

void RegistryTest::programEndsWithItsLastWindow_data()
{
    QTest::addColumn<QStringList>("opened");
    QTest::addColumn<QStringList>("closedInOrder");

    QTest::newRow("main window last") << QStringList{"sommairethales", "thales1"}
                                      << QStringList{"thales1", "sommairethales"};
    QTest::newRow("page last") << QStringList{"sommairethales", "thales1"} << QStringList{"sommairethales", "thales1"};
    QTest::newRow("calculator last") << QStringList{"sommairethales", "thales1", "minical2"}
                                     << QStringList{"sommairethales", "thales1", "minical2"};
}

void RegistryTest::programEndsWithItsLastWindow()
{
    QFETCH(QStringList, opened);
    QFETCH(QStringList, closedInOrder);

    WindowRegistry registry;
    registerProbes(registry);
    QSignalSpy ended(&registry, &WindowRegistry::lastWindowClosed);
    for (const QString &name : opened)
        registry.show(name);
    for (const QString &name : closedInOrder) {
        // Worked out before the close, since afterwards the window is no longer counted. With
        // three windows the count goes 3, 2, 1, so it is true in the third turn.
        const bool wasLast = registry.openCount() == 1 && registry.isOpen(name);
        registry.close(name);
        settle();
        // Checked after settle(), so that a signal sent late from the event loop is seen in the
        // turn that caused it.
        QCOMPARE(ended.count(), wasLast ? 1 : 0);
        if (!wasLast) {
            // What is left keeps working.
            QVERIFY(registry.openCount() > 0);
        }
    }
    QCOMPARE(registry.openCount(), 0);
    QCOMPARE(ended.count(), 1);
}

void RegistryTest::restartOfTheOnlyWindowDoesNotEndTheProgram()
{
    WindowRegistry registry;
    registerProbes(registry);
    QSignalSpy ended(&registry, &WindowRegistry::lastWindowClosed);
    registry.show(QStringLiteral("sommairethales"));
    ProbePage *page = probe(registry.show(QStringLiteral("thales1")));
    // Leaves "thales1" as the only window, so its restart closes the last one before the next is
    // there.
    registry.close(QStringLiteral("sommairethales"));
    QTest::mouseClick(page->command1(), Qt::LeftButton);
    // Gives a queued signal the time to arrive; without this the zero below could merely mean too
    // early. The page pointer is not used from here on, as its instance is deleted.
    settle();
    QCOMPARE(ended.count(), 0);
    QVERIFY(registry.isOpen(QStringLiteral("thales1")));
}

QTEST_MAIN(RegistryTest)
#include "test_registry.moc"
