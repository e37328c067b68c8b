#pragma once

#include <QFont>

#include <vector>

namespace thales::figure {

// The texts a figure control draws, each in the family of the control's own
// font at a size of its own: the points' names on the figure, the tool strip's
// captions and the prompt line with its name box.
inline constexpr double namePoints = 14;
inline constexpr double stripPoints = 10;
inline constexpr double hintPoints = 11;

inline QFont withPoints(QFont font, double points)
{
    font.setPointSizeF(points);
    return font;
}

// Every font a figure control on `base` draws with.
inline std::vector<QFont> figureFonts(const QFont &base)
{
    return {withPoints(base, namePoints), withPoints(base, stripPoints), withPoints(base, hintPoints)};
}

} // namespace thales::figure
