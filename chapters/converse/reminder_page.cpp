/*
 * Turns a reminder row into a page design: a Full figure at {0, 0} and a single label holding the
 * statement.
 */
#include "chapters/converse/reminder_page.h"

#include "chapters/design_rows.h"

namespace thales::chapters {

namespace {

page::PageDesign reminderDesign(const ReminderInstance &instance)
{
    ControlDesign statement =
        label("Text3", 0, QString::fromUtf8(instance.statement), {120, 0, instance.statementWidth, 612});
    // Set before the label is copied into the controls below; a later change would not reach the
    // design.
    statement.multiLine = true;
    return {.name = QString::fromLatin1(instance.name),
            .caption = QString::fromUtf8(instance.caption),
            .layout = page::FigureLayout::Full,
            .figurePlace = {0, 0},
            .controls = {statement}};
}

} // namespace

ReminderPage::ReminderPage(const ReminderInstance &instance) : Page(reminderDesign(instance)) {}

} // namespace thales::chapters
