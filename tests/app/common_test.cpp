/*
 * Checks how the program reports a fatal error and a few small text and path helpers. Work that
 * ends its process runs through run_in_child, whose second function prepares the child's folder,
 * environment or limits first. The parent then compares the exit status, ERROR.txt and standard
 * error held in the outcome. Helpers that merely return a value are called directly, and most
 * cases come from tables whose label is printed when a check fails.
 */
#include "common/common.h"
#include "common/kept_aborts.h"
#include "tests/support/child_process.h"

#include <gtest/gtest.h>

#include <dirent.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <climits>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <thread>

namespace {

struct AbortCase {
    const char* what;
    std::string text;
    std::string errorFileBefore; // empty: no file yet
};

class AbortWithMessageTest : public ::testing::TestWithParam<AbortCase> {};

// ERROR.txt holds the text with no newline added, while standard error gets one after it.
TEST_P(AbortWithMessageTest, WritesTheTextExactlyAndFails)
{
    const AbortCase& abortCase = GetParam();
    ChildOutcome outcome = run_in_child([&] { abort_with_message(abortCase.text); },
                                        [&] {
                                            if (!abortCase.errorFileBefore.empty())
                                                write_whole_file("ERROR.txt", abortCase.errorFileBefore);
                                        });
    // The later checks mean something only for a child that exited by itself, so the test stops
    // here otherwise.
    ASSERT_TRUE(outcome.exited) << abortCase.what;
    EXPECT_EQ(outcome.exitStatus, 1) << abortCase.what;
    EXPECT_EQ(outcome.errorFile, abortCase.text) << abortCase.what;
    EXPECT_EQ(outcome.standardError, abortCase.text + "\n") << abortCase.what;
}

// The old message in the last case is longer than debut.wav, so writing over it without cutting
// the file would leave its tail behind and fail the exact comparison.
INSTANTIATE_TEST_SUITE_P(
    Messages, AbortWithMessageTest,
    ::testing::Values(AbortCase{"a path", "Images/x.jpg", ""},
                      AbortCase{"Latin-1 bytes", "Error FMOD mal cod\xE9 - CodeBlocks \xE7" "a pue.", ""},
                      AbortCase{"an older, longer message is overwritten", "debut.wav",
                                "a much longer message from an earlier run"}));

// What stands at ERROR.txt before the failure, made in the child's folder;
// a link points to a file outside it.
struct ErrorFileSetUp {
    const char* what;
    // Receives the path of the outside file; the cases that do not link to it ignore the argument.
    std::function<void(const std::string& elsewhere)> make;
};

class AbortOverWhatStandsThereTest : public ::testing::TestWithParam<ErrorFileSetUp> {};

// A link or a FIFO at ERROR.txt is replaced by a plain file holding the
// message; the file a link points to stays as it was.
TEST_P(AbortOverWhatStandsThereTest, ReplacesItWithoutFollowingOrWaiting)
{
    // A writable array, because mkstemp puts the chosen name in place of the X's.
    char elsewhere[] = "/tmp/tarmigo-elsewhere-XXXXXX";
    int descriptor = mkstemp(elsewhere);
    ASSERT_GE(descriptor, 0);
    close(descriptor);
    write_whole_file(elsewhere, "not to be overwritten");

    ChildOutcome outcome = run_in_child([] { abort_with_message("Images/x.jpg"); },
                                        [&] { GetParam().make(elsewhere); });
    // Read and removed before the first assertion, so that a failing case leaves no file behind in
    // /tmp.
    std::string elsewhereAfter = read_whole_file(elsewhere);
    unlink(elsewhere);
    ASSERT_TRUE(outcome.exited) << GetParam().what;
    EXPECT_EQ(outcome.exitStatus, 1) << GetParam().what;
    EXPECT_EQ(outcome.errorFile, "Images/x.jpg") << GetParam().what;
    EXPECT_EQ(outcome.standardError, "Images/x.jpg\n") << GetParam().what;
    EXPECT_EQ(elsewhereAfter, "not to be overwritten") << GetParam().what;
}

// Each case catches a different way of simply opening ERROR.txt: the first link would lead to the
// outside file, the dangling one into a folder that does not exist, and the FIFO would block a
// writer for want of a reader.
INSTANTIATE_TEST_SUITE_P(
    ErrorFiles, AbortOverWhatStandsThereTest,
    ::testing::Values(
        ErrorFileSetUp{"a link to another file",
                       [](const std::string& elsewhere) { (void)symlink(elsewhere.c_str(), "ERROR.txt"); }},
        ErrorFileSetUp{"a dangling link", [](const std::string&) { (void)symlink("nowhere/ERROR.txt", "ERROR.txt"); }},
        ErrorFileSetUp{"a FIFO", [](const std::string&) { mkfifo("ERROR.txt", 0644); }}));

// At the child's exit, after the message: "left: NAME" for every file of its
// folder that the message's writing may have left behind.
void report_leftovers_at_exit()
{
    // The lambda captures nothing because atexit takes a plain function. Its lines go to standard
    // error, where the tests search for "left: ".
    std::atexit([] {
        DIR* folder = opendir(".");
        // An unopened folder ends the loop at once. The rfind from position 0 matches names that
        // begin with .ERROR.txt, so ERROR.txt itself is not reported.
        for (dirent* entry; folder && (entry = readdir(folder));)
            if (std::string(entry->d_name).rfind(".ERROR.txt", 0) == 0)
                std::fprintf(stderr, "left: %s\n", entry->d_name);
        if (folder)
            closedir(folder);
    });
}

// The two constants enclose the reason in parentheses, which the tests leave unchecked. The
// literal is split because the c after \xE9 would be read as a hex digit.
const std::string SaysSo = "ERROR.txt : \xE9" "criture impossible (";
const std::string SaysSoEnd = "), le message ci-dessus n'y est pas\n";

// On a thread of its own, an abort ends the work alone and says nothing;
// its text goes back to the one who ran it, and aborts end the process again after.
TEST(KeptAborts, TheWorkEndsWithItsTextAndTheProcessGoesOn)
{
    ChildOutcome outcome = run_in_child([] {
        std::string kept;
        std::thread([&] {
            kept = run_keeping_abort_text([] {
                abort_with_message("Images/x.jpg");
                // Reached only if the abort returns; the exit status would then be 3 and fail the
                // check for 1.
                std::exit(3);
            });
        }).join();
        // Work that runs to its end gives an empty text, which is how a caller tells it from work
        // that aborted.
        const std::string ranThrough = run_keeping_abort_text([] {});
        // This last abort runs outside any keeping call, so it ends the child and carries the kept
        // text to the parent. As standard error must match exactly, it also shows that the first
        // abort printed nothing.
        abort_with_message(ranThrough.empty() ? "kept: " + kept : "the work that ran through gave " + ranThrough);
    });
    EXPECT_TRUE(outcome.exited);
    EXPECT_EQ(outcome.exitStatus, 1);
    EXPECT_EQ(outcome.errorFile, "kept: Images/x.jpg");
    EXPECT_EQ(outcome.standardError, "kept: Images/x.jpg\n");
}

TEST(AbortWithMessage, SaysSoAndLeavesNothingWhenErrorTxtCannotBeReplaced)
{
    // A folder cannot be replaced by a file, not even by root.
    ChildOutcome outcome = run_in_child([] { abort_with_message("debut.wav"); },
                                        [] {
                                            mkdir("ERROR.txt", 0755);
                                            // Registered before the abort runs, so the report
                                            // comes at exit, once the failed replacement is over.
                                            report_leftovers_at_exit();
                                        });
    ASSERT_TRUE(outcome.exited);
    EXPECT_EQ(outcome.exitStatus, 1);
    // The 9 characters of debut.wav and the newline make 10, so the notice must start at position
    // 10.
    EXPECT_EQ(outcome.standardError.substr(0, 10), "debut.wav\n");
    EXPECT_EQ(outcome.standardError.substr(10, SaysSo.size()), SaysSo);
    EXPECT_NE(outcome.standardError.find(SaysSoEnd), std::string::npos) << outcome.standardError;
    EXPECT_EQ(outcome.standardError.find("left: "), std::string::npos) << outcome.standardError;
}

// A full disk, as a normal user can make one: a file size limit that the
// message does not fit in. Standard error goes through a pipe to a helper
// process without the limit, so that only ERROR.txt's writing is cut off.
TEST(AbortWithMessage, KeepsTheOldErrorTxtAndSaysSoWhenTheMessageIsCutOff)
{
    // Five times the 1000 byte limit set below, so the message cannot fit in the file.
    const std::string longMessage(5000, 'x');
    ChildOutcome outcome = run_in_child([&] { abort_with_message(longMessage); },
                                        [] {
                                            write_whole_file("ERROR.txt", "an older message");
                                            int ends[2];
                                            if (pipe(ends) != 0)
                                                std::_Exit(70);
                                            // Flushed before the fork, or text still in the buffer
                                            // could be written by both processes.
                                            std::fflush(stderr);
                                            // Static, so that the exit handler below can use it
                                            // without a capture.
                                            static pid_t copier = fork();
                                            if (copier == 0) {
                                                // The helper gives up its own writing end; while it
                                                // held one, its read would never see the end of the
                                                // pipe.
                                                close(ends[1]);
                                                char bytes[4096];
                                                for (ssize_t n; (n = read(ends[0], bytes, sizeof bytes)) > 0;)
                                                    (void)!write(2, bytes, size_t(n));
                                                // _Exit skips the exit handlers and buffers the
                                                // helper inherited from the child.
                                                std::_Exit(0);
                                            }
                                            // Standard error becomes the pipe, and the two
                                            // original descriptors are closed so that descriptor 2
                                            // is the child's one writing end.
                                            dup2(ends[1], 2);
                                            close(ends[0]);
                                            close(ends[1]);
                                            // Exit handlers run in reverse order, so this one,
                                            // registered first, runs after the leftovers are
                                            // reported. Closing descriptor 2 ends the helper's
                                            // loop, and waiting for it lets the whole text through
                                            // before the child is gone.
                                            std::atexit([] {
                                                std::fflush(stderr);
                                                close(2);
                                                waitpid(copier, nullptr, 0);
                                            });
                                            report_leftovers_at_exit();
                                            // By default this signal kills the process at the
                                            // limit; ignored, it lets the write fail with an error
                                            // the program can report.
                                            std::signal(SIGXFSZ, SIG_IGN);
                                            rlimit limit{1000, 1000};
                                            // Set last, after the old ERROR.txt is written and the
                                            // helper is forked, as a forked process inherits the
                                            // limit. It bounds files, not pipes.
                                            setrlimit(RLIMIT_FSIZE, &limit);
                                        });
    ASSERT_TRUE(outcome.exited);
    EXPECT_EQ(outcome.exitStatus, 1);
    // The old message must survive whole, neither emptied nor partly overwritten.
    EXPECT_EQ(outcome.errorFile, "an older message");
    // An assertion, because the substr below throws when the output is shorter than the 5001
    // characters it skips.
    ASSERT_EQ(outcome.standardError.substr(0, longMessage.size() + 1), longMessage + "\n");
    EXPECT_EQ(outcome.standardError.substr(longMessage.size() + 1, SaysSo.size()), SaysSo);
    EXPECT_NE(outcome.standardError.find(SaysSoEnd), std::string::npos);
    EXPECT_EQ(outcome.standardError.find("left: "), std::string::npos);
}

// Standard error speaks the locale's charset, ERROR.txt stays Latin-1.
struct CharsetCase {
    const char* what;
    const char* locale;        // LC_ALL in the child
    std::string text;          // Latin-1, as the game writes it
    std::string standardError; // what the terminal is given
};

class StandardErrorCharsetTest : public ::testing::TestWithParam<CharsetCase> {};

// Each case runs the same abort under another LC_ALL, set in the child alone so that the parent's
// environment stays as it is.
TEST_P(StandardErrorCharsetTest, StandardErrorInTheLocalesCharsetErrorTxtInLatin1)
{
    const CharsetCase& charsetCase = GetParam();
    ChildOutcome outcome = run_in_child([&] { abort_with_message(charsetCase.text); },
                                        [&] { setenv("LC_ALL", charsetCase.locale, 1); });
    ASSERT_TRUE(outcome.exited) << charsetCase.what;
    EXPECT_EQ(outcome.exitStatus, 1) << charsetCase.what;
    EXPECT_EQ(outcome.errorFile, charsetCase.text) << charsetCase.what;
    EXPECT_EQ(outcome.standardError, charsetCase.standardError) << charsetCase.what;
}

// The same text in both charsets: the byte E9 becomes C3 A9, and EA becomes C3 AA. The split after
// \xE9 keeps the f out of the escape.
const std::string NoDisplayLatin1 = "DISPLAY non d\xE9" "fini : la fen\xEAtre";
const std::string NoDisplayUtf8 = "DISPLAY non d\xC3\xA9" "fini : la fen\xC3\xAAtre";

// Needed because the string constructor repeats a single char, and é takes two bytes in UTF-8.
std::string repeated(const std::string& part, int times)
{
    std::string whole;
    for (int i = 0; i < times; ++i)
        whole += part;
    return whole;
}

// The 700 Latin-1 bytes grow to 1400 in UTF-8, so a conversion that stopped at one full buffer
// would lose the end. Where the locale is C, POSIX or missing, the Latin-1 bytes must come through
// unchanged.
INSTANTIATE_TEST_SUITE_P(
    Locales, StandardErrorCharsetTest,
    ::testing::Values(
        CharsetCase{"UTF-8", "C.UTF-8", NoDisplayLatin1, NoDisplayUtf8 + "\n"},
        CharsetCase{"UTF-8, longer than one conversion buffer", "C.UTF-8", std::string(700, '\xE9'),
                    repeated("\xC3\xA9", 700) + "\n"},
        CharsetCase{"the C locale: the bytes as they are", "C", NoDisplayLatin1, NoDisplayLatin1 + "\n"},
        CharsetCase{"POSIX", "POSIX", NoDisplayLatin1, NoDisplayLatin1 + "\n"},
        CharsetCase{"a locale this machine lacks is the C locale", "xx_XX.UTF-8", NoDisplayLatin1,
                    NoDisplayLatin1 + "\n"}));

// The folder at ERROR.txt forces the second line out, and its é must arrive as C3 A9 just like the
// one in the message.
TEST(StandardErrorCharset, TheLineSayingErrorTxtWasNotWrittenIsConvertedToo)
{
    ChildOutcome outcome = run_in_child([] { abort_with_message(NoDisplayLatin1); },
                                        [] {
                                            setenv("LC_ALL", "C.UTF-8", 1);
                                            mkdir("ERROR.txt", 0755);
                                        });
    ASSERT_TRUE(outcome.exited);
    EXPECT_EQ(outcome.exitStatus, 1);
    EXPECT_EQ(outcome.standardError.substr(0, NoDisplayUtf8.size() + 1), NoDisplayUtf8 + "\n");
    EXPECT_NE(outcome.standardError.find("ERROR.txt : \xC3\xA9" "criture impossible ("), std::string::npos)
        << outcome.standardError;
}

// A charset that lacks é, ê and à (KOI8-R, of a locale made here) gets the
// letters without their accents, not question marks.
TEST(StandardErrorCharset, LettersTheCharsetLacksComeOutWithoutTheirAccents)
{
    char folder[] = "/tmp/tarmigo-locales-XXXXXX";
    ASSERT_NE(mkdtemp(folder), nullptr);
    const std::string locales = folder;
    // An output path with a slash makes localedef write the locale there instead of installing it
    // in the system.
    const std::string make = "localedef -i ru_RU -f KOI8-R " + locales + "/ru_RU.KOI8-R 2>/dev/null";
    // The result is kept and asserted later, so that the temporary folder is removed even when
    // localedef fails.
    const bool made = std::system(make.c_str()) == 0;
    ChildOutcome outcome = run_in_child([] { abort_with_message(NoDisplayLatin1 + " \xE0 \xE7" "a"); },
                                        [&] {
                                            // LOCPATH makes the C library look in this folder for
                                            // the locale that LC_ALL names.
                                            setenv("LOCPATH", locales.c_str(), 1);
                                            setenv("LC_ALL", "ru_RU.KOI8-R", 1);
                                        });
    std::system(("rm -rf " + locales).c_str());
    ASSERT_TRUE(made) << "localedef cannot make ru_RU.KOI8-R (the locales package)";
    ASSERT_TRUE(outcome.exited);
    // The added à and ça come out as a and ca, next to defini and fenetre from the common text.
    EXPECT_EQ(outcome.standardError, "DISPLAY non defini : la fenetre a ca\n");
}

struct PathKind {
    const char* what;
    std::function<void()> make; // makes "path" in the child's folder
    bool exists;
};

class FileExistsTest : public ::testing::TestWithParam<PathKind> {};

// The answer travels as the exit status, and 10 and 20 both differ from the 0 of a plain exit and
// the 1 of an abort, so neither can pass for an answer.
TEST_P(FileExistsTest, TakesOnlyRegularFilesAndNeverBlocks)
{
    ChildOutcome outcome = run_in_child(
        [] { std::exit(file_exists("path") ? 10 : 20); },
        [] {
            // The target for the link case, made for every case so that the table entry need only
            // create the link.
            write_whole_file("regular.txt", "x");
            GetParam().make();
        });
    ASSERT_TRUE(outcome.exited) << GetParam().what;
    EXPECT_EQ(outcome.exitStatus, GetParam().exists ? 10 : 20) << GetParam().what;
}

// Links count as what they lead to: a regular file is taken, a FIFO or device is not. Opening a
// FIFO to read could wait for a writer, and /dev/zero never comes to an end.
INSTANTIATE_TEST_SUITE_P(
    Paths, FileExistsTest,
    ::testing::Values(PathKind{"a regular file", [] { write_whole_file("path", "x"); }, true},
                      PathKind{"an empty regular file", [] { write_whole_file("path", ""); }, true},
                      PathKind{"a link to a regular file", [] { (void)symlink("regular.txt", "path"); }, true},
                      PathKind{"nothing", [] {}, false},
                      PathKind{"a dangling link", [] { (void)symlink("missing.txt", "path"); }, false},
                      PathKind{"a FIFO", [] { mkfifo("path", 0644); }, false},
                      PathKind{"a link to a FIFO",
                               [] {
                                   mkfifo("fifo", 0644);
                                   (void)symlink("fifo", "path");
                               },
                               false},
                      PathKind{"a folder", [] { mkdir("path", 0755); }, false},
                      PathKind{"a device", [] { (void)symlink("/dev/zero", "path"); }, false}));

TEST(FileExists, AnEmptyPathIsMissing)
{
    EXPECT_FALSE(file_exists(""));
}

struct OutsideText {
    const char* what;
    std::string line;
    std::string excerpt;
};

class PrintableExcerptTest : public ::testing::TestWithParam<OutsideText> {};

// The limit of 60 counts bytes of the line, and the dots come on top: a cut line of plain
// characters gives 63.
TEST_P(PrintableExcerptTest, ShowsAShortPrintableExcerpt)
{
    EXPECT_EQ(printable_excerpt(GetParam().line, 60), GetParam().excerpt) << GetParam().what;
}

// The NUL case passes its length of 5, as the constructor would otherwise stop at the NUL. The
// backslash is itself shown as \x5C, so that one in the line cannot be mistaken for the start of
// an escape.
INSTANTIATE_TEST_SUITE_P(
    Texts, PrintableExcerptTest,
    ::testing::Values(OutsideText{"a short line as it is", "3 Space", "3 Space"},
                      OutsideText{"60 bytes, not cut", std::string(60, 'x'), std::string(60, 'x')},
                      OutsideText{"a long line cut after 60 bytes", std::string(100000, 'x'), std::string(60, 'x') + "..."},
                      OutsideText{"terminal escapes and the bell", "\x1b[2J\a", "\\x1B[2J\\x07"},
                      OutsideText{"a NUL byte does not end it", std::string("3 D\0Z", 5), "3 D\\x00Z"},
                      OutsideText{"Latin-1 and the backslash", "\xE9\\", "\\xE9\\x5C"}));

struct NumberText {
    int32_t number;
    const char* text;
};

class IntToTextTest : public ::testing::TestWithParam<NumberText> {};

TEST_P(IntToTextTest, WritesTheDecimalForm)
{
    EXPECT_EQ(int_to_text(GetParam().number), GetParam().text);
}

// INT32_MIN is the edge case: its magnitude, 2147483648, is one more than an int32_t can hold, so
// a conversion that first negated the number in that type would overflow.
INSTANTIATE_TEST_SUITE_P(Numbers, IntToTextTest,
                         ::testing::Values(NumberText{0, "0"}, NumberText{4, "4"}, NumberText{-1, "-1"},
                                           NumberText{1000, "1000"}, NumberText{INT32_MAX, "2147483647"},
                                           NumberText{INT32_MIN, "-2147483648"}));

}
