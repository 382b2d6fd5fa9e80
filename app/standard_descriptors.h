#pragma once
// A program started with standard input, output or error closed (2>&-)
// would hand those numbers to the next files it opens: the X connection
// would become "standard error" and the failure text would go into it.

// Opens /dev/null on each of the descriptors 0 to 2 that is closed.
void keep_standard_descriptors_open();
