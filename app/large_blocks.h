#pragma once
// The pictures pass through blocks of megabytes once, at the start (decoded
// files, the menu's read-back frame). glibc raises its threshold for
// mapping such blocks on their own each time one is freed, so that later
// ones come from the heap, whose pages then stay with the process for good.

// Keeps the threshold where glibc starts it: every block over it is given
// back to the system when freed.
void return_freed_large_blocks();
