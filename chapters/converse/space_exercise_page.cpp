/*
 * Lays out the space exercise and runs its answer check. The constructor turns the instance row
 * into a control table and connects the buttons and Text2 boxes, then load() sets the starting
 * state with the solution and remark button hidden. A right answer in check() swaps the check
 * button and the prompt for both of these. The row is held by reference, so it must outlive the
 * page.
 */
#include "chapters/converse/space_exercise_page.h"

#include "chapters/common/design_rows.h"
#include "chapters/converse/space_page_design.h"

namespace thales::converse {

using namespace chapters;
using namespace chapters::parallelism;
using page::colours::black;

namespace {

// Both buttons carry the name Command2, so only the index tells them apart; it is the argument
// reminderButton() takes.
ControlDesign reminderButtonDesign(int index, int top)
{
    return {.kind = ControlKind::Button,
            .name = "Command2",
            .index = index,
            .text = QStringLiteral("P"),
            .place = {3000, top, 612, 492}};
}

page::PageDesign spaceExerciseDesign(const SpaceExerciseInstance &instance)
{
    page::ControlTable controls;
    ControlDesign statement = instructionBox({120, 0, 4572, 1452});
    statement.locked = true;
    controls.push_back(statement);
    controls.push_back(label("Text2", Prompt, QStringLiteral("Compléter"), {120, 1512, 1452, 300}));
    addQuestion(controls, instance.question, entry("Text2", FirstAnswer, {2400, 2160, 372, 372}),
                entry("Text2", SecondAnswer, {2400, 3120, 372, 372}));
    // Each answer is the denominator of one over it.
    controls.push_back(label("Text1", FirstAnswerNumerator, QStringLiteral("1"), {2400, 1680, 372, 300}, black));
    controls.push_back(label("Text2", FirstAnswerBar, QStringLiteral("----"), {2280, 1920, 612, 276}, black));
    // The second fraction repeats the first 960 lower: numerator 1680 to 2640, bar 1920 to 2880,
    // answer box 2160 to 3120.
    controls.push_back(label("Text1", SecondAnswerNumerator, QStringLiteral("1"), {2400, 2640, 372, 300}, black));
    controls.push_back(label("Text2", SecondAnswerBar, QStringLiteral("----"), {2280, 2880, 612, 276}, black));
    controls.push_back(reminderButtonDesign(0, 1800));
    controls.push_back(reminderButtonDesign(1, 2760));
    controls.push_back(button("Command3", QStringLiteral("Remarque "), {1560, 3480, 1452, 372}));
    // The solution rows join the table at construction, because load() and check() only hide and
    // show controls that already exist.
    controls.insert(controls.end(), instance.solution.begin(), instance.solution.end());
    return spacePageDesign(instance.name, instance.caption, std::move(controls));
}

} // namespace

SpaceExercisePage::SpaceExercisePage(const SpaceExerciseInstance &instance)
    : Page(spaceExerciseDesign(instance)), instance_(instance)
{
    connect(checkButton(), &QPushButton::clicked, this, [this] { check(); });
    for (int i : {0, 1})
        connect(reminderButton(i), &QPushButton::clicked, this,
                [this] { showWindow(QString::fromLatin1(instance_.reminder)); });
    connect(remarkButton(), &QPushButton::clicked, this, [this] { showRemark(); });
    // Every Change of a Text2 box sends the focus to the second answer box.
    for (int index : controls().indices(QStringLiteral("Text2")))
        connect(text2(index), &page::TextBox::changed, this,
                [this] { answer(SecondAnswer)->setFocus(Qt::OtherFocusReason); });
}

page::CommandButton *SpaceExercisePage::remarkButton() const
{
    return controls().button(QStringLiteral("Command3"), page::noIndex);
}

void SpaceExercisePage::load()
{
    text3()->setText(QString::fromUtf8(instance_.statement));
    setShown(*this, instance_.solution, false);
    remarkButton()->hide();
}

void SpaceExercisePage::activate() { answer(FirstAnswer)->setFocus(Qt::OtherFocusReason); }

void SpaceExercisePage::check()
{
    // Wrong answers end here: the solution stays hidden and the check button stays in place, so
    // the pupil can try again.
    if (!checkAnswers(*answer(FirstAnswer), *answer(SecondAnswer), instance_.expected))
        return;
    setShown(*this, instance_.solution, true);
    checkButton()->hide();
    text2(Prompt)->hide();
    remarkButton()->show();
}

// Closes this page, then shows the remark page. This instance is gone once
// the handler returns: nothing of it is touched after the close.
void SpaceExercisePage::showRemark()
{
    // Copied before the close, since it is read through a member of the page being closed.
    const QString remark = QString::fromLatin1(instance_.remark);
    closeWindow(name());
    showWindow(remark);
}

} // namespace thales::converse
