// Whether a local file exists, and its attributes read or set, for the files
// a plain directory search finds: ordinary files, read-only ones included,
// never hidden files, system files or folders; the wildcards * and ? may
// stand in the path's last part, and then the first file found counts.
#pragma once

#include <cstdint>

#include "platform/types.h"

namespace aol {

// The directory search itself: true when it finds a file for the path.
bool SearchFinds(const Text& path);

// False for the empty path; else whether the search finds a file.
bool FileExists(const Text& path);
// The file's attribute bits (read-only 1, hidden 2, system 4, folder 16,
// archive 32), or 0 when the search finds no file.
std::int16_t GetAttributes(const Text& path);
// Give the file the search finds exactly the attributes read-only (1),
// hidden (2) or none (0): every other bit, archive included, is cleared.
// Nothing happens when the search finds no file.
void SetReadOnly(const Text& path);
void SetHidden(const Text& path);
void SetNormal(const Text& path);

}  // namespace aol
