// Named settings in an INI file chosen by the caller, through the platform's
// profile routines: "[section]" headings and "KEY=value" lines, sections and
// keys matched without regard to letter case. A file named without a folder
// lives where the platform keeps such files (on Windows, the Windows
// folder).
//
// Sections and keys that differ only in blanks at their ends (spaces, tabs,
// characters 9 to 13 and 26) are one entry: the profile routines drop those
// from the names given and from the names in the file.
//
// A write never changes another entry. What the file's form cannot hold is
// refused and not written (IniRefusal tells why):
//   - a line break (CR or LF) or character 0 in the section, key or value;
//   - "[" or "]" in the section name (they frame the heading);
//   - "=" in the key (it ends the key), or a key whose first character
//     after those blanks is "[" (the line would read as a heading);
//   - a character the ANSI code page (Windows-1252) lacks in any of the
//     four, the key counted after it is made upper-case (it would cross as
//     "?" and so name another key, section or file);
//   - a section, key, value or file name of more than 32,766 characters
//     (the profile routines would write it empty, destroying the old
//     value, or fail).
// A value the profile routines would not give back whole is stored in a
// form they do: one that begins or ends with a space or another character
// below 33 (they drop those), or begins and ends with the same quotation
// mark (they drop one pair), is written inside one more pair of double
// quotation marks. Every other value is written as it is.
#pragma once

#include <string>

#include "platform/types.h"

namespace aol {

// Values read back are cut to this many characters less one.
constexpr int kIniBufferChars = 750;

// Why WriteIniValue would not write this entry, as one line ("the value
// holds a line break, which an INI file cannot hold"); the empty text when
// it would.
std::string IniRefusal(const Text& section, const Text& key, const Text& value,
                       const Text& file);

// Sets the key's value in the section, with the key in upper case; the file,
// the section and the key are made as needed. A file that cannot be written
// is not written, nor is an entry IniRefusal refuses.
void WriteIniValue(const Text& section, const Text& key, const Text& value,
                   const Text& file);

// The key's value, at most 749 characters (a value stored in quotation
// marks too); the empty text when the file, the section or the key does not
// exist, and when the section, the key or the file name holds a character
// the ANSI code page lacks or character 0 (no entry a write could make has
// such a name). The key is looked up in lower case and the caller's
// variable is left holding the lower-case name.
Text ReadIniValue(const Text& section, Text& key, const Text& file);

}  // namespace aol
