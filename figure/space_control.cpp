/*
 * Shows a space figure under a rotation and lets the mouse change either that rotation or the
 * place of a free point. A press chooses between the two, moves apply the change, and the release
 * ends it. Painting rebuilds the scene from the current state, so the handlers change the state
 * and call update(). The timed turn to the front plane writes the same rotation as a drag does,
 * which is why a press stops its timer.
 */
#include "figure/space_control.h"

#include "figure/figure_accessible.h"
#include "figure/instructions.h"
#include "figure/space_painter.h"

#include <QKeyEvent>
#include <QLineF>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <limits>

namespace thales::figure {

namespace {

// In radians: a drag of 100 pixels turns the view by 40 degrees.
constexpr double turnPerPixel = 0.4 * M_PI / 180;
constexpr double reach = 4.6;         // how far from the middle a point may go, in Uxyz
constexpr int turnStepMilliseconds = 40;

} // namespace

SpaceFigureControl::SpaceFigureControl(Figure figure, QWidget *parent)
    : FigureControl(parent)
    , space_(std::move(figure))
{
    prepareFigureWidget(*this);
    // Without tracking, Qt reports moves only while a button is down, and the cursor could not
    // change over a movable point.
    setMouseTracking(true);
    setFocusPolicy(Qt::ClickFocus);
    QFont names = font();
    names.setPointSizeF(14);
    setFont(names);
    const SpaceHeader &h = space_.definitions().spaceHeader;
    rotation_ = Rotation::fromStored(h.vertical, h.horizontal, h.frontal);
    // Taken once, before any drag: moving a free point later shifts neither the middle of the view
    // nor the centre of the sphere that limits the points.
    centre_ = space_.freePointsCentre();
    turnTimer_.setInterval(turnStepMilliseconds);
    connect(&turnTimer_, &QTimer::timeout, this, &SpaceFigureControl::turnStep);
}

Projection SpaceFigureControl::projection() const
{
    return Projection(rotation_, centre_, size(), space_.definitions().spaceHeader.unitFraction);
}

void SpaceFigureControl::executer_instruction(const QString &ligne)
{
    if (applyInstruction(space_.definitions(), ligne))
        update();
}

// A space figure has no numeric object and no free real.
double SpaceFigureControl::valeur_objet(const QString &) const
{
    return std::numeric_limits<double>::quiet_NaN();
}

void SpaceFigureControl::fixer_reel_libre(const QString &, double)
{
}

int SpaceFigureControl::executer_test(const QString &)
{
    return MissingPoint;
}

std::optional<QPointF> SpaceFigureControl::positionAffichee(const QString &nom) const
{
    const int i = space_.indexOf(nom);
    const Point3 *p = i >= 0 ? space_.point(i) : nullptr;
    if (!p)
        return std::nullopt;
    return projection().toScreen(*p);
}

void SpaceFigureControl::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QRectF area(rect());
    paintSpaceFigure(painter, space_, buildScene(space_, projection(), area), area, font());
}

// Each character of the front plane's text is looked up as one point name, so BCD means B, C and
// D. The first face holding all of them is taken, and it may have further corners.
std::optional<Point3> SpaceFigureControl::frontPlaneNormal() const
{
    const QString &names = space_.definitions().spaceHeader.frontPlane;
    std::vector<int> objects;
    for (QChar c : names)
        objects.push_back(space_.indexOf(QString(c)));
    for (int i = 0; i < space_.count(); ++i) {
        const auto *solid = std::get_if<Polyhedron3>(&space_.value(i));
        if (!solid)
            continue;
        for (const Face3 &f : solid->faces) {
            const bool holdsAll = std::all_of(objects.begin(), objects.end(), [&](int object) {
                return std::any_of(f.corners.begin(), f.corners.end(),
                                   [&](int c) { return solid->vertexObjects[c] == object; });
            });
            // all_of is true for an empty list, so without the second test a figure naming no
            // plane would get the first face found.
            if (holdsAll && !objects.empty())
                return f.normal;
        }
    }
    return std::nullopt;
}

bool SpaceFigureControl::turnToFrontPlane()
{
    const auto normal = frontPlaneNormal();
    if (!normal)
        return false;
    turnFrom_ = rotation_;
    // The normal is in the figure's frame; the current rotation brings it into the view's frame,
    // where the turn is worked out.
    turn_ = turnToFace(rotation_(*normal));
    turnStepsDone_ = 0;
    turnTimer_.start();
    return true;
}

void SpaceFigureControl::turnStep()
{
    const int steps = space_.definitions().spaceHeader.frontSteps;
    ++turnStepsDone_;
    // Each step is computed from the starting rotation, not from the step before: step 3 of 10
    // applies 0.3 of the angle to turnFrom_. Rounding does not pile up, and the last step applies
    // the full angle.
    rotation_ = Rotation::about(turn_.axis, turn_.angle * turnStepsDone_ / steps) * turnFrom_;
    if (turnStepsDone_ >= steps)
        turnTimer_.stop();
    update();
}

// A few pixels, more on a screen set to a larger size.
int SpaceFigureControl::movableAt(QPointF pos) const
{
    // 7 pixels up to 96 dpi, then in proportion: 10.5 at 144 dpi.
    const double hit = 7.0 * std::max(1.0, logicalDpiX() / 96.0);
    const Projection view = projection();
    int best = -1;
    double bestDistance = hit;
    for (int i = 0; i < space_.count(); ++i) {
        const Point3 *p = space_.point(i);
        if (!p || !space_.isMovable(i))
            continue;
        const double d = QLineF(view.toScreen(*p), pos).length();
        // The best distance starts at the limit, so points beyond it never count; of two equally
        // near, the later object wins.
        if (d <= bestDistance) {
            bestDistance = d;
            best = i;
        }
    }
    return best;
}

void SpaceFigureControl::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton || drag_ != Drag::None)
        return;
    // A further tick would recompute the rotation from turnFrom_ and wipe out what the drag had
    // turned.
    turnTimer_.stop();
    pressedAt_ = lastPointer_ = event->position();
    moved_ = movableAt(event->position());
    if (moved_ >= 0) {
        drag_ = Drag::Move;
        moveStart_ = *space_.point(moved_);
    } else {
        drag_ = Drag::Turn;
    }
    setCursor(Qt::ClosedHandCursor);
}

void SpaceFigureControl::mouseMoveEvent(QMouseEvent *event)
{
    if (drag_ == Drag::None) {
        setCursor(movableAt(event->position()) >= 0 ? Qt::OpenHandCursor : Qt::ArrowCursor);
        return;
    }
    if (!(event->buttons() & Qt::LeftButton))
        return;
    if (drag_ == Drag::Turn) {
        const QPointF step = event->position() - lastPointer_;
        lastPointer_ = event->position();
        // The new turns multiply on the left, so they act after the current rotation, about the
        // screen's own axes, however the figure is already turned.
        rotation_ = Rotation::about({0, 1, 0}, step.x() * turnPerPixel) *
                    Rotation::about({1, 0, 0}, step.y() * turnPerPixel) * rotation_;
        // Rounding in a long chain of products would slowly make the matrix something other than a
        // rotation, and the figure would look skewed.
        rotation_.orthonormalise();
        update();
        return;
    }
    // Measured from the press, not from the last move, so a point held back at the limit meets the
    // pointer again when it returns.
    Point3 target = moveStart_ + projection().screenShift(event->position() - pressedAt_);
    const Point3 away = target - centre_;
    // Pulls the target back along its ray from the middle: at a distance of 9.2 the factor is 0.5,
    // which leaves it at 4.6.
    if (norm(away) > reach)
        target = centre_ + (reach / norm(away)) * away;
    if (space_.moveTo(moved_, target)) {
        update();
        emit figure_modifiee(1);
    }
}

void SpaceFigureControl::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton || drag_ == Drag::None)
        return;
    // Read before the reset below, since the closing signal is for a moved point only, not for a
    // turned view.
    const bool moved = drag_ == Drag::Move;
    drag_ = Drag::None;
    moved_ = -1;
    setCursor(movableAt(event->position()) >= 0 ? Qt::OpenHandCursor : Qt::ArrowCursor);
    if (moved)
        emit figure_modifiee(0);
}

void SpaceFigureControl::keyPressEvent(QKeyEvent *event)
{
    // F with a modifier goes on to the base class. A plain F is used up here even when no face
    // matches.
    if (event->key() == Qt::Key_F && event->modifiers() == Qt::NoModifier) {
        turnToFrontPlane();
        return;
    }
    FigureControl::keyPressEvent(event);
}

void SpaceFigureControl::showEvent(QShowEvent *event)
{
    FigureControl::showEvent(event);
    if (announced_)
        return;
    announced_ = true;
    // Queued, so the signal goes out from the event loop after this show event is handled, and is
    // dropped if the control is destroyed first. The flag above keeps later shows from repeating
    // it.
    QMetaObject::invokeMethod(this, [this] { emit figure_modifiee(2); }, Qt::QueuedConnection);
}

} // namespace thales::figure
