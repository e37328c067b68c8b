#pragma once

#include "figure/construction/builder.h"
#include "figure/construction/plane_commands.h"
#include "figure/model/figure_model.h"
#include "figure/model/view_transform.h"

#include <QPointF>
#include <QString>

#include <span>
#include <vector>

// What the pupil builds on a plane figure with the control's own commands:
// what a click designates for a command, the objects its recipe adds (real
// objects of the figure, which follow every drag and are undefined where they
// do not exist), and the steps that can be undone. Headless: the control asks,
// the pupil clicks, this builds.
namespace thales::figure {

// Whether object i of the figure can stand for a pick.
bool fits(const Figure &figure, int i, Pick pick);

// The drawn object fitting `pick` nearest to `pos` (pixels), within `within`
// pixels; a point within reach wins over the lines and circles through it. -1
// when none. `skip` objects (already picked) are passed over.
int objectAt(const Figure &figure, const ViewTransform &view, QPointF pos, double within, Pick pick,
             std::span<const int> skip = {});

// The kinds of line and circle that a point placed with "Point" (a Spot pick)
// may be bound to: those of the commands that build a point on a line, a
// half-line, a segment or a circle which the restrictions leave. Elsewhere the
// new point is free in the plane.
std::vector<Pick> spotBindings(const Restrictions &restrictions);
// The prompt of operand `k` as the figure's restrictions leave the command: a
// point placed with "Point" is not said to go on a line where it cannot.
QString promptOf(const PlaneCommand &command, int k, std::span<const Pick> bindings);
// The caption of `command` as the restrictions leave it, on the same ground.
QString captionOf(const PlaneCommand &command, std::span<const Pick> bindings);

// What a click at `pos` (pixels) designates for operand `k` of `command`.
// Taken: the object the operand gets, -1 for a place of the plane. Refused: why, to be
// told to the pupil, and the object that stands in the way when there is one
// (the glow shows it as the pointer passes over it).
struct Designation
{
    bool taken = false;
    int object = -1;
    QString why;
};
Designation designate(const Figure &figure, const ViewTransform &view, QPointF pos, double within,
                      const PlaneCommand &command, int k, std::span<const Pick> bindings,
                      std::span<const int> skip = {});

// The pupil's work on one figure, with its undo steps.
class Construction
{
public:
    explicit Construction(Figure &figure) : figure_(figure) {}

    struct Outcome
    {
        bool done = false;
        QString why;         // when not done: what to tell the pupil
        int namedPoint = -1; // the new point the pupil may name at once
    };

    // Builds what the command's recipe makes of the operands, names it and
    // recomputes. Refused (nothing changes) when it does not exist for the
    // figure as it stands.
    Outcome build(const PlaneCommand &command, const Picked &picked);

    bool canUndo() const { return !steps_.empty(); }
    // Undoes the last step: a construction, a removal, a change of look or name.
    bool undo();
    // Removes a built object with everything built on it; stored objects stay.
    bool removeBuilt(int i);
    // Gives an object a new look (one step).
    bool restyle(int i, const Style &style);
    // Renames a built point; false (and why) for a name that is taken or is not
    // a name. `join` makes it part of the last step (the name typed at once).
    bool rename(int i, const QString &name, QString *why, bool join = false);

    int builtCount() const;

    // The name the next new point gets: the first free capital letter, then
    // A1, B1, ...
    QString nextPointName() const;

private:
    struct Step
    {
        enum class Kind { Added, Removed, Restyled, Renamed } kind = Kind::Added;
        int first = 0;                        // Added: the first object added
        int count = 0;                        // Added: how many
        std::vector<RemovedObject> removed{}; // Removed
        int index = -1;                       // Restyled, Renamed
        Style style{};                        // Restyled: the look before
        QString name{};                       // Renamed: the name before
    };

    QString freeName(const QString &prefix) const;
    bool nameTaken(const QString &name) const;

    Figure &figure_;
    std::vector<Step> steps_;
};

} // namespace thales::figure
