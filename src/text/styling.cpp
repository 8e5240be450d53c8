// Character styling: restyling whole, possibly multi-line texts line by line,
// and the one-pass exchange of two texts that mirroring and turning upside
// down are built on.
//
// The line routines work on the text followed by CR LF (the working copy),
// whose last line is an extra empty one that never reaches the result. The
// lines of the working copy are taken in one pass, not by asking GetLine for
// every line number.
#include <string_view>
#include <utility>

#include "platform/platform.h"
#include "text/search.h"
#include "text/text.h"

namespace aol {

namespace {

const Text kCRLF = u"\r\n";

// The lines of the text followed by CR LF: the lines of the text, then the
// extra empty line.
std::vector<Text> WorkingCopyLines(const Text& text) {
    return SplitLines(text + kCRLF);
}

// The upside-down steps of FlipText, in their order: an exchange goes
// through SwapText, a replacement through ReplaceText.
struct FlipStep {
    bool exchange;
    const char16_t* piece;
    const char16_t* other;
};

constexpr FlipStep kFlipSteps[] = {
    {true, u"/", u"\\"},
    {true, u"\u00AF", u"_"},          // macron and underscore
    {true, u",", u"'"},
    {false, u",,", u","},             // two apostrophes end as one comma
    {false, u"`", u","},
    {true, u"\u00B4", u"."},          // acute accent and full stop
    {false, u"\u2018", u"."},         // left single quotation mark
    {false, u"\u2019", u","},         // right single quotation mark
    {true, u"\u02C6", u"\u00B8"},     // modifier circumflex and cedilla
    {true, u"\u201E", u"\""},         // double low-9 and double quotation mark
};

// The mirror pairs of MirrorText, exchanged in this order.
constexpr std::pair<const char16_t*, const char16_t*> kMirrorPairs[] = {
    {u"/", u"\\"},
    {u"[", u"]"},
    {u"{", u"}"},
    {u"(", u")"},
    {u"\u00AB", u"\u00BB"},  // guillemets
    {u"\u2039", u"\u203A"},  // single guillemets
    {u"<", u">"},
};

}  // namespace

Text SwapText(Text& text, Text& first, Text& second) {
    if (first.size() < second.size()) std::swap(first, second);
    // An empty text "occurs" everywhere and the exchange would never end.
    if (first.empty() || second.empty()) return text;

    const Text a = first;   // the longer one, or the one passed first
    const Text b = second;
    const std::u16string_view view(text);
    const auto tableA = text_search::PrefixTable(a);
    const auto tableB = text_search::PrefixTable(b);
    constexpr std::size_t none = std::u16string_view::npos;

    // Each exchange puts the other text in and resumes after it, so the rest
    // of the search runs over the text passed, right after the occurrence.
    // A found position stays valid until the search moves past it.
    std::size_t atA = text_search::FindFrom(view, a, tableA, 0);
    std::size_t atB = text_search::FindFrom(view, b, tableB, 0);
    if (atA == none && atB == none) return text;

    Text result;
    result.reserve(text.size());
    std::size_t copied = 0;
    while (atA != none || atB != none) {
        const bool takeA = atB == none || (atA != none && atA <= atB);
        const std::size_t at = takeA ? atA : atB;
        result.append(text, copied, at - copied);
        result.append(takeA ? b : a);
        copied = at + (takeA ? a.size() : b.size());
        if (atA != none && atA < copied) atA = text_search::FindFrom(view, a, tableA, copied);
        if (atB != none && atB < copied) atB = text_search::FindFrom(view, b, tableB, copied);
    }
    result.append(text, copied, Text::npos);
    text = std::move(result);
    return text;
}

Text DoubleCharactersPerLine(const Text& text) {
    if (text.empty()) return Text();
    const std::vector<Text> lines = WorkingCopyLines(text);
    Text result;
    result.reserve(text.size() * 2 + lines.size() * 2);
    for (std::size_t i = 0; i + 1 < lines.size(); ++i) {
        if (i > 0) result += kCRLF;
        result += DoubleCharacters(lines[i]);
    }
    return result;
}

Text IndentLines(Text& text) {
    const std::vector<Text> lines = WorkingCopyLines(text);
    Text result;
    result.reserve(text.size() + lines.size() * 3);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        plat::DoEvents();
        if (i + 1 == lines.size()) break;  // the extra empty line
        if (i > 0) result += kCRLF;
        result += u' ';
        result += lines[i];
    }
    text = std::move(result);
    return text;
}

Text DropFirstCharacters(Text& text) {
    const std::vector<Text> lines = WorkingCopyLines(text);
    Text result;
    result.reserve(text.size() + lines.size());
    for (std::size_t i = 0; i + 1 < lines.size(); ++i) {
        if (i > 0) result += kCRLF;
        result.append(lines[i], CharacterUnits(lines[i], 0), Text::npos);
    }
    text = std::move(result);
    return text;
}

Text MirrorText(const Text& text) {
    if (text.empty()) return Text();
    const std::vector<Text> lines = WorkingCopyLines(text);
    Text result;
    result.reserve(text.size() + lines.size() * 2);
    for (std::size_t i = 0; i + 1 < lines.size(); ++i) {
        if (i > 0) result += kCRLF;
        result += ReverseText(lines[i]);
    }
    for (const auto& pair : kMirrorPairs) {
        Text first = pair.first;
        Text second = pair.second;
        SwapText(result, first, second);
    }
    return result;
}

Text FlipText(Text& text) {
    if (text.empty()) return text;
    const std::vector<Text> lines = WorkingCopyLines(text);
    Text result;
    result.reserve(text.size() + lines.size() * 2);
    // From the last line of the text (the one before the extra empty line)
    // to its first.
    for (std::size_t i = lines.size() - 1; i-- > 0;) {
        plat::DoEvents();
        result += lines[i];
        if (i > 0) result += kCRLF;
    }
    text = std::move(result);
    for (const FlipStep& step : kFlipSteps) {
        Text piece = step.piece;
        Text other = step.other;
        if (step.exchange) {
            SwapText(text, piece, other);
        } else {
            ReplaceText(text, piece, other);
        }
    }
    return text;
}

}  // namespace aol
