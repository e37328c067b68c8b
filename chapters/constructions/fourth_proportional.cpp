// The fourth proportional of three digits a, b and c: the number x with
// a/b = c/x, first worked out as a reduced fraction, then constructed on two
// graduated lines with the intercept theorem: A and B on one with OA = a and
// AB = b, C on the other with OC = c, and the parallel to (AC) through B,
// which meets (OC) at M, so that CM = x.
#include "chapters/constructions/fourth_proportional.h"

#include "chapters/common/design_rows.h"
#include "chapters/constructions/guided_instances.h"
#include "numbers/numbers.h"

#include <cmath>

namespace thales::constructions {

using namespace chapters;
using page::colours::black;
namespace numbers = page::numbers;

namespace {

constexpr ControlRef inputs[] = {{"Text4", 0}, {"Text4", 1}, {"Text4", 2}};
constexpr ControlRange computationBoxes[] = {{"Text1", 0, 9}, {"Text2", 0, 8}};

// A box of the worked computation or the steps: locked, black.
ControlDesign worked(const char *name, int index, const char *text, QRect place)
{
    return label(name, index, QString::fromUtf8(text), place, black);
}

ControlDesign input(int index, const char *preset, QRect place)
{
    ControlDesign box = entry("Text4", index, place);
    box.text = QString::fromLatin1(preset);
    box.maxLength = 1;
    return box;
}

page::ControlTable fourthProportionalControls()
{
    ControlDesign heading = label("Text3", 0, QStringLiteral("Calculer la quatrième proportionnelle à\r\n"),
                                  {120, 0, 4332, 300});
    heading.multiLine = true;
    ControlDesign hint = worked("Text2", 10, "", {120, 4560, 4332, 828});
    hint.multiLine = true;
    return {
        heading,
        input(0, "3", {120, 360, 372, 372}),
        input(1, "4", {600, 360, 372, 372}),
        input(2, "6", {1080, 360, 372, 372}),
        button("Command1", QStringLiteral("Suite"), {2640, 360, 1452, 372}),
        worked("Text2", 5, "C'est à dire le nombre x tel que", {120, 840, 3372, 276}),
        worked("Text1", 6, "", {120, 1320, 252, 300}),
        worked("Text2", 7, "-- =", {120, 1560, 492, 276}),
        worked("Text1", 7, "", {120, 1800, 252, 372}),
        worked("Text1", 8, "", {600, 1320, 252, 300}),
        worked("Text2", 6, "--", {600, 1560, 252, 276}),
        worked("Text1", 9, "x", {600, 1800, 252, 372}),
        worked("Text2", 4, "équivalent à", {840, 1560, 1452, 276}),
        worked("Text1", 0, "", {2280, 1560, 252, 300}),
        worked("Text2", 0, "x =", {2520, 1560, 492, 348}),
        worked("Text1", 2, "", {3000, 1560, 372, 372}),
        worked("Text2", 1, "x =", {2640, 2160, 372, 348}),
        worked("Text1", 1, "", {3000, 1920, 372, 372}),
        worked("Text2", 2, "---", {3000, 2160, 372, 276}),
        worked("Text1", 3, "", {3000, 2400, 372, 372}),
        worked("Text2", 3, "=", {3360, 2160, 252, 276}),
        worked("Text1", 4, "", {3720, 2160, 612, 492}),
        worked("Text2", 8, "", {120, 2880, 2892, 468}),
        worked("Text2", 9, "", {3000, 2880, 492, 468}),
        worked("Text1", 5, "", {120, 3600, 3732, 372}),
        button("Command2", QStringLiteral("Refaire "), {120, 4080, 972, 372}),
        hint,
    };
}

// A box holds a digit from 1 to 9 when it reads as one of those whole numbers.
// Each input takes one character, so anything else (0, a letter, a blank, an
// empty box) reads 0.
bool isDigitFromOneToNine(double n) { return n >= 1 && n <= 9 && n == std::floor(n); }

std::optional<GivenNumbers> openFourthProportional(GuidedPage &page)
{
    auto box = [&page](FourthBox role) { return page.box(controlOf(role)); };
    box(FourthBox::Hint)->setText({});
    for (const ControlRef &ref : inputs)
        page.box(ref)->setEnabled(false);
    GivenNumbers given{};
    for (std::size_t k = 0; k < given.size(); ++k)
        given[k] = numbers::read(page.box(inputs[k])->text());
    for (double n : given)
        if (!isDigitFromOneToNine(n)) {
            box(FourthBox::Hint)->setText(QStringLiteral("Pas de 0 !"));
            return std::nullopt;
        }

    page.figure()->fixer_reel_libre(QStringLiteral("xa"), given[0]);
    page.figure()->fixer_reel_libre(QStringLiteral("xb"), given[1]);
    page.figure()->fixer_reel_libre(QStringLiteral("xc"), given[2]);
    for (const ControlRange &range : computationBoxes)
        page.setShown(range, true);

    const long long a = std::llround(given[0]);
    const long long b = std::llround(given[1]);
    const long long c = std::llround(given[2]);
    const WorkedFraction x = workFraction(a, b, c);
    box(FourthBox::ProportionA)->setText(numbers::wholeText(a));
    box(FourthBox::ProportionB)->setText(numbers::wholeText(b));
    box(FourthBox::ProportionC)->setText(numbers::wholeText(c));
    box(FourthBox::Coefficient)->setText(numbers::wholeText(a));
    box(FourthBox::Product)->setText(numbers::wholeText(x.product));
    box(FourthBox::Numerator)->setText(numbers::wholeText(x.numerator));
    box(FourthBox::Denominator)->setText(numbers::wholeText(x.denominator));
    if (x.denominator == 1) {
        box(FourthBox::WholeValue)->setText(QLatin1Char(' ') + numbers::wholeText(x.product / a));
    } else {
        box(FourthBox::WholeValue)->hide();
        box(FourthBox::EqualsSign)->hide();
    }
    box(FourthBox::Prompt)->setText(QStringLiteral("Cliquer sur Suite"));
    return given;
}

} // namespace

ControlRef controlOf(FourthBox role)
{
    switch (role) {
    case FourthBox::InputA: return inputs[0];
    case FourthBox::InputB: return inputs[1];
    case FourthBox::InputC: return inputs[2];
    case FourthBox::Hint: return {"Text2", 10};
    case FourthBox::ProportionA: return {"Text1", 6};
    case FourthBox::ProportionB: return {"Text1", 7};
    case FourthBox::ProportionC: return {"Text1", 8};
    case FourthBox::Coefficient: return {"Text1", 0};
    case FourthBox::Product: return {"Text1", 2};
    case FourthBox::Numerator: return {"Text1", 1};
    case FourthBox::Denominator: return {"Text1", 3};
    case FourthBox::EqualsSign: return {"Text2", 3};
    case FourthBox::WholeValue: return {"Text1", 4};
    case FourthBox::Prompt: return {"Text1", 5};
    case FourthBox::StepText: return {"Text2", 8};
    case FourthBox::StepValue: return {"Text2", 9};
    }
    return {"Text2", 10};
}

long long subtractiveGcd(long long first, long long second)
{
    while (first != second) {
        first = std::llabs(first - second);
        second = std::llabs(first - second);
    }
    return first;
}

WorkedFraction workFraction(long long a, long long b, long long c)
{
    const long long product = b * c;
    const long long g = subtractiveGcd(product, a);
    return {.product = product, .numerator = product / g, .denominator = a / g};
}

const GuidedInstance fourthProportional = {
    .name = "cons4p",
    .caption = "Quatrième proportionnelle",
    .figurePlace = {4560, 0},
    .controls = fourthProportionalControls,
    .loadTexts = {{controlOf(FourthBox::Hint),
                   QStringLiteral("Il est possible de modifier ces nombres (choisir des entiers entre 1 et 9)")}},
    .hiddenAtLoad = {std::begin(computationBoxes), std::end(computationBoxes)},
    .stepText = controlOf(FourthBox::StepText),
    .stepValue = controlOf(FourthBox::StepValue),
    .prompt = controlOf(FourthBox::Prompt),
    .opening = openFourthProportional,
    .steps = {
        {.text = "On contruit A tel que OA =", .value = StepValue::First,
         .lines = {"Objet dessinable A, particularités :noir,marque épaisse",
                   "Objet dessinable a1, particularités :bleu ,nom au-dessus,nom à gauche,marque non dessinée",
                   "Objet dessinable [OA], particularités :bleu,trait épais"}},
        {.text = "On contruit B tel que AB =", .value = StepValue::Second,
         .lines = {"Objet dessinable B, particularités :noir,marque épaisse",
                   "Objet dessinable b1, particularités :bleu foncé,nom au-dessus,nom à gauche,marque non dessinée",
                   "Objet dessinable [AB], particularités :bleu foncé,trait épais"}},
        {.text = "On contruit C tel que OC =", .value = StepValue::Third,
         .lines = {"Objet dessinable C, particularités :noir,marque épaisse",
                   "Objet dessinable c1, particularités :rose,nom au-dessous,marque non dessinée",
                   "Objet dessinable [OC], particularités :rose,trait épais"}},
        {.text = "On trace (AC)", .value = StepValue::Emptied,
         .lines = {"Objet dessinable (AC), particularités :noir"}},
        {.text = "par B,la parallèle à(AC)", .lines = {"Objet dessinable p, particularités :noir"}},
        {.text = "qui coupe (OC) en M", .prompt = "La longueur CM mesure x",
         .lines = {"Objet dessinable M, particularités :rouge, marque épaisse",
                   "Objet dessinable m1, particularités :rouge,marque non dessinée",
                   "Objet dessinable [CM], particularités :rouge,trait épais"}},
    },
};

} // namespace thales::constructions
