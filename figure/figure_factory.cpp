#include "figure/figure_control.h"

#include <cmath>
#include <limits>

namespace thales::figure {
namespace {

// Stands in until the real plane and space controls are built: draws nothing.
class BlankControl final : public FigureControl
{
public:
    using FigureControl::FigureControl;
    void executer_instruction(const QString &) override {}
    double valeur_objet(const QString &) const override { return std::numeric_limits<double>::quiet_NaN(); }
    void fixer_reel_libre(const QString &, double) override {}
    int executer_test(const QString &) override { return 1; }
    std::optional<QPointF> positionAffichee(const QString &) const override { return std::nullopt; }
};

} // namespace

std::unique_ptr<FigureControl> creerControleFigure(const QString &, QWidget *parent, QString *)
{
    return std::make_unique<BlankControl>(parent);
}

} // namespace thales::figure
