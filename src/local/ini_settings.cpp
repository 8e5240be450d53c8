#include "local/ini_settings.h"

#include "platform/codepage.h"
#include "platform/platform.h"

namespace aol {
namespace {

Text UpperCase(Text key) {
    for (char16_t& c : key) c = plat::UpperChar(c);
    return key;
}

bool HoldsLineBreak(const Text& text) { return text.find_first_of(u"\r\n") != Text::npos; }
bool HoldsZero(const Text& text) { return text.find(u'\0') != Text::npos; }

// The characters the profile routines drop from the start and the end of a
// section's or a key's name (and of a value): the space, tab, line feed,
// vertical tab, form feed, carriage return and character 26 (^Z).
bool IsProfileBlank(char16_t c) { return c == u' ' || (c >= 9 && c <= 13) || c == 26; }

// The first character that is not one of those, or 0.
char16_t FirstNonBlank(const Text& text) {
    for (char16_t c : text)
        if (!IsProfileBlank(c)) return c;
    return 0;
}

// The longest text the ANSI profile routines take whole: they widen each
// text into a counted string of at most 32,767 characters, and a longer one
// comes through empty (or faults the caller).
constexpr std::size_t kLongestProfileText = 32766;

// Why one of the four texts cannot be written as it is; empty when it can.
std::string CommonRefusal(const char* what, const Text& text) {
    if (HoldsLineBreak(text))
        return std::string("the ") + what + " holds a line break, which an INI file cannot hold";
    if (HoldsZero(text))
        return std::string("the ") + what + " holds character 0, which an INI file cannot hold";
    if (!AnsiCanHold(text))
        return std::string("the ") + what +
               " holds a character the ANSI code page (Windows-1252) cannot hold";
    if (text.size() > kLongestProfileText)
        return std::string("the ") + what +
               " is longer than the 32,766 characters the profile routines take";
    return std::string();
}

// The value in the form the profile routines give back whole.
Text StoredForm(const Text& value) {
    // Leaves early because front() and back() need at least one character.
    if (value.empty()) return value;
    const bool edge = value.front() <= u' ' || value.back() <= u' ';
    // The size test keeps a lone quotation mark from counting as a pair. A value 'a' with its own
    // marks is stored as "'a'", so losing the outer pair on reading gives 'a' back.
    const bool quoted = value.size() >= 2 && value.front() == value.back() &&
                        (value.front() == u'"' || value.front() == u'\'');
    return edge || quoted ? u"\"" + value + u"\"" : value;
}

}  // namespace

std::string IniRefusal(const Text& section, const Text& key, const Text& value,
                       const Text& file) {
    // The first reason found wins, so later tests run just while why is still empty.
    std::string why = CommonRefusal("section name", section);
    if (why.empty() && section.find_first_of(u"[]") != Text::npos)
        why = "the section name holds \"[\" or \"]\", which frame a section heading";
    if (why.empty()) why = CommonRefusal("key", UpperCase(key));
    if (why.empty() && key.find(u'=') != Text::npos)
        why = "the key holds \"=\", which ends a key in an INI file";
    // Blanks ahead of the bracket do not hide it: a key of two spaces and "[x" is refused too.
    if (why.empty() && FirstNonBlank(key) == u'[')
        why = "the key begins with \"[\", which would make its line a section heading";
    if (why.empty()) why = CommonRefusal("value", value);
    if (why.empty()) why = CommonRefusal("file name", file);
    return why;
}

void WriteIniValue(const Text& section, const Text& key, const Text& value,
                   const Text& file) {
    // Leaves without a word to the caller; one who wants the reason asks IniRefusal with the same
    // four texts.
    if (!IniRefusal(section, key, value, file).empty()) return;
    plat::WriteIniString(section, UpperCase(key), StoredForm(value), file);
}

// Whether a name reaches the profile routines as itself: a character the
// ANSI code page lacks would cross as "?" and name another entry, and
// character 0 would end it early.
bool CrossesWhole(const Text& text) {
    return AnsiCanHold(text) && !HoldsZero(text);
}

Text ReadIniValue(const Text& section, Text& key, const Text& file) {
    for (char16_t& c : key) c = plat::LowerChar(c);
    if (!CrossesWhole(section) || !CrossesWhole(key) || !CrossesWhole(file)) return Text();
    // One character more than the buffer's: the profile routines drop the
    // last character of a quoted value that would just fill their buffer,
    // so a stored value of 749 characters in its quotation marks needs
    // room for the closing mark to come back whole. The answer is then cut
    // to the 749 characters promised.
    Text value = plat::ReadIniString(section, key, Text(), file, kIniBufferChars + 1);
    if (value.size() > static_cast<std::size_t>(kIniBufferChars - 1))
        value.resize(static_cast<std::size_t>(kIniBufferChars - 1));
    return value;
}

}  // namespace aol
