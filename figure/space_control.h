#pragma once

#include "figure/figure_control.h"
#include "figure/figure_model.h"

namespace thales::figure {

// The space figure control, for now: it holds its space figure and takes its
// instruction lines, and draws only its white ground; the space view comes
// later. It has no numeric objects and no point it can show.
class SpaceFigureControl final : public FigureControl
{
    Q_OBJECT
public:
    SpaceFigureControl(Figure figure, QWidget *parent = nullptr);

    void executer_instruction(const QString &ligne) override;
    double valeur_objet(const QString &nom) const override;
    void fixer_reel_libre(const QString &nom, double valeur) override;
    int executer_test(const QString &ligne) override;
    std::optional<QPointF> positionAffichee(const QString &nom) const override;

    const Figure &figure() const { return figure_; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    Figure figure_;
};

} // namespace thales::figure
