#include "app/text1_shown.h"

#include "platform/platform.h"

namespace aol {

namespace {

Text ThroughTheCodePage(const Text& text) {
    return plat::SystemAnsiToWide(plat::WideToSystemAnsi(text));
}

// Where a place in the text lands once the text before it is converted.
std::size_t Converted(const Text& text, std::size_t at) {
    return ThroughTheCodePage(text.substr(0, at < text.size() ? at : text.size())).size();
}

}  // namespace

std::optional<Text1Content> AsTheRoomGetsIt(const Text1Content& shown) {
    Text1Content said;
    said.text = ThroughTheCodePage(shown.text);
    if (said.text == shown.text) return std::nullopt;
    said.selStart = Converted(shown.text, shown.selStart);
    said.selEnd = Converted(shown.text, shown.selEnd);
    return said;
}

}  // namespace aol
