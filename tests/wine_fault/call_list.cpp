// The Wine fault run's calls: one line per call, run in this order through
// aoldrv.exe against a fresh aolsim.exe (fixture "demo": JoeSmith in "Town
// Square" with Bob, Ann and ZoeQ) every round, while aolsim.exe is ended or
// hangs at a random moment.
//
// A line is {routine, {arguments}, clean output[, pauses]}:
//   {"ReadEntryName", {"{list}", "2"}, "Ann\n"},
// - the routine as aoldrv.exe knows it (aoldrv --routines);
// - its arguments (UTF-8; aoldrv's escapes such as \r, \uXXXX work, every
//   call runs with -e); "{room}", "{list}", "{view}", "{entry}", "{frame}"
//   stand for the client's windows, looked up once the round's client is up;
// - what it prints against the fresh client, exactly (escaped, each line
//   ended by \n; "" for a routine without a result; nullptr: not checked),
//   checked in the clean round before the faults, so that a call that
//   quietly does nothing is seen;
// - the longest its pauses take by design (Pause(1) lasts up to 1.5 s,
//   Pause(0) up to 0.5 s): they still take place after a fault, so they are
//   added to the bound of wait limit plus two seconds.
// Calls that move the client elsewhere (a room link, a window opened and
// left open) go after those that need the first room. A call that needs the
// one before it (a wait for the room a link opens) follows it: a round
// begins one call before the one its fault is planned for.
//
// Routines still to come: when the mail, member lookup and toolbar routines
// join the driver's tables, add one line each where it does its full work on
// the demo client, with the fixture's windows it needs opened by the calls
// before it:
//   - a mail listing: the mailbox opened (a call of its own, or the listing
//     routine that opens it), then the listing into the program's list,
//     whose printed items are its clean output;
//   - a duplicate walk over the open mailbox, with the program window's
//     caption it writes its progress into;
//   - a profile check: {"ProfileCheck", {"Bob"}, ...};
//   - a toolbar pick: {"ToolbarMenuPick", {...}, ""}.
// aolsim.exe must start with a fixture where they find their windows (the
// run passes --fixture; see kFixture in wine_fault_run.cpp).
#include "wine_fault/call_list.h"

namespace aol::wine_fault {

const std::vector<Call>& Calls() {
    static const std::vector<Call> calls = {
        // The client's windows and the member's name.
        {"GetScreenName", {}, "JoeSmith\n"},
        {"FindChatRoom", {}, "{room}\n"},
        {"GetCaption", {"{room}"}, "Town Square\n"},
        // The room's names and its roster.
        {"RoomCount", {}, "4\n"},
        {"AddRoomToList", {"true"}, "Bob\nJoeSmith\nAnn\nZoeQ\n"},
        {"AddRoomToCombo", {"false"}, "Bob\nAnn\nZoeQ\n"},
        {"ReadEntryName", {"{list}", "2"}, "Ann\n"},
        {"IgnoreByName", {"ZoeQ"}, ""},
        {"IgnoreByIndex", {"2"}, ""},
        // Chat lines.
        {"ChatSend", {"brb \\u2022 back soon"}, ""},
        {"GetText", {"{view}"}, nullptr},
        {"AnnounceRoomCount", {}, "4\n", 0.5},
        {"ChatSendLines", {"first line\\rhi\\rthird line"}, "", 3.0},
        // Instant messages: one sent, one asked about.
        {"SendIM", {"Bob", "are you there?"}, ""},
        {"CheckIMs", {"Ann"}, "true\n"},
        // Room links: a closed room's box dismissed, then another room.
        {"OpenRoom2", {"Full House"}, ""},
        {"WaitForRoom", {"Full House"}, ""},
        {"OpenRoom21", {"Hang Out"}, ""},
        {"WaitForRoom", {"Hang Out"}, ""},
        {"RoomCount", {}, "3\n"},
    };
    return calls;
}

}  // namespace aol::wine_fault
