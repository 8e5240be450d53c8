#include "local/file_attributes.h"

#include <optional>

#include "platform/platform.h"

namespace aol {
namespace {

// The one file the path names, when the search finds it: the path's folder
// part and the name found (the name as the folder has it). Nothing for a
// pattern.
std::optional<Text> FoundFile(const Text& path) {
    if (IsFilePattern(path)) return std::nullopt;
    const Text name = plat::FindPlainFile(path);
    if (name.empty()) return std::nullopt;
    const std::size_t cut = path.find_last_of(u"\\/:");
    return (cut == Text::npos ? Text() : path.substr(0, cut + 1)) + name;
}

void SetExactly(const Text& path, std::uint32_t bits) {
    if (std::optional<Text> file = FoundFile(path)) plat::SetFileAttributeBits(*file, bits);
}

}  // namespace

bool IsFilePattern(const Text& path) {
    const std::size_t cut = path.find_last_of(u"\\/:");
    return path.find_first_of(u"*?", cut == Text::npos ? 0 : cut + 1) != Text::npos;
}

bool SearchFinds(const Text& path) { return !plat::FindPlainFile(path).empty(); }

bool FileExists(const Text& path) {
    if (path.empty()) return false;
    return SearchFinds(path);
}

std::int16_t GetAttributes(const Text& path) {
    const std::optional<Text> file = FoundFile(path);
    if (!file) return 0;
    const std::int32_t bits = plat::FileAttributeBits(*file);
    return bits < 0 ? 0 : static_cast<std::int16_t>(bits);
}

void SetReadOnly(const Text& path) { SetExactly(path, plat::kReadOnlyBit); }
void SetHidden(const Text& path) { SetExactly(path, plat::kHiddenBit); }
void SetNormal(const Text& path) { SetExactly(path, 0); }

}  // namespace aol
