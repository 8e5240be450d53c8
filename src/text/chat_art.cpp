// Chat art decorations: one rule (replace-all steps in order) and, for each
// decoration, its list of steps.
//
// The pieces are spelled character by character. Characters outside plain
// ASCII, all of them in the Windows-1252 code page:
//   U+00AF macron (overline)        U+00A6 broken bar
//   U+00BA masculine ordinal        U+00AA feminine ordinal
//   U+00B0 degree sign              U+201C / U+201D left / right double quote
//   U+2018 left single quote        U+201A single low-9 quote
//   U+201E double low-9 quote       U+00B8 cedilla
//   U+00A1 inverted exclamation     U+00B4 acute accent
//   U+02DC small tilde              U+00EE small i with circumflex
//   U+00A8 diaeresis                U+00B7 middle dot
// and the grave accent U+0060, written as a plain ` below.
#include "text/chat_art.h"

#include <iterator>

#include "text/text.h"

namespace aol {

namespace {

// The spaces in front of a stroke become a shade that darkens towards it:
// the longest run first, and at most the three spaces next to the stroke.
// Every bar is shaded as a broken bar.
constexpr ReplaceStep kShadeStrokes[] = {
    {u"|", u"\u00A6"},
    {u"   \u00A6", u".:;\u00A6"},
    {u"  \u00A6", u":;\u00A6"},
    {u" \u00A6", u";\u00A6"},
    {u"   /", u".:;/"},
    {u"  /", u":;/"},
    {u" /", u";/"},
    {u"   \\", u".:;\\"},
    {u"  \\", u":;\\"},
    {u" \\", u";\\"},
    {u"   '", u".:;'"},
    {u"  '", u":;'"},
    {u" '", u";'"},
};

// Takes out U+0020 alone; tabs and line breaks stay, so a drawing of several lines keeps its
// lines.
constexpr ReplaceStep kRemoveSpaces[] = {{u" ", u""}};

constexpr ReplaceStep kBarsToBrokenBars[] = {{u"|", u"\u00A6"}};

// Three macrons become five characters, so every match makes its line two longer. A run of one or
// two macrons stays as it is.
constexpr ReplaceStep kOverlineToDegrees[] = {
    {u"\u00AF\u00AF\u00AF", u"\u00BA\u00B0\u00B0\u00B0'"}};

constexpr ReplaceStep kOverlineToStars[] = {
    {u"\u00AF\u00AF\u00AF", u"`**\u00AF"}};

constexpr ReplaceStep kOverlineToTicks[] = {
    {u"\u00AF\u00AF\u00AF", u"`'\u00AF`\u201C"}};

constexpr ReplaceStep kOverlineToQuotes[] = {
    {u"\u00AF\u00AF\u00AF", u"\u201D\u2018\u201D\u2018\u201D\u2018"}};

constexpr ReplaceStep kOverlineToOrdinals[] = {
    {u"\u00AF\u00AF\u00AF", u"\u00AA\u2018\u00AA\u2018\u00AA\u2018"}};

constexpr ReplaceStep kOverlineToDegreeTicks[] = {
    {u"\u00AF\u00AF\u00AF", u"\u00B0'\u00B0'\u00B0'"}};

// This piece needs four macrons, so a run of three stays plain. The replacement is five characters
// long and keeps a macron at both ends, which lets it join the overline on either side.
constexpr ReplaceStep kOverlineToV[] = {
    {u"\u00AF\u00AF\u00AF\u00AF", u"\u00AF`v\u00B4\u00AF"}};

constexpr ReplaceStep kOverlineToZigzag[] = {
    {u"\u00AF\u00AF\u00AF\u00AF\u00AF", u"\u00AF\\,/\u00AF'v'"}};

constexpr ReplaceStep kOverlineToCup[] = {
    {u"\u00AF\u00AF\u00AF\u00AF\u00AF\u00AF", u"\u00AF\\(\u00AF)/\"\u00AF"}};

constexpr ReplaceStep kUnderlineToCurl[] = {{u"___", u"_')\\."}};

// Three underscores become six characters. The replacement holds no underscore, so running the
// step again finds nothing in what it wrote.
constexpr ReplaceStep kUnderlineToCedillas[] = {
    {u"___", u"\u00B8\u201A\u00B8\u201A\u00B8\u201A"}};

constexpr ReplaceStep kUnderlineToLowQuotes[] = {
    {u"___", u"-\u201A\u201E\u201A\u00B8\u201A"}};

constexpr ReplaceStep kUnderlineToExclamations[] = {
    {u"___", u"\u00B8\u00A1\u00B8\u00A1\u00B8\u00A1"}};

constexpr ReplaceStep kUnderlineToHats[] = {
    {u"___", u"\u00EE,\u00EE,\u00EE,"}};

// Neither step writes a character the other one searches for, so their order does not matter: "/\"
// becomes "()".
constexpr ReplaceStep kSlashesToParentheses[] = {
    {u"\\", u")"},
    {u"/", u"("},
};

constexpr ReplaceStep kSlashesToBrackets[] = {
    {u"\\", u"]"},
    {u"/", u"["},
};

constexpr ReplaceStep kSlashesToBraces[] = {
    {u"\\", u"}"},
    {u"/", u"{"},
};

// Turns the output of the three lists above back into slashes, but cannot tell it from brackets
// that were in the text before: "(a)" becomes "/a\" as well.
constexpr ReplaceStep kBracketsToSlashes[] = {
    {u"}", u"\\"},
    {u"{", u"/"},
    {u"]", u"\\"},
    {u"[", u"/"},
    {u")", u"\\"},
    {u"(", u"/"},
};

// The first step takes the space between two bars, so "| |" becomes "|;|" and leaves the second
// step nothing there. With a space on both sides, " | " ends as ";|;".
constexpr ReplaceStep kBarsToSemicolons[] = {
    {u" |", u";|"},
    {u"| ", u"|;"},
};

// Four characters become three, so the line gets shorter with every match: a bar between two runs
// of three spaces, seven characters, ends as "-=|=-", five.
constexpr ReplaceStep kBarsToDashes[] = {
    {u"   |", u"-=|"},
    {u"|   ", u"|=-"},
};

constexpr ReplaceStep kBarsToWaves[] = {
    {u"      |", u"--^v^|"},
    {u"|      ", u"|^v^--"},
};

constexpr ReplaceStep kCornersToTildes[] = {
    {u"|\u00AF\u00AF", u"|'\u02DC\u00AF"},
    {u"\u00A6\u00AF\u00AF", u"\u00A6'\u02DC\u00AF"},
};

// Two characters replace two, so the width stays the same. The space after a stroke is tried
// before the space in front of it, and a space can serve one stroke: "/ \" becomes a comma, an
// acute accent and the untouched backslash. A stroke with no space beside it is not changed.
constexpr ReplaceStep kSlashesToCommas[] = {
    {u"/ ", u",\u00B4"},
    {u"\\ ", u"`,"},
    {u" /", u",\u00B4"},
    {u" \\", u"`,"},
};

// No step before the last writes a semicolon, so the last one turns just the semicolons already in
// the text into colons.
constexpr ReplaceStep kSoftenStrokes[] = {
    {u"|", u"\u00A6"},
    {u"/ ", u",\u00B4"},
    {u"\\ ", u"`,"},
    {u" /", u",\u00B4"},
    {u" \\", u"`,"},
    {u";", u":"},
};

// Not an exact inverse of kSoftenStrokes, which maps "/ " and " /" to the same piece. The space
// comes back after a slash and before a backslash, so " /" softened and hardened again ends as "/
// ", one place to the left. Colons that were in the text from the start become semicolons too.
constexpr ReplaceStep kHardenStrokes[] = {
    {u"\u00A6", u"|"},
    {u",\u00B4", u"/ "},
    {u"`,", u" \\"},
    {u":", u";"},
};

// No replacement contains a later search piece, so the order is free. Bars keep their width while
// the other strokes double: "/|\" grows from three characters to five. Spaces are not widened, so
// columns can shift against each other.
constexpr ReplaceStep kStrokesToDots[] = {
    {u"\u00AF", u"\u00A8\u00A8"},
    {u"/", u".\u00B7"},
    {u"\\", u"\u00B7."},
    {u"|", u":"},
    {u"_", u".."},
    {u"\u00A6", u":"},
};

// N is deduced from the array, so a list can gain or lose steps without a count to keep in line.
template <std::size_t N>
Text Apply(Text& text, const ReplaceStep (&steps)[N]) {
    return ApplyReplaceSteps(text, steps, N);
}

}  // namespace

Text ApplyReplaceSteps(Text& text, const ReplaceStep* steps, std::size_t count) {
    for (std::size_t i = 0; i < count; ++i) {
        // A step also sees what earlier steps wrote. kShadeStrokes depends on this: its first step
        // makes the broken bars that the next three search for.
        ReplaceText(text, Text(steps[i].search), Text(steps[i].replacement));
    }
    // The caller gets a copy; text itself keeps the result too. With a count of zero both are the
    // unchanged input.
    return text;
}

// Four spaces and a slash end as " .:;/": once the longest piece has matched, no space touches the
// slash and the shorter steps pass it by. With the shortest first, the shade would stop at one
// semicolon.
Text ShadeStrokes(Text& text) { return Apply(text, kShadeStrokes); }
Text RemoveSpaces(Text& text) { return Apply(text, kRemoveSpaces); }
Text BarsToBrokenBars(Text& text) { return Apply(text, kBarsToBrokenBars); }
Text OverlineToDegrees(Text& text) { return Apply(text, kOverlineToDegrees); }
Text OverlineToStars(Text& text) { return Apply(text, kOverlineToStars); }
Text OverlineToTicks(Text& text) { return Apply(text, kOverlineToTicks); }
Text OverlineToQuotes(Text& text) { return Apply(text, kOverlineToQuotes); }
Text OverlineToOrdinals(Text& text) { return Apply(text, kOverlineToOrdinals); }
Text OverlineToDegreeTicks(Text& text) { return Apply(text, kOverlineToDegreeTicks); }
Text OverlineToV(Text& text) { return Apply(text, kOverlineToV); }
Text OverlineToZigzag(Text& text) { return Apply(text, kOverlineToZigzag); }
Text OverlineToCup(Text& text) { return Apply(text, kOverlineToCup); }
Text UnderlineToCurl(Text& text) { return Apply(text, kUnderlineToCurl); }
Text UnderlineToCedillas(Text& text) { return Apply(text, kUnderlineToCedillas); }
Text UnderlineToLowQuotes(Text& text) { return Apply(text, kUnderlineToLowQuotes); }
Text UnderlineToExclamations(Text& text) { return Apply(text, kUnderlineToExclamations); }
Text UnderlineToHats(Text& text) { return Apply(text, kUnderlineToHats); }
Text SlashesToParentheses(Text& text) { return Apply(text, kSlashesToParentheses); }
Text SlashesToBrackets(Text& text) { return Apply(text, kSlashesToBrackets); }
Text SlashesToBraces(Text& text) { return Apply(text, kSlashesToBraces); }
Text BracketsToSlashes(Text& text) { return Apply(text, kBracketsToSlashes); }
Text BarsToSemicolons(Text& text) { return Apply(text, kBarsToSemicolons); }
Text BarsToDashes(Text& text) { return Apply(text, kBarsToDashes); }
Text BarsToWaves(Text& text) { return Apply(text, kBarsToWaves); }
Text CornersToTildes(Text& text) { return Apply(text, kCornersToTildes); }
Text SlashesToCommas(Text& text) { return Apply(text, kSlashesToCommas); }
Text SoftenStrokes(Text& text) { return Apply(text, kSoftenStrokes); }
Text HardenStrokes(Text& text) { return Apply(text, kHardenStrokes); }
Text StrokesToDots(Text& text) { return Apply(text, kStrokesToDots); }

// The list is built on the first call and the same vector is returned from then on, so references
// to it stay valid.
const std::vector<Decoration>& Decorations() {
// One name yields the text label, the function and the step list, so a new decoration X needs both
// a function X and an array kX. The size is taken from the array itself.
#define AOL_DECORATION(name) \
    Decoration { #name, &name, k##name, std::size(k##name) }
    static const std::vector<Decoration> all = {
        AOL_DECORATION(ShadeStrokes),
        AOL_DECORATION(RemoveSpaces),
        AOL_DECORATION(BarsToBrokenBars),
        AOL_DECORATION(OverlineToDegrees),
        AOL_DECORATION(OverlineToStars),
        AOL_DECORATION(OverlineToTicks),
        AOL_DECORATION(OverlineToQuotes),
        AOL_DECORATION(OverlineToOrdinals),
        AOL_DECORATION(OverlineToDegreeTicks),
        AOL_DECORATION(OverlineToV),
        AOL_DECORATION(OverlineToZigzag),
        AOL_DECORATION(OverlineToCup),
        AOL_DECORATION(UnderlineToCurl),
        AOL_DECORATION(UnderlineToCedillas),
        AOL_DECORATION(UnderlineToLowQuotes),
        AOL_DECORATION(UnderlineToExclamations),
        AOL_DECORATION(UnderlineToHats),
        AOL_DECORATION(SlashesToParentheses),
        AOL_DECORATION(SlashesToBrackets),
        AOL_DECORATION(SlashesToBraces),
        AOL_DECORATION(BracketsToSlashes),
        AOL_DECORATION(BarsToSemicolons),
        AOL_DECORATION(BarsToDashes),
        AOL_DECORATION(BarsToWaves),
        AOL_DECORATION(CornersToTildes),
        AOL_DECORATION(SlashesToCommas),
        AOL_DECORATION(SoftenStrokes),
        AOL_DECORATION(HardenStrokes),
        AOL_DECORATION(StrokesToDots),
    };
#undef AOL_DECORATION
    return all;
}

}  // namespace aol
