// The AFK window on the simulated desktop and the simulated client: every
// line byte for byte as the client receives it, the pauses, the counter,
// the reason, the line test and its boxes, the state table, a missing
// welcome window or room, handlers interrupted by others, the mended
// faults of closing mid-handler and of lines arriving while boxes are open,
// and the window as a person uses it: typing at once after start, pasting,
// a second start, and the focus after the window is minimized and restored.
#include <gtest/gtest.h>

#include <algorithm>

#include "afk_support.h"
#include "app/layout.h"
#include "platform/codepage.h"
#include "simclient/fixtures.h"

namespace aol {
namespace {

using afktest::AfkBench;

// The lines as the client receives them, written out whole.
const Text kH = u"</b></u></i><font face=arial>\u2022\u00F7\u2022 ";
const Text kLoad1 = u"</b></u></i><font face=arial>\u2022\u00F7\u2022 \u00E5\u0192k \u00B2 \u2022\u00F7\u2022";
const Text kUnload1 = u"  </b></u></i><font face=arial>\u2022\u00F7\u2022 \u00E5\u0192k \u00B2 \u2022\u00F7\u2022";
const Text kBanner2 =
    u"</b></u></i><font face=arial>\u2022\u00F7\u2022 <sub>t</sub>i<sup>r</sup>o<sub>v</sub>"
    u"a<sup>s</sup>u \u2022\u00F7\u2022";
Text Load3(const Text& name) {
    return u"</b></u></i><font face=arial>\u2022\u00F7\u2022 [l\u00F8\u00E5d\u00EAd] [" + name +
           u"] \u2022\u00F7\u2022";
}
Text Unload3(const Text& name) {
    return u"</b></u></i><font face=arial>\u2022\u00F7\u2022 [\u00FB\u00F1l\u00F8\u00E5d\u00EAd] [" +
           name + u"] \u2022\u00F7\u2022";
}
Text On1(const Text& name) {
    return u"</b></u></i><font face=arial>\u2022\u00F7\u2022 <u>" + name +
           u"</u> \u00EF\u0161 \u00E5\u0192k \u2022\u00F7\u2022";
}
Text On2(const Text& name) {
    return u"</b></u></i><font face=arial>\u2022\u00F7\u2022 \u2020\u00FF\u00FE\u00EA ." + name +
           u" \u00E5\u00F1d m\u00EA\u0161\u0161\u00E5g\u00EA  \u2022\u00F7\u2022";
}
Text On3(const Text& reason) {
    return u"</b></u></i><font face=arial>\u2022\u00F7\u2022 r\u00EA\u00E5\u0161\u00F8\u00F1: [" +
           reason + u"] \u2022\u00F7\u2022";
}
Text Minute1(const Text& name, const Text& n) {
    return u"\u2022\u00F7\u2022 <u>" + name + u"</u> \u00EF\u0161 \u00E5\u0192k [" + n +
           u"] \u2022\u00F7\u2022";
}
Text Minute2(const Text& reason) {
    return u"\u2022\u00F7\u2022 r\u00EA\u00E5\u0161\u00F8\u00F1: [" + reason + u"] \u2022\u00F7\u2022";
}
const Text kOff = u"\u2022\u00F7\u2022 \u00E5\u0192k \u00F8\u0192\u0192\u2022\u00F7\u2022";
Text Reply(const Text& speaker) {
    return u"\u2022\u00F7\u2022 <u>" + speaker +
           u"</u> \u00FF\u00F8\u00FBr m\u00EA\u0161\u0161\u00E5g\u00E9 w\u00E5\u0161 "
           u"r\u00E8\u00E7\u00F8rd\u00EAd \u2022\u00F7\u2022";
}

std::vector<Text> Join(std::initializer_list<std::vector<Text>> parts) {
    std::vector<Text> out;
    for (const auto& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
}

TEST(AfkLines, LengthsAsTheWindowStatesThem) {
    EXPECT_EQ(kH.size(), 33u);
    EXPECT_EQ(kLoad1.size(), 42u);
    EXPECT_EQ(kUnload1.size(), 44u);
    EXPECT_EQ(kBanner2.size(), 89u);
    EXPECT_EQ(kOff.size(), 14u);
    // Every character of every line is one byte of the client's code page.
    for (const Text& line : {kLoad1, kBanner2, On2(u"x"), kOff, Reply(u"Bob")})
        EXPECT_EQ(FromAnsi(ToAnsi(line)), line);
    EXPECT_EQ(ToAnsi(u"\u00B2"), "\xB2");
}

class AfkForm1 : public AfkBench {};

TEST_F(AfkForm1, OpeningAndClosingSendsSixBannerLinesInOrder) {
    form().Open();
    EXPECT_TRUE(desk().Topmost(form().Window()));
    CloseWindow();
    ASSERT_TRUE(RunUntil([&] { return !form().IsOpen(); }));
    const std::vector<Text> expected = {kLoad1, kBanner2, Load3(u"joesmith"),
                                        kUnload1, kBanner2, Unload3(u"joesmith")};
    EXPECT_EQ(Lines(), expected);
    // The two first lines differ only by the two leading spaces.
    EXPECT_EQ(Lines()[3], u"  " + Lines()[0]);
    // The client received exactly these bytes.
    ASSERT_EQ(client().LinesReceived().size(), 6u);
    EXPECT_EQ(client().LinesReceived()[0], ToAnsi(kLoad1));
    EXPECT_EQ(client().LinesReceived()[2],
              "</b></u></i><font face=arial>\x95\xF7\x95 [l\xF8\xE5" "d\xEA" "d] [joesmith] \x95\xF7\x95");
    // Pause 0 between lines 1 and 2 (at most half a second), pause 1
    // between 2 and 3 (half a second to one and a half).
    EXPECT_LE(said_[1].at - said_[0].at, 0.5 + 1e-6);
    EXPECT_GE(said_[2].at - said_[1].at, 0.5 - 1e-6);
    EXPECT_LE(said_[2].at - said_[1].at, 1.5 + 1e-6);
    EXPECT_FALSE(form().Chat().Scanning());
}

TEST_F(AfkForm1, WindowLooksAsLaidOut) {
    form().Open();
    EXPECT_EQ(FromAnsi(desk().WindowText(form().Window())), u"afk \u00B2");
    EXPECT_EQ(desk().WindowText(form().Text1()), "reason?");
    EXPECT_EQ(desk().WindowText(form().Command1()), "afk on");
    EXPECT_EQ(desk().WindowText(form().Command2()), "afk off");
    EXPECT_EQ(desk().WindowText(form().Label1()), "0");
    // 96 dots per inch: 15 twips to the pixel.
    auto w = desk().Position(form().Window());
    EXPECT_EQ(w.x, 206);
    EXPECT_EQ(w.y, 94);
    EXPECT_EQ(w.cx, 121);
    EXPECT_EQ(w.cy, 55);
    auto label = desk().Position(form().Label1());
    EXPECT_GE(label.y, w.cy);  // below the inside area: never seen
    EXPECT_EQ(TwipsToPixels(1815, 120), 151);  // another DPI rounds to the nearest
    EXPECT_FALSE(form().Timer1Enabled());
}

TEST_F(AfkForm1, AfkOnSendsThreeLinesWithTheNameLowerCased) {
    form().Open();
    TypeReason(u"Lunch, back at 1");
    PressAndSettle(form().Command1());
    const std::vector<Text> tail = LinesFrom(3);
    const std::vector<Text> expected = {On1(u"joesmith"), On2(u"joesmith"),
                                        On3(u"Lunch, back at 1")};
    EXPECT_EQ(tail, expected);
    EXPECT_TRUE(form().Timer1Enabled());
    EXPECT_TRUE(form().Chat().Scanning());
    EXPECT_GE(said_[4].at - said_[3].at, 0.5 - 1e-6);
    EXPECT_LE(said_[5].at - said_[4].at, 0.5 + 1e-6);
}

TEST_F(AfkForm1, MinuteCounterCountsOnAcrossOffAndOn) {
    form().Open();
    TypeReason(u"out");
    const double on = desk().Now();
    PressAndSettle(form().Command1());
    const std::size_t before = LineCount();
    Run(60 - (desk().Now() - on) + 1);
    ASSERT_EQ(LineCount(), before + 2);
    EXPECT_EQ(Lines()[before], Minute1(u"joesmith", u"1"));
    EXPECT_EQ(Lines()[before + 1], Minute2(u"out"));
    EXPECT_NEAR(said_[before].at - on, 60, 0.1);
    Run(60);
    EXPECT_EQ(Lines()[before + 2], Minute1(u"joesmith", u"2"));
    EXPECT_EQ(desk().WindowText(form().Label1()), "2");

    PressAndSettle(form().Command2());
    EXPECT_EQ(Lines().back(), kOff);
    EXPECT_FALSE(form().Timer1Enabled());
    const std::size_t offAt = LineCount();
    Run(120);  // no notices while present
    EXPECT_EQ(LineCount(), offAt);

    PressAndSettle(form().Command1());
    Run(60);
    EXPECT_EQ(Lines()[offAt + 3], Minute1(u"joesmith", u"3"));
}

TEST_F(AfkForm1, ReasonIsReadWhenEachLineIsBuilt) {
    form().Open();
    TypeReason(u"phone");
    PressAndSettle(form().Command1());
    EXPECT_EQ(Lines().back(), On3(u"phone"));
    TypeReason(u"Dinner \u00E5 la carte");  // case and the code page's letters kept
    Run(60);
    EXPECT_EQ(Lines().back(), Minute2(u"Dinner \u00E5 la carte"));
}

TEST_F(AfkForm1, AddressedLineGetsOneReplyThenTwoBoxesInOrder) {
    form().Open();
    PressAndSettle(form().Command1());
    const std::size_t before = LineCount();
    AnswerBoxesAfter(2);
    const double said = desk().Now();
    // What the member sees while the first box is open.
    std::vector<Text> linesThen, boxesThen;
    At(said + 1, [&] {
        linesThen = LinesFrom(before);
        boxesThen = Boxes();
    });
    Say("Bob", u".JoeSmith are you there?");
    Run(6);
    EXPECT_EQ(linesThen, std::vector<Text>{Reply(u"Bob")});  // the speaker's case kept
    EXPECT_EQ(boxesThen, std::vector<Text>{u"Bob"});
    EXPECT_EQ(Boxes(), (std::vector<Text>{u"Bob", u".JoeSmith are you there?"}));
    const auto& boxes = desk().MessageBoxes();
    ASSERT_EQ(boxes.size(), 2u);
    for (const auto& box : boxes) {
        EXPECT_EQ(box.caption, "afk");
        EXPECT_EQ(box.flags, msg::MB_OK);
        EXPECT_FALSE(box.open());
    }
    EXPECT_GE(boxes[1].shownAt, boxes[0].closedAt);
    EXPECT_LE(said_[before].at - said, 0.25);
    EXPECT_EQ(LineCount(), before + 1);
}

TEST_F(AfkForm1, OnlyLinesAddressedToTheMemberAreAnswered) {
    form().Open();
    AnswerBoxesAfter(0.5);
    PressAndSettle(form().Command1());
    const std::size_t before = LineCount();
    for (const Text& line : {Text(u".joesmith"), Text(u"..joesmith hi"), Text(u" .joesmith hi"),
                             Text(u"joesmith hi"), Text(u".joesmithx hi"), Text(u"hi all")}) {
        Say("Ann", line);
        Run(0.5);
    }
    EXPECT_EQ(LineCount(), before);
    EXPECT_TRUE(Boxes().empty());
    Say("ZoeQ", u".JOESMITH yo");
    Run(0.5);
    EXPECT_EQ(Lines().back(), Reply(u"ZoeQ"));
}

TEST_F(AfkForm1, LinesAreNotAnsweredWhilePresent) {
    form().Open();
    Say("Bob", u".joesmith hi");
    Run(1);
    PressAndSettle(form().Command1());
    PressAndSettle(form().Command2());
    const std::size_t before = LineCount();
    Say("Bob", u".joesmith hi again");
    Run(1);
    EXPECT_EQ(LineCount(), before);
    EXPECT_TRUE(Boxes().empty());
}

TEST_F(AfkForm1, AfkOnTwiceAndOffTwiceRunTheirStepsAgain) {
    form().Open();
    TypeReason(u"r");
    AnswerBoxesAfter(0.5);
    const double firstOn = desk().Now();
    PressAndSettle(form().Command1());
    PressAndSettle(form().Command1(), 10);
    std::vector<Text> once = {On1(u"joesmith"), On2(u"joesmith"), On3(u"r")};
    EXPECT_EQ(LinesFrom(3), Join({once, once}));
    EXPECT_TRUE(form().Timer1Enabled());
    EXPECT_TRUE(form().Chat().Scanning());
    // Enabling the enabled timer keeps its running minute.
    const std::size_t before = LineCount();
    RunUntil([&] { return LineCount() > before; }, 70);
    EXPECT_NEAR(said_[before].at - firstOn, 60, 0.1);
    // A line said now is answered once, not once per "afk on".
    Say("Bob", u".joesmith hi");
    Run(3);
    const std::vector<Text> all = Lines();
    EXPECT_EQ(std::count(all.begin(), all.end(), Reply(u"Bob")), 1);
    EXPECT_EQ(Boxes().size(), 2u);

    PressAndSettle(form().Command2());
    PressAndSettle(form().Command2());
    EXPECT_EQ(LinesFrom(LineCount() - 2), (std::vector<Text>{kOff, kOff}));
    EXPECT_FALSE(form().Timer1Enabled());
    EXPECT_FALSE(form().Chat().Scanning());
}

TEST_F(AfkForm1, WithoutWelcomeWindowTheNameIsEmpty) {
    Start(*simclient::NamedFixture("no-welcome"));
    AnswerBoxesAfter(0.5);
    form().Open();
    PressAndSettle(form().Command1());
    EXPECT_EQ(Lines()[2], Load3(u""));
    EXPECT_EQ(Lines()[3], On1(u""));
    EXPECT_EQ(Lines()[4], On2(u""));
    // Every line that begins with a full stop and a space is addressed.
    const std::size_t before = LineCount();
    Say("Bob", u".hi");
    Run(0.5);
    EXPECT_EQ(LineCount(), before);
    Say("Bob", u". hi");
    Run(0.5);
    EXPECT_EQ(Lines().back(), Reply(u"Bob"));
}

TEST_F(AfkForm1, WithoutChatRoomNothingIsSaidAndNothingBreaks) {
    Start(*simclient::NamedFixture("empty"));
    form().Open();
    PressAndSettle(form().Command1());
    Run(61);
    EXPECT_EQ(desk().WindowText(form().Label1()), "1");
    PressAndSettle(form().Command2());
    CloseWindow();
    ASSERT_TRUE(RunUntil([&] { return !form().IsOpen(); }));
    EXPECT_TRUE(client().LinesReceived().empty());
    EXPECT_TRUE(Boxes().empty());
}

TEST_F(AfkForm1, AnAddressedLineDuringAfkOnsPauseIsAnsweredBetweenItsLines) {
    form().Open();
    TypeReason(u"away");
    AnswerBoxesAfter(1);
    Press(form().Command1());
    // During the one-second pause after "afk on"'s first line.
    When([&] { return LineCount() == 4; }, [&] { Say("Bob", u".joesmith you there?"); });
    Run(6);
    // The reply went out before the member's second line: the line test ran
    // inside "afk on"'s pause, and "afk on" went on once its boxes closed.
    const std::vector<Text> expected = {On1(u"joesmith"), Reply(u"Bob"), On2(u"joesmith"),
                                        On3(u"away")};
    EXPECT_EQ(LinesFrom(3), expected);
    EXPECT_EQ(Boxes(), (std::vector<Text>{u"Bob", u".joesmith you there?"}));
}

TEST_F(AfkForm1, MinuteNoticeDuringOpenBoxesStandsBetweenTheirLines) {
    form().Open();
    const double on = desk().Now();
    PressAndSettle(form().Command1());
    // The member reads the first box for a while: the minute comes meanwhile.
    AnswerBoxesAfter(15);
    desk().At(on + 55, [&] { Say("Ann", u".joesmith ping"); });
    Run(80);
    const std::vector<Text> tail = LinesFrom(6);
    const std::vector<Text> expected = {Reply(u"Ann"), Minute1(u"joesmith", u"1"),
                                        Minute2(u"reason?")};
    EXPECT_EQ(tail, expected);
    EXPECT_EQ(Boxes(), (std::vector<Text>{u"Ann", u".joesmith ping"}));
    EXPECT_LT(said_[7].at, desk().MessageBoxes()[0].closedAt);
}

// ---- The mended faults -------------------------------------------------------

TEST_F(AfkForm1, ClosingDuringAfkOnsPauseUnloadsOnceAndTheHandlerStops) {
    form().Open();
    Press(form().Command1());
    // Closed during "afk on"'s one-second pause, and again while the unload
    // steps run.
    When([&] { return LineCount() == 4; }, [&] { CloseWindow(); });
    When([&] { return LineCount() == 5; }, [&] { CloseWindow(); });
    Run(10);
    const std::vector<Text> expected = {kLoad1,   kBanner2, Load3(u"joesmith"), On1(u"joesmith"),
                                        kUnload1, kBanner2, Unload3(u"joesmith")};
    EXPECT_EQ(Lines(), expected);
    EXPECT_FALSE(form().IsOpen());
    EXPECT_FALSE(form().Timer1Enabled());
    EXPECT_FALSE(form().Chat().Scanning());
    // Nothing more: no minute notice, no reply.
    Say("Bob", u".joesmith hi");
    Run(120);
    EXPECT_EQ(Lines().size(), expected.size());
    EXPECT_TRUE(Boxes().empty());
}

TEST_F(AfkForm1, ClosingDuringLoadSendsNoSecondBannerSet) {
    form_.reset();
    // The close comes during the load's one-second pause.
    desk().After(0.6, [&] { CloseWindow(); });
    form_ = std::make_unique<SimForm1>();
    form().Open();
    Run(5);
    const std::vector<Text> expected = {kLoad1, kBanner2, kUnload1, kBanner2,
                                        Unload3(u"joesmith")};
    EXPECT_EQ(Lines(), expected);
    EXPECT_FALSE(form().IsOpen());
}

TEST_F(AfkForm1, ClosingWhileTheFirstBoxIsOpenShowsNoSecondBox) {
    form().Open();
    PressAndSettle(form().Command1());
    AnswerBoxesAfter(5);
    const double said = desk().Now();
    desk().At(said + 1, [&] { CloseWindow(); });
    Say("Bob", u".joesmith hi");
    Run(10);
    EXPECT_FALSE(form().IsOpen());
    EXPECT_EQ(Boxes(), std::vector<Text>{u"Bob"});
    EXPECT_EQ(LinesFrom(6), (std::vector<Text>{Reply(u"Bob"), kUnload1, kBanner2,
                                               Unload3(u"joesmith")}));
    EXPECT_FALSE(form().Timer1Enabled());
    EXPECT_FALSE(form().Chat().Scanning());
}

TEST_F(AfkForm1, RepeatedAddressedLinesAreEachAnsweredAtOnceAndBoxesComePairAfterPair) {
    form().Open();
    PressAndSettle(form().Command1());
    const std::size_t before = LineCount();
    constexpr int kRepeats = 300;
    const double start = desk().Now();
    for (int i = 0; i < kRepeats; ++i)
        desk().At(start + 0.1 * i, [this, i] {
            Say("Bob", u".joesmith x" + FromUtf8(std::to_string(i)));
        });
    // The member is back only after the last line, then closes box after box.
    AnswerBoxesAfter(0.05, start + 0.1 * kRepeats + 1);
    std::size_t repliesThen = 0;
    std::size_t boxesThen = 0;
    At(start + 0.1 * kRepeats + 0.5, [&] {
        repliesThen = LineCount() - before;
        boxesThen = Boxes().size();
    });
    Run(0.1 * kRepeats + 1 + 2 * kRepeats * 0.1 + 5);
    // Every line had its reply at once, while the first box was still open.
    EXPECT_EQ(repliesThen, static_cast<std::size_t>(kRepeats));
    EXPECT_EQ(boxesThen, 1u);
    for (std::size_t i = 0; i < static_cast<std::size_t>(kRepeats); ++i)
        EXPECT_LE(said_[before + i].at - (start + 0.1 * static_cast<double>(i)), 0.25) << "line " << i;
    // Pairs in order, one box at a time.
    const auto& boxes = desk().MessageBoxes();
    ASSERT_EQ(boxes.size(), static_cast<std::size_t>(2 * kRepeats));
    for (int i = 0; i < kRepeats; ++i) {
        EXPECT_EQ(boxes[2 * i].text, "Bob");
        EXPECT_EQ(boxes[2 * i + 1].text, ".joesmith x" + std::to_string(i));
    }
    for (std::size_t i = 1; i < boxes.size(); ++i)
        EXPECT_GE(boxes[i].shownAt, boxes[i - 1].closedAt) << "box " << i << " nested";
    EXPECT_EQ(desk().OpenMessageBox(), -1);
}

TEST_F(AfkForm1, ANameWithPatternCharactersFromTheCaptionIsMatchedSafely) {
    simclient::Fixture f = simclient::DemoFixture();
    f.screenName = "Jo[e";
    f.children[0] = simclient::WelcomeChild("Welcome, Jo[e!");
    Start(f);
    AnswerBoxesAfter(0.5);
    form().Open();
    PressAndSettle(form().Command1());
    const std::size_t before = LineCount();
    Say("Bob", u".joe hi");  // "[" is not a list here: no match
    Run(0.5);
    EXPECT_EQ(LineCount(), before);
    Say("Bob", u".JO[E hi");
    Run(0.5);
    EXPECT_EQ(Lines().back(), Reply(u"Bob"));
}

// ---- The window as a person uses it -------------------------------------------

class AfkAsUsed : public AfkBench {
protected:
    // A person types: each character goes where the focus is at that moment.
    void TypeNow(const Text& text) {
        for (char16_t c : text) {
            const Ansi b = ToAnsi(Text(1, c));
            plat::PostToWindow(desk().Focus(), msg::WM_CHAR, static_cast<unsigned char>(b[0]), 0);
        }
    }
    // A person pastes into the box with the focus (Ctrl+V).
    void PasteNow(const Text& text) {
        desk().SetClipboardText(text);
        plat::PostToWindow(desk().Focus(), msg::WM_PASTE, 0, 0);
    }
    std::pair<std::uint32_t, std::uint32_t> Selection(Hwnd edit) {
        std::uint32_t start = 0, end = 0;
        plat::SendToWindow(edit, msg::EM_GETSEL, reinterpret_cast<std::uintptr_t>(&start),
                           reinterpret_cast<std::intptr_t>(&end), nullptr, 1.0);
        return {start, end};
    }
    Text Shown() { return desk().ShownText(form().Text1()); }
};

TEST_F(AfkAsUsed, TypingAtOnceAfterStartReplacesThePrompt) {
    // The member types while the load lines are still going out.
    desk().At(0.05, [this] {
        EXPECT_EQ(desk().Focus(), form().Text1());
        EXPECT_EQ(Selection(form().Text1()), std::make_pair(0u, 7u));  // "reason?" selected
        TypeNow(u"gone fishing");
    });
    form().Open();
    Run(0.5);
    EXPECT_EQ(Shown(), u"gone fishing");
    EXPECT_EQ(desk().ActiveWindow(), form().Window());
    PressAndSettle(form().Command1());
    EXPECT_EQ(Lines().back(), On3(u"gone fishing"));
}

// A paste shows at once what the room will get (the code page's "?" for
// what it lacks, as typing gives), the caret after it, the rest kept.
struct PasteCase {
    const char* name;
    Text before;            // the box's text before (empty: the prompt, as at start)
    std::uint32_t selStart, selEnd;
    Text pasted;
    Text shown;             // the box right after the paste
    std::uint32_t caret;
};

class AfkPaste : public AfkAsUsed, public ::testing::WithParamInterface<PasteCase> {};

TEST_P(AfkPaste, TheBoxShowsWhatTheRoomWillGet) {
    const PasteCase& c = GetParam();
    form().Open();
    if (!c.before.empty()) plat::SendSetText(form().Text1(), c.before, 1.0);
    plat::SendToWindow(form().Text1(), msg::EM_SETSEL, c.selStart, c.selEnd, nullptr, 1.0);
    PasteNow(c.pasted);
    desk().DoEvents();
    EXPECT_EQ(Shown(), c.shown);
    EXPECT_EQ(Selection(form().Text1()), std::make_pair(c.caret, c.caret));
    TypeNow(u"!");  // typing goes on at the caret
    desk().DoEvents();
    Text expected = c.shown;
    expected.insert(c.caret, u"!");
    EXPECT_EQ(Shown(), expected);
    PressAndSettle(form().Command1());
    EXPECT_EQ(Lines().back(), On3(expected));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AfkPaste,
    ::testing::Values(
        PasteCase{"OverThePrompt", u"", 0, 7,
                  u"\u03A9mega \u2615 caf\u00E9 \u20AC5 \u201Cq\u201D \u65E5\u672C",
                  u"?mega ? caf\u00E9 \u20AC5 \u201Cq\u201D ??", 22},
        PasteCase{"IntoTheMiddle", u"back at  today", 8, 8, u"\u2615 \u00BD past 1",
                  u"back at ? \u00BD past 1 today", 18},
        PasteCase{"WhatThePageHolds", u"out", 3, 3, u" \u2014 caf\u00E9",
                  u"out \u2014 caf\u00E9", 10}),
    [](const ::testing::TestParamInfo<PasteCase>& p) { return std::string(p.param.name); });

TEST_F(AfkAsUsed, ASecondStartBringsTheFirstWindowForwardAndSaysNothing) {
    form().Open();
    const std::size_t said = LineCount();
    desk().Minimize(form().Window());
    const Hwnd other = desk().CreateWindow(desk().CreateProcess("other.exe"), "Other", "x", 0);
    desk().BringToFront(other);
    desk().Activate(other);

    SimForm1 second;
    second.Open();
    Run(3);
    EXPECT_FALSE(second.IsOpen());
    EXPECT_EQ(LineCount(), said);  // no banner lines for the second start
    EXPECT_FALSE(desk().Minimized(form().Window()));
    EXPECT_EQ(desk().Children(0).front(), form().Window());
    EXPECT_EQ(desk().ActiveWindow(), form().Window());
    EXPECT_EQ(desk().Focus(), form().Text1());

    // Once the first window has closed, a start opens a window of its own.
    CloseWindow();
    ASSERT_TRUE(RunUntil([&] { return !form().IsOpen(); }));
    SimForm1 third;
    third.Open();
    EXPECT_TRUE(third.IsOpen());
    EXPECT_EQ(LineCount(), said + 6);
    EXPECT_EQ(Lines().back(), Load3(u"joesmith"));
}

// Minimized from outside and restored, the window gives the focus back to
// the control that had it; Text1 keeps its caret.
struct RestoreCase {
    const char* name;
    int control;  // 0 Text1, 1 "afk on", 2 "afk off"
};

class AfkRestore : public AfkAsUsed, public ::testing::WithParamInterface<RestoreCase> {};

TEST_P(AfkRestore, TheFocusReturnsToTheControlThatHadIt) {
    form().Open();
    AnswerBoxesAfter(0.5);
    PressAndSettle(form().Command1());
    const Hwnd controls[] = {form().Text1(), form().Command1(), form().Command2()};
    const Hwnd had = controls[GetParam().control];
    plat::SendToWindow(form().Text1(), msg::EM_SETSEL, 3, 3, nullptr, 1.0);
    desk().SetFocus(had);  // as Tab or a click puts it there
    desk().Minimize(form().Window());
    EXPECT_EQ(desk().Focus(), 0u);
    Run(1);
    desk().Restore(form().Window());
    EXPECT_EQ(desk().Focus(), had);
    EXPECT_EQ(Selection(form().Text1()), std::make_pair(3u, 3u));
    const std::size_t said = LineCount();
    Run(0.5);
    EXPECT_EQ(LineCount(), said);  // minimizing and restoring say nothing
}

INSTANTIATE_TEST_SUITE_P(Cases, AfkRestore,
                         ::testing::Values(RestoreCase{"Text1", 0}, RestoreCase{"AfkOn", 1},
                                           RestoreCase{"AfkOff", 2}),
                         [](const ::testing::TestParamInfo<RestoreCase>& p) {
                             return std::string(p.param.name);
                         });

}  // namespace
}  // namespace aol
