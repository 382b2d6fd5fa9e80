#include "gfx/jpeg_ahead.h"

#include "common/common.h"
#include "common/kept_aborts.h"

#include <cstdlib>
#include <thread>

namespace {

struct ReadAhead {
    std::string path;
    std::thread thread;
    JpegPicture picture;
    std::string failure; // what read_jpeg_file ended with
};

ReadAhead* Ahead; // from its start until it is taken

// The game may end while the read runs (the window cannot open): the read
// ends first, before any static it uses is destroyed.
void wait_for_read_ahead()
{
    if (Ahead && Ahead->thread.joinable())
        Ahead->thread.join();
}

}

void start_reading_jpeg_ahead(const std::string& path)
{
    static bool waitedForAtExit = false;
    if (Ahead)
        return;
    if (!waitedForAtExit)
        std::atexit(wait_for_read_ahead);
    waitedForAtExit = true;
    Ahead = new ReadAhead{path, {}, {}, {}};
    Ahead->thread = std::thread([read = Ahead] {
        read->failure = run_keeping_abort_text([read] {
            // As the loader asks before it reads: a FIFO would hold the open for ever.
            if (!file_exists(read->path))
                abort_with_message(read->path);
            read->picture = read_jpeg_file(read->path);
        });
    });
}

bool take_jpeg_read_ahead(const std::string& path, JpegPicture& picture)
{
    if (!Ahead || Ahead->path != path)
        return false;
    Ahead->thread.join();
    const std::string failure = Ahead->failure;
    picture = std::move(Ahead->picture);
    delete Ahead;
    Ahead = nullptr;
    if (!failure.empty())
        abort_with_message(failure);
    return true;
}
