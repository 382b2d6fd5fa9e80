// Without a sound device the game still starts: sound plays silently, in
// real time, and standard error says once, in French, that sound is off.

#include "sound/sound_bank.h"
#include "tests/sound/child_report.h"
#include "tests/sound/tone_wav.h"

#include <gtest/gtest.h>

#include <SDL.h>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>

namespace {

constexpr int ToneMs = 300;
// In French, like every text of the game.
const std::string SoundOffWarning = "Pas de carte son (";
const std::string SoundOffEnd = ") : le jeu reste muet.\n";

size_t occurrences(const std::string& text, const std::string& part)
{
    size_t count = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size()))
        ++count;
    return count;
}

struct UnusableDevice {
    const char* what;
    const char* driver;
    const char* diskFile; // for the disk driver; null: not set
    const char* alsaDevice; // for the ALSA driver; null: its default
};

class NoSoundDeviceTest : public ::testing::TestWithParam<UnusableDevice> {};

TEST_P(NoSoundDeviceTest, SoundsPlaySilentlyInRealTimeAndTheWarningAppearsOnce)
{
    const UnusableDevice device = GetParam();
    ChildOutcome outcome = run_in_child(
        [&device] {
            setenv("SDL_AUDIODRIVER", device.driver, 1);
            if (device.diskFile)
                setenv("SDL_DISKAUDIOFILE", device.diskFile, 1);
            if (device.alsaDevice)
                setenv("AUDIODEV", device.alsaDevice, 1);
            init_sound_bank();
            load_sound(SoundBank, "tone.wav", StartSound);
            for (int frame = 0; frame < 3; ++frame) {
                play_sound(SoundBank, StartSound);
                update_sound_channels(SoundBank);
            }

            SoundVoice* voice = nullptr;
            Uint32 start = SDL_GetTicks();
            sound_system_play(SoundBank.system, SoundBank.sounds[StartSound], false, &voice);
            bool playing = true;
            while (playing && SDL_GetTicks() - start < 5000) {
                SDL_Delay(5);
                sound_voice_is_playing(voice, &playing);
            }
            uint32_t position = 0;
            sound_voice_position_ms(voice, &position);
            report_to_parent("elapsed", static_cast<long>(SDL_GetTicks() - start));
            report_to_parent("position", static_cast<long>(position));
            std::exit(0);
        },
        [] { write_tone_wav("tone.wav", ToneMs); });

    ASSERT_TRUE(outcome.exited) << outcome.standardError;
    EXPECT_EQ(outcome.exitStatus, 0) << outcome.standardError;
    EXPECT_FALSE(outcome.errorFileWritten) << outcome.errorFile;
    EXPECT_EQ(occurrences(outcome.standardError, SoundOffWarning), 1u) << outcome.standardError;
    EXPECT_EQ(occurrences(outcome.standardError, SoundOffEnd), 1u) << outcome.standardError;
    // Our line and the child's figures only: the sound library's own complaints are not printed.
    EXPECT_EQ(occurrences(outcome.standardError, "\n"), 1u + occurrences(outcome.standardError, "="))
        << outcome.standardError;
    EXPECT_NEAR(reported_value(outcome, "position"), ToneMs, 1);
    // The silent device consumes the mix at the pace of a real one (less its first two buffers).
    long elapsed = reported_value(outcome, "elapsed");
    EXPECT_GT(elapsed, ToneMs - 100);
    EXPECT_LT(elapsed, ToneMs + 3000);
}

INSTANTIATE_TEST_SUITE_P(
    Devices, NoSoundDeviceTest,
    ::testing::Values(UnusableDevice{"a driver that does not exist", "no-such-driver", nullptr, nullptr},
                      UnusableDevice{"a driver that cannot open", "disk", "/nonexistent-directory/mix.raw", nullptr},
                      UnusableDevice{"an ALSA card that does not exist", "alsa", nullptr, "hw:99"}));

// A server that takes the connection and never answers, as a frozen one does.
struct SilentServer {
    std::string address;
    int listening;
};

SilentServer listen_without_answering(const std::string& path)
{
    int listening = socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un name{};
    name.sun_family = AF_UNIX;
    std::snprintf(name.sun_path, sizeof name.sun_path, "%s", path.c_str());
    unlink(path.c_str());
    bind(listening, reinterpret_cast<sockaddr*>(&name), sizeof name);
    listen(listening, 8);
    return SilentServer{"unix:" + path, listening};
}

struct UnreachableServer {
    const char* what;
    bool frozen;      // else nothing listens at the address
    const char* rest; // of the line, after the address
};

class NoSoundServerTest : public ::testing::TestWithParam<UnreachableServer> {};

TEST_P(NoSoundServerTest, TheLineNamesTheServerTriedAndTheGameStartsSilentAtOnce)
{
    const UnreachableServer server = GetParam();
    const std::string path = "/tmp/tarmigo-test-server-" + std::to_string(getpid());
    SilentServer frozen{"unix:/nonexistent-directory/native", -1};
    if (server.frozen)
        frozen = listen_without_answering(path);
    auto start = std::chrono::steady_clock::now();
    ChildOutcome outcome = run_in_child(
        [&frozen] {
            unsetenv("SDL_AUDIODRIVER");
            setenv("PULSE_SERVER", frozen.address.c_str(), 1);
            setenv("AUDIODEV", "hw:99", 1); // and no card
            init_sound_bank();
            wait_for_sound_system(SoundBank);
            std::exit(0);
        },
        [] {});
    auto elapsed = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start);
    if (frozen.listening >= 0) {
        close(frozen.listening);
        unlink(path.c_str());
    }
    ASSERT_TRUE(outcome.exited) << outcome.standardError;
    EXPECT_EQ(outcome.exitStatus, 0) << outcome.standardError;
    EXPECT_EQ(outcome.standardError, "Serveur de son injoignable (" + frozen.address + ")" + server.rest);
    EXPECT_LT(elapsed.count(), 2000) << "the start waited on the server";
}

INSTANTIATE_TEST_SUITE_P(Servers, NoSoundServerTest,
                         ::testing::Values(UnreachableServer{"no server at the address", false,
                                                             " et pas de carte son : le jeu reste muet.\n"},
                                           // A card would be reached through the same server.
                                           UnreachableServer{"a server that never answers", true,
                                                             " : le jeu reste muet.\n"}));

TEST(SoundShutDown, TheProcessEndsWithoutWaitingForPlayingSounds)
{
    constexpr int LongToneMs = 3000;
    auto start = std::chrono::steady_clock::now();
    ChildOutcome outcome = run_in_child(
        [] {
            setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
            init_sound_bank();
            std::atexit(SDL_Quit); // as the program's entry does
            load_sound(SoundBank, "long.wav", GameOverSound);
            play_sound(SoundBank, GameOverSound);
            play_sound(SoundBank, GameOverSound);
            std::exit(0);
        },
        [] { write_tone_wav("long.wav", LongToneMs); });
    auto elapsed = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start);
    ASSERT_TRUE(outcome.exited) << outcome.standardError;
    EXPECT_EQ(outcome.exitStatus, 0);
    EXPECT_LT(elapsed.count(), LongToneMs / 2) << "the exit waited on the sound device";
}

// SDL's own PulseAudio driver, which the player may name, waits up to 30 s
// for a server that takes the connection and says nothing.
TEST(SoundShutDown, AnExitWhileTheDeviceIsStillOpeningNeitherWaitsForItNorCrashes)
{
    const std::string path = "/tmp/tarmigo-test-opening-" + std::to_string(getpid());
    SilentServer frozen = listen_without_answering(path);
    auto start = std::chrono::steady_clock::now();
    ChildOutcome outcome = run_in_child([&frozen] {
        setenv("SDL_AUDIODRIVER", "pulse", 1);
        setenv("PULSE_SERVER", frozen.address.c_str(), 1);
        init_sound_bank();
        std::atexit(SDL_Quit); // as the program's entry does
        SDL_Delay(100);        // the device is opening meanwhile
        std::exit(0);
    });
    auto elapsed = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start);
    close(frozen.listening);
    unlink(path.c_str());
    ASSERT_TRUE(outcome.exited) << outcome.standardError;
    EXPECT_EQ(outcome.exitStatus, 0) << outcome.standardError;
    EXPECT_EQ(outcome.standardError, "") << "the start had not ended";
    EXPECT_LT(elapsed.count(), 2000) << "the exit waited for the device";
}

}
