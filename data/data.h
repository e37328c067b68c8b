#pragma once

#include <QString>
#include <QStringList>

namespace thales::data {

// The stored figure text of a page ("thales1", "cons4p", ...), decoded from the
// program's resources; empty when the page has no stored figure.
QString figureText(const QString &page);

// Names of every page that stores a figure text, in alphabetical order.
QStringList figurePages();

// Resource path of the start picture of the main window.
inline constexpr const char *startPicture = ":/images/sommaire.jpg";

} // namespace thales::data
