/*
 * Writes doubles as rounded decimal text and reads typed text into finite doubles. display rounds
 * on the digits of the exact expansion, not by arithmetic on the double. read strips blanks,
 * passes prefixed whole numbers to readWhole, and gathers other numbers as digit strings and an
 * exponent, so that std::from_chars rounds only once.
 */
#include "numbers/numbers.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <system_error>

namespace thales::page::numbers {

namespace {

// Exact decimal expansion of |x|: a double has at most 1074 decimals and 309
// whole digits, so this precision never rounds.
constexpr int exactDecimals = 1074;

// Adds one unit in the last place of a string of decimal digits.
void incrementDigits(std::string &digits)
{
    // Carries from the right: "129" becomes "130". When every digit is 9, as in "99", the loop
    // ends with "00" and the 1 goes in front, so the string grows by one digit.
    for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
        if (*it != '9') {
            ++*it;
            return;
        }
        *it = '0';
    }
    digits.insert(digits.begin(), '1');
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }

int digitValue(char c, int base)
{
    int value = -1;
    if (c >= '0' && c <= '9')
        value = c - '0';
    else if (c >= 'a' && c <= 'f')
        value = c - 'a' + 10;
    else if (c >= 'A' && c <= 'F')
        value = c - 'A' + 10;
    // Also rejects a digit too large for the base, such as 8 in octal; a character that is no
    // digit is still -1 here.
    return value < base ? value : -1;
}

constexpr double largest = std::numeric_limits<double>::max();

// A whole number written in base 8 or 16 after "&O" or "&H".
double readWhole(const std::string &text, std::size_t start, int base)
{
    // Keeping the bits as text lets a number of any length through without overflowing an integer.
    // Octal "20" gives 010000, trimmed to 10000, padded to 00010000, which is hexadecimal "10", or
    // 16.
    std::string bits; // binary digits, most significant first
    for (std::size_t i = start; i < text.size(); ++i) {
        const int value = digitValue(text[i], base);
        if (value < 0)
            break;
        const int width = base == 16 ? 4 : 3;
        for (int bit = width - 1; bit >= 0; --bit)
            bits.push_back(((value >> bit) & 1) ? '1' : '0');
    }
    const std::size_t first = bits.find('1');
    if (first == std::string::npos)
        return 0.0;
    // Zeros are trimmed and then added at the front until the length is a multiple of 4, so that
    // the groups line up with the units digit.
    bits.erase(0, first);
    while (bits.size() % 4 != 0)
        bits.insert(bits.begin(), '0');
    std::string hex;
    for (std::size_t i = 0; i < bits.size(); i += 4) {
        const int nibble = (bits[i] - '0') * 8 + (bits[i + 1] - '0') * 4 + (bits[i + 2] - '0') * 2 +
                           (bits[i + 3] - '0');
        hex.push_back("0123456789abcdef"[nibble]);
    }
    double value = 0.0;
    const auto result = std::from_chars(hex.data(), hex.data() + hex.size(), value, std::chars_format::hex);
    // There is no exponent and the first digit is not zero, so out of range can only mean too
    // large.
    if (result.ec == std::errc::result_out_of_range)
        return largest;
    return value;
}

} // namespace

QString display(double x, int decimals)
{
    if (!std::isfinite(x))
        return {};
    if (decimals < 0)
        decimals = 0;

    // The longest text is 309 whole digits, a point and 1074 decimals, 1384 characters, so the
    // conversion always fits.
    std::array<char, 1500> buffer{};
    const auto written = std::to_chars(buffer.data(), buffer.data() + buffer.size(), std::fabs(x),
                                       std::chars_format::fixed, exactDecimals);
    const std::string exact(buffer.data(), written.ptr);
    const std::size_t point = exact.find('.');
    const std::string whole = exact.substr(0, point);
    const std::string fraction = point == std::string::npos ? std::string() : exact.substr(point + 1);

    // `decimals` may exceed the 1074 digits present; the rest is filled with zeros.
    const std::size_t kept = std::min<std::size_t>(static_cast<std::size_t>(decimals), fraction.size());
    std::string digits = whole + fraction.substr(0, kept);
    digits.append(static_cast<std::size_t>(decimals) - kept, '0');
    // The exact expansion has no hidden tail: the next digit alone decides,
    // and a 5 (exactly halfway or above) rounds away from zero.
    if (static_cast<std::size_t>(decimals) < fraction.size() && fraction[decimals] >= '5')
        incrementDigits(digits);

    // Split by counting from the end, because rounding may have added a digit in front: 9.96 at 1
    // gives "99", then "100", cut into "10" and "0", shown as " 10".
    std::string wholePart = digits.substr(0, digits.size() - static_cast<std::size_t>(decimals));
    std::string decimalPart = digits.substr(digits.size() - static_cast<std::size_t>(decimals));
    wholePart.erase(0, std::min(wholePart.find_first_not_of('0'), wholePart.size()));
    // When all decimals are zeros the search returns npos, and adding 1 wraps it to 0, so the
    // whole part is erased.
    decimalPart.erase(std::min(decimalPart.find_last_not_of('0') + 1, decimalPart.size()));

    // Tested before the sign is chosen, so -0.001 at 2 decimals shows no minus.
    if (wholePart.empty() && decimalPart.empty())
        return QStringLiteral(" 0");
    std::string text = x < 0 ? "-" : " ";
    text += wholePart;
    if (!decimalPart.empty())
        text += "." + decimalPart;
    return QString::fromLatin1(text);
}

QString wholeText(long long n) { return QString::number(n); }

double read(const QString &text)
{
    // Step 1: blanks, tabs and line feeds go. Characters outside ASCII can
    // never continue a number; they become a stop mark.
    std::string s;
    s.reserve(static_cast<std::size_t>(text.size()));
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (u == u' ' || u == u'\t' || u == u'\n')
            continue;
        s.push_back(u < 128 ? static_cast<char>(u) : '\x01');
    }

    // The prefix must come first: after a sign, as in "-&H10", no digit follows and the text reads
    // 0.
    if (s.size() >= 2 && s[0] == '&') {
        if (s[1] == 'H' || s[1] == 'h')
            return readWhole(s, 2, 16);
        if (s[1] == 'O' || s[1] == 'o')
            return readWhole(s, 2, 8);
        return 0.0;
    }

    std::size_t i = 0;
    bool negative = false;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) {
        negative = s[i] == '-';
        ++i;
    }
    std::string whole;
    while (i < s.size() && isDigit(s[i]))
        whole.push_back(s[i++]);
    std::string fraction;
    if (i < s.size() && s[i] == '.') {
        std::size_t j = i + 1;
        while (j < s.size() && isDigit(s[j]))
            fraction.push_back(s[j++]);
        if (!whole.empty() || !fraction.empty())
            i = j;
    }
    if (whole.empty() && fraction.empty())
        return 0.0;

    // The exponent counts only when digits follow its letter (and sign).
    std::int64_t exponent = 0;
    if (i < s.size() && (s[i] == 'E' || s[i] == 'e' || s[i] == 'D' || s[i] == 'd')) {
        std::size_t j = i + 1;
        bool negativeExponent = false;
        if (j < s.size() && (s[j] == '+' || s[j] == '-')) {
            negativeExponent = s[j] == '-';
            ++j;
        }
        if (j < s.size() && isDigit(s[j])) {
            // Growth stops once the exponent reaches this ceiling, so it stays below ten times
            // that and cannot overflow, while the remaining digits are still consumed.
            constexpr std::int64_t ceiling = 1'000'000'000;
            while (j < s.size() && isDigit(s[j])) {
                if (exponent < ceiling)
                    exponent = exponent * 10 + (s[j] - '0');
                ++j;
            }
            if (negativeExponent)
                exponent = -exponent;
        }
    }

    // For "0.00123e5" the digits are "000123", the first significant one is at index 3, and the
    // magnitude is 1 - 3 + 5 = 3: 0.123 x 10^3 = 123.
    const std::string digits = whole + fraction;
    const std::size_t first = digits.find_first_not_of('0');
    if (first == std::string::npos)
        return 0.0;

    // The value is 0.<significant digits> x 10^magnitude.
    const std::int64_t magnitude = static_cast<std::int64_t>(whole.size()) - static_cast<std::int64_t>(first) +
                                   exponent;
    double value = 0.0;
    // In this form finite nonzero doubles have magnitudes from about -323 to 309, so beyond 400
    // either way the answer is known without converting.
    if (magnitude > 400) {
        value = largest;
    } else if (magnitude < -400) {
        value = 0.0;
    } else {
        std::string normal = "0." + digits.substr(first) + "e" + std::to_string(magnitude);
        const auto result = std::from_chars(normal.data(), normal.data() + normal.size(), value);
        // The same error reports too large and too small; the sign of the magnitude tells them
        // apart.
        if (result.ec == std::errc::result_out_of_range)
            value = magnitude > 0 ? largest : 0.0;
    }
    // Keeps "-0" from giving a negative zero.
    if (value == 0.0)
        return 0.0;
    return negative ? -value : value;
}

} // namespace thales::page::numbers
