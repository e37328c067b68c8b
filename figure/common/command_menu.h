#pragma once

#include "figure/model/command_tree.h"

#include <QFrame>
#include <QMenu>

#include <functional>
#include <map>
#include <vector>

class QLabel;
class QToolButton;

// The two faces of a figure control's command tree: its context menu and its
// tool strip. Both show only what the figure's restriction lines leave.
namespace thales::figure {

using RunCommand = std::function<void(const Command &)>;
using CommandEnabled = std::function<bool(const Command &)>;
// The caption a runnable command shows, where the figure words it its own
// way; without one, the command's own caption.
using CommandCaption = std::function<QString(const Command &)>;

// Fills `menu` with the allowed commands: a submenu for each allowed group, an
// action for each runnable command (object name "commande-" + its number).
// `enabled`, when given, greys out what cannot run now.
void fillCommandMenu(QMenu &menu, const CommandTree &tree, const Restrictions &restrictions, const RunCommand &run,
                     const CommandEnabled &enabled = {}, const CommandCaption &caption = {});

// The label of a control that says which command is waiting for the user's
// clicks: hidden until there is one, in the hints' font; the control places it.
QLabel *addCommandHint(QWidget *control);

// The part of a control that its screen shows, in the control's coordinates:
// a page as tall as the screen reaches under the screen's foot when a title
// bar pushes it down or a task bar covers it. The whole control when it is on
// no screen.
QRect shownPart(const QWidget &control);

// Puts a control's hint at the bottom left of the part its screen shows,
// wrapped when it is wider than that part.
void placeCommandHint(QLabel &hint);

// A small row of buttons along the top edge of a control: one button per
// allowed runnable command when they are few, otherwise one button per allowed
// top command, which opens its part of the tree as a menu.
class CommandStrip final : public QFrame
{
    Q_OBJECT
public:
    // `caption` words the runnable commands' tooltips and menu entries.
    CommandStrip(const CommandTree &tree, const Restrictions &restrictions, RunCommand run, QWidget *parent = nullptr,
                 const CommandCaption &caption = {});

    // The button of a command, when the strip shows one for it.
    QToolButton *button(QStringView number) const;
    // Marks the command that is running (nothing with nullptr), and greys out
    // the commands that cannot run now.
    void refresh(const Command *running, const CommandEnabled &enabled);

    // Sets the buttons out in as many rows as it takes to stay within `maxWidth`.
    void arrange(int maxWidth);

    // The strip with the few pixels above it, in its control: the figure shows
    // nothing there. Empty while the strip is hidden.
    QRect shelf() const;
    // The strip's distance from its control's top edge.
    static constexpr int edgeGap = 4;

    // Most buttons shown one by one; more make one button per top command.
    static constexpr int maxSingleButtons = 12;

private:
    const CommandTree &tree_;
    Restrictions restrictions_;
    RunCommand run_;
    std::map<QString, QToolButton *> buttons_;
    std::vector<QToolButton *> order_;
};

} // namespace thales::figure
