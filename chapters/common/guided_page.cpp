/*
 * Walks a page through the steps of its instance, one for each click on the next button. step_ is
 * raised first and then chooses the work: 0 is the opening, where takeNumbers checks and stores
 * the pupil's numbers, and from 1 on carryOut applies an entry of the steps table. Both the last
 * step and refused numbers lead to finish, which sets done_ and so stops next from doing more.
 */
#include "chapters/common/guided_page.h"

#include "chapters/common/wide_design.h"
#include "numbers/numbers.h"

#include <algorithm>
#include <cmath>

namespace thales::chapters {

namespace {

// 2.5 fails because its floor is 2, and a NaN fails the first comparison.
bool isDigitFromOneToNine(double n) { return n >= 1 && n <= 9 && n == std::floor(n); }

} // namespace

GuidedPage::GuidedPage(const GuidedInstance &instance)
    : Page(wideDesign(instance.name, instance.caption, instance.figurePlace, instance.controls())), instance_(instance)
{
    connect(command1(), &QPushButton::clicked, this, [this] { next(); });
    if (instance.ending == Ending::OffersRestart)
        connect(command2(), &QPushButton::clicked, this, [this] { restart(); });
    for (const WindowButton &shows : instance.windowButtons)
        connect(controls().button(shows.button.name, shows.button.index), &QPushButton::clicked, this,
                [window = shows.window] { showWindow(QString::fromLatin1(window)); });
}

QWidget *GuidedPage::control(GuidedRole role) const
{
    switch (role) {
    case GuidedRole::Next: return command1();
    }
    return nullptr;
}

void GuidedPage::setShown(const ControlRange &range, bool shown) const
{
    // Both ends count, and each index from first to last must exist in the design, as the found
    // control is used without a null test.
    for (int k = range.first; k <= range.last; ++k)
        controls().find(range.name, k)->setVisible(shown);
}

void GuidedPage::load()
{
    for (const ControlRange &range : instance_.hiddenAtLoad)
        setShown(range, false);
    for (const auto &[ref, text] : instance_.loadTexts)
        box(ref)->setText(text);
    // One below the first step, because next raises the counter before using it: -1 leads to the
    // opening 0, and 0 leads to step 1.
    step_ = instance_.opening ? -1 : 0;
    if (instance_.ending == Ending::OffersRestart)
        command2()->hide();
}

void GuidedPage::finish()
{
    done_ = true;
    switch (instance_.ending) {
    case Ending::OffersRestart:
        command2()->show();
        command1()->hide();
        break;
    case Ending::DisablesNext: command1()->setEnabled(false); break;
    }
}

void GuidedPage::next()
{
    if (done_)
        return; // the next button is hidden or disabled by then
    const int last = int(instance_.steps.size());
    ++step_;
    // Step 0 comes up only when load started from -1, which means opening holds a value.
    if (step_ == 0) {
        if (!takeNumbers(*instance_.opening))
            finish();
        return;
    }
    // Steps count from 1 and the table from 0: with five steps, step 5 applies steps[4] and the
    // page finishes in the same click.
    carryOut(instance_.steps[std::size_t(step_ - 1)]);
    if (step_ == last)
        finish();
}

bool GuidedPage::takeNumbers(const NumbersOpening &opening)
{
    box(opening.hint)->setText({});
    for (const ControlRef &ref : opening.inputs)
        box(ref)->setEnabled(false);
    for (std::size_t k = 0; k < given_.size(); ++k)
        given_[k] = page::numbers::read(box(opening.inputs[k])->text());
    if (!std::all_of(given_.begin(), given_.end(), isDigitFromOneToNine)) {
        box(opening.hint)->setText(QString::fromUtf8(opening.refusal));
        return false;
    }
    // Reached only with three valid digits, so a refusal leaves the figure's reals and the hidden
    // boxes as they were.
    for (std::size_t k = 0; k < given_.size(); ++k)
        figure()->fixer_reel_libre(QString::fromLatin1(opening.freeReals[k]), given_[k]);
    for (const ControlRange &range : opening.revealed)
        setShown(range, true);
    opening.workOut(*this, given_);
    if (instance_.prompt)
        box(*instance_.prompt)->setText(QString::fromUtf8(opening.prompt));
    return true;
}

void GuidedPage::carryOut(const GuidedStep &step)
{
    // A null text leaves the box as it is, while an empty string would clear it.
    if (instance_.stepText && step.text)
        box(*instance_.stepText)->setText(QString::fromUtf8(step.text));
    if (instance_.stepValue && step.value != StepValue::Left)
        box(*instance_.stepValue)->setText(valueText(step.value));
    if (instance_.prompt && step.prompt)
        box(*instance_.prompt)->setText(QString::fromUtf8(step.prompt));
    for (const ControlRef &ref : step.shown)
        controls().find(ref.name, ref.index)->show();
    if (step.caption)
        command1()->setText(QString::fromUtf8(step.caption));
    for (const char *line : step.lines)
        figure()->executer_instruction(QString::fromUtf8(line));
}

QString GuidedPage::valueText(StepValue value) const
{
    switch (value) {
    case StepValue::Left:
    case StepValue::Emptied: return {};
    // given_ holds zeros unless an opening step has filled it, so these three values suit only
    // pages that have one.
    case StepValue::First: return page::numbers::wholeText(std::llround(given_[0]));
    case StepValue::Second: return page::numbers::wholeText(std::llround(given_[1]));
    case StepValue::Third: return page::numbers::wholeText(std::llround(given_[2]));
    }
    return {};
}

} // namespace thales::chapters
