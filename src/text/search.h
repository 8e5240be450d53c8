// Exact substring search in linear time, shared by the replace-all and the
// one-pass exchange: a Knuth-Morris-Pratt prefix table built once per call
// of those routines, then searches from any start position.
#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

namespace aol::text_search {

// The prefix table of a non-empty needle: entry i is the length of the
// longest proper prefix of needle[0..i] that is also a suffix of it.
std::vector<std::size_t> PrefixTable(std::u16string_view needle);

// Start of the first occurrence of needle in haystack at or after from, or
// std::u16string_view::npos. table is PrefixTable(needle).
std::size_t FindFrom(std::u16string_view haystack, std::u16string_view needle,
                     const std::vector<std::size_t>& table, std::size_t from);

}  // namespace aol::text_search
