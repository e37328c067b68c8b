#pragma once

#include <QPointF>
#include <QRectF>

class QMouseEvent;

namespace thales::figure {

class CommandStrip;
class FigureControl;

// The drag gesture of a figure control, one for the plane and the space
// figure. The control hands it its mouse events and says what it is pressed
// on; the gesture keeps what the left button holds through the drag:
//  - a press of the left button ends a drag whose release went elsewhere,
//    then takes hold of the draggable point under the pointer, or else of
//    the view when the control turns its view (holding nothing otherwise);
//  - each move with the button down moves what is held: a point to where the
//    pointer takes it from the press (kept within reach, when the control
//    asks for it), with the notification 1 each time the figure changed; the
//    view by the pointer's step;
//  - the release ends the drag; a point's drag ends with the notification 0,
//    whether it moved or not, and the cursor shows what is under the pointer;
//  - a drag whose release never comes here ends, complete with its 0, where
//    the control learns of it: the context menu that took the mouse (cut),
//    a move with the button up, the next press. It never carries on into the
//    next gesture;
//  - the pointer leaving the figure leaves a drag held (the button's release
//    ends it); without a drag, nothing is under the pointer any more.
class DragGesture
{
public:
    // What the control does for the gesture.
    class Target
    {
    public:
        // The draggable point drawn nearest to `pos` within reach of a press, or -1.
        virtual int draggableAt(QPointF pos) const = 0;
        // Where the point is drawn now.
        virtual QPointF drawnAt(int point) const = 0;
        // The gesture takes hold of the point, drawn at `from` (its drag starts).
        virtual void take(int point, QPointF from) { (void)point, (void)from; }
        // Moves the held point so that it is drawn at `place`, as near as the
        // figure lets it; true when the figure changed. `within` is the reach
        // the point is kept in, when the control asks for it (null otherwise).
        virtual bool moveTo(int point, QPointF place, const QRectF *within) = 0;
        // Whether a press away from the points holds the view.
        virtual bool turnsView() const { return false; }
        // Turns the held view by the pointer's step.
        virtual void turnBy(QPointF step) { (void)step; }

    protected:
        ~Target() = default;
    };

    DragGesture(FigureControl &control, Target &target);

    // A dragged point stays within reach(): where the pupil sees it and can
    // press on it again. Without this the target keeps its points by a rule
    // of its own.
    void keepInSight(const CommandStrip *strip);
    // Inside the control, within what its host's window and the screen show of
    // it (a page as tall as the screen reaches under the screen's foot when a
    // title bar pushes it down), and below the tool strip with room for a
    // point's mark and name. The whole control when none of it is shown.
    QRectF reach() const;

    // A press: false for a button other than the left one, which the gesture
    // leaves alone. For the left button it first ends a drag whose release
    // went elsewhere; the control then takes the press for itself or calls hold().
    bool press(const QMouseEvent &event);
    // Takes hold of what is under the pointer.
    void hold(QPointF pointer);
    // A move: true when it belonged to a drag; otherwise the control shows
    // what lies under the pointer (showHover() does it for a drag).
    bool move(const QMouseEvent &event);
    void release(const QMouseEvent &event);
    // The mouse was taken from the control (its context menu opens): the drag
    // under way is complete.
    void cut();
    // The pointer has left the control: true when nothing is held, so that
    // nothing is under the pointer any more.
    bool leave() const { return held_ == Held::Nothing; }

    // An open hand over a point the pupil can drag, an arrow elsewhere.
    void showHover(QPointF pos) const;

private:
    void end();

    enum class Held { Nothing, Point, View };

    FigureControl &control_;
    Target &target_;
    const CommandStrip *strip_ = nullptr;
    bool inSight_ = false;
    Held held_ = Held::Nothing;
    int point_ = -1;
    QPointF from_;        // where the held point was drawn at the press
    QPointF pressedAt_;   // the pointer at the press
    QPointF lastPointer_; // the pointer at the last step
};

} // namespace thales::figure
