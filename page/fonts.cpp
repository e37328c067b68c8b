#include "page/fonts.h"

#include "figure/common/figure_fonts.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QTextLayout>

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

void loadPageFonts()
{
    // What the pages write: letters, accents, digits and signs.
    static const QString sample = QStringLiteral(
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz àâçéèêëîïôùûü 0123456789 .,:;!?'()[]=+-x/");
    std::vector<QFont> fonts = designFonts();
    for (const QFont &font : figure::figureFonts(QApplication::font()))
        fonts.push_back(font);
    // Drawn once as the windows draw, so that the glyphs are rendered and
    // cached too, not only the fonts loaded.
    QImage ground(8, 8, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&ground);
    for (const QFont &font : fonts) {
        QTextLayout layout(sample, font);
        layout.beginLayout();
        layout.createLine();
        layout.endLayout();
        layout.draw(&painter, QPointF(0, 0));
    }
}

} // namespace thales::page
