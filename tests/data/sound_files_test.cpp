// The game's sounds: 16-bit mono PCM at 44.1 kHz, of the lengths their
// moments call for, with headroom and no click at either end, and loadable
// by the game's sound system.

#include "platform/sound_system.h"
#include "sound/sound_files.h"
#include "tests/data/data_files.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

namespace {

// How loud a sound may be follows how often it comes: the fanfare of a new
// game once, the jump and the coin all the time.
enum class Role { Fanfare, Event, Frequent };

struct SoundFile {
    const char* name;
    double shortestSeconds;
    double longestSeconds;
    Role role;
};

const SoundFile SoundFiles[] = {
    {sound_file(StartSound), 1.0, 2.0, Role::Fanfare},
    {sound_file(GameOverSound), 2.0, 3.0, Role::Event},
    {sound_file(BackToMenuSound), 0.3, 1.2, Role::Event},
    {sound_file(ShrinkSound), 0.3, 0.99, Role::Event},
    {sound_file(CoinSound), 0.2, 0.45, Role::Frequent},
    {sound_file(JumpSound), 0.15, 0.35, Role::Frequent},
    {sound_file(GrowSound), 0.7, 1.3, Role::Event},
};

// Every sound the game loads has its row above, and no row names another file.
TEST(SoundFiles, EveryListedSoundHasItsExpectations)
{
    ASSERT_EQ(std::size(SoundFiles), size_t(GameSoundCount));
    for (const GameSoundFile& listed : GameSoundFiles)
        EXPECT_TRUE(std::any_of(std::begin(SoundFiles), std::end(SoundFiles),
                                [&](const SoundFile& sound) { return std::string(sound.name) == listed.file; }))
            << listed.file;
}

constexpr int FullScale = 32767;
constexpr uint32_t HeaderSize = 44;

struct Wav {
    FileBytes bytes;
    std::vector<int16_t> samples;
};

Wav read_wav(const std::string& name)
{
    Wav wav;
    wav.bytes = read_bytes(built_file(name));
    for (size_t offset = HeaderSize; offset + 1 < wav.bytes.size(); offset += 2)
        wav.samples.push_back(static_cast<int16_t>(u16_le(wav.bytes, offset)));
    return wav;
}

// RMS level in dB below full scale, as sox's "stats" gives it.
double rms_level(const std::vector<int16_t>& samples)
{
    double sum = 0;
    for (int16_t sample : samples)
        sum += static_cast<double>(sample) * sample;
    return 10 * std::log10(sum / samples.size() / (32768.0 * 32768.0));
}

// RMS level, in dB of full scale, of what lies above 17 kHz, through a
// windowed-sinc high-pass (Blackman, 127 taps: below 16 kHz it lets through
// less than -70 dB).
double level_above_17_khz(const std::vector<int16_t>& samples)
{
    constexpr double Pi = 3.14159265358979323846;
    constexpr int Taps = 127, Middle = Taps / 2;
    constexpr double Cutoff = 17000.0 / 44100;   // cycles per sample
    std::vector<double> lowPass(Taps);
    double sum = 0;
    for (int n = 0; n < Taps; ++n) {
        const double offset = n - Middle;
        const double sinc = offset == 0 ? 2 * Cutoff : std::sin(2 * Pi * Cutoff * offset) / (Pi * offset);
        const double turn = 2 * Pi * n / (Taps - 1);
        const double window = 0.42 - 0.5 * std::cos(turn) + 0.08 * std::cos(2 * turn);
        lowPass[n] = sinc * window;
        sum += lowPass[n];
    }
    double squares = 0;
    size_t count = 0;
    for (size_t i = Taps; i < samples.size(); ++i, ++count) {
        double low = 0;
        for (int n = 0; n < Taps; ++n)
            low += lowPass[n] / sum * samples[i - n];
        const double high = samples[i - Middle] - low;
        squares += high * high;
    }
    return 10 * std::log10(squares / count / (32768.0 * 32768.0) + 1e-30);
}

class SoundFileTest : public testing::TestWithParam<SoundFile> {};

TEST_P(SoundFileTest, IsMono16BitPcmAt44100Hz)
{
    const FileBytes bytes = read_wav(GetParam().name).bytes;
    ASSERT_GE(bytes.size(), HeaderSize);
    EXPECT_EQ(four_cc(bytes, 0), "RIFF");
    EXPECT_EQ(u32_le(bytes, 4), bytes.size() - 8);
    EXPECT_EQ(four_cc(bytes, 8), "WAVE");
    EXPECT_EQ(four_cc(bytes, 12), "fmt ");
    EXPECT_EQ(u32_le(bytes, 16), 16u);
    EXPECT_EQ(u16_le(bytes, 20), 1);        // PCM
    EXPECT_EQ(u16_le(bytes, 22), 1);        // mono
    EXPECT_EQ(u32_le(bytes, 24), 44100u);
    EXPECT_EQ(u32_le(bytes, 28), 88200u);   // bytes per second
    EXPECT_EQ(u16_le(bytes, 32), 2);
    EXPECT_EQ(u16_le(bytes, 34), 16);
    EXPECT_EQ(four_cc(bytes, 36), "data");
    EXPECT_EQ(u32_le(bytes, 40), bytes.size() - HeaderSize);
}

TEST_P(SoundFileTest, LastsAsLongAsItsMomentCallsFor)
{
    const double seconds = read_wav(GetParam().name).samples.size() / 44100.0;
    EXPECT_GE(seconds, GetParam().shortestSeconds);
    EXPECT_LE(seconds, GetParam().longestSeconds);
}

// Two plays of the same sound overlap in the game; at half scale they still fit.
TEST_P(SoundFileTest, IsClearlyAudibleWithHeadroomForTwoOverlappingPlays)
{
    const std::vector<int16_t> samples = read_wav(GetParam().name).samples;
    ASSERT_FALSE(samples.empty());
    int peak = 0;
    for (int16_t sample : samples)
        peak = std::max(peak, std::abs(static_cast<int>(sample)));
    EXPECT_LE(peak, FullScale / 2);
    EXPECT_GE(peak, FullScale / 5);
}

// A wave that is not band-limited folds its partials above half the sample
// rate back down, where a falling sweep grows tones running upwards; ours
// stop at 15 kHz, so the top band holds nothing but rounding.
TEST_P(SoundFileTest, HoldsNothingAbove17KHz)
{
    const std::vector<int16_t> samples = read_wav(GetParam().name).samples;
    ASSERT_FALSE(samples.empty());
    EXPECT_LT(level_above_17_khz(samples), rms_level(samples) - 60);
}

TEST_P(SoundFileTest, FadesInAndOutFromSilence)
{
    const std::vector<int16_t> samples = read_wav(GetParam().name).samples;
    constexpr size_t OneMillisecond = 44;
    ASSERT_GT(samples.size(), 2 * OneMillisecond);
    EXPECT_EQ(samples.front(), 0);
    EXPECT_EQ(samples.back(), 0);
    for (size_t i = 0; i < OneMillisecond; ++i) {
        EXPECT_LT(std::abs(samples[i]), FullScale / 16) << "sample " << i;
        EXPECT_LT(std::abs(samples[samples.size() - 1 - i]), FullScale / 16) << "sample " << i << " from the end";
    }
}

TEST_P(SoundFileTest, LoadsThroughTheGamesSoundSystem)
{
    // Nothing to hear in a test; the silent driver still decodes the file.
    // Like the game's, the system and its samples live until the process ends.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    static SoundSystem* system = nullptr;
    static auto* samples = new std::vector<SoundSample*>;
    if (!system) {
        ASSERT_EQ(sound_system_create(&system), SoundOk);
        ASSERT_EQ(sound_system_init(system, 4), SoundOk);
    }
    SoundSample* sample = nullptr;
    EXPECT_EQ(sound_system_create_sample(system, built_file(GetParam().name).c_str(), &sample), SoundOk);
    EXPECT_NE(sample, nullptr);
    samples->push_back(sample);
}

// The jump and the coin at least 3 dB under the fanfare, the others between.
TEST(SoundLoudness, FollowsHowOftenEachSoundComes)
{
    double fanfare = 0, loudestFrequent = -1000;
    for (const SoundFile& sound : SoundFiles) {
        if (sound.role == Role::Fanfare)
            fanfare = rms_level(read_wav(sound.name).samples);
        if (sound.role == Role::Frequent)
            loudestFrequent = std::max(loudestFrequent, rms_level(read_wav(sound.name).samples));
    }
    EXPECT_LE(loudestFrequent, fanfare - 3);
    for (const SoundFile& sound : SoundFiles)
        if (sound.role == Role::Event) {
            const double level = rms_level(read_wav(sound.name).samples);
            EXPECT_LE(level, fanfare) << sound.name;
            EXPECT_GE(level, loudestFrequent) << sound.name;
        }
}

INSTANTIATE_TEST_SUITE_P(GeneratedSounds, SoundFileTest, testing::ValuesIn(SoundFiles),
                         [](const testing::TestParamInfo<SoundFile>& info) {
                             std::string name = info.param.name;
                             name = name.substr(0, name.find('.'));
                             std::replace(name.begin(), name.end(), '-', '_');
                             return name;
                         });

}
