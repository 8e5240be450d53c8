#include "local/ini_settings.h"

#include "platform/platform.h"

namespace aol {

void WriteIniValue(const Text& section, const Text& key, const Text& value,
                   const Text& file) {
    Text upper = key;
    for (char16_t& c : upper) c = plat::UpperChar(c);
    plat::WriteIniString(section, upper, value, file);
}

Text ReadIniValue(const Text& section, Text& key, const Text& file) {
    for (char16_t& c : key) c = plat::LowerChar(c);
    return plat::ReadIniString(section, key, Text(), file, kIniBufferChars);
}

}  // namespace aol
