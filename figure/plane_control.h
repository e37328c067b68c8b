#pragma once

#include "figure/figure_control.h"
#include "figure/figure_model.h"
#include "figure/figure_painter.h"
#include "figure/view_transform.h"

namespace thales::figure {

// The plane figure control: draws a plane figure and lets the pupil drag its
// free, unlocked points with the mouse.
class PlaneFigureControl final : public FigureControl
{
    Q_OBJECT
public:
    PlaneFigureControl(Figure figure, QWidget *parent = nullptr);

    void executer_instruction(const QString &ligne) override;
    double valeur_objet(const QString &nom) const override;
    void fixer_reel_libre(const QString &nom, double valeur) override;
    int executer_test(const QString &ligne) override;
    std::optional<QPointF> positionAffichee(const QString &nom) const override;

    const Figure &figure() const { return figure_; }
    ViewTransform view() const;

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    // The drawn, draggable point nearest to `pos` within the hit distance.
    int draggableAt(QPointF pos) const;
    double hitDistance() const;
    void dragTowards(QPointF pointer);
    // After each change of the figure: the frame is laid out again once the
    // current event is handled, and only where it changed is drawn again.
    void figureChanged();
    void layOut();

    Figure figure_;
    FigureFrame frame_;        // what the control shows, or is about to show
    bool frameStale_ = true;   // the figure changed since frame_ was laid out
    bool layoutPosted_ = false;
    int dragged_ = -1;     // the point being dragged, or -1
    QPointF pressOffset_;  // from the pointer to the point, kept through the drag
    bool announced_ = false;
};

} // namespace thales::figure
