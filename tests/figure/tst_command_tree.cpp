// The plane control's command tree read against every stored figure's
// restriction lines: what each distinct list leaves to the pupil.
#include "fixture.h"
#include "tests/support/hosted.h"

#include "data/data.h"
#include "figure/common/command_menu.h"
#include "figure/construction/plane_commands.h"

#include <QMenu>
#include <QToolButton>
#include <QtTest>

using namespace thales::figure;

namespace {

QStringList numbers(const std::vector<const Command *> &commands)
{
    QStringList found;
    for (const Command *c : commands)
        found << QString::fromLatin1(c->number);
    return found;
}

Restrictions restrictionsOf(const QString &page)
{
    return Restrictions(parsed(thales::data::figureText(page)).forbiddenOptions);
}

} // namespace

class CommandTreeTest : public QObject
{
    Q_OBJECT
private slots:
    void everyNumberHasItsParent();
    void entryForbidsWhatIsUnderIt();
    void restrictionLists_data();
    void restrictionLists();
    void pagesWithTheCommonListChangeNothing();
    void menuAndStripOfferTheSame_data();
    void menuAndStripOfferTheSame();
    void everyForbiddenNumberNamesACommand();
};

// The table is a tree: a number's parent comes before it, numbers are unique.
void CommandTreeTest::everyNumberHasItsParent()
{
    const CommandTree &tree = planeCommandTree();
    QSet<QString> seen;
    for (const Command &c : tree.rows()) {
        const QString number = QString::fromLatin1(c.number);
        QVERIFY2(!seen.contains(number), qPrintable(number));
        const QString parent = parentNumber(number);
        QVERIFY2(parent.isEmpty() || seen.contains(parent), qPrintable(number));
        QCOMPARE(c.effect == CommandEffect::Group, tree.hasChildren(number));
        seen.insert(number);
    }
}

void CommandTreeTest::entryForbidsWhatIsUnderIt()
{
    const Restrictions r(QStringList{"2-1,3"});
    QVERIFY(r.forbids(u"2-1"));
    QVERIFY(r.forbids(u"2-1-4-1"));
    QVERIFY(r.forbids(u"3"));
    QVERIFY(r.forbids(u"3-2"));
    QVERIFY(!r.forbids(u"2"));
    QVERIFY(!r.forbids(u"2-10")); // not under 2-1
    QVERIFY(!r.forbids(u"2-11"));
    QVERIFY(!r.forbids(u"1-1"));
}

// Each distinct list of the stored plane figures, with a page that carries it.
void CommandTreeTest::restrictionLists_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<QStringList>("left");
    QTest::newRow("2,3,4,5,6 (thales1)") << "thales1" << QStringList{"1-1", "1-2"};
    QTest::newRow("2,3,4,5,6 (cons1voir)") << "cons1voir" << QStringList{"1-1", "1-2"};
    QTest::newRow("2,3,4,5 (p1)") << "p1" << QStringList{"1-1", "1-2", "6"};
    QTest::newRow("five lines (cons1faire)") << "cons1faire" << cons1faireCommands;
    QTest::newRow("none (cons4p)") << "cons4p" << QStringList();
    QTest::newRow("none (p)") << "p" << QStringList();
}

// What the restrictions leave, leaf by leaf; no list leaves every command.
void CommandTreeTest::restrictionLists()
{
    QFETCH(QString, page);
    QFETCH(QStringList, left);
    const CommandTree &tree = planeCommandTree();
    const QStringList found = numbers(tree.allowedLeaves(restrictionsOf(page)));
    if (left.isEmpty())
        QCOMPARE(found, numbers(tree.allowedLeaves(Restrictions())));
    else
        QCOMPARE(found, left);
}

// The 23 figures with "2,3,4,5,6", and p1: nothing left adds, deletes, renames
// or restyles a stored object.
void CommandTreeTest::pagesWithTheCommonListChangeNothing()
{
    const CommandTree &tree = planeCommandTree();
    int common = 0;
    for (const QString &page : thales::data::figurePages()) {
        const Figure f = parsed(thales::data::figureText(page));
        if (f.space != Figure::Space::Plane || f.forbiddenOptions.isEmpty() || page == "cons1faire")
            continue;
        common += f.forbiddenOptions == QStringList{"2,3,4,5,6"};
        const Restrictions r(f.forbiddenOptions);
        QVERIFY2(!tree.leavesChanges(r), qPrintable(page));
        for (const Command *c : tree.allowedLeaves(r))
            QVERIFY2(c->effect == CommandEffect::Undo || c->effect == CommandEffect::View, qPrintable(page));
    }
    QCOMPARE(common, 23);
}

void CommandTreeTest::menuAndStripOfferTheSame_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<QStringList>("strip");
    QTest::newRow("thales1") << "thales1" << QStringList{"1-1", "1-2"};
    QTest::newRow("p1") << "p1" << QStringList{"1-1", "1-2", "6"};
    QTest::newRow("cons1faire") << "cons1faire" << cons1faireCommands;
    // Too many to show one by one: one button per top command.
    QTest::newRow("cons4p") << "cons4p" << QStringList{"1", "2", "3", "4", "5", "6"};
}

// The context menu holds exactly the allowed commands; the strip a button for
// each (or for each top command when they are many).
void CommandTreeTest::menuAndStripOfferTheSame()
{
    QFETCH(QString, page);
    QFETCH(QStringList, strip);
    const CommandTree &tree = planeCommandTree();
    const Restrictions r = restrictionsOf(page);
    QStringList ran;
    QMenu menu;
    fillCommandMenu(menu, tree, r, [&](const Command &c) { ran << QString::fromLatin1(c.number); });
    QCOMPARE(menuCommands(menu), numbers(tree.allowedLeaves(r)));

    CommandStrip bar(tree, r, [&](const Command &c) { ran << QString::fromLatin1(c.number); });
    QStringList buttons;
    for (QToolButton *b : bar.findChildren<QToolButton *>())
        buttons << b->objectName().mid(QStringLiteral("outil-").size());
    QCOMPARE(buttons, strip);
    if (!strip.contains("1"))
        QTest::mouseClick(bar.button(strip.last()), Qt::LeftButton);
    else
        menu.findChild<QAction *>("commande-1-1")->trigger();
    QCOMPARE(ran.size(), 1);
}

// What cons1faire forbids names real commands of the tree, none of the seven
// tools it leaves.
void CommandTreeTest::everyForbiddenNumberNamesACommand()
{
    const CommandTree &tree = planeCommandTree();
    const Restrictions r = restrictionsOf("cons1faire");
    for (const QString &entry : r.entries())
        QVERIFY2(tree.find(entry), qPrintable(entry));
    QCOMPARE(r.entries().size(), 47);
    for (const char *gone : {"2-1-2", "2-1-1-8", "3-1", "2-4", "2-2-4-2", "2-2-4-5"})
        QVERIFY2(r.forbids(QString::fromLatin1(gone)), gone);
}

QTEST_MAIN(CommandTreeTest)
#include "tst_command_tree.moc"
