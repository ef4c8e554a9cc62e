#pragma once

#include <array>
#include <string_view>

// The table keys that code looks up itself (texts that change while shown), beside those the
// labels of the scene carry in their UILocalization. Every table has each of them.
inline constexpr std::array<std::string_view, 5> kCodeTextKeys = {
    "settings_on", "settings_off", "pause_title", "pause_hint", "pause_hint_touch"};
