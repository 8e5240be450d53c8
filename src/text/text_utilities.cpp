// The text toolkit: replace-all regardless of letter case, the line model,
// and the small one-purpose text routines.
#include <algorithm>
#include <stdexcept>
#include <string_view>

#include "platform/platform.h"
#include "text/search.h"
#include "text/text.h"

namespace aol {

namespace {

constexpr char16_t kCR = 13;
constexpr char16_t kLF = 10;
constexpr char16_t kTab = 9;

// A line as GetLine gives it once it has been cut out of a text of two or
// more lines: without its LF characters (it holds no CR).
Text WithoutLineFeeds(std::u16string_view line) {
    Text out;
    out.reserve(line.size());
    for (char16_t c : line) {
        if (c != kLF && c != kCR) out.push_back(c);
    }
    return out;
}

}  // namespace

Text LowerCase(const Text& text) {
    Text lowered(text.size(), u'\0');
    for (std::size_t i = 0; i < text.size(); ++i) {
        lowered[i] = plat::LowerChar(text[i]);
    }
    return lowered;
}

Text ReplaceText(Text& text, const Text& search, const Text& replacement) {
    if (search.empty() || search.size() > text.size()) return text;

    // The mapping keeps every character at its position, so positions found
    // in the lower-cased copy are positions in the text itself. The search
    // resumes right after each occurrence in the text passed, which is
    // exactly where the literal "resume after the inserted replacement"
    // lands in the rebuilt text.
    const Text needle = LowerCase(search);
    const Text lowered = LowerCase(text);
    const auto table = text_search::PrefixTable(needle);

    std::size_t at = text_search::FindFrom(lowered, needle, table, 0);
    if (at == std::u16string_view::npos) return text;

    Text result;
    result.reserve(text.size());
    std::size_t copied = 0;
    while (at != std::u16string_view::npos) {
        result.append(text, copied, at - copied);
        result.append(replacement);
        copied = at + needle.size();
        at = text_search::FindFrom(lowered, needle, table, copied);
    }
    result.append(text, copied, Text::npos);
    text = std::move(result);
    return text;
}

std::int32_t CountLines(const Text& text) {
    if (text.empty()) return 0;
    return static_cast<std::int32_t>(std::count(text.begin(), text.end(), kCR)) + 1;
}

Text GetLine(const Text& text, std::int32_t n) {
    if (n < 1) throw std::invalid_argument("GetLine: line number below 1");
    const std::int32_t count = CountLines(text);
    if (n > count) return Text();
    if (count == 1) return text;  // a single line comes back as it is

    // Skip n - 1 line breaks, then take up to the next one or the end.
    std::size_t start = 0;
    for (std::int32_t skipped = 1; skipped < n; ++skipped) {
        start = text.find(kCR, start) + 1;
    }
    std::size_t end = text.find(kCR, start);
    if (end == Text::npos) end = text.size();
    return WithoutLineFeeds(std::u16string_view(text).substr(start, end - start));
}

std::vector<Text> SplitLines(const Text& text) {
    std::vector<Text> lines;
    if (text.empty()) return lines;
    const std::u16string_view view(text);
    std::size_t start = 0;
    std::size_t cr = view.find(kCR);
    if (cr == std::u16string_view::npos) {
        lines.push_back(text);  // one line: nothing removed, as GetLine
        return lines;
    }
    while (true) {
        const std::size_t end = (cr == std::u16string_view::npos) ? view.size() : cr;
        lines.push_back(WithoutLineFeeds(view.substr(start, end - start)));
        if (cr == std::u16string_view::npos) break;
        start = cr + 1;
        cr = view.find(kCR, start);
    }
    return lines;
}

std::size_t CharacterUnits(const Text& text, std::size_t at) {
    if (at >= text.size()) return 0;
    const char16_t c = text[at];
    const bool high = c >= 0xD800 && c < 0xDC00;
    const bool lowFollows =
        at + 1 < text.size() && text[at + 1] >= 0xDC00 && text[at + 1] < 0xE000;
    return high && lowFollows ? 2 : 1;
}

Text GetCharacter(const Text& text, std::int32_t n) {
    if (n < 0) throw std::invalid_argument("GetCharacter: negative position");
    if (n == 0) return Text();
    std::size_t at = 0;
    for (std::int32_t k = 1; k < n && at < text.size(); ++k) at += CharacterUnits(text, at);
    return text.substr(at < text.size() ? at : text.size(), CharacterUnits(text, at));
}

Text DoubleCharacters(const Text& text) {
    Text doubled;
    doubled.reserve(text.size() * 2);
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t units = CharacterUnits(text, at);
        doubled.append(text, at, units);
        doubled.append(text, at, units);
        at += units;
    }
    return doubled;
}

Text ReverseText(const Text& text) {
    Text reversed(text.size(), u'\0');
    std::size_t to = text.size();
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t units = CharacterUnits(text, at);
        to -= units;
        reversed.replace(to, units, text, at, units);
        at += units;
    }
    return reversed;
}

Text TextBeforeColon(const Text& text) {
    const std::size_t colon = text.find(u':');
    if (colon == Text::npos) return Text();
    return text.substr(0, colon);
}

Text TextAfterTab(const Text& text) {
    const std::size_t tab = text.find(kTab);
    if (tab == Text::npos) return Text();
    return text.substr(tab + 1);
}

}  // namespace aol
