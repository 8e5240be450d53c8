// The instant-message routines through the command-line driver, against
// the simulated client.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "driver/driver.h"
#include "driver_support.h"

namespace aol::driver {
namespace {

// Each row pairs a routine name with the kinds of its arguments in call order. SendIM takes two
// texts, so the kinds can't tell recipient from message; SendIMTakesTheRecipientFirst pins that
// order down.
TEST(DriverImTest, EveryRoutineIsThereWithItsArgumentsInOrder) {
    struct Expected {
        const char* name;
        std::vector<Kind> kinds;
    };
    const std::vector<Expected> routines = {
        {"FindIMWindow", {}},          {"GetIMText", {}},
        {"GetIMSender", {}},           {"GetLastIM", {}},
        {"ReplyIM", {Kind::Text}},     {"SendIM", {Kind::Text, Kind::Text}},
        {"CheckIMs", {Kind::Text}},    {"IMsOn", {}},
        {"IMsOff", {}},                {"IMsOnFor", {Kind::Text}},
        {"IMsOffFor", {Kind::Text}},
    };
    for (const Expected& e : routines) {
        const Routine* r = FindRoutine(e.name);
        // A fatal assertion, because the next line dereferences r.
        ASSERT_NE(r, nullptr) << e.name;
        EXPECT_EQ(r->kinds, e.kinds) << e.name;
    }
    // The loop only looks up names written in the table. Comparing sizes makes a routine added to
    // ImRoutines() fail here until it gets a row.
    EXPECT_EQ(ImRoutines().size(), routines.size());
}

TEST(DriverImTest, TheOpenConversationIsRead) {
    const Outcome window = Drive({"--fixture", "im", "FindIMWindow"});
    ASSERT_EQ(window.status, kExitOk) << window.err;
    ASSERT_NE(window.out, "0\n");
    // The handle comes from an earlier run. It still names the same window because every run
    // starts the same simulated desktop. substr drops the newline that ends the printed number.
    EXPECT_EQ(Drive({"--fixture", "im", "GetCaption", window.out.substr(0, window.out.size() - 1)})
                  .out,
              "> Instant Message: Sally\n");
    EXPECT_EQ(Drive({"--fixture", "im", "GetIMSender"}).out, "Sally\n");
    // With -e the tab after the sender prints as \t, and the space before the newline belongs to
    // the window's text. GetLastIM below returns the same message without the sender, the tab or
    // the outer spaces.
    EXPECT_EQ(Drive({"-e", "--fixture", "im", "GetIMText"}).out, "Sally:\\t are you there? \n");
    EXPECT_EQ(Drive({"--fixture", "im", "GetLastIM"}).out, "are you there?\n");
    // Without a conversation window: no window, empty texts.
    EXPECT_EQ(Drive({"FindIMWindow"}).out, "0\n");
    // An empty text result still prints its newline; only a routine without a result prints
    // nothing.
    EXPECT_EQ(Drive({"GetIMSender"}).out, "\n");
}

// The first run has a conversation to answer, and its bullet goes in and comes out as the same
// UTF-8 bytes. The second uses the default fixture, which has none: the reply is dropped, yet the
// status stays kExitOk.
TEST(DriverImTest, ReplyIMAnswersOrTouchesNothing) {
    Outcome o = Drive({"--transcript", "--fixture", "im", "ReplyIM", "yes, \xE2\x80\xA2"});
    EXPECT_EQ(o.status, kExitOk) << o.err;
    EXPECT_EQ(o.out, "im-reply: Sally yes, \xE2\x80\xA2\n");
    o = Drive({"--transcript", "ReplyIM", "hello"});
    EXPECT_EQ(o.status, kExitOk) << o.err;
    EXPECT_EQ(o.out, "");
}

TEST(DriverImTest, SendIMTakesTheRecipientFirst) {
    Outcome o = Drive({"--transcript", "SendIM", "Bob", "hi there"});
    EXPECT_EQ(o.status, kExitOk) << o.err;
    EXPECT_EQ(o.out, "keyword: aol://9293:Bob\nim-window: Bob\nim-sent: Bob hi there\n");
    o = Drive({"--transcript", "SendIM", "Nobody", "hi"});
    // For a member who is not signed on, the client's box takes the place of the im-sent line.
    EXPECT_EQ(o.out,
              "keyword: aol://9293:Nobody\nim-window: Nobody\n"
              "box: Nobody is not currently signed on.\n");
    EXPECT_EQ(Drive({"SendIM", "Bob"}).status, kExitBadCall);
}

TEST(DriverImTest, CheckIMsPrintsAFlagAfterTheReportLine) {
    Outcome o = Drive({"-e", "--transcript", "CheckIMs", "Ann"});
    EXPECT_EQ(o.status, kExitOk) << o.err;
    // The routine's own result is printed before the transcript. CheckIMs also announces its
    // finding in the chat room, hence the said line.
    EXPECT_EQ(o.out,
              "true\n"
              "keyword: aol://9293:Ann\n"
              "im-window: Ann\n"
              "box: Ann is online and able to receive Instant Messages.\n"
              "said: </b>\\u2039\\u00AC\\u00AD\\u203A [Ann] \\u00AD\\u203A ims are on\n");
    EXPECT_EQ(Drive({"CheckIMs", "Nobody"}).out, "false\n");
}

TEST(DriverImTest, TheSwitchesAddressTheCommands) {
    EXPECT_EQ(Drive({"--transcript", "IMsOff"}).out,
              "keyword: aol://9293:$IM_OFF\nim-window: $IM_OFF\nims-off\n");
    // A switch is a message addressed to a command, and the routines taking a name append it after
    // a comma: "$IM_ON" becomes "$IM_ON, Bob".
    EXPECT_EQ(Drive({"--transcript", "IMsOnFor", "Bob"}).out,
              "keyword: aol://9293:$IM_ON, Bob\nim-window: $IM_ON, Bob\nims-on: Bob\n");
    // An empty name: nothing is sent, which would switch for everyone.
    EXPECT_EQ(Drive({"--transcript", "IMsOffFor", ""}).out, "");
    EXPECT_EQ(Drive({"IMsOn", "extra"}).status, kExitBadCall);
}

}  // namespace
}  // namespace aol::driver
