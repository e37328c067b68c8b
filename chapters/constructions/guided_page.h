#pragma once

#include "page/page.h"

#include <array>
#include <optional>
#include <vector>

namespace thales::constructions {

// A control of a page's design, by name and index: {"Text2", 9}.
struct ControlRef
{
    const char *name;
    int index = page::noIndex;
};

// Controls of one array, from index `first` to `last`, in index order.
struct ControlRange
{
    const char *name;
    int first;
    int last;
};

// The controls every guided construction page addresses.
enum class GuidedRole {
    Next,      // Command1 "Suite": raises the step counter, then carries out that step
    Restart,   // Command2: the page restart, shown only once the construction is done
    StepText,  // the box that explains the last step carried out
};

// The numbers the pupil gave at the opening step, kept for the steps that show
// them again.
using GivenNumbers = std::array<double, 3>;

// What a step writes into the box beside its explanation, when the page has one.
enum class StepValue {
    Left,    // left as it is
    Emptied, // emptied
    First,   // the first given number, in plain digits
    Second,
    Third,
};

// One step of a construction, carried out in this order: its explanation, the
// value beside it, the prompt (when it has one), then its display-attribute
// lines, sent to the figure one after the other.
struct GuidedStep
{
    const char *text;
    StepValue value = StepValue::Left;
    const char *prompt = nullptr;
    std::vector<const char *> lines{};
};

class GuidedPage;

// What tells two guided construction pages apart.
struct GuidedInstance
{
    const char *name;
    const char *caption;
    QPoint figurePlace;                 // design left and top of the figure (twips); wide layout
    page::ControlTable (*controls)();
    // Written when the page is loaded, after the boxes below are hidden.
    std::vector<std::pair<ControlRef, QString>> loadTexts{};
    std::vector<ControlRange> hiddenAtLoad{};
    ControlRef stepText;
    std::optional<ControlRef> stepValue{};
    std::optional<ControlRef> prompt{};
    // The opening step 0, before the construction steps, for a page that takes
    // numbers from the pupil first: it gives the numbers, or nothing when it
    // refuses them (the page is then done, with only its restart left).
    std::optional<GivenNumbers> (*opening)(GuidedPage &page) = nullptr;
    // Steps 1, 2, ...; the last one leaves only the restart button.
    std::vector<GuidedStep> steps{};
};

// A guided construction page: each click on "Suite" raises the step counter by
// one and carries out the step with that number, from the opening step 0 when
// the page has one, else from step 1. After the last step "Suite" is hidden
// and the restart button shown; it closes the page and opens it afresh.
class GuidedPage : public page::Page
{
    Q_OBJECT
public:
    explicit GuidedPage(const GuidedInstance &instance);

    int step() const { return step_; }
    const GuidedInstance &instance() const { return instance_; }

    QWidget *control(GuidedRole role) const;
    page::TextBox *box(ControlRef ref) const { return controls().text(ref.name, ref.index); }
    // Hides or shows every control of the range, in index order.
    void setShown(const ControlRange &range, bool shown) const;
    // Shows the restart button and hides "Suite": nothing more can be asked for.
    void finish();

protected:
    void load() override;

private:
    void next();
    void carryOut(const GuidedStep &step);
    QString valueText(StepValue value) const;

    const GuidedInstance &instance_;
    int step_ = 0;
    bool done_ = false;
    GivenNumbers given_{};
};

} // namespace thales::constructions
