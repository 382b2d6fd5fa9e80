#pragma once
// Mesa's software rasteriser (llvmpipe) starts one thread per CPU by default
// and wakes them for every frame. Shaded on the drawing thread instead, this
// game's frame costs the least CPU, and its 99th percentile still stays under
// 12 ms on many CPUs and on two.

// LP_NUM_THREADS=0: the thread that draws shades its own frame.
constexpr int RasteriserThreads = 0;

// Sets LP_NUM_THREADS to RasteriserThreads for the GL context to come, unless
// the user has set it. Drivers other than llvmpipe ignore it. Call before the
// window is created.
void choose_rasteriser_threads();
