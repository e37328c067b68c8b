/*
 * Follows one left-button drag at a time, of a point or of the view, from press() and hold()
 * through move() to release() or cut(). What is held is the shared state, and every way of
 * finishing goes through end(), so a point's drag is closed by exactly one notification 0. The
 * target finds and moves the points; the gesture works out where they should go.
 */
#include "figure/common/drag_gesture.h"

#include "figure/common/command_menu.h"
#include "figure/common/figure_control.h"

#include <QMouseEvent>

#include <algorithm>
#include <optional>

namespace thales::figure {

DragGesture::DragGesture(FigureControl &control, Target &target) : control_(control), target_(target) {}

// `strip` may be null, and then only the control, its host and the screen limit the reach.
void DragGesture::keepInSight(const CommandStrip *strip)
{
    inSight_ = true;
    strip_ = strip;
}

QRectF DragGesture::reach() const
{
    QRect seen = shownPart(control_);
    if (const QWidget *host = control_.parentWidget())
        seen &= QRect(control_.mapFromParent(QPoint(0, 0)), host->size());
    if (const QRect shelf = strip_ ? strip_->shelf() : QRect(); !shelf.isEmpty()) {
        // Room for the point's mark and its name above it, in the names' font.
        constexpr int markAndGap = 12;
        const int room = markAndGap + control_.fontMetrics().height();
        // A shelf ending at row 29 with a font 16 high gives a top of 29 + 1 + 28 = 58. The bound
        // by bottom() keeps a short control from getting an upside-down rectangle.
        seen.setTop(std::min(std::max(seen.top(), shelf.bottom() + 1 + room), seen.bottom()));
    }
    if (seen.isEmpty())
        seen = control_.rect();
    // QRectF's right edge is left + width, so 200 columns would reach 200; one less stops at the
    // last pixel, 199.
    return QRectF(seen).adjusted(0, 0, -1, -1);
}

bool DragGesture::press(const QMouseEvent &event)
{
    if (event.button() != Qt::LeftButton)
        return false;
    end(); // its release went elsewhere
    return true;
}

void DragGesture::hold(QPointF pointer)
{
    pressedAt_ = lastPointer_ = pointer;
    point_ = target_.draggableAt(pointer);
    if (point_ >= 0) {
        held_ = Held::Point;
        from_ = target_.drawnAt(point_);
        target_.take(point_, from_);
    } else if (target_.turnsView()) {
        held_ = Held::View;
    } else {
        return;
    }
    control_.setCursor(Qt::ClosedHandCursor);
}

bool DragGesture::move(const QMouseEvent &event)
{
    if (held_ == Held::Nothing)
        return false;
    if (!(event.buttons() & Qt::LeftButton)) {
        end(); // its release went elsewhere
        return true;
    }
    const QPointF pointer = event.position();
    if (held_ == Held::View) {
        target_.turnBy(pointer - lastPointer_);
        lastPointer_ = pointer;
        return true;
    }
    // Keeps the offset of the press: a point at (100, 50) taken at (103, 50) goes to (107, 60)
    // when the pointer is at (110, 60).
    QPointF place = from_ + (pointer - pressedAt_);
    std::optional<QRectF> inside;
    if (inSight_) {
        inside = reach();
        place.setX(std::clamp(place.x(), inside->left(), std::max(inside->left(), inside->right())));
        place.setY(std::clamp(place.y(), inside->top(), std::max(inside->top(), inside->bottom())));
    }
    // The page's handler may lock the point, or end the drag, from inside.
    if (target_.moveTo(point_, place, inside ? &*inside : nullptr))
        emit control_.figure_modifiee(1);
    return true;
}

void DragGesture::release(const QMouseEvent &event)
{
    if (event.button() != Qt::LeftButton || held_ == Held::Nothing)
        return;
    end();
    // After end(), which sets the arrow and would otherwise wipe out the open hand.
    showHover(event.position());
}

void DragGesture::cut() { end(); }

void DragGesture::showHover(QPointF pos) const
{
    control_.setCursor(target_.draggableAt(pos) >= 0 ? Qt::OpenHandCursor : Qt::ArrowCursor);
}

void DragGesture::end()
{
    if (held_ == Held::Nothing)
        return;
    const bool point = held_ == Held::Point;
    // Cleared before the signal, so a handler that calls back in finds nothing held and no second
    // 0 is sent.
    held_ = Held::Nothing;
    point_ = -1;
    control_.setCursor(Qt::ArrowCursor);
    if (point)
        emit control_.figure_modifiee(0);
}

} // namespace thales::figure
