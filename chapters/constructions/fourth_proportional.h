#pragma once

#include "chapters/common/guided_page.h"

namespace thales::constructions {

// The boxes of the fourth-proportional page by their roles.
enum class FourthBox {
    InputA,      // Text4(0): a, one character, preset "3"
    InputB,      // Text4(1): b, preset "4"
    InputC,      // Text4(2): c, preset "6"
    Hint,        // Text2(10): the hint, later "Pas de 0 !"
    ProportionA, // Text1(6): a over the left bar of a/b = c/x
    ProportionB, // Text1(7)
    ProportionC, // Text1(8)
    Coefficient, // Text1(0): a in "a x = b c"
    Product,     // Text1(2): b c
    Numerator,   // Text1(1): of the reduced fraction
    Denominator, // Text1(3)
    EqualsSign,  // Text2(3): "=" before the whole value
    WholeValue,  // Text1(4): x when the reduced denominator is 1
    Prompt,      // Text1(5)
    StepText,    // Text2(8)
    StepValue,   // Text2(9)
};

chapters::ControlRef controlOf(FourthBox role);

// The subtractive gcd of two whole numbers from 1 up: while they differ, the
// first becomes their difference, then the second the difference of the new
// first and the old second.
long long subtractiveGcd(long long first, long long second);

// What the page works out from a, b and c for x with a/b = c/x.
struct WorkedFraction
{
    long long product;     // b c
    long long numerator;   // b c / g
    long long denominator; // a / g
};
WorkedFraction workFraction(long long a, long long b, long long c);

// The worked computation of the opening step, from the three numbers taken:
// the proportion a/b = c/x, the equation a x = b c and x as the reduced
// fraction, followed by "=" and its whole value when the reduced denominator
// is 1; otherwise both are hidden.
void workOutFourthProportional(chapters::GuidedPage &page, const chapters::GivenNumbers &given);

} // namespace thales::constructions
