// The driver's member lookup and toolbar menu routines: each under its own
// name with its arguments, ToolbarMenuPick's any number of keys, and what
// the client did shown in the transcript.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "driver/driver.h"
#include "driver_support.h"

namespace aol::driver {
namespace {

TEST(DriverMenusTest, EveryRoutineIsThereWithItsArguments) {
    using K = Kind;
    struct Entry {
        const char* name;
        std::vector<Kind> kinds;
        // True if the last kind may be given any number of times, including none. ToolbarMenuPick
        // therefore lists two numbers but accepts one.
        bool repeatsLast;
    };
    const Entry entries[] = {
        {"ProfileCheck", {K::Text}, false},   {"MasterCheck", {}, false},
        {"AliveCheck", {K::Text}, false},     {"ErrorCount", {}, false},
        {"ErrorName", {K::Number}, false},    {"ToolbarMenuPick", {K::Number, K::Number}, true},
        {"Icon3MenuDown5", {}, false},        {"Icon3MenuDown4", {}, false},
        {"Icon3MenuDown2", {}, false},        {"Icon3MenuUpRight", {}, false},
        {"SetMailPrefs", {}, false},
    };
    for (const Entry& e : entries) {
        const Routine* routine = FindRoutine(e.name);
        ASSERT_NE(routine, nullptr) << e.name;
        EXPECT_EQ(routine->kinds, e.kinds) << e.name;
        EXPECT_EQ(routine->repeatsLast, e.repeatsLast) << e.name;
    }
}

// One ToolbarMenuPick call: args are the words after the routine's name, and out is the complete
// output, flag first and transcript after it.
struct Pick {
    std::vector<std::string> args;
    const char* out;
};

class DriverMenuPicks : public ::testing::TestWithParam<Pick> {};

// Runs once for each Pick below, comparing the whole output, so an unexpected extra transcript
// line fails too.
TEST_P(DriverMenuPicks, TakeAnyNumberOfKeysAsDecimalCodes) {
    std::vector<std::string> args = {"--transcript", "ToolbarMenuPick"};
    args.insert(args.end(), GetParam().args.begin(), GetParam().args.end());
    const Outcome o = Drive(args);
    EXPECT_EQ(o.status, kExitOk) << o.err;
    EXPECT_EQ(o.out, GetParam().out);
}

// In these cases the popup value is the first argument times 1000 plus the item reached: 3 with
// one 40 gives 3001, with five 3005. With no keys nothing is picked and the popup reports 0, yet
// the result is still true. 6 with three 40s gives 6003, which opens the preferences window.
INSTANTIATE_TEST_SUITE_P(
    Keys, DriverMenuPicks,
    ::testing::Values(Pick{{"3"}, "true\npopup: 0\n"},
                      Pick{{"3", "40"}, "true\npopup: 3001\n"},
                      Pick{{"3", "38", "39"}, "true\npopup: 3011\n"},
                      Pick{{"3", "40", "40", "40", "40", "40"}, "true\npopup: 3005\n"},
                      Pick{{"6", "40", "40", "40"}, "true\npopup: 6003\npreferences-window\n"}));

// The keys may be left out but the first number may not. Each repeated argument is checked like
// the first, so a bad word after good ones still refuses the call, and hexadecimal is not
// accepted.
TEST(DriverMenusTest, ABadPickIsABadCall) {
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"ToolbarMenuPick"},
          std::vector<std::string>{"ToolbarMenuPick", "3", "down"},
          std::vector<std::string>{"ToolbarMenuPick", "3", "40", "0x28"},
          std::vector<std::string>{"Icon3MenuDown5", "1"}}) {
        const Outcome o = Drive(args);
        EXPECT_EQ(o.status, kExitBadCall) << args.back();
        EXPECT_EQ(o.out, "");
        // rfind with position 0 can match only at the start, so this is a prefix test.
        EXPECT_EQ(o.err.rfind("aoldrv: ", 0), 0u) << o.err;
    }
    EXPECT_NE(Drive({"ToolbarMenuPick"}).err.find("at least 1 argument"), std::string::npos);
}

TEST(DriverMenusTest, RoutinesListsTheKeysAsRepeating) {
    const Outcome o = Drive({"--routines"});
    // The newlines on both sides make the search match a whole line, not part of a longer
    // signature.
    EXPECT_NE(o.out.find("\nToolbarMenuPick(number, number ...)\n"), std::string::npos);
    EXPECT_NE(o.out.find("\nSetMailPrefs()\n"), std::string::npos);
}

// The short wait limit ends the wait for a menu that does not appear. Giving up is an ordinary
// result: false is printed and the status stays kExitOk.
TEST(DriverMenusTest, NoMenuShowingPrintsFalseAtTheLimit) {
    const Outcome o = Drive({"--wait-limit", "1", "ToolbarMenuPick", "1", "40"});
    EXPECT_EQ(o.status, kExitOk) << o.err;
    EXPECT_EQ(o.out, "false\n");
}

TEST(DriverMenusTest, LookupsPrintTheirResults) {
    EXPECT_EQ(Drive({"ProfileCheck", "Zed"}).out, "< No Profile >\n");
    // -e keeps the profile's own line breaks as escapes, leaving one real newline at the end.
    EXPECT_EQ(Drive({"-e", "ProfileCheck", "Bob"}).out,
              "Member Name: Bob Jones\\r\\nLocation: Springfield\\r\\nHobbies: chess, chat\n");
    EXPECT_EQ(Drive({"MasterCheck"}).out, "true\n");
    EXPECT_EQ(Drive({"AliveCheck", "Bob"}).out, "true\n");
    EXPECT_EQ(Drive({"ErrorCount"}).out, "0\n");
    // With an error count of 0, asking for name 1 gives the empty text instead of a bad call.
    EXPECT_EQ(Drive({"ErrorName", "1"}).out, "\n");
    const Outcome prefs = Drive({"--transcript", "SetMailPrefs"});
    // SetMailPrefs has no result to print, so the output starts with the transcript. It goes
    // through the same popup item, 6003, as the last Pick above.
    EXPECT_EQ(prefs.out, "popup: 6003\npreferences-window\nmail-dialog\nmail-prefs: 011010\n");
}

}  // namespace
}  // namespace aol::driver
