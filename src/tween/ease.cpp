/*
 * Computes eased progress from closed formulas and converts eases to and from their names. The
 * power eases share three helpers that differ only in the exponent passed. Both name functions use
 * an ease's numeric value as its position in one table, so the table must follow the enum's order.
 */
#include "tween/ease.hpp"

#include <array>
#include <cmath>
#include <numbers>

namespace tween {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
// Overshoot of the Back eases (about 10 %).
constexpr float kBack = 1.70158f;
constexpr float kBackInOut = kBack * 1.525f;

constexpr std::array<std::string_view, 19> kNames = {
    "Linear",  "InSine",    "OutSine",    "InOutSine", "InQuad",   "OutQuad",    "InOutQuad",
    "InCubic", "OutCubic",  "InOutCubic", "InQuart",   "OutQuart", "InOutQuart", "InExpo",
    "OutExpo", "InOutExpo", "InBack",     "OutBack",   "InOutBack"};

// Compares only the count, using the last enumerator: a forgotten name fails to compile, but two
// swapped names do not.
static_assert(static_cast<size_t>(Ease::InOutBack) + 1 == kNames.size());

float Power(float t, int n) {
  float r = 1.0f;
  for (int i = 0; i < n; ++i) {
    r *= t;
  }
  return r;
}

float In(float t, int n) {
  return Power(t, n);
}
// The In curve mirrored in both time and value: Out(0.25, 2) = 1 - 0.75 * 0.75 = 0.4375.
float Out(float t, int n) {
  return 1.0f - Power(1.0f - t, n);
}
float InOut(float t, int n) {
  return t < 0.5f ? Power(2.0f, n - 1) * Power(t, n) : 1.0f - Power(2.0f - 2.0f * t, n) / 2.0f;
}

}  // namespace

float Evaluate(Ease ease, float t) {
  // Exact ends are returned here because some formulas miss them: InExpo would give 2^-10 at t =
  // 0.
  if (t <= 0.0f) {
    return 0.0f;
  }
  if (t >= 1.0f) {
    return 1.0f;
  }
  switch (ease) {
    case Ease::Linear:
      return t;
    case Ease::InSine:
      return 1.0f - std::cos(t * kPi / 2.0f);
    case Ease::OutSine:
      return std::sin(t * kPi / 2.0f);
    case Ease::InOutSine:
      return (1.0f - std::cos(kPi * t)) / 2.0f;
    case Ease::InQuad:
      return In(t, 2);
    case Ease::OutQuad:
      return Out(t, 2);
    case Ease::InOutQuad:
      return InOut(t, 2);
    case Ease::InCubic:
      return In(t, 3);
    case Ease::OutCubic:
      return Out(t, 3);
    case Ease::InOutCubic:
      return InOut(t, 3);
    case Ease::InQuart:
      return In(t, 4);
    case Ease::OutQuart:
      return Out(t, 4);
    case Ease::InOutQuart:
      return InOut(t, 4);
    case Ease::InExpo:
      return std::exp2(10.0f * t - 10.0f);
    case Ease::OutExpo:
      return 1.0f - std::exp2(-10.0f * t);
    case Ease::InOutExpo:
      return t < 0.5f ? std::exp2(20.0f * t - 10.0f) / 2.0f
                      : (2.0f - std::exp2(-20.0f * t + 10.0f)) / 2.0f;
    case Ease::InBack:
      return (kBack + 1.0f) * t * t * t - kBack * t * t;
    case Ease::OutBack: {
      const float u = t - 1.0f;
      return 1.0f + (kBack + 1.0f) * u * u * u + kBack * u * u;
    }
    case Ease::InOutBack: {
      if (t < 0.5f) {
        const float u = 2.0f * t;
        return u * u * ((kBackInOut + 1.0f) * u - kBackInOut) / 2.0f;
      }
      // Here u runs from -1 to 0, so the second half mirrors the first and lands on 1.
      const float u = 2.0f * t - 2.0f;
      return (u * u * ((kBackInOut + 1.0f) * u + kBackInOut) + 2.0f) / 2.0f;
    }
  }
  return t;
}

std::string_view EaseName(Ease ease) {
  const auto index = static_cast<size_t>(ease);
  return index < kNames.size() ? kNames[index] : std::string_view();
}

// The match is exact, case included; on failure ease keeps the caller's value.
bool TryParseEase(std::string_view name, Ease& ease) {
  for (size_t i = 0; i < kNames.size(); ++i) {
    if (kNames[i] == name) {
      ease = static_cast<Ease>(i);
      return true;
    }
  }
  return false;
}

}  // namespace tween
