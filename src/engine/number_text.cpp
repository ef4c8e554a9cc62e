#include "engine/number_text.hpp"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace engine {
namespace {

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

// Whether text is a decimal number as ParseFloat accepts it.
bool IsDecimal(std::string_view text) {
  size_t i = 0;
  if (i < text.size() && text[i] == '-') {
    ++i;
  }
  size_t digits = 0;
  for (; i < text.size() && IsDigit(text[i]); ++i) {
    ++digits;
  }
  if (i < text.size() && text[i] == '.') {
    for (++i; i < text.size() && IsDigit(text[i]); ++i) {
      ++digits;
    }
  }
  if (digits == 0) {
    return false;
  }
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    ++i;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
      ++i;
    }
    size_t exponentDigits = 0;
    for (; i < text.size() && IsDigit(text[i]); ++i) {
      ++exponentDigits;
    }
    if (exponentDigits == 0) {
      return false;
    }
  }
  return i == text.size();
}

// value in exponent notation with `digits` significant digits: "d.ddde+XX".
std::string Scientific(float value, int digits) {
  char buffer[48];
  std::snprintf(buffer, sizeof buffer, "%.*e", digits - 1, static_cast<double>(value));
  return buffer;
}

// The same digits written without an exponent.
std::string Fixed(float value, const std::string& scientific) {
  const size_t e = scientific.find('e');
  const int exponent = std::atoi(scientific.c_str() + e + 1);
  std::string sign;
  std::string digits;
  for (size_t i = 0; i < e; ++i) {
    if (scientific[i] == '-') {
      sign = "-";
    } else if (IsDigit(scientific[i])) {
      digits += scientific[i];
    }
  }
  const int count = static_cast<int>(digits.size());
  if (exponent < 0) {
    return sign + "0." + std::string(static_cast<size_t>(-exponent - 1), '0') + digits;
  }
  if (exponent + 1 >= count) {
    // A whole number is written with its exact digits, not the shortest ones padded with zeros
    // (123456792, not 123456790), as to_chars does; a float's whole value is exact in a double.
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.0f", static_cast<double>(value));
    return buffer;
  }
  return sign + digits.substr(0, static_cast<size_t>(exponent + 1)) + "." +
         digits.substr(static_cast<size_t>(exponent + 1));
}

// "1.50e+02" loses its trailing zeros: "1.5e+02"; "1.e+02" becomes "1e+02".
std::string TrimScientific(const std::string& scientific) {
  const size_t e = scientific.find('e');
  std::string mantissa = scientific.substr(0, e);
  if (mantissa.find('.') != std::string::npos) {
    while (mantissa.back() == '0') {
      mantissa.pop_back();
    }
    if (mantissa.back() == '.') {
      mantissa.pop_back();
    }
  }
  return mantissa + scientific.substr(e);
}

}  // namespace

bool ParseFloat(std::string_view text, float& out) {
  if (!IsDecimal(text)) {
    return false;
  }
  const std::string copy(text);
  errno = 0;
  char* end = nullptr;
  const float value = std::strtof(copy.c_str(), &end);
  // Underflow to a subnormal or zero is still the nearest float; only overflow is refused.
  if (end != copy.c_str() + copy.size() || !std::isfinite(value) ||
      (errno == ERANGE && std::fabs(value) > 1.0f)) {
    return false;
  }
  out = value;
  return true;
}

std::string FloatText(float value) {
  if (std::isnan(value)) {
    return "nan";
  }
  if (std::isinf(value)) {
    return value < 0.0f ? "-inf" : "inf";
  }
  if (value == 0.0f) {
    return std::signbit(value) ? "-0" : "0";
  }
  // Nine significant digits always read back as the same float; the fewest that do win.
  std::string scientific;
  for (int digits = 1; digits <= 9; ++digits) {
    scientific = Scientific(value, digits);
    if (std::strtof(scientific.c_str(), nullptr) == value) {
      break;
    }
  }
  const std::string fixed = Fixed(value, scientific);
  const std::string exponent = TrimScientific(scientific);
  return fixed.size() <= exponent.size() ? fixed : exponent;
}

}  // namespace engine
