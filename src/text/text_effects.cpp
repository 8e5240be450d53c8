// The table of one-text effects: every routine of the toolkit, the styling
// and the chat art that turns one text into another, by name.
#include <cstring>

#include "text/chat_art.h"
#include "text/text.h"

namespace aol {

namespace {

// Read-only routines, wrapped so that every entry of the table updates its
// argument the way the in-place routines do.
template <Text (*Routine)(const Text&)>
Text InPlace(Text& text) {
    text = Routine(text);
    return text;
}

}  // namespace

const std::vector<TextEffect>& TextEffects() {
    static const std::vector<TextEffect> all = [] {
        std::vector<TextEffect> effects = {
            {"DoubleCharacters", &InPlace<DoubleCharacters>},
            {"ReverseText", &InPlace<ReverseText>},
            {"TextBeforeColon", &InPlace<TextBeforeColon>},
            {"TextAfterTab", &InPlace<TextAfterTab>},
            {"LowerCase", &InPlace<LowerCase>},
            {"DoubleCharactersPerLine", &InPlace<DoubleCharactersPerLine>},
            {"IndentLines", &IndentLines},
            {"DropFirstCharacters", &DropFirstCharacters},
            {"MirrorText", &InPlace<MirrorText>},
            {"FlipText", &FlipText},
        };
        for (const Decoration& decoration : Decorations()) {
            effects.push_back({decoration.name, decoration.apply});
        }
        return effects;
    }();
    return all;
}

const TextEffect* FindTextEffect(const char* name) {
    if (name == nullptr) return nullptr;
    for (const TextEffect& effect : TextEffects()) {
        if (std::strcmp(effect.name, name) == 0) return &effect;
    }
    return nullptr;
}

}  // namespace aol
