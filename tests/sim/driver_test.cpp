// The command-line driver's conventions, run through its main function with
// argument lists as a shell would pass them, against the simulated client.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "client/settings.h"
#include "driver/driver.h"
#include "driver_support.h"
#include "platform/sim/desktop.h"
#include "simclient/fixtures.h"
#include "text/chat_art.h"

namespace aol::driver {
namespace {

// What the demo room holds, from the fixture the driver starts by default.
simclient::ChildSpec DemoRoom() {
    for (const simclient::ChildSpec& child : simclient::DemoFixture().children) {
        if (child.type == simclient::ChildSpec::Type::Room) return child;
    }
    ADD_FAILURE() << "the demo fixture has no room";
    return {};
}

TEST(DriverTest, EscapesInArgumentsAndInTheResult) {
    // ReverseText puts every character back out, so one call checks both
    // directions: the argument's escapes are read, the result's written.
    Outcome o = Drive({"-e", "ReverseText", "a\\u00e9\\t\\r\\n\\\\z\\u2022"});
    EXPECT_EQ(o.status, kExitOk) << o.err;
    EXPECT_EQ(o.out, "\\u2022z\\\\\\n\\r\\t\\u00E9a\n");
    EXPECT_EQ(o.err, "");

    // Without -e the argument is plain UTF-8 (a backslash is itself) and the
    // result comes back as UTF-8.
    o = Drive({"ReverseText", "\\n \xC3\xA9\xE2\x80\xA2"});
    EXPECT_EQ(o.status, kExitOk) << o.err;
    EXPECT_EQ(o.out, "\xE2\x80\xA2\xC3\xA9 n\\\n");

    // A character past the 16-bit range is two 16-bit characters.
    o = Drive({"-e", "GetLine", "\xF0\x9F\x98\x80", "1"});
    EXPECT_EQ(o.out, "\\uD83D\\uDE00\n");
}

TEST(DriverTest, HelpOffersTheSimulatedClientsOptionsHere) {
    const Outcome o = Drive({"--help"});
    EXPECT_EQ(o.status, kExitOk);
    EXPECT_EQ(o.out.rfind("usage: aoldrv [-e] [--fixture NAME] [--transcript] [--wait-limit SECONDS] "
                          "Routine [argument ...]\nfixtures: demo ",
                          0),
              0u)
        << o.out;
}

TEST(DriverTest, DecodingAndEncodingCases) {
    struct Case {
        std::string in;
        Text decoded;
    };
    const Case cases[] = {
        {"plain", u"plain"},
        {"\\\\", u"\\"},
        {"a\\tb", u"a\tb"},
        {"\\r\\n", u"\r\n"},
        {"\\u00AD\\u00ad", u"\u00AD\u00AD"},
        {"\\u0000", Text(1, u'\0')},
        {"\\u005C\\u005Cn", u"\\\\n"},  // an escaped backslash starts no escape
        {"\\uD83D\\uDE00!", u"\U0001F600!"},  // a pair of escapes: one character
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DecodeArgument(c.in, true), c.decoded) << c.in;
    }
    const char* bad[] = {"\\", "x\\", "\\q", "\\u", "\\u12", "\\u12G4", "\\x41", "\\U0041",
                         // half of a surrogate pair: alone, in the wrong order, twice high
                         "\\uD800", "a\\uDC00", "\\uDE00\\uD83D", "\\uD83D\\uD83D\\uDE00"};
    for (const char* b : bad) {
        EXPECT_THROW(DecodeArgument(b, true), BadCall) << b;
    }
    const char* notUtf8[] = {"\xFF", "\xC3", "\x80", "\xC0\xAF", "\xED\xA0\x80", "\xF4\x90\x80\x80"};
    for (const char* b : notUtf8) {
        EXPECT_THROW(DecodeArgument(b, false), BadCall);
    }
    EXPECT_EQ(EncodeResult(u"~ \x7F\u0080\u00FF\x1F", true), "~ \\u007F\\u0080\\u00FF\\u001F");
}

TEST(DriverTest, BadCallsEndWithStatusTwoAndOneLineOnStandardError) {
    const std::vector<std::vector<std::string>> calls = {
        {},                                   // no routine
        {"NoSuchRoutine"},
        {"getscreenname"},                    // names are exact
        {"GetLine", "abc"},                   // too few
        {"GetScreenName", "extra"},           // too many
        {"GetLine", "abc", "x"},              // not a number
        {"GetLine", "abc", ""},
        {"GetLine", "abc", "1.0"},
        {"GetLine", "abc", " 1"},
        {"GetLine", "abc", "2147483648"},     // past 32 bits
        {"Pause", "-2147483649"},
        {"GetCaption", "-1"},                 // a window handle is never negative
        {"GetCaption", "0x10"},
        {"GetCaption", "4294967296"},
        {"AddRoomToList", "yes"},             // a flag is true or false
        {"AddRoomToList", "TRUE"},
        {"GetLine", "abc", "0"},              // the routine's invalid argument
        {"GetCharacter", "abc", "-1"},
        {"-e", "ChatSend", "\\q"},            // unknown escape
        {"ChatSend", "\xFF"},                 // not UTF-8
        {"--no-such-option", "GetScreenName"},
        {"--fixture", "no-such-fixture", "GetScreenName"},
        {"--fixture"},
        {"--wait-limit", "soon", "RoomCount"},
        {"--wait-limit", "nan", "RoomCount"},  // every wait would run for ever
        {"--wait-limit", "NaN", "RoomCount"},
        {"--wait-limit", "inf", "RoomCount"},
        {"--wait-limit", "-1", "RoomCount"},
        {"--wait-limit=-0.5", "RoomCount"},
        {"--wait-limit", "1e3", "RoomCount"},
        {"--wait-limit", std::string(400, '9'), "RoomCount"},  // past a double
        {"--wait-limit", ".", "RoomCount"},
    };
    for (const auto& call : calls) {
        std::string shown;
        for (const std::string& a : call) shown += "[" + a + "]";
        Outcome o = Drive(call);
        EXPECT_EQ(o.status, kExitBadCall) << shown;
        EXPECT_EQ(o.out, "") << shown;
        ASSERT_FALSE(o.err.empty()) << shown;
        EXPECT_EQ(o.err.rfind("aoldrv: ", 0), 0u) << shown << " " << o.err;
        EXPECT_EQ(o.err.find('\n'), o.err.size() - 1) << shown << " " << o.err;
    }
}

// An argument quoted in a bad call's message is written with the escapes of
// -e, whatever it holds: the message stays one line of printable ASCII, and
// the quoted piece reads back as the argument given.
TEST(DriverTest, BadCallMessagesQuoteArgumentsWithTheEscapes) {
    struct Case {
        std::vector<std::string> call;
        std::string quoted;
    };
    const std::vector<Case> cases = {
        {{"x\ny"}, "\"x\\ny\""},
        {{"Get\rLine"}, "\"Get\\rLine\""},
        {{"A\"B\tC\\"}, "\"A\\u0022B\\tC\\\\\""},
        {{"caf\xC3\xA9\xF0\x9F\x98\x80"}, "\"caf\\u00E9\\uD83D\\uDE00\""},
        {{"bad\xFF"}, "\"bad\\uFFFD\""},
        {{"GetLine", "abc", "1\n2"}, "\"1\\n2\""},
        {{"GetCaption", "7\r\n"}, "\"7\\r\\n\""},
        {{"AddRoomToList", "tr\nue"}, "\"tr\\nue\""},
        {{"Pause", "\x7F"}, "\"\\u007F\""},
        {{"--wait-limit", "1\n", "RoomCount"}, "\"1\\n\""},
        {{"--no\nsuch", "RoomCount"}, "\"--no\\nsuch\""},
        {{"--help", "No\nSuch"}, "\"No\\nSuch\""},
        {{"--fixture", "a\nb", "RoomCount"}, "\"a\\nb\""},
        {{"-e", "ChatSend", "\\u12\n4"}, "\"\\\\u12\\n\""},
        {{"-e", "ChatSend", "\\\n"}, "\"\\\\\\n\""},
    };
    for (const Case& c : cases) {
        std::string shown;
        for (const std::string& a : c.call) shown += "[" + a + "]";
        SCOPED_TRACE(shown);
        const Outcome o = Drive(c.call);
        EXPECT_EQ(o.status, kExitBadCall);
        ASSERT_FALSE(o.err.empty());
        EXPECT_EQ(o.err.find('\n'), o.err.size() - 1) << o.err;
        for (std::size_t i = 0; i + 1 < o.err.size(); ++i)
            EXPECT_TRUE(o.err[i] >= 0x20 && o.err[i] <= 0x7E) << "byte " << i << " of " << o.err;
        EXPECT_NE(o.err.find(c.quoted), std::string::npos) << o.err;
    }
}

TEST(DriverTest, BadCallDoesNotReachTheClient) {
    // The arguments are checked before any client is started: the desktop
    // set up here is still the current one afterwards, so no simulated
    // client ran and nothing was said.
    const std::vector<std::vector<std::string>> calls = {
        {"--transcript", "ChatSendLines", "hello there", "x"},  // too many
        {"-e", "ChatSend", "\\q"},                              // bad escape
        {"ChatSend", "\xFF"},                                   // not UTF-8
        {"IgnoreByIndex", "one"},                               // not a number
    };
    for (const auto& call : calls) {
        sim::Desktop& desk = sim::Desktop::Reset();
        Hwnd marker = desk.CreateWindow(desk.ProgramPid(), "DriverTestMarker", "", 0,
                                        sim::Behaviour::Plain);
        desk.Advance(5.0);
        Outcome o = Drive(call);
        EXPECT_EQ(o.status, kExitBadCall) << call[1];
        EXPECT_EQ(o.out, "") << call[1];
        // A fresh desktop would start at 0 s and hold no marker.
        sim::Desktop& after = sim::Desktop::Current();
        EXPECT_GT(after.Now(), 4.0) << call[1];
        EXPECT_TRUE(after.Exists(marker) && after.ClassName(marker) == "DriverTestMarker")
            << call[1];
    }
}

TEST(DriverTest, TextResultsFromTheClient) {
    Outcome o = Drive({"GetScreenName"});
    EXPECT_EQ(o.status, kExitOk) << o.err;
    EXPECT_EQ(o.out, simclient::DemoFixture().screenName + "\n");

    o = Drive({"--fixture", "two-bangs", "GetScreenName"});
    EXPECT_EQ(o.out, "Joe\n");

    // No welcome window: the empty text, still one newline.
    o = Drive({"--fixture", "no-welcome", "GetScreenName"});
    EXPECT_EQ(o.status, kExitOk);
    EXPECT_EQ(o.out, "\n");
}

TEST(DriverTest, WindowHandlesAndNumbersInDecimal) {
    Outcome room = Drive({"FindChatRoom"});
    ASSERT_EQ(room.status, kExitOk) << room.err;
    ASSERT_FALSE(room.out.empty());
    std::string handle = room.out.substr(0, room.out.size() - 1);
    EXPECT_NE(handle, "0");
    EXPECT_EQ(handle.find_first_not_of("0123456789"), std::string::npos) << handle;

    // Every run starts the same simulated desktop, so a handle printed by one
    // run addresses the same window in the next: scripts chain calls.
    EXPECT_EQ(Drive({"GetCaption", handle}).out, DemoRoom().caption + "\n");

    EXPECT_EQ(Drive({"--fixture", "bare", "FindChatRoom"}).out, "0\n");

    EXPECT_EQ(Drive({"RoomCount"}).out,
              std::to_string(DemoRoom().members.size() + 1) + "\n");
    EXPECT_EQ(Drive({"--fixture", "room23", "RoomCount"}).out, "23\n");
    EXPECT_EQ(Drive({"--fixture", "empty", "RoomCount"}).out, "0\n");
    EXPECT_EQ(Drive({"CountLines", "a\rb\rc"}).out, "3\n");
    EXPECT_EQ(Drive({"CountLines", ""}).out, "0\n");
}

TEST(DriverTest, FlagsAndResultShapes) {
    EXPECT_EQ(FormatResult(FlagResult(true), false), "true\n");
    EXPECT_EQ(FormatResult(FlagResult(false), true), "false\n");
    EXPECT_EQ(FormatResult(Nothing(), true), "");
    EXPECT_EQ(FormatResult(WindowResult(0xFFFFFFFFu), false), "4294967295\n");
    EXPECT_EQ(FormatResult(NumberResult(-7), false), "-7\n");
    EXPECT_EQ(FormatResult(ItemsResult({u"a\u00E9", u"", u"b"}), true), "a\\u00E9\n\nb\n");
    EXPECT_EQ(FormatResult(ItemsResult({}), false), "");
}

TEST(DriverTest, RoutineWithoutResultPrintsNothing) {
    Outcome o = Drive({"ChatSend", "hello"});
    EXPECT_EQ(o.status, kExitOk) << o.err;
    EXPECT_EQ(o.out, "");
    EXPECT_EQ(o.err, "");
}

TEST(DriverTest, ListAddingRoutinesPrintTheItemsAdded) {
    simclient::ChildSpec room = DemoRoom();
    const Ansi self = simclient::DemoFixture().screenName;
    std::string others, everyone;
    std::vector<Ansi> all = room.members;
    all.insert(all.begin() + room.selfAt, self);
    for (const Ansi& m : room.members) others += m + "\n";
    for (const Ansi& m : all) everyone += m + "\n";

    for (const char* routine : {"AddRoomToList", "AddRoomToCombo"}) {
        Outcome o = Drive({routine, "false"});
        EXPECT_EQ(o.status, kExitOk) << o.err;
        EXPECT_EQ(o.out, others) << routine;
        o = Drive({routine, "true"});
        EXPECT_EQ(o.out, everyone) << routine;
    }

    // Names of 16 bytes without a zero, and a Windows-1252 letter, as UTF-8.
    Outcome o = Drive({"-e", "--fixture", "long-names", "AddRoomToList", "false"});
    EXPECT_EQ(o.out, "ABCDEFGHIJKLMNOP\nZo\\u00EB Quinn Smithe\nFifteenCharsAbc\nBo\n");

    // No chat room: nothing added, nothing printed.
    o = Drive({"--fixture", "empty", "AddRoomToList", "true"});
    EXPECT_EQ(o.status, kExitOk);
    EXPECT_EQ(o.out, "");
}

TEST(DriverTest, RoutinesUpdatingTheirTextPrintTheResult) {
    EXPECT_EQ(Drive({"ReplaceText", "Hello hello", "HELLO", "bye"}).out, "bye bye\n");
    EXPECT_EQ(Drive({"SwapText", "a/b\\c", "/", "\\"}).out, "a\\b/c\n");
    EXPECT_EQ(Drive({"-e", "IndentLines", "ab\\rcd"}).out, " ab\\r\\n cd\n");
    EXPECT_EQ(Drive({"-e", "OverlineToDegrees",
                     "\\u00AF\\u00AF\\u00AF\\u00AF\\u00AF\\u00AF"}).out,
              "\\u00BA\\u00B0\\u00B0\\u00B0'\\u00BA\\u00B0\\u00B0\\u00B0'\n");
    EXPECT_EQ(Drive({"-e", "GetLine", "a\\r\\nb\\r\\nc", "2"}).out, "b\n");
    EXPECT_EQ(Drive({"GetCharacter", "abc", "4"}).out, "\n");
}

TEST(DriverTest, WordsAfterTheRoutineAreArgumentsEvenWithADash) {
    Outcome o = Drive({"ReverseText", "-e"});
    EXPECT_EQ(o.status, kExitOk) << o.err;
    EXPECT_EQ(o.out, "e-\n");
    o = Drive({"--", "ReverseText", "--x"});
    EXPECT_EQ(o.out, "x--\n");
}

TEST(DriverTest, TranscriptShowsWhatTheClientReceived) {
    // The line reaches the client as Windows-1252 bytes; the transcript
    // shows them decoded, and with -e escaped.
    Outcome o = Drive({"-e", "--transcript", "ChatSend", "\\u2022\\u00F7\\u2022 x\\u00AD"});
    EXPECT_EQ(o.status, kExitOk) << o.err;
    EXPECT_EQ(o.out, "said: \\u2022\\u00F7\\u2022 x\\u00AD\n");

    o = Drive({"--transcript", "OpenRoom2", "Hang Out"});
    EXPECT_EQ(o.out, "keyword: aol://2719:2-2-Hang Out\nroom: Hang Out\n");

    // The count comes first, then what was said.
    o = Drive({"-e", "--transcript", "--fixture", "room23", "AnnounceRoomCount"});
    EXPECT_EQ(o.out,
              "23\n"
              "said: </b>\\u2039\\u00AC\\u00AD\\u203A m\\u00F8rkav\\u00EBl \\u00AD\\u203A by: vorlund\n"
              "said: </b>\\u2039\\u00AC\\u00AD\\u203A [23] peeps \\u00AD\\u203A in this room\n");
}

TEST(DriverTest, EveryRoutineOfTheLibraryIsInTheTable) {
    std::vector<std::string> names = {
        "Pause", "GetCaption", "GetText", "GetListText", "SetText", "StayOnTop", "NotOnTop",
        "ClickIcon", "PressSpace", "CloseWindow", "UnhideWindow", "HideWindow", "DragForm",
        "RunMenuCommand", "RunMenuByText", "Keyword", "OpenRoom2", "OpenRoom21",
        "OpenRoom61", "WaitForRoom", "FindChatRoom", "ChatSend", "GetScreenName",
        "ChatSendLines", "RoomCount", "AnnounceRoomCount", "FindMemberWindow",
        "IgnoreByIndex", "AddRoomToList", "AddRoomToCombo", "IgnoreByName",
        "ReadEntryName", "ReplaceText", "CountLines", "GetLine", "GetCharacter",
        "DoubleCharacters", "ReverseText", "TextBeforeColon", "TextAfterTab", "SwapText",
        "DoubleCharactersPerLine", "IndentLines", "DropFirstCharacters", "MirrorText",
        "FlipText"};
    ASSERT_EQ(Decorations().size(), 29u);
    for (const Decoration& d : Decorations()) names.push_back(d.name);
    for (const std::string& name : names) {
        EXPECT_NE(FindRoutine(name), nullptr) << name;
    }
    std::set<std::string> seen;
    for (const Routine* r : AllRoutines()) {
        EXPECT_TRUE(seen.insert(r->name).second) << "twice: " << r->name;
    }
}

TEST(DriverTest, ReadEntryNameOpensTheClientForReadingItself) {
    Outcome room = Drive({"FindChatRoom"});
    Outcome list = Drive({"FindRoomList", room.out.substr(0, room.out.size() - 1)});
    ASSERT_EQ(list.status, kExitOk) << list.err;
    std::string handle = list.out.substr(0, list.out.size() - 1);
    ASSERT_NE(handle, "0");
    EXPECT_EQ(Drive({"ReadEntryName", handle, "0"}).out, DemoRoom().members[0] + "\n");
    EXPECT_EQ(Drive({"ReadEntryName", handle, "99"}).out, "\n");
    EXPECT_EQ(Drive({"ReadEntryName", "0", "0"}).out, "\n");
}

TEST(DriverTest, WaitLimitHoldsForOneCall) {
    const double before = ClientWaitLimit();
    // A room that never opens: the wait gives up at the limit given, in
    // simulated time, and the library's setting is back afterwards.
    Outcome o = Drive({"--wait-limit", "2.5", "WaitForRoom", "Nowhere"});
    EXPECT_EQ(o.status, kExitOk) << o.err;
    EXPECT_EQ(o.out, "");
    const double waited = sim::Desktop::Current().Now();
    EXPECT_GE(waited, 2.5);
    EXPECT_LT(waited, 3.5);
    EXPECT_EQ(ClientWaitLimit(), before);
}

TEST(DriverTest, IgnoreByNameThroughTheDriver) {
    Outcome o = Drive({"--transcript", "IgnoreByName", "BOB"});
    EXPECT_EQ(o.status, kExitOk) << o.err;
    EXPECT_NE(o.out.find("member-window: Bob\n"), std::string::npos) << o.out;
    EXPECT_NE(o.out.find("ignore: Bob on\n"), std::string::npos) << o.out;
}

}  // namespace
}  // namespace aol::driver
