#pragma once
// The values of Screen, derived from the stage count.

#include "game/stages.h"

#include <cstdint>

// Screen values: the menu, then one play screen per stage, then the credits.
constexpr int32_t MenuScreen = 0;
constexpr int32_t stage_screen(int stage)
{
    return stage;
}
constexpr int32_t FirstStageScreen = stage_screen(FirstStage);
constexpr int32_t LastStageScreen = stage_screen(FirstStage + StageCount - 1);
constexpr int32_t CreditsScreen = LastStageScreen + 1;
constexpr bool is_stage_screen(int32_t screen)
{
    return screen >= FirstStageScreen && screen <= LastStageScreen;
}
constexpr int screen_stage(int32_t screen)
{
    return screen;
}
