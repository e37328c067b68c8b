#pragma once

#include <QFont>

#include <vector>

namespace thales::page {

// The family every page, calculator and button is designed in.
inline constexpr const char *designFamily = "MS Sans Serif";
// Installed in its place: a sans-serif of close metrics, so designed boxes
// hold their texts.
inline constexpr const char *designFamilySubstitute = "Liberation Sans";

// The design family is narrower than its substitute at the same height: the
// substitute is condensed to this percentage of its width.
inline constexpr int designStretch = 90;

// Points of the designed texts.
inline constexpr double textPoints = 12.0;
inline constexpr double titlePoints = 13.8;

// Maps the design family to its substitute; safe to call more than once.
void installFontSubstitutes();

// The design family at the given size, regular weight, condensed like the
// design family.
QFont designFont(double points = textPoints);

// The design fonts the pages use: their texts and their titles.
std::vector<QFont> designFonts();

// Loads every font a page draws with, the design fonts and those of its
// figure, and renders their glyphs. Loading a font for the first time
// (matching its family, opening its file, setting up its engine) costs about
// a millisecond, and rendering a glyph for the first time is dear too: both
// are paid by the first text drawn in the font, and once done they serve
// every later page.
void loadPageFonts();

} // namespace thales::page
