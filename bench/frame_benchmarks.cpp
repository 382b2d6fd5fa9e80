// The cost of one frame on the first stage after "New Game", against a bare
// frame (clear and swap) in the same GL context; the game logic of a frame
// alone; and the heap allocations of the frame's thread during play frames.

#include "bench/allocation_counter.h"
#include "bench/game_session.h"
#include "bench/play_logic.h"

#include <GL/freeglut.h>
#include <benchmark/benchmark.h>

namespace {

constexpr int CountedPlayFrames = 1000;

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
BENCHMARK(BM_PlayLogic)->UseRealTime()->MinTime(0.5);
BENCHMARK(BM_PlayFrameAllocations)->Iterations(1)->Repetitions(1);
