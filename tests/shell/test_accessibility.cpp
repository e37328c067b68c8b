// What assistive technology is told about the program's windows: each
// top-level window is a window (or, the about box, a dialog) named by its
// caption, and each page's figure a graphic named "Figure". Read through Qt's
// accessibility interface, which screen readers reach over the desktop's bus.
#include "app/program.h"
#include "figure/common/figure_control.h"

#include <QAccessible>
#include <QApplication>
#include <QTest>

using thales::app::Program;

// Lets a role travel through QVariant, which is how QTest stores the "role" column and hands it
// back to QFETCH. It has to stand at global scope, ahead of the first use.
Q_DECLARE_METATYPE(QAccessible::Role)

namespace {

QAccessibleInterface *interfaceOf(QObject *object) { return QAccessible::queryAccessibleInterface(object); }

// The program's windows that its accessible application object lists.
QList<QObject *> applicationWindows()
{
    // Stays empty when the application has no accessible interface, so a contains() check on the
    // result fails instead of crashing. Children without an interface are skipped.
    QList<QObject *> windows;
    QAccessibleInterface *application = interfaceOf(qApp);
    for (int k = 0; application && k < application->childCount(); ++k) {
        if (QAccessibleInterface *child = application->child(k))
            windows << child->object();
    }
    return windows;
}

// Every window of the program, with the role and the name a screen reader
// announces for it.
struct AnnouncedWindow
{
    // The key under which the registry shows the window, also used as the test row's tag.
    const char *name;
    QAccessible::Role role;
    const char *caption;
    // Whether a FigureControl must be found inside the window; false demands that there is none.
    bool hasFigure;
};

// Shortens the table below. The test functions declare local variables of the same name, which
// hide it there.
constexpr QAccessible::Role window = QAccessible::Window;

// One row for each registered window: a window added to the program needs a row here, or
// everyRegisteredWindowIsAWindow fails. Rows are told apart by name, since captions repeat:
// minical2 and minical3 are both "MINICALCULATRICE".
const AnnouncedWindow programWindows[] = {
    {"sommairethales", window, "SOMMAIRE", false},
    {"athales", QAccessible::Dialog, "A propos", false},
    {"minical2", window, "MINICALCULATRICE", false},
    {"minical3", window, "MINICALCULATRICE", false},
    {"thales1", window, "Théorème de Thalès : introduction 1", true},
    {"thales2", window, "Théorème de Thalès : introduction 2", true},
    {"thales3", window, "Théorème de Thalès : introduction 3", true},
    {"quorvex0", window, "Théorème de Thalès : énoncé", true},
    {"quorvexex1", window, "Théorème de Thalès : exercices 1", true},
    {"quorvexex2", window, "Théorème de Thalès : exercices 2", true},
    {"quorvexex3", window, "Théorème de Thalès : exercices 3", true},
    {"quorvexex4", window, "Théorème de Thalès : exercices 4", true},
    {"quorvexex5", window, "Théorème de Thalès : exercices 5", true},
    {"recithales1", window, "Réciproque du théorème de Thalès : introduction 1", true},
    {"recithales2", window, "Réciproque du théorème de Thalès : introduction 2", true},
    {"recithales3", window, "Réciproque du théorème de Thalès : introduction 3", true},
    {"recithales0", window, "Réciproque du théorème de Thalès : énoncé", true},
    {"reciex1", window, "Réciproque du théorème de Thalès : exercice 1", true},
    {"reciex2", window, "Réciproque du théorème de Thalès : exercice 2", true},
    {"reciex3", window, "Réciproque du théorème de Thalès : exercice 3", true},
    {"reciex4", window, "Réciproque du théorème de Thalès : exercice 4", true},
    {"reciex4rem", window, "Réciproque du théorème de Thalès : exercice 4", true},
    {"p", window, "Propriété du centre de gravité", true},
    {"autresex1", window, "Exercice 1", true},
    {"autresex2", window, "Exercice 2", true},
    {"autresex3", window, "Exercice 3", true},
    {"autresex4", window, "Réciproque du théorème de Thalès : exercice 1", true},
    {"autresex5", window, "exercice 5", true},
    {"autresex6", window, "Exercice 6", true},
    {"d", window, "Définition", true},
    {"p1", window, "Propriété 1", true},
    {"p2", window, "Proporiété 2", true},
    {"cons1voir", window, "Construction 1 : voir", true},
    {"cons1faire", window, "Construction 1 : faire", true},
    {"cons4p", window, "Quatrième proportionnelle", true},
};

// Looks at the name alone; role and caption are compared by the data-driven test.
bool announced(const QString &name)
{
    for (const AnnouncedWindow &w : programWindows) {
        if (name == QLatin1String(w.name))
            return true;
    }
    return false;
}

} // namespace

// Two checks that complete each other: the first goes from the table to the program and compares
// exact roles and captions, the second goes from the program's registry back to the table, so
// neither can gain a window unnoticed.
class AccessibilityTest : public QObject
{
    Q_OBJECT
private slots:
    void windowsAnnouncedByRoleAndCaption_data();
    void windowsAnnouncedByRoleAndCaption();
    void everyRegisteredWindowIsAWindow();
};

void AccessibilityTest::windowsAnnouncedByRoleAndCaption_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QAccessible::Role>("role");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<bool>("hasFigure");

    // The names are plain ASCII, but the captions hold accents and must be decoded as UTF-8 to
    // equal the window's text.
    for (const AnnouncedWindow &w : programWindows)
        QTest::newRow(w.name) << QString::fromLatin1(w.name) << w.role << QString::fromUtf8(w.caption) << w.hasFigure;
}

// Shown, then minimised (a screen reader's list of windows still names it).
void AccessibilityTest::windowsAnnouncedByRoleAndCaption()
{
    QFETCH(QString, name);
    QFETCH(QAccessible::Role, role);
    QFETCH(QString, caption);
    QFETCH(bool, hasFigure);

    // A new program for each row, so no window left by an earlier row can appear in the lists read
    // here.
    Program program;
    program.start();
    QWidget *window = program.registry().show(name);
    QVERIFY(window);
    QVERIFY(QTest::qWaitForWindowExposed(window));

    QAccessibleInterface *face = interfaceOf(window);
    QVERIFY(face);
    QCOMPARE(face->role(), role);
    QCOMPARE(face->text(QAccessible::Name), caption);
    // A window may have a correct interface of its own and still be absent from the application's
    // children, where a screen reader looks for it.
    QVERIFY(applicationWindows().contains(window));

    auto *figure = window->findChild<thales::figure::FigureControl *>();
    // Compared before the pointer is used, so a figure missing where one is expected, or present
    // where none is, ends the row here.
    QCOMPARE(figure != nullptr, hasFigure);
    if (figure) {
        QAccessibleInterface *figureFace = interfaceOf(figure);
        QCOMPARE(figureFace->role(), QAccessible::Graphic);
        QCOMPARE(figureFace->text(QAccessible::Name), QStringLiteral("Figure"));
        // The link is checked in both directions. findChild searches at any depth, but here the
        // figure must be a direct accessible child of the window, with no container between them.
        QVERIFY(face->indexOfChild(figureFace) >= 0);
        QCOMPARE(figureFace->parent()->object(), window);
    }

    window->showMinimized();
    QVERIFY(window->isMinimized());
    // The interface obtained before minimising must still answer; the next line asks Qt for the
    // interface again and expects the same role.
    QCOMPARE(face->text(QAccessible::Name), caption);
    QCOMPARE(interfaceOf(window)->role(), role);
}

// Whatever windows the program has registered, each one, once shown, is
// announced as a window or a dialog named by its caption.
void AccessibilityTest::everyRegisteredWindowIsAWindow()
{
    Program program;
    program.start();
    const QStringList names = program.registry().names();
    // Catches a table row whose window is no longer registered, which the loop below, running over
    // registered names only, would not meet.
    QCOMPARE(names.size(), qsizetype(std::size(programWindows)));
    for (const QString &name : names) {
        QVERIFY2(announced(name), qPrintable(name + QStringLiteral(" is not in the table of windows above")));
        QWidget *window = program.registry().show(name);
        QVERIFY2(window, qPrintable(name));
        QAccessibleInterface *face = interfaceOf(window);
        QVERIFY2(face, qPrintable(name));
        // Either role will do here, and the caption is compared with the window's own title; the
        // exact values are the table's business.
        QVERIFY2(face->role() == QAccessible::Window || face->role() == QAccessible::Dialog, qPrintable(name));
        // Checked first, because an empty title would match an empty accessible name in the next
        // comparison.
        QVERIFY2(!window->windowTitle().isEmpty(), qPrintable(name));
        QCOMPARE(face->text(QAccessible::Name), window->windowTitle());
        // SOMMAIRE stays open while the other windows are shown and closed in turn.
        if (name != QLatin1String("sommairethales"))
            program.registry().close(name);
        // Deferred deletions normally wait for control to return to the event loop, which does not
        // happen inside this loop. Sending them here destroys whatever was passed to deleteLater
        // before the next window is shown.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

QTEST_MAIN(AccessibilityTest)
#include "test_accessibility.moc"
