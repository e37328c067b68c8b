#pragma once

#include <QString>

// The main window's menu, read from its one table, for the tests and the
// benchmarks that open pages as the pupil does.
namespace thales::support {

// The object name of the menu item that shows the window; empty when no item does.
QString menuItemOpening(const QString &window);

} // namespace thales::support
