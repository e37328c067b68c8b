#pragma once

#include "page/colours.h"
#include "page/fonts.h"

#include <QRect>
#include <QString>

#include <vector>

namespace thales::page {

enum class ControlKind { TextBox, Button, Line };

// Index of a control that stands alone, not in an array.
inline constexpr int noIndex = -1;

// One control of a window's design, places in twips from the window's top
// left corner. Written with designated initialisers, in this order:
//
//     {.kind = ControlKind::TextBox, .name = "Text1", .index = 0, .text = "AM =",
//      .place = {120, 1560, 612, 372}, .foreground = colours::red, .locked = true}
//
// A line uses .place for its two ends: from (left, top) to (left + width, top),
// and .lineWidth for its thickness in pixels.
struct ControlDesign
{
    ControlKind kind = ControlKind::TextBox;
    QString name{};         // "Text1", "Command2", "Line1"
    int index = noIndex;    // array index, or noIndex
    QString text{};         // design text or caption
    QRect place{};          // left, top, width, height (twips)
    Colour foreground{};    // text colour; default: window text
    Colour background{};    // default: window background
    bool locked = false;    // text boxes: read-only
    bool multiLine = false; // text boxes
    bool visible = true;
    bool enabled = true;
    double fontPoints = textPoints; // 0: the system's default font
    int maxLength = 0;              // text boxes: 0 is no limit
    int lineWidth = 1;              // lines: pixels
};

using ControlTable = std::vector<ControlDesign>;

} // namespace thales::page
