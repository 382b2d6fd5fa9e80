// key-latency WINDOW TRIALS WxH+X+Y KEY...: how long a window takes to show
// a key, measured from outside as a player feels it. Each trial waits until
// the region is still, waits a random part of a frame more (so that presses
// fall on every phase of the window's frames), presses the next KEY with
// XTest, polls the region with XGetImage until a pixel differs, then lets
// the key go. The keys take turns, so that each undoes what the one before
// did: Down,Up on a menu, d,q in play. A KEY is a keysym name or "#CODE",
// an X keycode.
// Prints each trial's milliseconds, with the monotonic clock's nanoseconds
// at the press and at the change, then "median MS p95 MS" on the last line.
// Exit status 1 when a press changed nothing within a second, or the region
// did not stand still for 3 s.

#include "bench/key_trials.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

constexpr auto StillFor = std::chrono::milliseconds(80); // about five frames
constexpr auto LongestWait = std::chrono::seconds(1);
constexpr auto LongestUnrest = std::chrono::seconds(3);
constexpr double FrameMs = 1000.0 / 60;

struct PixelArea {
    unsigned width, height;
    int x, y;
};

struct Pixels {
    std::vector<char> bytes;
    bool operator==(const Pixels& other) const { return bytes == other.bytes; }
};

Pixels read_region(Display* display, Window window, const PixelArea& region)
{
    XImage* image = XGetImage(display, window, region.x, region.y, region.width, region.height, AllPlanes, ZPixmap);
    if (!image) {
        std::fprintf(stderr, "key-latency: the region cannot be read\n");
        std::exit(2);
    }
    Pixels pixels{std::vector<char>(image->data, image->data + size_t(image->bytes_per_line) * image->height)};
    XDestroyImage(image);
    return pixels;
}

// The region once it has not changed for StillFor.
Pixels still_region(Display* display, Window window, const PixelArea& region)
{
    Pixels last = read_region(display, window, region);
    Clock::time_point start = Clock::now(), since = start;
    while (Clock::now() - since < StillFor) {
        if (Clock::now() - start > LongestUnrest) {
            std::fprintf(stderr, "key-latency: the region never stands still\n");
            std::exit(1);
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        Pixels now = read_region(display, window, region);
        if (!(now == last)) {
            last = now;
            since = Clock::now();
        }
    }
    return last;
}

struct Trial {
    Clock::time_point pressed;
    Clock::time_point changed; // when the first read that differed came back
    bool seen;
};

long long ns_of(Clock::time_point time)
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(time.time_since_epoch()).count();
}

// From the press to the first changed pixel.
Trial one_trial(Display* display, Window window, const PixelArea& region, KeyCode key, std::chrono::microseconds phase)
{
    still_region(display, window, region);
    // The region stood still since a frame, a fixed time ago: move off that phase.
    std::this_thread::sleep_for(phase);
    Pixels before = read_region(display, window, region);
    Clock::time_point pressed = Clock::now();
    // Synced: with the press only flushed, the reads that follow at once
    // made Xvfb now and then hold back the key's first event until its
    // auto-repeat began.
    XTestFakeKeyEvent(display, key, True, CurrentTime);
    XSync(display, False);
    Trial trial{pressed, {}, false};
    while (Clock::now() - pressed < LongestWait) {
        if (!(read_region(display, window, region) == before)) {
            trial.changed = Clock::now();
            trial.seen = true;
            break;
        }
    }
    XTestFakeKeyEvent(display, key, False, CurrentTime);
    XSync(display, False);
    return trial;
}

}

int main(int argumentCount, char** arguments)
{
    PixelArea region{};
    if (argumentCount < 5 ||
        std::sscanf(arguments[3], "%ux%u+%d+%d", &region.width, &region.height, &region.x, &region.y) != 4) {
        std::fprintf(stderr, "usage: key-latency WINDOW TRIALS WxH+X+Y KEY...\n");
        return 2;
    }
    Window window = Window(std::strtoul(arguments[1], nullptr, 0));
    int trials = std::atoi(arguments[2]);
    Display* display = XOpenDisplay(nullptr);
    int event, error, major, minor;
    if (!display || !XTestQueryExtension(display, &event, &error, &major, &minor)) {
        std::fprintf(stderr, "key-latency: no X display with the XTest extension\n");
        return 2;
    }
    std::vector<KeyCode> keys;
    for (int i = 4; i < argumentCount; ++i) {
        keys.push_back(key_code(display, arguments[i]));
        if (keys.back() == 0) {
            std::fprintf(stderr, "key-latency: no key for %s\n", arguments[i]);
            return 2;
        }
    }

    std::mt19937 random(std::random_device{}());
    std::uniform_int_distribution<int> phaseUs(0, int(FrameMs * 1000));
    std::vector<double> latencies;
    for (int trial = 0; trial < trials; ++trial) {
        Trial done = one_trial(display, window, region, keys[size_t(trial) % keys.size()],
                               std::chrono::microseconds(phaseUs(random)));
        if (!done.seen) {
            std::fprintf(stderr, "key-latency: trial %d: %s changed nothing within a second\n", trial + 1,
                         arguments[4 + size_t(trial) % keys.size()]);
            return 1;
        }
        const double latency = std::chrono::duration<double, std::milli>(done.changed - done.pressed).count();
        std::printf("%.2f %lld %lld\n", latency, ns_of(done.pressed), ns_of(done.changed));
        latencies.push_back(latency);
    }
    std::printf("median %.1f p95 %.1f\n", percentile(latencies, 0.5), percentile(latencies, 0.95));
    return 0;
}
