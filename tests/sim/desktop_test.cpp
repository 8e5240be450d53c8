// The simulated desktop and the seam onto it: window order and lookups,
// sent and posted messages, the virtual clock and timers, message boxes,
// process memory, the list-reading call, and a person's input (an edit's
// selection, typing and pasting, the focus and activation on minimizing).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "platform/messages.h"
#include "platform/codepage.h"
#include "platform/platform.h"
#include "platform/sim/desktop.h"

namespace aol {
namespace {

using sim::Behaviour;
using sim::Desktop;

// Checks the simulated desktop both through its own methods and through the plat functions that
// program code calls, so the two views must agree. A test usually creates windows in a client
// process beside the fixture's frame, sends or posts messages, and then looks at the windows, the
// message log or the virtual clock. Posted messages, timers and scheduled actions need a pass to
// run, which is why DoEvents or Advance stands between an action and its check. Desktop::Reset at
// the start of each test gives it a fresh desktop, with the clock at zero.
Text T(const char* ascii) { return FromUtf8(ascii); }

class DesktopTest : public ::testing::Test {
protected:
    void SetUp() override {
        desk = &Desktop::Reset();
        client = desk->CreateProcess("client");
        // The caption has two spaces, and caption lookups compare it exactly.
        frame = desk->CreateWindow(client, "AOL Frame25", "America  Online", 0);
    }

    // A window proc that records the messages it sees and leaves them to
    // the built-in behaviour.
    sim::WndProc Recorder(std::vector<std::uint32_t>* seen) {
        // Keeps only the pointer, so the vector must outlive the window's use. Returning nullopt
        // lets the message go on to the built-in behaviour after it is noted.
        return [seen](Hwnd, std::uint32_t m, std::uintptr_t,
                      std::intptr_t) -> std::optional<std::intptr_t> {
            seen->push_back(m);
            return std::nullopt;
        };
    }

    Desktop* desk = nullptr;
    sim::Pid client = 0;
    Hwnd frame = 0;
};

// ---- Windows, order and lookups

TEST_F(DesktopTest, NewChildIsListedAfterItsOlderSiblingsAndFrontOneFirst) {
    // No window is raised here, so the children stay in order of creation. Bringing c to the front
    // then moves c alone; a and b keep their order behind it.
    Hwnd a = desk->CreateWindow(client, "AOL Child", "A", frame);
    Hwnd b = desk->CreateWindow(client, "AOL Child", "B", frame);
    Hwnd c = desk->CreateWindow(client, "AOL Child", "C", frame);
    EXPECT_EQ(desk->Children(frame), (std::vector<Hwnd>{a, b, c}));

    desk->BringToFront(c);
    EXPECT_EQ(desk->Children(frame), (std::vector<Hwnd>{c, a, b}));

    // Lookups walk the same order: the counted lookup's second hit is now a.
    Hwnd first = plat::FindChildWindow(frame, 0, "AOL Child", nullptr);
    // Giving the previous hit continues the search behind it. The walk gives c, a, b and then 0,
    // which ends the usual loop over siblings.
    Hwnd second = plat::FindChildWindow(frame, first, "AOL Child", nullptr);
    Hwnd third = plat::FindChildWindow(frame, second, "AOL Child", nullptr);
    EXPECT_EQ(first, c);
    EXPECT_EQ(second, a);
    EXPECT_EQ(third, b);
    EXPECT_EQ(plat::FindChildWindow(frame, third, "AOL Child", nullptr), 0u);
}

// A handle kept after its window is gone must fail rather than reach a newer window, so the next
// handle is larger even though the earlier one is free again. Handles start no lower than 0x100.
TEST_F(DesktopTest, HandlesAreNeverReused) {
    Hwnd a = desk->CreateWindow(client, "X", "", 0);
    desk->DestroyWindow(a);
    Hwnd b = desk->CreateWindow(client, "X", "", 0);
    EXPECT_GE(a, 0x100u);
    EXPECT_GT(b, a);
    EXPECT_FALSE(desk->Exists(a));
}

struct ClassCase {
    const char* created;
    const char* asked;
    bool found;
};

class ClassLookup : public DesktopTest,
                    public ::testing::WithParamInterface<ClassCase> {};

TEST_P(ClassLookup, ClassMatchesWithoutRegardToCase) {
    const ClassCase& c = GetParam();
    Hwnd child = desk->CreateWindow(client, c.created, "", frame);
    // The whole name has to match apart from case: _AOL_Icon is not found by _AOL_Icons, one
    // letter longer, nor by _AOL_Ico, one letter shorter.
    EXPECT_EQ(plat::FindChildWindow(frame, 0, c.asked, nullptr), c.found ? child : 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ClassLookup,
    ::testing::Values(ClassCase{"MDIClient", "MDICLIENT", true},
                      ClassCase{"_AOL_FontCombo", "_AOL_Fontcombo", true},
                      ClassCase{"RICHCNTL", "richcntl", true},
                      ClassCase{"_AOL_Icon", "_AOL_Icons", false},
                      ClassCase{"_AOL_Icon", "_AOL_Ico", false}));

TEST_F(DesktopTest, TopLevelLookupByClassAndExactCaption) {
    Text caption = T("America  Online");
    Text other = T("america  online");
    EXPECT_EQ(plat::FindTopWindow("aol frame25", nullptr), frame);
    EXPECT_EQ(plat::FindTopWindow("AOL Frame25", &caption), frame);
    // Unlike the class, the caption is compared with its case, so the lower-case form finds
    // nothing.
    EXPECT_EQ(plat::FindTopWindow("AOL Frame25", &other), 0u);
    // A child is not a top-level window.
    desk->CreateWindow(client, "MDIClient", "", frame);
    EXPECT_EQ(plat::FindTopWindow("MDIClient", nullptr), 0u);
}

TEST_F(DesktopTest, LookupUnderNoParentOrAfterAStrangerFindsNothing) {
    Hwnd child = desk->CreateWindow(client, "MDIClient", "", frame);
    // Parent 0 does not stand for the desktop in this lookup: the frame exists at top level and is
    // still not found. Top-level windows are looked up with FindTopWindow.
    EXPECT_EQ(plat::FindChildWindow(0, 0, "AOL Frame25", nullptr), 0u);
    // The window to start after must be a child of the parent. The frame is not its own child, so
    // the search gives nothing instead of starting from the front.
    EXPECT_EQ(plat::FindChildWindow(frame, frame, "MDIClient", nullptr), 0u);
    EXPECT_EQ(plat::FindChildWindow(frame, 0, "MDIClient", nullptr), child);
}

TEST_F(DesktopTest, CaptionsCrossInTheAnsiCodePage) {
    Hwnd w = desk->CreateWindow(client, "AOL Child", "", frame);
    // The bullet and the accented letter each become one byte, 0x95 and 0xE9, so the length is 6
    // in characters and in bytes alike. A wrong conversion would show in either the stored bytes
    // or the text read back.
    Text bullet = u"\u2022 caf\u00E9";
    ASSERT_TRUE(plat::SendSetText(w, bullet, 1.0));
    EXPECT_EQ(desk->WindowText(w), Ansi("\x95 caf\xE9"));
    EXPECT_EQ(plat::CaptionLength(w), 6);
    // The size counts the terminator: 7 holds all six characters, while 4 holds the first three.
    EXPECT_EQ(plat::ReadCaption(w, 7), bullet);
    EXPECT_EQ(plat::ReadCaption(w, 4), bullet.substr(0, 3));
    EXPECT_EQ(plat::FindChildWindow(frame, 0, "AOL Child", &bullet), w);
}

TEST_F(DesktopTest, GetTextCopiesAtMostTheBufferLessTheTerminator) {
    Hwnd w = desk->CreateWindow(client, "_AOL_Edit", "Hello", frame, Behaviour::Edit);
    // Size 6 is exactly five letters and the terminator, size 3 leaves room for "He", and size 1
    // holds the terminator alone and so gives empty text.
    EXPECT_EQ(plat::SendGetText(w, 6, 1.0), T("Hello"));
    EXPECT_EQ(plat::SendGetText(w, 3, 1.0), T("He"));
    EXPECT_EQ(plat::SendGetText(w, 1, 1.0), Text());

    char buffer[4] = {'x', 'x', 'x', 'x'};
    // Starts at a value the window would not answer, so the 0 checked below must have been written
    // by the send.
    std::intptr_t copied = -5;
    ASSERT_TRUE(desk->Send(w, msg::WM_GETTEXT, 0, reinterpret_cast<std::intptr_t>(buffer),
                           &copied, 1.0));
    EXPECT_EQ(copied, 0);
    EXPECT_EQ(buffer[0], 'x');  // size 0: nothing written
    EXPECT_EQ(plat::SendGetText(desk->CreateWindow(client, "E", "", frame), 10, 1.0), Text());
}

TEST_F(DesktopTest, CloseNotTakenByAProcDestroysTheWindowAndItsChildren) {
    Hwnd w = desk->CreateWindow(client, "AOL Child", "", frame);
    Hwnd inner = desk->CreateWindow(client, "RICHCNTL", "", w);
    // A timer on the inner window shows that destroying the outer one reaches its descendants and
    // what hangs on them, not only the window that got WM_CLOSE.
    int timer = desk->SetTimer(inner, 1.0, [] {});
    Hwnd kept = desk->CreateWindow(
        client, "AOL Child", "", frame, Behaviour::Plain,
        [](Hwnd, std::uint32_t m, std::uintptr_t, std::intptr_t) -> std::optional<std::intptr_t> {
            // Returning a value, even 0, means the message was taken, so the built-in close does
            // not follow and this window stays.
            if (m == msg::WM_CLOSE) return 0;
            return std::nullopt;
        });
    ASSERT_TRUE(plat::PostToWindow(w, msg::WM_CLOSE, 0, 0));
    ASSERT_TRUE(plat::PostToWindow(kept, msg::WM_CLOSE, 0, 0));
    EXPECT_TRUE(desk->Exists(w));  // posted: not handled yet
    desk->DoEvents();
    EXPECT_FALSE(desk->Exists(w));
    EXPECT_FALSE(desk->Exists(inner));
    EXPECT_FALSE(desk->TimerActive(timer));
    EXPECT_TRUE(desk->Exists(kept));
    EXPECT_EQ(desk->Children(frame), (std::vector<Hwnd>{kept}));
}

TEST_F(DesktopTest, VisibilityFollowsTheAncestors) {
    Hwnd w = desk->CreateWindow(client, "AOL Child", "", frame);
    EXPECT_TRUE(plat::IsShown(w));
    // The call returns whether the window was visible before, not whether it worked: true when
    // hiding the shown frame, false when showing it again.
    EXPECT_TRUE(plat::ShowWindowAs(frame, msg::SW_HIDE));  // was visible
    EXPECT_FALSE(plat::IsShown(w));
    // Visible reads the window's own flag, which hiding the parent leaves set; IsShown also asks
    // the ancestors. That is why the child shows again with no call of its own.
    EXPECT_TRUE(desk->Visible(w));
    EXPECT_FALSE(plat::ShowWindowAs(frame, msg::SW_SHOW));
    EXPECT_TRUE(plat::IsShown(w));
}

TEST_F(DesktopTest, TopmostIsSetAndClearedAndEveryCallCounted) {
    Hwnd form = desk->CreateWindow(desk->ProgramPid(), "ThunderForm", "", 0);
    desk->SetPosition(form, {10, 20, 300, 200});
    // The zeros for place and size are ignored because of the two flags, so the form stays at 10,
    // 20 with its width of 300. Only the topmost state changes.
    EXPECT_TRUE(plat::PlaceWindow(form, msg::HWND_TOPMOST, 0, 0, 0, 0,
                                   msg::SWP_NOMOVE | msg::SWP_NOSIZE));
    EXPECT_TRUE(desk->Topmost(form));
    EXPECT_EQ(desk->Position(form).x, 10);
    EXPECT_EQ(desk->Position(form).cx, 300);
    EXPECT_TRUE(plat::PlaceWindow(form, msg::HWND_NOTOPMOST, 0, 0, 0, 0,
                                   msg::SWP_NOMOVE | msg::SWP_NOSIZE));
    EXPECT_FALSE(desk->Topmost(form));
    // Setting and clearing topmost each count as one call, so a test can tell how often a form
    // repeated it and not only how it ended up.
    EXPECT_EQ(desk->ZOrderCalls(form), 2);
    EXPECT_FALSE(plat::PlaceWindow(0, msg::HWND_TOPMOST, 0, 0, 0, 0, 3));
}

// ---- Sent and posted messages

TEST_F(DesktopTest, SentMessageIsHandledBeforeSendReturnsPostedOnlyInAPass) {
    std::vector<std::uint32_t> seen;
    Hwnd w = desk->CreateWindow(client, "_AOL_Icon", "", frame, Behaviour::Plain,
                                Recorder(&seen));
    std::intptr_t result = -1;
    ASSERT_TRUE(plat::SendToWindow(w, msg::WM_LBUTTONDOWN, 0, 0, &result, 1.0));
    EXPECT_EQ(seen, (std::vector<std::uint32_t>{msg::WM_LBUTTONDOWN}));

    ASSERT_TRUE(plat::PostToWindow(w, msg::WM_KEYDOWN, 32, 0));
    ASSERT_TRUE(plat::PostToWindow(w, msg::WM_KEYUP, 32, 0));
    // Both posts are still queued here; only the sent message has reached the window.
    EXPECT_EQ(seen.size(), 1u);
    desk->DoEvents();
    EXPECT_EQ(seen, (std::vector<std::uint32_t>{msg::WM_LBUTTONDOWN, msg::WM_KEYDOWN,
                                                msg::WM_KEYUP}));
    // The log holds sent and posted messages together in the order they were handled, with posted
    // telling them apart.
    ASSERT_EQ(desk->Log().size(), 3u);
    EXPECT_FALSE(desk->Log()[0].posted);
    EXPECT_TRUE(desk->Log()[1].posted);
    EXPECT_EQ(desk->Log()[2].wParam, 32u);
}

TEST_F(DesktopTest, NothingGoesToANonexistentWindow) {
    Hwnd w = desk->CreateWindow(client, "X", "", frame);
    desk->DestroyWindow(w);
    // Starts at 7 to show that a failed send resets the result to 0, so a caller that ignores the
    // return value does not go on with a stale answer.
    std::intptr_t result = 7;
    EXPECT_FALSE(plat::SendToWindow(w, msg::WM_CLOSE, 0, 0, &result, 1.0));
    EXPECT_EQ(result, 0);
    EXPECT_FALSE(plat::PostToWindow(w, msg::WM_CLOSE, 0, 0));
    EXPECT_FALSE(plat::PostToWindow(0, msg::WM_CLOSE, 0, 0));
    EXPECT_FALSE(plat::SendSetText(w, T("x"), 1.0));
    desk->DoEvents();
    // A refused message is not logged, and nothing was left in the queue for the pass to deliver.
    EXPECT_TRUE(desk->Log().empty());
}

TEST_F(DesktopTest, PostedMessageWaitsForTheInputDelay) {
    std::vector<std::uint32_t> seen;
    Hwnd w = desk->CreateWindow(client, "X", "", frame, Behaviour::Plain, Recorder(&seen));
    desk->SetInputDelay(client, 0.5);
    ASSERT_TRUE(plat::PostToWindow(w, msg::WM_KEYDOWN, 13, 0));
    const double posted = desk->Now();
    // Runs passes until the key arrives, and gives up after 5 virtual seconds so that a lost
    // message fails the test instead of looping on.
    ASSERT_TRUE(desk->RunUntil([&] { return !seen.empty(); }, 5.0));
    ASSERT_EQ(desk->Log().size(), 1u);
    EXPECT_GE(desk->Log()[0].at - posted, 0.5 - 1e-9);
    // Time moves in idle steps, so the message may be handled somewhat after the half second is
    // up. Two steps bound that lateness.
    EXPECT_LT(desk->Log()[0].at - posted, 0.5 + 2 * desk->IdleStep());
}

TEST_F(DesktopTest, SendToAHungClientTimesOutAndTheSenderLosesTheTime) {
    std::vector<std::uint32_t> seen;
    Hwnd w = desk->CreateWindow(client, "X", "", frame, Behaviour::Plain, Recorder(&seen));
    desk->SetHung(client, true);
    const double before = desk->Now();
    std::intptr_t result = 9;
    // The sender's own clock loses the full 2.5 seconds, and the message is dropped: it does not
    // reach seen, and the result is set to 0.
    EXPECT_FALSE(plat::SendToWindow(w, msg::WM_GETTEXTLENGTH, 0, 0, &result, 2.5));
    EXPECT_EQ(result, 0);
    EXPECT_NEAR(desk->Now() - before, 2.5, 1e-9);
    EXPECT_TRUE(seen.empty());

    // Posted messages wait while hung and run once it recovers.
    ASSERT_TRUE(plat::PostToWindow(w, msg::WM_CLOSE, 0, 0));
    // WM_CLOSE makes the wait visible: the window would be gone if the hung process had handled
    // anything in this second.
    desk->Advance(1.0);
    EXPECT_TRUE(desk->Exists(w));
    desk->SetHung(client, false);
    desk->DoEvents();
    EXPECT_FALSE(desk->Exists(w));
}

TEST_F(DesktopTest, ButtonClickAndSpaceNotifyTheParent) {
    std::vector<std::intptr_t> commands;
    Hwnd dialog = desk->CreateWindow(
        client, "#32770", "America Online", 0, Behaviour::Plain,
        [&](Hwnd, std::uint32_t m, std::uintptr_t wp,
            std::intptr_t lp) -> std::optional<std::intptr_t> {
            // A click reaches the parent as WM_COMMAND with the button's handle in lParam. The
            // button has no id, so wParam is 0 for a plain click.
            if (m == msg::WM_COMMAND && wp == 0) commands.push_back(lp);
            return std::nullopt;
        });
    Hwnd ok = desk->CreateWindow(client, "Button", "OK", dialog, Behaviour::Button);
    std::intptr_t r = 0;
    desk->Send(ok, msg::WM_LBUTTONUP, 0, 0, &r, 1.0);  // up without down: nothing
    EXPECT_TRUE(commands.empty());
    // A press needs both halves, in order, by mouse or by the space key (32). Each pair gives one
    // notification, so the list ends with the button twice.
    desk->Send(ok, msg::WM_LBUTTONDOWN, 0, 0, &r, 1.0);
    desk->Send(ok, msg::WM_LBUTTONUP, 0, 0, &r, 1.0);
    desk->Send(ok, msg::WM_KEYDOWN, 32, 0, &r, 1.0);
    desk->Send(ok, msg::WM_KEYUP, 32, 0, &r, 1.0);
    EXPECT_EQ(commands, (std::vector<std::intptr_t>{static_cast<std::intptr_t>(ok),
                                                    static_cast<std::intptr_t>(ok)}));
}

TEST_F(DesktopTest, CheckBoxTogglesOnAClickAndAnswersItsState) {
    Hwnd box = desk->CreateWindow(client, "_AOL_Checkbox", "", frame, Behaviour::CheckBox);
    std::intptr_t r = -1;
    desk->Send(box, msg::BM_GETCHECK, 0, 0, &r, 1.0);
    EXPECT_EQ(r, 0);
    desk->Send(box, msg::WM_LBUTTONDOWN, 0, 0, &r, 1.0);
    EXPECT_FALSE(desk->Checked(box));  // down alone does not toggle
    desk->Send(box, msg::WM_LBUTTONUP, 0, 0, &r, 1.0);
    desk->Send(box, msg::BM_GETCHECK, 0, 0, &r, 1.0);
    EXPECT_EQ(r, 1);
    // Sets the state directly, without a click. The box was checked by the click above, so a
    // message that did nothing would be seen here.
    desk->Send(box, msg::BM_SETCHECK, 0, 0, &r, 1.0);
    EXPECT_FALSE(desk->Checked(box));
}

TEST_F(DesktopTest, ListAndComboBoxAnswerAsTheStandardControls) {
    Hwnd list = desk->CreateWindow(client, "_AOL_Listbox", "", frame, Behaviour::ListBox);
    std::intptr_t r = 0;
    // Adding answers the index of the new entry, 0 and then 1, not the count. The string's address
    // travels in lParam.
    desk->Send(list, msg::LB_ADDSTRING, 0, reinterpret_cast<std::intptr_t>("Alpha"), &r, 1);
    EXPECT_EQ(r, 0);
    desk->Send(list, msg::LB_ADDSTRING, 0, reinterpret_cast<std::intptr_t>("Beta"), &r, 1);
    EXPECT_EQ(r, 1);
    desk->Send(list, msg::LB_SETITEMDATA, 1, 0x00400010, &r, 1);
    desk->Send(list, msg::LB_GETITEMDATA, 1, 0, &r, 1);
    EXPECT_EQ(r, 0x00400010);
    // The list has entries 0 and 1, so index 2 is the first that must be refused.
    desk->Send(list, msg::LB_GETITEMDATA, 2, 0, &r, 1);
    EXPECT_EQ(r, msg::LB_ERR);
    desk->Send(list, msg::LB_SETCURSEL, 1, 0, &r, 1);
    EXPECT_EQ(desk->Selection(list), 1);
    // Selecting past the end both answers LB_ERR and clears the selection, so entry 1 does not
    // stay chosen.
    desk->Send(list, msg::LB_SETCURSEL, 5, 0, &r, 1);
    EXPECT_EQ(r, msg::LB_ERR);
    EXPECT_EQ(desk->Selection(list), -1);
    desk->Send(list, msg::LB_GETCOUNT, 0, 0, &r, 1);
    EXPECT_EQ(r, 2);

    Hwnd combo = desk->CreateWindow(client, "_AOL_Combobox", "", frame, Behaviour::ComboBox);
    desk->Send(combo, msg::CB_ADDSTRING, 0, reinterpret_cast<std::intptr_t>("Lobby"), &r, 1);
    desk->Send(combo, msg::CB_ADDSTRING, 0, reinterpret_cast<std::intptr_t>("Town Square"), &r, 1);
    desk->Send(combo, msg::CB_SETCURSEL, 1, 0, &r, 1);
    // Choosing an entry also puts it in the combo box's own text, so a reader can get the choice
    // with an ordinary text read.
    EXPECT_EQ(desk->WindowText(combo), "Town Square");
    char buffer[32] = {};
    // The message carries no buffer size, so the caller has to provide enough room. The answer, 5,
    // leaves out the terminator.
    desk->Send(combo, msg::CB_GETLBTEXT, 0, reinterpret_cast<std::intptr_t>(buffer), &r, 1);
    EXPECT_EQ(r, 5);
    EXPECT_STREQ(buffer, "Lobby");
}

// ---- Reading a list entry through the seam

TEST_F(DesktopTest, ListGetTextReadsAnEntryAndRefusesAMissingOne) {
    Hwnd list = desk->CreateWindow(client, "_AOL_Listbox", "", frame, Behaviour::ListBox);
    desk->Items(list) = {{"Alpha", 0}, {"\x95 Beta", 0}};
    // Filled beforehand so that a refused read can be seen to empty the text instead of leaving
    // the old content.
    Text text = T("junk");
    ASSERT_TRUE(plat::ListGetText(list, 1, &text, 1.0));
    EXPECT_EQ(text, u"\u2022 Beta");
    EXPECT_FALSE(plat::ListGetText(list, 2, &text, 1.0));
    EXPECT_EQ(text, Text());
    EXPECT_FALSE(plat::ListGetText(0, 0, &text, 1.0));
}

// The entry lengthens each time its length is asked, after answering: the
// text read is longer than the length first given, and still fits the room
// the read leaves.
TEST_F(DesktopTest, ListGetTextSurvivesAnEntryThatGrowsBetweenTheTwoMessages) {
    // Declared before the window is created because the procedure captures it by reference and
    // needs the handle to reach the list's entries.
    Hwnd list = 0;
    int asked = 0;
    list = desk->CreateWindow(
        client, "_AOL_Listbox", "", frame, Behaviour::ListBox,
        [&](Hwnd, std::uint32_t m, std::uintptr_t wp,
            std::intptr_t) -> std::optional<std::intptr_t> {
            if (m != msg::LB_GETTEXTLEN) return std::nullopt;
            ++asked;
            auto& items = desk->Items(list);
            if (wp >= items.size()) return msg::LB_ERR;
            // The length is taken before the entry grows: it answers 5 for "Guest" while the entry
            // becomes 205 characters long. The read must then have at least 200 characters to
            // spare.
            std::intptr_t length = static_cast<std::intptr_t>(items[wp].text.size());
            items[wp].text += Ansi(200, 'x');
            return length;
        });
    desk->Items(list) = {{"Guest", 0}};
    Text text;
    ASSERT_TRUE(plat::ListGetText(list, 0, &text, 1.0));
    // One length request and no overrun show that the spare room took up the growth and no second
    // round was needed.
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(text, T("Guest") + Text(200, u'x'));
    EXPECT_EQ(desk->BufferOverruns(), 0);
}

// An entry that grows past all the room between its length and its read
// would run past the buffer on Windows (the desktop counts it); it is read
// again with its new length, and an entry that never stops growing past the
// room is not read at all rather than read cut.
TEST_F(DesktopTest, ListGetTextReadsAgainAnEntryThatOutgrewItsBuffer) {
    Hwnd list = desk->CreateWindow(client, "_AOL_Listbox", "", frame, Behaviour::ListBox);
    desk->Items(list) = {{"Guest", 0}};
    int reads = 0;
    bool always = false;  // grows before every read, or before the first only
    // The hook runs before the list handles the read, which is after the length was answered, so a
    // change made here falls exactly between the two messages.
    desk->HookMessages(list, [&](std::uint32_t m, std::uintptr_t) {
        if (m != msg::LB_GETTEXT) return;
        ++reads;
        Ansi& entry = desk->Items(list)[0].text;
        // The entry goes from 5 to 1005 characters just before the first read, past the buffer's
        // room. The second round asks the length again, gets 1005, and its read fits.
        if (reads == 1 && !always) entry += Ansi(1000, 'x');
        // Grows to more than four times its length before every read, so spare room that was a
        // fixed amount or a modest share of the length would not keep up.
        if (always) entry += Ansi(3 * entry.size() + 1000, 'y');
    });
    Text text;
    ASSERT_TRUE(plat::ListGetText(list, 0, &text, 1.0));
    EXPECT_EQ(reads, 2);
    EXPECT_EQ(text, T("Guest") + Text(1000, u'x'));
    // The failed first read is counted once; the second one fits and adds nothing.
    EXPECT_EQ(desk->BufferOverruns(), 1);

    reads = 0;
    always = true;
    EXPECT_FALSE(plat::ListGetText(list, 0, &text, 1.0));
    // Giving up leaves the text empty, so no part of the cut reads gets through to the caller.
    EXPECT_EQ(text, Text());
    EXPECT_EQ(reads, 4) << "a bounded number of reads";
}

// A list whose procedure works in UTF-16, of another process: read right
// whether the window manager converts an ANSI read of it (Windows) or hands
// the UTF-16 answer over as it is (Wine), since the read is wide. Characters
// the code page lacks come back as "?", as from every other text.
TEST_F(DesktopTest, ListGetTextReadsAUtf16List) {
    // The cases mix characters that Windows-1252 has, such as the euro sign, with U+0100, which it
    // lacks. A string of three such characters is expected back as three question marks.
    const std::u16string cases[] = {u"\u00C5sa \u20AC", u"\u20AC", u"\u20AC\u0100",
                                    u"\u0100\u0100\u0100"};
    for (bool wine : {false, true}) {
        desk->SetUtf16ListAnswers(wine);
        for (const std::u16string& wide : cases) {
            SCOPED_TRACE(ToUtf8(wide) + (wine ? " (Wine)" : ""));
            Hwnd list = desk->CreateWindow(
                client, "_AOL_Listbox", "", frame, Behaviour::ListBox,
                [&](Hwnd, std::uint32_t m, std::uintptr_t wp,
                    std::intptr_t lp) -> std::optional<std::intptr_t> {
                    if (wp != 0) return msg::LB_ERR;
                    // The length is in UTF-16 units without the terminator, so the reader has to
                    // allow two bytes for each unit and one unit more for the end.
                    if (m == msg::LB_GETTEXTLEN) return static_cast<std::intptr_t>(wide.size());
                    if (m == msg::LB_GETTEXT) {
                        // The list was made a Unicode one, so the buffer in lParam is written as
                        // UTF-16, terminator included, whatever the reader expected.
                        auto* out = reinterpret_cast<char16_t*>(lp);
                        std::copy(wide.begin(), wide.end(), out);
                        out[wide.size()] = u'\0';
                        return static_cast<std::intptr_t>(wide.size());
                    }
                    return std::nullopt;
                });
            desk->SetUnicode(list, true);
            Text text;
            ASSERT_TRUE(plat::ListGetText(list, 0, &text, 1.0));
            // The expected text goes through the code page and back, which is where characters it
            // lacks turn into "?". The result must be the same with the Wine rule on and off.
            EXPECT_EQ(text, FromAnsi(ToAnsi(wide)));
        }
    }
}

// What an ANSI read of such a list gets: under Wine the UTF-16 bytes (so
// the reads never send it), from Windows the converted bytes.
TEST_F(DesktopTest, AnAnsiReadOfAUtf16ListOfAnotherProcess) {
    Hwnd list = desk->CreateWindow(client, "_AOL_Listbox", "", frame, Behaviour::ListBox);
    desk->Items(list) = {{"Ab\x95", 0}};
    desk->SetUnicode(list, true);
    // Asks for entry 0 with room for 16 characters; false makes it an ANSI read. With the Wine
    // rule off the window manager converts, so three bytes come back for three characters.
    plat::TextReply reply = plat::SendForText(list, msg::LB_GETTEXT, 0, 16, false, 1.0);
    ASSERT_TRUE(reply.answered);
    EXPECT_EQ(reply.bytes, "Ab\x95");
    EXPECT_EQ(reply.result, 3);
    desk->SetUtf16ListAnswers(true);
    reply = plat::SendForText(list, msg::LB_GETTEXT, 0, 16, false, 1.0);
    ASSERT_TRUE(reply.answered);
    EXPECT_EQ(reply.bytes, "A") << "the UTF-16 answer: 'A', then a zero byte";
    // A wide read of the same list gives the right characters with the rule still on, which is why
    // entries are read this way.
    reply = plat::SendForText(list, msg::LB_GETTEXT, 0, 16, true, 1.0);
    EXPECT_EQ(reply.chars, u"Ab\u2022");
    // The program's own lists are not touched by Wine's rule.
    Hwnd own = desk->CreateWindow(desk->ProgramPid(), "ListBox", "", 0, Behaviour::ListBox);
    desk->Items(own) = {{"Ab", 0}};
    desk->SetUnicode(own, true);
    EXPECT_EQ(plat::SendForText(own, msg::LB_GETTEXT, 0, 16, false, 1.0).bytes, "Ab");
}

// On a system whose ANSI code page is not Windows-1252, a list entry is read
// wide (widened by the window manager with that page), turned back into the
// client's bytes with the same page and decoded as every other text, so it
// reads as a caption or a text of the same bytes does.
TEST_F(DesktopTest, AListEntryAndACaptionAgreeUnderAnotherCodePage) {
    ASSERT_TRUE(desk->SetAnsiCodePage(1251));
    // An unsupported page is refused and leaves the earlier choice of 1251 in place, as the next
    // line shows.
    EXPECT_FALSE(desk->SetAnsiCodePage(437));
    EXPECT_EQ(desk->AnsiCodePage(), 1251u);
    Ansi every;
    // Starts at 1 because a zero byte would end the string. The other 255 values include those
    // that the two code pages map to different characters.
    for (int b = 1; b < 256; ++b) every.push_back(static_cast<char>(b));
    const Ansi chat = "\x95\xF7\x95 \xE5\x83k \xB2 \x8B\xAD\x9B \xC0\xFF";
    for (const Ansi& bytes : {every, chat}) {
        Hwnd list = desk->CreateWindow(client, "_AOL_Listbox", "", frame, Behaviour::ListBox);
        desk->Items(list) = {{bytes, 0}};
        Hwnd label = desk->CreateWindow(client, "_AOL_Static", bytes, frame);
        Text entry;
        ASSERT_TRUE(plat::ListGetText(list, 0, &entry, 1.0));
        EXPECT_EQ(entry, FromAnsi(bytes));
        // The caption's length leaves out the terminator, so one is added for the buffer size.
        EXPECT_EQ(entry, plat::ReadCaption(label, plat::CaptionLength(label) + 1));
        Text text;
        ASSERT_TRUE(plat::ReadWholeText(label, &text, 1.0));
        EXPECT_EQ(entry, text);
    }
    // The window manager did widen with the Cyrillic page.
    Hwnd list = desk->CreateWindow(client, "_AOL_Listbox", "", frame, Behaviour::ListBox);
    desk->Items(list) = {{"\xC0\x95", 0}};
    // Byte 0xC0 is U+0410 in page 1251, where Windows-1252 has U+00C0; the bullet is 0x95 in both.
    // The raw wide read therefore shows which page was used, before the entry is turned back into
    // bytes.
    EXPECT_EQ(plat::SendForText(list, msg::LB_GETTEXT, 0, 8, true, 1.0).chars, u"\u0410\u2022");
    // U+0410 goes back to 0xC0, while U+00C0 does not exist in page 1251 and becomes "?".
    EXPECT_EQ(plat::WideToSystemAnsi(u"\u0410\u00C0"), "\xC0?");
    // Page 1251 assigns no character to byte 0x98. It widens to U+0098 rather than to "?", so that
    // the byte can survive the trip there and back.
    EXPECT_EQ(plat::SystemAnsiToWide("\xC0\x98"), u"\u0410\u0098");
}

// A hook runs just before each message to its window, not inside itself,
// and no more once removed.
TEST_F(DesktopTest, HooksRunBeforeEachMessageOfTheirWindow) {
    Hwnd w = desk->CreateWindow(client, "_AOL_Edit", "one", frame, Behaviour::Edit);
    Hwnd other = desk->CreateWindow(client, "_AOL_Edit", "", frame, Behaviour::Edit);
    std::vector<std::uint32_t> seen;
    int id = desk->HookMessages(w, [&](std::uint32_t m, std::uintptr_t) {
        seen.push_back(m);
        // Changes the text just before the message is handled, so the read below gets "two" and
        // not "one". This is how a test makes a window change under a reader.
        desk->SetWindowText(w, "two");
        std::intptr_t r = 0;
        desk->Send(w, msg::WM_GETTEXTLENGTH, 0, 0, &r, 1.0);  // not hooked again
    });
    std::intptr_t length = 0;
    // A message to another window must not set off the hook.
    desk->Send(other, msg::WM_GETTEXTLENGTH, 0, 0, &length, 1.0);
    EXPECT_TRUE(seen.empty());
    EXPECT_EQ(plat::SendGetText(w, 10, 1.0), T("two"));
    desk->Post(w, msg::WM_CHAR, 'x', 0);
    desk->DoEvents();
    // WM_GETTEXTLENGTH, sent from inside the hook on both runs, is missing here: a hook does not
    // run for messages sent while it is running. Without that rule it would call itself without
    // end.
    EXPECT_EQ(seen, (std::vector<std::uint32_t>{msg::WM_GETTEXT, msg::WM_CHAR}));
    desk->Unhook(id);
    desk->Send(w, msg::WM_GETTEXTLENGTH, 0, 0, &length, 1.0);
    EXPECT_EQ(seen.size(), 2u);
}

// ---- Clock and timers

TEST_F(DesktopTest, IdleStepsTheClockAndNeverPastTheGivenMaximum) {
    EXPECT_DOUBLE_EQ(desk->Now(), 0.0);
    // The day starts at noon, which is 12 * 3600 = 43200 seconds.
    EXPECT_DOUBLE_EQ(desk->TimeOfDay(), 43200.0);
    int passes = desk->Passes();
    desk->Idle(1.0);
    EXPECT_DOUBLE_EQ(desk->Now(), desk->IdleStep());
    // A maximum shorter than a step cuts the step to it, so the clock gains 0.001 and does not
    // overshoot.
    desk->Idle(0.001);
    EXPECT_NEAR(desk->Now(), desk->IdleStep() + 0.001, 1e-12);
    // A maximum of zero still makes a pass, as the count of 3 shows, but leaves the time where it
    // was.
    desk->Idle(0);
    EXPECT_NEAR(desk->Now(), desk->IdleStep() + 0.001, 1e-12);
    EXPECT_EQ(desk->Passes(), passes + 3);
    // The seam's wait also returns after one step instead of the full half second, so a caller
    // that needs the whole time must loop.
    plat::WaitForMessage(0.5);
    EXPECT_NEAR(plat::MonotonicSeconds(), 2 * desk->IdleStep() + 0.001, 1e-12);
}

TEST_F(DesktopTest, TimeOfDayCanBeSetAndWrapsAtMidnight) {
    desk->Advance(3.0);
    desk->SetTimeOfDay(100.4);
    EXPECT_NEAR(plat::TimeOfDay(), 100.4, 1e-9);
    // From 0.3 seconds before midnight, half a second leads to 0.2 on the next day.
    desk->SetTimeOfDay(86400.0 - 0.3);
    desk->Advance(0.5);
    EXPECT_NEAR(plat::TimeOfDay(), 0.2, 1e-6);
    // The two advances, 3.0 and 0.5, add up to 3.5. Setting the time of day in between did not
    // touch this clock, so intervals measured on it stay right.
    EXPECT_NEAR(plat::MonotonicSeconds(), 3.5, 1e-6);  // the monotonic clock went on
}

TEST_F(DesktopTest, TimerFiresOncePerIntervalCountedFromItsFiring) {
    Hwnd form = desk->CreateWindow(desk->ProgramPid(), "ThunderForm", "", 0);
    std::vector<double> fired;
    int id = desk->SetTimer(form, 60.0, [&] { fired.push_back(desk->Now()); });
    desk->Advance(150.0);
    ASSERT_EQ(fired.size(), 2u);
    EXPECT_NEAR(fired[0], 60.0, desk->IdleStep() + 1e-9);
    // Each interval counts from the actual firing, so the first firing's lateness carries into the
    // second. That is why two steps are allowed here and one above.
    EXPECT_NEAR(fired[1], 120.0, 2 * desk->IdleStep() + 1e-9);

    // A long blocked stretch gives one firing, not one per missed interval.
    std::intptr_t r = 0;
    desk->SetHung(client, true);
    // The send to the hung client blocks the program for 300 seconds, five intervals of this
    // timer. The pass afterwards fires it once, bringing the total to 3.
    desk->Send(frame, msg::WM_GETTEXTLENGTH, 0, 0, &r, 300.0);
    desk->DoEvents();
    EXPECT_EQ(fired.size(), 3u);

    desk->KillTimer(id);
    EXPECT_FALSE(desk->TimerActive(id));
    desk->Advance(120.0);
    EXPECT_EQ(fired.size(), 3u);
}

TEST_F(DesktopTest, ScheduledActionsRunInTimeOrderFromThePump) {
    std::vector<int> order;
    // At takes a time on the clock and After a delay from now; at time zero they mean the same.
    // Two actions set for 0.5 run in the order they were scheduled, so 2 comes before 3.
    desk->At(0.5, [&] { order.push_back(2); });
    desk->After(0.2, [&] { order.push_back(1); });
    desk->At(0.5, [&] { order.push_back(3); });
    // A pass alone does not move the clock, so nothing is due yet.
    desk->DoEvents();
    EXPECT_TRUE(order.empty());
    desk->Advance(1.0);
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
}

TEST_F(DesktopTest, PassActionsRunEveryPassUntilRemoved) {
    int runs = 0;
    int id = desk->OnEveryPass([&] { ++runs; });
    desk->DoEvents();
    plat::DoEvents();
    EXPECT_EQ(runs, 2);
    desk->RemovePassAction(id);
    desk->DoEvents();
    EXPECT_EQ(runs, 2);
}

// ---- Message boxes

TEST_F(DesktopTest, MessageBoxIsAWindowOfTheProgramRecordedAndAutoAnswered) {
    Hwnd seenBox = 0;
    sim::Pid owner = 0;
    std::vector<Ansi> texts;
    // ShowMessageBox returns only once the box is closed, so the open box has to be looked at from
    // an action that its own loop runs.
    desk->After(0.1, [&] {
        seenBox = plat::FindTopWindow("#32770", nullptr);
        owner = desk->Owner(seenBox);
        texts.push_back(desk->WindowText(seenBox));
        texts.push_back(desk->WindowText(desk->Find(seenBox, 0, "Static", nullptr)));
        texts.push_back(desk->WindowText(desk->Find(seenBox, 0, "Button", nullptr)));
    });
    const double before = desk->Now();
    EXPECT_EQ(plat::ShowMessageBox(0, T("You have 3 mails."), T("Count Mail"), msg::MB_OK),
              msg::IDOK);
    ASSERT_EQ(desk->MessageBoxes().size(), 1u);
    const sim::MessageBoxRecord& box = desk->MessageBoxes()[0];
    EXPECT_EQ(box.caption, "Count Mail");
    EXPECT_EQ(box.text, "You have 3 mails.");
    EXPECT_FALSE(box.open());
    EXPECT_NEAR(box.closedAt - box.shownAt, 1.0, desk->IdleStep() + 1e-9);
    // The default answer comes one second after the box is shown, and the caller loses that second
    // of virtual time.
    EXPECT_NEAR(desk->Now() - before, 1.0, desk->IdleStep() + 1e-9);
    EXPECT_EQ(box.window, seenBox);
    EXPECT_EQ(owner, desk->ProgramPid());
    EXPECT_EQ(texts, (std::vector<Ansi>{"Count Mail", "You have 3 mails.", "OK"}));
    EXPECT_FALSE(desk->Exists(seenBox));
    // With no box open the index is -1.
    EXPECT_EQ(desk->OpenMessageBox(), -1);
}

// The ways to end a box that are tried: the desktop's own call, a mouse click or the space key on
// its button, and a WM_CLOSE posted to the box.
enum class Answer { Close, Click, Space, WmClose };

class MessageBoxAnswer : public DesktopTest,
                         public ::testing::WithParamInterface<Answer> {};

TEST_P(MessageBoxAnswer, ClosesTheBoxWhenTheTestAnswers) {
    // Turns the automatic answer off. It would otherwise close the box after a second, long before
    // the test's answer at 5 seconds.
    desk->SetMessageBoxAutoClose(-1);
    desk->After(5.0, [&] {
        int index = desk->OpenMessageBox();
        ASSERT_EQ(index, 0);
        Hwnd box = desk->MessageBoxes()[0].window;
        Hwnd ok = desk->Find(box, 0, "button", nullptr);
        std::intptr_t r = 0;
        switch (GetParam()) {
        case Answer::Close: desk->CloseMessageBox(index); break;
        case Answer::Click:
            desk->Send(ok, msg::WM_LBUTTONDOWN, 0, 0, &r, 1);
            desk->Send(ok, msg::WM_LBUTTONUP, 0, 0, &r, 1);
            break;
        case Answer::Space:
            desk->Send(ok, msg::WM_KEYDOWN, 32, 0, &r, 1);
            desk->Send(ok, msg::WM_KEYUP, 32, 0, &r, 1);
            break;
        case Answer::WmClose: desk->Post(box, msg::WM_CLOSE, 0, 0); break;
        }
    });
    // All four ways give IDOK, including closing the window without touching the button.
    EXPECT_EQ(desk->RunMessageBox(0, "Done", "Done", 0), msg::IDOK);
    ASSERT_EQ(desk->MessageBoxes().size(), 1u);
    EXPECT_NEAR(desk->MessageBoxes()[0].closedAt, 5.0, 2 * desk->IdleStep() + 1e-9);
    EXPECT_EQ(plat::FindTopWindow("#32770", nullptr), 0u);
}

INSTANTIATE_TEST_SUITE_P(Ways, MessageBoxAnswer,
                         ::testing::Values(Answer::Close, Answer::Click, Answer::Space,
                                           Answer::WmClose));

TEST_F(DesktopTest, BoxShownInsideAnotherBoxLoopNestsAndClosesFirst) {
    desk->SetMessageBoxAutoClose(-1);
    // This action does not return while the inner box is open, since it sits in that box's loop.
    // The action set for 1.0 must therefore be run from the inner loop.
    desk->After(0.5, [&] { plat::ShowMessageBox(0, T("inner"), T("Profile"), 0); });
    desk->After(1.0, [&] {
        EXPECT_EQ(desk->OpenMessageBox(), 1);
        // Closed in the wrong order on purpose: the outer call can return only after the inner one
        // has, since it lies beneath it on the stack. Both are closed by about second 1.0.
        desk->CloseMessageBox(0);  // the outer box cannot end while the inner runs
        desk->CloseMessageBox(1);
    });
    plat::ShowMessageBox(0, T("outer"), T("Profile Check"), 0);
    ASSERT_EQ(desk->MessageBoxes().size(), 2u);
    EXPECT_EQ(desk->MessageBoxes()[0].caption, "Profile Check");
    EXPECT_EQ(desk->MessageBoxes()[1].caption, "Profile");
    EXPECT_FALSE(desk->MessageBoxes()[0].open());
    EXPECT_FALSE(desk->MessageBoxes()[1].open());
    EXPECT_NEAR(desk->Now(), 1.0, 2 * desk->IdleStep() + 1e-9);
}

// ---- Process memory and handles

TEST_F(DesktopTest, MemoryIsZeroFilledAndReadingPastABlockFails) {
    std::uint32_t a = desk->Alloc(client, 10);
    std::uint32_t b = desk->Alloc(client, 10);
    EXPECT_GE(a, 0x00400000u);
    EXPECT_EQ(a % 16, 0u);
    // The second block starts beyond the end of the first, with a gap, so reading on from one
    // block does not run into the next.
    EXPECT_GT(b, a + 10);
    const char bytes[] = "0123456789";
    desk->WriteMemory(client, a, bytes, 10);

    char buffer[16];
    // The filler makes it visible which bytes a read has written.
    std::memset(buffer, '#', sizeof buffer);
    EXPECT_TRUE(desk->ReadMemory(client, a + 2, buffer, 8));
    EXPECT_EQ(std::string(buffer, 8), "23456789");

    std::memset(buffer, '#', sizeof buffer);
    EXPECT_FALSE(desk->ReadMemory(client, a + 6, buffer, 8));
    // Reading 8 bytes from offset 6 of a block of 10 finds only 4. The call fails but still
    // delivers those 4, so the return value and not the buffer tells whether a read is good.
    EXPECT_EQ(std::string(buffer, 4), "6789");  // the good prefix
    EXPECT_FALSE(desk->ReadMemory(client, 0, buffer, 4));
    EXPECT_FALSE(desk->ReadMemory(desk->ProgramPid(), a, buffer, 4));  // another process

    // Starts at 1 so that the zero below must have come from the fresh block.
    std::uint32_t zero = 1;
    EXPECT_TRUE(desk->ReadMemory(client, b + 4, &zero, 4));
    EXPECT_EQ(zero, 0u);
}

TEST_F(DesktopTest, ProcessHandlesAreCountedUntilClosed) {
    std::uint32_t a = desk->Alloc(client, 4);
    const std::uint32_t value = 0x12345678;
    desk->WriteMemory(client, a, &value, 4);

    std::uint32_t pid = 0;
    Hwnd list = desk->CreateWindow(client, "_AOL_Listbox", "", frame, Behaviour::ListBox);
    EXPECT_NE(plat::WindowThreadProcess(list, &pid), 0u);
    EXPECT_EQ(pid, client);

    // The process id comes from the window, which is how the program gets from a list it found to
    // the memory behind it.
    ProcessHandle h = plat::OpenClientProcess(0x000F0010, false, pid);
    ASSERT_NE(h, 0u);
    EXPECT_EQ(desk->LastOpenAccess(), 0x000F0010u);
    EXPECT_EQ(desk->OpenProcessHandles(), 1);
    std::uint32_t read = 0;
    EXPECT_TRUE(plat::ReadClientMemory(h, a, &read, 4));
    EXPECT_EQ(read, value);
    // The block has 4 bytes, so 4 bytes from offset 2 run past its end.
    EXPECT_FALSE(plat::ReadClientMemory(h, a + 2, &read, 4));
    EXPECT_TRUE(plat::CloseProcess(h));
    // A second close of the same handle fails and does not lower the count below zero. The closed
    // handle no longer reads either.
    EXPECT_FALSE(plat::CloseProcess(h));
    EXPECT_EQ(desk->OpenProcessHandles(), 0);
    EXPECT_FALSE(plat::ReadClientMemory(h, a, &read, 4));

    // A program without the rights, and a process that has ended.
    desk->SetAllowedAccess(client, msg::PROCESS_VM_READ);
    // The mask asks for more than the one right now allowed, so the open is refused as a whole and
    // no handle is left to count.
    EXPECT_EQ(plat::OpenClientProcess(0x000F0010, false, pid), 0u);
    EXPECT_EQ(desk->OpenProcessHandles(), 0);
    desk->EndProcess(client);
    // This asks only for the right that was allowed, so the refusal comes from the process having
    // ended. Its windows went with it.
    EXPECT_EQ(plat::OpenClientProcess(msg::PROCESS_VM_READ, false, pid), 0u);
    EXPECT_FALSE(desk->Exists(list));
    EXPECT_FALSE(desk->Exists(frame));
}

// ---- Menus, profiles, media

TEST_F(DesktopTest, MenusAnswerIdsStringsAndCountsAsTheWindowManager) {
    MenuHandle bar = desk->CreateMenu();
    MenuHandle file = desk->CreateMenu();
    MenuHandle more = desk->CreateMenu();
    desk->AppendSubmenu(bar, file, "&File");
    desk->AppendItem(file, 101, "&Open\tCtrl+O");
    desk->AppendSeparator(file);
    desk->AppendSubmenu(file, more, "&More");
    desk->AppendItem(more, 205, "E&xit");
    desk->SetMenu(frame, bar);

    EXPECT_EQ(plat::MenuBarOf(frame), bar);
    EXPECT_EQ(plat::MenuItemCount(bar), 1);
    EXPECT_EQ(plat::SubMenuAt(bar, 0), file);
    EXPECT_EQ(plat::MenuItemId(file, 0), 101);
    // An id of 0 marks a separator, while -1 stands both for an entry that opens a submenu and for
    // a position past the end. Code that walks a menu has to ask SubMenuAt to tell those two
    // apart.
    EXPECT_EQ(plat::MenuItemId(file, 1), 0);   // separator
    EXPECT_EQ(plat::MenuItemId(file, 2), -1);  // submenu
    EXPECT_EQ(plat::MenuItemId(file, 3), -1);  // none
    // By command, the search starts at the bar and goes down through the submenus; entry 205 lies
    // two levels below it. By position, only the given menu's own entries count.
    EXPECT_EQ(plat::MenuItemText(bar, 205, 100, msg::MF_BYCOMMAND), T("E&xit"));
    EXPECT_EQ(plat::MenuItemText(file, 0, 100, msg::MF_BYPOSITION), T("&Open\tCtrl+O"));
    // Room for 4 includes the terminator, so three characters come back, the ampersand among them.
    EXPECT_EQ(plat::MenuItemText(file, 101, 4, msg::MF_BYCOMMAND), T("&Op"));
    EXPECT_EQ(plat::MenuItemText(file, 999, 100, msg::MF_BYCOMMAND), Text());
    desk->SetMenusUnreadable(true);
    // An unreadable menu answers -1, which differs from the 0 that an empty one would have.
    EXPECT_EQ(plat::MenuItemCount(bar), -1);
}

TEST_F(DesktopTest, ProfileStringsGiveTheDefaultWhenMissingCutToTheBuffer) {
    EXPECT_EQ(plat::ReadIniString(T("Main"), T("Name"), T("nobody"),
                                            T("afk.ini"), 100),
              T("nobody"));
    // The default is cut like a stored value: size 3 leaves two characters and the terminator.
    EXPECT_EQ(plat::ReadIniString(T("Main"), T("Name"), T("nobody"),
                                            T("afk.ini"), 3),
              T("no"));
    ASSERT_TRUE(plat::WriteIniString(T("Main"), T("Name"), T("Guest"),
                                                T("afk.ini")));
    // Section, key and file name are matched without regard to case. The empty default shows that
    // the value came from the earlier write.
    EXPECT_EQ(plat::ReadIniString(T("MAIN"), T("name"), T(""), T("AFK.INI"), 100),
              T("Guest"));
    EXPECT_TRUE(plat::PlaySoundFile(T("chime.wav"), 1));
    // Zero is the success code of a media command. The desktop plays nothing and only records the
    // names and commands, which the next lines read.
    EXPECT_EQ(plat::SendMediaCommand(T("play song")), 0u);
    EXPECT_EQ(desk->SoundsPlayed(), (std::vector<Ansi>{"chime.wav"}));
    EXPECT_EQ(desk->MciCommands(), (std::vector<Ansi>{"play song"}));
}

TEST_F(DesktopTest, CursorAndCaptureGoToTheDesktop) {
    EXPECT_TRUE(plat::MoveCursor(40, 50));
    EXPECT_EQ(plat::CursorPosition().x, 40);
    EXPECT_EQ(desk->Cursor().y, 50);
    // Releasing the capture has no result to look at, so the desktop counts the calls.
    plat::ReleaseMouseCapture();
    EXPECT_EQ(desk->ReleaseCaptureCalls(), 1);
}

// An edit as a person uses it: the caret at the start after WM_SETTEXT,
// typing replaces the selection, a paste keeps UTF-16 while readers get the
// code page, and every change tells the parent.
TEST_F(DesktopTest, AnEditTypesAndPastesAtItsSelection) {
    std::vector<std::uintptr_t> commands;
    Hwnd form = desk->CreateWindow(client, "Form", "", 0, Behaviour::Plain,
                                   [&](Hwnd, std::uint32_t m, std::uintptr_t wp,
                                       std::intptr_t) -> std::optional<std::intptr_t> {
                                       if (m == msg::WM_COMMAND) commands.push_back(wp);
                                       return std::nullopt;
                                   });
    Hwnd edit = desk->CreateWindow(client, "Edit", "", form, Behaviour::Edit);
    auto selection = [&] {
        std::uint32_t start = 9, end = 9;
        std::intptr_t packed = 0;
        desk->Send(edit, msg::EM_GETSEL, reinterpret_cast<std::uintptr_t>(&start),
                   reinterpret_cast<std::intptr_t>(&end), &packed, 1.0);
        EXPECT_EQ(packed, static_cast<std::intptr_t>(start | (end << 16)));
        return std::make_pair(start, end);
    };
    ASSERT_TRUE(plat::SendSetText(edit, T("reason?"), 1.0));
    EXPECT_EQ(selection(), std::make_pair(0u, 0u));
    desk->Post(edit, msg::WM_CHAR, 'a', 0);
    desk->DoEvents();
    EXPECT_EQ(desk->WindowText(edit), "areason?");
    desk->Send(edit, msg::EM_SETSEL, 1, -1, nullptr, 1.0);
    EXPECT_EQ(selection(), std::make_pair(1u, 8u));
    desk->Post(edit, msg::WM_CHAR, 'b', 0);
    desk->DoEvents();
    EXPECT_EQ(desk->WindowText(edit), "ab");

    desk->SetClipboardText(u"\u03A9 \u00E9");
    desk->Send(edit, msg::EM_SETSEL, 1, 1, nullptr, 1.0);
    desk->Send(edit, msg::WM_PASTE, 0, 0, nullptr, 1.0);
    EXPECT_EQ(desk->ShownText(edit), u"a\u03A9 \u00E9b");
    // Read in the code page, as the window manager converts: a look-alike
    // where the page has one.
    EXPECT_EQ(plat::SendGetText(edit, 20, 1.0), u"aO \u00E9b");
    EXPECT_EQ(selection(), std::make_pair(4u, 4u));
    desk->Send(edit, msg::WM_CHAR, 'c', 0, nullptr, 1.0);
    EXPECT_EQ(desk->ShownText(edit), u"a\u03A9 \u00E9cb");
    desk->Send(edit, msg::WM_CHAR, 13, 0, nullptr, 1.0);  // no printable character: no change
    EXPECT_EQ(commands, std::vector<std::uintptr_t>(4, std::uintptr_t{msg::EN_CHANGE} << 16));
    ASSERT_TRUE(plat::SendSetText(edit, T("x"), 1.0));
    EXPECT_EQ(desk->ShownText(edit), u"x");
}

// Minimizing from outside takes the focus away before the window hears it
// is deactivated; restoring activates it, and a window that leaves
// WM_ACTIVATE to its built-in behaviour takes the focus itself.
TEST_F(DesktopTest, MinimizingAndRestoringMoveTheFocusAndTheActivation) {
    std::vector<std::pair<Hwnd, std::uint32_t>> seen;
    auto recorder = [&](Hwnd w, std::uint32_t m, std::uintptr_t,
                        std::intptr_t) -> std::optional<std::intptr_t> {
        if (m == msg::WM_ACTIVATE || m == msg::WM_SETFOCUS || m == msg::WM_KILLFOCUS)
            seen.emplace_back(w, m);
        return std::nullopt;
    };
    Hwnd form = desk->CreateWindow(client, "Form", "", 0, Behaviour::Plain, recorder);
    Hwnd button = desk->CreateWindow(client, "Button", "ok", form, Behaviour::Button, recorder);
    desk->Activate(form);
    EXPECT_EQ(desk->ActiveWindow(), form);
    EXPECT_EQ(desk->Focus(), form);
    desk->SetFocus(button);
    seen.clear();
    desk->Minimize(form);
    EXPECT_TRUE(desk->Minimized(form));
    EXPECT_EQ(desk->Focus(), 0u);
    EXPECT_EQ(desk->ActiveWindow(), 0u);
    using P = std::pair<Hwnd, std::uint32_t>;
    EXPECT_EQ(seen, (std::vector<P>{{button, msg::WM_KILLFOCUS}, {form, msg::WM_ACTIVATE}}));
    seen.clear();
    desk->Restore(form);
    EXPECT_FALSE(desk->Minimized(form));
    EXPECT_EQ(desk->ActiveWindow(), form);
    EXPECT_EQ(desk->Focus(), form);
    EXPECT_EQ(seen, (std::vector<P>{{form, msg::WM_ACTIVATE}, {form, msg::WM_SETFOCUS}}));

    EXPECT_TRUE(desk->TakeNamedMutex("m"));
    EXPECT_FALSE(desk->TakeNamedMutex("m"));
    desk->ReleaseNamedMutex("m");
    EXPECT_TRUE(desk->TakeNamedMutex("m"));
}

}  // namespace
}  // namespace aol
