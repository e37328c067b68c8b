/*
 * Shows a plane figure in a widget and lets the left button drag its draggable points.
 * Instructions, set values and drag steps that change figure_ go through figureChanged, which
 * marks frame_ out of date and queues one layout; layOut then compares the old frame with the new
 * and repaints only the difference. Painting draws from frame_, laying it out first if it is out
 * of date. Hit tests and drags convert between pixels and figure units through view(), so they
 * follow the current widget size.
 */
#include "figure/plane_control.h"

#include "figure/figure_accessible.h"
#include "figure/figure_painter.h"
#include "figure/instructions.h"

#include <QLineF>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <limits>

namespace thales::figure {

PlaneFigureControl::PlaneFigureControl(Figure figure, QWidget *parent)
    : FigureControl(parent)
    , figure_(std::move(figure))
{
    prepareFigureWidget(*this);
    // Every pixel is drawn by the frame, white ground included.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Move events must arrive with no button down too, or the open hand would not show over a
    // draggable point.
    setMouseTracking(true);
    QFont names = font();
    names.setPointSizeF(14);
    setFont(names);
}

ViewTransform PlaneFigureControl::view() const
{
    return ViewTransform(figure_.window, size());
}

void PlaneFigureControl::executer_instruction(const QString &ligne)
{
    if (applyInstruction(figure_, ligne))
        figureChanged();
}

double PlaneFigureControl::valeur_objet(const QString &nom) const
{
    // NaN marks a name without a number; it equals nothing, itself included, so callers must test
    // with std::isnan.
    return figure_.numberValue(nom).value_or(std::numeric_limits<double>::quiet_NaN());
}

void PlaneFigureControl::fixer_reel_libre(const QString &nom, double valeur)
{
    if (figure_.setFreeReal(nom, valeur))
        figureChanged();
}

int PlaneFigureControl::executer_test(const QString &ligne)
{
    return runTest(figure_, ligne, view());
}

// Where the point is drawn, or would be drawn if it is hidden.
std::optional<QPointF> PlaneFigureControl::positionAffichee(const QString &nom) const
{
    const int i = figure_.indexOf(nom);
    const auto *p = i >= 0 ? std::get_if<Point>(&figure_.value(i)) : nullptr;
    if (!p)
        return std::nullopt;
    return view().toScreen(*p);
}

void PlaneFigureControl::figureChanged()
{
    frameStale_ = true;
    // Several changes within one event share a single queued layout: the first posts it, later
    // ones only mark the frame out of date.
    if (layoutPosted_)
        return;
    layoutPosted_ = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            // Cleared first, so that a later change can post again. If a paint has already laid
            // the frame out, frameStale_ is false and nothing is left to do.
            layoutPosted_ = false;
            if (frameStale_)
                layOut();
        },
        Qt::QueuedConnection);
}

void PlaneFigureControl::layOut()
{
    FigureFrame next = layoutFigure(figure_, view(), QRectF(rect()), font());
    const bool resized = next.area != frame_.area || next.font != frame_.font;
    const QRegion changed = resized ? QRegion() : changedRegion(frame_, next);
    frame_ = std::move(next);
    frameStale_ = false;
    // A new size or font repaints the whole control anyway.
    if (!changed.isEmpty())
        update(changed);
}

void PlaneFigureControl::paintEvent(QPaintEvent *event)
{
    // Painted before the posted layout ran (a grab right after a change), or
    // at a new size: lay out now; what changed elsewhere follows.
    if (frameStale_ || frame_.area != QRectF(rect()) || frame_.font != font())
        layOut();
    QPainter painter(this);
    drawFrame(painter, frame_, &event->region());
}

// A few pixels, more on a screen set to a larger size.
double PlaneFigureControl::hitDistance() const
{
    // Gives 7 pixels at 96 dpi or less, and 7 * 1.5 = 10.5 at 144 dpi.
    return 7.0 * std::max(1.0, logicalDpiX() / 96.0);
}

int PlaneFigureControl::draggableAt(QPointF pos) const
{
    const ViewTransform v = view();
    int best = -1;
    double bestDistance = hitDistance();
    for (int i = 0; i < figure_.count(); ++i) {
        if (!figure_.isDraggable(i) || figure_.object(i).style.hidden)
            continue;
        const auto *p = std::get_if<Point>(&figure_.value(i));
        if (!p)
            continue;
        const double d = QLineF(v.toScreen(*p), pos).length();
        // The search starts from the hit distance, so a point farther away never counts; of two
        // equally near points the one with the higher index wins.
        if (d <= bestDistance) {
            bestDistance = d;
            best = i;
        }
    }
    return best;
}

void PlaneFigureControl::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton || dragged_ >= 0)
        return;
    const int i = draggableAt(event->position());
    if (i < 0)
        return;
    dragged_ = i;
    // Keeps the point from jumping to the pointer: a point at (100, 100) pressed at (103, 98)
    // gives (-3, 2), so a pointer at (150, 120) aims at (147, 122).
    pressOffset_ = view().toScreen(std::get<Point>(figure_.value(i))) - event->position();
    setCursor(Qt::ClosedHandCursor);
}

// Moves the dragged point to the pointer (plus the press offset), kept inside
// the control; a bound point that would leave the control stays where it was.
void PlaneFigureControl::dragTowards(QPointF pointer)
{
    const QRectF inside = QRectF(rect()).adjusted(0, 0, -1, -1);
    QPointF target = pointer + pressOffset_;
    // The inner max keeps the upper bound from falling below the lower one in a control of no
    // width, as std::clamp requires.
    target.setX(std::clamp(target.x(), inside.left(), std::max(inside.left(), inside.right())));
    target.setY(std::clamp(target.y(), inside.top(), std::max(inside.top(), inside.bottom())));
    const ViewTransform v = view();
    // Kept because dragTo changes the point before its final place can be checked; a bound point
    // may land away from the target.
    const auto saved = figure_.object(dragged_).parameters;
    if (!figure_.dragTo(dragged_, v.toFigure(target)))
        return;
    const auto *moved = std::get_if<Point>(&figure_.value(dragged_));
    if (!moved || !inside.contains(v.toScreen(*moved))) {
        figure_.object(dragged_).parameters = saved;
        // Restoring the parameters alone would leave the computed values at the rejected place.
        figure_.recompute();
        return;
    }
    figureChanged();
    emit figure_modifiee(1);
}

void PlaneFigureControl::mouseMoveEvent(QMouseEvent *event)
{
    if (dragged_ >= 0) {
        if (event->buttons() & Qt::LeftButton)
            dragTowards(event->position());
        return;
    }
    setCursor(draggableAt(event->position()) >= 0 ? Qt::OpenHandCursor : Qt::ArrowCursor);
}

void PlaneFigureControl::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton || dragged_ < 0)
        return;
    dragged_ = -1;
    setCursor(draggableAt(event->position()) >= 0 ? Qt::OpenHandCursor : Qt::ArrowCursor);
    // Sent at the end of each drag, even one that moved nothing; the steps in between send 1.
    emit figure_modifiee(0);
}

void PlaneFigureControl::showEvent(QShowEvent *event)
{
    FigureControl::showEvent(event);
    if (announced_)
        return;
    // Only the first show announces the figure, and the signal waits in the event queue until the
    // show has been handled.
    announced_ = true;
    QMetaObject::invokeMethod(this, [this] { emit figure_modifiee(2); }, Qt::QueuedConnection);
}

} // namespace thales::figure
