// key-to-sound TRIALS WINDOW KEY MONITOR [WINDOW KEY MONITOR]: how long a
// key takes to be heard, measured from outside as a player hears it. Each
// MONITOR is a PulseAudio source (a null sink's monitor) recorded with
// parec. Each trial waits until its monitor has been silent for a while and
// a random part of a frame more, focuses its WINDOW, presses its KEY with
// XTest and waits for the first sample above silence on its monitor. With
// two windows the trials alternate between them, so that both see the same
// moments of the machine's load.
// Prints, for each window in turn, "median MS p95 MS" on a line of its own.
// Exit status 1 when a press was not heard within a second.

#include "bench/key_trials.h"

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <random>
#include <string>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

constexpr int Rate = 44100;
constexpr int Silence = 64; // well above a resampler's dither, far below any of the sounds
constexpr auto QuietBefore = std::chrono::milliseconds(400);
constexpr auto LongestWait = std::chrono::seconds(1);
constexpr auto LongestNoise = std::chrono::seconds(8);
// A jump lands and may start again only after this long.
constexpr auto PressesApart = std::chrono::milliseconds(1400);
constexpr double FrameMs = 1000.0 / 60;

double ms_of(Clock::time_point at)
{
    return std::chrono::duration<double, std::milli>(at.time_since_epoch()).count();
}

// One monitor, read continuously. The sink renders at the pace of the
// clock, so a sample's time is the moment the recording's first sample was
// rendered plus its index over the rate; that moment is the earliest the
// reads allow, which takes out the delivery's own jitter.
struct MonitorRecording {
    FILE* parec = nullptr;
    std::mutex lock;
    double startMs = 1e300;        // when sample 0 was rendered, as the clock reads
    std::vector<double> onsetsMs;  // first loud sample after a silence
    std::atomic<double> lastLoudMs{0};
    std::thread reader;

    void run()
    {
        std::vector<int16_t> block(2 * 64);
        uint64_t frames = 0;
        bool loud = false;
        uint64_t quietFrames = Rate;
        while (true) {
            size_t got = std::fread(block.data(), sizeof(int16_t) * 2, block.size() / 2, parec);
            if (got == 0)
                return;
            double arrivedMs = ms_of(Clock::now());
            std::lock_guard<std::mutex> hold(lock);
            frames += got;
            startMs = std::min(startMs, arrivedMs - double(frames) * 1000.0 / Rate);
            for (size_t i = 0; i < got; ++i) {
                bool sample_loud = std::abs(block[2 * i]) > Silence || std::abs(block[2 * i + 1]) > Silence;
                double atMs = startMs + double(frames - got + i) * 1000.0 / Rate;
                if (sample_loud) {
                    if (!loud && quietFrames > Rate / 20)
                        onsetsMs.push_back(atMs);
                    lastLoudMs = atMs;
                    quietFrames = 0;
                } else {
                    ++quietFrames;
                }
                loud = sample_loud;
            }
        }
    }

    void start(const std::string& source)
    {
        std::string command = "exec parec --raw --format=s16le --rate=44100 --channels=2 --latency-msec=2 -d '" +
                              source + "'";
        parec = popen(command.c_str(), "r");
        if (!parec) {
            std::fprintf(stderr, "key-to-sound: parec cannot start\n");
            std::exit(2);
        }
        reader = std::thread([this] { run(); });
    }

    // The first onset at or after the time, or a negative number.
    double onset_after(double atMs)
    {
        std::lock_guard<std::mutex> hold(lock);
        for (double onset : onsetsMs)
            if (onset >= atMs)
                return onset;
        return -1;
    }
};

struct Target {
    Window window;
    KeyCode key;
    MonitorRecording* recording;
    std::vector<double> latencies;
    Clock::time_point lastPress;
};

void wait_for_quiet(MonitorRecording& recording)
{
    Clock::time_point start = Clock::now();
    while (ms_of(Clock::now()) - recording.lastLoudMs < std::chrono::duration<double, std::milli>(QuietBefore).count()) {
        if (Clock::now() - start > LongestNoise) {
            std::fprintf(stderr, "key-to-sound: the monitor never falls silent\n");
            std::_Exit(1);
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

// Milliseconds from the press to the first sample heard; negative when none was.
double one_trial(Display* display, Target& target, std::chrono::microseconds phase)
{
    std::this_thread::sleep_until(target.lastPress + PressesApart);
    wait_for_quiet(*target.recording);
    XSetInputFocus(display, target.window, RevertToParent, CurrentTime);
    XSync(display, False);
    std::this_thread::sleep_for(phase);
    target.lastPress = Clock::now();
    double pressedMs = ms_of(target.lastPress);
    XTestFakeKeyEvent(display, target.key, True, CurrentTime);
    XSync(display, False);
    double latency = -1;
    Clock::time_point start = Clock::now();
    while (Clock::now() - start < LongestWait) {
        double onset = target.recording->onset_after(pressedMs);
        if (onset >= 0) {
            latency = onset - pressedMs;
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    XTestFakeKeyEvent(display, target.key, False, CurrentTime);
    XSync(display, False);
    return latency;
}

}

int main(int argumentCount, char** arguments)
{
    if (argumentCount != 5 && argumentCount != 8) {
        std::fprintf(stderr, "usage: key-to-sound TRIALS WINDOW KEY MONITOR [WINDOW KEY MONITOR]\n");
        return 2;
    }
    int trials = std::atoi(arguments[1]);
    Display* display = XOpenDisplay(nullptr);
    int event, error, major, minor;
    if (!display || !XTestQueryExtension(display, &event, &error, &major, &minor)) {
        std::fprintf(stderr, "key-to-sound: no X display with the XTest extension\n");
        return 2;
    }
    std::vector<Target> targets;
    std::vector<MonitorRecording> recordings((argumentCount - 2) / 3);
    for (int first = 2, index = 0; first < argumentCount; first += 3, ++index) {
        KeyCode key = key_code(display, arguments[first + 1]);
        if (key == 0) {
            std::fprintf(stderr, "key-to-sound: no key for %s\n", arguments[first + 1]);
            return 2;
        }
        recordings[size_t(index)].start(arguments[first + 2]);
        targets.push_back(Target{Window(std::strtoul(arguments[first], nullptr, 0)), key, &recordings[size_t(index)], {}, {}});
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(500)); // the recordings under way

    std::mt19937 random(std::random_device{}());
    std::uniform_int_distribution<int> phaseUs(0, int(FrameMs * 1000));
    for (int trial = 0; trial < trials * int(targets.size()); ++trial) {
        Target& target = targets[size_t(trial) % targets.size()];
        double latency = one_trial(display, target, std::chrono::microseconds(phaseUs(random)));
        if (latency < 0) {
            std::fprintf(stderr, "key-to-sound: trial %d: nothing heard within a second\n", trial + 1);
            std::_Exit(1);
        }
        std::fprintf(stderr, "%zu %.2f\n", size_t(trial) % targets.size(), latency);
        target.latencies.push_back(latency);
    }
    for (const Target& target : targets)
        std::printf("median %.1f p95 %.1f\n", percentile(target.latencies, 0.5), percentile(target.latencies, 0.95));
    std::fflush(stdout);
    std::_Exit(0); // the readers stay blocked on parec, which ends with us
}
