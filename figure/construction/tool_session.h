#pragma once

#include "figure/construction/construction.h"

#include <QPointF>
#include <QString>

#include <vector>

// The use of the plane figure's own commands, headless: which command waits,
// the operands picked so far, what glows, what the prompt line says, and the
// new point whose name the pupil may type. The control drives it with the
// pupil's clicks, pointer moves and typing, and shows what it says.
namespace thales::figure {

class ToolSession
{
public:
    // `figure` and `restrictions` must outlive the session.
    ToolSession(Figure &figure, const Restrictions &restrictions);

    // How starting a command went.
    enum class Started {
        No,      // forbidden by the figure, or nothing to act on now
        Done,    // done at once (undo)
        Copy,    // done at once by the control: the copy of its picture
        Waiting, // it waits for its operands
    };
    // Stops what waits (a name being typed is given), then starts `command`.
    Started start(const PlaneCommand &command, const QString &typedName = {});
    // Whether the figure leaves the command, and whether it can act now.
    bool allowed(const PlaneCommand &command) const;
    bool canRun(const PlaneCommand &command) const;

    // A command's caption as the figure leaves it (captionOf).
    QString caption(const PlaneCommand &command) const { return captionOf(command, bindings_); }

    const PlaneCommand *waiting() const { return command_; }
    // The prompt line: what the waiting command wants next (after why the
    // last click or entry did not give it); empty when nothing waits.
    const QString &prompt() const { return prompt_; }
    // The waiting command's next operand is a number to type.
    bool wantsNumber() const;
    // How many operands the waiting command has got so far.
    int got() const { return picked_.size(); }
    // The new point whose name may be typed now, or -1.
    int naming() const { return naming_; }
    // What glows: the operands picked and what a click would take now.
    std::vector<int> glowing() const;
    int hovered() const { return hovered_; }

    // The pointer over the figure at `pos` (pixels of `view`), `within` the
    // reach of a click: whether what glows changed.
    bool hover(QPointF pos, const ViewTransform &view, double within);
    bool leave();
    // A click on the figure.
    void click(QPointF pos, const ViewTransform &view, double within);
    // A number typed for the waiting operand: false (and the prompt says it)
    // when it is not a number.
    bool typeNumber(const QString &text);
    // The new point's name confirmed: false (and the prompt says why) when
    // the name is refused.
    bool giveName(const QString &text);
    // The name box closed without a new name: the name given stays.
    void closeName();
    // Stops the waiting command; a name being typed is given first.
    void stop(const QString &typedName = {});

    const Construction &construction() const { return construction_; }

private:
    void askNext();
    void finish();
    void sayWaiting(const QString &why = {});

    Figure &figure_;
    Construction construction_;
    const Restrictions &restrictions_;
    std::vector<Pick> bindings_; // what a point placed with "Point" may be bound to
    const PlaneCommand *command_ = nullptr;
    Picked picked_;
    int hovered_ = -1;
    int naming_ = -1;
    QString prompt_;
};

} // namespace thales::figure
