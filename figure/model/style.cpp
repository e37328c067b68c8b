/*
 * Turns a comma-separated list of French attribute words into a Style, starting from the defaults.
 * Each trimmed word is sought among the colours, then among the flags, and one found in neither
 * rejects the whole list.
 */
#include "figure/model/style.h"

#include <QList>

namespace thales::figure {
namespace {

bool applyWord(Style &style, QStringView word)
{
    struct ColourWord
    {
        const char16_t *word;
        Colour colour;
    };
    static constexpr ColourWord colours[] = {
        {u"rouge", Colour::Red},           {u"vert", Colour::Green}, {u"bleu", Colour::Blue},
        {u"rose", Colour::Pink},           {u"noir", Colour::Black}, {u"vert foncé", Colour::DarkGreen},
        {u"bleu foncé", Colour::DarkBlue},
    };
    // Words are compared whole, so "vert foncé" is not taken for "vert". A later colour replaces
    // an earlier one, whereas flags add up.
    for (const ColourWord &c : colours) {
        if (word == QStringView(c.word)) {
            style.colour = c.colour;
            return true;
        }
    }
    struct FlagWord
    {
        const char16_t *word;
        bool Style::*flag;
    };
    static constexpr FlagWord flags[] = {
        {u"trait épais", &Style::thickStroke},
        {u"marque épaisse", &Style::thickMark},
        {u"marque non dessinée", &Style::markHidden},
        {u"nom non dessiné", &Style::nameHidden},
        {u"nom au-dessus", &Style::nameAbove},
        {u"nom au-dessous", &Style::nameBelow},
        {u"nom à gauche", &Style::nameLeft},
        {u"non dessiné", &Style::hidden},
        {u"opaque", &Style::opaque},
    };
    for (const FlagWord &f : flags) {
        if (word == QStringView(f.word)) {
            style.*f.flag = true;
            return true;
        }
    }
    return false;
}

} // namespace

std::optional<Style> parseStyle(QStringView list)
{
    Style style;
    // A blank list needs its own exit: split would yield one empty word, which matches nothing.
    // For that reason "rouge," is refused.
    if (list.trimmed().isEmpty())
        return style;
    for (QStringView word : list.split(u',')) {
        if (!applyWord(style, word.trimmed()))
            return std::nullopt;
    }
    return style;
}

} // namespace thales::figure
