/*
 * Builds the design of the introduction pages and runs the page on which the pupil measures
 * lengths with a ruler. introDesign lays out the control table; IntroductionPage draws the point's
 * abscissa in load and sends it to the figure in activate. In IntroPage each change of the figure
 * goes through measure, then showQuotients, then the test for the final remark. These pass results
 * through the text boxes themselves: an empty length box means not yet measured.
 */
#include "chapters/common/intro_page.h"

#include "chapters/common/design_rows.h"
#include "numbers/numbers.h"

namespace thales::chapters {

using page::colours::red;
namespace numbers = page::numbers;

page::PageDesign introDesign(const IntroColumn &column)
{
    page::ControlTable controls;
    controls.push_back(instructionBox({0, 0, column.instructionWidth, 732}));
    controls.insert(controls.end(), column.ownControls.begin(), column.ownControls.end());
    controls.push_back(button("Command1", QStringLiteral("Autre figure"), {120, column.restartTop, 1452, 372}));
    for (int row = 0; row < int(column.lengths.size()); ++row) {
        // Rows are 360 twips apart: from a first top of 1560 they start at 1560, 1920, 2280 and
        // 2640.
        const int top = column.firstRowTop + 360 * row;
        controls.push_back(label("Text1", row, QString::fromUtf8(column.lengths[row].label) + QStringLiteral(" ="),
                                 {120, top, 612, 372}));
        controls.push_back(label("Text2", row, {}, {720, top, 612, 372}));
    }
    // Fractions share the Text1 and Text2 arrays with the length rows, so their indices must
    // differ from the row numbers used above.
    for (const QuotientRow &q : column.quotients) {
        controls.push_back(label("Text1", q.numerator, QString::fromUtf8(q.numeratorText),
                                 {120, q.tops.numerator, 612, 300}, column.quotientColour));
        controls.push_back(
            label("Text2", q.bar, QString::fromUtf8(q.barText), {120, q.tops.bar, 612, 276}, column.quotientColour));
        controls.push_back(label("Text1", q.denominator, QString::fromUtf8(q.denominatorText),
                                 {120, q.tops.denominator, 612, 372}, column.quotientColour));
        controls.push_back(
            label("Text2", q.value, {}, {720, q.tops.bar, column.quotientValueWidth, 372}, column.valueColour));
    }
    return {.name = QString::fromLatin1(column.name),
            .caption = QString::fromUtf8(column.caption),
            .layout = page::FigureLayout::Wide,
            .figurePlace = {0, 0},
            .controls = std::move(controls)};
}

IntroductionPage::IntroductionPage(page::PageDesign design, const char *instruction, const RandomPoint &point)
    : Page(std::move(design)), instruction_(instruction), point_(point)
{
    connect(restartButton(), &QPushButton::clicked, this, [this] { restart(); });
}

void IntroductionPage::load()
{
    text3()->setText(QString::fromUtf8(instruction_));
    // Drawn here and not in activate, so that a page activated again puts the point back at the
    // same abscissa.
    abscissa_ = point_.abscissa.draw();
}

void IntroductionPage::activate()
{
    figure()->fixer_reel_libre(QString::fromLatin1(point_.abscissaObject), abscissa_);
    for (const char *line : point_.activationLines)
        figure()->executer_instruction(QString::fromUtf8(line));
}

QString quotientText(const QString &numerator, const QString &denominator, int decimals)
{
    // Both numbers are read back from the texts, so the quotient agrees with what the pupil sees:
    // 2.96 and 4.04, shown as 3.0 and 4.0, give 0.75, not 0.73.
    const double divisor = numbers::read(denominator);
    // A divisor read as 0 leaves the equals sign alone and avoids the division.
    if (divisor == 0.0)
        return QStringLiteral("=");
    return QStringLiteral("=") + numbers::display(numbers::read(numerator) / divisor, decimals);
}

IntroPage::IntroPage(const IntroInstance &instance)
    : IntroductionPage(introDesign({.name = instance.name,
                                    .caption = instance.caption,
                                    .instructionWidth = 9972,
                                    .restartTop = instance.restartTop,
                                    .firstRowTop = instance.firstRowTop,
                                    .lengths = instance.lengths,
                                    .quotients = instance.quotients,
                                    .quotientColour = red,
                                    .valueColour = {},
                                    .quotientValueWidth = instance.quotientValueWidth}),
                       instance.instruction,
                       {.abscissa = instance.abscissa,
                        .abscissaObject = instance.abscissaObject,
                        .activationLines = instance.activationLines}),
      instance_(instance)
{
}

void IntroPage::load()
{
    IntroductionPage::load();
    // The value box is not hidden with its fraction; it has no text until showQuotients writes
    // one.
    for (const QuotientRow &q : instance_.quotients) {
        text1(q.numerator)->hide();
        text1(q.denominator)->hide();
    }
    for (const QuotientRow &q : instance_.quotients)
        text2(q.bar)->hide();
}

void IntroPage::figureModified(int)
{
    // measure comes first so that a length taken in this change already counts for the quotients
    // and the remark.
    measure();
    showQuotients();
    bool allMeasured = true;
    for (int row = 0; row < lengthRows; ++row)
        allMeasured = allMeasured && !text2(row)->text().isEmpty();
    if (allMeasured) {
        text3()->setForeground(red);
        text3()->setText(QString::fromUtf8(instance_.finalRemark));
    }
}

void IntroPage::measure()
{
    // All readings are taken before any lock line is sent, so each segment is judged on the same
    // set of values.
    Readings readings;
    for (int k = 0; k < ReadingCount; ++k)
        readings[k] = figure()->valeur_objet(QString::fromLatin1(instance_.readings[k]));
    for (const RulerSegment &segment : instance_.segments) {
        // A segment that is not measured at this change is skipped, and a length written earlier
        // stays in its box.
        if (!segment.measuredBy(readings))
            continue;
        text2(segment.row)->setText(numbers::display(readings[Ruler], 1));
        figure()->executer_instruction(QString::fromUtf8(segment.lockLine));
    }
}

void IntroPage::showQuotients()
{
    for (const QuotientRow &q : instance_.quotients) {
        const QString numerator = text2(q.numeratorRow)->text();
        const QString denominator = text2(q.denominatorRow)->text();
        // A fraction appears only when both its lengths are in; with one of them missing, its
        // boxes stay hidden.
        if (numerator.isEmpty() || denominator.isEmpty())
            continue;
        text1(q.numerator)->show();
        text2(q.bar)->show();
        text1(q.denominator)->show();
        text2(q.value)->setText(quotientText(numerator, denominator, q.decimals));
    }
}

} // namespace thales::chapters
