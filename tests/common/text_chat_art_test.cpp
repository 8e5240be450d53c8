// Chat art decorations: every member on one drawing that holds all the
// strokes, with outputs worked out by hand from the step lists, and the
// edge cases of the family.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "text/chat_art.h"
#include "platform/codepage.h"
#include "text/text.h"

namespace aol {
namespace {

// Puts a line break between rows but none after the last, so {a, b} gives a, CR LF, b. An empty
// row still keeps its place between two breaks.
Text Lines(const std::vector<Text>& lines) {
    Text joined;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i > 0) joined += u"\r\n";
        joined += lines[i];
    }
    return joined;
}

// Bars, broken bars, slashes, backslashes, underscores, overlines,
// apostrophes, brackets, semicolons, colons, the grave-comma pair and the
// comma-acute pair, with runs of spaces before and after strokes.
const Text kRow1 = u"     |¯¯¯¯¯¯¯|";      // 5 spaces, bar, 7 macrons, bar
// The single space before the broken bar and before the apostrophe shows partial shading, while
// the two spaces on each side of the slash let a rule take one and leave the other.
const Text kRow2 = u"  /  \\____ ¦¯¯ '";   // 4 underscores
const Text kRow3 = u"{[(v)]};:`,,´";
// Six spaces are enough for rules that work from both bars at once: BarsToSemicolons takes one at
// each end and leaves four, BarsToDashes takes three at each end and leaves none, and BarsToWaves
// replaces the whole gap.
const Text kRow4 = u"|      |";            // bar, 6 spaces, bar

// One decoration with its result on the shared drawing. The name must match the one in
// Decorations(), because the test joins the two tables by it. The function takes its text by
// reference and changes it.
struct ArtCase {
    const char* name;
    Text (*decorate)(Text&);
    Text expected;
};

// Each expected text repeats the unchanged rows by constant, so a rule that touches a row it
// should leave alone fails as well. As an example, the seven macrons of the first row hold two
// groups of three; OverlineToDegrees turns each group into five characters and leaves the seventh
// macron as it was.
TEST(ChatArt, EveryMemberOnTheDrawing) {
    const Text drawing = Lines({kRow1, kRow2, kRow3, kRow4});
    const std::vector<ArtCase> cases = {
        {"ShadeStrokes", ShadeStrokes,
         Lines({u"  .:;¦¯¯¯¯¯¯¯¦", u":;/:;\\____;¦¯¯;'", kRow3, u"¦   .:;¦"})},
        {"RemoveSpaces", RemoveSpaces,
         Lines({u"|¯¯¯¯¯¯¯|", u"/\\____¦¯¯'", kRow3, u"||"})},
        {"BarsToBrokenBars", BarsToBrokenBars,
         Lines({u"     ¦¯¯¯¯¯¯¯¦", kRow2, kRow3, u"¦      ¦"})},
        {"OverlineToDegrees", OverlineToDegrees,
         Lines({u"     |º°°°'º°°°'¯|", kRow2, kRow3, kRow4})},
        {"OverlineToStars", OverlineToStars,
         Lines({u"     |`**¯`**¯¯|", kRow2, kRow3, kRow4})},
        {"OverlineToTicks", OverlineToTicks,
         Lines({u"     |`'¯`“`'¯`“¯|", kRow2, kRow3, kRow4})},
        {"OverlineToQuotes", OverlineToQuotes,
         Lines({u"     |”‘”‘”‘”‘”‘”‘¯|", kRow2, kRow3, kRow4})},
        {"OverlineToOrdinals", OverlineToOrdinals,
         Lines({u"     |ª‘ª‘ª‘ª‘ª‘ª‘¯|", kRow2, kRow3, kRow4})},
        {"OverlineToDegreeTicks", OverlineToDegreeTicks,
         Lines({u"     |°'°'°'°'°'°'¯|", kRow2, kRow3, kRow4})},
        {"OverlineToV", OverlineToV,
         Lines({u"     |¯`v´¯¯¯¯|", kRow2, kRow3, kRow4})},
        {"OverlineToZigzag", OverlineToZigzag,
         Lines({u"     |¯\\,/¯'v'¯¯|", kRow2, kRow3, kRow4})},
        {"OverlineToCup", OverlineToCup,
         Lines({u"     |¯\\(¯)/\"¯¯|", kRow2, kRow3, kRow4})},
        {"UnderlineToCurl", UnderlineToCurl,
         Lines({kRow1, u"  /  \\_')\\._ ¦¯¯ '", kRow3, kRow4})},
        {"UnderlineToCedillas", UnderlineToCedillas,
         Lines({kRow1, u"  /  \\¸‚¸‚¸‚_ ¦¯¯ '", kRow3, kRow4})},
        {"UnderlineToLowQuotes", UnderlineToLowQuotes,
         Lines({kRow1, u"  /  \\-‚„‚¸‚_ ¦¯¯ '", kRow3, kRow4})},
        {"UnderlineToExclamations", UnderlineToExclamations,
         Lines({kRow1, u"  /  \\¸¡¸¡¸¡_ ¦¯¯ '", kRow3, kRow4})},
        {"UnderlineToHats", UnderlineToHats,
         Lines({kRow1, u"  /  \\î,î,î,_ ¦¯¯ '", kRow3, kRow4})},
        {"SlashesToParentheses", SlashesToParentheses,
         Lines({kRow1, u"  (  )____ ¦¯¯ '", kRow3, kRow4})},
        {"SlashesToBrackets", SlashesToBrackets,
         Lines({kRow1, u"  [  ]____ ¦¯¯ '", kRow3, kRow4})},
        {"SlashesToBraces", SlashesToBraces,
         Lines({kRow1, u"  {  }____ ¦¯¯ '", kRow3, kRow4})},
        {"BracketsToSlashes", BracketsToSlashes,
         Lines({kRow1, kRow2, u"///v\\\\\\;:`,,´", kRow4})},
        {"BarsToSemicolons", BarsToSemicolons,
         Lines({u"    ;|¯¯¯¯¯¯¯|", kRow2, kRow3, u"|;    ;|"})},
        {"BarsToDashes", BarsToDashes,
         Lines({u"  -=|¯¯¯¯¯¯¯|", kRow2, kRow3, u"|=--=|"})},
        {"BarsToWaves", BarsToWaves,
         Lines({kRow1, kRow2, kRow3, u"|--^v^|"})},
        {"CornersToTildes", CornersToTildes,
         Lines({u"     |'˜¯¯¯¯¯¯|", u"  /  \\____ ¦'˜¯ '", kRow3, kRow4})},
        {"SlashesToCommas", SlashesToCommas,
         Lines({kRow1, u"  ,´`,____ ¦¯¯ '", kRow3, kRow4})},
        {"SoftenStrokes", SoftenStrokes,
         Lines({u"     ¦¯¯¯¯¯¯¯¦", u"  ,´`,____ ¦¯¯ '", u"{[(v)]}::`,,´", u"¦      ¦"})},
        {"HardenStrokes", HardenStrokes,
         Lines({kRow1, u"  /  \\____ |¯¯ '", u"{[(v)]};; \\/ ", kRow4})},
        {"StrokesToDots", StrokesToDots,
         Lines({u"     :¨¨¨¨¨¨¨¨¨¨¨¨¨¨:", u"  .·  ·." u"........ :¨¨¨¨ '", kRow3, u":      :"})},
    };
    // A new decoration needs a case above and a new number both here and in the check on
    // Decorations() below.
    ASSERT_EQ(cases.size(), 29u);

    std::set<std::string> names;
    for (const ArtCase& c : cases) {
        // Each case needs its own copy, since the decoration writes into its argument and the next
        // one must start from the untouched drawing.
        Text text = drawing;
        const Text result = c.decorate(text);
        EXPECT_EQ(result, c.expected) << c.name << ": " << ToUtf8(result);
        EXPECT_EQ(text, c.expected) << c.name << ": the caller's variable holds the result";
        names.insert(c.name);
    }

    // The table for callers that choose by name holds exactly these members.
    ASSERT_EQ(Decorations().size(), 29u);
    for (const Decoration& decoration : Decorations()) {
        EXPECT_EQ(names.count(decoration.name), 1u) << decoration.name;
        // The name is compared as a std::string so that the characters are compared, not the
        // addresses of two literals.
        const auto found = std::find_if(cases.begin(), cases.end(), [&](const ArtCase& c) {
            return std::string(c.name) == decoration.name;
        });
        // This has to stop the test, because the next line dereferences the iterator.
        ASSERT_NE(found, cases.end());
        // Comparing the function pointers catches an entry whose name is right but whose function
        // belongs to another decoration.
        EXPECT_EQ(decoration.apply, found->decorate) << decoration.name;
        EXPECT_GT(decoration.stepCount, 0u);
    }
}

// Six macrons make two whole groups, growing to ten characters. Four make one group, and the
// single macron left over is too short to change.
TEST(ChatArt, OverlineRunsAreTakenThreeAtATime) {
    Text six = u"¯¯¯¯¯¯";
    EXPECT_EQ(OverlineToDegrees(six), u"º°°°'º°°°'");
    Text four = u"¯¯¯¯";
    EXPECT_EQ(OverlineToDegrees(four), u"º°°°'¯");
}

// The spaces nearest the stroke are filled from the right: one gives a semicolon, two give a colon
// and semicolon, three add a dot in front. With five, the two outermost stay spaces. A plain bar
// also becomes a broken bar, with or without shading.
TEST(ChatArt, ShadeTakesAtMostThreeSpacesBeforeAStroke) {
    const std::vector<std::pair<Text, Text>> cases = {
        {u"   ¦   ¦", u".:;¦.:;¦"},
        {u"     |", u"  .:;¦"},
        {u"  /", u":;/"},
        {u" \\", u";\\"},
        {u"x|/\\'", u"x¦/\\'"},          // no space directly before: no shade
        {u"    '", u" .:;'"},
    };
    for (const auto& [drawing, expected] : cases) {
        Text text = drawing;
        EXPECT_EQ(ShadeStrokes(text), expected) << ToUtf8(drawing);
    }
}

// Softening loses information, so hardening has to pick one form. In the second case the space
// stands before the slash, but the comma and acute always harden to a slash with the space after
// it. A colon that was there from the start comes back as a semicolon.
TEST(ChatArt, HardenAfterSoftenDoesNotAlwaysRestore) {
    const std::vector<std::pair<Text, Text>> cases = {
        // The slash with the space after it is taken before the space
        // before it.
        {u" / ", u" ,´"},
        {u"x /", u"x,´"},
        {u"a;b", u"a:b"},
        {u"a:b", u"a:b"},
        {u"|\\ ", u"¦`,"},
    };
    // Matched to the cases by position, so an added case needs its hardened text at the same
    // index.
    const std::vector<Text> hardened = {u" / ", u"x/ ", u"a;b", u"a;b", u"| \\"};
    for (std::size_t i = 0; i < cases.size(); ++i) {
        Text text = cases[i].first;
        EXPECT_EQ(SoftenStrokes(text), cases[i].second) << ToUtf8(cases[i].first);
        // Works on the text SoftenStrokes has just left in the same variable, not on the original
        // drawing.
        EXPECT_EQ(HardenStrokes(text), hardened[i]) << ToUtf8(cases[i].first);
    }
}

// Each macron becomes two diaereses and the x stays, so three macrons take the text from four
// characters to seven.
TEST(ChatArt, StrokesToDotsGrowsByOnePerMacron) {
    Text text = u"¯x¯¯";
    EXPECT_EQ(StrokesToDots(text), u"¨¨x¨¨¨¨");
}

// The comma here is deliberate input: HardenStrokes takes a comma only together with a grave or an
// acute beside it, so one standing alone must survive.
TEST(ChatArt, TextWithoutAnyPieceComesBackUnchanged) {
    for (const Decoration& decoration : Decorations()) {
        if (std::string(decoration.name) == "RemoveSpaces") continue;
        Text text = u"Hello,World.";
        const Text before = text;
        EXPECT_EQ(decoration.apply(text), before) << decoration.name;
    }
    Text plain = u"abc";
    EXPECT_EQ(RemoveSpaces(plain), u"abc");
}

}  // namespace
}  // namespace aol
