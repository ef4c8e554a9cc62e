/*
 * Formats large numbers, animates labels and icons, and turns or finds transforms. Counting labels
 * run as a routine on the label itself, with each value passing through the number formatting,
 * while pulses and flying icons are built from tween sequences that go on after the call returns.
 * Callbacks that run later hold references and check them, since the label or icon may be gone by
 * then. The helpers keep no state of their own, but a label pulse changes a tween default that
 * later tweens share.
 */
#include "game/core/extensions.hpp"

#include <cmath>
#include <cstdlib>

#include "engine/random.hpp"
#include "engine/routine_scheduler.hpp"
#include "game/pools/orb_pool/orb_pool.hpp"
#include "tween/tweens.hpp"
#include "uikit/label.hpp"
#include "uikit/picture.hpp"
#include "uikit/ui_tweens.hpp"

namespace {

constexpr const char* kHairSpace = "\xE2\x80\x8A";

// Gives 0 to 180 degrees without a sign, and 0 when either vector has practically no length. The
// clamp keeps rounding from pushing the cosine outside the range acos accepts, which would give
// NaN.
float UnsignedAngle(glm::vec2 a, glm::vec2 b) {
  const float lengths = glm::length(a) * glm::length(b);
  if (lengths <= 1e-15f) {
    return 0.0f;
  }
  const float cosine = glm::clamp(glm::dot(a, b) / lengths, -1.0f, 1.0f);
  return glm::degrees(std::acos(cosine));
}

}  // namespace

// ---- Number text -------------------------------------------------------------------------

std::string Extensions::CutNumber(int64_t& number) {
  // Limits are tested from the largest down, so the first match is the strongest cut. Exactly
  // 10,000,000 stays whole, while 12,345,678 becomes 12345 with "K"; the division drops the
  // remainder. Negative numbers pass through unchanged.
  if (number > 10'000'000'000'000) {
    number /= 1'000'000'000;
    return character[3];
  }
  if (number > 10'000'000'000) {
    number /= 1'000'000;
    return character[2];
  }
  if (number > 10'000'000) {
    number /= 1'000;
    return character[1];
  }
  return character[0];
}

std::string Extensions::GetThiusendString(int32_t number, bool doobleSpace) {
  return GetThiusendString(static_cast<int64_t>(number), doobleSpace);
}

std::string Extensions::GetThiusendString(int64_t number, bool doobleSpace) {
  // This shortens the local number too, so the grouping below works on what is left: 12,345,678 is
  // grouped as 12 and 345, followed by "K".
  const std::string letter = CutNumber(number);
  if (number < 1000) {
    return std::to_string(number) + letter;
  }
  const std::string digits = std::to_string(number);
  const std::string separator = doobleSpace ? std::string(kHairSpace) + kHairSpace : kHairSpace;
  std::string text;
  int counted = 0;
  // Digits are taken from the last to the first, so that groups of three are counted from the
  // right.
  for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
    text.insert(text.begin(), *it);
    if (++counted % 3 == 0) {
      text.insert(0, separator);
    }
  }
  return text + letter;
}

// ---- Counting and pulsing labels -----------------------------------------------------------

void Extensions::ChangeNumberIncrease(uikit::Label* label, int64_t current, int64_t newValue,
                                      float time, int32_t countSteps) {
  ChangeNumberIncrease(label, current, newValue, time, "", "", countSteps);
}

void Extensions::ChangeNumberIncrease(uikit::Label* label, int64_t current, int64_t newValue,
                                      float time, std::string firstSymbol, std::string endSymbol,
                                      int32_t countSteps) {
  // Stops a count still running on this label, which would otherwise go on writing its own values
  // between the new ones.
  engine::Routines::StopAll(*label);
  engine::Routines::Start(*label, "StartNumber",
                          StartNumber(label, current, newValue, time, std::move(firstSymbol),
                                      std::move(endSymbol), countSteps));
}

engine::Routine Extensions::StartNumber(uikit::Label* label, int64_t current, int64_t newValue,
                                        float time, std::string firstSymbol, std::string endSymbol,
                                        int32_t countSteps) {
  // The trip through float can round distances above 2^24, but the last step writes newValue
  // itself, so the final text is exact.
  const auto difference = static_cast<int64_t>(
      static_cast<float>(newValue > current ? newValue - current : current - newValue));
  // No more steps than there are units to cover, so the whole-number step below is at least 1.
  // From 3 to 5 takes two steps, not fifteen.
  const int64_t count = difference > countSteps ? countSteps : difference;
  if (count == 0 || difference == 0) {
    co_await engine::NextFrame{};
    label->SetText(firstSymbol + GetThiusendString(newValue, false) + endSymbol);
    co_return;
  }
  // The remainder is left to the last pass. From 0 to 100 in 15 steps, the step is 6, the label
  // shows 6, 12 and so on up to 90, and then 100.
  int64_t step = difference / count;
  if (current >= newValue) {
    step = -step;
  }
  // A single step takes the other branch, because count - 1 would be zero.
  const float wait = count > 1 ? time / static_cast<float>(count - 1) : time / count;
  for (int64_t i = 0; i <= count; ++i) {
    if (i < count) {
      current += step;
    } else {
      current = newValue;
    }
    label->SetText(firstSymbol + GetThiusendString(current, false) + endSymbol);
    co_await engine::WaitForSeconds{wait};
  }
  co_await engine::NextFrame{};
}

void Extensions::ChangeNumberOnce(uikit::Label* label, int32_t newValue,
                                  const std::string& endSymbol, const std::string& startsymbol) {
  ChangeNumberOnce(label, newValue, 0.7f, endSymbol, startsymbol);
}

void Extensions::ChangeNumberOnce(uikit::Label* label, int32_t newValue, float time,
                                  const std::string& endSymbol, const std::string& startsymbol) {
  tween::Tweens& tweens = tween::Tweens::Current();
  // From here on every new tween runs on unscaled time, for the rest of the process.
  tweens.SetDefaultUnscaled(true);
  // The id is built from the label's handle, so a new pulse ends the one still running on the same
  // label and leaves other labels alone.
  const std::string id = "ChangeNumberOnce" + std::to_string(label->GetHandle().index);
  tweens.KillById(id);
  engine::Transform& transform = label->GetTransform();
  const std::string text = startsymbol + std::to_string(newValue) + endSymbol;
  engine::Ref<uikit::Label> target(label);
  // The text changes at the peak of the pulse, between growing and shrinking. With a time of 0.7
  // the label grows for 0.301 seconds and shrinks for 0.399.
  tweens.NewSequence()
      .Append(tweens.Scale(transform, 1.35f, time / 100.0f * 43.0f))
      .AppendCallback([target, text] {
        if (uikit::Label* live = target.Get()) {
          live->SetText(text);
        }
      })
      .Append(tweens.Scale(transform, 1.0f, time / 100.0f * 57.0f))
      .SetId(id);
}

// ---- Flying icons ------------------------------------------------------------------------

float Extensions::FlyIcon(engine::GameObject* /*target*/, const glm::vec3& ptStart,
                          const glm::vec3& ptEnd, engine::GameObject* objectToSpawn,
                          engine::Transform* parent, int32_t counts, float time, float scale) {
  // The flight takes 70% of the time passed in, and that shortened value is also what the caller
  // gets back, even when no icon is made. The staggered starts are not included in it.
  time *= 0.7f;
  if (counts <= 0) {
    return time;
  }
  tween::Tweens& tweens = tween::Tweens::Current();
  engine::RandomGenerator& random = engine::Engine::Current().GetRandom();
  float delay = 0.0f;
  for (int32_t i = 0; i < counts; ++i) {
    engine::GameObject* icon = OrbPoolObject::OrbPool::Spawn(objectToSpawn, parent);
    if (icon == nullptr) {
      break;
    }
    engine::Transform& transform = icon->GetTransform();
    transform.SetLocalScale({0.85f, 0.85f, 1.0f});
    transform.SetPosition({ptStart.x, ptStart.y, 0.0f});
    uikit::Picture* picture = icon->GetComponent<uikit::Picture>();

    engine::Ref<engine::GameObject> iconRef(icon);
    // With a flight time of 0.7, counted from the icon's own delay, it fades in by 0.15, lands at
    // 0.7, fades and shrinks from 0.75 to 0.89, and goes back to the pool at 1.01. The despawn
    // must come last, since the other tweens still use the transform.
    tween::Sequence fade = tweens.NewSequence();
    fade.AppendInterval(delay)
        .Append(uikit::Fade(*picture, 1.0f, 0.15f))
        .AppendInterval(time - 0.1f)
        .Append(uikit::Fade(*picture, 0.0f, 0.14f))
        .Join(tweens.Scale(transform, 0.5f, 0.14f))
        .AppendInterval(0.12f)
        .AppendCallback([iconRef] {
          if (engine::GameObject* live = iconRef.Get()) {
            live->SetActive(false);
            OrbPoolObject::OrbPool::Despawn(live);
          }
        });
    // The swell takes the first 30% of the flight time and then returns to 0.85, the size set at
    // spawning. A scale of 1 or less skips it.
    if (scale > 1.0f) {
      tweens.NewSequence()
          .Append(tweens.Scale(transform, scale, time * 0.3f))
          .Append(tweens.Scale(transform, 0.85f, time * 0.7f))
          .SetEase(tween::Ease::InQuad);
    }
    // Each icon draws its own sideways offset, so the icons don't all follow one path. Going out
    // takes 65% of the flight time and coming back 42%.
    const float sway = static_cast<float>(random.Range(-70, 70));
    tweens.NewSequence()
        .AppendInterval(delay)
        .Append(tweens.LocalMoveX(transform, sway, time / 5.0f * 3.25f))
        .Append(tweens.LocalMoveX(transform, 0.0f, time / 5.0f * 2.1f));
    tweens.NewSequence().AppendInterval(delay).Append(
        tweens.Move(transform, {ptEnd.x, ptEnd.y, 0.0f}, time).SetEase(tween::Ease::InSine));
    // Delays add up, so each icon starts roughly 50 to 80 milliseconds after the one before it.
    delay += static_cast<float>(random.Range(50, 80)) / 1000.0f;
  }
  return time;
}

// ---- Turning and searching ---------------------------------------------------------------

void Extensions::LookAt2D(engine::Transform& me, const glm::vec2& eye, const glm::vec2& target) {
  const glm::vec3 position = me.Position();
  const glm::vec2 to = target - glm::vec2(position.x, position.y);
  const float angle = UnsignedAngle(eye, to);
  // The first angle has no sign, so eye is also compared with the offset turned a quarter
  // counterclockwise. Under 90 degrees means eye lies on that side and must turn clockwise. For
  // eye (0, 1) and offset (1, 0), angle is 90 and side is 0, giving a turn of -90. A target at the
  // same position gives no turn.
  const float side = UnsignedAngle(eye, glm::vec2(-to.y, to.x));
  me.Rotate({0.0f, 0.0f, side < 90.0f ? -angle : angle});
}

void Extensions::LookAt2D(engine::Transform& me, const glm::vec2& eye,
                          const engine::Transform& target) {
  const glm::vec3 position = target.Position();
  LookAt2D(me, eye, glm::vec2(position.x, position.y));
}

void Extensions::LookAt2D(engine::Transform& me, const glm::vec2& eye,
                          const engine::GameObject& target) {
  LookAt2D(me, eye, target.GetTransform());
}

engine::Transform* Extensions::SearchChild(engine::Transform* target, const std::string& name) {
  if (target == nullptr) {
    return nullptr;
  }
  if (target->GetGameObject().Name() == name) {
    return target;
  }
  // A child's whole subtree is searched before its next sibling, so a deep match under an early
  // child wins over a direct child further on.
  for (int i = 0; i < target->ChildCount(); ++i) {
    if (engine::Transform* found = SearchChild(target->GetChild(i), name)) {
      return found;
    }
  }
  return nullptr;
}
