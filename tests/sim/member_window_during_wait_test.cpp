// The member's own window or box that comes while a routine waits for the
// client's answer (the client slow to open the routine's own): a routine
// takes a new window as its answer only when it shows the routine's own
// request, and leaves the member's untouched. Run over each form in which
// the client may show whom a window is for.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "chat/chat_room.h"
#include "client/own_windows.h"
#include "client/settings.h"
#include "client/window_model.h"
#include "im/send_im.h"
#include "mail/write_mail.h"
#include "members/profile_check.h"
#include "platform/codepage.h"
#include "platform/messages.h"
#include "platform/platform.h"
#include "platform/sim/desktop.h"
#include "simclient/mail.h"
#include "simclient/member_lookups.h"
#include "simclient/sim/inprocess.h"

namespace aol {
namespace {

using sim::Desktop;
using Message = simclient::ImWindows::Message;
using Shown = simclient::ImWindows::RecipientShown;

// The demo client on a fresh desktop, the library waiting 5 s at most.
template <typename Base>
class WithClient : public Base {
protected:
    void SetUp() override {
        desk = &Desktop::Reset();
        SetClientWaitLimit(5.0);
        aol = std::make_unique<simclient::InProcessClient>(simclient::DemoFixture());
    }
    void TearDown() override {
        aol.reset();
        SetClientWaitLimit(kDefaultClientWaitLimit);
    }
    simclient::Client& Client() { return aol->Core(); }

    Desktop* desk = nullptr;
    std::unique_ptr<simclient::InProcessClient> aol;
};

class MemberWindowDuringWait : public WithClient<::testing::TestWithParam<Shown>> {
protected:
    void SetUp() override {
        WithClient::SetUp();
        Ims().SetRecipientShown(GetParam());
    }
    simclient::ImWindows& Ims() { return aol->Core().Im(); }
    Hwnd SendWindowTo(const Ansi& recipient) {
        for (Hwnd w : Ims().SendWindows())
            if (Ims().Recipient(w) == recipient) return w;
        return 0;
    }
    std::vector<Hwnd> Boxes() const { return ClientMessageBoxes(); }
    Hwnd BoxSaying(const Ansi& text) const {
        for (Hwnd box : Boxes())
            for (Hwnd c : desk->Children(box))
                if (desk->WindowText(c) == text) return box;
        return 0;
    }
};

// The member opens an IM to Carl while the client is slow to open Ann's.
TEST_P(MemberWindowDuringWait, SendIMLeavesTheMembersIMWindowAloneAndSendsToItsOwn) {
    Ims().SetWindowDelay(1.0);
    Hwnd carls = 0;
    desk->After(0.5, [&] {
        Ims().OpenSendWindowAsMember("Carl");
        carls = SendWindowTo("Carl");
    });
    SendIM(u"Ann", u"to Ann");
    desk->Advance(1.0);
    EXPECT_EQ(Ims().Sent(), (std::vector<Message>{{"Ann", "to Ann"}}));
    ASSERT_NE(carls, 0u);
    EXPECT_TRUE(desk->Exists(carls)) << "the member's window is left open";
    EXPECT_EQ(desk->WindowText(Ims().MessageField(carls)), "");
    EXPECT_EQ(SendWindowTo("Ann"), 0u) << "its own window went with the message";
}

// The client shows the member a box about Carl while CheckIMs waits for the
// answer about Ann.
TEST_P(MemberWindowDuringWait, CheckIMsTakesOnlyTheBoxAboutItsOwnMember) {
    Ims().SetAnswerDelay(1.0);
    const Ansi carl = "Carl is not currently signed on.";
    desk->After(0.5, [&] { Client().ShowBox(carl); });
    desk->ClearLog();
    EXPECT_TRUE(CheckIMs(u"Ann"));
    EXPECT_EQ(Client().LinesReceived(),
              std::vector<Ansi>{"</b>\x8B\xAC\xAD\x9B [Ann] \xAD\x9B ims are on"});
    desk->Advance(1.0);
    const Hwnd carlsBox = BoxSaying(carl);
    ASSERT_NE(carlsBox, 0u) << "the member's box is not pressed";
    EXPECT_EQ(Boxes(), std::vector<Hwnd>{carlsBox});
    EXPECT_EQ(SendWindowTo("Ann"), 0u);
}

// SendIM to a member signed off: its own refusal box is pressed, not the
// member's box about Carl that came first.
TEST_P(MemberWindowDuringWait, SendIMPressesOnlyTheBoxAboutItsOwnRecipient) {
    Ims().SetAnswerDelay(1.0);
    const Ansi carl = "Carl is online and able to receive Instant Messages.";
    desk->After(0.5, [&] { Client().ShowBox(carl); });
    SendIM(u"Cy", u"to Cy");
    desk->Advance(1.0);
    const Hwnd carlsBox = BoxSaying(carl);
    ASSERT_NE(carlsBox, 0u) << "the member's box is not pressed";
    EXPECT_EQ(Boxes(), std::vector<Hwnd>{carlsBox});
    EXPECT_EQ(SendWindowTo("Cy"), 0u) << "its own window is closed";
}

INSTANTIATE_TEST_SUITE_P(RecipientForms, MemberWindowDuringWait,
                         ::testing::Values(Shown::Label, Shown::Field),
                         [](const ::testing::TestParamInfo<Shown>& form) {
                             return form.param == Shown::Label ? std::string("ToLabel")
                                                               : std::string("NameField");
                         });

// A window that shows no recipient is taken as the first new one, as
// before: nothing tells it from the member's. The call still works alone.
TEST(RecipientShownNowhere, SendIMStillSendsWhenTheWindowShowsNoOne) {
    Desktop::Reset();
    SetClientWaitLimit(5.0);
    simclient::InProcessClient aol(simclient::DemoFixture());
    aol.Core().Im().SetRecipientShown(Shown::Nowhere);
    SendIM(u"Ann", u"to Ann");
    EXPECT_EQ(aol.Core().Im().Sent(), (std::vector<Message>{{"Ann", "to Ann"}}));
    EXPECT_TRUE(CheckIMs(u"Bob"));
    SetClientWaitLimit(kDefaultClientWaitLimit);
}

// ---- ProfileCheck: the member's own lookup of Carl answered while the call
// waits for Bob's.

using NameShown = simclient::MemberLookups::NameShown;

class ProfileDuringWait : public WithClient<::testing::TestWithParam<NameShown>> {
protected:
    void SetUp() override {
        WithClient::SetUp();
        Lookups().SetNameShown(GetParam());
        Lookups().SetProfile("Carl", "Member Name: Carl");
        Lookups().SetAnswerDelay(1.0);
    }
    simclient::MemberLookups& Lookups() { return aol->Core().Lookups(); }
    std::vector<Hwnd> Profiles() const { return ClientWindowsCaptioned(u"Member Profile"); }
};

TEST_P(ProfileDuringWait, TheMembersProfileWindowIsNotTakenNorClosed) {
    Hwnd carls = 0;
    desk->After(0.5, [&] {
        Lookups().AnswerAsMember("Carl");
        carls = Lookups().ProfileWindow();
    });
    const Text result = ProfileCheck(u"Bob");
    EXPECT_NE(result.find(u"Member Name: Bob Jones"), Text::npos) << ToAnsi(result);
    desk->Advance(1.0);
    ASSERT_NE(carls, 0u);
    EXPECT_EQ(Profiles(), std::vector<Hwnd>{carls}) << "only the member's profile is left";
}

TEST_P(ProfileDuringWait, TheMembersNoProfileBoxIsNotPressed) {
    desk->After(0.5, [&] { Lookups().AnswerAsMember("Zed"); });
    const Text result = ProfileCheck(u"Bob");
    EXPECT_NE(result.find(u"Member Name: Bob Jones"), Text::npos) << ToAnsi(result);
    desk->Advance(1.0);
    EXPECT_EQ(ClientMessageBoxes().size(), 1u) << "the member's box about Zed stays";
}

INSTANTIATE_TEST_SUITE_P(NameForms, ProfileDuringWait,
                         ::testing::Values(NameShown::ViewLine, NameShown::Label),
                         [](const ::testing::TestParamInfo<NameShown>& form) {
                             return form.param == NameShown::ViewLine ? std::string("InTheView")
                                                                      : std::string("InALabel");
                         });

// Where the profile shows no screen name, a profile of the member's that
// comes first cannot be told from the call's own; the box about another
// member still can.
TEST(ProfileShownNowhere, TheMembersNoProfileBoxIsStillLeftAlone) {
    Desktop& desk = Desktop::Reset();
    SetClientWaitLimit(5.0);
    simclient::InProcessClient aol(simclient::DemoFixture());
    aol.Core().Lookups().SetAnswerDelay(1.0);
    desk.After(0.5, [&] { aol.Core().Lookups().AnswerAsMember("Zed"); });
    const Text result = ProfileCheck(u"Bob");
    EXPECT_EQ(result.substr(0, 22), u"Member Name: Bob Jones");
    desk.Advance(1.0);
    EXPECT_EQ(ClientMessageBoxes().size(), 1u);
    SetClientWaitLimit(kDefaultClientWaitLimit);
}

// ---- WriteMail: the member clicks Write Mail too

class WriteMailDuringWait : public WithClient<::testing::Test> {
protected:
    simclient::MailPart& Mail() { return aol->Core().Mail(); }
};

// The client is slow to open the call's window; the member's opens first and
// the member starts writing in it.
TEST_F(WriteMailDuringWait, TheMembersFreshWindowIsNeitherFilledNorSent) {
    desk->SetInputDelay(aol->Pid(), 1.0);
    Hwnd members = 0;
    desk->After(0.5, [&] {
        members = Mail().OpenWriteMail();
        desk->SetWindowText(Mail().RecipientsField(members), "Carl");
    });
    const Hwnd own = WriteMailWindow(u"Ann", u"for Ann", u"hello Ann");
    desk->Advance(2.0);
    ASSERT_NE(members, 0u);
    EXPECT_NE(own, members);
    ASSERT_EQ(Mail().Sent().size(), 1u);
    EXPECT_EQ(Mail().Sent()[0].recipients, "Ann");
    EXPECT_EQ(Mail().Sent()[0].message, "hello Ann");
    EXPECT_EQ(Mail().ComposeWindows(), std::vector<Hwnd>{members});
    EXPECT_EQ(desk->WindowText(Mail().RecipientsField(members)), "Carl");
    EXPECT_EQ(desk->WindowText(Mail().SubjectField(members)), "");
}

// The member types into the window while the call fills it: it is not sent.
TEST_F(WriteMailDuringWait, AWindowTheMemberWroteInMeanwhileIsNotSent) {
    Hwnd subjectOf = 0;
    int hook = 0;
    desk->OnEveryPass([&] {
        const std::vector<Hwnd> open = Mail().ComposeWindows();
        if (hook != 0 || open.empty()) return;
        const Hwnd compose = open[0];
        subjectOf = compose;
        hook = desk->HookMessages(Mail().SubjectField(compose), [&, compose](std::uint32_t m,
                                                                            std::uintptr_t) {
            if (m == msg::WM_SETTEXT)
                desk->SetWindowText(Mail().RecipientsField(compose), "Ann, Carl");
        });
    });
    EXPECT_EQ(WriteMailWindow(u"Ann", u"for Ann", u"hello Ann"), 0u);
    desk->Advance(1.0);
    EXPECT_TRUE(Mail().Sent().empty());
    EXPECT_EQ(Mail().SendClicks(), 0);
    EXPECT_EQ(Mail().ComposeWindows(), std::vector<Hwnd>{subjectOf});
}

}  // namespace
}  // namespace aol
