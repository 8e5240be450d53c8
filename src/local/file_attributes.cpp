#include "local/file_attributes.h"

#include <optional>

#include "platform/platform.h"

namespace aol {
namespace {

// The path, when the search finds the one plain file it names; nothing for
// a pattern. The path itself is then handed to the system, which resolves
// it as the search did ("dir\a.txt\." and "dir\a.txt." name a.txt, as
// a short name names its long one), so the three routines act on the file
// FileExists found.
std::optional<Text> FoundFile(const Text& path) {
    if (IsFilePattern(path) || !SearchFinds(path)) return std::nullopt;
    return path;
}

// Characters a directory search takes as wildcards: * and ?, and the three
// the system takes as their older forms (> for ?, < for *, " for .), which
// no file name may hold.
constexpr const char16_t* kWildcards = u"*?<>\"";
constexpr const char16_t* kOlderWildcards = u"<>\"";

// The path without the prefix of a path handed on as it is ("\\?\"),
// whose "?" is no wildcard.
Text WithoutVerbatimPrefix(const Text& path) {
    return path.rfind(u"\\\\?\\", 0) == 0 ? path.substr(4) : path;
}

void SetExactly(const Text& path, std::uint32_t bits) {
    if (std::optional<Text> file = FoundFile(path)) plat::SetFileAttributeBits(*file, bits);
}

}  // namespace

bool IsFilePattern(const Text& path) {
    return WithoutVerbatimPrefix(path).find_first_of(kWildcards) != Text::npos;
}

bool SearchFinds(const Text& path) { return !plat::FindPlainFile(path).empty(); }

bool FileExists(const Text& path) {
    if (path.empty()) return false;
    if (WithoutVerbatimPrefix(path).find_first_of(kOlderWildcards) != Text::npos) return false;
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
