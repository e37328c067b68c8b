#pragma once

#include <QString>
#include <QStringView>

#include <optional>

// How one object is drawn: its colour, stroke, mark and name placement.
// Instruction lines change only this, never an object's definition.
namespace thales::figure {

enum class Colour { Default, Red, Green, Blue, Pink, Black, DarkGreen, DarkBlue };

struct Style
{
    Colour colour = Colour::Default;
    bool thickStroke = false; // "trait épais"
    bool thickMark = false;   // "marque épaisse"
    bool markHidden = false;  // "marque non dessinée"
    bool nameHidden = false;  // "nom non dessiné"
    bool nameAbove = false;   // "nom au-dessus"
    bool nameBelow = false;   // "nom au-dessous"
    bool nameLeft = false;    // "nom à gauche"
    bool hidden = false;      // "non dessiné"
    bool opaque = false;      // "opaque" (space solids)
    friend bool operator==(const Style &, const Style &) = default;
};

// Reads an attribute list ("rouge, marque épaisse", "noir,nom au-dessus"):
// words split at ",", blanks around each word ignored. An empty list is the
// default look. Nothing when a word is not an attribute word.
std::optional<Style> parseStyle(QStringView list);

} // namespace thales::figure
