// The bank's own logic, against the recording stand-in of the sound system.

#include "sound/sound_bank.h"
#include "tests/sound/recording_sound_system.h"
#include "tests/support/child_process.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <sstream>

namespace {

using Calls = std::vector<std::string>;

// The text is Latin-1, one byte for each accented letter. The literal is split after \xE7 because
// a hex escape takes every hex digit that follows, and the next letter, a, is one.
const std::string FmodFailure = "Error FMOD mal cod\xE9 - CodeBlocks \xE7" "a pue.";

// Gives each test a bank that is empty and already started, with a call list that holds only what
// the test itself causes.
class SoundBankTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The reset comes first because starting the bank already uses the recorder. Clearing only
        // the calls at the end keeps waitedForStart set, so later calls are not recorded as
        // "unready".
        reset_sound_recorder();
        init_sound_bank();
        wait_for_sound_system(SoundBank);
        SoundRecorder.calls.clear();
    }
};

// ---- the per-frame update of the channel records

struct UpdateCase {
    const char* what;
    bool playing;
    uint32_t positionMs;
    // Position at which the voice is stopped; 0 means no stop, and then fadeMs has no effect
    // either.
    int32_t stopMs;
    // Length of the fade that ends at stopMs: a stop at 1000 with a fade of 400 starts fading at
    // 600.
    int32_t fadeMs;
    Calls callsAfterPosition; // what follows "is_playing a", "is_playing a", "position a"
    // Whether the update resets startMs, stopMs and fadeMs to 0, as it does once the stop is
    // reached.
    bool timesCleared;
};

class ChannelUpdateTest : public SoundBankTest, public ::testing::WithParamInterface<UpdateCase> {};

TEST_P(ChannelUpdateTest, FadesAndStopsByPosition)
{
    const UpdateCase& update = GetParam();
    SoundBank.volume = 0.75f; // not 1, so that a stop shows it restores the master volume
    SoundVoice voice{"a", update.playing, update.positionMs};
    // One filled record among empty ones, so every recorded call is about this voice. The start
    // time 123 plays no part in the expected calls; it only shows whether the times were cleared.
    SoundBank.channels[42] = SoundChannel{&voice, 123, update.stopMs, update.fadeMs};

    update_sound_channels(SoundBank);

    Calls expected = {"is_playing a"};
    // A voice that is not playing is asked once and then left alone, even when its position has
    // reached the stop.
    if (update.playing) {
        expected.insert(expected.end(), {"is_playing a", "position a"});
        expected.insert(expected.end(), update.callsAfterPosition.begin(), update.callsAfterPosition.end());
    }
    EXPECT_EQ(SoundRecorder.calls, expected);
    const SoundChannel& record = SoundBank.channels[42];
    EXPECT_EQ(record.channel, &voice) << "the record keeps its channel";
    if (update.timesCleared) {
        EXPECT_EQ(record.startMs, 0);
        EXPECT_EQ(record.stopMs, 0);
        EXPECT_EQ(record.fadeMs, 0);
    } else {
        EXPECT_EQ(record.startMs, 123);
        EXPECT_EQ(record.stopMs, update.stopMs);
        EXPECT_EQ(record.fadeMs, update.fadeMs);
    }
}

// The fade volume is (stopMs - positionMs) / fadeMs: at 800 it is (1000 - 800) / 400 = 0.5,
// whatever the master volume of 0.75. Past the stop it is not clamped, so 1200 gives -0.5, but the
// same update then pauses the voice and sets its volume back to 0.75. Without a fade no such
// volume is set, which also avoids dividing by zero.
INSTANTIATE_TEST_SUITE_P(
    Positions, ChannelUpdateTest,
    ::testing::Values(
        UpdateCase{"before the fade", true, 500, 1000, 400, {}, false},
        UpdateCase{"fade begins", true, 600, 1000, 400, {"set_volume a 1"}, false},
        UpdateCase{"half way down", true, 800, 1000, 400, {"set_volume a 0.5"}, false},
        UpdateCase{"a quarter left", true, 900, 1000, 400, {"set_volume a 0.25"}, false},
        UpdateCase{"at the stop", true, 1000, 1000, 400,
                   {"set_volume a 0", "set_paused a on", "set_volume a 0.75"}, true},
        UpdateCase{"past the stop", true, 1200, 1000, 400,
                   {"set_volume a -0.5", "set_paused a on", "set_volume a 0.75"}, true},
        UpdateCase{"stop without fade", true, 1000, 1000, 0, {"set_paused a on", "set_volume a 0.75"}, true},
        UpdateCase{"no stop, fade ignored", true, 900, 0, 400, {}, false},
        UpdateCase{"no stop, far past any fade", true, 5000, 0, 400, {}, false},
        UpdateCase{"not playing", false, 1000, 1000, 400, {}, false}),
    [](const ::testing::TestParamInfo<UpdateCase>& info) {
        // GoogleTest accepts only letters, digits and underscores in these names, so "before the
        // fade" becomes "before_the_fade". The names must also stay distinct after the
        // replacement.
        std::string name = info.param.what;
        for (char& c : name)
            if (!std::isalnum(static_cast<unsigned char>(c)))
                c = '_';
        return name;
    });

TEST_F(SoundBankTest, EmptyRecordsMakeNoCallWhateverTheirTimes)
{
    // The first and last slots are used, so both ends of the table are covered. Their times would
    // matter if the channel were not null.
    SoundBank.channels[0] = SoundChannel{nullptr, 5, 1000, 400};
    SoundBank.channels[SoundSlotCount - 1] = SoundChannel{nullptr, 0, 1, 0};
    for (int frame = 0; frame < 3; ++frame)
        update_sound_channels(SoundBank);
    EXPECT_TRUE(SoundRecorder.calls.empty());
}

TEST_F(SoundBankTest, UpdateServicesFilledRecordsInIndexOrder)
{
    SoundVoice late{"late", false, 0};
    SoundVoice early{"early", true, 10};
    // The later slot is filled first, so the expected order can only come from the index and not
    // from the order of filling.
    SoundBank.channels[SoundSlotCount - 1].channel = &late;
    SoundBank.channels[3].channel = &early;
    update_sound_channels(SoundBank);
    EXPECT_EQ(SoundRecorder.calls,
              (Calls{"is_playing early", "is_playing early", "position early", "is_playing late"}));
}

// ---- start-up and playing

TEST(SoundBankStartUp, OpensFiveHundredChannelsAndEmptiesTheBank)
{
    // Uses no fixture, because the calls made by init_sound_bank are themselves what is checked.
    // The bank is filled with leftovers first, so the empty slots seen afterwards prove that it
    // was cleared.
    reset_sound_recorder();
    SoundSample leftOver{"old.wav"};
    SoundVoice voice{"v", true, 0};
    SoundBank.volume = 0.1f;
    SoundBank.sounds[7] = &leftOver;
    SoundBank.channels[7] = SoundChannel{&voice, 1, 2, 3};

    init_sound_bank();

    // No wait and no sample creation appear here: init_sound_bank returns without waiting for the
    // start to finish.
    EXPECT_EQ(SoundRecorder.calls, (Calls{"create", "start 500"}));
    EXPECT_EQ(SoundBank.volume, 1.0f);
    for (int slot = 0; slot < SoundSlotCount; ++slot) {
        EXPECT_EQ(SoundBank.sounds[slot], nullptr) << slot;
        const SoundChannel& record = SoundBank.channels[slot];
        EXPECT_TRUE(!record.channel && !record.startMs && !record.stopMs && !record.fadeMs) << slot;
    }
}

TEST(SoundBankStartUp, AFailedStartEndsTheProcessOnlyWhenTheGameWaitsForIt)
{
    // The failure ends the process, so it has to happen in a child. The recorder's start still
    // succeeds and only the wait returns the error, so the line printed between the two must come
    // out before the message.
    ChildOutcome outcome = run_in_child([] {
        reset_sound_recorder();
        SoundRecorder.initResult = SoundErrorDevice;
        init_sound_bank();
        std::fputs("window opened\n", stderr); // what the game does meanwhile
        wait_for_sound_system(SoundBank);
        std::exit(0);
    });
    ASSERT_TRUE(outcome.exited);
    EXPECT_EQ(outcome.exitStatus, 1);
    // The error file holds the bare message, while standard error gets a line break after it.
    EXPECT_EQ(outcome.errorFile, FmodFailure);
    EXPECT_EQ(outcome.standardError, "window opened\n" + FmodFailure + "\n");
}

TEST_F(SoundBankTest, PlayRequestsPlayTheSlotsSoundEachTimeAndKeepNoChannel)
{
    SoundSample coin{"qex_piece.wav"};
    SoundBank.sounds[CoinSound] = &coin;
    play_sound(SoundBank, CoinSound);
    play_sound(SoundBank, CoinSound);
    // The empty slot reaches the sound system as a null sample, which the recorder refuses with
    // SoundErrorInvalidArgument. The test carries on after it, so a failed play does not end the
    // game as other failures do.
    play_sound(SoundBank, 8);              // an empty slot
    play_sound(SoundBank, -1);             // out of range: no slot at all
    play_sound(SoundBank, SoundSlotCount);
    EXPECT_EQ(SoundRecorder.calls, (Calls{"play qex_piece.wav", "play qex_piece.wav", "play nothing"}));
    for (const SoundChannel& record : SoundBank.channels)
        EXPECT_EQ(record.channel, nullptr);
}

// ---- failures of the sound system, all through check_fmod

TEST(CheckFmod, ReturnsOnSuccess)
{
    // Exit status 0 is only reached if check_fmod returns, since a failure would have ended the
    // child with 1.
    ChildOutcome outcome = run_in_child([] {
        check_fmod(SoundOk);
        std::exit(0);
    });
    ASSERT_TRUE(outcome.exited);
    EXPECT_EQ(outcome.exitStatus, 0);
    EXPECT_FALSE(outcome.errorFileWritten);
}

struct FailureCase {
    const char* what;
    // A plain function pointer, so the lambdas in the table cannot capture anything; each one sets
    // up its failure through the global recorder and bank.
    void (*run)();
};

class SoundSystemFailureTest : public ::testing::TestWithParam<FailureCase> {};

TEST_P(SoundSystemFailureTest, EndsWithTheLatin1Message)
{
    const FailureCase& failure = GetParam();
    ChildOutcome outcome = run_in_child([&failure] {
        // Reset before the case runs, because the cases set their failing results themselves.
        reset_sound_recorder();
        failure.run();
    });
    ASSERT_TRUE(outcome.exited) << failure.what;
    EXPECT_EQ(outcome.exitStatus, 1) << failure.what;
    EXPECT_EQ(outcome.errorFile, FmodFailure) << failure.what;
}

INSTANTIATE_TEST_SUITE_P(
    Failures, SoundSystemFailureTest,
    ::testing::Values(
        FailureCase{"a failing code", [] { check_fmod(SoundErrorDevice); }},
        FailureCase{"the system cannot start, at the first sound loaded",
                    [] {
                        // init_sound_bank gets past this result; it is load_sound that waits for
                        // the start and so meets the failure.
                        SoundRecorder.initResult = SoundErrorDevice;
                        init_sound_bank();
                        load_sound(SoundBank, "debut.wav", 1);
                    }},
        FailureCase{"a file that is not a sound",
                    [] {
                        init_sound_bank();
                        // The file has to exist for the case to be about its content. The recorder
                        // never reads it, so sampleResult stands for the refusal.
                        write_whole_file("noise.wav", "not a wave file");
                        SoundRecorder.sampleResult = SoundErrorFile;
                        load_sound(SoundBank, "noise.wav", 1);
                    }},
        FailureCase{"a channel query fails",
                    [] {
                        init_sound_bank();
                        static SoundVoice voice{"v", true, 0};
                        SoundBank.channels[9].channel = &voice;
                        // Set after the bank has started; the first is_playing call of the update
                        // then returns the error.
                        SoundRecorder.voiceResult = SoundErrorInvalidArgument;
                        update_sound_channels(SoundBank);
                    }}));

// ---- loading the game's sounds

// The recorder's calls are printed at exit, so that a child that ends with
// a message still tells which sounds it created first.
void print_recorded_calls()
{
    for (const std::string& call : SoundRecorder.calls)
        std::fprintf(stderr, "call: %s\n", call.c_str());
}

// The child's lines that begin with the prefix, without it.
Calls lines_after(const std::string& prefix, const std::string& standardError)
{
    Calls found;
    std::istringstream lines(standardError);
    for (std::string line; std::getline(lines, line);)
        if (line.rfind(prefix, 0) == 0)
            found.push_back(line.substr(prefix.size()));
    return found;
}

Calls recorded_calls(const std::string& standardError)
{
    return lines_after("call: ", standardError);
}

// Loads the game's sounds in a child whose directory holds each listed file except the one at
// missingIndex; -1 leaves none out. The child reports on standard error which slots were filled
// and which calls were made.
ChildOutcome load_game_sounds_with_files(int missingIndex, uint64_t sampleBytes = RecordedBytesPerSecond)
{
    return run_in_child(
        [sampleBytes] {
            reset_sound_recorder();
            // Must follow the reset, which would put the default length back.
            SoundRecorder.sampleBytes = sampleBytes;
            init_sound_bank();
            // Drops the calls of the start-up, so the printed list begins with the first sound
            // loaded.
            SoundRecorder.calls.clear();
            // Registered before the loading, because a missing or overlong sound ends the process
            // inside load_game_sounds and the lines after it never run.
            std::atexit(print_recorded_calls);
            load_game_sounds();
            for (int slot = 0; slot < SoundSlotCount; ++slot)
                if (SoundBank.sounds[slot])
                    std::fprintf(stderr, "slot %d: %s\n", slot, SoundBank.sounds[slot]->path.c_str());
            std::exit(0);
        },
        [missingIndex] {
            for (int index = 0; index < GameSoundCount; ++index)
                if (index != missingIndex)
                    write_whole_file(GameSoundFiles[index].file, "RIFF");
        });
}

TEST(GameSounds, LoadsTheListedFilesIntoTheirSlotsInOrder)
{
    ChildOutcome outcome = load_game_sounds_with_files(-1);
    ASSERT_TRUE(outcome.exited);
    EXPECT_EQ(outcome.exitStatus, 0);
    EXPECT_FALSE(outcome.errorFileWritten);
    Calls created;
    // Each sound is created and then measured before the next one is touched. The lines carry no
    // "unready" prefix, so the comparison also proves that the loading waited for the start.
    for (const GameSoundFile& sound : GameSoundFiles) {
        created.push_back(std::string("create_sample ") + sound.file);
        created.push_back(std::string("length ") + sound.file);
    }
    EXPECT_EQ(recorded_calls(outcome.standardError), created);
    // Each slot's file, written out: the game's events play slots, and the
    // data a player installs names the files.
    const Calls slots = {"1: debut.wav",   "2: qef_gameover.wav", "3: qef_tovikdie.wav", "4: qex_tovik-retrecit.wav",
                         "5: qex_piece.wav", "6: qex_saut.wav",   "7: qex_super-tovik.wav"};
    EXPECT_EQ(lines_after("slot ", outcome.standardError), slots) << "no other slot is filled";
    EXPECT_STREQ(sound_file(CoinSound), "qex_piece.wav");
    EXPECT_STREQ(sound_file(JumpSound), "qex_saut.wav");
}

class MissingGameSoundTest : public ::testing::TestWithParam<int> {};

TEST_P(MissingGameSoundTest, EndsWithItsNameAfterCreatingOnlyTheSoundsBeforeIt)
{
    int missing = GetParam();
    ChildOutcome outcome = load_game_sounds_with_files(missing);
    ASSERT_TRUE(outcome.exited);
    EXPECT_EQ(outcome.exitStatus, 1);
    EXPECT_EQ(outcome.errorFile, GameSoundFiles[missing].file);
    Calls createdBefore;
    // With missing = 2 this expects four calls, a create and a length for each of the files 0 and
    // 1, and nothing for the missing file or those after it.
    for (int index = 0; index < missing; ++index) {
        createdBefore.push_back(std::string("create_sample ") + GameSoundFiles[index].file);
        createdBefore.push_back(std::string("length ") + GameSoundFiles[index].file);
    }
    EXPECT_EQ(recorded_calls(outcome.standardError), createdBefore);
}

// 0 is "debut.wav": nothing at all may be created before it fails.
INSTANTIATE_TEST_SUITE_P(EachFile, MissingGameSoundTest, ::testing::Range(0, GameSoundCount));

TEST(GameSounds, LongerThanAMinuteTogetherEndAtTheSoundThatGoesOverByASingleFrame)
{
    // Seven sounds of a seventh of a minute each fit exactly; one stereo
    // frame more on each, 8.571 ms rounded down, goes over.
    const uint64_t seventhOfAMinute = 60 * RecordedBytesPerSecond / GameSoundCount;
    // Guards the premise that the division leaves no remainder: 60 * 176400 = 10584000 bytes, and
    // 7 times 1512000 is exactly that.
    ASSERT_EQ(seventhOfAMinute * GameSoundCount, 60 * RecordedBytesPerSecond);
    ChildOutcome fits = load_game_sounds_with_files(-1, seventhOfAMinute);
    EXPECT_EQ(fits.exitStatus, 0);
    // Six of these sounds still fit, and the seventh brings the total to 28 bytes over. A sum of
    // whole milliseconds would be 7 * 8571 = 59997 and miss it, so the total has to be kept more
    // finely.
    ChildOutcome over = load_game_sounds_with_files(-1, seventhOfAMinute + 4);
    ASSERT_TRUE(over.exited);
    EXPECT_EQ(over.exitStatus, 1);
    const std::string last = GameSoundFiles[GameSoundCount - 1].file;
    EXPECT_EQ(over.errorFile, last + " : sons trop longs, plus de 60 s pour tous les sons du jeu");
    Calls calls = recorded_calls(over.standardError);
    ASSERT_FALSE(calls.empty());
    // The length of the last sound is the final call, so the total is checked as soon as each
    // length is known.
    EXPECT_EQ(calls.back(), "length " + last);
}

TEST(GameSounds, ASoundTooLongEndsWithItsPathAndTheLimitAndOtherFailuresKeepTheirText)
{
    // The recorder returns each code whatever the file holds, so the two runs differ only in the
    // result. Only SoundErrorTooLong gets a text with the path; the other code keeps the general
    // message.
    for (int result : {SoundErrorTooLong, SoundErrorFile}) {
        ChildOutcome outcome = run_in_child(
            [result] {
                reset_sound_recorder();
                init_sound_bank();
                SoundRecorder.sampleResult = result;
                load_sound(SoundBank, "long.wav", 3);
            },
            [] { write_whole_file("long.wav", "RIFF"); });
        ASSERT_TRUE(outcome.exited);
        EXPECT_EQ(outcome.exitStatus, 1);
        EXPECT_EQ(outcome.errorFile, result == SoundErrorTooLong ? "long.wav : son trop long, plus de 30 s" : FmodFailure);
    }
}

}
