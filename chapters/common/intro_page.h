#pragma once

#include "chapters/common/length_table.h"
#include "chapters/common/random_abscissa.h"
#include "chapters/common/ruler.h"
#include "page/page.h"

#include <array>
#include <span>

namespace thales::chapters {

// The boxes an introduction page addresses by index. Text1(row) and
// Text2(row), rows 0 to 5, are the length table's labels and value boxes.
namespace intro {
enum Text1Role {
    Quotient1Numerator = 6,
    Quotient1Denominator = 7,
    Quotient2Numerator = 8,
    Quotient2Denominator = 9,
    Quotient3Numerator = 10,
    Quotient3Denominator = 11,
};
enum Text2Role {
    Quotient1Value = 6,
    Quotient1Bar = 7,
    Quotient2Bar = 8,
    Quotient2Value = 9,
    Quotient3Bar = 10,
    Quotient3Value = 11,
};
} // namespace intro

// Tops of one quotient of the quotient table: numerator, bar (and value box),
// denominator, in twips.
struct QuotientTops
{
    int numerator;
    int bar;
    int denominator;
};

// One quotient of the quotient table: its two labels over and under its bar
// at the left, its value box beside the bar. Labels and bar are hidden until
// both lengths it divides are measured.
struct QuotientRow
{
    intro::Text1Role numerator;
    intro::Text2Role bar;
    intro::Text1Role denominator;
    intro::Text2Role value;
    const char *numeratorText;
    const char *barText;
    const char *denominatorText;
    int numeratorRow; // the length table rows it divides
    int denominatorRow;
    QuotientTops tops;
    int decimals; // of the value shown
};

// --- What the introduction pages of both chapters share -------------------

// The left column of an introduction page: the instruction at the top,
// "Autre figure", the length table (labels at 120, value boxes at 720, a row
// every 360 twips from firstRowTop) and the quotients, each a fraction with
// its value box beside its bar.
struct IntroColumn
{
    const char *name;
    const char *caption;
    int instructionWidth;
    int restartTop; // "Autre figure"
    int firstRowTop;
    std::span<const LengthRow> lengths; // rows 0, 1, ... of the length table
    std::span<const QuotientRow> quotients;
    page::Colour quotientColour; // of the quotients' labels and bars
    page::Colour valueColour;    // of the quotients' value boxes
    int quotientValueWidth;
    page::ControlTable ownControls{}; // further controls of the page type
};

page::PageDesign introDesign(const IntroColumn &column);

// The point M that an introduction page places on (AB): the abscissa drawn
// when the page is loaded, given to the figure at each activation together
// with the lines that show the points it moves.
struct RandomPoint
{
    AbscissaRange abscissa;
    const char *abscissaObject; // the figure's free real that takes the abscissa
    std::span<const char *const> activationLines;
};

// Base of the introduction pages: at load it writes the instruction and draws
// the abscissa; at each activation it sends the abscissa, then the lines;
// "Autre figure" (Command1) restarts the page.
class IntroductionPage : public page::Page
{
    Q_OBJECT
public:
    double abscissa() const { return abscissa_; }
    page::CommandButton *restartButton() const { return command1(); } // "Autre figure"

protected:
    IntroductionPage(page::PageDesign design, const char *instruction, const RandomPoint &point);

    void load() override;
    void activate() override;

private:
    const char *instruction_;
    RandomPoint point_;
    double abscissa_ = 0.0;
};

// --- The direct chapter's introduction pages: measuring with the ruler ------

// One introduction page: everything that tells it from the others; a field
// left out of a row takes the value most pages have.
struct IntroInstance
{
    const char *name;
    const char *caption;
    const char *instruction;
    const char *finalRemark; // replaces the instruction, in red, once the six lengths are measured
    AbscissaRange abscissa;
    const char *abscissaObject = "xm";           // the figure's free real that takes the abscissa
    std::array<const char *, 3> activationLines; // sent after the abscissa at each activation
    int restartTop;                              // "Autre figure"
    int firstRowTop;                             // first row of the length table; the others follow every 360
    LengthTable lengths = triangleLengths;
    ReadingNames readings;
    RulerSegments segments;
    std::array<QuotientRow, 3> quotients;
    int quotientValueWidth = 612; // width of the quotient value boxes
};

// The value box of a quotient: "=" and the quotient of the two lengths as
// shown, each read back from its box. A denominator that reads 0 gives no
// value: the box holds the "=" alone.
QString quotientText(const QString &numerator, const QString &denominator, int decimals);

// An introduction page: the pupil lays the two ends of the red ruler on two
// points of the figure to measure the six lengths of the table, and sees the
// quotients come out equal.
class IntroPage : public IntroductionPage
{
    Q_OBJECT
public:
    explicit IntroPage(const IntroInstance &instance);

protected:
    void load() override;
    void figureModified(int code) override;

private:
    void measure();
    void showQuotients();

    const IntroInstance &instance_;
};

} // namespace thales::chapters
