#pragma once
// The game's sound files, named once with the slot each one loads into: the
// bank loads them, the data generator writes them, and the build reads this
// file for the list of sounds to make and install
// (tools/data_generator/game_data_files.cmake). Bare names, read from the
// working directory, loaded in this order.

#include <iterator>

enum SoundSlot {
    StartSound = 1,      // "New Game" starts a game
    GameOverSound = 2,   // the game-over display begins
    BackToMenuSound = 3, // the game-over display ends
    ShrinkSound = 4,     // the grown player shrinks back
    CoinSound = 5,       // a coin is taken
    JumpSound = 6,       // a jump starts
    GrowSound = 7,       // the power-up is touched
};

struct GameSoundFile {
    SoundSlot slot;
    const char* file;
};

constexpr GameSoundFile GameSoundFiles[] = {
    {StartSound, "debut.wav"},
    {GameOverSound, "qef_gameover.wav"},
    {BackToMenuSound, "qef_tovikdie.wav"},
    {ShrinkSound, "qex_tovik-retrecit.wav"},
    {CoinSound, "qex_piece.wav"},
    {JumpSound, "qex_saut.wav"},
    {GrowSound, "qex_super-tovik.wav"},
};
constexpr int GameSoundCount = int(std::size(GameSoundFiles));

// The file of a slot; null for a slot the game leaves empty.
constexpr const char* sound_file(int slot)
{
    for (const GameSoundFile& sound : GameSoundFiles)
        if (sound.slot == slot)
            return sound.file;
    return nullptr;
}
