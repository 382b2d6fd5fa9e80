#pragma once

// Asks the driver to let each buffer swap wait for the display's refresh,
// through GLX_EXT_swap_control or GLX_MESA_swap_control, where it has one.
void request_swap_interval_one();
