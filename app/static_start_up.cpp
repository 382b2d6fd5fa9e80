// The program's own start-up steps that run before main, in one place so
// that their order is the order written here.

#include "app/allocation_failure.h"
#include "app/broken_pipes.h"
#include "app/large_blocks.h"
#include "app/standard_descriptors.h"
#include "clock/frame_clock.h"
#include "common/common.h"
#include "controls/keyboard.h"

namespace {

struct StaticStartUp {
    StaticStartUp()
    {
        ignore_broken_pipes();            // before anything writes
        end_on_allocation_failure();      // before anything allocates much
        return_freed_large_blocks();      // before anything allocates much
        keep_standard_descriptors_open(); // before anything opens a file
        prepare_standard_error();         // before anything can fail, and before the sound system's threads
        start_frame_clock(FrameClock);
        reset_keyboard(FrameClock);
    }
};

const StaticStartUp startUp;

}
