#pragma once

#include <cstdint>

// The placements of rewarded videos.
enum class ListRewardAds : int32_t { FinishWindow = 0 };
