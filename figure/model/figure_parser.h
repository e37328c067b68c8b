#pragma once

#include "figure/model/figure_model.h"

#include <QString>

#include <optional>

namespace thales::figure {

struct ParseResult
{
    std::optional<Figure> figure; // computed once, ready to draw
    QString error;                // when there is no figure: "ligne 12 : ..."
};

// Reads a plane ("Figure du plan") or space ("Figure d'espace") figure text.
// Lines are separated by CR LF. A text that does not follow the language gives
// no figure and an error naming the line and what was expected there.
ParseResult parseFigure(const QString &text);

// A number of the figure language: an optional "-", digits, optionally "."
// and digits. Nothing for anything else.
std::optional<double> parseNumber(QStringView text);

// A name of the figure language: a letter, then letters, digits and primes.
bool isName(QStringView text);

} // namespace thales::figure
