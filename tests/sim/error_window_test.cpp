// Reading the client's "Error" window: the count of refused names and each
// name, from an error view built on the simulated desktop in the client's
// process.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "client/settings.h"
#include "members/error_window.h"
#include "platform/messages.h"
#include "platform/sim/desktop.h"
#include "simclient/client.h"
#include "simclient/sim/inprocess.h"

namespace aol {
namespace {

using sim::Desktop;

const Ansi kHeading = "The following recipients were not accepted:\r\n\r\n";

class ErrorWindow : public ::testing::Test {
protected:
    void SetUp() override {
        desk = &Desktop::Reset();
        aol = std::make_unique<simclient::InProcessClient>();
    }
    void TearDown() override { aol.reset(); }

    // An "Error" window in the client's area, with a view holding text
    // (no view at all when withView is false).
    Hwnd OpenError(const Ansi& text, bool withView = true) {
        const Hwnd window = desk->CreateWindow(aol->Pid(), "AOL Child", "Error",
                                               aol->Core().ClientArea());
        if (withView) view = desk->CreateWindow(aol->Pid(), "_AOL_View", text, window);
        desk->CreateWindow(aol->Pid(), "_AOL_Icon", "OK", window);
        return window;
    }

    Desktop* desk = nullptr;
    std::unique_ptr<simclient::InProcessClient> aol;
    Hwnd view = 0;
};

TEST_F(ErrorWindow, NoErrorWindowCountsNothingAndNamesNobody) {
    // A window of another caption with a view is no error window.
    desk->CreateWindow(aol->Pid(), "_AOL_View", kHeading + "Bob - x",
                       desk->CreateWindow(aol->Pid(), "AOL Child", "Errors",
                                          aol->Core().ClientArea()));
    EXPECT_EQ(FindErrorWindow(), 0u);
    EXPECT_EQ(ErrorCount(), 0);
    for (int n : {-1, 0, 1, 2}) EXPECT_EQ(ErrorName(n), Text()) << n;
}

TEST_F(ErrorWindow, TwoHeadingsAndThreeNames) {
    OpenError(kHeading + "Bob - not a known member\r\nJoe Smith - not a known member\r\n"
                         "Zo\xEB - mailbox full");
    EXPECT_EQ(ErrorCount(), 3);
    EXPECT_EQ(ErrorName(1), u"Bob");
    EXPECT_EQ(ErrorName(2), u"Joe Smith");  // the inner space kept
    EXPECT_EQ(ErrorName(3), u"Zo\u00EB");
    EXPECT_EQ(ErrorName(4), Text());
}

struct Counted {
    const char* text;
    std::int32_t count;
};

class ErrorCounts : public ErrorWindow, public ::testing::WithParamInterface<Counted> {};

TEST_P(ErrorCounts, AreTheLinesLessTheTwoHeadings) {
    OpenError(GetParam().text);
    EXPECT_EQ(ErrorCount(), GetParam().count);
    EXPECT_EQ(ErrorName(1), Text());  // no line past the headings holds a name here
}

INSTANTIATE_TEST_SUITE_P(Texts, ErrorCounts,
                         ::testing::Values(Counted{"", -2}, Counted{"One line", -1},
                                           Counted{"Heading\r\n", 0},
                                           Counted{"Heading\r\n\r\n", 1},
                                           Counted{"Heading\nstill one line", -1}));

struct NameLine {
    const char* line;
    const char16_t* name;
};

class ErrorNames : public ErrorWindow, public ::testing::WithParamInterface<NameLine> {};

TEST_P(ErrorNames, AreWhatStandsBeforeTheDashLessOneCharacter) {
    OpenError(kHeading + GetParam().line);
    EXPECT_EQ(ErrorCount(), 1);
    EXPECT_EQ(ErrorName(1), Text(GetParam().name));
}

INSTANTIATE_TEST_SUITE_P(
    Lines, ErrorNames,
    ::testing::Values(NameLine{"Joe Smith - not a known member", u"Joe Smith"},
                      NameLine{"JoeSmith- no space", u"JoeSmit"},  // loses its last character
                      NameLine{"Bob - a - b", u"Bob"},             // the first dash
                      NameLine{"Ann-Marie - x", u"An"},            // even inside the name
                      NameLine{"-x", u""},
                      NameLine{"x-y", u""},
                      NameLine{"no dash at all", u""},
                      NameLine{"", u""}));

TEST_F(ErrorWindow, LineFeedsAreNotPartOfTheName) {
    OpenError("H1\r\nH2\r\n\nBob - x\r\n");
    EXPECT_EQ(ErrorCount(), 2);
    EXPECT_EQ(ErrorName(1), u"Bob");
    EXPECT_EQ(ErrorName(2), Text());  // the empty last line
}

TEST_F(ErrorWindow, AWindowWithoutAViewReadsAsAnEmptyText) {
    OpenError("", false);
    EXPECT_EQ(ErrorCount(), -2);
    EXPECT_EQ(ErrorName(1), Text());
}

TEST_F(ErrorWindow, TheFrontmostErrorWindowIsRead) {
    OpenError(kHeading + "Back - x");
    const Hwnd front = OpenError(kHeading + "Front - x\r\nSecond - y");
    desk->BringToFront(front);
    EXPECT_EQ(ErrorCount(), 2);
    EXPECT_EQ(ErrorName(1), u"Front");
}

TEST_F(ErrorWindow, EachNameReadsTheViewOnce) {
    Ansi text = kHeading;
    for (int i = 1; i <= 50; ++i) text += "Name" + std::to_string(i) + " - refused\r\n";
    OpenError(text);
    const std::int32_t count = ErrorCount();
    ASSERT_EQ(count, 51);  // the text ends with a line break: an empty last line
    for (std::int32_t n = 1; n <= count; ++n) {
        desk->ClearLog();
        const Text name = ErrorName(n);
        const std::string digits = std::to_string(n);
        EXPECT_EQ(name, n <= 50 ? u"Name" + Text(digits.begin(), digits.end()) : Text());
        int reads = 0;
        for (const auto& d : desk->Log())
            if (d.window == view && d.message == msg::WM_GETTEXT) ++reads;
        EXPECT_EQ(reads, 1) << n;
    }
}

}  // namespace
}  // namespace aol
