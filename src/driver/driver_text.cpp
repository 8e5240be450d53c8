// The driver's table for the text toolkit, the character styling and the
// chat art decorations. Routines that update their text in place print the
// result, which the text argument then holds too.
#include <deque>
#include <map>
#include <string>

#include "driver/driver.h"
#include "text/chat_art.h"
#include "text/text.h"

namespace aol::driver {
namespace {

// "OverlineToDegrees": "Restyles a text drawing: overline to degrees."
const char* DecorationSummary(const char* name) {
    static std::deque<std::string> summaries;
    std::string words;
    for (const char* c = name; *c; ++c) {
        if (IsUpper(*c) && c != name) words += ' ';
        words += ToLower(*c);
    }
    summaries.push_back("Restyles a text drawing: " + words + ".");
    return summaries.back().c_str();
}

// The one-text routines of the toolkit and the styling; the rest of the
// one-text table are the decorations. The styling routines leave their
// result in the text; the small toolkit routines do in the driver's table
// too (its text is the driver's own), but not for a caller of the library.
struct OneText {
    const char* summary;
    bool inPlace;
};
const std::map<std::string, OneText>& OneTextRoutines() {
    static const std::map<std::string, OneText> routines = {
        {"DoubleCharacters", {"Writes every character of the text twice.", false}},
        {"ReverseText", {"Gives the text read backwards.", false}},
        {"TextBeforeColon", {"Gives the characters before the first colon.", false}},
        {"TextAfterTab", {"Gives the characters after the first tab.", false}},
        {"LowerCase", {"Gives the text in lower case.", false}},
        {"DoubleCharactersPerLine",
         {"Writes every character of each line twice, the line breaks once.", true}},
        {"IndentLines", {"Puts one space in front of each line.", true}},
        {"DropFirstCharacters", {"Takes the first character off each line.", true}},
        {"MirrorText", {"Mirrors each line, with mirror pairs such as ( and ) exchanged.", true}},
        {"FlipText", {"Turns the lines upside down.", true}},
    };
    return routines;
}

}  // namespace

const std::vector<Routine>& TextRoutines() {
    using K = Kind;
    using R = Returns;
    static const std::vector<Routine> table = [] {
        std::vector<Routine> t = {
            {"ReplaceText", {K::Text, K::Text, K::Text},
             [](Args& a) {
                 return TextResult(ReplaceText(a.TextAt(0), a.TextAt(1), a.TextAt(2)));
             },
             {"text", "search", "replacement"}, R::TextInPlace,
             "Replaces every occurrence of search in text by replacement."},
            {"CountLines", {K::Text},
             [](Args& a) { return NumberResult(CountLines(a.TextAt(0))); },
             {"text"}, R::Number, "Counts the lines of a text (0 for the empty text)."},
            {"GetLine", {K::Text, K::Number},
             [](Args& a) { return TextResult(GetLine(a.TextAt(0), a.NumberAt(1))); },
             {"text", "n"}, R::Text, "Gives the n-th line (from 1) of a text."},
            {"GetCharacter", {K::Text, K::Number},
             [](Args& a) { return TextResult(GetCharacter(a.TextAt(0), a.NumberAt(1))); },
             {"text", "n"}, R::Text, "Gives the n-th character (from 1) of a text."},
            {"SwapText", {K::Text, K::Text, K::Text},
             [](Args& a) {
                 return TextResult(SwapText(a.TextAt(0), a.TextAt(1), a.TextAt(2)));
             },
             {"text", "first", "second"}, R::TextInPlace,
             "Exchanges every occurrence of first with second and of second with first.",
             false, "first and second are left exchanged when first is the shorter."},
        };
        // Every one-text routine: the small toolkit routines, the styling
        // and the twenty-nine decorations.
        for (const TextEffect& effect : TextEffects()) {
            auto apply = effect.apply;
            const auto known = OneTextRoutines().find(effect.name);
            const bool decoration = known == OneTextRoutines().end();
            const bool inPlace = decoration || known->second.inPlace;
            t.push_back({effect.name, {K::Text},
                         [apply, inPlace](Args& a) {
                             if (inPlace) return TextResult(apply(a.TextAt(0)));
                             // The effects table wraps a read-only routine
                             // to update its argument; the routine's own
                             // caller keeps its text.
                             Text copy = a.TextAt(0);
                             return TextResult(apply(copy));
                         },
                         {"text"}, inPlace ? R::TextInPlace : R::Text,
                         decoration ? DecorationSummary(effect.name) : known->second.summary});
        }
        return t;
    }();
    return table;
}

}  // namespace aol::driver
