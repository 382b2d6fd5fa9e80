// What the real sound system mixes, captured through SDL's disk driver.

#include "sound/sound_bank.h"
#include "tests/sound/captured_mix.h"
#include "tests/sound/child_report.h"
#include "tests/sound/tone_wav.h"

#include <gtest/gtest.h>

#include <SDL.h>

namespace {

// About 0.023 ms, the smallest step in which a span can be measured.
constexpr double OneFrameMs = 1000.0 / MixFramesPerSecond;

size_t frames_in(int milliseconds)
{
    // The cast comes first so that the product is computed in size_t; 300 ms gives 13230 frames,
    // and a fraction of a frame is dropped.
    return static_cast<size_t>(milliseconds) * MixFramesPerSecond / 1000;
}

void expect_no_failure(const CapturedMix& mix)
{
    // A failed ASSERT leaves only this function; the calling test goes on.
    ASSERT_TRUE(mix.outcome.exited) << mix.outcome.standardError;
    EXPECT_EQ(mix.outcome.exitStatus, 0) << mix.outcome.standardError;
    EXPECT_FALSE(mix.outcome.errorFileWritten) << mix.outcome.errorFile;
}

struct ToneCase {
    int durationMs;
    int sampleRate; // of the file; the system converts it to the device's
};

class PlayedSlotTest : public ::testing::TestWithParam<ToneCase> {};

TEST_P(PlayedSlotTest, LeavesTheWholeToneInTheMix)
{
    const ToneCase tone = GetParam();
    CapturedMix mix = capture_mix([] {
        load_sound(SoundBank, "tone.wav", JumpSound);
        play_sound(SoundBank, JumpSound);
    },
                                  [tone] { write_tone_wav("tone.wav", tone.durationMs, tone.sampleRate); });
    expect_no_failure(mix);

    SoundSpan span = sound_span(mix.left);
    EXPECT_NEAR(span.milliseconds(), tone.durationMs, 2.0);
    // peak_between excludes its end, hence the + 1 to take in the last loud frame.
    EXPECT_NEAR(peak_between(mix.left, span.first, span.last + 1), ToneAmplitude, ToneAmplitude * 0.01);
    EXPECT_EQ(mix.right, mix.left) << "a mono sound plays on both sides";
}

// At 22050 Hz each frame of the file has to fill two frames of the mix. A wrong conversion would
// show as a span of half or double the duration.
INSTANTIATE_TEST_SUITE_P(Tones, PlayedSlotTest,
                         ::testing::Values(ToneCase{150, 22050}, ToneCase{400, 22050}, ToneCase{250, 44100}));

TEST(SoundMix, TwoRequestsForOneSlotPlayTogetherAndAddUp)
{
    constexpr int DurationMs = 300;
    CapturedMix mix = capture_mix([] {
        load_sound(SoundBank, "coin.wav", CoinSound);
        // Both requests reach the mixer in the same buffer, as two in one frame would.
        SDL_LockAudio();
        // The lock keeps the mixer from running between the two calls. Started together, the tones
        // are in step and their peaks add up to twice the amplitude; one after the other they
        // would last 600 ms.
        play_sound(SoundBank, CoinSound);
        play_sound(SoundBank, CoinSound);
        SDL_UnlockAudio();
    },
                                  [] { write_tone_wav("coin.wav", DurationMs); });
    expect_no_failure(mix);

    SoundSpan span = sound_span(mix.left);
    EXPECT_NEAR(span.milliseconds(), DurationMs, 2.0) << "the two overlap rather than follow each other";
    EXPECT_NEAR(peak_between(mix.left, span.first, span.last + 1), 2 * ToneAmplitude, ToneAmplitude * 0.02);
}

TEST(SoundMix, PlaysOnLaterFramesOverlapEachOnAChannelOfItsOwn)
{
    constexpr int DurationMs = 300;
    constexpr int GapMs = 100;
    CapturedMix mix = capture_mix([] {
        load_sound(SoundBank, "coin.wav", CoinSound);
        SoundVoice* first = nullptr;
        SoundVoice* second = nullptr;
        // Goes to the sound system directly because play_sound hands back no voice to query.
        sound_system_play(SoundBank.system, SoundBank.sounds[CoinSound], false, &first);
        uint32_t position = 0;
        // Waits on the voice's own position rather than on the clock, because the disk driver runs
        // faster than real time.
        while (position < GapMs) {
            SDL_Delay(1);
            sound_voice_position_ms(first, &position);
        }
        sound_system_play(SoundBank.system, SoundBank.sounds[CoinSound], false, &second);
        bool firstPlaying = false;
        bool secondPlaying = false;
        sound_voice_is_playing(first, &firstPlaying);
        sound_voice_is_playing(second, &secondPlaying);
        // The body runs in another process, so its results can reach the checks below only as
        // reported lines.
        report_to_parent("distinct", first != second);
        report_to_parent("both_playing", firstPlaying && secondPlaying);
    },
                                  [] { write_tone_wav("coin.wav", DurationMs); });
    expect_no_failure(mix);
    EXPECT_EQ(reported_value(mix.outcome, "distinct"), 1);
    EXPECT_EQ(reported_value(mix.outcome, "both_playing"), 1);

    // The second starts with the mixing buffer after the first passed GapMs.
    SoundSpan span = sound_span(mix.left);
    EXPECT_GT(span.milliseconds(), DurationMs + GapMs);
    EXPECT_LT(span.milliseconds(), DurationMs + GapMs + 60);
    // The second tone fills the last 300 ms of the span. If it starts at 110 ms, the span ends at
    // 410 and the first tone at 300, so the peak is taken between 110 and 300 ms, where both play.
    size_t secondStart = span.last + 1 - frames_in(DurationMs);
    EXPECT_NEAR(peak_between(mix.left, secondStart, span.first + frames_in(DurationMs)), 2 * ToneAmplitude,
                ToneAmplitude * 0.02)
        << "where both play, they add up";
}

TEST(SoundMix, AVoiceKeepsItsPositionPauseAndVolumeAndTheNextPlayStartsAfresh)
{
    constexpr int DurationMs = 200;
    CapturedMix mix = capture_mix([] {
        load_sound(SoundBank, "tone.wav", GrowSound);
        SoundSample* tone = SoundBank.sounds[GrowSound];
        SoundVoice* voice = nullptr;
        // Started paused, so that the volume is set before any of the tone is mixed.
        sound_system_play(SoundBank.system, tone, true, &voice);
        sound_voice_set_volume(voice, 0.5f);
        // Gives the mixer time to advance the voice if the pause did not hold.
        SDL_Delay(100);
        bool playing = false;
        // Starts at 1 so that the 0 expected below has to come from the query.
        uint32_t position = 1;
        sound_voice_is_playing(voice, &playing);
        sound_voice_position_ms(voice, &position);
        report_to_parent("paused_playing", playing);
        report_to_parent("paused_position", static_cast<long>(position));

        sound_voice_set_paused(voice, false);
        // The paused voice was reported as playing, which is what lets this loop begin.
        while (playing) {
            SDL_Delay(1);
            sound_voice_is_playing(voice, &playing);
        }
        sound_voice_position_ms(voice, &position);
        report_to_parent("final_position", static_cast<long>(position));

        SoundVoice* next = nullptr;
        // No volume is set for this play: the 0.5 given to the voice before must not carry over.
        // capture_mix waits for it to finish after the body returns.
        sound_system_play(SoundBank.system, tone, false, &next);
        report_to_parent("same_channel", next == voice);
    },
                                  [] { write_tone_wav("tone.wav", DurationMs); });
    expect_no_failure(mix);
    EXPECT_EQ(reported_value(mix.outcome, "paused_playing"), 1) << "a paused voice still counts as playing";
    EXPECT_EQ(reported_value(mix.outcome, "paused_position"), 0);
    EXPECT_NEAR(reported_value(mix.outcome, "final_position"), DurationMs, 1);
    EXPECT_EQ(reported_value(mix.outcome, "same_channel"), 1) << "the freed channel is the first free one";

    SoundSpan span = sound_span(mix.left);
    // The span runs over both plays, 8820 frames each: the first 8820 are measured at half volume
    // and the last 8820 at full.
    size_t toneFrames = frames_in(DurationMs);
    EXPECT_NEAR(peak_between(mix.left, span.first, span.first + toneFrames), ToneAmplitude / 2, ToneAmplitude * 0.02)
        << "the first play at half volume";
    EXPECT_NEAR(peak_between(mix.left, span.last + 1 - toneFrames, span.last + 1), ToneAmplitude, ToneAmplitude * 0.01)
        << "the next play on that channel at full volume";
    // Two plays that do not overlap last at least 400 ms, less one frame of tolerance. There is no
    // upper limit, since the silence between them depends on when the second one starts.
    EXPECT_GE(span.milliseconds(), 2 * DurationMs - OneFrameMs);
}

}
