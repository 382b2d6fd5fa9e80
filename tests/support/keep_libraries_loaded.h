#pragma once

// Keeps every shared library loaded so far from being unloaded before the
// process ends. Drivers that the GL and sound libraries load themselves are
// otherwise gone by the time the leak checker looks, and their reports could
// not name the library they come from.
void keep_libraries_loaded();
