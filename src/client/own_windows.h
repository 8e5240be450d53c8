// The member's desktop is busy: beside the windows a routine opens, the
// member has windows of the same kind open (a half-written mail, a profile
// looked up earlier, an error window, a menu). A routine takes as its answer
// only a window, box or menu its own step brought about, and never types
// into, clicks or closes a window it did not open. This is the one place
// that holds the rule:
//
// - WindowsBefore: the windows of a kind that were there before the step;
//   after it, only a window that was not there counts as the step's answer.
// - TextsBefore: for an answer the client writes into a window it keeps for
//   such answers (the "Error" window), the windows and their texts before
//   the step; after it, a new window counts, or one whose text changed.
//
// Both are taken within one call and dropped with it: no routine keeps them
// between calls.
#pragma once

#include <functional>
#include <vector>

#include "platform/types.h"

namespace aol {

// The windows of one kind, in the window manager's order.
using WindowLookup = std::function<std::vector<Hwnd>()>;

class WindowsBefore {
public:
    // Looks the windows up now, before the step.
    explicit WindowsBefore(WindowLookup lookup);

    // The window the lookup finds now that it did not find before the step,
    // and for which ready holds (any, when ready is empty); 0 when there is
    // none. Of several new windows the one that appeared first is taken: a
    // window of the same kind that the member opens while the routine waits
    // comes after the routine's own. New windows seen in the same look are
    // taken back to front (a window opens in front of those before it). A
    // window that is not ready does not hide a later one.
    Hwnd FirstNew(const std::function<bool(Hwnd)>& ready = nullptr) const;
    // Whether the window was there before the step.
    bool WasThere(Hwnd window) const;

private:
    WindowLookup lookup_;
    std::vector<Hwnd> before_;
    mutable std::vector<Hwnd> appeared_;  // new windows, in the order first seen
};

// How a text window is read for TextsBefore: true with the text, false when
// it could not be read (not yet there, or the client did not answer).
using TextRead = std::function<bool(Hwnd window, Text* text)>;

class TextsBefore {
public:
    // Looks the windows up and reads their texts now, before the step.
    TextsBefore(WindowLookup lookup, TextRead read);

    // The first window the lookup finds now that is new since the step, or
    // was there with another text, whose text reads non-empty; its text in
    // *text. 0 (and *text empty) when there is none. With ownWindow (a client
    // window the routine's own step opened, in front when it opened), a
    // window that was there with the same text counts too once it stands in
    // front of ownWindow: the client brought it forward with its answer (the
    // same refusal written again into the window it keeps).
    Hwnd FirstChanged(Text* text, Hwnd ownWindow = 0) const;
    // Whether the window was there before the step.
    bool WasThere(Hwnd window) const;

private:
    struct Seen {
        Hwnd window;
        bool read;
        Text text;
    };
    WindowLookup lookup_;
    TextRead read_;
    std::vector<Seen> before_;
};

// ---- What an answer shows of the request it answers
//
// Where the client's answer carries what identifies the request (the member
// an IM window is addressed to, the member a box speaks of, the profile's
// screen name), a new window or box that shows another request is the
// member's, come while the routine waited: it is not taken, and is left
// untouched. Where it shows nothing that identifies a request, the first new
// one counts (WindowsBefore).

// Two screen names are one member's when they are equal with the spaces
// left out and letter case aside, as the service compares them.
bool SameScreenName(const Text& a, const Text& b);
// The text of an "America Online" box's answer (its second "Static"), read
// within seconds: false while it cannot be read or reads empty (the box is
// not known to be anyone's answer yet).
bool ReadBoxAnswer(Hwnd box, double seconds, Text* answer);
// The member a client's answer about a member speaks of: the text before its
// first " is ", " cannot " or " does not " ("Ann is online and able to
// receive ...", "Bo Jones is not currently signed on.", "Zed does not have a
// profile."); empty when it has none of them.
Text AnswerSubject(const Text& answer);
// Whether the answer speaks of a member other than screenName.
bool AnswerNamesAnother(const Text& answer, const Text& screenName);

// ---- Lookups for the kinds of window the routines wait for

// The client windows ("AOL Child" of the client area) with exactly this
// caption.
std::vector<Hwnd> ClientWindowsCaptioned(const Text& caption);
// The client windows for which test holds.
std::vector<Hwnd> ClientWindowsWhere(const std::function<bool(Hwnd)>& test);
// The top-level windows of the class (and caption, when not null) that
// belong to the process of the client's frame; none without a frame.
std::vector<Hwnd> ClientTopWindows(const char* className, const Text* caption);
// The client's message boxes: its top-level "#32770" "America Online".
std::vector<Hwnd> ClientMessageBoxes();
// The client's visible pop-up menus ("#32768").
std::vector<Hwnd> ClientPopupMenus();

}  // namespace aol
