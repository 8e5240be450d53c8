// The text toolkit: replace-all regardless of case, the line model, the
// one-purpose routines and the lower-case mapping behind the seam.
#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "platform/platform.h"
#include "platform/codepage.h"
#include "text/text.h"

namespace aol {
namespace {

struct ReplaceCase {
    Text text, search, replacement, expected;
};

// Matches ignore letter case and are taken from the left without overlapping: in "aaa" the search
// "aa" takes the first two characters, and the "a" left over stays, so the result is "ba".
TEST(ReplaceText, TableOfCases) {
    const std::vector<ReplaceCase> cases = {
        {u"Hello hello", u"HELLO", u"bye", u"bye bye"},
        {u"aaa", u"a", u"aa", u"aaaaaa"},           // insertions skipped
        {u"ab", u"b", u"cd", u"acd"},               // empty tail
        {u"ba", u"b", u"cd", u"cda"},               // empty head
        {u"a-b-c", u"-", u"", u"abc"},
        {u"aabb", u"ab", u"", u"ab"},               // no join across the cut
        {u"", u"a", u"b", u""},
        {u"abc", u"x", u"y", u"abc"},
        {u"abc", u"", u"y", u"abc"},
        {u"ab", u"abc", u"y", u"ab"},               // search longer than text
        {u"xAbCx", u"aBc", u"-", u"x-x"},           // head/tail keep their case
        {u"aaaa", u"aa", u"b", u"bb"},
        {u"aaa", u"aa", u"b", u"ba"},
        {u"abab", u"ab", u"ABAB", u"ABABABAB"},     // replacement inserted as passed
        {u"\u0178\u00C9 x \u00FF\u00E9", u"\u00FF\u00E9", u"!", u"! x !"},
        {u"\u0160\u017D\u0152", u"\u0161\u017E\u0153", u"ok", u"ok"},
        {u"a\r\nb", u"\r\n", u"|", u"a|b"},
    };
    for (const auto& c : cases) {
        // ReplaceText writes its result back into its first argument, so each row works on a copy
        // and the const table stays as it is.
        Text text = c.text;
        const Text result = ReplaceText(text, c.search, c.replacement);
        EXPECT_EQ(result, c.expected) << ToUtf8(c.text) << " / " << ToUtf8(c.search);
        EXPECT_EQ(text, c.expected) << "the caller's variable holds the result";
    }
}

TEST(ReplaceText, ArgumentsMayBeTheSameVariable) {
    Text text = u"abc";
    // The subject is also the search text here, so overwriting it before the search is finished
    // would change what is being looked for.
    ReplaceText(text, text, u"x");
    EXPECT_EQ(text, u"x");
    Text other = u"ab";
    // The subject is also the replacement: "b" in "ab" gives way to the old value "ab", hence "a"
    // + "ab". Reading the variable after it was partly rewritten would give something else.
    ReplaceText(other, u"b", other);
    EXPECT_EQ(other, u"aab");
}

TEST(CountLines, TableOfCases) {
    // Lines are counted by CR alone: one more than the number of CRs, except that the empty text
    // has 0 lines. An LF by itself starts no line.
    const std::vector<std::pair<Text, std::int32_t>> cases = {
        {u"", 0}, {u"abc", 1}, {u"a\rb", 2}, {u"a\r\nb\r\n", 3},
        {u"a\nb", 1}, {u"\r", 2}, {u"\r\r", 3},
    };
    for (const auto& [text, count] : cases) {
        EXPECT_EQ(CountLines(text), count) << ToUtf8(text);
    }
}

struct LineCase {
    Text text;
    std::int32_t n;
    Text expected;
};

TEST(GetLine, TableOfCases) {
    const std::vector<LineCase> cases = {
        {u"a\r\nb\r\nc", 1, u"a"},
        {u"a\r\nb\r\nc", 2, u"b"},
        {u"a\r\nb\r\nc", 3, u"c"},
        {u"a\r\nb\r\nc", 4, u""},
        {u"a\nb", 1, u"a\nb"},            // one line: nothing removed
        {u"x\r\ny\nz", 2, u"yz"},
        {u"a\r", 2, u""},
        {u"a\r", 1, u"a"},
        {u"", 1, u""},
        {u"\n\ra\n", 1, u""},
        {u"\n\ra\n", 2, u"a"},
        {u"a\rb", 1000, u""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(GetLine(c.text, c.n), c.expected) << ToUtf8(c.text) << " n=" << c.n;
    }
}

TEST(GetLine, LineNumberBelowOneRaises) {
    EXPECT_THROW(GetLine(u"a\rb", 0), std::invalid_argument);
    // The number is checked even when the text is empty, so an early return for empty texts must
    // not come before the check.
    EXPECT_THROW(GetLine(u"", -1), std::invalid_argument);
}

TEST(SplitLines, GivesTheLinesOfGetLine) {
    const std::vector<Text> texts = {
        u"", u"abc", u"a\nb", u"a\r", u"\r", u"a\r\nb\r\nc", u"x\r\ny\nz\r",
        u"\n\n", u"\r\n\r\n", u"a\r\r\nb\n\r",
    };
    for (const Text& text : texts) {
        std::vector<Text> expected;
        // For the empty text CountLines is 0, the loop adds nothing, and SplitLines must give an
        // empty vector rather than one empty line.
        for (std::int32_t n = 1; n <= CountLines(text); ++n) {
            expected.push_back(GetLine(text, n));
        }
        EXPECT_EQ(SplitLines(text), expected) << ToUtf8(text);
    }
    // Written out in full, because the loop above would still pass if GetLine and SplitLines went
    // wrong in the same way.
    EXPECT_EQ(SplitLines(u"a\r\nb\r"), (std::vector<Text>{u"a", u"b", u""}));
}

TEST(GetCharacter, TableOfCases) {
    // Positions start at 1. Position 0 and those past the end give the empty text; only a negative
    // one raises.
    const std::vector<std::pair<std::int32_t, Text>> cases = {
        {1, u"a"}, {2, u"b"}, {3, u"c"}, {0, u""}, {4, u""}, {100, u""},
    };
    for (const auto& [n, expected] : cases) {
        EXPECT_EQ(GetCharacter(u"abc", n), expected) << n;
    }
    EXPECT_EQ(GetCharacter(u"", 0), u"");
    EXPECT_THROW(GetCharacter(u"abc", -1), std::invalid_argument);
}

// A character beyond U+FFFF is a surrogate pair of 16-bit units; every
// routine that takes, moves, reverses, doubles or drops characters keeps the
// pair together, so the result is still UTF-16 (and UTF-8 once converted).
TEST(SurrogatePairs, StayTogetherWhereCharactersAreMoved) {
    const Text smile = u"\U0001F600";
    const Text heart = u"\U0001F496";
    struct Case {
        const char* what;
        Text got, expected;
    };
    Text dropped = smile + u"x\r" + heart + heart;
    const Case cases[] = {
        {"ReverseText", ReverseText(u"a" + smile + u"b"), u"b" + smile + u"a"},
        {"ReverseText of two pairs", ReverseText(smile + heart), heart + smile},
        {"DoubleCharacters", DoubleCharacters(u"a" + smile), u"aa" + smile + smile},
        {"GetCharacter 2", GetCharacter(u"a" + smile + u"b", 2), smile},
        {"GetCharacter 3", GetCharacter(u"a" + smile + u"b", 3), u"b"},
        {"GetCharacter 4", GetCharacter(u"a" + smile + u"b", 4), u""},
        {"MirrorText", MirrorText(u"(" + smile + u"\r\n" + heart + u"/"),
         smile + u")\r\n\\" + heart},
        {"DoubleCharactersPerLine", DoubleCharactersPerLine(smile + u"\r" + heart),
         smile + smile + u"\r\n" + heart + heart},
        {"DropFirstCharacters", DropFirstCharacters(dropped), u"x\r\n" + heart},
        // A surrogate without its partner is a character of its own.
        {"a lone high surrogate", ReverseText(Text{u'a', char16_t{0xD83D}}), Text{char16_t{0xD83D}, u'a'}},
        {"a lone low surrogate", DoubleCharacters(Text{char16_t{0xDE00}}),
         Text{char16_t{0xDE00}, char16_t{0xDE00}}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ToUtf8(c.got), ToUtf8(c.expected)) << c.what;
        EXPECT_EQ(c.got, c.expected) << c.what;
    }
}

TEST(OnePurposeRoutines, TableOfCases) {
    EXPECT_EQ(DoubleCharacters(u"abc"), u"aabbcc");
    // CR and LF are doubled one by one like other characters, so the pair does not survive as a
    // pair.
    EXPECT_EQ(DoubleCharacters(u"a\r\n"), u"aa\r\r\n\n");
    EXPECT_EQ(DoubleCharacters(u""), u"");
    EXPECT_EQ(ReverseText(u"abc"), u"cba");
    EXPECT_EQ(ReverseText(u""), u"");
    EXPECT_EQ(ReverseText(u"a\r\n"), u"\n\ra");

    const Text named = u"Name:\thi";
    EXPECT_EQ(TextBeforeColon(named), u"Name");
    // A missing colon and a colon in first place both give the empty text, so the result alone
    // cannot tell them apart.
    EXPECT_EQ(TextBeforeColon(u"no colon"), u"");
    EXPECT_EQ(TextBeforeColon(u":x"), u"");
    EXPECT_EQ(TextBeforeColon(u"a:b:c"), u"a");
    EXPECT_EQ(TextAfterTab(named), u"hi");
    EXPECT_EQ(TextAfterTab(u"ends\t"), u"");
    EXPECT_EQ(TextAfterTab(u"no tab"), u"");
    // The cut is at the first tab; later tabs belong to the result.
    EXPECT_EQ(TextAfterTab(u"a\tb\tc"), u"b\tc");
}

// The platform's mapping agrees with the Windows one on every character of
// Windows-1252: the capitals A-Z, U+00C0..U+00DE except the multiplication
// sign, and S, Z with caron, the OE ligature and Y with diaeresis. Every
// other character of the code page stays as it is.
TEST(LowerChar, AgreesWithWindowsOnTheAnsiCodePage) {
    // The counter is an int because an unsigned char would wrap from 255 to 0 and the loop would
    // never end.
    for (int byte = 0; byte < 256; ++byte) {
        const char16_t c = AnsiByteToChar(static_cast<unsigned char>(byte));
        char16_t expected = c;
        // U+00D7 lies among the capitals but is no letter; adding 0x20 would turn it into the
        // division sign, U+00F7.
        if ((c >= u'A' && c <= u'Z') || (c >= 0x00C0 && c <= 0x00DE && c != 0x00D7)) {
            expected = static_cast<char16_t>(c + 0x20);
        } else if (c == 0x0160) {
            expected = 0x0161;
        } else if (c == 0x017D) {
            expected = 0x017E;
        } else if (c == 0x0152) {
            expected = 0x0153;
        } else if (c == 0x0178) {
            expected = 0x00FF;
        }
        EXPECT_EQ(static_cast<int>(plat::LowerChar(c)), static_cast<int>(expected))
            << "byte " << byte;
    }
}

TEST(LowerCase, MapsEveryCharacterInPlace) {
    EXPECT_EQ(LowerCase(u"Hello W\u00D6RLD \u0178\u00D7"), u"hello w\u00F6rld \u00FF\u00D7");
    EXPECT_EQ(LowerCase(u""), u"");
}

}  // namespace
}  // namespace aol
