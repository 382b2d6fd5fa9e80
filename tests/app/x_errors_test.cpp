// X errors on the game's display: one from a request that shows a frame
// costs that frame alone, wherever Xlib reads it; any other, and a lost
// connection, end the game with its French line. Each case runs in a child
// of its own with a real GL window.

#include "app/x_errors.h"
#include "tests/support/child_process.h"
#include "tests/support/gl_test_window.h"

// Before Xlib, whose macros (None, Bool) would clash with it.
#include <gtest/gtest.h>

#include <GL/glx.h>
#include <X11/Xlib.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

int FramesLost;

void count_lost_frame()
{
    FramesLost += 1;
}

Display* game_display()
{
    open_test_window();
    route_x_errors(count_lost_frame);
    return glXGetCurrentDisplay();
}

// A request the server refuses: no window has this id.
void send_refused_request(Display* display)
{
    XMapWindow(display, 0x1fffffff);
}

TEST(XErrors, ARefusedRequestThatShowsAFrameCostsOnlyThatFrame)
{
    ChildOutcome outcome = run_in_child([] {
        Display* display = game_display();
        // Read while the frame is shown, as inside a copy that waits for the
        // server.
        begin_showing_frame();
        send_refused_request(display);
        XSync(display, False);
        end_showing_frame();
        // Read only after, at the next round trip.
        begin_showing_frame();
        send_refused_request(display);
        end_showing_frame();
        XSync(display, False);
        _exit(FramesLost);
    });
    EXPECT_TRUE(outcome.exited);
    EXPECT_EQ(outcome.exitStatus, 2) << outcome.standardError;
    EXPECT_FALSE(outcome.errorFileWritten);
}

TEST(XErrors, AnyOtherRefusedRequestEndsTheGameInFrench)
{
    ChildOutcome outcome = run_in_child([] {
        Display* display = game_display();
        begin_showing_frame();
        end_showing_frame();
        send_refused_request(display);
        XSync(display, False);
    });
    EXPECT_TRUE(outcome.exited);
    EXPECT_EQ(outcome.exitStatus, 1);
    EXPECT_EQ(outcome.errorFile.rfind("Erreur de l'affichage ", 0), 0u) << outcome.errorFile;
    EXPECT_NE(outcome.errorFile.find("BadWindow"), std::string::npos) << outcome.errorFile;
    EXPECT_NE(outcome.errorFile.find("le jeu s'arr\xEAte"), std::string::npos) << outcome.errorFile;
}

TEST(XErrors, ALostConnectionEndsTheGameInFrench)
{
    ChildOutcome outcome = run_in_child([] {
        Display* display = game_display();
        shutdown(ConnectionNumber(display), SHUT_RDWR);
        XSync(display, False);
    });
    EXPECT_TRUE(outcome.exited);
    EXPECT_EQ(outcome.exitStatus, 1);
    const std::string expected =
        std::string("La connexion \xE0 l'affichage ") + getenv("DISPLAY") + " est perdue : le jeu s'arr\xEAte";
    EXPECT_EQ(outcome.errorFile, expected);
    EXPECT_EQ(outcome.standardError, expected + "\n");
}

}
