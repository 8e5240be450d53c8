// A routine takes as its answer only the window its own step brought about,
// and leaves the member's windows of the same kind alone: a table per
// routine over the member's window open before the call, one the member
// opens during it (after the routine's own has come), the routine's own
// window slow to appear, and two calls in a row.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "client/keyword.h"
#include "client/own_windows.h"
#include "client/wait.h"
#include "im/send_im.h"
#include "members/master_check.h"
#include "client/settings.h"
#include "client/window_model.h"
#include "mail/write_mail.h"
#include "mail_support.h"
#include "members/alive_check.h"
#include "members/profile_check.h"
#include "platform/messages.h"
#include "platform/platform.h"
#include "platform/sim/desktop.h"
#include "simclient/client.h"
#include "simclient/im.h"
#include "simclient/mail.h"
#include "simclient/member_lookups.h"

namespace aol {
namespace {

using mailtest::MailBench;

enum class Case { MemberBefore, MemberDuring, OwnSlow, TwoInARow };

std::string CaseName(const ::testing::TestParamInfo<Case>& info) {
    switch (info.param) {
        case Case::MemberBefore: return "MemberWindowOpenBefore";
        case Case::MemberDuring: return "MemberWindowOpenedDuring";
        case Case::OwnSlow: return "OwnWindowSlowToAppear";
        case Case::TwoInARow: return "TwoCallsInARow";
    }
    return "?";
}

const Ansi kPrefix = "</b>\x8B\xAC\xAD\x9B [";

const auto kCases = ::testing::Values(Case::MemberBefore, Case::MemberDuring, Case::OwnSlow,
                                      Case::TwoInARow);

class OwnWindows : public MailBench, public ::testing::WithParamInterface<Case> {
protected:
    void SetUp() override {
        MailBench::SetUp();
        Start(simclient::DemoFixture());
    }
    // The member's half-written mail to Mom.
    Hwnd MemberDraft() {
        const Hwnd draft = Mail().OpenWriteMail();
        desk->SetWindowText(Mail().RecipientsField(draft), "Mom");
        desk->SetWindowText(Mail().MessageField(draft), "half a thought");
        return draft;
    }
    void ExpectUntouched(Hwnd draft) {
        ASSERT_TRUE(desk->Exists(draft));
        EXPECT_EQ(desk->WindowText(Mail().RecipientsField(draft)), "Mom");
        EXPECT_EQ(desk->WindowText(Mail().SubjectField(draft)), "");
        EXPECT_EQ(desk->WindowText(Mail().MessageField(draft)), "half a thought");
        EXPECT_EQ(CountTo(Mail().SendIcon(draft), msg::WM_LBUTTONDOWN), 0);
        EXPECT_EQ(CountTo(draft, msg::WM_CLOSE), 0);
        for (Hwnd field : {Mail().RecipientsField(draft), Mail().SubjectField(draft),
                           Mail().MessageField(draft)})
            EXPECT_EQ(CountTo(field, msg::WM_SETTEXT), 0);
    }
    // Once the first compose window that is not `except` is there, the
    // member opens a draft of their own (in front of it, in the same pass).
    void MemberDraftOnceAComposeCame(Hwnd except, Hwnd* draft) {
        desk->OnEveryPass([this, except, draft] {
            if (*draft != 0) return;
            for (Hwnd w : Mail().ComposeWindows())
                if (w != except) {
                    *draft = MemberDraft();
                    return;
                }
        });
    }
    // The client's "America Online" boxes open now.
    int MembersBoxCount() {
        return static_cast<int>(ClientMessageBoxes().size());
    }
    Ansi LastLine() {
        return Client().LinesReceived().empty() ? Ansi() : Client().LinesReceived().back();
    }
    using Sent = std::vector<std::pair<Ansi, Ansi>>;  // recipients, subject
    Sent SentMail() {
        Sent out;
        for (const auto& m : Mail().Sent()) out.emplace_back(m.recipients, m.subject);
        return out;
    }
};

// ---- WriteMail

class WriteMailOwn : public OwnWindows {};

TEST_P(WriteMailOwn, FillsAndSendsOnlyTheWindowItsClickOpened) {
    Hwnd draft = 0;
    switch (GetParam()) {
        case Case::MemberBefore: draft = MemberDraft(); break;
        case Case::MemberDuring: MemberDraftOnceAComposeCame(0, &draft); break;
        case Case::OwnSlow:
            draft = MemberDraft();
            desk->SetInputDelay(aol->Pid(), 1.0);
            break;
        case Case::TwoInARow: break;
    }
    desk->ClearLog();
    const double began = desk->Now();
    WriteMail(u"Bob", u"Lunch", u"Friday?");
    if (GetParam() == Case::OwnSlow) {
        EXPECT_GE(desk->Now() - began, 1.0);
    }
    if (GetParam() == Case::TwoInARow) {
        // The first mail's window is still there, sending, when the second
        // call starts.
        ASSERT_EQ(Mail().ComposeWindows().size(), 1u);
        WriteMail(u"Ann", u"Tea", u"Soon?");
    }
    desk->Advance(0.5);
    if (GetParam() == Case::TwoInARow) {
        EXPECT_EQ(SentMail(), (Sent{{"Bob", "Lunch"}, {"Ann", "Tea"}}));
        EXPECT_TRUE(Mail().ComposeWindows().empty());
        return;
    }
    EXPECT_EQ(SentMail(), (Sent{{"Bob", "Lunch"}}));
    ASSERT_NE(draft, 0u);
    ExpectUntouched(draft);
    EXPECT_EQ(Mail().ComposeWindows(), std::vector<Hwnd>{draft});
}

INSTANTIATE_TEST_SUITE_P(Cases, WriteMailOwn, kCases, CaseName);

// ---- ForwardMail

class ForwardMailOwn : public OwnWindows {
protected:
    void SetUp() override {
        MailBench::SetUp();
        simclient::Fixture f = simclient::DemoFixture();
        f.children.push_back(simclient::OpenMailChild("03/14/99\tBob\tLunch"));
        f.children.push_back(simclient::OpenMailChild("03/15/99\tAnn\tTea"));
        Start(f);
    }
};

TEST_P(ForwardMailOwn, FillsSendsAndWaitsForOnlyTheComposeWindowItsClickOpened) {
    Hwnd draft = 0;
    switch (GetParam()) {
        case Case::MemberBefore:
            draft = MemberDraft();
            // An Error window of an earlier mail of the member's, too.
            Mail().ShowError(simclient::MailPart::ErrorText({{"Someone", "Not a known member"}}));
            break;
        case Case::MemberDuring: MemberDraftOnceAComposeCame(0, &draft); break;
        case Case::OwnSlow:
            // Its compose window is slow to go: the client takes 2 s to send.
            draft = MemberDraft();
            Mail().SetSendDelay(2.0);
            break;
        case Case::TwoInARow: break;
    }
    const std::vector<Hwnd> openMails = Mail().OpenMails();
    ASSERT_EQ(openMails.size(), 2u);
    const Hwnd forwarded = FindOpenMail();
    desk->ClearLog();
    const double began = desk->Now();
    ForwardMail(u"Lou", u"FYI", true);
    if (GetParam() == Case::TwoInARow) ForwardMail(u"Sue", u"See", true);
    desk->Advance(0.5);
    // Well within the limit: the send cycles end once the forward went.
    EXPECT_LT(desk->Now() - began, GetParam() == Case::TwoInARow ? 6.0 : 4.0);
    if (GetParam() == Case::TwoInARow) {
        ASSERT_EQ(Mail().Sent().size(), 2u);
        EXPECT_EQ(Mail().Sent()[0].recipients, "Lou");
        EXPECT_EQ(Mail().Sent()[1].recipients, "Sue");
        EXPECT_TRUE(Mail().OpenMails().empty());
        return;
    }
    ASSERT_EQ(Mail().Sent().size(), 1u);
    EXPECT_EQ(Mail().Sent()[0].recipients, "Lou");
    EXPECT_TRUE(Mail().Sent()[0].forward);
    EXPECT_FALSE(desk->Exists(forwarded)) << "the open mail it forwarded is closed";
    EXPECT_EQ(Mail().OpenMails().size(), 1u);
    ASSERT_NE(draft, 0u);
    ExpectUntouched(draft);
}

INSTANTIATE_TEST_SUITE_P(Cases, ForwardMailOwn, kCases, CaseName);

// ---- AliveCheck

class AliveCheckOwn : public OwnWindows {
protected:
    void SetUp() override {
        OwnWindows::SetUp();
        Mail().AddUnknownScreenName("Gone Guy");
    }
};

TEST_P(AliveCheckOwn, ReadsOnlyTheErrorItsMailBroughtAndClosesOnlyItsOwnWindows) {
    Hwnd draft = 0, memberError = 0;
    switch (GetParam()) {
        case Case::MemberBefore:
            draft = MemberDraft();
            // The member's Error window, naming someone else.
            memberError = Mail().ShowError(
                simclient::MailPart::ErrorText({{"Someone Else", "Not a known member"}}));
            break;
        case Case::MemberDuring: MemberDraftOnceAComposeCame(0, &draft); break;
        case Case::OwnSlow:
            memberError = Mail().ShowError(
                simclient::MailPart::ErrorText({{"Someone Else", "Not a known member"}}));
            Mail().SetSendDelay(1.5);
            break;
        case Case::TwoInARow: break;
    }
    Text gone = u"Gone Guy";
    EXPECT_FALSE(AliveCheck(gone));
    EXPECT_EQ(LastLine(), kPrefix + "GoneGuy] \xAD\x9B is dead");
    if (GetParam() == Case::TwoInARow) {
        Text bob = u"Bob";
        EXPECT_TRUE(AliveCheck(bob));
        EXPECT_EQ(LastLine(), kPrefix + "Bob] \xAD\x9B is alive!");
    }
    desk->Advance(0.5);
    EXPECT_EQ(Mail().QuestionsOpen(), 0);
    if (memberError != 0) {
        // The client wrote the answer into the member's Error window; it stays.
        EXPECT_TRUE(desk->Exists(memberError));
    } else {
        EXPECT_EQ(Mail().ErrorWindow(), 0u) << "its own Error window is closed";
    }
    if (draft != 0) {
        ExpectUntouched(draft);
        EXPECT_EQ(Mail().ComposeWindows(), std::vector<Hwnd>{draft});
        EXPECT_EQ(Mail().QuestionsAsked().size(), 1u) << "asked about its own mail only";
    } else {
        EXPECT_TRUE(Mail().ComposeWindows().empty());
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, AliveCheckOwn, kCases, CaseName);

// The member's Error window stays open; the client writes every refusal into
// it, the same text for every living name, and brings it to the front.
class AliveCheckBesideTheMembersError : public AliveCheckOwn {};

TEST_F(AliveCheckBesideTheMembersError, EveryCheckGetsItsAnswerWhenTheRefusalReadsAsBefore) {
    const Hwnd memberError = Mail().ShowError(
        simclient::MailPart::ErrorText({{"Someone Else", "Not a known member"}}));
    for (const char16_t* name : {u"Bob", u"Ann", u"Bob"}) {
        SCOPED_TRACE(ToUtf8(name));
        Text checked = name;
        const double began = desk->Now();
        EXPECT_TRUE(AliveCheck(checked));
        EXPECT_EQ(LastLine(), kPrefix + ToAnsi(checked) + "] \xAD\x9B is alive!");
        EXPECT_LT(desk->Now() - began, 3.0) << "answered, not ended at the limit";
        EXPECT_TRUE(desk->Exists(memberError));
    }
    desk->Advance(0.5);
    EXPECT_TRUE(Mail().ComposeWindows().empty());
}

// ---- ProfileCheck

class ProfileCheckOwn : public OwnWindows {
protected:
    simclient::MemberLookups& Lookups() { return Client().Lookups(); }
    // Ann's profile, as the member looked it up earlier.
    Hwnd AnnsProfile() {
        const Hwnd w = desk->CreateWindow(aol->Pid(), "AOL Child", "Member Profile",
                                          Client().ClientArea());
        desk->CreateWindow(aol->Pid(), "_AOL_View", "Ann's own profile", w);
        desk->BringToFront(w);
        return w;
    }
};

TEST_P(ProfileCheckOwn, ReturnsTheProfileItsLookupBrought) {
    Lookups().SetProfile("Bob", "Bob's profile");
    Lookups().SetProfile("Cy", "Cy's profile");
    Hwnd ann = 0;
    switch (GetParam()) {
        case Case::MemberBefore: ann = AnnsProfile(); break;
        case Case::MemberDuring:
            desk->OnEveryPass([&] {
                if (ann == 0 && Lookups().ProfileWindow() != 0) ann = AnnsProfile();
            });
            break;
        case Case::OwnSlow:
            ann = AnnsProfile();
            Lookups().SetAnswerDelay(1.5);
            break;
        case Case::TwoInARow: break;
    }
    EXPECT_EQ(ProfileCheck(u"Bob"), u"Bob's profile");
    if (GetParam() == Case::TwoInARow) {
        EXPECT_EQ(ProfileCheck(u"Cy"), u"Cy's profile");
        EXPECT_EQ(ProfileCheck(u"Nobody"), u"< No Profile >");
    }
    desk->Advance(0.5);
    EXPECT_EQ(Lookups().ProfileWindow(), 0u) << "its own profile window is closed";
    if (ann != 0) {
        EXPECT_TRUE(desk->Exists(ann));
        EXPECT_EQ(CountTo(ann, msg::WM_CLOSE), 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, ProfileCheckOwn, kCases, CaseName);

TEST_F(OwnWindows, ProfileCheckTypesNothingIntoALookupWindowTheMemberHasOpen) {
    // The client brings the member's open lookup window to the front rather
    // than opening one: the member's half-typed name stays as it is.
    const Hwnd lookup = Client().Lookups().OpenProfileLookup();
    const Hwnd field = FindChild(lookup, "_AOL_Edit");
    desk->SetWindowText(field, "Sal");
    const double began = desk->Now();
    EXPECT_EQ(ProfileCheck(u"Bob"), Text());
    EXPECT_GE(desk->Now() - began, ClientWaitLimit());
    EXPECT_EQ(desk->WindowText(field), "Sal");
    EXPECT_TRUE(desk->Exists(lookup));
    EXPECT_TRUE(Client().Lookups().LookedUp().empty());
}

// ---- The client's message boxes and modals

// The member has an "America Online" box of the client's open (a room that
// is full) when the call starts.
Hwnd MembersBox() {
    OpenRoom2(u"Full House");
    LetMessagesRun();
    const Text caption = u"America Online";
    return plat::FindTopWindow("#32770", &caption);
}

TEST_F(OwnWindows, CheckIMsReadsAndPressesOnlyTheBoxItsClickBrought) {
    const Hwnd box = MembersBox();
    ASSERT_NE(box, 0u);
    EXPECT_TRUE(CheckIMs(u"Bob"));
    EXPECT_EQ(LastLine(), kPrefix + "Bob] \xAD\x9B ims are on");
    EXPECT_FALSE(CheckIMs(u"Nobody"));
    EXPECT_EQ(LastLine(), kPrefix + "Nobody] \xAD\x9B ims are off");
    desk->Advance(0.5);
    EXPECT_TRUE(desk->Exists(box)) << "the member's box is not pressed";
}

TEST_F(OwnWindows, SendIMPressesOnlyTheBoxItsClickBrought) {
    const Hwnd box = MembersBox();
    ASSERT_NE(box, 0u);
    SendIM(u"Bob", u"hello");  // Bob is signed on: the client closes the window, no box
    SendIM(u"Nobody", u"hello");
    desk->Advance(0.5);
    EXPECT_TRUE(desk->Exists(box)) << "the member's box is not pressed";
    EXPECT_EQ(MembersBoxCount(), 1);
    EXPECT_TRUE(Client().Im().SendWindows().empty());
}

TEST_F(OwnWindows, MasterCheckReadsOnlyTheModalItsClickBrought) {
    // A modal of the client's that the member has open, with another label.
    const Hwnd modal = desk->CreateWindow(aol->Pid(), "_AOL_Modal", "Parental Controls", 0);
    desk->CreateWindow(aol->Pid(), "_AOL_Static", "Something else", modal);
    // ... and brings it to the front once the client's own has come.
    bool fronted = false;
    desk->OnEveryPass([&] {
        if (fronted || Client().Lookups().ControlsModal() == 0) return;
        desk->BringToFront(modal);
        fronted = true;
    });
    Client().Lookups().SetAnswerDelay(1.0);
    EXPECT_TRUE(MasterCheck());
    EXPECT_TRUE(fronted);
    EXPECT_EQ(LastLine(), kPrefix + "JoeSmith] \xAD\x9B is a master");
    desk->Advance(0.5);
    EXPECT_TRUE(desk->Exists(modal));
    EXPECT_EQ(CountTo(modal, msg::WM_CLOSE), 0);
}

// ---- The core helper

TEST_F(OwnWindows, WindowsBeforeTakesTheFirstNewWindowThatIsReadyInTheOrderTheyCame) {
    const Hwnd old = Mail().OpenWriteMail();
    const WindowsBefore drafts([] { return ClientWindowsCaptioned(u"Write Mail"); });
    EXPECT_EQ(drafts.FirstNew(), 0u);
    EXPECT_TRUE(drafts.WasThere(old));
    const Hwnd first = Mail().OpenWriteMail();
    const Hwnd second = Mail().OpenWriteMail();  // in front of the first
    EXPECT_EQ(drafts.FirstNew(), first);
    EXPECT_EQ(drafts.FirstNew([&](Hwnd w) { return w != first; }), second);
    const Hwnd third = Mail().OpenWriteMail();
    desk->DestroyWindow(first);
    EXPECT_EQ(drafts.FirstNew(), second) << "seen before the third";
    (void)third;
}

TEST_F(OwnWindows, TextsBeforeCountsANewWindowOrAChangedText) {
    const Hwnd error = Mail().ShowError("old");
    const TextsBefore errors(ErrorWindows, ReadErrorText);
    Text text;
    EXPECT_EQ(errors.FirstChanged(&text), 0u);
    EXPECT_TRUE(text.empty());
    Mail().ShowError("new");  // written into the open one
    EXPECT_EQ(errors.FirstChanged(&text), error);
    EXPECT_EQ(text, u"new");
    EXPECT_TRUE(errors.WasThere(error));
}

}  // namespace
}  // namespace aol
