#pragma once

#include <QString>
#include <QStringList>

// The main window's menu, read from its one table, for the tests and the
// benchmarks that open pages as the pupil does.
namespace thales::support {

// The object name of the menu item that shows the window; empty when no item does.
QString menuItemOpening(const QString &window);

// Every window an item of the menu shows, in the menu's order.
QStringList windowsOfTheMenu();

} // namespace thales::support
