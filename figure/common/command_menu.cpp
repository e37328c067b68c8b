/*
 * Turns the allowed part of a command tree into menu entries and tool buttons that run its
 * commands, and places a text hint at the foot of a control. One recursive walk builds the menus,
 * and the strip uses it too for the menus under its group buttons. The strip chooses its buttons
 * once, when built; refresh() then changes only marks and greying, and arrange() only sizes and
 * positions. Actions and buttons keep pointers to the tree's commands, so the tree must outlive
 * them.
 */
#include "figure/common/command_menu.h"

#include "figure/common/figure_fonts.h"
#include "figure/common/kept_palette.h"

#include <QLabel>
#include <QScreen>
#include <QStyleOptionToolButton>
#include <QStylePainter>
#include <QToolButton>

#include <algorithm>

namespace thales::figure {
namespace {

// A button of the strip, drawn with a palette kept for the whole run, so that
// the style finds again the pixmaps it kept of the strip of a page opened before.
class StripButton : public QToolButton
{
public:
    using QToolButton::QToolButton;

protected:
    void paintEvent(QPaintEvent *) override
    {
        QStylePainter painter(this);
        QStyleOptionToolButton option;
        initStyleOption(&option);
        // Must follow initStyleOption(), which writes the widget's own palette into the option.
        option.palette = keptPalette(option.palette);
        painter.drawComplexControl(QStyle::CC_ToolButton, option);
    }
};

QString captionOf(const Command &c) { return QString::fromUtf16(c.caption); }

QString shortCaptionOf(const Command &c) { return c.shortCaption ? QString::fromUtf16(c.shortCaption) : captionOf(c); }

QString runnableCaption(const Command &c, const CommandCaption &caption) { return caption ? caption(c) : captionOf(c); }

// Adds the allowed children of `parent` to the menu, calling itself for each child that has
// children. A command that is not allowed is skipped with all that lies below it.
void fillBelow(QMenu &menu, const CommandTree &tree, const Restrictions &restrictions, QStringView parent,
               const RunCommand &run, const CommandEnabled &enabled, const CommandCaption &caption)
{
    for (const Command *c : tree.children(parent)) {
        if (!tree.allowed(*c, restrictions))
            continue;
        const QString number = QString::fromLatin1(c->number);
        if (tree.hasChildren(number)) {
            QMenu *sub = menu.addMenu(captionOf(*c));
            sub->setObjectName(QStringLiteral("menu-") + number);
            fillBelow(*sub, tree, restrictions, number, run, enabled, caption);
            continue;
        }
        QAction *action = menu.addAction(runnableCaption(*c, caption));
        action->setObjectName(QStringLiteral("commande-") + number);
        action->setData(number);
        // Asked once, while the menu is filled: a later change of state shows only in a menu
        // filled again.
        action->setEnabled(!enabled || enabled(*c));
        // The callback is copied into the connection, so the caller's `run` may go away before the
        // menu does.
        QObject::connect(action, &QAction::triggered, &menu, [run, c] { run(*c); });
    }
}

} // namespace

// Entries are appended, so a menu that is filled again must be cleared first.
void fillCommandMenu(QMenu &menu, const CommandTree &tree, const Restrictions &restrictions, const RunCommand &run,
                     const CommandEnabled &enabled, const CommandCaption &caption)
{
    fillBelow(menu, tree, restrictions, u"", run, enabled, caption);
}

QLabel *addCommandHint(QWidget *control)
{
    auto *hint = new QLabel(control);
    hint->setObjectName(QStringLiteral("consigne"));
    hint->setAutoFillBackground(true);
    hint->setMargin(3);
    hint->setFont(withPoints(control->QWidget::font(), hintPoints));
    hint->hide();
    return hint;
}

QRect shownPart(const QWidget &control)
{
    const QRect whole = control.rect();
    const QScreen *screen = control.screen();
    // Until the control is visible its place on the screen says nothing useful, so the whole of it
    // counts.
    if (!screen || !control.isVisible())
        return whole;
    const QRect available = screen->availableGeometry();
    // For a control 1000 high at global y 100, on a screen available from 0 to 1039, the screen's
    // top maps to y -100 and rows 0 to 939 remain.
    const QRect shown = whole & QRect(control.mapFromGlobal(available.topLeft()), available.size());
    return shown.isEmpty() ? whole : shown;
}

void placeCommandHint(QLabel &hint)
{
    const QRect shown = shownPart(*hint.parentWidget());
    // On one line when it fits, else wrapped within what is shown.
    const int room = std::max(40, shown.width() - 8);
    // An earlier call may have left wrapping on, which would change the one-line size measured
    // next.
    hint.setWordWrap(false);
    const QSize oneLine = hint.sizeHint();
    if (oneLine.width() <= room) {
        hint.resize(oneLine);
    } else {
        hint.setWordWrap(true);
        hint.resize(room, hint.heightForWidth(room));
    }
    // QRect::bottom() is the last row inside, hence the + 1. With rows 0 to 199 shown and a hint
    // 20 high, y is 199 + 1 - 20 - 4 = 176. A hint taller than the shown part starts at its top,
    // so its first lines stay readable.
    hint.move(shown.left() + 4, std::max(shown.top(), shown.bottom() + 1 - hint.height() - 4));
}

// `run` is moved into run_, so the body must use run_. `caption` is not kept: it is called only
// during construction.
CommandStrip::CommandStrip(const CommandTree &tree, const Restrictions &restrictions, RunCommand run, QWidget *parent,
                           const CommandCaption &caption)
    : QFrame(parent), tree_(tree), restrictions_(restrictions), run_(std::move(run))
{
    setObjectName(QStringLiteral("barre-outils"));
    setFrameShape(QFrame::StyledPanel);
    setAutoFillBackground(true);
    setFocusPolicy(Qt::NoFocus);

    auto addButton = [&](const Command &c) {
        auto *b = new StripButton(this);
        const QString number = QString::fromLatin1(c.number);
        b->setObjectName(QStringLiteral("outil-") + number);
        b->setText(shortCaptionOf(c));
        b->setToolTip(tree_.hasChildren(number) ? captionOf(c) : runnableCaption(c, caption));
        b->setFocusPolicy(Qt::NoFocus);
        b->setAutoRaise(true);
        buttons_[number] = b;
        // The map sorts numbers as text, "10" before "2", so the order of creation is kept apart
        // for arrange().
        order_.push_back(b);
        return b;
    };

    const auto leaves = tree_.allowedLeaves(restrictions_);
    // Twelve allowed leaves still get a button each; a thirteenth switches to one button per top
    // command.
    if (int(leaves.size()) <= maxSingleButtons) {
        for (const Command *c : leaves) {
            QToolButton *b = addButton(*c);
            // A click toggles a checkable button by itself; refresh() then brings its mark back in
            // line with the running command.
            b->setCheckable(c->effect != CommandEffect::Undo && c->effect != CommandEffect::View);
            connect(b, &QToolButton::clicked, this, [this, c] { run_(*c); });
        }
    } else {
        for (const Command *c : tree_.children(u"")) {
            if (!tree_.allowed(*c, restrictions_))
                continue;
            QToolButton *b = addButton(*c);
            const QString number = QString::fromLatin1(c->number);
            if (!tree_.hasChildren(number)) {
                connect(b, &QToolButton::clicked, this, [this, c] { run_(*c); });
                continue;
            }
            // setMenu() does not take ownership, so the button is made the menu's parent.
            auto *menu = new QMenu(b);
            fillBelow(*menu, tree_, restrictions_, number, run_, {}, caption);
            b->setMenu(menu);
            b->setPopupMode(QToolButton::InstantPopup);
        }
    }
    arrange(QWIDGETSIZE_MAX);
}

// The buttons in rows, in tree order, none wider than `maxWidth` if it can be.
void CommandStrip::arrange(int maxWidth)
{
    constexpr int margin = 3;
    constexpr int gap = 2;
    int x = margin;
    int y = margin;
    int rowHeight = 0;
    int widest = 0;
    for (QToolButton *b : order_) {
        const QSize size = b->sizeHint();
        // The first button of a row is never wrapped, however wide, so no row is left empty. With
        // two buttons of 30 by 20 and maxWidth 60, the second would need 35 + 30 + 3 = 68, so it
        // moves to y 25 and the strip becomes 36 by 48.
        if (x > margin && x + size.width() + margin > maxWidth) {
            x = margin;
            y += rowHeight + gap;
            rowHeight = 0;
        }
        b->setGeometry(QRect(QPoint(x, y), size));
        x += size.width() + gap;
        widest = std::max(widest, x - gap + margin);
        rowHeight = std::max(rowHeight, size.height());
    }
    resize(widest, y + rowHeight + margin);
}

QRect CommandStrip::shelf() const
{
    // isHidden() rather than !isVisible(): a strip whose control is not shown yet still keeps its
    // shelf.
    if (isHidden() || !parentWidget())
        return {};
    return geometry().adjusted(0, -edgeGap, 0, 0) & parentWidget()->rect();
}

QToolButton *CommandStrip::button(QStringView number) const
{
    const auto found = buttons_.find(number.toString());
    return found == buttons_.end() ? nullptr : found->second;
}

void CommandStrip::refresh(const Command *running, const CommandEnabled &enabled)
{
    for (auto &[number, b] : buttons_) {
        const Command *c = tree_.find(number);
        if (!c)
            continue;
        // Compared by address, so `running` must point into this strip's own tree.
        if (b->isCheckable())
            b->setChecked(c == running);
        // A group's button is never greyed here, so its menu can still be opened.
        if (enabled && c->effect != CommandEffect::Group)
            b->setEnabled(enabled(*c));
    }
}

} // namespace thales::figure
