// ReplaceText on a large text: the library's one-pass replace-all against
// the straightforward rendering of its steps (lower-case copies searched
// again and the whole text rebuilt, head + replacement + tail, for every
// occurrence), on a text of 1 000 000 characters with 100 000 occurrences,
// for a longer, a shorter and an empty replacement.
//
// The straightforward rendering takes minutes for 100 000 occurrences, so by
// default it is timed over its first occurrences and the time for all of
// them is projected from that (each of its steps costs about the same, the
// text staying within 30 % of its starting length). Pass --full to run it
// to the end and compare the two results.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>
#include <utility>

#include "text/text.h"

namespace {

using aol::Text;
using Clock = std::chrono::steady_clock;

constexpr std::size_t kOccurrences = 100000;
constexpr std::size_t kSampledOccurrences = 500;

double Seconds(Clock::time_point since) {
    return std::chrono::duration<double>(Clock::now() - since).count();
}

// 100 000 units of ten characters: the search text in changing letter case
// followed by seven characters that hold no part of it.
Text BuildText() {
    const char16_t* spellings[] = {u"cat", u"Cat", u"cAT", u"CAT"};
    Text text;
    text.reserve(kOccurrences * 10);
    for (std::size_t i = 0; i < kOccurrences; ++i) {
        text += spellings[i % 4];
        text += u"xyz.qrs";
    }
    return text;
}

// The steps as written: per occurrence, lower-case copies searched from
// after the last replacement and the text rebuilt. Stops after limit
// occurrences; returns how many it replaced.
std::size_t StraightforwardReplace(Text& text, const Text& search, const Text& replacement,
                                   std::size_t limit) {
    const Text needle = aol::LowerCase(search);
    std::size_t from = 0;
    std::size_t done = 0;
    while (done < limit) {
        const std::size_t p = aol::LowerCase(text).find(needle, from);
        if (p == Text::npos) break;
        text = text.substr(0, p) + replacement + text.substr(p + search.size());
        from = p + replacement.size();
        ++done;
    }
    return done;
}

}  // namespace

int main(int argc, char** argv) {
    const bool full = argc > 1 && std::strcmp(argv[1], "--full") == 0;
    const Text original = BuildText();
    const Text search = u"cat";
    struct Case {
        const char* name;
        Text replacement;
    };
    const Case cases[] = {
        {"longer (3 -> 7)", u"kitten!"},
        {"shorter (3 -> 1)", u"C"},
        {"empty (3 -> 0)", u""},
    };

    std::printf("ReplaceText on %zu characters with %zu occurrences of \"cat\" (any case)\n",
                original.size(), kOccurrences);
    std::printf("%-18s %12s %16s %12s\n", "replacement", "one pass s", "straightforward s",
                "ratio");
    for (const Case& c : cases) {
        // The one-pass routine: best of three runs.
        double fast = 1e9;
        Text result;
        for (int run = 0; run < 3; ++run) {
            Text text = original;
            const auto start = Clock::now();
            aol::ReplaceText(text, search, c.replacement);
            fast = std::min(fast, Seconds(start));
            result = std::move(text);
        }

        Text text = original;
        const std::size_t limit = full ? kOccurrences : kSampledOccurrences;
        const auto start = Clock::now();
        const std::size_t done = StraightforwardReplace(text, search, c.replacement, limit);
        double slow = Seconds(start);
        const char* note = "";
        if (!full) {
            slow = slow / static_cast<double>(done) * static_cast<double>(kOccurrences);
            note = " (projected)";
        } else if (text != result) {
            std::printf("  results differ for %s!\n", c.name);
            return 1;
        }
        std::printf("%-18s %12.4f %16.2f%s %10.0fx\n", c.name, fast, slow, note, slow / fast);
    }
    if (!full) {
        std::printf("straightforward times projected from its first %zu occurrences; "
                    "run with --full to time all of them\n",
                    kSampledOccurrences);
    }

    // The line-by-line routines in one pass: 100 000 lines.
    Text lines;
    for (std::size_t i = 0; i < kOccurrences; ++i) lines += u"a/b(c)\r\n";
    const auto start = Clock::now();
    const Text mirrored = aol::MirrorText(lines);
    std::printf("MirrorText on %zu lines (%zu characters): %.4f s\n", kOccurrences,
                lines.size(), Seconds(start));
    const auto splitStart = Clock::now();
    const std::size_t count = aol::SplitLines(lines).size();
    std::printf("SplitLines on the same text: %zu lines in %.4f s\n", count, Seconds(splitStart));
    return mirrored.empty() ? 1 : 0;
}
