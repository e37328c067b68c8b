#pragma once

#include "page/page.h"

#include <array>
#include <optional>
#include <vector>

namespace thales::chapters {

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

// The controls every guided page addresses.
enum class GuidedRole {
    Next, // Command1 ("Suite"): raises the step counter, then carries out that step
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

// One step, carried out in this order: its explanation, the value beside it,
// the prompt (each when the step and the page have one), the controls it
// reveals, the next button's new caption (when it gives one), then its
// display-attribute lines, sent to the figure one after the other.
struct GuidedStep
{
    const char *text = nullptr;
    StepValue value = StepValue::Left;
    const char *prompt = nullptr;
    std::vector<ControlRef> shown{};
    const char *caption = nullptr;
    std::vector<const char *> lines{};
};

class GuidedPage;

// The opening step 0 of a page that takes three one-digit numbers from the
// pupil before its construction steps. It empties the hint, disables the
// three inputs until the page is restarted and reads them by the number
// reading convention. A number that is not a whole number from 1 to 9 (0, a
// letter, a blank, an empty box: each input takes one character) refuses the
// three: the hint takes the refusal and only the restart is left. Otherwise
// the figure's free reals take the numbers, in order, the boxes of the worked
// computation are shown, the computation is written out and the prompt box
// takes the prompt.
struct NumbersOpening
{
    std::array<ControlRef, 3> inputs;
    std::array<const char *, 3> freeReals; // of the figure, set to the three numbers in this order
    ControlRef hint;
    const char *refusal;
    std::vector<ControlRange> revealed; // shown in this order once the numbers are taken
    // Writes out what the page works out from the numbers into its boxes.
    void (*workOut)(GuidedPage &page, const GivenNumbers &given);
    const char *prompt; // into the prompt box, after the worked computation
};

// A button that shows another window of the program, at any time once visible.
struct WindowButton
{
    ControlRef button;
    const char *window;
};

// What the last step leaves.
enum class Ending {
    OffersRestart, // the next button hidden, the restart button Command2 shown
    DisablesNext,  // the next button disabled; the page has no restart button
};

// What tells two guided pages apart.
struct GuidedInstance
{
    const char *name;
    const char *caption;
    QPoint figurePlace; // design left and top of the figure (twips); wide layout
    page::ControlTable (*controls)();
    // Written when the page is loaded, after the controls below are hidden.
    std::vector<std::pair<ControlRef, QString>> loadTexts{};
    std::vector<ControlRange> hiddenAtLoad{};
    std::optional<ControlRef> stepText{};
    std::optional<ControlRef> stepValue{};
    std::optional<ControlRef> prompt{};
    std::optional<NumbersOpening> opening{};
    std::vector<WindowButton> windowButtons{};
    Ending ending = Ending::OffersRestart;
    // Steps 1, 2, ...
    std::vector<GuidedStep> steps{};
};

// A guided page: each click on the next button raises the step counter by
// one and carries out the step with that number, from the opening step 0 when
// the page has one, else from step 1. After the last step the page is done:
// either the restart button, which closes the page and opens it afresh,
// replaces the next button, or the next button is disabled.
class GuidedPage : public page::Page
{
    Q_OBJECT
public:
    explicit GuidedPage(const GuidedInstance &instance);

    int step() const { return step_; }

    // The control, or nullptr when the page has none in that role.
    QWidget *control(GuidedRole role) const;
    page::TextBox *box(ControlRef ref) const { return controls().text(ref.name, ref.index); }
    // Hides or shows every control of the range, in index order.
    void setShown(const ControlRange &range, bool shown) const;

protected:
    void load() override;

private:
    void next();
    bool takeNumbers(const NumbersOpening &opening);
    void carryOut(const GuidedStep &step);
    QString valueText(StepValue value) const;
    // Ends the page as its row says: nothing more can be asked for.
    void finish();

    const GuidedInstance &instance_;
    int step_ = 0;
    bool done_ = false;
    GivenNumbers given_{};
};

} // namespace thales::chapters
