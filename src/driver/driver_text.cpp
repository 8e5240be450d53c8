// The driver's table for the text toolkit, the character styling and the
// chat art decorations. Routines that update their text in place print the
// result, which the text argument then holds too.
#include "driver/driver.h"
#include "text/chat_art.h"
#include "text/text.h"

namespace aol::driver {

const std::vector<Routine>& TextRoutines() {
    using K = Kind;
    static const std::vector<Routine> table = [] {
        std::vector<Routine> t = {
            {"ReplaceText", {K::Text, K::Text, K::Text},
             [](Args& a) {
                 return TextResult(ReplaceText(a.TextAt(0), a.TextAt(1), a.TextAt(2)));
             }},
            {"CountLines", {K::Text},
             [](Args& a) { return NumberResult(CountLines(a.TextAt(0))); }},
            {"GetLine", {K::Text, K::Number},
             [](Args& a) { return TextResult(GetLine(a.TextAt(0), a.NumberAt(1))); }},
            {"GetCharacter", {K::Text, K::Number},
             [](Args& a) { return TextResult(GetCharacter(a.TextAt(0), a.NumberAt(1))); }},
            {"SwapText", {K::Text, K::Text, K::Text},
             [](Args& a) {
                 return TextResult(SwapText(a.TextAt(0), a.TextAt(1), a.TextAt(2)));
             }},
        };
        // Every one-text routine: the small toolkit routines, the styling
        // and the twenty-nine decorations.
        for (const TextEffect& effect : TextEffects()) {
            auto apply = effect.apply;
            t.push_back({effect.name, {K::Text},
                         [apply](Args& a) { return TextResult(apply(a.TextAt(0))); }});
        }
        return t;
    }();
    return table;
}

}  // namespace aol::driver
