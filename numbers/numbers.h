#pragma once

#include <QString>

// How the program writes the numbers it shows and reads the numbers typed into
// its boxes. Both ignore the desktop's regional settings: the decimal point is
// always ".".
namespace thales::page::numbers {

// The text of x rounded to `decimals` decimals:
//  - first "-" when the rounded value is negative, otherwise one blank;
//  - then the digits of its whole part, left out when that part is 0;
//  - then, when it is not whole, "." and its decimals without trailing zeros.
// No thousands separator, no exponent: 0.82 at 2 -> " .82", 2.5 -> " 2.5",
// 2/3 at 3 -> " .667", -1.25 at 2 -> "-1.25", 1234.5 at 2 -> " 1234.5".
//
// Rounding is decided on the exact decimal value of the double, and a value
// lying exactly halfway goes away from zero: 0.25 at 1 -> " .3",
// -0.25 at 1 -> "-.3", while 2.675 (stored as 2.67499999...) at 2 -> " 2.67".
// A value that rounds to zero shows " 0", whatever its sign (never "-0").
// A value that is not a finite number (NaN, infinity) shows an empty text.
QString display(double x, int decimals);

// The decimal digits of a whole number, with "-" if negative and no blank: "12".
QString wholeText(long long n);

// The number a text box holds:
//  1. every blank, tab and line feed is removed, wherever it stands (a
//     carriage return is kept and ends the number);
//  2. the longest beginning that forms a number is read: an optional sign,
//     digits with an optional "." (".5" and "5." are numbers), an optional
//     exponent "E", "e", "D" or "d" with an optional sign and digits; a text
//     beginning "&H" or "&O" (either case) is a hexadecimal or octal whole number;
//  3. no number at the beginning reads 0 ("", "?", ",", "abc"); a comma ends
//     the number (4,6 reads 4);
//  4. the result is the double nearest to the decimal number read.
// A number beyond the range of a double reads as the largest finite double of
// its sign (1e999 reads 1.797...e308), one too small for a double reads 0: the
// result is always finite.
double read(const QString &text);

} // namespace thales::page::numbers
