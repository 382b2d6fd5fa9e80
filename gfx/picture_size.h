#pragma once
// How large a picture may be, checked on the size its header claims before
// anything is allocated for it. The game's largest pictures are 1024 x 768;
// a few bytes of header may claim gigabytes.

#include <cstdint>
#include <string>

constexpr int32_t LargestPictureSide = 16384;
constexpr int64_t LargestPicturePixels = int64_t(4096) * 4096;

// The text to end with, naming the file, when a picture of this size is
// refused: a side over largestSide (at most LargestPictureSide; less when
// the GL takes no larger texture) or more than LargestPicturePixels in all.
// Empty when it may be loaded.
std::string picture_size_rejection(const std::string& path, int64_t width, int64_t height,
                                   int32_t largestSide = LargestPictureSide);
