// The text reads through the seam, one table on both platforms: natively on
// the simulated desktop, under Wine on real windows. A list entry and a text
// come back as the client's bytes decoded like every other text; a text is
// taken whole, also when it changes between the messages of one read, or not
// at all; a length answer beyond all reason costs no more than the bound.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "client/primitives.h"
#include "common/scripted_window.h"
#include "platform/codepage.h"
#include "platform/messages.h"
#include "platform/platform.h"

namespace aol {
namespace {

using testing::ScriptedWindow;

constexpr double kLimit = 5.0;

// Every byte but zero, in order.
Ansi EveryByte() {
    Ansi bytes;
    for (int b = 1; b < 256; ++b) bytes.push_back(static_cast<char>(b));
    return bytes;
}

class TextReads : public ::testing::Test {
protected:
    void SetUp() override { ScriptedWindow::BeginTest(); }
};

// ---- List entries

struct ListCase {
    const char* name;
    std::vector<Ansi> items;
    int index;
    bool found;
    Ansi expected;      // the entry's bytes, decoded as every text is
    std::size_t grows;  // bytes the entry gains right after its length is asked
};

const ListCase kListCases[] = {
    {"first entry", {"Alpha", "Beta"}, 0, true, "Alpha", 0},
    {"second entry", {"Alpha", "Beta"}, 1, true, "Beta", 0},
    {"code page characters", {"B\x95ta \xF8 \x8B\xAD\x9B"}, 0, true, "B\x95ta \xF8 \x8B\xAD\x9B", 0},
    {"every byte", {EveryByte()}, 0, true, EveryByte(), 0},
    {"one byte", {"\x95"}, 0, true, "\x95", 0},
    {"empty entry", {""}, 0, true, "", 0},
    {"no such entry", {"Alpha"}, 1, false, "", 0},
    {"negative index", {"Alpha"}, -1, false, "", 0},
    {"grows after its length", {"Guest"}, 0, true, "Guest" + Ansi(150, 'x'), 150},
};

TEST_F(TextReads, ListEntriesTable) {
    for (const ListCase& c : kListCases) {
        SCOPED_TRACE(c.name);
        ScriptedWindow list;
        ASSERT_NE(list.Handle(), 0u);
        list.items = c.items;
        bool grown = false;
        list.before = [&](std::uint32_t m) {
            if (m == msg::LB_GETTEXT && c.grows > 0 && !grown) {
                list.items[static_cast<std::size_t>(c.index)] += Ansi(c.grows, 'x');
                grown = true;
            }
        };
        Text text = u"stale";
        EXPECT_EQ(plat::ListGetText(list.Handle(), c.index, &text, kLimit), c.found);
        EXPECT_EQ(text, FromAnsi(c.expected));
    }
}

// A list entry and a caption of the same bytes read the same.
TEST_F(TextReads, AListEntryReadsAsTheSameBytesInAText) {
    ScriptedWindow window;
    window.items = {EveryByte()};
    window.text = EveryByte();
    Text entry;
    ASSERT_TRUE(plat::ListGetText(window.Handle(), 0, &entry, kLimit));
    EXPECT_EQ(entry, GetText(window.Handle()));
    EXPECT_EQ(entry, FromAnsi(EveryByte()));
}

// ---- Texts

enum class Change {
    None,
    GrowsBeforeTheRead,     // a line arrives between the length and the read
    TopDropsBeforeTheRead,  // a line arrives and the top line drops off
    EveryLength,            // a line arrives at every length query: never still
};

struct TextCase {
    const char* name;
    Ansi text;
    Change change;
    bool read;
    Ansi expected;
};

const Ansi kView = "Bob:\thello\r\nAnn:\thi there\r\nZoeQ:\t\x95\xF7\x95 yo";

const TextCase kTextCases[] = {
    {"plain", "Hello", Change::None, true, "Hello"},
    {"every byte", EveryByte(), Change::None, true, EveryByte()},
    {"empty", "", Change::None, true, ""},
    {"a line arrives before the read", kView, Change::GrowsBeforeTheRead, true,
     kView + "\r\nBob:\tnew line"},
    {"the top line drops before the read", kView, Change::TopDropsBeforeTheRead, true,
     "Ann:\thi there\r\nZoeQ:\t\x95\xF7\x95 yo\r\nBob:\tnew line"},
    {"changes at every length", kView, Change::EveryLength, false, ""},
};

TEST_F(TextReads, WholeTextsTable) {
    for (const TextCase& c : kTextCases) {
        SCOPED_TRACE(c.name);
        ScriptedWindow view;
        ASSERT_NE(view.Handle(), 0u);
        view.text = c.text;
        int lengths = 0;
        bool changed = false;
        view.before = [&](std::uint32_t m) {
            if (m == msg::WM_GETTEXTLENGTH) ++lengths;
            switch (c.change) {
            case Change::None:
                break;
            case Change::GrowsBeforeTheRead:
                if (m == msg::WM_GETTEXT && !changed) view.text += "\r\nBob:\tnew line";
                changed = changed || m == msg::WM_GETTEXT;
                break;
            case Change::TopDropsBeforeTheRead:
                if (m == msg::WM_GETTEXT && !changed)
                    view.text = view.text.substr(view.text.find("\r\n") + 2) + "\r\nBob:\tnew line";
                changed = changed || m == msg::WM_GETTEXT;
                break;
            case Change::EveryLength:
                if (m == msg::WM_GETTEXTLENGTH)
                    view.text += "\r\nBob:\tline " + std::to_string(lengths);
                break;
            }
        };
        Text text = u"stale";
        EXPECT_EQ(plat::ReadWholeText(view.Handle(), &text, kLimit), c.read);
        EXPECT_EQ(text, FromAnsi(c.expected));
        view.before = nullptr;
        if (c.change == Change::None) {
            EXPECT_EQ(GetText(view.Handle()), FromAnsi(c.expected));
        }
        if (c.change == Change::EveryLength) {
            EXPECT_LE(lengths, 8) << "the reads are bounded";
        }
    }
}

// Length answers beyond any text read: the largest there is, the largest
// 32-bit one, just past the bound, and one that arrives negative.
const std::intptr_t kHugeLengths[] = {std::numeric_limits<std::intptr_t>::max(),
                                      std::intptr_t{0x7FFFFFFF},
                                      static_cast<std::intptr_t>(plat::kMostTextChars) + 1,
                                      std::intptr_t{-2}};

// Such a length reads as the bound: no overflow, a buffer no larger than the
// bound's, and the text still read (twice alike, since the length never
// agrees with it).
TEST_F(TextReads, HugeLengthAnswersReadAsTheBound) {
    for (std::intptr_t answer : kHugeLengths) {
        SCOPED_TRACE(answer);
        ScriptedWindow view;
        view.text = "abc";
        view.lengthAnswer = answer;
        Text text;
        EXPECT_TRUE(plat::ReadWholeText(view.Handle(), &text, kLimit));
        EXPECT_EQ(text, u"abc");
        EXPECT_GT(view.largestTextBuffer, plat::kMostTextChars);
        EXPECT_LE(view.largestTextBuffer, 2 * plat::kMostTextChars + 256);
    }
}

TEST_F(TextReads, HugeListEntryLengthsReadAsTheBound) {
    for (std::intptr_t answer : kHugeLengths) {
        SCOPED_TRACE(answer);
        ScriptedWindow list;
        list.items = {"abc"};
        list.itemLengthAnswer = answer;
        Text text;
        EXPECT_TRUE(plat::ListGetText(list.Handle(), 0, &text, kLimit));
        EXPECT_EQ(text, u"abc");
    }
}

// A window whose lengths never agree with its text is read by taking the
// same text twice.
TEST_F(TextReads, AWindowThatMiscountsIsReadWhenItHoldsStill) {
    ScriptedWindow view;
    view.text = "Bob:\thello";
    view.lengthAnswer = 3;
    EXPECT_EQ(GetText(view.Handle()), u"Bob:\thello");
    Text text;
    EXPECT_TRUE(ReadText(view.Handle(), &text));
    EXPECT_EQ(text, u"Bob:\thello");
}

TEST_F(TextReads, SendGetTextGivesTheStartThatFits) {
    ScriptedWindow view;
    view.text = "Edit \x95 text";
    EXPECT_EQ(plat::SendGetText(view.Handle(), 64, kLimit), u"Edit \u2022 text");
    EXPECT_EQ(plat::SendGetText(view.Handle(), 7, kLimit), u"Edit \u2022");
    EXPECT_EQ(plat::SendGetText(view.Handle(), 1, kLimit), u"");
    EXPECT_EQ(plat::SendGetText(view.Handle(), 0, kLimit), u"");
}

TEST_F(TextReads, NoWindowNothingRead) {
    Text text = u"stale";
    EXPECT_FALSE(plat::ReadWholeText(0, &text, kLimit));
    EXPECT_TRUE(text.empty());
    EXPECT_FALSE(ReadText(0, &text));
    EXPECT_FALSE(plat::ListGetText(0, 0, &text, kLimit));
    Hwnd gone = 0;
    {
        ScriptedWindow view;
        gone = view.Handle();
    }
    EXPECT_FALSE(plat::ReadWholeText(gone, &text, kLimit));
    EXPECT_FALSE(plat::ListGetText(gone, 0, &text, kLimit));
    EXPECT_EQ(GetText(gone), u"");
}

}  // namespace
}  // namespace aol
