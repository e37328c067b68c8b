#pragma once

#include "figure/construction/plane_commands.h"
#include "figure/model/figure_model.h"
#include "figure/model/view_transform.h"

#include <QPointF>
#include <QString>

#include <span>
#include <vector>

// What the pupil builds on a plane figure with the control's own commands:
// what each command asks the pupil to click, the objects it adds (real objects
// of the figure, which follow every drag and are undefined where they do not
// exist), and the steps that can be undone. Headless: the control asks, the
// pupil clicks, this builds.
namespace thales::figure {

// What one click (or one typed number) of a command must designate.
enum class Pick : char {
    Spot = 's',        // a place of the plane, or the line or circle under the pointer
    Place = 'p',       // a place of the plane, whatever lies there
    Point = 'P',
    Straight = 'l',    // a line, a half-line or a segment
    WholeLine = 'L',
    HalfLine = 'H',
    Segment = 'S',
    Circle = 'c',      // a circle or an arc
    Drawn = 'o',       // any object drawn
    Built = 'b',       // an object the pupil built
    BuiltPoint = 'B',  // a point the pupil built
    Number = 'n',      // a number typed by the pupil
};

struct PlaneTool
{
    PlaneAction action;
    const char *picks;        // one Pick letter per step
    const char16_t *prompts;  // one prompt per step, separated by '|'
};

// The tool of an action; nothing for actions without steps (undo, copy).
const PlaneTool *planeTool(PlaneAction action);
std::span<const PlaneTool> planeTools();
// The prompt of step `k` of a tool.
QString promptOf(const PlaneTool &tool, int k);

// Whether object i of the figure can stand for a pick.
bool fits(const Figure &figure, int i, Pick pick);

// The drawn object fitting `pick` nearest to `pos` (pixels), within `within`
// pixels; points win over lines and circles at the same place. -1 when none.
// `skip` objects (already picked) are passed over.
int objectAt(const Figure &figure, const ViewTransform &view, QPointF pos, double within, Pick pick,
             std::span<const int> skip = {});

// What the pupil designated so far, one entry per step.
struct Picked
{
    std::vector<int> objects;    // the object of each step, -1 for a place or a number
    std::vector<Point> places;   // where the click was, in figure units
    std::vector<double> numbers; // the typed number of each step (0 elsewhere)
    void clear() { objects.clear(), places.clear(), numbers.clear(); }
    int size() const { return int(objects.size()); }
};

// The pupil's work on one figure, with its undo steps.
class Construction
{
public:
    explicit Construction(Figure &figure) : figure_(figure) {}

    struct Outcome
    {
        bool done = false;
        QString why;          // when not done: what to tell the pupil
        int namedPoint = -1;  // the new point the pupil may name at once
    };

    // Builds what the tool makes of the picks, names it and recomputes. Refused
    // (nothing changes) when it does not exist for the figure as it stands.
    Outcome build(const PlaneTool &tool, const Picked &picked);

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
        int first = 0;                       // Added: the first object added
        int count = 0;                       // Added: how many
        std::vector<RemovedObject> removed{}; // Removed
        int index = -1;                      // Restyled, Renamed
        Style style{};                       // Restyled: the look before
        QString name{};                      // Renamed: the name before
    };

    QString freeName(const QString &prefix) const;
    bool nameTaken(const QString &name) const;

    Figure &figure_;
    std::vector<Step> steps_;
};

} // namespace thales::figure
