/*
 * Checks picture sizes against the limits and answers with the refusal text, or an empty string
 * when the size is accepted.
 */
#include "gfx/picture_size.h"

#include <algorithm>

std::string picture_size_rejection(const std::string& path, int64_t width, int64_t height, int32_t largestSide)
{
    // A GL that takes 16384 still gets 4096; one that takes 2048 lowers the limit.
    largestSide = std::min(largestSide, LargestPictureSide);
    if (width > largestSide || height > largestSide)
        return path + " : image trop grande, plus de " + std::to_string(largestSide) + " pixels de c\xF4t\xE9";
    // 4096 x 1024 is exactly the limit and passes; 4096 x 1025 does not.
    if (width * height > LargestPicturePixels)
        return path + " : image trop grande, plus de " + std::to_string(LargestPicturePixels) + " pixels en tout";
    return {};
}

std::string game_pictures_size_rejection(const std::string& path, int64_t totalPixels)
{
    if (totalPixels > LargestGamePicturesPixels)
        return path + " : images trop grandes, plus de " + std::to_string(LargestGamePicturesPixels) +
               " pixels pour toutes les images du jeu";
    return {};
}
