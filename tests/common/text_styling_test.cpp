// Character styling: the one-pass exchange and the line-by-line restyling
// routines, with their CR LF results and in-place updates.
#include <gtest/gtest.h>

#include <vector>

#include "text/text.h"
#include "platform/codepage.h"

namespace aol {
namespace {

struct SwapCase {
    Text text, first, second, expected;
};

TEST(SwapText, TableOfCases) {
    const std::vector<SwapCase> cases = {
        {u"a/b\\c", u"/", u"\\", u"a\\b/c"},
        {u"a/b/c", u"/", u"\\", u"a\\b\\c"},       // only one occurs
        {u"a\\b\\c", u"/", u"\\", u"a/b/c"},
        {u"abc", u"/", u"\\", u"abc"},
        {u"", u"/", u"\\", u""},
        {u"catdog", u"cat", u"dog", u"dogcat"},
        {u"aXbxA", u"X", u"A", u"aAbxX"},          // letter case counts
        {u"//\\\\", u"/", u"\\", u"\\\\//"},
        {u"aaa", u"a", u"a", u"aaa"},               // the same text both times
        {u"abab", u"ab", u"b", u"bb"},                // longer one taken first
    };
    for (const auto& c : cases) {
        Text text = c.text;
        Text first = c.first;
        Text second = c.second;
        const Text result = SwapText(text, first, second);
        EXPECT_EQ(result, c.expected) << ToUtf8(c.text);
        EXPECT_EQ(text, c.expected) << "the caller's variable holds the result";
    }
}

TEST(SwapText, ShorterFirstTextIsExchangedWithTheSecond) {
    Text text = u"xab-a";
    Text first = u"a";
    Text second = u"ab";
    // "ab" is now taken first, also where "a" starts at the same place.
    EXPECT_EQ(SwapText(text, first, second), u"xa-ab");
    EXPECT_EQ(first, u"ab");
    EXPECT_EQ(second, u"a");
}

TEST(SwapText, EmptyTextLeavesTheTextUnchanged) {
    // Literally applied, an empty text occurs everywhere and the exchange
    // never ends; the text comes back as it is.
    const std::vector<std::pair<Text, Text>> pairs = {
        {u"", u"b"}, {u"b", u""}, {u"", u""},
    };
    for (const auto& [a, b] : pairs) {
        Text text = u"abc";
        Text first = a;
        Text second = b;
        EXPECT_EQ(SwapText(text, first, second), u"abc");
        EXPECT_EQ(text, u"abc");
    }
}

struct LineCase {
    Text text, expected;
};

TEST(DoubleCharactersPerLine, TableOfCases) {
    const std::vector<LineCase> cases = {
        {u"", u""},
        {u"ab\rc", u"aabb\r\ncc"},        // lone CR comes back as CR LF
        {u"ab\r\nc", u"aabb\r\ncc"},
        {u"a\r", u"aa\r\n"},
        {u"a\nb", u"aabb"},
        {u"\r\r", u"\r\n\r\n"},
    };
    for (const auto& c : cases) {
        const Text text = c.text;
        EXPECT_EQ(DoubleCharactersPerLine(text), c.expected) << ToUtf8(c.text);
        EXPECT_EQ(text, c.text);
    }
}

TEST(IndentLines, TableOfCases) {
    const std::vector<LineCase> cases = {
        {u"", u" "},
        {u"ab\rcd", u" ab\r\n cd"},        // no character of the last line lost
        {u"ab\r\ncd", u" ab\r\n cd"},
        {u"a\r", u" a\r\n "},
        {u"a\nb", u" ab"},
        {u"x", u" x"},
    };
    for (const auto& c : cases) {
        Text text = c.text;
        EXPECT_EQ(IndentLines(text), c.expected) << ToUtf8(c.text);
        EXPECT_EQ(text, c.expected) << "the caller's variable holds the result";
    }
}

TEST(DropFirstCharacters, TableOfCases) {
    const std::vector<LineCase> cases = {
        {u"", u""},
        {u"xab\r\n\r\nyc", u"ab\r\n\r\nc"},    // an empty line stays empty
        {u"xab\r\ryc", u"ab\r\n\r\nc"},
        {u"x", u""},
        {u"xy\r", u"y\r\n"},
        {u"\nab", u"b"},
    };
    for (const auto& c : cases) {
        Text text = c.text;
        EXPECT_EQ(DropFirstCharacters(text), c.expected) << ToUtf8(c.text);
        EXPECT_EQ(text, c.expected) << "the caller's variable holds the result";
    }
}

TEST(MirrorText, TableOfCases) {
    const std::vector<LineCase> cases = {
        {u"", u""},
        {u"(hi]", u"[ih)"},
        {u"ab\r\nc/", u"ba\r\n\\c"},
        {u"ab\rc/", u"ba\r\n\\c"},
        {u"a<b\u00ABc\u2039d{e", u"e}d\u203Ac\u00BBb>a"},
        {u"/\\[]{}()\u00AB\u00BB\u2039\u203A<>", u"<>\u2039\u203A\u00AB\u00BB(){}[]/\\"},
        {u"x\r", u"x\r\n"},
    };
    for (const auto& c : cases) {
        const Text text = c.text;
        EXPECT_EQ(MirrorText(text), c.expected) << ToUtf8(c.text);
        EXPECT_EQ(text, c.text);
    }
}

TEST(FlipText, TableOfCases) {
    const std::vector<LineCase> cases = {
        {u"", u""},
        {u"a_b\r\nc,", u"c'\r\na\u00AFb"},
        {u"a_b\rc,", u"c'\r\na\u00AFb"},
        {u"''", u","},                       // two apostrophes end as one comma
        {u"a\r", u"\r\na"},                  // the empty last line comes first
        {u"1\r2\r3", u"3\r\n2\r\n1"},
        // Every step once, in order: the grave accent becomes a comma only
        // after the double commas were joined, so ",`" stays two commas.
        {u"/\\\u00AF_,'`\u00B4.\u2018\u2019\u02C6\u00B8\u201E\"",
         u"\\/_\u00AF',,.\u00B4.,\u00B8\u02C6\"\u201E"},
    };
    for (const auto& c : cases) {
        Text text = c.text;
        EXPECT_EQ(FlipText(text), c.expected) << ToUtf8(c.text);
        EXPECT_EQ(text, c.expected) << "the caller's variable holds the result";
    }
}

TEST(TextEffects, EveryEntryCanBeFoundByName) {
    const auto& effects = TextEffects();
    EXPECT_EQ(effects.size(), 10u + 29u);
    for (const TextEffect& effect : effects) {
        EXPECT_EQ(FindTextEffect(effect.name), &effect) << effect.name;
    }
    EXPECT_EQ(FindTextEffect("NoSuchEffect"), nullptr);

    Text text = u"ab\rc";
    EXPECT_EQ(FindTextEffect("MirrorText")->apply(text), u"ba\r\nc");
    EXPECT_EQ(text, u"ba\r\nc");
    EXPECT_EQ(FindTextEffect("IndentLines")->apply(text), u" ba\r\n c");
}

}  // namespace
}  // namespace aol
