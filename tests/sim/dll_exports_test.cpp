// aolib.dll's exported functions (the same generated exports, built
// natively) called in-process against the simulated client: C values in,
// the driver's adapters run, results out; and every table entry describes
// its routine.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <limits>
#include <memory>
#include <string>

#include "client/settings.h"
#include "dll/aolib.h"
#include "dll/runtime.h"
#include "driver/driver.h"
#include "platform/messages.h"
#include "platform/sim/desktop.h"
#include "simclient/fixtures.h"
#include "simclient/sim/inprocess.h"

namespace aol {
namespace {

// Widens the handle to pointer size first, so that the cast to the pointer type HWND starts from
// an integer of matching width.
HWND ToHWND(Hwnd h) { return reinterpret_cast<HWND>(static_cast<std::uintptr_t>(h)); }

// Gives each test a fresh desktop and a client of its own, so windows, events and clock time left
// by one test cannot reach the next.
class DllExportsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The reset comes before the client is built, so that the client's windows are created on
        // the desktop that desk refers to.
        desk = &sim::Desktop::Reset();
        aol = std::make_unique<simclient::InProcessClient>(simclient::DemoFixture());
    }
    void TearDown() override { aol.reset(); }

    // Borrowed from Desktop::Reset, so the fixture must not delete it.
    sim::Desktop* desk = nullptr;
    std::unique_ptr<simclient::InProcessClient> aol;
};

TEST(DllDescriptionTest, EveryEntryNamesItsArgumentsResultAndPurpose) {
    for (const driver::Routine* r : driver::AllRoutines()) {
        // Comparing with an empty list, rather than testing empty(), makes a failure print the
        // problems found.
        EXPECT_EQ(driver::DescriptionProblems(*r), std::vector<std::string>()) << r->name;
    }
}

TEST(DllDescriptionTest, TheDeclarationFollowsTheConventions) {
    struct Case {
        const char* routine;
        const char* declaration;
        // Each argument counts four bytes, pointers and handles included, whatever the pointer
        // size of the test build: five arguments give 20, three give 12.
        int bytes;
    };
    const Case cases[] = {
        {"ReplaceText",
         "int __stdcall ReplaceText(const char* text, const char* search, const char* replacement, "
         "char* out, int outSize)",
         20},
        {"FindFrame", "HWND __stdcall FindFrame(void)", 0},
        {"AddRoomToList", "void __stdcall AddRoomToList(HWND listBox, int includeSelf)", 8},
        {"RoomCount", "int __stdcall RoomCount(void)", 0},
        {"FindNthChild", "HWND __stdcall FindNthChild(HWND parent, const char* className, int n)", 12},
    };
    for (const Case& c : cases) {
        const driver::Routine* r = driver::FindRoutine(c.routine);
        // Stops the test here on an unknown name, since the next lines dereference r.
        ASSERT_NE(r, nullptr) << c.routine;
        EXPECT_EQ(driver::CDeclaration(*r), c.declaration);
        EXPECT_EQ(driver::ArgumentBytes(*r), c.bytes) << c.routine;
    }
    // The Windows API already has a CloseWindow, so the header name takes a prefix; ChatSend
    // clashes with nothing and stays as it is. CDeclaration above still gives ReplaceText its
    // plain name.
    EXPECT_EQ(driver::HeaderName(*driver::FindRoutine("CloseWindow")), "aolCloseWindow");
    EXPECT_EQ(driver::HeaderName(*driver::FindRoutine("ChatSend")), "ChatSend");
}

TEST(DllOutputTest, ATextIsCutTerminatedAndItsFullLengthGiven) {
    struct Case {
        int size;
        const char* written;  // nullptr: nothing written
    };
    // The size counts the terminator: 3 leaves room for "ab", 6 is the exact fit for "abcde", and
    // 1 holds the terminator alone. With 0 or -1 not even that fits, so the buffer must stay
    // untouched.
    const Case cases[] = {{-1, nullptr}, {0, nullptr}, {1, ""}, {3, "ab"}, {6, "abcde"}, {7, "abcde"}};
    for (const Case& c : cases) {
        char buffer[8];
        // The filler makes a write past the given size visible.
        std::memset(buffer, 'x', sizeof buffer);
        // The result is the full length whatever the size, so a caller knows the text was cut when
        // the result is not less than the size.
        EXPECT_EQ(dll::CopyOut("abcde", buffer, c.size), 5) << c.size;
        if (c.written) {
            EXPECT_STREQ(buffer, c.written) << c.size;
            for (int i = c.size; i < 8; ++i) EXPECT_EQ(buffer[i], 'x') << c.size << " at " << i;
        } else {
            EXPECT_EQ(buffer[0], 'x') << c.size;
        }
    }
    // A null buffer is accepted even with a positive size, which lets a caller ask for the length
    // first.
    EXPECT_EQ(dll::CopyOut("abc", nullptr, 10), 3);
}

TEST_F(DllExportsTest, RoutinesOfTheChatRoomRunAgainstTheClient) {
    // Room for four characters and the terminator: "JoeSmith" is cut to "JoeS", while the result
    // is still 8.
    char name[5];
    EXPECT_EQ(::GetScreenName(name, sizeof name), 8);
    EXPECT_STREQ(name, "JoeS");
    EXPECT_EQ(::RoomCount(), static_cast<int>(desk->Items(aol->Core().RoomList()).size()));
    EXPECT_EQ(::FindChatRoom(), ToHWND(aol->Core().Room()));

    // The caller's own list box gets the names, after what it held.
    const Hwnd list = desk->CreateWindow(desk->ProgramPid(), "ListBox", "", 0, sim::Behaviour::ListBox);
    std::intptr_t ignored = 0;
    // Held in a named variable because the message carries a bare pointer to its characters, which
    // must stay valid during Send.
    const Ansi kept = "kept";
    desk->Send(list, msg::LB_ADDSTRING, 0, reinterpret_cast<std::intptr_t>(kept.c_str()), &ignored, 1.0);
    ::AddRoomToList(ToHWND(list), 1);
    const std::vector<sim::ListItem> items = desk->Items(list);
    ASSERT_EQ(items.size(), desk->Items(aol->Core().RoomList()).size() + 1);
    EXPECT_EQ(items[0].text, "kept");
    // Index 0 is the kept entry, so index 2 is the second name copied. It is the user's own,
    // present because includeSelf was 1.
    EXPECT_EQ(items[2].text, "JoeSmith");
}

TEST_F(DllExportsTest, TextsCrossInWindows1252) {
    char out[16];
    // e acute, bullet and soft hyphen as their Windows-1252 bytes.
    EXPECT_EQ(::ReverseText("\xe9\x95\xad", out, sizeof out), 3);
    EXPECT_STREQ(out, "\xad\x95\xe9");
    EXPECT_EQ(::aolReplaceText("a-b", "-", "\x95", out, sizeof out), 3);
    // The literal is split because b is a hex digit and would otherwise be read as part of the
    // escape.
    EXPECT_STREQ(out, "a\x95" "b");
    // A position outside the text gives -1, which cannot be mistaken for a length, and empties the
    // buffer that still held the previous result.
    EXPECT_EQ(::GetLine("a", 0, out, sizeof out), -1);
    EXPECT_STREQ(out, "");
    EXPECT_EQ(::GetCharacter("abc", -1, out, sizeof out), -1);
    EXPECT_EQ(::CountLines(nullptr), 0);
}

TEST_F(DllExportsTest, ARepeatedArgumentIsAnArrayAndItsLength) {
    std::vector<std::string> events;
    // The sink refers to a local vector, so it is removed before the test ends; the client
    // outlives that vector until TearDown.
    aol->Core().SetEventSink([&events](const std::string& e) { events.push_back(e); });
    const int keys[] = {40, 40, 40, 40, 40};
    // The client handles the keys posted last once time has passed.
    EXPECT_EQ(::ToolbarMenuPick(3, keys, 5), 1);
    desk->Advance(1.0);
    // A null array is valid when the count is 0; the same pointer with a positive count is
    // refused.
    EXPECT_EQ(::ToolbarMenuPick(3, nullptr, 0), 1);
    desk->Advance(1.0);
    aol->Core().SetEventSink(nullptr);
    std::vector<std::string> popups;
    for (const std::string& e : events) {
        // Searching from position 0 makes this a prefix test, which leaves out the other events a
        // pick causes.
        if (e.rfind("popup", 0) == 0) popups.push_back(e);
    }
    // Five times Down picks the fifth entry; no keys at all, none.
    EXPECT_EQ(popups, (std::vector<std::string>{"popup 3005", "popup 0"}));
}

TEST_F(DllExportsTest, ABadPickEndsAtOnceAndPostsNothing) {
    std::vector<std::string> events;
    aol->Core().SetEventSink([&events](const std::string& e) { events.push_back(e); });
    const int keys[] = {40};
    struct Case {
        int icon;
        const int* keys;
        int count;
    };
    // Icons the toolbar does not have; keys the count says are there but
    // are not; a negative count.
    const Case cases[] = {{99, keys, 1}, {0, keys, 1}, {-1, keys, 1}, {3, nullptr, 5},
                          {3, keys, -1}};
    for (const Case& c : cases) {
        const double began = desk->Now();
        EXPECT_EQ(::ToolbarMenuPick(c.icon, c.keys, c.count), 0) << c.icon << " " << c.count;
        // Measured on the desktop's own clock, so a refusal that first waited for a window would
        // show up here.
        EXPECT_LT(desk->Now() - began, 0.05) << c.icon << " " << c.count;
    }
    // Posted keys are handled once time passes, so without this step a stray one would go
    // unnoticed.
    desk->Advance(1.0);
    aol->Core().SetEventSink(nullptr);
    EXPECT_EQ(events, std::vector<std::string>());  // no click, no menu, no keys
}

TEST_F(DllExportsTest, AnEmptyScreenNameOpensNothingAndSaysNothing) {
    std::vector<std::string> events;
    aol->Core().SetEventSink([&events](const std::string& e) { events.push_back(e); });
    // The count before the calls, compared at the end to show that no window was left open.
    const std::size_t windows = desk->Children(aol->Core().ClientArea()).size();
    // Starts non-empty so that the check for "" proves ProfileCheck wrote to it.
    char out[64] = "x";
    // The cast gives the three elements one type; a plain nullptr would keep the list's type from
    // being deduced.
    for (const char* name : {"", "   ", static_cast<const char*>(nullptr)}) {
        const double began = desk->Now();
        ::SendIM(name, "hi");
        EXPECT_EQ(::CheckIMs(name), 0);
        ::IMsOnFor(name);
        ::IMsOffFor(name);
        EXPECT_EQ(::AliveCheck(name), 0);
        EXPECT_EQ(::ProfileCheck(name, out, sizeof out), 0);
        EXPECT_STREQ(out, "");
        EXPECT_LT(desk->Now() - began, 0.05);
    }
    desk->Advance(1.0);
    aol->Core().SetEventSink(nullptr);
    EXPECT_EQ(events, std::vector<std::string>());
    EXPECT_TRUE(aol->Core().LinesReceived().empty());
    EXPECT_EQ(desk->Children(aol->Core().ClientArea()).size(), windows);
    // A negative value stands for no open message box.
    EXPECT_LT(desk->OpenMessageBox(), 0);
}

TEST_F(DllExportsTest, TheWaitLimitIsSetForTheProcessAndABadOneRefused) {
    EXPECT_EQ(::ClientWaitLimit(), kDefaultClientWaitLimit);
    EXPECT_EQ(::SetClientWaitLimit(2.5), 1);
    EXPECT_EQ(::ClientWaitLimit(), 2.5);
    // Without the leading colons the name resolves inside aol, so this reads the setting itself
    // and not the export.
    EXPECT_EQ(ClientWaitLimit(), 2.5);  // the library's own setting
    // NaN needs its own case because it compares false with everything, so a plain "less than
    // zero" check would let it through.
    for (double bad : {-1.0, -0.001, std::numeric_limits<double>::infinity(),
                       std::numeric_limits<double>::quiet_NaN()}) {
        EXPECT_EQ(::SetClientWaitLimit(bad), 0) << bad;
        EXPECT_EQ(::ClientWaitLimit(), 2.5) << bad;
    }
    // Zero is the lowest limit accepted, right beside the refused -0.001.
    EXPECT_EQ(::SetClientWaitLimit(0), 1);
    EXPECT_EQ(::ClientWaitLimit(), 0.0);
    // A wait for a window that never comes now ends at once.
    const double began = desk->Now();
    EXPECT_EQ(::ToolbarMenuPick(1, nullptr, 0), 0);
    EXPECT_LT(desk->Now() - began, 0.05);
    // The limit outlives the fixture, so it is put back; left at 0, it would make waits in later
    // tests of this process give up at once.
    EXPECT_EQ(::SetClientWaitLimit(kDefaultClientWaitLimit), 1);
}

}  // namespace
}  // namespace aol
