// The wildcard match behind the AFK window's line test.
#include <gtest/gtest.h>

#include <string>

#include "app/match.h"
#include "platform/codepage.h"

namespace aol {
namespace {

struct Case {
    const char16_t* text;
    const char16_t* pattern;
    bool matches;
};

class MatchTable : public ::testing::TestWithParam<Case> {};

TEST_P(MatchTable, WholeTextAgainstPattern) {
    const Case& c = GetParam();
    EXPECT_EQ(MatchPattern(c.text, c.pattern), c.matches)
        << "text \"" << ToUtf8(c.text) << "\" pattern \"" << ToUtf8(c.pattern) << "\"";
}

INSTANTIATE_TEST_SUITE_P(
    Elements, MatchTable,
    ::testing::Values(
        // Asterisk: any run, also none, anywhere.
        Case{u"", u"*", true}, Case{u"abc", u"*", true}, Case{u"abc", u"a*", true},
        Case{u"abc", u"*c", true}, Case{u"abc", u"a*c", true}, Case{u"ac", u"a*c", true},
        Case{u"abcbc", u"a*bc", true}, Case{u"abcb", u"a*bc", false},
        Case{u"abc", u"**", true}, Case{u"abc", u"a**c", true},
        // Question mark: exactly one character.
        Case{u"abc", u"a?c", true}, Case{u"ac", u"a?c", false}, Case{u"", u"?", false},
        Case{u"a", u"?", true}, Case{u"ab", u"?", false},
        // Number sign: one digit.
        Case{u"a7", u"a#", true}, Case{u"ax", u"a#", false}, Case{u"a", u"a#", false},
        Case{u"0", u"#", true}, Case{u"9", u"#", true}, Case{u"/", u"#", false},
        Case{u":", u"#", false}, Case{u"12", u"##", true},
        // Bracket lists, ranges and negation.
        Case{u"b", u"[abc]", true}, Case{u"d", u"[abc]", false},
        Case{u"m", u"[a-z]", true}, Case{u"M", u"[a-z]", false},
        Case{u"5", u"[0-9x]", true}, Case{u"x", u"[0-9x]", true},
        Case{u"-", u"[a-]", true}, Case{u"-", u"[-a]", true}, Case{u"b", u"[a-]", false},
        Case{u"d", u"[!abc]", true}, Case{u"a", u"[!abc]", false},
        Case{u"!", u"[a!]", true}, Case{u"x", u"[]", false}, Case{u"x", u"[!]", true},
        Case{u"ab", u"[ab]", false},
        // Special characters inside a list are themselves.
        Case{u"*", u"[*]", true}, Case{u"x", u"[*]", false}, Case{u"?", u"[?#]", true},
        // A "[" that is never closed matches itself.
        Case{u"[", u"[", true}, Case{u"[ab", u"[ab", true}, Case{u"x", u"[", false},
        Case{u"a[b", u"a[*", true}, Case{u"[!x", u"[!x", true},
        Case{u"[x]", u"[[]x]", true},
        // Every other character only itself, on character codes (no case folding).
        Case{u"abc", u"abc", true}, Case{u"abc", u"abd", false}, Case{u"ABC", u"abc", false},
        Case{u"abc", u"ab", false}, Case{u"ab", u"abc", false}, Case{u"", u"", true},
        Case{u"x", u"", false},
        Case{u"\u00E5\u0192k", u"\u00E5?k", true}, Case{u"\u00E5", u"\u00C5", false},
        Case{u"\u00F8", u"[\u00E0-\u00FF]", true}));

// The line test's pattern: "." + lower-cased screen name + " *", against the
// lower-cased line.
INSTANTIATE_TEST_SUITE_P(
    LineTest, MatchTable,
    ::testing::Values(
        Case{u".bob are you there", u".bob *", true},  // ".Bob are you there" lower-cased
        Case{u".bob", u".bob *", false},                // no space after the name
        Case{u"..bob hi", u".bob *", false},
        Case{u" .bob hi", u".bob *", false},            // a leading space
        Case{u"bob hi", u".bob *", false},
        Case{u".bob ", u".bob *", true},                // the space is enough
        Case{u".bobby hi", u".bob *", false},
        Case{u".joe smith hi", u".joe smith *", true},  // a name with a space
        // No welcome window: the name is empty, so every line that begins
        // with a full stop and a space is addressed to the member.
        Case{u". hi", u". *", true}, Case{u". ", u". *", true},
        Case{u".hi", u". *", false}, Case{u"hi", u". *", false},
        // A name from a caption that holds pattern characters.
        Case{u".b[o hi", u".b[o *", true}, Case{u".bo hi", u".b[o *", false},
        Case{u".x7 hi", u".x# *", true}));

// The matcher stops at its pattern's end: a pattern cut out of a longer
// buffer is read only up to its length.
TEST(MatchPattern, ReadsNothingPastThePattern) {
    const Text buffer = u".bob [xyz]";
    // The pattern is the first 6 characters, ".bob [": the list is never
    // closed inside it, so its "[" stands for itself.
    const Text pattern(buffer.data(), 6);
    EXPECT_TRUE(MatchPattern(u".bob [", pattern));
    EXPECT_FALSE(MatchPattern(u".bob x", pattern));
    // Same for a pattern ending in "[!".
    const Text negated(u"[!]", 2);
    EXPECT_TRUE(MatchPattern(u"[!", negated));
    EXPECT_FALSE(MatchPattern(u"a", negated));
}

// Backtracking over many stars stays quick and right.
TEST(MatchPattern, ManyStarsOnALongText) {
    Text text(5000, u'a');
    EXPECT_FALSE(MatchPattern(text, u"*a*a*a*a*a*b"));
    text += u'b';
    EXPECT_TRUE(MatchPattern(text, u"*a*a*a*a*a*b"));
}

}  // namespace
}  // namespace aol
