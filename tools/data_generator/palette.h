#pragma once
// The one palette every picture of the game is drawn from. None of these is
// pure black, which the sprites keep for their transparent background.

#include "tools/data_generator/image.h"

namespace Palette {

constexpr Rgb Outline = {12, 12, 20};
constexpr Rgb Night = {28, 24, 48};
constexpr Rgb White = {244, 244, 236};

constexpr Rgb Skin = {240, 190, 146};
constexpr Rgb SkinShade = {196, 136, 100};

constexpr Rgb Gold = {250, 204, 64};
constexpr Rgb GoldShade = {204, 142, 34};
constexpr Rgb GoldLight = {255, 240, 150};

constexpr Rgb Blue = {56, 116, 226};
constexpr Rgb BlueDark = {34, 60, 148};
constexpr Rgb BlueLight = {132, 196, 255};
constexpr Rgb Cyan = {196, 244, 255};

constexpr Rgb Red = {214, 40, 44};
constexpr Rgb RedDark = {132, 22, 34};
constexpr Rgb RedLight = {248, 104, 90};
constexpr Rgb Orange = {250, 146, 40};
constexpr Rgb Yellow = {255, 232, 84};

constexpr Rgb Brick = {178, 76, 48};
constexpr Rgb BrickDark = {118, 44, 32};
constexpr Rgb BrickLight = {218, 116, 74};
constexpr Rgb Mortar = {196, 182, 158};
constexpr Rgb MortarShade = {146, 130, 110};

constexpr Rgb Stone = {122, 134, 152};
constexpr Rgb StoneDark = {78, 88, 108};
constexpr Rgb StoneLight = {172, 184, 200};
constexpr Rgb Steel = {214, 224, 236};

constexpr Rgb Leather = {128, 82, 48};
constexpr Rgb LeatherDark = {84, 52, 32};
constexpr Rgb Olive = {118, 150, 74};
constexpr Rgb OliveDark = {72, 98, 46};
constexpr Rgb OliveLight = {160, 190, 102};

constexpr Rgb Fur = {92, 70, 64};
constexpr Rgb FurDark = {56, 42, 42};
constexpr Rgb FurLight = {136, 108, 96};

constexpr Rgb Cream = {238, 226, 196};
constexpr Rgb CreamShade = {196, 180, 150};

// The play sky, its clouds and its hills stay dark enough for white text
// over them (WCAG 3 : 1, for large text); only the clouds' rims are lighter.
constexpr Rgb SkyHigh = {46, 96, 178};
constexpr Rgb SkyMiddle = {68, 120, 194};
constexpr Rgb SkyLow = {92, 142, 206};
constexpr Rgb CloudRim = {156, 184, 226};
constexpr Rgb Cloud = {110, 142, 200};
constexpr Rgb CloudShade = {86, 118, 182};
constexpr Rgb HillFar = {94, 144, 154};
constexpr Rgb HillNear = {80, 138, 98};
constexpr Rgb Grass = {64, 120, 72};

constexpr Rgb DuskHigh = {22, 16, 44};
constexpr Rgb DuskMiddle = {58, 34, 82};
constexpr Rgb DuskLow = {150, 64, 92};
constexpr Rgb Horizon = {226, 118, 72};
constexpr Rgb Silhouette = {16, 12, 30};
constexpr Rgb WindowGlow = {250, 196, 92};

}
