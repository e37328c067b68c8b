#pragma once

#include "figure/model/figure_parser.h"

#include <QString>
#include <QStringList>
#include <QTest>

// Figure texts for the tests, written in the figure language: a plane header
// with the window [-10, 10] x [-10, 10], the given object lines, the given
// sections, and the closing lines.
inline QString planeText(const QStringList &objects, const QStringList &sections = {},
                         const QString &window = QStringLiteral("Position de Roxy: Xmin: -10, Xmax: 10, Ymax: 10"))
{
    QStringList lines{QStringLiteral("Figure du plan"),
                      QStringLiteral("Numéro de version: 2"),
                      QString(),
                      window,
                      QStringLiteral("Objet dessinable Roxy, particularités: rouge, non dessiné"),
                      QString()};
    lines += objects;
    lines << QString();
    for (const QString &section : sections)
        lines << section << QString();
    lines << QStringLiteral("Commentaire") << QString() << QStringLiteral("Fin de la figure");
    return lines.join(QStringLiteral("\r\n"));
}

// The lines of a free point, with its attribute line when `style` is given.
inline QStringList freePoint(const QString &name, double x, double y, const QString &style = {})
{
    QStringList lines{name + QStringLiteral(" point libre"),
                      QStringLiteral("   Objet libre %1, paramètres: %2, %3").arg(name).arg(x).arg(y)};
    if (!style.isEmpty())
        lines << QStringLiteral("   Objet dessinable %1, particularités: %2").arg(name, style);
    return lines;
}

inline thales::figure::Figure parsed(const QString &text)
{
    auto result = thales::figure::parseFigure(text);
    if (!result.figure)
        qWarning("figure text not read: %s", qPrintable(result.error));
    return result.figure ? *result.figure : thales::figure::Figure();
}
