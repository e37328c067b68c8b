#pragma once

#include "page/registry.h"

#include <QMainWindow>
#include <QString>

#include <vector>

namespace thales::app {

// One entry of the main window's menu: an item that opens a window, or a menu
// of further entries.
struct MenuEntry
{
    QString name;                     // "menudirectintro1", "menucons1"
    QString caption;                  // "Introduction 1"
    QString opens{};                  // window shown by an item; empty for a menu
    std::vector<MenuEntry> entries{}; // a menu's entries, in order
};

// The menu bar of the main window, in order: four chapter menus and the item
// "A propos" on the bar itself.
const std::vector<MenuEntry> &mainMenu();

// The main window "SOMMAIRE": the start picture over the whole client area and
// the course's table of contents as its menu bar. Each item shows its window
// through the registry (nothing when that window is not registered).
class MainWindow : public QMainWindow
{
    Q_OBJECT
public:
    explicit MainWindow(page::WindowRegistry &registry, QWidget *parent = nullptr);

private:
    void addEntries(QWidget *menu, const std::vector<MenuEntry> &entries);

    page::WindowRegistry &registry_;
};

} // namespace thales::app
