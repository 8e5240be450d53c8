// What the simulated client shows when it starts: its screen name, the
// client windows open in the area (front first), and how it answers room
// links. Built in code by tests, or taken by name (NamedFixture) by the
// driver, the demo and aolsim.exe.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/types.h"
#include "simclient/mail_fixture.h"

namespace aol::simclient {

// One "AOL Child" window of the client area.
struct ChildSpec {
    enum class Type {
        Welcome,  // the welcome window
        Room,     // a chat room window
        Other,    // any other window: a caption and children of given classes
        Mail,     // a mail window (simclient/mail.h): classes[0] names its kind
    };
    Type type = Type::Other;
    // Welcome: the whole caption (empty: "Welcome, " + screen name + "!").
    // Room: the room name (the window's caption). Other: the caption.
    Ansi caption;
    // Room: the other members, in the room list's order; the member
    // (screen name) stands at index selfAt (-1: the member is not listed).
    std::vector<Ansi> members;
    int selfAt = 0;
    // Room: how many "RICHCNTL" children (2: view and entry box; 1: the view
    // only, a room without an entry box).
    int richTexts = 2;
    // Room: lines already in the conversation view ("Name:\ttext").
    std::vector<std::pair<Ansi, Ansi>> lines;
    // Other: the classes of its children, in order.
    std::vector<std::string> classes;
};

ChildSpec WelcomeChild(const Ansi& caption = Ansi());
ChildSpec RoomChild(const Ansi& name, std::vector<Ansi> others, int selfAt = 0,
                    int richTexts = 2);
ChildSpec OtherChild(const Ansi& caption, std::vector<std::string> classes);

// The form of a chat room's conversation view: which line break the
// client puts between its lines (CR LF, or a lone CR), and whether it
// stands between the lines only (the text ends with the last line) or after
// every line (the text then ends with a line break).
enum class ViewForm {
    CrLfBetween,
    CrLfAfter,
    CrBetween,
    CrAfter,
};

// All four, in the order above.
std::vector<ViewForm> AllViewForms();
// "crlf-between", "crlf-after", "cr-between", "cr-after".
std::string ViewFormName(ViewForm form);
// The form of a name above; nullopt for any other text.
std::optional<ViewForm> ParseViewForm(const std::string& name);
// The line break of a form: "\r\n" or "\r".
Ansi ViewLineBreak(ViewForm form);
bool ViewBreakAfterEveryLine(ViewForm form);

// The form of the view of a client whose fixture sets none: CR LF between
// the lines, unless changed (a test program may choose another form for all
// the clients it starts).
ViewForm DefaultViewForm();
void SetDefaultViewForm(ViewForm form);

// A room that cannot be entered and the text of the message box the client
// shows for it. Matched by room key (spaces removed, lower case).
struct ClosedRoom {
    Ansi name;
    Ansi message;
};

struct Fixture {
    Ansi screenName = "JoeSmith";
    std::vector<ChildSpec> children;  // front first
    // The other members in a room opened by link (the member comes first).
    std::vector<Ansi> linkRoomMembers;
    std::vector<ClosedRoom> closedRooms;
    std::size_t viewHistoryLimit = 200;
    // The form of the rooms' views; nullopt: DefaultViewForm() as the
    // client starts.
    std::optional<ViewForm> viewForm;
    double openDelay = 0;  // seconds between Enter on a room link and the room
    // Instant messages other members sent before the start (from, text): a
    // conversation window each, in front of the other windows.
    std::vector<std::pair<Ansi, Ansi>> instantMessages;
    MailFixture mail;  // the mail's lists and windows (mail_fixture.h)
};

// The demo room: JoeSmith signed on, in "Town Square" with Bob, Ann and ZoeQ.
Fixture DemoFixture();

// Named fixtures: "demo", "empty" (signed on, no room), "bare" (no client
// windows at all), "no-welcome", "two-rooms", "one-richtext",
// "lowercase-welcome" ("welcome, joe!"), "two-bangs" ("Welcome, Joe! Hi!"),
// "room23" (23 members), "long-names" (names of 16 bytes), "several-children"
// (other client windows before and after the room), "im" (the demo room and
// Sally's instant message "are you there?" in front), and the mail fixtures
// of simclient/mail.h. nullopt for an unknown name.
std::optional<Fixture> NamedFixture(const std::string& name);
std::vector<std::string> FixtureNames();

// Room key: the name with every space removed, in lower case (ASCII and
// the Windows-1252 letters).
Ansi RoomKey(const Ansi& name);

}  // namespace aol::simclient
