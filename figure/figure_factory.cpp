/*
 * Parses a figure text and moves the resulting figure into a new control, whose class follows from
 * the space the parser found.
 */
#include "figure/figure_factory.h"

#include "figure/common/figure_control.h"
#include "figure/model/figure_parser.h"
#include "figure/plane/plane_control.h"
#include "figure/space/space_control.h"

namespace thales::figure {

std::unique_ptr<FigureControl> creerControleFigure(const QString &texte, QWidget *parent, QString *erreur)
{
    ParseResult read = parseFigure(texte);
    if (!read.figure) {
        // Written only on failure: after a success *erreur keeps what it held, so the returned
        // pointer is what tells the two apart.
        if (erreur)
            *erreur = read.error;
        return nullptr;
    }
    std::unique_ptr<FigureControl> control;
    if (read.figure->space == Figure::Space::Space) {
        control = std::make_unique<SpaceFigureControl>(std::move(*read.figure), parent);
        control->setObjectName(QStringLiteral("GE0Ctl1"));
    } else {
        control = std::make_unique<PlaneFigureControl>(std::move(*read.figure), parent);
        control->setObjectName(QStringLiteral("GP0Ctl1"));
    }
    return control;
}

} // namespace thales::figure
