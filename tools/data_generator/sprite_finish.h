#pragma once
// The last steps every sprite design goes through.

#include "tools/data_generator/image.h"

// Outlines the figure, closes the holes the outline left and enlarges it.
Image finished_sprite(Image design, int factor);
