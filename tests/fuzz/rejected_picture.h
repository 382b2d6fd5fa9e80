/*
 * Carries a rejected picture's message from the throw to the catch.
 */
#pragma once

#include <string>

struct RejectedPicture {
    std::string message;
};
