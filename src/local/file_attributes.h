// Whether a local file exists, and its attributes read or set, for the files
// a plain directory search finds: ordinary files, read-only ones included,
// never hidden files, system files or folders.
//
// Every routine acts on the one file the path names and no other: the path
// goes to the system in a form that names that file exactly (on Windows the
// wide form, so a name such as "Ωmega.txt" is not turned into the pattern
// "?mega.txt"). A path that cannot be named exactly (on the simulated
// desktop, a character the ANSI code page lacks; on either, character 0) is
// a file that is not there.
//
// Patterns: FileExists takes the wildcards * and ? in the path's last part
// and is true when any plain file matches. GetAttributes, SetReadOnly,
// SetHidden and SetNormal act on nothing for such a path (0, no change):
// they never pick one file of several for the caller. The system's search
// also takes ">", "<" and the double quotation mark as wildcards (older
// forms of ?, * and .); no file name may hold them, so a path holding one
// names no file: FileExists is false and the others act on nothing.
//
// A path the system resolves to a file ("dir\a.txt\.", "dir\a.txt.")
// names that file for all five routines alike.
#pragma once

#include <cstdint>

#include "platform/types.h"

namespace aol {

// The directory search itself: true when it finds a file for the path.
bool SearchFinds(const Text& path);
// Whether the path holds a character the search takes as a wildcard (* ?
// < > or the double quotation mark), a leading "\\?\" apart.
bool IsFilePattern(const Text& path);

// False for the empty path; else whether the search finds a file (for a
// pattern: any matching plain file).
bool FileExists(const Text& path);
// The file's attribute bits (read-only 1, hidden 2, system 4, folder 16,
// archive 32), or 0 when the search finds no file or the path is a pattern.
std::int16_t GetAttributes(const Text& path);
// Give the file exactly the attributes read-only (1), hidden (2) or none
// (0): every other bit, archive included, is cleared. Nothing happens when
// the search finds no file or the path is a pattern.
void SetReadOnly(const Text& path);
void SetHidden(const Text& path);
void SetNormal(const Text& path);

}  // namespace aol
