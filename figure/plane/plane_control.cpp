#include "figure/plane/plane_control.h"

#include "figure/common/figure_accessible.h"
#include "figure/common/figure_fonts.h"
#include "figure/common/point_pick.h"
#include "figure/construction/plane_commands.h"
#include "figure/model/instructions.h"
#include "figure/plane/figure_painter.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QCursor>
#include <QGuiApplication>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLineF>
#include <QMouseEvent>
#include <QPainter>
#include <QShortcut>
#include <QToolButton>

#include <algorithm>
#include <cmath>
#include <limits>

namespace thales::figure {

PlaneFigureControl::PlaneFigureControl(Figure figure, QWidget *parent)
    : FigureControl(parent), figure_(std::move(figure)), restrictions_(figure_.forbiddenOptions)
{
    prepareFigureWidget(*this);
    // Every pixel is drawn by the frame, white ground included.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
    setFont(withPoints(font(), namePoints));

    const CommandTree &tree = planeCommandTree();
    if (tree.leavesChanges(restrictions_)) {
        // Something can be built: the strip, and the keyboard for Escape.
        strip_ = new CommandStrip(
            tree, restrictions_, [this](const Command &c) { runCommand(c); }, this, captionAsLeft());
        strip_->setFont(withPoints(QWidget::font(), stripPoints));
        setFocusPolicy(Qt::ClickFocus);
    }
    drag_.keepInSight(strip_);
    hint_ = addCommandHint(this);
    // Escape stops a waiting command wherever the keyboard's focus is in the
    // window (the pupil may have clicked a button of the page meanwhile).
    escape_ = new QShortcut(QKeySequence(Qt::Key_Escape), this, this, &PlaneFigureControl::escapePressed,
                            Qt::WindowShortcut);
    escape_->setEnabled(false);
    entry_ = new QLineEdit(this);
    entry_->setObjectName(QStringLiteral("saisie"));
    entry_->setFont(hint_->font());
    entry_->hide();
    connect(entry_, &QLineEdit::returnPressed, this, &PlaneFigureControl::entryDone);
    // A name typed and left for another control ("Suite") is the name given,
    // as it is when the pupil clicks elsewhere on the figure.
    connect(entry_, &QLineEdit::editingFinished, this, [this] {
        const int naming = session_.naming();
        if (naming >= 0 && entry_->isVisible() && entry_->text().trimmed() != figure_.object(naming).name)
            entryDone();
    });
    changed();
}

PlaneFigureControl::~PlaneFigureControl()
{
    // The name box outlives this part of the control: what it says while it
    // goes must not reach a control that is gone.
    disconnect(entry_, nullptr, this, nullptr);
}

ViewTransform PlaneFigureControl::view() const { return ViewTransform(figure_.window, size()); }

void PlaneFigureControl::executer_instruction(const QString &ligne)
{
    if (applyInstruction(figure_, ligne))
        figureChanged();
}

double PlaneFigureControl::valeur_objet(const QString &nom) const
{
    return figure_.numberValue(nom).value_or(std::numeric_limits<double>::quiet_NaN());
}

void PlaneFigureControl::fixer_reel_libre(const QString &nom, double valeur)
{
    if (figure_.setFreeReal(nom, valeur))
        figureChanged();
}

int PlaneFigureControl::executer_test(const QString &ligne) { return runTest(figure_, ligne, view()); }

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
    if (layoutPosted_)
        return;
    layoutPosted_ = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            layoutPosted_ = false;
            if (frameStale_)
                layOut();
        },
        Qt::QueuedConnection);
}

void PlaneFigureControl::layOut()
{
    if (!measures_ || measures_->font() != font())
        measures_.emplace(font());
    FigureFrame next = layoutFigure(figure_, view(), QRectF(rect()), font(), &*measures_);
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
    const QRect shelf = strip_ ? strip_->shelf() : QRect();
    const QRegion region = event->region() - shelf;
    painter.setClipRegion(region);
    drawFrame(painter, frame_, &region);
    if (!shelf.isEmpty()) {
        painter.setClipping(false);
        painter.fillRect(shelf, Qt::white);
        painter.setClipRegion(region);
    }
    const std::vector<int> glowing = session_.glowing();
    if (!glowing.empty()) {
        drawGlow(painter, figure_, view(), QRectF(rect()), glowing);
    }
}

QString PlaneFigureControl::hint() const { return hint_->isVisible() ? hint_->text() : QString(); }

QLineEdit *PlaneFigureControl::entry() const { return entry_->isVisible() ? entry_ : nullptr; }

bool PlaneFigureControl::canRun(const Command &command) const { return session_.canRun(planeCommand(command)); }

const Command *PlaneFigureControl::runningCommand() const
{
    const PlaneCommand *waiting = session_.waiting();
    return waiting ? &treeCommand(*waiting) : nullptr;
}

// After anything that changes what the commands can do now.
void PlaneFigureControl::changed()
{
    if (strip_)
        strip_->refresh(runningCommand(), [this](const Command &c) { return canRun(c); });
    escape_->setEnabled(session_.waiting() != nullptr);
    figureChanged();
    update(); // the glow
}

void PlaneFigureControl::say(const QString &text)
{
    hint_->setText(text);
    hint_->setVisible(!text.isEmpty());
    placeWidgets();
}

QString PlaneFigureControl::typedName() const
{
    return entryFor_ == EntryFor::Name && entry_->isVisible() ? entry_->text().trimmed() : QString();
}

CommandCaption PlaneFigureControl::captionAsLeft() const
{
    return [this](const Command &c) { return session_.caption(planeCommand(c)); };
}

void PlaneFigureControl::runCommand(const Command &command)
{
    const PlaneCommand &row = planeCommand(command);
    if (!session_.canRun(row) || !session_.allowed(row))
        return;
    const ToolSession::Started started = session_.start(row, typedName());
    if (started == ToolSession::Started::Copy) {
        QImage picture(size(), QImage::Format_RGB32);
        QPainter painter(&picture);
        paintFigure(painter, figure_, view(), QRectF(rect()), font());
        painter.end();
        QGuiApplication::clipboard()->setImage(picture);
    }
    if (started == ToolSession::Started::Waiting && focusPolicy() != Qt::NoFocus)
        setFocus(Qt::OtherFocusReason);
    showSession();
}

// The entry shows what the session waits for: a number beside the prompt
// line, cleared for each operand, or a new point's name beside the point,
// selected so that typing replaces it.
void PlaneFigureControl::showSession()
{
    EntryFor wanted = EntryFor::Nothing;
    if (session_.naming() >= 0)
        wanted = EntryFor::Name;
    else if (session_.wantsNumber())
        wanted = EntryFor::Number;
    const bool fresh = wanted != entryFor_ || (wanted == EntryFor::Name && entryPoint_ != session_.naming()) ||
                       (wanted == EntryFor::Number && entryOperand_ != session_.got());
    entryFor_ = wanted;
    entryPoint_ = session_.naming();
    entryOperand_ = session_.got();
    if (wanted == EntryFor::Nothing)
        entry_->hide();
    say(session_.prompt());
    if (fresh && wanted == EntryFor::Number) {
        entry_->clear();
        entry_->show();
        placeWidgets();
        entry_->setFocus(Qt::OtherFocusReason);
    } else if (fresh && wanted == EntryFor::Name) {
        entry_->setText(figure_.object(entryPoint_).name);
        entry_->selectAll();
        entry_->adjustSize();
        entry_->resize(std::max(48, entry_->fontMetrics().horizontalAdvance(QStringLiteral("MMMM")) + 12),
                       entry_->sizeHint().height());
        entry_->show(); // placed once shown: a hidden box is not placed
        placeWidgets();
        entry_->raise();
        entry_->setFocus(Qt::OtherFocusReason);
    }
    changed();
}

void PlaneFigureControl::entryDone()
{
    if (entryFor_ != EntryFor::Name && entryFor_ != EntryFor::Number)
        return;
    const QString text = entry_->text().trimmed();
    const bool taken = entryFor_ == EntryFor::Name ? session_.giveName(text) : session_.typeNumber(text);
    if (!taken) {
        say(session_.prompt()); // why
        entry_->selectAll();
        return;
    }
    entryFor_ = EntryFor::Nothing;
    entry_->hide();
    setFocus(Qt::OtherFocusReason);
    showSession();
}

void PlaneFigureControl::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Menu) {
        const QPoint pointer = mapFromGlobal(QCursor::pos());
        openMenuAt(mapToGlobal(rect().contains(pointer) ? pointer : rect().center()));
        return;
    }
    if (event->key() == Qt::Key_Escape) {
        escapePressed();
        return;
    }
    FigureControl::keyPressEvent(event);
}

// First closes the name box, then stops the waiting command.
void PlaneFigureControl::escapePressed()
{
    if (entryFor_ == EntryFor::Name && entry_->isVisible()) {
        session_.closeName(); // the name given stays
        entryFor_ = EntryFor::Nothing;
        entry_->hide();
        setFocus(Qt::OtherFocusReason);
        showSession();
    } else if (session_.waiting()) {
        session_.stop(typedName());
        showSession();
    }
}

void PlaneFigureControl::contextMenuEvent(QContextMenuEvent *event)
{
    const QPoint pointer = mapFromGlobal(QCursor::pos());
    openMenuAt(event->reason() == QContextMenuEvent::Mouse
                   ? event->globalPos()
                   : mapToGlobal(rect().contains(pointer) ? pointer : rect().center()));
}

void PlaneFigureControl::openMenuAt(QPoint global)
{
    if (menu_)
        menu_->close();
    auto *menu = new QMenu(this);
    menu->setObjectName(QStringLiteral("menu-figure"));
    menu->setAttribute(Qt::WA_DeleteOnClose);
    fillCommandMenu(
        *menu, planeCommandTree(), restrictions_, [this](const Command &c) { runCommand(c); },
        [this](const Command &c) { return canRun(c); }, captionAsLeft());
    if (menu->isEmpty()) {
        delete menu;
        return;
    }
    menu_ = menu;
    drag_.cut(); // the menu takes the mouse, from the keyboard's menu key too
    menu->popup(global);
}

void PlaneFigureControl::resizeEvent(QResizeEvent *event)
{
    FigureControl::resizeEvent(event);
    placeWidgets();
}

// Where the host's own controls lie in front of the control (a statement over
// the top-left corner of a figure that fills its window), in the control's
// coordinates: the visible siblings stacked above it.
static QList<QRect> hostControlsInFront(const QWidget *control)
{
    QList<QRect> places;
    const QWidget *host = control->parentWidget();
    if (!host)
        return places;
    const QObjectList &siblings = host->children();
    for (qsizetype k = siblings.indexOf(const_cast<QWidget *>(control)) + 1; k < siblings.size(); ++k) {
        const auto *sibling = qobject_cast<const QWidget *>(siblings[k]);
        if (sibling && !sibling->isWindow() && !sibling->isHidden())
            places << sibling->geometry().translated(-control->pos());
    }
    return places;
}

void PlaneFigureControl::placeWidgets()
{
    if (strip_) {
        // Along the top edge, clear of the host's controls in front of the
        // figure: to their right, or below them when it does not fit there.
        const QList<QRect> inFront = hostControlsInFront(this);
        constexpr int gap = CommandStrip::edgeGap;
        QPoint at(gap, gap);
        strip_->arrange(std::max(80, width() - 2 * gap));
        for (int tries = 0; tries < 8; ++tries) {
            const auto covering = std::find_if(inFront.begin(), inFront.end(), [&](const QRect &place) {
                return place.intersects(QRect(at, strip_->size()));
            });
            if (covering == inFront.end())
                break;
            if (covering->right() + 5 + strip_->width() <= width() - gap)
                at.setX(covering->right() + 5);
            else
                at = QPoint(gap, covering->bottom() + 5);
        }
        strip_->move(at);
    }
    placeCommandHint(*hint_);
    if (!entry_->isVisible())
        return;
    if (entryFor_ == EntryFor::Name) {
        // Beside the point, within what the screen shows of the control.
        const QRect shown = shownPart(*this);
        const auto *p = std::get_if<Point>(&figure_.value(entryPoint_));
        const QPointF at = p ? view().toScreen(*p) : QPointF(shown.center());
        // Clamped before it becomes a pixel: a point far off the figure lies
        // beyond what an int can say.
        auto within = [](double v, int low, int high) {
            return int(std::clamp(v, double(low), double(std::max(low, high))));
        };
        entry_->move(within(at.x() + 12, shown.left(), shown.right() + 1 - entry_->width()),
                     within(at.y() - entry_->height() - 12, shown.top(), shown.bottom() + 1 - entry_->height()));
    } else {
        entry_->resize(120, entry_->sizeHint().height());
        entry_->move(hint_->x() + hint_->width() + 6, hint_->y() + (hint_->height() - entry_->height()) / 2);
    }
}

double PlaneFigureControl::hitDistance() const { return pickDistance(*this); }

int PlaneFigureControl::draggableAt(QPointF pos) const
{
    const ViewTransform v = view();
    return nearestPoint(figure_.count(), pos, hitDistance(), [&](int i) -> std::optional<QPointF> {
        const auto *p = std::get_if<Point>(&figure_.value(i));
        if (!p || !figure_.isDraggable(i) || figure_.object(i).style.hidden)
            return std::nullopt;
        return v.toScreen(*p);
    });
}

void PlaneFigureControl::mousePressEvent(QMouseEvent *event)
{
    if (!drag_.press(*event))
        return;
    if (entryFor_ == EntryFor::Name && entry_->isVisible()) {
        entryDone(); // a click elsewhere keeps the name typed
        if (entryFor_ == EntryFor::Name) {
            // Refused: the box stays, with why, until the point has a name.
            entry_->setFocus(Qt::OtherFocusReason);
            return;
        }
    }
    if (session_.waiting()) {
        if (!session_.wantsNumber()) {
            session_.click(event->position(), view(), hitDistance());
            showSession();
        }
        return;
    }
    drag_.hold(event->position());
}

// The second press of a double click: to the pupil it is one click, which a
// waiting command has taken already (a point tool would build a second point
// on the first). Without a waiting command it may start a drag again.
void PlaneFigureControl::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    if (entryFor_ == EntryFor::Name && entry_->isVisible()) {
        // The new point's name can still be typed at once, over the one given.
        entry_->selectAll();
        entry_->setFocus(Qt::OtherFocusReason);
        return;
    }
    if (!session_.waiting())
        mousePressEvent(event);
}

QPointF PlaneFigureControl::drawnAt(int point) const { return view().toScreen(std::get<Point>(figure_.value(point))); }

// Moves the dragged point to `place`; a bound point that would leave the
// reach stays where it was.
bool PlaneFigureControl::moveTo(int point, QPointF place, const QRectF *within)
{
    const ViewTransform v = view();
    const auto saved = figure_.object(point).parameters;
    if (!figure_.dragTo(point, v.toFigure(place)))
        return false;
    const auto *moved = std::get_if<Point>(&figure_.value(point));
    if (!moved || (within && !within->contains(v.toScreen(*moved)))) {
        figure_.object(point).parameters = saved;
        figure_.recompute();
        return false;
    }
    figureChanged();
    if (entryFor_ == EntryFor::Name)
        placeWidgets();
    return true;
}

void PlaneFigureControl::mouseMoveEvent(QMouseEvent *event)
{
    if (drag_.move(*event))
        return;
    if (session_.waiting()) {
        setCursor(Qt::CrossCursor);
        if (session_.hover(event->position(), view(), hitDistance()))
            update();
        return;
    }
    drag_.showHover(event->position());
}

// The pointer has left: nothing is under it to glow.
void PlaneFigureControl::leaveEvent(QEvent *event)
{
    FigureControl::leaveEvent(event);
    if (drag_.leave() && session_.leave())
        update();
}

void PlaneFigureControl::mouseReleaseEvent(QMouseEvent *event) { drag_.release(*event); }

} // namespace thales::figure
