/*
 * Scrolls the credits up over the play background, then returns to the menu. The position comes
 * from the time since begin_credits, not from a frame count, so the speed does not depend on the
 * frame rate.
 */
#include "game/screens.h"

#include "clock/frame_clock.h"
#include "gfx/sprites.h"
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

}

void begin_credits()
{
    // ElapsedMs counts from start-up; the scroll must count from here.
    CreditsStartMs = ElapsedMs;
}

void run_credits_screen()
{
    draw_sprite(TextureTable[PlayBackgroundTexture], 0, 0, 1, 1, 0);
    draw_credits();
}

void draw_credits()
{
    // Subtracted as integers before the conversion, so a long-running clock costs the float no
    // precision.
    float scroll = float(ElapsedMs - CreditsStartMs) / MsPerScrollPixel;
    for (int line = 0; line < CreditLineCount; ++line) {
        float y = scroll - CreditLineSpacing * float(line);
        draw_text_centred(FontTable[GameFont], FrameWidth / 2, y, CreditLines[line], CreditScale);
    }
    // 1000 pixels at 20 ms each end the credits after 20 seconds.
    if (scroll >= CreditsEndScroll)
        Screen = MenuScreen;
}
