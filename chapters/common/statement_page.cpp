/*
 * Builds a page in two stages: the constructor hands the base class a design made of the
 * instruction box followed by the row's own controls, and load() writes the two texts that the row
 * keeps apart.
 */
#include "chapters/common/statement_page.h"

#include "chapters/common/design_rows.h"

namespace thales::chapters {

namespace {

page::PageDesign statementDesign(const StatementInstance &instance)
{
    page::ControlTable controls;
    controls.push_back(instructionBox({120, 0, 4692, 732}));
    controls.insert(controls.end(), instance.statement.begin(), instance.statement.end());
    return {.name = QString::fromLatin1(instance.name),
            .caption = QString::fromUtf8(instance.caption),
            .layout = page::FigureLayout::Half,
            .figurePlace = {5400, 0},
            .controls = std::move(controls)};
}

} // namespace

// The row is held by reference and read again in load(), so it must outlive the page.
StatementPage::StatementPage(const StatementInstance &instance) : Page(statementDesign(instance)), instance_(instance)
{
}

void StatementPage::load()
{
    text3()->setText(QString::fromUtf8(instance_.instruction));
    text2(statement::HypothesisParagraph)->setText(QString::fromUtf8(instance_.hypothesisParagraph));
}

} // namespace thales::chapters
