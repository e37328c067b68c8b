/*
 * Plays a construction from a table of steps. A click on Command1 runs next(), which raises the
 * counter and passes the matching row to carryOut(), where the boxes are written and the lines
 * sent to the figure. The numbers taken by an opening step stay in given_ for valueText() to show
 * later. load() has to run before the first click, because it sets where the counting begins.
 */
#include "chapters/constructions/guided_page.h"

#include "numbers/numbers.h"

#include <cmath>

namespace thales::constructions {

namespace {

page::PageDesign guidedDesign(const GuidedInstance &instance)
{
    return {.name = QString::fromLatin1(instance.name),
            .caption = QString::fromUtf8(instance.caption),
            .layout = page::FigureLayout::Wide,
            .figurePlace = instance.figurePlace,
            .controls = instance.controls()};
}

} // namespace

GuidedPage::GuidedPage(const GuidedInstance &instance) : Page(guidedDesign(instance)), instance_(instance)
{
    connect(command1(), &QPushButton::clicked, this, [this] { next(); });
    connect(command2(), &QPushButton::clicked, this, [this] { restart(); });
}

QWidget *GuidedPage::control(GuidedRole role) const
{
    switch (role) {
    case GuidedRole::Next: return command1();
    case GuidedRole::Restart: return command2();
    case GuidedRole::StepText: return box(instance_.stepText);
    }
    return nullptr;
}

// Both ends count: first 2 and last 4 touch 2, 3 and 4, and each of these controls must exist.
void GuidedPage::setShown(const ControlRange &range, bool shown) const
{
    for (int k = range.first; k <= range.last; ++k)
        controls().find(range.name, k)->setVisible(shown);
}

void GuidedPage::load()
{
    for (const ControlRange &range : instance_.hiddenAtLoad)
        setShown(range, false);
    for (const auto &[ref, text] : instance_.loadTexts)
        box(ref)->setText(text);
    // next() raises the counter before reading it, so -1 makes the first click the opening and 0
    // makes it step 1.
    step_ = instance_.opening ? -1 : 0;
    command2()->hide();
}

void GuidedPage::finish()
{
    done_ = true;
    command2()->show();
    command1()->hide();
}

void GuidedPage::next()
{
    if (done_)
        return; // "Suite" is hidden by then
    const int last = int(instance_.steps.size());
    ++step_;
    if (step_ == 0) {
        const std::optional<GivenNumbers> given = instance_.opening(*this);
        if (given)
            given_ = *given;
        else
            finish();
        return;
    }
    // Steps count from 1 but are stored from 0: click six reads steps[5]. The list must hold at
    // least one step.
    carryOut(instance_.steps[std::size_t(step_ - 1)]);
    if (step_ == last)
        finish();
}

void GuidedPage::carryOut(const GuidedStep &step)
{
    box(instance_.stepText)->setText(QString::fromUtf8(step.text));
    // Left skips the write, whereas Emptied goes through and clears the box.
    if (instance_.stepValue && step.value != StepValue::Left)
        box(*instance_.stepValue)->setText(valueText(step.value));
    if (instance_.prompt && step.prompt)
        box(*instance_.prompt)->setText(QString::fromUtf8(step.prompt));
    for (const char *line : step.lines)
        figure()->executer_instruction(QString::fromUtf8(line));
}

QString GuidedPage::valueText(StepValue value) const
{
    switch (value) {
    case StepValue::Left:
    case StepValue::Emptied: return {};
    case StepValue::First: return page::numbers::wholeText(std::llround(given_[0]));
    case StepValue::Second: return page::numbers::wholeText(std::llround(given_[1]));
    case StepValue::Third: return page::numbers::wholeText(std::llround(given_[2]));
    }
    return {};
}

} // namespace thales::constructions
