// The screen-name alive check against the simulated client: the test mail,
// the client's Error window, the space-free and case-free search, the report
// line, and the unsent mail closed with "&No".
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "client/settings.h"
#include "client/window_model.h"
#include "members/alive_check.h"
#include "platform/platform.h"
#include "platform/sim/desktop.h"
#include "simclient/client.h"
#include "simclient/mail.h"
#include "simclient/sim/inprocess.h"

namespace aol {
namespace {

using sim::Desktop;

// Simulated seconds, installed by SetUp as the client wait limit. It must stay well below the 60 s
// send delay some tests set, so that the check gives up before the client's own answer could come.
constexpr double kLimit = 5.0;
// A report line is this prefix, the name, then kDead or kAlive. The brackets belong to the
// constants, so the tests insert the bare name.
const Ansi kPrefix = "</b>\x8B\xAC\xAD\x9B [";
const Ansi kDead = "] \xAD\x9B is dead";
const Ansi kAlive = "] \xAD\x9B is alive!";

class AliveChecks : public ::testing::Test {
protected:
    // The desktop is reset before the client is built, since the client's windows live on it. The
    // added name is the one that the tests relying on the client's own refusal look for.
    void SetUp() override {
        desk = &Desktop::Reset();
        SetClientWaitLimit(kLimit);
        aol = std::make_unique<simclient::InProcessClient>();
        Mail().AddUnknownScreenName("Joe Smith2");
    }
    // The wait limit is not part of the fixture and outlives it, so it is put back for the tests
    // that follow.
    void TearDown() override {
        aol.reset();
        SetClientWaitLimit(kDefaultClientWaitLimit);
    }

    simclient::Client& Client() { return aol->Core(); }
    simclient::MailPart& Mail() { return Client().Mail(); }
    // Gives an empty text when nothing was received, because back() on an empty container is
    // undefined; a check that stayed silent then fails the comparison instead.
    Ansi LastLine() {
        return Client().LinesReceived().empty() ? Ansi() : Client().LinesReceived().back();
    }
    Hwnd ClientWindow(const char16_t* caption) {
        const Text wanted = caption;
        return plat::FindChildWindow(FindClientArea(), 0, "AOL Child", &wanted);
    }
    // The client answers late, and the test shows the Error window itself.
    void ErrorAfter(double seconds, const Ansi& text) {
        // With the send delayed past kLimit, the only Error window the check can meet is the one
        // shown here. The text is captured by copy because the action runs after this function has
        // returned.
        Mail().SetSendDelay(60);
        desk->After(seconds, [this, text] { Mail().ShowError(text); });
    }

    Desktop* desk = nullptr;
    std::unique_ptr<simclient::InProcessClient> aol;
};

TEST_F(AliveChecks, AKnownNameIsAliveAndTheMailIsNeverSent) {
    Text name = u"Bob";
    EXPECT_TRUE(AliveCheck(name));
    EXPECT_EQ(name, u"Bob");
    EXPECT_EQ(LastLine(), kPrefix + "Bob" + kAlive);
    ASSERT_EQ(Mail().SendClicks(), 1);
    EXPECT_TRUE(Mail().Sent().empty());
    // The question about the unsent mail was answered "&No": the mail was
    // discarded, nothing is left open.
    ASSERT_EQ(Mail().QuestionsAsked().size(), 1u);
    // Closings still under way when AliveCheck returned get half a simulated second to finish
    // before the windows are counted.
    desk->Advance(0.5);
    EXPECT_EQ(Mail().QuestionsOpen(), 0);
    EXPECT_TRUE(Mail().ComposeWindows().empty());
    EXPECT_EQ(ClientWindow(u"Error"), 0u);
    EXPECT_EQ(ClientWindow(u"Write Mail"), 0u);
}

TEST_F(AliveChecks, TheTestMailGoesToStarAndTheNameWithItsSubjectAndMessage) {
    Ansi recipients, subject, message;
    Client().SetEventSink([&](const std::string& event) {
        if (event.rfind("mail-send ", 0) == 0) {
            // The event carries hex after its ten-character prefix, two digits to a byte.
            const Ansi hex = event.substr(10);
            Ansi bytes;
            for (std::size_t i = 0; i + 1 < hex.size(); i += 2)
                bytes.push_back(static_cast<char>(std::stoi(hex.substr(i, 2), nullptr, 16)));
            // Tabs part the three fields. For "*, Zo\xEB Q" the first tab is at 8 and the second
            // at 19, so the subject is the 10 characters from 9 and the message starts at 20.
            const std::size_t t1 = bytes.find('\t'), t2 = bytes.find('\t', t1 + 1);
            recipients = bytes.substr(0, t1);
            subject = bytes.substr(t1 + 1, t2 - t1 - 1);
            message = bytes.substr(t2 + 1);
        }
    });
    Text name = u"Zo\u00EB Q";
    AliveCheck(name);
    EXPECT_EQ(recipients, "*, Zo\xEB Q");
    EXPECT_EQ(subject, "You alive?");
    EXPECT_EQ(message, "=)");
}

// Both sides lose their spaces and case for the search, so each becomes "joesmith2"; the name
// written back and reported loses only its spaces.
TEST_F(AliveChecks, ARefusedNameIsDeadWhateverItsSpacesAndCase) {
    Text name = u"joe SMITH 2";  // the client lists it as "Joe Smith2"
    EXPECT_FALSE(AliveCheck(name));
    EXPECT_EQ(name, u"joeSMITH2");  // the argument holds the space-free name
    EXPECT_EQ(LastLine(), kPrefix + "joeSMITH2" + kDead);
}

TEST_F(AliveChecks, TheErrorTextIsSearchedWithoutItsSpacesAndInAnyCase) {
    ErrorAfter(1.0, "Your mail could not be sent.\r\nThese recipients were not accepted:\r\n"
                    "* - Not a valid screen name\r\nJOESMITH2 - Not a known member");
    Text name = u"Joe Smith2";
    EXPECT_FALSE(AliveCheck(name));
    EXPECT_EQ(LastLine(), kPrefix + "JoeSmith2" + kDead);
}

struct Found {
    const char16_t* name;
    bool alive;
    const char* said;  // the name in the line
};

class AliveCheckNames : public AliveChecks, public ::testing::WithParamInterface<Found> {};

// The client's own Error text is searched here, fixed wording included, so a name that merely
// occurs in that wording counts as dead.
TEST_P(AliveCheckNames, AreDeadWhenFoundAnywhereInTheText) {
    Text name = GetParam().name;
    EXPECT_EQ(AliveCheck(name), GetParam().alive);
    EXPECT_EQ(LastLine(), kPrefix + GetParam().said + (GetParam().alive ? kAlive : kDead));
}

INSTANTIATE_TEST_SUITE_P(
    Names, AliveCheckNames,
    ::testing::Values(Found{u"Accepted", false, "Accepted"},  // a word of the heading
                      Found{u"Valid Screen", false, "ValidScreen"},  // across a space
                      Found{u"Ann", true, "Ann"},
                      Found{u"Zed", true, "Zed"}));

TEST_F(AliveChecks, AnEmptyNameIsNotCheckedAndNothingIsSaid) {
    // A name of spaces only is empty once they are removed, so it must take the same early way
    // out, before a mail window is opened.
    for (const char16_t* empty : {u"", u"   "}) {
        Text name = empty;
        const double began = desk->Now();
        EXPECT_FALSE(AliveCheck(name));
        EXPECT_LT(desk->Now() - began, 0.05);
        EXPECT_EQ(ClientWindow(u"Write Mail"), 0u);
    }
    EXPECT_TRUE(Client().LinesReceived().empty());
    EXPECT_EQ(Mail().SendClicks(), 0);
}

// Both windows come within the 5 s limit. Only the second text holds "Bob", so a false result
// after at least 2 s shows that the wait went on past the empty one.
TEST_F(AliveChecks, AnErrorWindowStillEmptyDoesNotEndTheWait) {
    ErrorAfter(0.5, "");
    desk->After(2.0, [this] {
        Mail().ShowError("Heading\r\n\r\nBob - Not a known member");
    });
    Text name = u"Bob";
    const double began = desk->Now();
    EXPECT_FALSE(AliveCheck(name));  // an empty text would have made Bob alive
    EXPECT_GE(desk->Now() - began, 2.0);
}

// False here means undecided, not dead; the missing report line tells the two apart. The upper
// bound of 5.5 s shows that the limit is not waited out twice.
TEST_F(AliveChecks, NoErrorWindowEndsAtTheLimitWithNothingSaid) {
    Mail().SetSendDelay(60);
    Text name = u"Bob Two";
    const double began = desk->Now();
    EXPECT_FALSE(AliveCheck(name));
    EXPECT_GE(desk->Now() - began, kLimit);
    EXPECT_LT(desk->Now() - began, kLimit + 0.5);
    EXPECT_EQ(name, u"Bob Two");  // untouched: the check never got that far
    EXPECT_TRUE(Client().LinesReceived().empty());
    EXPECT_NE(ClientWindow(u"Write Mail"), 0u);  // left as it is
}

}  // namespace
}  // namespace aol
