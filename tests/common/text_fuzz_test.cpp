// ReplaceText, SwapText and the line-by-line routines against plain, literal
// renderings of their algorithms (rebuild the whole text per occurrence, ask
// GetLine for every line number) on random short texts.
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "text/text.h"
#include "platform/codepage.h"

namespace aol {
namespace {

// The literal replace-all: lower-case copies searched from the position
// after the last inserted replacement, head + replacement + tail rebuilt per
// occurrence.
Text LiteralReplace(Text text, const Text& search, const Text& replacement) {
    // An empty needle would be found at every position, so the text is returned as it is.
    if (search.empty()) return text;
    const Text needle = LowerCase(search);
    std::size_t from = 0;
    while (true) {
        // The position is found in the lower-case copy but used on the original text, which needs
        // LowerCase to keep the length. The replacement goes in with its own case.
        const std::size_t p = LowerCase(text).find(needle, from);
        if (p == Text::npos) return text;
        text = text.substr(0, p) + replacement + text.substr(p + search.size());
        // Searching on after the inserted text keeps a replacement that contains the needle from
        // being replaced again: "aA" with "a" to "aa" gives "aaaa" and ends.
        from = p + replacement.size();
    }
}

// The literal one-pass exchange (with the empty-text guard).
Text LiteralSwap(Text text, Text& first, Text& second) {
    // The longer text goes first, and the caller's variables are exchanged too; the test compares
    // that order with SwapText's.
    if (first.size() < second.size()) std::swap(first, second);
    if (first.empty() || second.empty()) return text;
    std::size_t from = 0;
    while (true) {
        const std::size_t pa = text.find(first, from);
        const std::size_t pb = text.find(second, from);
        if (pa == Text::npos && pb == Text::npos) return text;
        // When both are found at the same place, the longer one wins. Exchanging "ab" and "a" in
        // "aba" turns the leading "ab" into "a" and the last "a" into "ab", giving "aab".
        const bool takeFirst = pb == Text::npos || (pa != Text::npos && pa <= pb);
        const std::size_t p = takeFirst ? pa : pb;
        const Text& found = takeFirst ? first : second;
        const Text& other = takeFirst ? second : first;
        text = text.substr(0, p) + other + text.substr(p + found.size());
        from = p + other.size();
    }
}

// The line routines as their steps read, with GetLine per line number.
Text LiteralPerLine(const Text& text, Text (*line)(const Text&)) {
    const Text copy = text + u"\r\n";
    Text out;
    for (std::int32_t n = 1; n <= CountLines(copy); ++n) out += line(GetLine(copy, n)) + u"\r\n";
    // The break added to the copy opens an empty last line, which gets a break of its own. Both
    // breaks, four characters, are cut: "a" becomes "a", two breaks, then "a" again.
    return out.substr(0, out.size() - 4);
}

Text LiteralIndent(const Text& text) {
    const Text copy = text + u"\r\n";
    Text out;
    for (std::int32_t n = 1; n <= CountLines(copy); ++n) out += u" " + GetLine(copy, n) + u"\r\n";
    // The empty last line has also gained a space, so five characters go here instead of four.
    return out.substr(0, out.size() - 5);
}

// The check keeps substr(1) from throwing on an empty line.
Text DropFirst(const Text& line) { return line.empty() ? line : line.substr(1); }

Text LiteralMirror(const Text& text) {
    // The two added breaks are the four characters cut at the end. The exchanges between swap one
    // character for one, so the length does not move.
    Text out = LiteralPerLine(text, ReverseText) + u"\r\n\r\n";
    const char16_t* pairs[][2] = {{u"/", u"\\"}, {u"[", u"]"}, {u"{", u"}"}, {u"(", u")"},
                                  {u"\u00AB", u"\u00BB"}, {u"\u2039", u"\u203A"}, {u"<", u">"}};
    for (const auto& pair : pairs) {
        Text a = pair[0];
        Text b = pair[1];
        out = LiteralSwap(out, a, b);
    }
    return out.substr(0, out.size() - 4);
}

Text LiteralFlip(const Text& text) {
    const Text copy = text + u"\r\n";
    Text out;
    // Starts one below the count to pass over the empty line the added break opened, and puts
    // breaks only between lines, so nothing has to be cut afterwards.
    for (std::int32_t n = CountLines(copy) - 1; n >= 1; --n) {
        out += GetLine(copy, n);
        if (n > 1) out += u"\r\n";
    }
    const char16_t* exchanges[][2] = {{u"/", u"\\"}, {u"\u00AF", u"_"}, {u",", u"'"}};
    for (const auto& pair : exchanges) {
        Text a = pair[0];
        Text b = pair[1];
        out = LiteralSwap(out, a, b);
    }
    // The order matters. Apostrophes are commas by now, so two of them shrink to one comma; graves
    // become commas only in the next step, so two graves stay two commas.
    out = LiteralReplace(out, u",,", u",");
    out = LiteralReplace(out, u"`", u",");
    Text a = u"\u00B4", b = u".";
    out = LiteralSwap(out, a, b);
    // Has to follow the exchange of acute and full stop, or the full stops made here would be
    // turned into acutes.
    out = LiteralReplace(out, u"\u2018", u".");
    out = LiteralReplace(out, u"\u2019", u",");
    a = u"\u02C6", b = u"\u00B8";
    out = LiteralSwap(out, a, b);
    a = u"\u201E", b = u"\"";
    out = LiteralSwap(out, a, b);
    return out;
}

class RandomTexts {
public:
    // The fixed seed gives the same texts on every run, so a failure can be repeated. The alphabet
    // must not be empty, since Next divides by its size.
    explicit RandomTexts(const Text& alphabet) : alphabet_(alphabet), engine_(20240611u) {}
    Text Next(std::size_t maxLength) {
        // The remainder is taken from the engine directly because its numbers are set by the
        // standard, while those of the library distributions are not. Lengths run from 0 to
        // maxLength inclusive.
        const std::size_t length = engine_() % (maxLength + 1);
        Text text;
        for (std::size_t i = 0; i < length; ++i) text += alphabet_[engine_() % alphabet_.size()];
        return text;
    }

private:
    Text alphabet_;
    std::mt19937 engine_;
};

TEST(TextFuzz, ReplaceTextMatchesTheLiteralRebuild) {
    // Holds letters in both cases, two of them outside ASCII, so matches that differ only in case
    // come up often.
    RandomTexts random(u"aAbB\r\n\u0178\u00FF\u00C9\u00E9");
    for (int i = 0; i < 20000; ++i) {
        Text text = random.Next(14);
        const Text search = random.Next(3);
        const Text replacement = random.Next(4);
        const Text expected = LiteralReplace(text, search, replacement);
        // ReplaceText overwrites its argument, so the input is kept for the failure message.
        const Text original = text;
        ASSERT_EQ(ReplaceText(text, search, replacement), expected)
            << ToUtf8(original) << " / " << ToUtf8(search) << " / " << ToUtf8(replacement);
        ASSERT_EQ(text, expected);
    }
}

TEST(TextFuzz, SwapTextMatchesTheLiteralRebuild) {
    RandomTexts random(u"abA/\\");
    for (int i = 0; i < 20000; ++i) {
        Text text = random.Next(14);
        Text first = random.Next(3);
        Text second = random.Next(3);
        // Both versions may reorder their two search texts, so each gets its own pair and the
        // resulting orders are compared below.
        Text literalFirst = first;
        Text literalSecond = second;
        const Text expected = LiteralSwap(text, literalFirst, literalSecond);
        const Text original = text;
        ASSERT_EQ(SwapText(text, first, second), expected)
            << ToUtf8(original) << " / " << ToUtf8(first) << " / " << ToUtf8(second);
        ASSERT_EQ(text, expected);
        ASSERT_EQ(first, literalFirst);
        ASSERT_EQ(second, literalSecond);
    }
}

TEST(TextFuzz, LineRoutinesMatchTheirLiteralSteps) {
    // CR and LF are each listed twice, four of the 24 characters, so that short texts often hold
    // lone and paired breaks.
    RandomTexts random(u"ab\r\r\n\n/\\(]\u00AB_\u00AF,'`\u00B4.\u2018\u2019\u02C6\u00B8\u201E\"");
    for (int i = 0; i < 3000; ++i) {
        const Text text = random.Next(16);
        std::vector<Text> lines;
        // Line numbers start at 1. The list built through GetLine is the measure for SplitLines,
        // and the literal routines rest on the same two functions.
        for (std::int32_t n = 1; n <= CountLines(text); ++n) lines.push_back(GetLine(text, n));
        ASSERT_EQ(SplitLines(text), lines) << ToUtf8(text);

        if (!text.empty()) {
            ASSERT_EQ(DoubleCharactersPerLine(text), LiteralPerLine(text, DoubleCharacters))
                << ToUtf8(text);
            ASSERT_EQ(MirrorText(text), LiteralMirror(text)) << ToUtf8(text);
            Text flipped = text;
            ASSERT_EQ(FlipText(flipped), LiteralFlip(text)) << ToUtf8(text);
        }
        // Each routine that writes into its argument gets a fresh copy, leaving text unchanged for
        // the literal version beside it.
        Text indented = text;
        ASSERT_EQ(IndentLines(indented), LiteralIndent(text)) << ToUtf8(text);
        Text dropped = text;
        ASSERT_EQ(DropFirstCharacters(dropped), LiteralPerLine(text, DropFirst)) << ToUtf8(text);
    }
}

// Whether every surrogate of the text stands in a pair, high half first.
bool WholePairs(const Text& text) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        const bool high = text[i] >= 0xD800 && text[i] < 0xDC00;
        const bool low = text[i] >= 0xDC00 && text[i] < 0xE000;
        if (low) return false;
        if (high) {
            if (i + 1 >= text.size() || text[i + 1] < 0xDC00 || text[i + 1] >= 0xE000)
                return false;
            ++i;
        }
    }
    return true;
}

// Random texts of characters beyond U+FFFF (pairs), line breaks and the
// strokes the restyling routines exchange: every one-text routine, and
// GetCharacter at every position, gives whole pairs, which UTF-8 carries
// there and back unchanged.
TEST(TextFuzz, EveryRoutineKeepsSurrogatePairsWhole) {
    const std::vector<Text> pieces = {u"\U0001F600", u"\U0001F496", u"\U00010348", u"a",
                                      u"\u00E9", u"\r", u"\n", u"/", u"(", u"_", u" ",
                                      u"\u00AF", u","};
    std::mt19937 engine(27u);
    for (int i = 0; i < 3000; ++i) {
        Text text;
        const std::size_t length = engine() % 12;
        for (std::size_t k = 0; k < length; ++k) text += pieces[engine() % pieces.size()];
        for (const TextEffect& effect : TextEffects()) {
            Text copy = text;
            const Text result = effect.apply(copy);
            ASSERT_TRUE(WholePairs(result)) << effect.name << " on " << ToUtf8(text);
            ASSERT_EQ(FromUtf8(ToUtf8(result)), result) << effect.name;
        }
        std::int32_t characters = 0;
        Text joined;
        for (std::int32_t n = 1;; ++n) {
            const Text one = GetCharacter(text, n);
            if (one.empty()) break;
            ASSERT_TRUE(WholePairs(one)) << n << " of " << ToUtf8(text);
            joined += one;
            ++characters;
        }
        EXPECT_EQ(joined, text) << "the characters one by one make the text";
        EXPECT_EQ(ReverseText(ReverseText(text)), text);
        EXPECT_EQ(DoubleCharacters(text).size(), 2 * text.size());
    }
}

}  // namespace
}  // namespace aol
