/*
 * Builds a length exercise page from one LengthExerciseInstance and judges the solution the pupil
 * writes on it. The instance decides the layout, what load() hides and when measure() runs.
 * measure() keeps the unrounded lengths in stored_ and writes rounded ones into the table's value
 * boxes. check() gathers the boxes' texts and hands them with stored_ to solutionHolds(), which
 * touches no control. The number row is judged against the values shown, but the answer against
 * stored_, so a measurement must precede any check that can succeed.
 */
#include "chapters/common/length_exercise_page.h"

#include "chapters/common/design_rows.h"
#include "numbers/numbers.h"

#include <algorithm>
#include <cmath>

namespace thales::chapters {

using namespace exercise;
using page::colours::black;
using page::colours::red;
using page::colours::windowBackground;
namespace numbers = page::numbers;

namespace {

// Three tops serve both columns: the three known rows of the proportion stand on the left, the
// sought row and the two rows outside the proportion on the right. This split relies on the
// proportion naming four different rows; a repeated one would send a fourth row to the right and
// index past the end.
constexpr std::array<int, 3> lengthTableTops = {1080, 1440, 1800};

bool inProportion(const LengthExerciseInstance &instance, int row)
{
    return std::find(instance.proportion.begin(), instance.proportion.end(), row) != instance.proportion.end();
}

// With proportion {0, 1, 2, 3} and sought place 3, rows 0, 1 and 2 go left, and rows 3, 4 and 5 go
// right.
bool shownOnLeft(const LengthExerciseInstance &instance, int row)
{
    return inProportion(instance, row) && row != instance.soughtRow();
}

// Whether the pupil types the name at that place of the proportion row.
bool nameTyped(const LengthExerciseInstance &instance, int place)
{
    // The sought length's place stays a label even on a page with typed names, so its name is
    // neither asked for nor judged.
    return instance.proportionNames == ProportionNames::Typed && place != instance.soughtPlace;
}

// Whether a typed name is the segment's, read either way ("EI" or "IE"),
// exactly: no blank, no other case.
bool namesSegment(const QString &typed, const QString &name)
{
    // The size test comes before the indexing, so a name that is not two characters long passes
    // only as written.
    return typed == name || (name.size() == 2 && typed == QString(name[1]) + name[0]);
}

// The order of the tests matters: the sought row takes its masked colour even if it is also listed
// among the black boxes. Text in the window's background colour can't be seen, yet it stays in the
// box, where the check can still read it.
page::Colour valueColour(const LengthExerciseInstance &instance, int row)
{
    if (row == instance.soughtRow())
        return instance.maskedColour;
    if (instance.tableShows == LengthTableShows::Nothing)
        return windowBackground;
    if (instance.blackValueBoxes.contains(row))
        return black;
    return {};
}

void addLengthTable(page::ControlTable &controls, const LengthExerciseInstance &instance)
{
    // Each column counts its own rows, so each fills from the top without gaps whatever the order
    // in which left and right rows alternate.
    int left = 0;
    int right = 0;
    for (int row = 0; row < lengthRows; ++row) {
        const bool onLeft = shownOnLeft(instance, row);
        const int labelLeft = onLeft ? 120 : instance.rightColumnLeft;
        const int top = lengthTableTops[onLeft ? left++ : right++];
        controls.push_back(label("Text1", row, QString::fromUtf8(instance.lengths[row].label) + QStringLiteral(" ="),
                                 {labelLeft, top, 612, 372}));
        controls.push_back(label("Text2", row, {}, {labelLeft + 600, top, 732, 372}, valueColour(instance, row)));
    }
}

page::PageDesign lengthExerciseDesign(const LengthExerciseInstance &instance)
{
    const LowerRowTops &t = instance.tops;
    const QString sought = QString::fromUtf8(instance.soughtName);
    page::ControlTable controls;
    controls.push_back(instructionBox({120, 0, instance.instructionWidth, 972}));
    addLengthTable(controls, instance);

    // Proportion row.
    controls.push_back(
        label("Text2", ProportionHeading, QStringLiteral("D'après le théorème de Thalès :"), {120, 2280, 3372, 372}));
    const std::array<QRect, 4> proportionPlaces = {QRect(120, 2760, 372, 300), QRect(120, 3240, 372, 372),
                                                   QRect(720, 2760, 372, 300), QRect(720, 3240, 372, 372)};
    // Typed or given, a place has the same Text1 index, so writtenSolution() reads both kinds
    // alike.
    for (int place = 0; place < 4; ++place) {
        if (nameTyped(instance, place))
            controls.push_back(entry("Text1", proportionBox(place), proportionPlaces[place], red));
        else
            controls.push_back(label("Text1", proportionBox(place), QString::fromUtf8(instance.proportionTexts[place]),
                                     proportionPlaces[place], red));
    }
    for (auto [index, left] : {std::pair{FirstProportionBar, 120}, std::pair{SecondProportionBar, 720}}) {
        ControlDesign bar = label("Text2", index, QStringLiteral("----"), {left, 3000, 372, 276}, red);
        bar.enabled = instance.proportionBarsEnabled;
        controls.push_back(bar);
    }
    controls.push_back(label("Text2", ProportionEquals, QStringLiteral(" ="), {480, 3000, 252, 300}, red));

    // Number row: the same places, the pupil's numbers and the sought length's name.
    controls.push_back(label("Text2", NumberHeading, QStringLiteral("En remplaçant par les nombres :"),
                             {120, t.numberHeading, 3372, 372}));
    // Places 0 and 1 form the left fraction, 2 and 3 the right one, and even places are
    // numerators: place 2 lands at left 960 on the numerators' top.
    for (int place = 0; place < 4; ++place) {
        const int left = place < 2 ? 120 : 960;
        const bool numerator = place % 2 == 0;
        const QRect box(left, numerator ? t.numberNumerators : t.numberDenominators, 612, numerator ? 300 : 372);
        ControlDesign design = entry("Text1", numberBox(place), box, red);
        // This box holds a name instead of a number. solutionHolds() skips it, so editing it on a
        // page that leaves it unlocked doesn't change the verdict.
        if (place == instance.soughtPlace) {
            design.text = sought;
            design.locked = !instance.soughtNameEditable;
        }
        controls.push_back(design);
    }
    for (auto [index, left] : {std::pair{FirstNumberBar, 120}, std::pair{SecondNumberBar, 960}}) {
        ControlDesign bar = label("Text2", index, QStringLiteral("------"), {left, t.numberBars, 612, 276}, red);
        bar.enabled = false;
        controls.push_back(bar);
    }
    controls.push_back(label("Text2", NumberEquals, QStringLiteral(" ="), {720, t.numberBars, 252, 300}, red));

    // Cross-product row: partner x sought = product pair.
    controls.push_back(
        label("Text2", CrossHeading, QStringLiteral("Equivalent à :"), {120, t.crossHeading, 1452, 372}));
    controls.push_back(entry("Text1", LeftFactor, {120, t.crossRow, 612, 300}, red));
    controls.push_back(label("Text2", LeftTimes, QStringLiteral(" x"), {720, t.crossRow, 252, 300}, red));
    controls.push_back(label("Text1", CrossSoughtName, sought, {960, t.crossRow, 492, 300}, red));
    controls.push_back(label("Text2", CrossEquals, QStringLiteral(" ="), {1440, t.crossRow, 252, 300}, red));
    controls.push_back(entry("Text1", FirstRightFactor, {1680, t.crossRow, 612, 300}, red));
    controls.push_back(label("Text2", RightTimes, QStringLiteral(" x"), {2280, t.crossRow, 252, 300}, red));
    controls.push_back(entry("Text1", SecondRightFactor, {2520, t.crossRow, 612, 300}, red));

    // Answer row.
    controls.push_back(label("Text1", AnswerSoughtName, sought, {120, t.answerRow, 372, 300}, red));
    controls.push_back(label("Text2", AnswerEquals, QStringLiteral(" ="), {480, t.answerRow, 252, 300}, red));
    controls.push_back(entry("Text1", Answer, {720, t.answerRow, 612, 300}, red));
    controls.push_back(
        label("Text2", AnswerNote, QStringLiteral("(arrondi au dixième)"), {1320, t.answerRow, 2292, 300}));

    controls.push_back(button("Command1", QStringLiteral("Calculatrice"), {120, t.buttons, 1572, 372}));
    controls.push_back(button("Command2", QStringLiteral("Vérifier"), {1800, t.buttons, 972, 372}));

    return {.name = QString::fromLatin1(instance.name),
            .caption = QString::fromUtf8(instance.caption),
            .layout = page::FigureLayout::Wide,
            .figurePlace = {5520, -120},
            .calculator = QString::fromLatin1(instance.calculator),
            .controls = std::move(controls)};
}

} // namespace

// The instance is held by reference and consulted for as long as the page lives, so it must
// outlive the page.
LengthExercisePage::LengthExercisePage(const LengthExerciseInstance &instance)
    : Page(lengthExerciseDesign(instance)), instance_(instance)
{
    // A length not yet read is NaN. It makes the computed answer NaN too, so a check made before
    // the first measurement fails instead of accepting an answer based on zeros.
    stored_.fill(std::numeric_limits<double>::quiet_NaN());
    connect(command1(), &QPushButton::clicked, this, [this] { showCalculator(); });
    connect(command2(), &QPushButton::clicked, this, [this] { check(); });
}

void LengthExercisePage::load()
{
    // On a live page the button stays hidden until figureModified() receives code 0, by which time
    // the lengths have been read.
    if (instance_.measurement == Measurement::AtEachChange)
        command2()->hide();
    text3()->setText(QString::fromUtf8(instance_.instruction));
    // The labels not on show (on a page that shows its known lengths, the
    // sought length's and those of the two lengths outside the proportion),
    // then the value boxes of the two lengths outside the proportion.
    for (int row = 0; row < lengthRows; ++row)
        if (instance_.tableShows == LengthTableShows::Nothing || !shownOnLeft(instance_, row))
            text1(row)->hide();
    // Only the two rows outside the proportion lose their value boxes; the sought row's stays
    // visible and relies on its text colour to mask the value.
    for (int row = 0; row < lengthRows; ++row)
        if (!inProportion(instance_, row))
            text2(row)->hide();
}

void LengthExercisePage::activate()
{
    if (instance_.measurement != Measurement::AtActivation)
        return;
    // The lock must go before measure(), so that the lengths kept are those of the locked figure.
    if (instance_.activationLockLine)
        figure()->executer_instruction(QString::fromUtf8(instance_.activationLockLine));
    measure();
}

void LengthExercisePage::figureModified(int code)
{
    if (instance_.measurement != Measurement::AtEachChange)
        return;
    // Measuring comes first and happens for every code, so the values follow the figure during a
    // move as well. Once shown, the button is not hidden again by later changes.
    measure();
    if (code == 0)
        command2()->show();
}

void LengthExercisePage::measure()
{
    // A row missing from readOrder keeps its NaN. Every row of the proportion must therefore be
    // read here, or no answer could be accepted.
    for (int row : instance_.readOrder)
        stored_[row] = figure()->valeur_objet(QString::fromLatin1(instance_.lengths[row].object));
    for (int row : instance_.writeOrder)
        text2(row)->setText(numbers::display(stored_[row], 2));
}

void LengthExercisePage::check()
{
    if (instance_.checkLockLine)
        figure()->executer_instruction(QString::fromUtf8(instance_.checkLockLine));
    const bool right = solutionHolds(instance_, stored_, writtenSolution());
    const FailureVerdict &failure = instance_.failure;
    // Success replaces the text of the box. An appending verdict adds to whatever is there, so two
    // failures in a row leave its text twice.
    if (right)
        text3()->setText(QStringLiteral("Bien"));
    else
        text3()->setText((failure.appends ? text3()->text() : QString()) + QString::fromUtf8(failure.text));
}

WrittenSolution LengthExercisePage::writtenSolution() const
{
    // All six value boxes are read, hidden or masked ones included, because the number row is
    // compared with their texts.
    WrittenSolution solution;
    for (int row = 0; row < lengthRows; ++row)
        solution.shownLengths[row] = text2(row)->text();
    for (int place = 0; place < 4; ++place) {
        solution.proportionRow[place] = text1(proportionBox(place))->text();
        solution.numberRow[place] = text1(numberBox(place))->text();
    }
    solution.leftFactor = text1(LeftFactor)->text();
    solution.rightFactors = {text1(FirstRightFactor)->text(), text1(SecondRightFactor)->text()};
    solution.answer = text1(Answer)->text();
    return solution;
}

// Everything is addressed by place, and instance.proportion turns a place into a table row.
// Neither the partner nor the product pair ever includes the sought place, so entryAt() is not
// called on the box that holds the name.
bool solutionHolds(const LengthExerciseInstance &instance, const std::array<double, lengthRows> &stored,
                   const WrittenSolution &solution)
{
    const int sought = instance.soughtPlace;
    const int partner = partnerOf(sought);
    const std::array<int, 2> pair = productPairOf(sought);
    auto storedAt = [&](int place) { return stored[instance.proportion[place]]; };
    auto entryAt = [&](int place) { return numbers::read(solution.numberRow[place]); };

    // The expected answer, rounded to a tenth as it would be shown.
    const double divisor = storedAt(partner);
    // For a/b = c/d with d sought (place 3), the partner is a and the pair is b and c: with a = 2,
    // b = 5 and c = 3, d = 5 x 3 / 2 = 7.5.
    const double exact = storedAt(pair[0]) * storedAt(pair[1]) / divisor;
    // The finite test also catches a NaN length, which the comparison with 0 lets through.
    const bool answerExists = divisor != 0.0 && std::isfinite(exact);
    // Going through the displayed text and back gives the number a pupil's rounded text reads as,
    // so the exact comparison below can succeed: 10 / 3 is expected as 3.3, not 3.333...
    const double expected = answerExists ? numbers::read(numbers::display(exact, 1)) : 0.0;

    bool namesHold = true;
    for (int place = 0; place < 4; ++place) {
        if (nameTyped(instance, place)) {
            namesHold = namesHold &&
                        namesSegment(solution.proportionRow[place], QString::fromUtf8(instance.proportionTexts[place]));
        }
    }
    bool numbersHold = true;
    for (int place = 0; place < 4; ++place) {
        // The entry must match the rounded value on show, since the pupil can't know the unrounded
        // length.
        if (place != sought)
            numbersHold = numbersHold &&
                          entryAt(place) == numbers::read(solution.shownLengths[instance.proportion[place]]);
    }
    const double left = numbers::read(solution.leftFactor);
    const double right0 = numbers::read(solution.rightFactors[0]);
    const double right1 = numbers::read(solution.rightFactors[1]);
    // The factors are compared with the pupil's own number row, not with the table; numbersHold
    // already ties that row to the table.
    const bool leftFactorHolds = left == entryAt(partner);
    // The two factors may come in either order, but each entry must be used: for 3 and 5, both 3 x
    // 5 and 5 x 3 pass, while 3 x 3 does not.
    const bool rightFactorsHold = (right0 == entryAt(pair[0]) && right1 == entryAt(pair[1])) ||
                                  (right1 == entryAt(pair[0]) && right0 == entryAt(pair[1]));
    // Without answerExists, the placeholder 0.0 would let a written 0 pass on a figure that has no
    // answer.
    const bool answerHolds = answerExists && numbers::read(solution.answer) == expected;
    return namesHold && numbersHold && leftFactorHolds && rightFactorsHold && answerHolds;
}

} // namespace thales::chapters
