#include "local/file_attributes.h"

#include <optional>

#include "platform/platform.h"

namespace aol {
namespace {

// The file the search finds for the path: the path's folder part and the
// name found (so a pattern names the file it matched).
std::optional<Text> FoundFile(const Text& path) {
    const Text name = plat::FindPlainFile(path);
    if (name.empty()) return std::nullopt;
    const std::size_t cut = path.find_last_of(u"\\/:");
    return (cut == Text::npos ? Text() : path.substr(0, cut + 1)) + name;
}

void SetExactly(const Text& path, std::uint32_t bits) {
    if (std::optional<Text> file = FoundFile(path)) plat::SetFileAttributeBits(*file, bits);
}

}  // namespace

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
