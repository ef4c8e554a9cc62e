#pragma once

#include <string>
#include <string_view>

namespace engine {

// Decimal text of floating-point numbers that reads and writes the same with every standard
// library the game builds with (the browser toolchain's has no floating-point from_chars or
// to_chars), independent of the C locale.

// The whole text as a finite decimal number: an optional minus sign, digits with an optional
// point, an optional exponent ("-1.5", ".5", "2e-3"). No spaces, no plus sign, no hexadecimal,
// no infinity or NaN, nothing out of a float's range. False leaves out unchanged.
bool ParseFloat(std::string_view text, float& out);

// The shortest decimal text that reads back as exactly value, in fixed or exponent notation,
// whichever is shorter (fixed on a tie), as std::to_chars writes a float: "0.1", "1e+06",
// "-2.5e-07". Infinity and NaN read "inf", "-inf" and "nan".
std::string FloatText(float value);

}  // namespace engine
