#include "game/screens.h"

#include "app/frame_clock.h"
#include "gfx/text.h"

int64_t CreditsStartMs;
const std::string CreditLines[CreditLineCount] = {
    "Remerciement",
    "A monsieur TALVERN pour ce cours",
    "A tous ceux qui m'on donn\xE9 des bonnes id\xE9" "es",
    "A FODRIC pour avoir debugue quand ca foirait",
    "concepteur: BELMARO",
    "",
    "",
    "==========FIN=========",
    "",
    "",
};

namespace {

constexpr float MsPerScrollPixel = 20;     // 50 pixels a second
constexpr float CreditsEndScroll = 1000;   // the closing line near the top
constexpr float CreditLineSpacing = 50;

}

void begin_credits()
{
    // ElapsedMs counts from start-up; the scroll must count from here.
    CreditsStartMs = ElapsedMs;
}

void draw_credits()
{
    float scroll = float(ElapsedMs - CreditsStartMs) / MsPerScrollPixel;
    for (int line = 0; line < CreditLineCount; ++line)
        draw_text_centred(FontTable[GameFont], 512, scroll - CreditLineSpacing * float(line), CreditLines[line], 0.5f);
    if (scroll >= CreditsEndScroll)
        Screen = MenuScreen;
}
