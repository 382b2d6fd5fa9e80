#pragma once
// A keyboard held by chance: each key alternates between being up and being
// held, for random numbers of frames, as a restless player would do it.

#include <cstdint>
#include <random>
#include <vector>

struct RandomKey {
    int code;
    int longestHold;  // frames a press lasts at most
    int meanUpFrames; // frames between presses on average
    bool down;
    int framesLeft;   // in the current state
};

class RandomKeyboard {
public:
    explicit RandomKeyboard(std::mt19937& random);
    // One more frame: keys whose state ran out change, and the chosen keys
    // are written into KeyFlags as the keyboard poll counts them and read
    // as the actions they give.
    void next_frame(bool onMenu);

private:
    void choose_next_state(RandomKey& key);
    bool allowed(int code, bool onMenu) const;

    std::mt19937& random_;
    std::vector<RandomKey> keys_;
};
