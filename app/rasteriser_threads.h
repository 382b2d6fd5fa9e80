#pragma once
// Mesa's software rasteriser (llvmpipe) starts one thread per CPU by default.
// A frame of this game needs a few milliseconds of shading, and waking a
// dozen threads for it costs more CPU than the shading itself.

// The threads a frame needs: its 99th-percentile frame stays well inside 1/60 s.
constexpr int RasteriserThreads = 2;

// Sets LP_NUM_THREADS to RasteriserThreads for the GL context to come, unless
// the user has set it or the process may run on no more CPUs than that (the
// driver then starts no more threads anyway). Other drivers ignore it.
// Call before the window is created.
void choose_rasteriser_threads();
