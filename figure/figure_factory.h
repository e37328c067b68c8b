#pragma once

#include "figure/common/figure_control.h"

#include <QString>
#include <QWidget>

#include <memory>

namespace thales::figure {

// Builds the control that suits a figure text: the plane control for a text
// that begins "Figure du plan", the space control for "Figure d'espace".
// The control is named as a page hosts it: "GP0Ctl1" the plane control,
// "GE0Ctl1" the space control.
// Returns nullptr when the text cannot be read; *erreur then says why.
std::unique_ptr<FigureControl> creerControleFigure(const QString &texte, QWidget *parent = nullptr,
                                                   QString *erreur = nullptr);

} // namespace thales::figure
