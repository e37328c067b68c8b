/*
 * Builds the course's start window from a nested table of menu entries that holds plain data and
 * no widgets. The constructor sets the black background, the geometry and the picture, then a
 * recursive walk of the table makes the menus and actions. Choosing an item passes a window name
 * to the registry, so the pages are not created here. The registry is held by reference and must
 * outlive the window.
 */
#include "app/main_window.h"

#include "app/picture_box.h"
#include "data/data.h"
#include "page/top_window.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>

namespace thales::app {

namespace {

// The opens name must not be empty: addEntries tells an item from a menu by that field alone.
MenuEntry item(const char *name, const char *caption, const char *opens)
{
    return {QString::fromUtf8(name), QString::fromUtf8(caption), QString::fromUtf8(opens), {}};
}

// Leaves opens empty, which marks the entry as a menu even if its list of entries is empty.
MenuEntry menu(const char *name, const char *caption, std::vector<MenuEntry> entries)
{
    return {QString::fromUtf8(name), QString::fromUtf8(caption), {}, std::move(entries)};
}

} // namespace

const std::vector<MenuEntry> &mainMenu()
{
    // Built at the first call and kept until the program ends, so the returned reference stays
    // valid. The strings in opens must match the registered window names exactly.
    static const std::vector<MenuEntry> bar = {
        menu("menuthéorème", "Théorème de Thalès",
             {item("menudirectintro1", "Introduction 1", "thales1"),
              item("menudirectintro2", "Introduction 2", "thales2"),
              item("menudirectintro3", "Introduction 3", "thales3"), item("menuénoncé", "Enoncé", "quorvex0"),
              item("menuex1direct", "Exercices 1", "quorvexex1"), item("menuex2direct", "Exercices 2", "quorvexex2"),
              item("menuex3direct", "Exercices 3", "quorvexex3"), item("menuex4direct", "Exercices 4", "quorvexex4"),
              item("menuex5direct", "Exercices 5", "quorvexex5")}),
        menu("menuréciproque", "Réciproque du théorème de Thalès",
             {item("menuintroréciproque", "Introduction 1", "recithales1"),
              item("menuintro2réciproque", "Introduction 2", "recithales2"),
              item("menuintro3réciproque", "Introduction 3", "recithales3"),
              item("menuénoncéréciproque", "Enoncé", "recithales0"), item("menuex1réci", "Exercice 1", "reciex1"),
              item("menuex2réciproque", "Exercice 2", "reciex2"), item("menuex3réciproque", "Exercice 3", "reciex3"),
              item("menuréciex4", "Exercice 4", "reciex4")}),
        menu("menuautresexos", "Autres exercices",
             {item("menuautresex1", "1", "autresex1"), item("menuautresex2", "2", "autresex2"),
              item("menuautresex3", "3", "autresex3"), item("menuautresex4", "4", "autresex4"),
              item("menuautresex5", "5", "autresex5"), item("menuautresex6", "6", "autresex6")}),
        menu("menuconstructions", "Constructions",
             {menu("menucons1", "1",
                   {item("menucons1voir", "Voir", "cons1voir"), item("menucons1faire", "Faire", "cons1faire")}),
              item("menucons2", "2", "cons4p")}),
        item("menuapropos", "A propos", "athales"),
    };
    return bar;
}

MainWindow::MainWindow(page::WindowRegistry &registry, QWidget *parent) : QMainWindow(parent), registry_(registry)
{
    setObjectName(QStringLiteral("sommairethales"));
    page::setCaption(*this, QStringLiteral("SOMMAIRE"));
    QPalette colours = palette();
    colours.setColor(QPalette::Window, Qt::black);
    setPalette(colours);
    setAutoFillBackground(true);
    // Maximised is a request that only a window manager carries out: without
    // one (a kiosk, a bare X session) the window fills the screen all the same.
    setGeometry(screen()->availableGeometry());
    setWindowState(Qt::WindowMaximized);

    // The central widget follows the client area at every resize.
    auto *picture = new PictureBox(QImage(QString::fromLatin1(data::startPicture)), this);
    picture->setObjectName(QStringLiteral("Image1"));
    setCentralWidget(picture);

    // The black belongs to the client area; the menu bar keeps the desktop's colours.
    QPalette menuColours = QApplication::palette(menuBar());
    // Writing each colour back over itself changes no value but marks it as set explicitly;
    // otherwise the menu bar would inherit the window's black.
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        for (QPalette::ColorRole role :
             {QPalette::Window, QPalette::WindowText, QPalette::Button, QPalette::ButtonText})
            menuColours.setColor(group, role, menuColours.color(group, role));
    menuBar()->setPalette(menuColours);
    // Keeps the bar inside the window on desktops that would move it to a global menu bar.
    menuBar()->setNativeMenuBar(false);
    addEntries(menuBar(), mainMenu());
}

// Calls itself for nested menus with the new submenu as container. For example, "menucons1" has an
// empty opens, so it becomes a submenu of "menuconstructions", and its item "Voir" then shows
// "cons1voir".
void MainWindow::addEntries(QWidget *container, const std::vector<MenuEntry> &entries)
{
    for (const MenuEntry &entry : entries) {
        if (entry.opens.isEmpty()) {
            auto *submenu = new QMenu(entry.caption, container);
            submenu->setObjectName(entry.name);
            // The menu and the action that stands for it in its container are separate objects, so
            // both get the name.
            submenu->menuAction()->setObjectName(entry.name);
            addEntries(submenu, entry.entries);
            container->addAction(submenu->menuAction());
            continue;
        }
        auto *action = new QAction(entry.caption, container);
        action->setObjectName(entry.name);
        const QString opens = entry.opens;
        // The lambda holds its own copy of the name and does not depend on the entry. With this as
        // context, the connection ends with the window.
        connect(action, &QAction::triggered, this, [this, opens] { registry_.show(opens); });
        container->addAction(action);
    }
}

} // namespace thales::app
