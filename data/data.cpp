/*
 * Reads figure texts from the program's embedded resources, where a page's name is its file's base
 * name.
 */
#include "data/data.h"

#include <QDir>
#include <QFile>

namespace thales::data {

QString figureText(const QString &page)
{
    QFile file(QStringLiteral(":/figures/%1.txt").arg(page));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll());
}

QStringList figurePages()
{
    QStringList pages;
    const auto entries =
        QDir(QStringLiteral(":/figures")).entryList({QStringLiteral("*.txt")}, QDir::Files, QDir::Name);
    // Drops the four characters of ".txt", so thales1.txt yields thales1, the form figureText()
    // expects.
    for (const QString &entry : entries)
        pages << entry.chopped(4);
    return pages;
}

} // namespace thales::data
