// The fourth proportional of three digits a, b and c: the number x with
// a/b = c/x, worked out as a reduced fraction.
#include "chapters/constructions/fourth_proportional.h"

#include "numbers/numbers.h"

#include <cmath>

namespace thales::constructions {

namespace numbers = page::numbers;

// The same index recurs under different control names, so both parts matter: Text1 3 is the
// denominator, Text2 3 the equals sign before the whole value.
chapters::ControlRef controlOf(FourthBox role)
{
    switch (role) {
    case FourthBox::InputA: return {"Text4", 0};
    case FourthBox::InputB: return {"Text4", 1};
    case FourthBox::InputC: return {"Text4", 2};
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
    // Reached only by a value outside the cases above, which then gets the hint's box.
    return {"Text2", 10};
}

// Euclid's algorithm by differences: replacing one number by its distance to the other keeps their
// common divisors. From 24 and 3 the pairs run (21, 18), (3, 15), (12, 3), (9, 6), (3, 3), giving
// 3.
long long subtractiveGcd(long long first, long long second)
{
    while (first != second) {
        first = std::llabs(first - second);
        second = std::llabs(first - second);
    }
    return first;
}

// From a/b = c/x, x = bc/a. Here a must not be 0, or the reduced denominator would be 0 too. For
// 4, 3 and 6: 18/4, common divisor 2, hence 9/2.
WorkedFraction workFraction(long long a, long long b, long long c)
{
    const long long product = b * c;
    const long long g = subtractiveGcd(product, a);
    return {.product = product, .numerator = product / g, .denominator = a / g};
}

void workOutFourthProportional(chapters::GuidedPage &page, const chapters::GivenNumbers &given)
{
    auto box = [&page](FourthBox role) { return page.box(controlOf(role)); };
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
    // A denominator of 1 means that a divides the product: 3, 4 and 6 give 24/3 = 8, written after
    // the equals sign. Otherwise, as with 9/2, the sign and the whole value are hidden and the
    // fraction ends the computation.
    if (x.denominator == 1) {
        box(FourthBox::WholeValue)->setText(QLatin1Char(' ') + numbers::wholeText(x.product / a));
    } else {
        box(FourthBox::WholeValue)->hide();
        box(FourthBox::EqualsSign)->hide();
    }
}

} // namespace thales::constructions
