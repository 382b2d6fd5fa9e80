#include "game/screens.h"

int32_t Screen = MenuScreen;
// Before any game there is only the first stage to go back to.
int32_t LastPlayScreen = FirstStageScreen;
