/*
 * Builds the introduction pages and follows the pupil's moves of the red ruler. load() draws the
 * abscissa and hides the quotient names and bars, and activate() sends that abscissa to the
 * figure, so load() has to come first. Each figureModified() then measures and refreshes the
 * quotients. The length boxes themselves are the record of what has been measured: quotients and
 * final remark are worked out from their text.
 */
#include "chapters/direct/intro_page.h"

#include "chapters/design_rows.h"
#include "chapters/direct/length_table.h"
#include "chapters/direct/ruler.h"
#include "page/numbers.h"

namespace thales::direct {

using namespace chapters;
using page::colours::red;
namespace numbers = page::numbers;

namespace {

const char *const instructionOneBlank =
    "Les droites vertes sont parallèles. On peut déplacer les points A, B, C avant de mesurer les longueurs avec "
    "l'outil rouge";
const char *const instructionTwoBlanks =
    "Les droites vertes sont parallèles.  On peut déplacer les points A, B, C avant de mesurer les longueurs avec "
    "l'outil rouge";

constexpr QuotientTops quotient1 = {3912, 4200, 4440};

// One quotient of the table: labels "AM " over "----" over "AB " at the left,
// its value box beside the bar.
struct QuotientBoxes
{
    int numerator; // Text1
    int bar;       // Text2
    int denominator; // Text1
    int value;     // Text2
    int numeratorRow;   // length table rows it divides
    int denominatorRow;
    const char *numeratorText;
    const char *denominatorText;
};

// Text1 and Text2 are numbered separately, and indices 0 to 5 of both belong to the length table.
// From 6 on, Text1 holds the names, while Text2 mixes bars (7, 8, 10) and values (6, 9, 11).
constexpr std::array<QuotientBoxes, 3> quotientBoxes = {{
    {6, 7, 7, 6, 0, 1, "AM ", "AB "},
    {8, 8, 9, 9, 2, 3, "AN", "AC"},
    {10, 10, 11, 11, 4, 5, "MN", "BC"},
}};

page::PageDesign introDesign(const IntroInstance &instance)
{
    page::ControlTable controls;
    controls.push_back(instructionBox({0, 0, 9972, 732}));
    controls.push_back(button("Command1", QStringLiteral("Autre figure"), {120, instance.restartTop, 1452, 372}));
    for (int row = 0; row < 6; ++row) {
        // For thales1, AC in row 3 stands at 1560 + 360 * 3 = 2640.
        const int top = instance.firstRowTop + 360 * row;
        controls.push_back(label("Text1", row, QString::fromLatin1(lengthNames[row]) + QStringLiteral(" ="), {120, top, 612, 372}));
        controls.push_back(label("Text2", row, {}, {720, top, 612, 372}));
    }
    for (std::size_t q = 0; q < quotientBoxes.size(); ++q) {
        const QuotientBoxes &boxes = quotientBoxes[q];
        const QuotientTops &tops = instance.quotients[q];
        controls.push_back(label("Text1", boxes.numerator, boxes.numeratorText, {120, tops.numerator, 612, 300}, red));
        controls.push_back(label("Text2", boxes.bar, QStringLiteral("----"), {120, tops.bar, 612, 276}, red));
        controls.push_back(
            label("Text1", boxes.denominator, boxes.denominatorText, {120, tops.denominator, 612, 372}, red));
        controls.push_back(label("Text2", boxes.value, {}, {720, tops.bar, instance.quotientValueWidth, 372}));
    }
    return {.name = instance.name,
            .caption = QString::fromUtf8(instance.caption),
            .layout = page::FigureLayout::Wide,
            .figurePlace = {0, 0},
            .controls = std::move(controls)};
}

} // namespace

const std::array<IntroInstance, 3> introInstances = {{
    {"thales1", "Théorème de Thalès : introduction 1", instructionOneBlank, {2, 6, 0.1, false}, 1080, 1560,
     {quotient1, {4992, 5280, 5520}, {6000, 6240, 6480}}, 612, 1},
    {"thales2", "Théorème de Thalès : introduction 2", instructionTwoBlanks, {12, 10, 0.1, true}, 1080, 1560,
     {quotient1, {4992, 5280, 5520}, {6000, 6240, 6480}}, 612, 1},
    {"thales3", "Théorème de Thalès : introduction 3", instructionOneBlank, {2, 12, -0.1, true}, 840, 1320,
     {quotient1, {4920, 5160, 5400}, {5880, 6120, 6360}}, 732, 2},
}};

QString quotientText(const QString &numerator, const QString &denominator, int decimals)
{
    const double divisor = numbers::read(denominator);
    // Tested before dividing: a very short length can be displayed as 0 at one decimal.
    if (divisor == 0.0)
        return QStringLiteral("=");
    return QStringLiteral("=") + numbers::display(numbers::read(numerator) / divisor, decimals);
}

IntroPage::IntroPage(const IntroInstance &instance) : Page(introDesign(instance)), instance_(instance)
{
    connect(command1(), &QPushButton::clicked, this, [this] { restart(); });
}

void IntroPage::load()
{
    text3()->setText(QString::fromUtf8(instance_.instruction));
    abscissa_ = instance_.abscissa.draw();
    // These are the quotient names; Text1 0 to 5 name the lengths and stay visible. The value
    // boxes start empty, so they need no hiding.
    for (int k = 6; k <= 11; ++k)
        text1(k)->hide();
    for (const QuotientBoxes &boxes : quotientBoxes)
        text2(boxes.bar)->hide();
}

void IntroPage::activate()
{
    // Sends the value drawn at load, so a further activation puts back the same abscissa instead
    // of drawing another.
    figure()->fixer_reel_libre(QStringLiteral("xm"), abscissa_);
    figure()->executer_instruction(QStringLiteral("Objet dessinable M, particularités:trait épais"));
    figure()->executer_instruction(QStringLiteral("Objet dessinable (MN), particularités:vert"));
    figure()->executer_instruction(QStringLiteral("Objet dessinable N, particularités:trait épais"));
}

void IntroPage::figureModified(int)
{
    // Measuring comes first so that a length written now already counts in the quotients and in
    // the test below.
    measure();
    showQuotients();
    bool allMeasured = true;
    for (int row = 0; row < 6; ++row)
        allMeasured = allMeasured && !text2(row)->text().isEmpty();
    if (allMeasured) {
        text3()->setForeground(red);
        text3()->setText(QStringLiteral("Remarquer l'égalité des trois quotients"));
    }
}

void IntroPage::measure()
{
    // All distances are read before any segment is tested, because the loop below also sends
    // instructions to the figure; every test thus sees the same state.
    Readings readings;
    for (int k = 0; k < ReadingCount; ++k)
        readings[k] = figure()->valeur_objet(QString::fromLatin1(readingNames[k]));
    for (const RulerSegment &segment : rulerSegments) {
        // The loop goes on after a match, since one ruler position can fit several segments when
        // points lie close together.
        if (!segment.measuredBy(readings))
            continue;
        // This is the ruler's length, not the segment's own. With each end less than 0.05 from its
        // point, the two differ by less than 0.1.
        text2(segment.row)->setText(numbers::display(readings[Ruler], 1));
        figure()->executer_instruction(QString::fromUtf8(segment.lockLine));
    }
}

void IntroPage::showQuotients()
{
    for (std::size_t q = 0; q < quotientBoxes.size(); ++q) {
        const QuotientBoxes &boxes = quotientBoxes[q];
        const QString numerator = text2(boxes.numeratorRow)->text();
        const QString denominator = text2(boxes.denominatorRow)->text();
        // A quotient stays hidden until both of its lengths have been measured.
        if (numerator.isEmpty() || denominator.isEmpty())
            continue;
        text1(boxes.numerator)->show();
        text2(boxes.bar)->show();
        text1(boxes.denominator)->show();
        const int decimals = q == 0 ? instance_.firstQuotientDecimals : 1;
        text2(boxes.value)->setText(quotientText(numerator, denominator, decimals));
    }
}

} // namespace thales::direct
