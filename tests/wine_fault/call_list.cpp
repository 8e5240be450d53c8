// The Wine fault run's calls: one line per call, run in this order through
// aoldrv.exe against a fresh aolsim.exe (fixture "mailbox", below) every
// round, while aolsim.exe is ended or hangs at a random moment.
//
// A line is {routine, {arguments}, clean output[, pauses[, needs previous]]}:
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
//   added to the bound of wait limit plus two seconds;
// - true when it needs the call before it to do its work (a wait for the
//   room a link opens): a round whose fault is planned for it begins with
//   that call. Other rounds begin with the faulted call itself, against a
//   fresh client.
// Calls that move the client elsewhere (a room link, a window opened and
// left open) go after those that need the first room.
//
// Adding a call: one line where the routine does its full work on the
// "mailbox" fixture (JoeSmith in "Town Square" with Bob, Ann and ZoeQ, the
// mailbox and the saved mail behind the room), after the calls that open the
// client windows it needs; a routine that needs more of the client than that
// needs a fixture that has it (kFixture in wine_fault_run.cpp). A routine
// that shows the program's own message box (a listing's "Done", a profile)
// has it answered OK by the run as soon as it is there. Run
// `scripts/wine-run build/win/tests/wine_fault_run.exe --rounds 0
// --hang-rounds 0 --verbose` to see each call's clean time and output.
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
        // Mail: a listing (its "Done" box answered), a duplicate walk with
        // its progress in a window of the driver's own, and the listing again
        // without the duplicate.
        {"ListMailFirstTab", {""},
         "1]\\u2022   Lunch on Friday?\n2]\\u2022   Photos from the trip\n"
         "3]\\u2022   Re: Chat tonight\n4]\\u2022   Lunch on Friday?\n"
         "5]\\u2022   Caf\\u00E9 \\u2022 tonight\n"},
        {"DeleteDuplicateMail", {"0", "true"}, ""},
        {"ListMailFirstTab", {""},
         "1]\\u2022   Lunch on Friday?\n2]\\u2022   Photos from the trip\n"
         "3]\\u2022   Re: Chat tonight\n4]\\u2022   Caf\\u00E9 \\u2022 tonight\n"},
        // A profile check (its box answered) and a toolbar pick.
        {"ProfileCheck", {"Zed"}, "< No Profile >\n"},
        {"ToolbarMenuPick", {"3", "40"}, "true\n"},
        // Room links: a closed room's box dismissed, then another room.
        {"OpenRoom2", {"Full House"}, ""},
        {"WaitForRoom", {"Full House"}, "", 0, true},
        {"OpenRoom21", {"Hang Out"}, ""},
        {"WaitForRoom", {"Hang Out"}, "", 0, true},
        {"RoomCount", {}, "3\n"},
    };
    return calls;
}

}  // namespace aol::wine_fault
