#pragma once

#include <array>
#include <string_view>

// The table keys that code looks up itself (texts that change while shown), beside those the
// labels of the scene carry in their UILocalization. Every table has each of them.
inline constexpr std::array<std::string_view, 21> kCodeTextKeys = {"settings_on",
                                                                   "settings_off",
                                                                   "pause_title",
                                                                   "pause_hint",
                                                                   "video_title",
                                                                   "video_countdown",
                                                                   "video_earned",
                                                                   "save_problem_title",
                                                                   "progress_moved_title",
                                                                   "progress_moved_reason",
                                                                   "results_accuracy",
                                                                   "results_run",
                                                                   "results_record",
                                                                   "start_records",
                                                                   "start_records_expert",
                                                                   "hand_accept",
                                                                   "hand_deny",
                                                                   "pause_hint_touch",
                                                                   "update_ready",
                                                                   "turn_upright",
                                                                   "turn_paused"};
