// The text toolkit and character styling: a replace-all that ignores letter
// case, the line model every multi-line routine uses, small one-purpose text
// routines, and restyling of whole (multi-line) texts.
//
// Lines are separated by CR (character 13); LF (character 10) is no
// separator, but GetLine drops every LF from the line it returns, so CR LF
// pairs and lone CRs both work as line breaks. Positions are 1-based.
//
// A character is one 16-bit unit, or a surrogate pair (a high surrogate
// followed by a low one) standing for a character beyond the first 65,536:
// every routine that takes, moves, reverses, doubles or drops characters
// keeps such a pair together, so a text that was valid UTF-16 (and so
// UTF-8 once converted) stays valid. A surrogate without its partner counts
// as a character of its own.
//
// Routines that take a Text& update the caller's variable in place and also
// return the result; callers rely on the variable holding it afterwards.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/types.h"

namespace aol {

// ---- Toolkit ---------------------------------------------------------------

// Replaces every occurrence of search, found regardless of letter case, by
// replacement, left to right. An inserted replacement is never searched
// again, and the search resumes right after it, so a removal does not join a
// new occurrence across the cut. Head and tail keep their letter case. An
// empty search changes nothing. Runs in time linear in the text.
Text ReplaceText(Text& text, const Text& search, const Text& replacement);

// 0 for an empty text, else the number of CR characters plus one.
std::int32_t CountLines(const Text& text);

// The n-th line (1-based) without CR and LF; empty past the last line. A text
// of a single line comes back unchanged, LFs included. Throws
// std::invalid_argument for n below 1.
Text GetLine(const Text& text, std::int32_t n);

// All lines of the text in one pass: exactly GetLine(text, n) for n from 1 to
// CountLines(text). Use it instead of asking GetLine for every line number,
// which re-scans the text each time.
std::vector<Text> SplitLines(const Text& text);

// The number of 16-bit units of the character that starts at the unit
// `at`: 2 for a surrogate pair, else 1 (0 at or past the end).
std::size_t CharacterUnits(const Text& text, std::size_t at);

// The n-th character (1-based, a surrogate pair counting as one); empty for
// n = 0 or past the end. Throws std::invalid_argument for a negative n.
Text GetCharacter(const Text& text, std::int32_t n);

// Every character written twice, CR and LF included (a surrogate pair is
// written twice as a pair).
Text DoubleCharacters(const Text& text);

// The text read backwards, character by character (a surrogate pair keeps
// its order).
Text ReverseText(const Text& text);

// The characters before the first ":"; empty when there is no ":".
Text TextBeforeColon(const Text& text);

// The characters after the first tab (character 9); empty when there is none.
Text TextAfterTab(const Text& text);

// The text with every character lower-cased by the platform's mapping, one
// character for one.
Text LowerCase(const Text& text);

// ---- Character styling -----------------------------------------------------
// Every routine here rebuilds its result with CR LF between lines, whatever
// line breaks the input used.

// Exchanges every occurrence of first and second in one left-to-right pass
// (exact comparison). When first is shorter than second the two arguments are
// exchanged first, and the caller's variables hold them exchanged afterwards;
// at a position where both start, the longer (first) one is taken. An
// inserted text is never searched again. With an empty first or second text
// the text comes back unchanged.
Text SwapText(Text& text, Text& first, Text& second);

// Each line with every character doubled; the line breaks stay single.
Text DoubleCharactersPerLine(const Text& text);

// Each line with one space in front; an empty text becomes a single space.
// Lets pending window messages run once per line.
Text IndentLines(Text& text);

// Each line without its first character; empty lines stay empty.
Text DropFirstCharacters(Text& text);

// Each line reversed, with the mirror pairs / \, [ ], { }, ( ), « », ‹ ›, < >
// exchanged.
Text MirrorText(const Text& text);

// The lines in reverse order, with the upside-down steps applied. Lets
// pending window messages run once per line.
Text FlipText(Text& text);

// ---- Table of one-text effects ---------------------------------------------

// A routine that restyles one text, for the command-line driver and other
// callers that choose an effect by name. Read-only routines are wrapped so
// that every entry updates its argument and returns the result.
struct TextEffect {
    const char* name;
    Text (*apply)(Text& text);
};

// Every one-text routine of the toolkit, the styling and the chat art
// decorations, in a fixed order.
const std::vector<TextEffect>& TextEffects();

// The entry with the given name (exact), or null.
const TextEffect* FindTextEffect(const char* name);

}  // namespace aol
