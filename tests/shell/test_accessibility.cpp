// What assistive technology is told about the program's windows: each
// top-level window is a window (or, the about box, a dialog) named by its
// caption, and each page's figure a graphic named "Figure". Read through Qt's
// accessibility interface, which screen readers reach over the desktop's bus.
#include "app/program.h"
#include "figure/figure_control.h"

#include <QAccessible>
#include <QApplication>
#include <QTest>

using thales::app::Program;

Q_DECLARE_METATYPE(QAccessible::Role)

namespace {

QAccessibleInterface *interfaceOf(QObject *object) { return QAccessible::queryAccessibleInterface(object); }

// The program's windows that its accessible application object lists.
QList<QObject *> applicationWindows()
{
    QList<QObject *> windows;
    QAccessibleInterface *application = interfaceOf(qApp);
    for (int k = 0; application && k < application->childCount(); ++k) {
        if (QAccessibleInterface *child = application->child(k))
            windows << child->object();
    }
    return windows;
}

} // namespace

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

    QTest::newRow("main window") << "sommairethales" << QAccessible::Window << "SOMMAIRE" << false;
    QTest::newRow("about box") << "athales" << QAccessible::Dialog << "A propos" << false;
    QTest::newRow("product calculator") << "minical2" << QAccessible::Window << "MINICALCULATRICE" << false;
    QTest::newRow("quotient calculator") << "minical3" << QAccessible::Window << "MINICALCULATRICE" << false;
    QTest::newRow("introduction page") << "thales1" << QAccessible::Window << "Théorème de Thalès : introduction 1"
                                       << true;
    QTest::newRow("statement page") << "quorvex0" << QAccessible::Window << "Théorème de Thalès : énoncé" << true;
    QTest::newRow("length exercise page") << "quorvexex5" << QAccessible::Window << "Théorème de Thalès : exercices 5"
                                          << true;
}

// Shown, then minimised (a screen reader's list of windows still names it).
void AccessibilityTest::windowsAnnouncedByRoleAndCaption()
{
    QFETCH(QString, name);
    QFETCH(QAccessible::Role, role);
    QFETCH(QString, caption);
    QFETCH(bool, hasFigure);

    Program program;
    program.start();
    QWidget *window = program.registry().show(name);
    QVERIFY(window);
    QVERIFY(QTest::qWaitForWindowExposed(window));

    QAccessibleInterface *face = interfaceOf(window);
    QVERIFY(face);
    QCOMPARE(face->role(), role);
    QCOMPARE(face->text(QAccessible::Name), caption);
    QVERIFY(applicationWindows().contains(window));

    auto *figure = window->findChild<thales::figure::FigureControl *>();
    QCOMPARE(figure != nullptr, hasFigure);
    if (figure) {
        QAccessibleInterface *figureFace = interfaceOf(figure);
        QCOMPARE(figureFace->role(), QAccessible::Graphic);
        QCOMPARE(figureFace->text(QAccessible::Name), QStringLiteral("Figure"));
        QVERIFY(face->indexOfChild(figureFace) >= 0);
        QCOMPARE(figureFace->parent()->object(), window);
    }

    window->showMinimized();
    QVERIFY(window->isMinimized());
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
    QVERIFY(names.size() >= 13);
    for (const QString &name : names) {
        QWidget *window = program.registry().show(name);
        QVERIFY2(window, qPrintable(name));
        QAccessibleInterface *face = interfaceOf(window);
        QVERIFY2(face, qPrintable(name));
        QVERIFY2(face->role() == QAccessible::Window || face->role() == QAccessible::Dialog, qPrintable(name));
        QVERIFY2(!window->windowTitle().isEmpty(), qPrintable(name));
        QCOMPARE(face->text(QAccessible::Name), window->windowTitle());
        if (name != QLatin1String("sommairethales"))
            program.registry().close(name);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

QTEST_MAIN(AccessibilityTest)
#include "test_accessibility.moc"
