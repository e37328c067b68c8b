/*
 * Shows a remark beside the space figure, with a row of buttons that each send their own
 * instruction lines to that figure. A button's index is also its position in the instance row,
 * which must outlive the page.
 */
#include "chapters/converse/space_remark_page.h"

#include "chapters/common/design_rows.h"
#include "chapters/converse/space_page_design.h"

namespace thales::converse {

using namespace chapters;

namespace {

page::PageDesign remarkDesign(const SpaceRemarkInstance &instance)
{
    page::ControlTable controls;
    controls.push_back(paragraph("Text3", noIndex, QString(), {120, 0, 4572, 1452}));
    for (int i = 0; i < int(instance.buttons.size()); ++i)
        controls.push_back({.kind = ControlKind::Button,
                            .name = "Command1",
                            .index = i,
                            .text = QString::fromLatin1(instance.buttons[i].caption),
                            .place = {600 * i, 1680, 612, 372}});
    return spacePageDesign(instance.name, instance.caption, std::move(controls));
}

} // namespace

SpaceRemarkPage::SpaceRemarkPage(const SpaceRemarkInstance &instance)
    : Page(remarkDesign(instance)), instance_(instance)
{
    // The index is captured by value, because the handler runs long after the loop variable is
    // gone. It selects the same entry of the row that captioned the button.
    for (int i = 0; i < int(instance.buttons.size()); ++i) {
        connect(pairButton(i), &QPushButton::clicked, this, [this, i] {
            for (const char *line : instance_.buttons[i].lines)
                figure()->executer_instruction(QString::fromUtf8(line));
        });
    }
}

void SpaceRemarkPage::load() { text3()->setText(QString::fromUtf8(instance_.remark)); }

} // namespace thales::converse
