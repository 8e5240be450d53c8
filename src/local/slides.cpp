#include "local/slides.h"

#include <cmath>

#include "client/settings.h"
#include "platform/messages.h"
#include "platform/platform.h"

namespace aol {
namespace {

enum class Direction { Down, Up, Left, Right };

struct Twips {
    float left = 0;
    float top = 0;
    float width = 0;
    float height = 0;
};

bool ReadTwips(Hwnd window, Twips* twips) {
    plat::WindowRect area;
    if (!plat::WindowArea(window, &area)) return false;
    const double across = plat::TwipsPerPixel(false);
    const double down = plat::TwipsPerPixel(true);
    twips->left = static_cast<float>(area.left * across);
    twips->top = static_cast<float>(area.top * down);
    twips->width = static_cast<float>(area.width * across);
    twips->height = static_cast<float>(area.height * down);
    return true;
}

// Sets one edge, in twips, to the nearest pixel; the other stays.
void SetEdge(Hwnd window, bool vertical, float twips) {
    plat::WindowRect area;
    if (!plat::WindowArea(window, &area)) return;
    const double perPixel = plat::TwipsPerPixel(vertical);
    const int pixels = static_cast<int>(std::lround(twips / perPixel));
    // Another thread's window is moved when its thread gets to it, so a hung
    // owner cannot hold the slide; the program's own window moves at once.
    plat::PlaceWindow(window, 0, vertical ? area.left : pixels, vertical ? pixels : area.top,
                      0, 0,
                      msg::SWP_NOSIZE | msg::SWP_NOZORDER | msg::SWP_NOACTIVATE |
                          msg::SWP_ASYNCWINDOWPOS);
}

// The window's place after a pass. The program's own window has moved
// already. Another thread's window gets the move as a request its thread
// takes in turn, which it may take after a message sent at once: a message
// sent after the answer to a first one is answered only once that request
// has been taken (a thread takes what was sent to it before what waits),
// so a place unchanged after the first answer is read again after a second.
// Both are waited for until the deadline at the most; a window that did not
// answer in time reads where it was, and the slide ends. False when the
// window is gone.
bool ReadAfterMove(Hwnd window, double deadline, const Twips& before, Twips* after) {
    const bool own = plat::WindowOfThisThread(window);
    for (int asked = 0; !own && asked < 2; ++asked) {
        const double left = deadline - plat::MonotonicSeconds();
        std::intptr_t answer = 0;
        if (!(left > 0) || !plat::SendToWindow(window, msg::WM_NULL, 0, 0, &answer, left)) break;
        if (!ReadTwips(window, after)) return false;
        if (after->left != before.left || after->top != before.top) return true;
    }
    return ReadTwips(window, after);
}

// Judges the position read after the move. A window 3000 twips wide sliding left ends once its
// left edge is below -3000, when none of its width remains right of zero.
bool Ended(Direction direction, const Twips& at) {
    switch (direction) {
    case Direction::Down: return at.top > kSlideDownMark;
    case Direction::Up: return at.top < -at.height;
    case Direction::Left: return at.left < -at.width;
    case Direction::Right:
        return at.left > static_cast<float>(plat::ScreenWidth() * plat::TwipsPerPixel(false));
    }
    return true;
}

void Slide(Hwnd window, Direction direction) {
    const bool vertical = direction == Direction::Down || direction == Direction::Up;
    const float step =
        direction == Direction::Down || direction == Direction::Right ? kSlideStep : -kSlideStep;
    // Whether b lies further along the slide than a.
    auto further = [step](float a, float b) { return step > 0 ? b > a : b < a; };

    // The slide's waits for another thread's window, all passes together,
    // end within the wait limit.
    const double deadline = plat::MonotonicSeconds() + ClientWaitLimit();
    bool first = true;
    float lastEnd = 0;
    for (;;) {
        plat::DoEvents();
        Twips before;
        if (!ReadTwips(window, &before)) return;
        const float start = vertical ? before.top : before.left;
        SetEdge(window, vertical, std::floor(start) + step);
        Twips after;
        if (!ReadAfterMove(window, deadline, before, &after)) return;
        if (Ended(direction, after)) return;
        const float end = vertical ? after.top : after.left;
        if (!further(start, end) || (!first && !further(lastEnd, end))) return;
        first = false;
        lastEnd = end;
    }
}

}  // namespace

void SlideDown(Hwnd window) { Slide(window, Direction::Down); }
void SlideUp(Hwnd window) { Slide(window, Direction::Up); }
void SlideLeft(Hwnd window) { Slide(window, Direction::Left); }
void SlideRight(Hwnd window) { Slide(window, Direction::Right); }

}  // namespace aol
