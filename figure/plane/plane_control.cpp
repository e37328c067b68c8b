#include "figure/plane/plane_control.h"

#include "figure/common/figure_accessible.h"
#include "figure/common/figure_fonts.h"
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
#include <cstring>
#include <limits>

namespace thales::figure {

PlaneFigureControl::PlaneFigureControl(Figure figure, QWidget *parent)
    : FigureControl(parent)
    , figure_(std::move(figure))
    , restrictions_(figure_.forbiddenOptions)
{
    prepareFigureWidget(*this);
    // Every pixel is drawn by the frame, white ground included.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
    setFont(withPoints(font(), namePoints));

    const CommandTree &tree = planeCommandTree();
    if (tree.leavesChanges(restrictions_)) {
        // Something can be built: the strip, and the keyboard for Escape.
        strip_ = new CommandStrip(tree, restrictions_, [this](const Command &c) { runCommand(c); }, this);
        strip_->setFont(withPoints(QWidget::font(), stripPoints));
        setFocusPolicy(Qt::ClickFocus);
    }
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
        if (naming_ >= 0 && entry_->isVisible() && entry_->text().trimmed() != figure_.object(naming_).name)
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
    drawFrame(painter, frame_, &event->region());
    if (!running_)
        return;
    std::vector<int> glowing;
    for (int i : picked_.objects)
        if (i >= 0)
            glowing.push_back(i);
    if (hovered_ >= 0)
        glowing.push_back(hovered_);
    if (!glowing.empty()) {
        painter.setClipRegion(event->region());
        drawGlow(painter, figure_, view(), QRectF(rect()), glowing);
    }
}

QString PlaneFigureControl::hint() const
{
    return hint_->isVisible() ? hint_->text() : QString();
}

QLineEdit *PlaneFigureControl::entry() const
{
    return entry_->isVisible() ? entry_ : nullptr;
}

bool PlaneFigureControl::canRun(const Command &command) const
{
    switch (static_cast<PlaneAction>(command.action)) {
    case PlaneAction::Undo: return construction_.canUndo();
    case PlaneAction::RemoveBuilt:
    case PlaneAction::RenameBuilt: return construction_.builtCount() > 0;
    default: return true;
    }
}

// After anything that changes what the commands can do now.
void PlaneFigureControl::changed()
{
    if (strip_)
        strip_->refresh(running_, [this](const Command &c) { return canRun(c); });
    escape_->setEnabled(running_ != nullptr);
    figureChanged();
    update(); // the glow
}

void PlaneFigureControl::say(const QString &text)
{
    hint_->setText(text);
    hint_->setVisible(!text.isEmpty());
    placeWidgets();
}

void PlaneFigureControl::runCommand(const Command &command)
{
    if (!canRun(command) || !planeCommandTree().allowed(command, restrictions_))
        return;
    stop();
    const auto action = static_cast<PlaneAction>(command.action);
    if (action == PlaneAction::Undo) {
        construction_.undo();
        changed();
        return;
    }
    if (action == PlaneAction::CopyPicture) {
        QImage picture(size(), QImage::Format_RGB32);
        QPainter painter(&picture);
        paintFigure(painter, figure_, view(), QRectF(rect()), font());
        painter.end();
        QGuiApplication::clipboard()->setImage(picture);
        return;
    }
    tool_ = planeTool(action);
    if (!tool_)
        return;
    running_ = &command;
    picked_.clear();
    if (focusPolicy() != Qt::NoFocus)
        setFocus(Qt::OtherFocusReason);
    askNext();
    changed();
}

Pick PlaneFigureControl::currentPick() const
{
    if (!tool_ || picked_.size() >= int(std::strlen(tool_->picks)))
        return Pick::Place;
    return static_cast<Pick>(tool_->picks[picked_.size()]);
}

// Shows what the running command needs next, or builds when it has it all.
void PlaneFigureControl::askNext()
{
    if (picked_.size() >= int(std::strlen(tool_->picks))) {
        finish();
        return;
    }
    const QString prompt = promptOf(*tool_, picked_.size());
    hovered_ = -1;
    if (currentPick() == Pick::Number) {
        naming_ = -1;
        entry_->clear();
        entry_->show();
        say(prompt);
        entry_->setFocus(Qt::OtherFocusReason);
    } else {
        say(prompt + QStringLiteral("  (Échap : arrêter)"));
    }
}

void PlaneFigureControl::pickAt(QPointF pos)
{
    const Pick pick = currentPick();
    int found = -1;
    if (pick != Pick::Place) {
        const std::vector<int> skip(picked_.objects.begin(), picked_.objects.end());
        found = objectAt(figure_, view(), pos, hitDistance(), pick, skip);
        if (found < 0 && pick != Pick::Spot)
            return; // nothing fitting there: the prompt stays
    }
    picked_.objects.push_back(found);
    picked_.places.push_back(view().toFigure(pos));
    picked_.numbers.push_back(0);
    askNext();
    update();
}

static Style restyled(Style style, PlaneAction action)
{
    switch (action) {
    case PlaneAction::Red: style.colour = Colour::Red; break;
    case PlaneAction::Blue: style.colour = Colour::Blue; break;
    case PlaneAction::Green: style.colour = Colour::Green; break;
    case PlaneAction::Black: style.colour = Colour::Black; break;
    case PlaneAction::ThickStroke: style.thickStroke = !style.thickStroke; break;
    case PlaneAction::Hide: style.hidden = true; break;
    case PlaneAction::ToggleName: style.nameHidden = !style.nameHidden; break;
    default: break;
    }
    return style;
}

// The command has all it asked for: it acts, then waits for the next use.
void PlaneFigureControl::finish()
{
    const auto action = tool_->action;
    const int first = picked_.objects.empty() ? -1 : picked_.objects.front();
    QString why;
    int toName = -1;
    switch (action) {
    case PlaneAction::RemoveBuilt: construction_.removeBuilt(first); break;
    case PlaneAction::RenameBuilt: toName = first; break;
    case PlaneAction::Red:
    case PlaneAction::Blue:
    case PlaneAction::Green:
    case PlaneAction::Black:
    case PlaneAction::ThickStroke:
    case PlaneAction::Hide:
    case PlaneAction::ToggleName: construction_.restyle(first, restyled(figure_.object(first).style, action)); break;
    default: {
        const Construction::Outcome outcome = construction_.build(*tool_, picked_);
        if (!outcome.done)
            why = outcome.why;
        toName = outcome.namedPoint;
    }
    }
    picked_.clear();
    hovered_ = -1;
    entry_->hide();
    askNext();
    if (!why.isEmpty())
        say(why + QStringLiteral(" ") + promptOf(*tool_, 0));
    if (toName >= 0)
        startNaming(toName);
    changed();
}

// The entry beside a new point, holding its name selected: typing replaces it.
void PlaneFigureControl::startNaming(int point)
{
    naming_ = point;
    entry_->setText(figure_.object(point).name);
    entry_->selectAll();
    entry_->adjustSize();
    entry_->resize(std::max(48, entry_->fontMetrics().horizontalAdvance(QStringLiteral("MMMM")) + 12),
                   entry_->sizeHint().height());
    placeWidgets();
    entry_->show();
    entry_->raise();
    entry_->setFocus(Qt::OtherFocusReason);
}

void PlaneFigureControl::entryDone()
{
    const QString text = entry_->text().trimmed();
    if (naming_ >= 0) {
        QString why;
        const bool joined = running_ && static_cast<PlaneAction>(running_->action) != PlaneAction::RenameBuilt;
        if (!construction_.rename(naming_, text, &why, joined)) {
            say(why);
            entry_->selectAll();
            return;
        }
        naming_ = -1;
        entry_->hide();
        if (running_)
            askNext();
        setFocus(Qt::OtherFocusReason);
        changed();
        return;
    }
    if (!running_ || currentPick() != Pick::Number)
        return;
    bool ok = false;
    const double v = QString(text).replace(u',', u'.').toDouble(&ok);
    if (!ok || !std::isfinite(v)) {
        say(QStringLiteral("Un nombre est attendu. ") + promptOf(*tool_, picked_.size()));
        entry_->selectAll();
        return;
    }
    picked_.objects.push_back(-1);
    picked_.places.push_back({});
    picked_.numbers.push_back(v);
    entry_->hide();
    setFocus(Qt::OtherFocusReason);
    askNext();
}

void PlaneFigureControl::stop()
{
    if (naming_ >= 0 && entry_->isVisible())
        construction_.rename(naming_, entry_->text().trimmed(), nullptr, true);
    naming_ = -1;
    running_ = nullptr;
    tool_ = nullptr;
    picked_.clear();
    hovered_ = -1;
    entry_->hide();
    say({});
    changed();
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
    if (naming_ >= 0 && entry_->isVisible()) {
        naming_ = -1; // the name given stays
        entry_->hide();
        setFocus(Qt::OtherFocusReason);
        askNext();
    } else if (running_) {
        stop();
    }
}

void PlaneFigureControl::contextMenuEvent(QContextMenuEvent *event)
{
    endDrag(); // the menu takes the mouse
    const QPoint pointer = mapFromGlobal(QCursor::pos());
    openMenuAt(event->reason() == QContextMenuEvent::Mouse ? event->globalPos()
               : mapToGlobal(rect().contains(pointer) ? pointer : rect().center()));
}

void PlaneFigureControl::openMenuAt(QPoint global)
{
    if (menu_)
        menu_->close();
    auto *menu = new QMenu(this);
    menu->setObjectName(QStringLiteral("menu-figure"));
    menu->setAttribute(Qt::WA_DeleteOnClose);
    fillCommandMenu(*menu, planeCommandTree(), restrictions_, [this](const Command &c) { runCommand(c); },
                    [this](const Command &c) { return canRun(c); });
    if (menu->isEmpty()) {
        delete menu;
        return;
    }
    menu_ = menu;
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
        QPoint at(4, 4);
        strip_->arrange(std::max(80, width() - 8));
        for (int tries = 0; tries < 8; ++tries) {
            const auto covering = std::find_if(inFront.begin(), inFront.end(), [&](const QRect &place) {
                return place.intersects(QRect(at, strip_->size()));
            });
            if (covering == inFront.end())
                break;
            if (covering->right() + 5 + strip_->width() <= width() - 4)
                at.setX(covering->right() + 5);
            else
                at = QPoint(4, covering->bottom() + 5);
        }
        strip_->move(at);
    }
    placeCommandHint(*hint_);
    if (!entry_->isVisible() && naming_ < 0)
        return;
    if (naming_ >= 0) {
        // Beside the point, within what the screen shows of the control.
        const QRect shown = shownPart(*this);
        const auto *p = std::get_if<Point>(&figure_.value(naming_));
        const QPointF at = p ? view().toScreen(*p) : QPointF(shown.center());
        entry_->move(std::clamp(int(at.x()) + 12, shown.left(), std::max(shown.left(), shown.right() + 1 - entry_->width())),
                     std::clamp(int(at.y()) - entry_->height() - 12, shown.top(),
                                std::max(shown.top(), shown.bottom() + 1 - entry_->height())));
    } else {
        entry_->resize(120, entry_->sizeHint().height());
        entry_->move(hint_->x() + hint_->width() + 6, hint_->y() + (hint_->height() - entry_->height()) / 2);
    }
}

// A few pixels, more on a screen set to a larger size.
double PlaneFigureControl::hitDistance() const
{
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
        if (d <= bestDistance) {
            bestDistance = d;
            best = i;
        }
    }
    return best;
}

void PlaneFigureControl::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    endDrag(); // its release went elsewhere
    if (naming_ >= 0 && entry_->isVisible()) {
        entryDone(); // a click elsewhere keeps the name typed
        if (naming_ >= 0) {
            // Refused: the box stays, with why, until the point has a name.
            entry_->setFocus(Qt::OtherFocusReason);
            return;
        }
    }
    if (running_) {
        if (currentPick() != Pick::Number)
            pickAt(event->position());
        return;
    }
    const int i = draggableAt(event->position());
    if (i < 0)
        return;
    dragged_ = i;
    pressOffset_ = view().toScreen(std::get<Point>(figure_.value(i))) - event->position();
    setCursor(Qt::ClosedHandCursor);
}

// The second press of a double click: to the pupil it is one click, which a
// waiting command has taken already (a point tool would build a second point
// on the first). Without a waiting command it may start a drag again.
void PlaneFigureControl::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    if (naming_ >= 0 && entry_->isVisible()) {
        // The new point's name can still be typed at once, over the one given.
        entry_->selectAll();
        entry_->setFocus(Qt::OtherFocusReason);
        return;
    }
    if (!running_)
        mousePressEvent(event);
}

// Moves the dragged point to the pointer (plus the press offset), kept inside
// the control; a bound point that would leave the control stays where it was.
void PlaneFigureControl::dragTowards(QPointF pointer)
{
    const QRectF inside = QRectF(rect()).adjusted(0, 0, -1, -1);
    QPointF target = pointer + pressOffset_;
    target.setX(std::clamp(target.x(), inside.left(), std::max(inside.left(), inside.right())));
    target.setY(std::clamp(target.y(), inside.top(), std::max(inside.top(), inside.bottom())));
    const ViewTransform v = view();
    const auto saved = figure_.object(dragged_).parameters;
    if (!figure_.dragTo(dragged_, v.toFigure(target)))
        return;
    const auto *moved = std::get_if<Point>(&figure_.value(dragged_));
    if (!moved || !inside.contains(v.toScreen(*moved))) {
        figure_.object(dragged_).parameters = saved;
        figure_.recompute();
        return;
    }
    figureChanged();
    if (naming_ >= 0)
        placeWidgets();
    emit figure_modifiee(1);
}

void PlaneFigureControl::mouseMoveEvent(QMouseEvent *event)
{
    if (dragged_ >= 0) {
        if (event->buttons() & Qt::LeftButton)
            dragTowards(event->position());
        else
            endDrag(); // its release went elsewhere
        return;
    }
    if (running_) {
        const Pick pick = currentPick();
        const std::vector<int> skip(picked_.objects.begin(), picked_.objects.end());
        const int over = pick == Pick::Place || pick == Pick::Number
                             ? -1
                             : objectAt(figure_, view(), event->position(), hitDistance(), pick, skip);
        setCursor(Qt::CrossCursor);
        if (over != hovered_) {
            hovered_ = over;
            update();
        }
        return;
    }
    setCursor(draggableAt(event->position()) >= 0 ? Qt::OpenHandCursor : Qt::ArrowCursor);
}

// The pointer has left: nothing is under it to glow.
void PlaneFigureControl::leaveEvent(QEvent *event)
{
    FigureControl::leaveEvent(event);
    if (hovered_ >= 0) {
        hovered_ = -1;
        update();
    }
}

void PlaneFigureControl::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton || dragged_ < 0)
        return;
    endDrag();
    setCursor(draggableAt(event->position()) >= 0 ? Qt::OpenHandCursor : Qt::ArrowCursor);
}

// The drag under way is complete: at the release, or when a menu took the
// mouse before the release (which then never comes here).
void PlaneFigureControl::endDrag()
{
    if (dragged_ < 0)
        return;
    dragged_ = -1;
    setCursor(Qt::ArrowCursor);
    emit figure_modifiee(0);
}

void PlaneFigureControl::showEvent(QShowEvent *event)
{
    FigureControl::showEvent(event);
    if (announced_)
        return;
    announced_ = true;
    QMetaObject::invokeMethod(this, [this] { emit figure_modifiee(2); }, Qt::QueuedConnection);
}

} // namespace thales::figure
