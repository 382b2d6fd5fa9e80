// The cost of one frame on the first stage after "New Game", against a bare
// frame (clear and swap) in the same GL context; the same frames paced 1/60 s
// apart as the game runs them, for their 99th percentile; the game logic of a
// frame alone; and the heap allocations of the frame's thread during play frames.

#include "bench/allocation_counter.h"
#include "bench/game_session.h"
#include "bench/play_logic.h"

#include <GL/freeglut.h>
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <thread>
#include <vector>

namespace {

// CPU seconds of every thread of the process so far.
double process_cpu_seconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
           double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

constexpr int CountedPlayFrames = 1000;
constexpr int PacedPlayFrames = 600; // 10 s
constexpr int WarmUpFrames = 60;     // the driver compiles the frame's shaders on the way
constexpr std::chrono::nanoseconds PacedFramePeriod{1000000000 / 60};

void BM_BareFrame(benchmark::State& state)
{
    open_game_session();
    for (auto _ : state) {
        glClear(GL_COLOR_BUFFER_BIT);
        glutSwapBuffers();
        state.PauseTiming();
        handle_window_events();
        state.ResumeTiming();
    }
}

void BM_PlayFrame(benchmark::State& state)
{
    open_game_session();
    start_new_game();
    for (auto _ : state) {
        state.PauseTiming();
        handle_window_events();
        keep_playing_first_stage();
        state.ResumeTiming();
        run_game_frame();
    }
}

// Between paced frames the rasteriser's threads fall asleep, and waking them
// is part of each frame, as in the game.
void BM_PacedPlayFrame(benchmark::State& state)
{
    using Clock = std::chrono::steady_clock;
    open_game_session();
    start_new_game();
    for (int frame = 0; frame < WarmUpFrames; ++frame) {
        handle_window_events();
        keep_playing_first_stage();
        run_game_frame();
    }
    std::vector<double> frameMs;
    const Clock::time_point started = Clock::now();
    const double cpuAtStart = process_cpu_seconds();
    Clock::time_point due = started;
    for (auto _ : state) {
        handle_window_events();
        keep_playing_first_stage();
        due += PacedFramePeriod;
        std::this_thread::sleep_until(due);
        Clock::time_point start = Clock::now();
        run_game_frame();
        std::chrono::duration<double> took = Clock::now() - start;
        state.SetIterationTime(took.count());
        frameMs.push_back(took.count() * 1000);
    }
    std::chrono::duration<double> wall = Clock::now() - started;
    state.counters["cpu_s_per_s"] = (process_cpu_seconds() - cpuAtStart) / wall.count();
    std::sort(frameMs.begin(), frameMs.end());
    state.counters["p99_ms"] = frameMs[frameMs.size() * 99 / 100];
}

void BM_PlayLogic(benchmark::State& state)
{
    open_game_session();
    start_new_game();
    for (auto _ : state) {
        state.PauseTiming();
        keep_playing_first_stage();
        state.ResumeTiming();
        run_play_logic();
    }
}

void BM_PlayFrameAllocations(benchmark::State& state)
{
    open_game_session();
    start_new_game();
    AllocationCounts total{};
    for (auto _ : state) {
        for (int frame = 0; frame < CountedPlayFrames; ++frame) {
            handle_window_events();
            keep_playing_first_stage();
            start_counting_allocations();
            run_game_frame();
            AllocationCounts counted = stop_counting_allocations();
            total.heap += counted.heap;
            total.cppNew += counted.cppNew;
        }
    }
    double frames = double(state.iterations()) * CountedPlayFrames;
    state.counters["heap_per_frame"] = double(total.heap) / frames;
    state.counters["new_per_frame"] = double(total.cppNew) / frames;
}

}

BENCHMARK(BM_BareFrame)->UseRealTime()->MinTime(1.0);
BENCHMARK(BM_PlayFrame)->UseRealTime()->MinTime(2.0);
BENCHMARK(BM_PacedPlayFrame)->UseManualTime()->Iterations(PacedPlayFrames)->Repetitions(1);
BENCHMARK(BM_PlayLogic)->UseRealTime()->MinTime(0.5);
BENCHMARK(BM_PlayFrameAllocations)->Iterations(1)->Repetitions(1);
