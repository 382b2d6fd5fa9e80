/*
 * Runs a sound scenario in a child process whose SDL writes its mix to a temporary file, then
 * splits that raw data into left and right samples in the parent. The file is created before the
 * child starts, so both processes know its name, and it is read only after run_in_child returns.
 * The two measuring functions work on either side's samples, one finding the loud stretch and the
 * other the peak within a range.
 */
#include "tests/sound/captured_mix.h"

#include "platform/sound_mixer.h"
#include "sound/sound_bank.h"

#include <SDL.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

constexpr int SilenceThreshold = 200; // well above rounding noise, well below the tones
// Bounds the wait, so a voice that never ends cannot hang the child.
constexpr Uint32 PlayOutLimitMs = 10000;

std::string make_mix_file()
{
    char pattern[] = "/tmp/tarmigo-mix-XXXXXX";
    // mkstemp fills in the X's in place, hence the writable array; only the name is kept.
    int descriptor = mkstemp(pattern);
    if (descriptor < 0) {
        std::perror("mkstemp");
        std::abort();
    }
    close(descriptor);
    return pattern;
}

void play_out_every_channel()
{
    Uint32 start = SDL_GetTicks();
    while (Mixer.playing(-1) > 0 && SDL_GetTicks() - start < PlayOutLimitMs)
        SDL_Delay(5);
    SDL_Delay(50); // the driver writes the last mixed buffer after the channel ends
}

}

CapturedMix capture_mix(const std::function<void()>& body, const std::function<void()>& prepare)
{
    std::string mixFile = make_mix_file();
    CapturedMix mix;
    mix.outcome = run_in_child(
        [&] {
            // The three variables must be set before init_sound_bank, since SDL reads them when it
            // opens the audio device.
            setenv("SDL_AUDIODRIVER", "disk", 1);
            setenv("SDL_DISKAUDIOFILE", mixFile.c_str(), 1);
            setenv("SDL_DISKAUDIODELAY", "5", 1); // faster than real time; the mix is the same
            init_sound_bank();
            body();
            play_out_every_channel();
            SDL_Quit();
            std::exit(0);
        },
        prepare);
    std::string bytes = read_whole_file(mixFile);
    std::remove(mixFile.c_str());
    // A frame is two 16-bit samples, left then right; an incomplete last frame is dropped, so 10
    // bytes give 2 frames.
    size_t frameCount = bytes.size() / 4;
    mix.left.resize(frameCount);
    mix.right.resize(frameCount);
    for (size_t frame = 0; frame < frameCount; ++frame) {
        std::memcpy(&mix.left[frame], bytes.data() + 4 * frame, 2);
        std::memcpy(&mix.right[frame], bytes.data() + 4 * frame + 2, 2);
    }
    return mix;
}

double SoundSpan::milliseconds() const
{
    // Both end frames count: first 0 and last 44099 make 44100 frames, or 1000 ms.
    return first > last ? 0.0 : (last - first + 1) * 1000.0 / MixFramesPerSecond;
}

SoundSpan sound_span(const std::vector<int16_t>& samples)
{
    auto loud = [](int16_t sample) { return std::abs(sample) > SilenceThreshold; };
    auto first = std::find_if(samples.begin(), samples.end(), loud);
    if (first == samples.end())
        return SoundSpan{1, 0};
    auto lastFromEnd = std::find_if(samples.rbegin(), samples.rend(), loud);
    // The reverse distance counts from the end: with 100 samples and 3 quiet ones last, the result
    // is 99 - 3 = 96.
    return SoundSpan{static_cast<size_t>(first - samples.begin()),
                     samples.size() - 1 - static_cast<size_t>(lastFromEnd - samples.rbegin())};
}

int peak_between(const std::vector<int16_t>& samples, size_t from, size_t to)
{
    int peak = 0;
    for (size_t frame = from; frame < to && frame < samples.size(); ++frame)
        peak = std::max(peak, std::abs(static_cast<int>(samples[frame])));
    return peak;
}
