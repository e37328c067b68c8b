#pragma once

#include "chapters/common/length_table.h"
#include "page/colours.h"
#include "page/page.h"

#include <QList>
#include <QString>

#include <array>
#include <limits>

namespace thales::chapters {

// The boxes a length exercise page addresses by index. Text1(row) and
// Text2(row), rows 0 to 5, are the length table's labels and value boxes.
namespace exercise {
enum Text1Role {
    ProportionRow = 6, // Text1(6) to Text1(9): the proportion row, place by place
    NumberRow = 10,    // Text1(10) to Text1(13): the number row, place by place
    LeftFactor = 14,
    CrossSoughtName = 15,
    FirstRightFactor = 16,
    SecondRightFactor = 17,
    AnswerSoughtName = 18,
    Answer = 19,
};
enum Text2Role {
    NumberHeading = 6,
    FirstProportionBar = 7,
    SecondProportionBar = 8,
    ProportionEquals = 9,
    FirstNumberBar = 10,
    LeftTimes = 11,
    ProportionHeading = 12,
    NumberEquals = 13,
    SecondNumberBar = 14,
    CrossHeading = 15,
    CrossEquals = 16,
    RightTimes = 17,
    AnswerEquals = 18,
    AnswerNote = 19,
};
constexpr int proportionBox(int place) { return ProportionRow + place; }
constexpr int numberBox(int place) { return NumberRow + place; }
} // namespace exercise

// Tops (twips) of the rows below the proportion row, which stand lower on some pages.
struct LowerRowTops
{
    int numberHeading;
    int numberNumerators;
    int numberBars;
    int numberDenominators;
    int crossHeading;
    int crossRow;
    int answerRow;
    int buttons;
};

// The tops of the first exercise's rows.
inline constexpr LowerRowTops firstRowTops = {.numberHeading = 3600,
                                              .numberNumerators = 4080,
                                              .numberBars = 4320,
                                              .numberDenominators = 4560,
                                              .crossHeading = 5040,
                                              .crossRow = 5520,
                                              .answerRow = 5880,
                                              .buttons = 6240};

// The tops of rows 120 twips lower, the answer row and the buttons given.
constexpr LowerRowTops lowerRowTops(int answerRow, int buttons)
{
    return {.numberHeading = 3720,
            .numberNumerators = 4200,
            .numberBars = 4440,
            .numberDenominators = 4680,
            .crossHeading = 5160,
            .crossRow = 5640,
            .answerRow = answerRow,
            .buttons = buttons};
}

// The four places of a proportion a/b = c/d, in the order of the boxes that
// hold them: first numerator, first denominator, second numerator, second
// denominator.
enum ProportionPlace { FirstNumerator, FirstDenominator, SecondNumerator, SecondDenominator };

// The place diagonally opposite: a/b = c/d gives a x d = b x c.
constexpr int partnerOf(int place) { return 3 - place; }
// The two places of the other diagonal, lower first.
constexpr std::array<int, 2> productPairOf(int place)
{
    return place == FirstNumerator || place == SecondDenominator
               ? std::array<int, 2>{FirstDenominator, SecondNumerator}
               : std::array<int, 2>{FirstNumerator, SecondDenominator};
}

// When the page takes its lengths from the figure.
enum class Measurement {
    // At each change of the figure, which the pupil may deform; "Vérifier"
    // appears with the first change that ends a move (code 0).
    AtEachChange,
    // Each time the page becomes active, after locking the figure with the
    // activation lock line; "Vérifier" is there from the start.
    AtActivation,
};

// What the length table lets the pupil see.
enum class LengthTableShows {
    KnownLengths, // the labels and values of the three known lengths; the sought one's value masked
    Nothing,      // every label hidden, every value written masked (the statement gives the data)
};

// Who writes the proportion row's names.
enum class ProportionNames {
    Given, // the row shows its texts
    // The pupil types every name but the sought length's; a name passes as
    // its text or with its two letters the other way round, nothing else.
    Typed,
};

// What a failed check does to the instruction box.
struct FailureVerdict
{
    const char *text;
    bool appends; // appended to what the box holds then, or replacing it
};

// One length exercise page: everything that tells it from the others.
// Lengths are named by their row in the page's length table. A field left out
// of a row takes the value most pages have: the direct chapter's first
// exercise, with the "(a x b)/c" calculator.
struct LengthExerciseInstance
{
    const char *name;
    const char *caption;
    const char *instruction;     // written into Text3 at load
    int instructionWidth = 3732; // of Text3 (twips)
    LengthTable lengths = triangleLengths;
    std::array<int, 4> proportion;               // the row standing at each place of the proportion
    int soughtPlace;                             // the place of the length the pupil computes
    const char *soughtName;                      // as the number, cross-product and answer rows show it
    std::array<const char *, 4> proportionTexts; // the proportion row, place by place
    ProportionNames proportionNames = ProportionNames::Given;
    LengthTableShows tableShows = LengthTableShows::KnownLengths;
    int rightColumnLeft = 1680; // left of the right column's labels; its value boxes 600 further
    page::Colour maskedColour = page::colours::windowBackground; // text colour of the sought length's value box
    QList<int> blackValueBoxes{};                                // value boxes whose text is black
    bool soughtNameEditable = false; // the number row's box that holds the sought length's name
    bool proportionBarsEnabled = false;
    Measurement measurement = Measurement::AtEachChange;
    const char *activationLockLine = nullptr; // sent before the lengths are read at activation, or null
    std::array<int, 4> readOrder;             // rows read from the figure, in order
    std::array<int, 4> writeOrder;            // rows written into the length table, in order
    LowerRowTops tops = firstRowTops;
    const char *calculator = "minical2"; // the window "Calculatrice" shows and the page's closing closes
    const char *checkLockLine = nullptr; // sent by "Vérifier" before it judges, or null
    FailureVerdict failure = {.text = "Vérifier", .appends = false};

    int soughtRow() const { return proportion[soughtPlace]; }
};

// What the check reads off the page, as texts of its boxes.
struct WrittenSolution
{
    std::array<QString, lengthRows> shownLengths; // value boxes of the length table, by row
    std::array<QString, 4> proportionRow;         // the proportion row, place by place
    std::array<QString, 4> numberRow;             // the number row, place by place
    QString leftFactor;
    std::array<QString, 2> rightFactors;
    QString answer;
};

// Whether a written solution is right: each name the pupil types in the
// proportion row is its segment's, each number entry carries the value on
// show for its place, the cross product pairs them as the proportion says, and
// the answer is the sought length computed from the figure's unrounded lengths
// (`stored`, by row) rounded to a tenth. A figure with no answer (a divisor of
// 0, a length that is not a number) accepts no solution.
bool solutionHolds(const LengthExerciseInstance &instance, const std::array<double, lengthRows> &stored,
                   const WrittenSolution &solution);

// A length exercise page: the pupil writes the solution in four rows
// (proportion, numbers, cross product, answer) and has it checked by
// "Vérifier", against lengths the page reads from its figure. Either three of
// them are on show, measured live while the pupil deforms the figure, or the
// statement gives them and the page reads them, hidden, from the locked figure.
class LengthExercisePage : public page::Page
{
    Q_OBJECT
public:
    explicit LengthExercisePage(const LengthExerciseInstance &instance);

protected:
    void load() override;
    void activate() override;
    void figureModified(int code) override;

private:
    void measure();
    void check();
    WrittenSolution writtenSolution() const;

    const LengthExerciseInstance &instance_;
    // The figure's lengths at the last measurement, unrounded, by row.
    std::array<double, lengthRows> stored_;
};

} // namespace thales::chapters
