#include "page/fonts.h"

#include <QString>
#include <QStringList>

namespace thales::page {

void installFontSubstitutes()
{
    const QString family = QString::fromLatin1(designFamily);
    const QString substitute = QString::fromLatin1(designFamilySubstitute);
    if (!QFont::substitutes(family).contains(substitute))
        QFont::insertSubstitution(family, substitute);
}

QFont designFont(double points)
{
    installFontSubstitutes();
    QFont font(QString::fromLatin1(designFamily));
    font.setPointSizeF(points);
    font.setWeight(QFont::Normal);
    font.setStyleHint(QFont::SansSerif);
    font.setStretch(designStretch);
    return font;
}

std::vector<QFont> designFonts() { return {designFont(textPoints), designFont(titlePoints)}; }

} // namespace thales::page
