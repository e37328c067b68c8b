#pragma once

#include "page/design.h"
#include "page/fonts.h"

#include <QRect>
#include <QString>

// Short forms for the rows of the chapter pages' design tables.
namespace thales::chapters {

using page::Colour;
using page::ControlDesign;
using page::ControlKind;
using page::noIndex;

// A locked text box: shows a text the pupil cannot change.
inline ControlDesign label(const char *name, int index, const QString &text, QRect place, Colour colour = {})
{
    return {.kind = ControlKind::TextBox,
            .name = name,
            .index = index,
            .text = text,
            .place = place,
            .foreground = colour,
            .locked = true};
}

// An editable text box, empty at design.
inline ControlDesign entry(const char *name, int index, QRect place, Colour colour = {})
{
    return {.kind = ControlKind::TextBox, .name = name, .index = index, .place = place, .foreground = colour};
}

// The instruction box at the top of a page: multi-line, editable.
inline ControlDesign instructionBox(QRect place)
{
    return {.kind = ControlKind::TextBox, .name = "Text3", .place = place, .multiLine = true};
}

inline ControlDesign button(const char *name, const QString &caption, QRect place)
{
    return {.kind = ControlKind::Button, .name = name, .text = caption, .place = place};
}

// A statement page's title, in the title font.
inline ControlDesign title(const QString &text, QRect place)
{
    ControlDesign design = label("Text1", 0, text, place);
    design.fontPoints = page::titlePoints;
    return design;
}

// A locked multi-line text box.
inline ControlDesign paragraph(const char *name, int index, const QString &text, QRect place, Colour colour = {})
{
    ControlDesign design = label(name, index, text, place, colour);
    design.multiLine = true;
    return design;
}

// A fraction of two names in black, three locked boxes 612 twips wide, one
// above the other, the bar's top given: the numerator 240 higher, the bar (its
// text carries the sign that follows the fraction, "---- =") and the
// denominator 240 lower. The bar comes first in the table, so that the
// numerator lies in front of its top edge: the tail of a Q reaches below the
// numerator's top 240 twips. Texts in UTF-8.
inline void addFraction(page::ControlTable &controls, int left, int barTop, int numerator, const char *numeratorText,
                        int bar, const char *barText, int denominator, const char *denominatorText, int barHeight = 276)
{
    const Colour black = page::colours::black;
    controls.push_back(label("Text2", bar, QString::fromUtf8(barText), {left, barTop, 612, barHeight}, black));
    controls.push_back(
        label("Text1", numerator, QString::fromUtf8(numeratorText), {left, barTop - 240, 612, 300}, black));
    controls.push_back(
        label("Text1", denominator, QString::fromUtf8(denominatorText), {left, barTop + 240, 612, 372}, black));
}

// A horizontal rule from (left, top) over width twips, lineWidth pixels thick.
inline ControlDesign rule(const char *name, int index, int left, int top, int width, Colour colour, int lineWidth)
{
    return {.kind = ControlKind::Line,
            .name = name,
            .index = index,
            .place = QRect(left, top, width, 0),
            .foreground = colour,
            .lineWidth = lineWidth};
}

} // namespace thales::chapters
