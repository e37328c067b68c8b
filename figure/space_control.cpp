#include "figure/space_control.h"

#include "figure/figure_accessible.h"
#include "figure/instructions.h"

#include <QPainter>

#include <limits>

namespace thales::figure {

SpaceFigureControl::SpaceFigureControl(Figure figure, QWidget *parent)
    : FigureControl(parent)
    , figure_(std::move(figure))
{
    prepareFigureWidget(*this);
}

void SpaceFigureControl::executer_instruction(const QString &ligne)
{
    if (applyInstruction(figure_, ligne))
        update();
}

double SpaceFigureControl::valeur_objet(const QString &) const
{
    return std::numeric_limits<double>::quiet_NaN();
}

void SpaceFigureControl::fixer_reel_libre(const QString &nom, double valeur)
{
    figure_.setFreeReal(nom, valeur);
}

int SpaceFigureControl::executer_test(const QString &)
{
    return MissingPoint;
}

std::optional<QPointF> SpaceFigureControl::positionAffichee(const QString &) const
{
    return std::nullopt;
}

void SpaceFigureControl::paintEvent(QPaintEvent *)
{
    QPainter(this).fillRect(rect(), Qt::white);
}

} // namespace thales::figure
