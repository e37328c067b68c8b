/*
 * Turns one instance row into the design of a single text box over a full-window figure; the row
 * is read only during construction, as the page keeps no reference to it.
 */
#include "chapters/common/reminder_page.h"

#include "chapters/common/design_rows.h"

namespace thales::chapters {

namespace {

page::PageDesign reminderDesign(const ReminderInstance &instance)
{
    return {.name = QString::fromLatin1(instance.name),
            .caption = QString::fromUtf8(instance.caption),
            .layout = page::FigureLayout::Full,
            .figurePlace = {0, 0},
            .controls = {
                paragraph("Text3", 0, QString::fromUtf8(instance.statement), {120, 0, instance.statementWidth, 612})}};
}

} // namespace

ReminderPage::ReminderPage(const ReminderInstance &instance) : Page(reminderDesign(instance)) {}

} // namespace thales::chapters
