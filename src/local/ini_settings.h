// Named settings in an INI file chosen by the caller, through the platform's
// profile routines: "[section]" headings and "KEY=value" lines, sections and
// keys matched without regard to letter case. A file named without a folder
// lives where the platform keeps such files (on Windows, the Windows
// folder).
#pragma once

#include "platform/types.h"

namespace aol {

// Values read back are cut to this many characters less one.
constexpr int kIniBufferChars = 750;

// Sets the key's value in the section, with the key in upper case; the file,
// the section and the key are made as needed. A file that cannot be written
// is not written.
void WriteIniValue(const Text& section, const Text& key, const Text& value,
                   const Text& file);

// The key's value, at most 749 characters; the empty text when the file, the
// section or the key does not exist. The key is looked up in lower case and
// the caller's variable is left holding the lower-case name.
Text ReadIniValue(const Text& section, Text& key, const Text& file);

}  // namespace aol
