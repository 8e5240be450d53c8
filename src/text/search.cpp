// Exact substring search (Knuth-Morris-Pratt).
#include "text/search.h"

namespace aol::text_search {

// For "aabaa" the table is 0, 1, 0, 1, 2. On a mismatch k falls back to the next shorter prefix
// that still fits.
std::vector<std::size_t> PrefixTable(std::u16string_view needle) {
    std::vector<std::size_t> table(needle.size(), 0);
    std::size_t k = 0;
    for (std::size_t i = 1; i < needle.size(); ++i) {
        while (k > 0 && needle[i] != needle[k]) k = table[k - 1];
        if (needle[i] == needle[k]) ++k;
        table[i] = k;
    }
    return table;
}

std::size_t FindFrom(std::u16string_view haystack, std::u16string_view needle,
                     const std::vector<std::size_t>& table, std::size_t from) {
    const std::size_t m = needle.size();
    // The test of from comes before the subtraction, which would otherwise wrap around.
    if (m == 0 || from >= haystack.size() || haystack.size() - from < m) {
        return std::u16string_view::npos;
    }
    if (m == 1) {
        const std::size_t at = haystack.find(needle[0], from);
        return at;
    }
    std::size_t k = 0;
    for (std::size_t i = from; i < haystack.size(); ++i) {
        while (k > 0 && haystack[i] != needle[k]) k = table[k - 1];
        if (haystack[i] == needle[k]) ++k;
        // Returning here also keeps needle[k] in range, since k never enters the next round equal
        // to m.
        if (k == m) return i + 1 - m;
    }
    return std::u16string_view::npos;
}

}  // namespace aol::text_search
