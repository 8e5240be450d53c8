// Multi-line sending into the simulated client's chat room: which lines are
// said, how they are cut, and the pace.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "chat/send_lines.h"
#include "client/settings.h"
#include "platform/codepage.h"
#include "platform/sim/desktop.h"
#include "simclient/sim/inprocess.h"

namespace aol {
namespace {

using sim::Desktop;

class SendLines : public ::testing::Test {
protected:
    void SetUp() override {
        desk = &Desktop::Reset();
        SetClientWaitLimit(kDefaultClientWaitLimit);
        aol = std::make_unique<simclient::InProcessClient>(simclient::DemoFixture());
        // Each line said is stamped with the simulated time and puts the
        // time of day on a whole second. With an idle step of 0.8 s the
        // 1-second pause after it then lasts 1.6 s and ends at .6 past a
        // second, so a 0-second pause right after it lasts one step (0.8 s):
        // the extra pause shows in the gaps between the lines.
        (*aol)->SetEventSink([this](const std::string& event) {
            if (event.rfind("said ", 0) != 0) return;
            saidAt.push_back(desk->Now());
            desk->SetTimeOfDay(std::round(desk->TimeOfDay()));
        });
        desk->SetTimeOfDay(1000.0);
        desk->SetIdleStep(0.8);
    }
    void TearDown() override { aol.reset(); }

    const std::vector<Ansi>& Said() { return (*aol)->LinesReceived(); }
    std::vector<double> Gaps() const {
        std::vector<double> gaps;
        for (std::size_t i = 1; i < saidAt.size(); ++i) gaps.push_back(saidAt[i] - saidAt[i - 1]);
        return gaps;
    }

    Desktop* desk = nullptr;
    std::unique_ptr<simclient::InProcessClient> aol;
    std::vector<double> saidAt;
};

struct LinesCase {
    const char16_t* text;
    std::vector<Ansi> said;
};

class SendLinesCases : public SendLines, public ::testing::WithParamInterface<LinesCase> {};

TEST_P(SendLinesCases, SaysTheLinesLongerThanThreeCharacters) {
    ChatSendLines(GetParam().text);
    EXPECT_EQ(Said(), GetParam().said);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, SendLinesCases,
    ::testing::Values(LinesCase{u"hi", {}},
                      LinesCase{u"abc", {}},
                      LinesCase{u"abcd", {"abcd"}},
                      LinesCase{u"   a", {"   a"}},
                      LinesCase{u"one\rtwo!\r\rthree", {"two!", "three"}},
                      LinesCase{u"first\r\nsecond\r\n", {"first", "second"}},
                      LinesCase{u"first\rsecond\r", {"first", "second"}},
                      LinesCase{u"m\u00F8rk\r\u2039\u00AC\u00AD\u203A", {"m\xF8rk", "\x8B\xAC\xAD\x9B"}}));

TEST_F(SendLines, ALineOf100CharactersSaysItsFirst92) {
    Text line;
    for (int i = 0; i < 100; ++i) line.push_back(static_cast<char16_t>(u'0' + i % 10));
    ChatSendLines(line);
    ASSERT_EQ(Said().size(), 1u);
    EXPECT_EQ(Said()[0], ToAnsi(line.substr(0, 92)));
}

TEST_F(SendLines, ALineOf92CharactersIsSaidWhole) {
    const Text line(92, u'x');
    ChatSendLines(line + u"\r" + Text(93, u'y'));
    ASSERT_EQ(Said().size(), 2u);
    EXPECT_EQ(Said()[0], Ansi(92, 'x'));
    EXPECT_EQ(Said()[1], Ansi(92, 'y'));
}

TEST_F(SendLines, FiveLinesPauseAfterEachAndExtraAfterTheFourth) {
    const double began = desk->Now();
    ChatSendLines(u"aaaaaaaaaa\rbbbbbbbbbb\rcccccccccc\rdddddddddd\reeeeeeeeee");
    ASSERT_EQ(Said().size(), 5u);
    const std::vector<double> gaps = Gaps();
    const double plain = 1.6, extra = 2.4;
    ASSERT_EQ(gaps.size(), 4u);
    EXPECT_NEAR(gaps[0], plain, 1e-6);
    EXPECT_NEAR(gaps[1], plain, 1e-6);
    EXPECT_NEAR(gaps[2], plain, 1e-6);
    EXPECT_NEAR(gaps[3], extra, 1e-6);
    // The fifth line's own pause is waited before the routine returns.
    EXPECT_NEAR(desk->Now() - saidAt.back(), plain, 1e-6);
    EXPECT_NEAR(saidAt.front(), began, 1e-6);
}

TEST_F(SendLines, EmptyLinesCountTowardTheEveryFourthLinePause) {
    ChatSendLines(u"aaaa\r\r\rbbbb\rcccc");
    EXPECT_EQ(Said(), (std::vector<Ansi>{"aaaa", "bbbb", "cccc"}));
    const std::vector<double> gaps = Gaps();
    ASSERT_EQ(gaps.size(), 2u);
    EXPECT_NEAR(gaps[0], 1.6, 1e-6);  // the empty lines take no time
    EXPECT_NEAR(gaps[1], 2.4, 1e-6);  // the extra pause right after bbbb's own
}

TEST_F(SendLines, FourSkippedLinesStillPauseBeforeTheFifth) {
    desk->SetTimeOfDay(1000.6);  // a 0-second pause now lasts until 1001.0
    const double began = desk->Now();
    ChatSendLines(u"a\rbb\rccc\r\rfifth");
    EXPECT_EQ(Said(), std::vector<Ansi>{"fifth"});
    ASSERT_EQ(saidAt.size(), 1u);
    EXPECT_GE(saidAt[0] - began, 0.4 - 1e-6);
}

TEST_F(SendLines, NoRoomOrEmptyTextSaysNothingAndDoesNotWait) {
    double began = desk->Now();
    ChatSendLines(Text());
    EXPECT_EQ(desk->Now(), began);
    (*aol)->CloseRoom();
    ChatSendLines(u"abcd\refgh");
    EXPECT_EQ(desk->Now(), began);
    EXPECT_TRUE(Said().empty());
}

TEST_F(SendLines, ARoomThatClosesPartWayGetsNoMoreLinesButThePausesGoOn) {
    desk->SetIdleStep(0.01);
    (*aol)->SetEventSink([this](const std::string& event) {
        if (event.rfind("said ", 0) != 0) return;
        saidAt.push_back(desk->Now());
        if (saidAt.size() == 2) desk->After(0.1, [this] { (*aol)->CloseRoom(); });
    });
    const double began = desk->Now();
    ChatSendLines(u"line one\rline two\rline three\rline four\rline five");
    EXPECT_EQ(Said(), (std::vector<Ansi>{"line one", "line two"}));
    // Every line long enough to be said is still followed by its 1-second
    // pause (whole seconds here, the clock starting on one).
    EXPECT_NEAR(desk->Now() - began, 5.0, 0.05);
}

}  // namespace
}  // namespace aol
