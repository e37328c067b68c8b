/*
 * Finds a menu item by walking the main menu table depth first and keeping the first one that
 * opens the given window.
 */
#include "support/menu_pages.h"

#include "app/main_window.h"

namespace thales::support {

namespace {

template <typename Visit>
void forEachItem(const std::vector<app::MenuEntry> &entries, const Visit &visit)
{
    for (const app::MenuEntry &entry : entries) {
        // An entry that opens nothing is treated as a submenu; if it has no entries either, it is
        // passed over.
        if (entry.opens.isEmpty())
            forEachItem(entry.entries, visit);
        else
            visit(entry);
    }
}

} // namespace

QString menuItemOpening(const QString &window)
{
    QString item;
    forEachItem(app::mainMenu(), [&](const app::MenuEntry &entry) {
        if (item.isEmpty() && entry.opens == window)
            item = entry.name;
    });
    return item;
}

} // namespace thales::support
