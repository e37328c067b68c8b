/*
 * Supplies a page that states a theorem: a table of controls fixes the boxes, colours and
 * positions, and the longer texts are written when the page loads. The design is moved through the
 * constructor into the base page, and load() then fills two boxes. Box indices therefore have to
 * agree between the table and load().
 */
#include "chapters/direct/statement_page.h"

#include "chapters/design_rows.h"
#include "page/fonts.h"

namespace thales::direct {

using namespace chapters;
using page::colours::black;
using page::colours::green;
using page::colours::red;

StatementPage::StatementPage(page::PageDesign design) : Page(std::move(design)) {}

void StatementPage::load()
{
    text3()->setText(QStringLiteral("On peut déplacer les points A, B, C et M et admettre le théorème suivant"));
    // Text2(0) is the hypothesis box, which theoremStatementDesign() creates multi-line and empty;
    // both places have to keep index 0 for it.
    text2(0)->setText(QStringLiteral("On considère deux droites d et d' sécantes en A, des points B et M de d "
                                     "distincts de A et des points C et N de d' distincts de A.  "));
}

page::PageDesign theoremStatementDesign()
{
    ControlDesign title = label("Text1", 0, QStringLiteral("Théorème de Thalès"), {960, 1320, 2772, 372});
    title.fontPoints = page::titlePoints;
    ControlDesign hypothesisParagraph = label("Text2", 0, {}, {120, 1800, 4692, 1212});
    hypothesisParagraph.multiLine = true;

    // The conclusion reads AM/AB = AN/AC = MN/BC. Each quotient takes three boxes 240 units apart,
    // for example AM at 3720, its bar at 3960 and AB at 4200. The name quorvex0 is also the window
    // that the guided proof's P3 button opens, so the two change together.
    return {.name = QStringLiteral("quorvex0"),
            .caption = QStringLiteral("Théorème de Thalès : énoncé"),
            .layout = page::FigureLayout::Half,
            .figurePlace = {5400, 0},
            .controls = {
                instructionBox({120, 0, 4692, 732}),
                rule("Line1", 0, 120, 1080, 4680, red, 4),
                title,
                hypothesisParagraph,
                label("Text2", 2, QStringLiteral("Si "), {120, 3120, 372, 468}, black),
                label("Text2", 1, QStringLiteral("les droites (MN) et (BC) sont parallèles"), {480, 3120, 4332, 468},
                      green),
                label("Text1", 1, QStringLiteral("alors"), {120, 3960, 732, 300}, black),
                label("Text1", 6, QStringLiteral("AM "), {840, 3720, 612, 300}, red),
                label("Text2", 7, QStringLiteral("---- ="), {840, 3960, 612, 276}, red),
                label("Text1", 7, QStringLiteral("AB "), {840, 4200, 612, 372}, red),
                label("Text1", 8, QStringLiteral("AN"), {1440, 3720, 612, 300}, red),
                label("Text2", 8, QStringLiteral("---- ="), {1440, 3960, 612, 276}, red),
                label("Text1", 9, QStringLiteral("AC"), {1440, 4200, 612, 372}, red),
                label("Text1", 10, QStringLiteral("MN"), {2040, 3720, 372, 300}, red),
                label("Text2", 10, QStringLiteral("----"), {2040, 3960, 372, 276}, red),
                label("Text1", 11, QStringLiteral("BC"), {2040, 4200, 372, 372}, red),
                rule("Line1", 1, 120, 4800, 4680, red, 4),
            }};
}

} // namespace thales::direct
