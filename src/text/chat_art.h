// Chat art decorations: restyling text drawings (pictures drawn with bars,
// broken bars, slashes, backslashes, underscores and overline characters)
// for the chat room.
//
// Every decoration is the same rule over its own fixed list of steps: each
// step replaces every occurrence of its search piece by its replacement
// piece with ReplaceText, on the result of the step before. Each routine
// updates the caller's text in place and returns the restyled text.
#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

#include "platform/types.h"

namespace aol {

// One replace-all step of a decoration.
struct ReplaceStep {
    std::u16string_view search;
    std::u16string_view replacement;
};

// The family rule: the steps in order, each on the result of the one before.
// The text holds the result afterwards.
Text ApplyReplaceSteps(Text& text, const ReplaceStep* steps, std::size_t count);

Text ShadeStrokes(Text& text);
Text RemoveSpaces(Text& text);
Text BarsToBrokenBars(Text& text);
Text OverlineToDegrees(Text& text);
Text OverlineToStars(Text& text);
Text OverlineToTicks(Text& text);
Text OverlineToQuotes(Text& text);
Text OverlineToOrdinals(Text& text);
Text OverlineToDegreeTicks(Text& text);
Text OverlineToV(Text& text);
Text OverlineToZigzag(Text& text);
Text OverlineToCup(Text& text);
Text UnderlineToCurl(Text& text);
Text UnderlineToCedillas(Text& text);
Text UnderlineToLowQuotes(Text& text);
Text UnderlineToExclamations(Text& text);
Text UnderlineToHats(Text& text);
Text SlashesToParentheses(Text& text);
Text SlashesToBrackets(Text& text);
Text SlashesToBraces(Text& text);
Text BracketsToSlashes(Text& text);
Text BarsToSemicolons(Text& text);
Text BarsToDashes(Text& text);
Text BarsToWaves(Text& text);
Text CornersToTildes(Text& text);
Text SlashesToCommas(Text& text);
Text SoftenStrokes(Text& text);
Text HardenStrokes(Text& text);
Text StrokesToDots(Text& text);

// A decoration with its name and its step list, for callers that choose a
// decoration by name (the command-line driver) and for tests.
struct Decoration {
    const char* name;
    Text (*apply)(Text& text);
    const ReplaceStep* steps;
    std::size_t stepCount;
};

// The twenty-nine decorations, in a fixed order.
const std::vector<Decoration>& Decorations();

}  // namespace aol
