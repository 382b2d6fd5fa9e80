// The WAV check in front of the mixer: the fields the mixer trusts, on
// files made here, then hostile files through the real sound system.

#include "platform/wav_header.h"
#include "sound/sound_bank.h"
#include "tests/sound/captured_mix.h"
#include "tests/sound/tone_wav.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>

namespace {

// Builds WAV files in memory, well formed or with one thing wrong, and compares the verdict of
// wav_is_safe_to_mix with the one each table row expects. The small builders return formats by
// value, so a row can start from a good format and spoil a single field. Further tests write files
// to disk and load them through the real sound system, expecting either exit status 1 with the
// text below or a sound of the right length. The literal is split after \xE7 because a hex escape
// would take the following "a" as one more digit.
const std::string SoundFailure = "Error FMOD mal cod\xE9 - CodeBlocks \xE7" "a pue.";

bool safe(const std::string& bytes)
{
    // An exact-size heap copy, so that a sanitizer sees any read past the end.
    std::unique_ptr<uint8_t[]> copy(new uint8_t[bytes.size()]);
    // An empty string still gets a non-null pointer here, since new of size 0 returns one, so the
    // check sees a size of 0 and not a null pointer.
    std::memcpy(copy.get(), bytes.data(), bytes.size());
    return wav_is_safe_to_mix(copy.get(), bytes.size());
}

WavFormat pcm(uint16_t channels, uint32_t rate, uint16_t bits)
{
    WavFormat format;
    format.channels = channels;
    format.rate = rate;
    format.bits = bits;
    // The division drops fractions: 4-bit mono gives 4 / 8 = 0, which is why that case sets its
    // block align by hand. The cast keeps 16 bits: 65535 channels of 16 bits make 131070, stored
    // as 65534.
    format.blockAlign = static_cast<uint16_t>(channels * bits / 8);
    return format;
}

// IMA ADPCM as encoders write it: 256-byte blocks of 505 samples for mono.
WavFormat ima(uint16_t channels, uint16_t blockAlign, uint16_t samplesPerBlock)
{
    WavFormat format;
    format.encoding = 0x11;
    format.channels = channels;
    format.rate = 22050;
    format.bits = 4;
    format.blockAlign = blockAlign;
    // The extension starts with the count of bytes that follow, 2, and then holds the samples per
    // block; 505 is written as F9 01.
    format.extension = little_endian_bytes(2, 2) + little_endian_bytes(samplesPerBlock, 2);
    return format;
}

// Blocks whose 4-bit steps climb and fall, so that the decoded sound is loud.
std::string ima_blocks(int blockCount, uint16_t blockAlign)
{
    // The 4-byte header of a mono block: first sample 0, step index 0x30 and a zero byte. In a
    // stereo block the second channel's header comes from the fill bytes below.
    std::string block = little_endian_bytes(0, 2) + std::string(1, '\x30') + std::string(1, '\0');
    // blockAlign must be at least 4: a smaller one makes the count negative, which becomes a huge
    // size and makes the string constructor throw. With exactly 4 the block is the header alone.
    block += std::string(blockAlign - 4, '\x07');
    std::string data;
    for (int index = 0; index < blockCount; ++index)
        data += block;
    return data;
}

// Works on its own copy, so the other fields stay as the builder set them and the encoding is what
// the check has to object to.
WavFormat with_encoding(WavFormat format, uint16_t encoding)
{
    format.encoding = encoding;
    return format;
}

// Replaces the block align that pcm() worked out, to make it disagree with the channels and bits.
WavFormat with_block_align(WavFormat format, uint16_t blockAlign)
{
    format.blockAlign = blockAlign;
    return format;
}

// Two frames both as 16-bit mono and as 8-bit stereo.
const std::string TwoSamples(4, '\x10');

// The 46-byte file that once crashed the mixer's rate conversion.
std::string rate_zero_wav()
{
    // 12 bytes of RIFF header, 8 + 16 of format chunk and 8 + 2 of data chunk make the 46.
    return wav_file_bytes(pcm(1, 0, 16), std::string(2, '\x10'));
}

// Only the format claims a block align of 0. The data is two ordinary 256-byte blocks, because
// ima_blocks cannot build blocks of size 0.
std::string ima_with_block_align_zero()
{
    return wav_file_bytes(ima(1, 0, 505), ima_blocks(2, 256));
}

// One row of a table: the text printed when the row fails, the whole file, and the verdict
// expected for it.
struct WavCase {
    const char* what;
    std::string bytes;
    bool safe;
};

TEST(WavCheck, TakesOnlyWhatTheMixerCanTakeSafely)
{
    // Valid chunks for the rows that arrange chunks by hand, so that the order, an added chunk or
    // a false size is what decides the verdict.
    const std::string fmt = riff_chunk("fmt ", wav_format_body(pcm(1, 22050, 16)));
    const std::string data = riff_chunk("data", TwoSamples);
    // A mono ADPCM block of 256 bytes holds one sample in its 4-byte header and two in each of the
    // other 252 bytes: 1 + 504 = 505. So 505 samples do not fit in 128 bytes, and 504 would leave
    // 503 after the header, not a multiple of the 8 in a 4-byte word.
    const WavCase cases[] = {
        {"16-bit mono PCM", wav_file_bytes(pcm(1, 22050, 16), TwoSamples), true},
        {"8-bit stereo PCM", wav_file_bytes(pcm(2, 44100, 8), TwoSamples), true},
        {"three 8-bit samples: an odd data chunk", wav_file_bytes(pcm(1, 11025, 8), "abc"), true},
        {"no sample at all", wav_file_bytes(pcm(1, 22050, 16), ""), true},
        {"slowest rate", wav_file_bytes(pcm(1, LowestWavRate, 16), TwoSamples), true},
        {"fastest rate", wav_file_bytes(pcm(1, HighestWavRate, 16), TwoSamples), true},
        {"IMA ADPCM mono", wav_file_bytes(ima(1, 256, 505), ima_blocks(2, 256)), true},
        {"IMA ADPCM stereo", wav_file_bytes(ima(2, 512, 505), ima_blocks(1, 512)), true},
        {"a LIST and a fact chunk before the format",
         riff_wave(riff_chunk("LIST", "INFOab") + riff_chunk("fact", "1234") + fmt + data), true},
        {"another chunk between format and data", riff_wave(fmt + riff_chunk("cue ", "xy") + data), true},

        {"rate 0", rate_zero_wav(), false},
        {"rate just below the slowest", wav_file_bytes(pcm(1, LowestWavRate - 1, 16), TwoSamples), false},
        {"rate just above the fastest", wav_file_bytes(pcm(1, HighestWavRate + 1, 16), TwoSamples), false},
        {"rate 2^32 - 1", wav_file_bytes(pcm(1, 0xFFFFFFFF, 16), TwoSamples), false},
        {"no channel", wav_file_bytes(pcm(0, 22050, 16), TwoSamples), false},
        {"three channels", wav_file_bytes(pcm(3, 22050, 16), std::string(6, '\0')), false},
        {"65535 channels", wav_file_bytes(pcm(65535, 22050, 16), TwoSamples), false},
        {"24-bit PCM", wav_file_bytes(pcm(1, 22050, 24), std::string(6, '\0')), false},
        {"4-bit PCM", wav_file_bytes(with_block_align(pcm(1, 22050, 4), 1), TwoSamples), false},
        {"PCM block align 0", wav_file_bytes(with_block_align(pcm(1, 22050, 16), 0), TwoSamples), false},
        {"PCM block align 3 for 16-bit mono", wav_file_bytes(with_block_align(pcm(1, 22050, 16), 3), TwoSamples),
         false},
        {"MS ADPCM", wav_file_bytes(with_encoding(ima(1, 256, 505), 2), ima_blocks(1, 256)), false},
        {"floating point", wav_file_bytes(with_encoding(pcm(1, 22050, 32), 3), TwoSamples), false},
        {"IMA ADPCM block align 0", ima_with_block_align_zero(), false},
        {"IMA ADPCM blocks shorter than their samples", wav_file_bytes(ima(1, 128, 505), ima_blocks(2, 128)), false},
        {"IMA ADPCM samples not whole words", wav_file_bytes(ima(1, 256, 504), ima_blocks(2, 256)), false},
        {"IMA ADPCM 0 samples per block", wav_file_bytes(ima(1, 4, 0), ima_blocks(2, 4)), false},
        {"IMA ADPCM of 16 bits", wav_file_bytes([] {
             WavFormat format = ima(1, 256, 505);
             format.bits = 16;
             return format;
         }(), ima_blocks(1, 256)), false},
        {"IMA ADPCM without its samples per block", wav_file_bytes([] {
             WavFormat format = ima(1, 256, 505);
             // Leaves a format body of just the 16 common bytes, with no samples per block to
             // read.
             format.extension.clear();
             return format;
         }(), ima_blocks(1, 256)), false},
        {"format chunk of 14 bytes", riff_wave(riff_chunk("fmt ", wav_format_body(pcm(1, 22050, 16)).substr(0, 14)) +
                                               data), false},
        {"format chunk size past the end", riff_wave(riff_chunk("fmt ", wav_format_body(pcm(1, 22050, 16)), 0xFFFFFFF0) +
                                                     data), false},
        {"data chunk size past the end", riff_wave(fmt + riff_chunk("data", TwoSamples, 5)), false},
        {"data chunk size 2^32 - 1", riff_wave(fmt + riff_chunk("data", TwoSamples, 0xFFFFFFFF)), false},
        {"a LIST before the format past the end", riff_wave(riff_chunk("LIST", "INFO", 0x7FFFFFFF) + fmt + data),
         false},
        {"an odd LIST before the format", riff_wave(riff_chunk("LIST", "INFOa") + fmt + data), false},
        {"an odd chunk between format and data", riff_wave(fmt + riff_chunk("cue ", "xyz") + data), false},
        {"a chunk the reader does not skip before the format", riff_wave(riff_chunk("JUNK", "ab") + fmt + data),
         false},
        {"no data chunk", riff_wave(fmt), false},
        {"no format chunk", riff_wave(data), false},
        {"RIFF size past the end", [&] {
             std::string bytes = riff_wave(fmt + data);
             // Changes the lowest byte of the little-endian RIFF size. The true size is 4 + 24 +
             // 12 = 40; 0x7F claims 127, which is 87 bytes more than the file has.
             bytes[4] = '\x7F';
             return bytes;
         }(), false},
        {"RIFF, but not WAVE", "RIFF\x04\0\0\0AVI ", false},
        {"text", "RIFF but not a sound\n", false},
        {"eleven bytes", "RIFF\x03\0\0\0WAV", false},
        {"no byte at all", "", false},
    };
    for (const WavCase& c : cases)
        EXPECT_EQ(safe(c.bytes), c.safe) << c.what;
}

// The rows come in pairs around the limit. In 16-bit stereo a frame takes 4 bytes, so 480000 bytes
// are 120000 frames, exactly 30 s, and 4 bytes more are too many. A single byte after 1309 ADPCM
// blocks counts as a 1310th block.
TEST(WavCheck, RefusesSoundsLongerThanThirtySeconds)
{
    // The mixer makes 44 bytes of each byte of 4 kHz 8-bit mono: 30 s is 120000 bytes.
    const uint32_t longestBytes = LongestWavMs / 1000 * 4000;
    // 1309 blocks of 505 samples at 22050 Hz last 29.98 s; 1310 last 30.002 s.
    const WavCase cases[] = {
        {"30 s of 4 kHz 8-bit PCM", wav_file_bytes(pcm(1, 4000, 8), std::string(longestBytes, '\x80')), true},
        {"a sample more", wav_file_bytes(pcm(1, 4000, 8), std::string(longestBytes + 1, '\x80')), false},
        {"30 s of 4 kHz 16-bit stereo PCM", wav_file_bytes(pcm(2, 4000, 16), std::string(4 * longestBytes, '\0')),
         true},
        {"and a sample more", wav_file_bytes(pcm(2, 4000, 16), std::string(4 * longestBytes + 4, '\0')), false},
        {"1309 blocks of IMA ADPCM", wav_file_bytes(ima(1, 256, 505), ima_blocks(1309, 256)), true},
        {"1310 blocks of IMA ADPCM", wav_file_bytes(ima(1, 256, 505), ima_blocks(1310, 256)), false},
        {"1309 blocks and a byte, counted whole", wav_file_bytes(ima(1, 256, 505), ima_blocks(1309, 256) + "\x07"),
         false},
    };
    for (const WavCase& c : cases) {
        EXPECT_EQ(safe(c.bytes), c.safe) << c.what;
        bool tooLong = !c.safe;
        // Asked a second time because safe() returns the verdict without the reason.
        wav_is_safe_to_mix(reinterpret_cast<const uint8_t*>(c.bytes.data()), c.bytes.size(), &tooLong);
        EXPECT_EQ(tooLong, !c.safe) << c.what << ": the length alone refuses it";
    }
    // Refused for something else, a sound is not said to be too long.
    const std::string rateZero = rate_zero_wav();
    // Starts as true, so the last expectation holds only if the check itself writes false.
    bool tooLong = true;
    EXPECT_FALSE(wav_is_safe_to_mix(reinterpret_cast<const uint8_t*>(rateZero.data()), rateZero.size(), &tooLong));
    EXPECT_FALSE(tooLong);
}

TEST(WavCheck, RejectsTheFileCutAtEveryLength)
{
    const std::string whole = wav_file_bytes(ima(1, 256, 505), ima_blocks(2, 256));
    // If the whole file were refused, the refusals below would prove nothing, so the test stops
    // here.
    ASSERT_TRUE(safe(whole));
    // Stops one byte short of the whole file, which has 12 + 28 + 8 + 512 = 560 bytes; length 0 is
    // the empty file.
    for (size_t length = 0; length < whole.size(); ++length)
        EXPECT_FALSE(safe(whole.substr(0, length))) << length;
}

// Has no expected verdict, unlike WavCase: every row must end in the same failure.
struct HostileSound {
    const char* what;
    std::string bytes;
};

// The real mixer behind the check: each hostile file ends the game with the
// sound failure text, and nothing reaches the code that once crashed on it.
TEST(HostileSound, EndsWithTheSoundFailureText)
{
    const HostileSound cases[] = {
        {"rate 0", rate_zero_wav()},
        {"IMA ADPCM block align 0", ima_with_block_align_zero()},
        {"data chunk size past the end",
         riff_wave(riff_chunk("fmt ", wav_format_body(pcm(1, 22050, 16))) + riff_chunk("data", "", 0x7FFFFFF0))},
        {"three channels", wav_file_bytes(pcm(3, 22050, 16), std::string(600, '\x40'))},
        // Refused before anything but its first 12 bytes is read.
        {"RIFF claiming 4 GB", "RIFF\xF0\xFF\xFF\xFFWAVE" + riff_chunk("fmt ", wav_format_body(pcm(1, 22050, 16)))},
        {"zeros, as /proc/self/pagemap reads", std::string(4096, '\0')},
        {"an Ogg stream", "OggS" + std::string(60, '\0')},
    };
    for (const HostileSound& c : cases) {
        // The second function writes the file that the first one loads, so it has to run before
        // it.
        CapturedMix mix = capture_mix([] { load_sound(SoundBank, "hostile.wav", StartSound); },
                                      [&] { write_whole_file("hostile.wav", c.bytes); });
        // exitStatus means something only after a normal exit, so this comes first and prints the
        // signal of a crash. It does not stop the loop, and the remaining rows are still tried.
        EXPECT_TRUE(mix.outcome.exited) << c.what << " (signal " << mix.outcome.signal << ")";
        EXPECT_EQ(mix.outcome.exitStatus, 1) << c.what;
        // The error file must hold the text and nothing else, while standard error ends with the
        // text and a newline.
        EXPECT_EQ(mix.outcome.errorFile, SoundFailure) << c.what;
        // After the disk driver's own notice.
        const std::string& standardError = mix.outcome.standardError;
        // The size is tested first because the subtraction is unsigned: on a shorter output it
        // would wrap round and compare would throw.
        EXPECT_TRUE(standardError.size() >= SoundFailure.size() + 1 &&
                    standardError.compare(standardError.size() - SoundFailure.size() - 1, std::string::npos,
                                          SoundFailure + "\n") == 0)
            << c.what << ": " << standardError;
    }
}

// The counterpart of the refusals: a good file must get through the check and be heard in full.
// The 4040 samples last 183.2 ms, and a block lasts 22.9 ms, so losing even one would fall outside
// the 20 ms allowed.
TEST(HostileSound, ConsistentImaAdpcmStillPlays)
{
    CapturedMix mix = capture_mix([] {
        load_sound(SoundBank, "adpcm.wav", StartSound);
        play_sound(SoundBank, StartSound);
    },
                                  [] { write_whole_file("adpcm.wav", wav_file_bytes(ima(1, 256, 505), ima_blocks(8, 256))); });
    // Stops the test if the child was killed, since its mix would then say nothing about the
    // length.
    ASSERT_TRUE(mix.outcome.exited) << mix.outcome.standardError;
    EXPECT_EQ(mix.outcome.exitStatus, 0) << mix.outcome.standardError;
    // 8 blocks of 505 samples at 22050 Hz.
    EXPECT_NEAR(sound_span(mix.left).milliseconds(), 8 * 505 * 1000.0 / 22050, 20.0);
}

}
