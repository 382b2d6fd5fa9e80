#pragma once
// How large pictures may be, checked on the size a header claims before
// anything is allocated for it: a few bytes of header may claim gigabytes,
// and Mesa keeps 4 bytes a pixel of every texture. The game's largest
// pictures are 1024 x 768 and all twelve hold 1.7 million pixels; these
// limits leave five times that, and keep any set of pictures well under
// 400 MB of memory.

#include <cstdint>
#include <string>

constexpr int32_t LargestPictureSide = 4096;
constexpr int64_t LargestPicturePixels = int64_t(2048) * 2048;
constexpr int64_t LargestGamePicturesPixels = 2 * LargestPicturePixels;   // the twelve together

// The text to end with, naming the file, when a picture of this size is
// refused: a side over largestSide (at most LargestPictureSide; less when
// the GL takes no larger texture) or more than LargestPicturePixels in all.
// Empty when it may be loaded.
std::string picture_size_rejection(const std::string& path, int64_t width, int64_t height,
                                   int32_t largestSide = LargestPictureSide);

// The same when the game's pictures up to and with this one hold
// totalPixels: empty while that is at most LargestGamePicturesPixels.
std::string game_pictures_size_rejection(const std::string& path, int64_t totalPixels);
