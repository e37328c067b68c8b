/*
 * Shows a space figure that the pupil can turn, whose movable points can be dragged, and on which
 * menu or strip commands build and restyle objects. A command that needs clicks is held in
 * waiting_, and a press is offered to it through pick before drag_ may use it; picked_ gathers the
 * points until build has enough. Changes to objects made by commands are pushed on steps_, which
 * undo takes back in reverse order. Drawing and hit tests both go through projection(), so they
 * agree on where things are. The timer turns the figure step by step towards its front plane.
 */
#include "figure/space/space_control.h"

#include "figure/common/command_menu.h"
#include "figure/common/figure_accessible.h"
#include "figure/common/figure_fonts.h"
#include "figure/common/point_drawing.h"
#include "figure/common/point_pick.h"
#include "figure/model/instructions.h"
#include "figure/space/space_painter.h"
#include "figure/space_model/space_scene.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineF>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <limits>

namespace thales::figure {

namespace {

// Radians per pixel: a drag of 100 pixels turns the figure by 40 degrees.
constexpr double turnPerPixel = 0.4 * M_PI / 180;
constexpr double reach = 4.6; // how far from the middle a point may go, in Uxyz
constexpr int turnStepMilliseconds = 40;

} // namespace

// Members are initialised in the order of their declaration, so space_ must be declared before
// restrictions_, which reads from it.
SpaceFigureControl::SpaceFigureControl(Figure figure, QWidget *parent)
    : FigureControl(parent), space_(std::move(figure)), restrictions_(space_.definitions().forbiddenOptions)
{
    prepareFigureWidget(*this);
    setMouseTracking(true);
    // The F and Escape keys reach the control only while it has the focus, which a click gives it.
    setFocusPolicy(Qt::ClickFocus);
    setFont(withPoints(font(), namePoints));
    const SpaceHeader &h = space_.definitions().spaceHeader;
    rotation_ = Rotation::fromStored(h.vertical, h.horizontal, h.frontal);
    // Taken once, from the figure as it was loaded, so the middle of the view stays put while
    // points are dragged.
    centre_ = space_.freePointsCentre();
    // With no command left to run there is no strip, which is why strip_ is tested before each
    // later use.
    if (spaceCommandTree().leavesChanges(restrictions_)) {
        strip_ = new CommandStrip(
            spaceCommandTree(), restrictions_,
            [this](const Command &c) { runCommand(static_cast<SpaceAction>(c.action)); }, this);
        strip_->setFont(withPoints(QWidget::font(), stripPoints));
    }
    hint_ = addCommandHint(this);
    turnTimer_.setInterval(turnStepMilliseconds);
    connect(&turnTimer_, &QTimer::timeout, this, &SpaceFigureControl::turnStep);
}

Projection SpaceFigureControl::projection() const
{
    // Built afresh on each call from the current rotation and size, so no stored copy can go stale
    // after a turn or a resize.
    return Projection(rotation_, centre_, size(), space_.definitions().spaceHeader.unitFraction);
}

void SpaceFigureControl::executer_instruction(const QString &ligne)
{
    if (applyInstruction(space_.definitions(), ligne))
        update();
}

// A space figure has no numeric object and no free real.
double SpaceFigureControl::valeur_objet(const QString &) const { return std::numeric_limits<double>::quiet_NaN(); }

// Deliberately empty: the call is accepted and changes nothing.
void SpaceFigureControl::fixer_reel_libre(const QString &, double) {}

// Answers MissingPoint whatever the line says, without reading it.
int SpaceFigureControl::executer_test(const QString &) { return MissingPoint; }

std::optional<QPointF> SpaceFigureControl::positionAffichee(const QString &nom) const
{
    const int i = space_.indexOf(nom);
    // Both an unknown name and an object that is not a point end as a null pointer here, and so as
    // no position.
    const Point3 *p = i >= 0 ? space_.point(i) : nullptr;
    if (!p)
        return std::nullopt;
    return projection().toScreen(*p);
}

void SpaceFigureControl::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QRectF area(rect());
    // The scene is rebuilt for each paint, so a change of figure or rotation needs only update()
    // to show.
    paintSpaceFigure(painter, space_, buildScene(space_, projection(), area), area, font());
    // The points a waiting command has taken.
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(QPen(colourOf(Colour::Red), strokeWidth));
    painter.setBrush(Qt::NoBrush);
    for (int i : picked_)
        if (const Point3 *p = space_.point(i))
            painter.drawEllipse(projection().toScreen(*p), 9.0, 9.0);
}

std::unique_ptr<QMenu> SpaceFigureControl::commandMenu()
{
    auto menu = std::make_unique<QMenu>(this);
    fillCommandMenu(
        *menu, spaceCommandTree(), restrictions_,
        [this](const Command &c) { runCommand(static_cast<SpaceAction>(c.action)); },
        [this](const Command &c) { return c.action != int(SpaceAction::Undo) || !steps_.empty(); });
    return menu;
}

void SpaceFigureControl::contextMenuEvent(QContextMenuEvent *event)
{
    drag_.cut(); // the menu takes the mouse
    const auto menu = commandMenu();
    // exec returns only when the menu is closed, so the menu owned by this function lives long
    // enough.
    if (!menu->isEmpty())
        menu->exec(event->globalPos());
}

// A command that waits for clicks starts waiting; the others act at once.
void SpaceFigureControl::runCommand(SpaceAction action)
{
    // Starting any command drops the one that was waiting, along with its picks. Passing None
    // therefore cancels, as Escape does.
    picked_.clear();
    waiting_ = SpaceAction::None;
    switch (action) {
    case SpaceAction::None: break;
    case SpaceAction::FaceFrontPlane: turnToFrontPlane(); break;
    case SpaceAction::StoredView: {
        // A turn still running would overwrite the stored view at its next step, since turnStep
        // computes the rotation from turnFrom_.
        turnTimer_.stop();
        const SpaceHeader &h = space_.definitions().spaceHeader;
        rotation_ = Rotation::fromStored(h.vertical, h.horizontal, h.frontal);
        break;
    }
    case SpaceAction::Undo: undo(); break;
    case SpaceAction::CopyPicture: QGuiApplication::clipboard()->setPixmap(grab()); break;
    default: waiting_ = action; break;
    }
    showWaiting();
}

// The caption of the command waiting for clicks, the strip's state, the picture.
void SpaceFigureControl::showWaiting()
{
    const Command *waiting = nullptr;
    // None is excluded by itself, so a row that happens to carry the same action number cannot be
    // shown as waiting.
    for (const Command &c : spaceCommandTree().rows())
        if (waiting_ != SpaceAction::None && c.action == int(waiting_))
            waiting = &c;
    hint_->setText(waiting ? QString::fromUtf16(waiting->caption) : QString());
    hint_->setVisible(waiting != nullptr);
    placeCommandHint(*hint_);
    if (strip_)
        strip_->refresh(waiting,
                        [this](const Command &c) { return c.action != int(SpaceAction::Undo) || !steps_.empty(); });
    update();
}

void SpaceFigureControl::resizeEvent(QResizeEvent *event)
{
    FigureControl::resizeEvent(event);
    if (strip_) {
        // A very narrow control still arranges the strip for 80 pixels, and lets it run past the
        // edge.
        strip_->arrange(std::max(80, width() - 2 * CommandStrip::edgeGap));
        strip_->move(CommandStrip::edgeGap, CommandStrip::edgeGap);
    }
    placeCommandHint(*hint_);
}

double SpaceFigureControl::hitDistance() const { return pickDistance(*this); }

int SpaceFigureControl::objectAt(QPointF pos, bool pointsOnly) const
{
    // Points come first: one within the hit distance wins even where a stroke lies nearer, as
    // strokes that end in a point would otherwise hide it from the pointer.
    int best = pointAt(pos, false);
    if (best >= 0 || pointsOnly)
        return best;
    double bestDistance = 0.7 * hitDistance();
    for (const SceneStroke &s : buildScene(space_, projection(), QRectF(rect())).strokes) {
        for (const ScenePiece &piece : s.pieces) {
            const QPointF d = piece.line.p2() - piece.line.p1();
            const double length2 = QPointF::dotProduct(d, d);
            // Finds the nearest place on the piece, with t running from 0 at p1 to 1 at p2. For a
            // piece from (0, 0) to (10, 0) and a pointer at (13, 4), t is 130 / 100, clamped to 1,
            // and the distance is 5. A piece of no length takes t = 0 instead of dividing by zero.
            const double t = length2 > 0 ? std::clamp(QPointF::dotProduct(pos - piece.line.p1(), d) / length2, 0.0, 1.0)
                                         : 0.0;
            const double distance = QLineF(piece.line.p1() + t * d, pos).length();
            if (distance <= bestDistance) {
                bestDistance = distance;
                best = s.object;
            }
        }
    }
    return best;
}

bool SpaceFigureControl::pick(QPointF pos)
{
    const bool building = waiting_ == SpaceAction::Midpoint || waiting_ == SpaceAction::Centroid ||
                          waiting_ == SpaceAction::LineThrough || waiting_ == SpaceAction::SegmentThrough;
    // Marks and names belong to points, so these commands ignore strokes, as the building ones do;
    // colours, stroke width and hiding accept either.
    const bool pointsOnly = building || waiting_ == SpaceAction::ThickMark || waiting_ == SpaceAction::ToggleName;
    const int i = objectAt(pos, pointsOnly);
    // A miss leaves the command waiting and hands the press back to the caller, so the pupil can
    // still drag between two picks.
    if (i < 0)
        return false;
    if (!building) {
        // restyle reads waiting_ to know what to change, so it must run before waiting_ is reset;
        // the same holds for build below.
        restyle(i);
        waiting_ = SpaceAction::None;
        showWaiting();
        return true;
    }
    // A second click on the same point adds nothing but still counts as handled, so a segment
    // cannot get the same point at both ends.
    if (std::find(picked_.begin(), picked_.end(), i) == picked_.end())
        picked_.push_back(i);
    const std::size_t needed = waiting_ == SpaceAction::Centroid ? 3 : 2;
    if (picked_.size() == needed) {
        build(picked_);
        picked_.clear();
        waiting_ = SpaceAction::None;
    }
    showWaiting();
    return true;
}

// The new object after the figure's own, named as the figure language names
// it: "M5" or "G5" for a point (the first number not taken), "(AB)" or "[AB]"
// for a line or segment. A line or segment that the figure has already is
// shown again instead.
void SpaceFigureControl::build(const std::vector<int> &points)
{
    // Expects as many points as the waiting command needs, two or three, all different. It does
    // not repaint; pick does so afterwards through showWaiting.
    const Figure &f = space_.definitions();
    FigureObject o;
    o.yields = ValueKind::Point3;
    auto pointName = [&](const QString &letter) {
        // With M1 and M3 taken, the next midpoint is M2.
        for (int n = 1;; ++n)
            if (f.indexOf(letter + QString::number(n)) < 0)
                return letter + QString::number(n);
    };
    const QString a = f.object(points[0]).name;
    const QString b = f.object(points[1]).name;
    switch (waiting_) {
    case SpaceAction::Midpoint:
        o.kind = Kind::Midpoint;
        o.name = pointName(QStringLiteral("M"));
        // A midpoint has one operand, a segment that carries both points, while a centroid has
        // three operands of one point each.
        o.operands[0] = {Operand::Form::Segment, points[0], points[1]};
        o.operandCount = 1;
        break;
    case SpaceAction::Centroid:
        o.kind = Kind::Centroid;
        o.name = pointName(QStringLiteral("G"));
        for (int k = 0; k < 3; ++k)
            o.operands[k] = {Operand::Form::Object, points[k]};
        o.operandCount = 3;
        break;
    case SpaceAction::LineThrough:
    case SpaceAction::SegmentThrough: {
        const bool line = waiting_ == SpaceAction::LineThrough;
        o.kind = line ? Kind::StraightLine : Kind::Segment;
        o.yields = ValueKind::Line;
        o.name = (line ? QStringLiteral("(%1%2)") : QStringLiteral("[%1%2]")).arg(a, b);
        o.operands[0] = {line ? Operand::Form::Line : Operand::Form::Segment, points[0], points[1]};
        o.operandCount = 1;
        const int existing = f.indexOf(o.name);
        if (existing >= 0) {
            // The style is recorded before the object is shown, so undo hides it again if it was
            // hidden. The step is not marked as built, or undo would remove the figure's last
            // object instead.
            steps_.push_back({existing, false, f.object(existing).style});
            space_.definitions().object(existing).style.hidden = false;
            return;
        }
        break;
    }
    default: return;
    }
    // The index returned by add is kept with built set, which tells undo to remove the object
    // rather than restore a style.
    steps_.push_back({space_.add(std::move(o)), true, {}});
}

void SpaceFigureControl::restyle(int object)
{
    Style &s = space_.definitions().object(object).style;
    // Stores a copy of the whole style before the change, so one kind of step undoes a colour, a
    // toggle or a hiding alike.
    steps_.push_back({object, false, s});
    switch (waiting_) {
    case SpaceAction::Red: s.colour = Colour::Red; break;
    case SpaceAction::Blue: s.colour = Colour::Blue; break;
    case SpaceAction::Green: s.colour = Colour::Green; break;
    case SpaceAction::Black: s.colour = Colour::Black; break;
    case SpaceAction::ThickStroke: s.thickStroke = !s.thickStroke; break;
    case SpaceAction::ThickMark: s.thickMark = !s.thickMark; break;
    // A hidden point is skipped by pointAt, so it can no longer be clicked.
    case SpaceAction::Hide: s.hidden = true; break;
    case SpaceAction::ToggleName: s.nameHidden = !s.nameHidden; break;
    default: break;
    }
}

// Builds are taken back last first, so the object to remove is always the
// figure's last one.
void SpaceFigureControl::undo()
{
    if (steps_.empty())
        return;
    // Copied before pop_back, which destroys the element.
    const Step step = steps_.back();
    steps_.pop_back();
    if (step.built)
        space_.removeLast();
    else
        space_.definitions().object(step.object).style = step.before;
}

std::optional<Point3> SpaceFigureControl::frontPlaneNormal() const
{
    const QString &names = space_.definitions().spaceHeader.frontPlane;
    std::vector<int> objects;
    // Each character is looked up as a point name of its own, so "ABC" asks for a face that has A,
    // B and C among its corners.
    for (QChar c : names)
        objects.push_back(space_.indexOf(QString(c)));
    for (int i = 0; i < space_.count(); ++i) {
        const auto *solid = std::get_if<Polyhedron3>(&space_.value(i));
        if (!solid)
            continue;
        for (const Face3 &f : solid->faces) {
            // Corners are indices into the solid's vertices, and vertexObjects maps them to figure
            // objects. A face may have more corners than the names given; the first that holds
            // them all is taken. all_of is true for an empty list, hence the separate test below.
            const bool holdsAll = std::all_of(objects.begin(), objects.end(), [&](int object) {
                return std::any_of(f.corners.begin(), f.corners.end(),
                                   [&](int c) { return solid->vertexObjects[c] == object; });
            });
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
    // The normal is first brought into the current view, so the turn is relative to how the figure
    // stands now. Without a matching face nothing changes and the result is false.
    turn_ = turnToFace(rotation_(*normal));
    turnStepsDone_ = 0;
    turnTimer_.start();
    return true;
}

void SpaceFigureControl::turnStep()
{
    const int steps = space_.definitions().spaceHeader.frontSteps;
    ++turnStepsDone_;
    // Each step starts again from turnFrom_ rather than from the last rotation, so rounding does
    // not add up. With 20 steps and an angle of 60 degrees, the fifth step stands at 15 degrees
    // and the last at exactly 60.
    rotation_ = Rotation::about(turn_.axis, turn_.angle * turnStepsDone_ / steps) * turnFrom_;
    if (turnStepsDone_ >= steps)
        turnTimer_.stop();
    update();
}

int SpaceFigureControl::pointAt(QPointF pos, bool movableOnly) const
{
    const Projection view = projection();
    // Hidden objects and those without a point yield no position and so cannot be hit.
    return nearestPoint(space_.count(), pos, hitDistance(), [&](int i) -> std::optional<QPointF> {
        const Point3 *p = space_.point(i);
        if (!p || space_.object(i).style.hidden || (movableOnly && !space_.isMovable(i)))
            return std::nullopt;
        return view.toScreen(*p);
    });
}

void SpaceFigureControl::mousePressEvent(QMouseEvent *event)
{
    if (!drag_.press(*event))
        return;
    // Stops a running turn before anything else, as its next step would undo what the pupil does
    // with the mouse.
    turnTimer_.stop();
    // A press that a command takes must not also hold a point or start a turn.
    if (waiting_ != SpaceAction::None && pick(event->position()))
        return;
    drag_.hold(event->position());
}

void SpaceFigureControl::mouseMoveEvent(QMouseEvent *event)
{
    if (!drag_.move(*event))
        drag_.showHover(event->position());
}

void SpaceFigureControl::mouseReleaseEvent(QMouseEvent *event) { drag_.release(*event); }

// The index must be that of a point, since the result of point() is used without a test; take
// relies on the same.
QPointF SpaceFigureControl::drawnAt(int point) const { return projection().toScreen(*space_.point(point)); }

void SpaceFigureControl::take(int point, QPointF from)
{
    // moveTo measures from these two values, so they must be set before the first move of a drag.
    moveStart_ = *space_.point(point);
    moveFrom_ = from;
}

// Within the plane parallel to the screen through where the point stood at
// the press, and within reach of the middle.
bool SpaceFigureControl::moveTo(int point, QPointF place, const QRectF *)
{
    // Counted from the start of the drag, not from the last move, so a point held back at the
    // limit rejoins the pointer once that comes back in range.
    Point3 target = moveStart_ + projection().screenShift(place - moveFrom_);
    const Point3 away = target - centre_;
    if (norm(away) > reach)
        target = centre_ + (reach / norm(away)) * away;
    if (!space_.moveTo(point, target))
        return false;
    update();
    return true;
}

void SpaceFigureControl::turnBy(QPointF step)
{
    // The new turns are multiplied on the left, so they act about the axes of the view, however
    // the figure already stands: a sideways step turns about the upright axis, an up or down step
    // about the level one.
    rotation_ = Rotation::about({0, 1, 0}, step.x() * turnPerPixel) *
                Rotation::about({1, 0, 0}, step.y() * turnPerPixel) * rotation_;
    // Many small products would let rounding distort the matrix and, with it, the figure's shape.
    rotation_.orthonormalise();
    update();
}

void SpaceFigureControl::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_F && event->modifiers() == Qt::NoModifier) {
        turnToFrontPlane();
        return;
    }
    // With no command waiting, Escape goes on to the base class like any other key.
    if (event->key() == Qt::Key_Escape && waiting_ != SpaceAction::None) {
        runCommand(SpaceAction::None);
        return;
    }
    FigureControl::keyPressEvent(event);
}

} // namespace thales::figure
