// The simulated desktop: profile (INI) files as the system's profile
// routines read and write them, as text files of the desktop's file system;
// sounds played and media commands.
//
// A profile file is lines: "[section]" headings and "key=value" lines. What
// the routines do, and so this store:
//   - sections and keys match without regard to letter case, and spaces and
//     tabs around the names given and around names and values in the file
//     do not count;
//   - only the first section of a name counts: a second heading of the same
//     name is neither read nor written;
//   - a value read loses one pair of matching quotation marks (" or ')
//     around it;
//   - a write changes one line or adds one and keeps every other line (and
//     an existing key's name as the file has it); a new key goes after the
//     last line of its section, a new section at the end of the file; the
//     file is written with CR LF line ends;
//   - a file named without a folder lives in the Windows folder;
//   - a write to a read-only file, or where the folder does not exist,
//     fails.
#include "platform/sim/desktop_state.h"

namespace aol::sim {

using namespace detail;

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\v' || c == '\f' || c == '\x1a'; }

Ansi TrimLeft(const Ansi& text) {
    std::size_t start = 0;
    while (start < text.size() && IsBlank(text[start])) ++start;
    return text.substr(start);
}

Ansi Trim(const Ansi& text) {
    Ansi out = TrimLeft(text);
    while (!out.empty() && IsBlank(out.back())) out.pop_back();
    return out;
}

// Letter case folded in the ANSI code page (A-Z and the accented capitals).
std::string Fold(const Ansi& text) {
    std::string out = text;
    for (char& c : out) {
        const auto b = static_cast<unsigned char>(c);
        if ((b >= 'A' && b <= 'Z') || (b >= 0xC0 && b <= 0xDE && b != 0xD7)) {
            c = static_cast<char>(b + 0x20);
        } else if (b == 0x8A || b == 0x8C || b == 0x8E) {
            c = static_cast<char>(b + 0x10);
        } else if (b == 0x9F) {
            c = static_cast<char>(0xFF);
        }
    }
    return out;
}

bool SameName(const Ansi& a, const Ansi& b) { return Fold(Trim(a)) == Fold(Trim(b)); }

// Lines ended by CR LF, LF or a lone CR; a last line without an end counts.
std::vector<Ansi> SplitLines(const Ansi& bytes) {
    std::vector<Ansi> lines;
    Ansi line;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const char c = bytes[i];
        if (c == '\r' || c == '\n') {
            lines.push_back(line);
            line.clear();
            if (c == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') ++i;
        } else {
            line.push_back(c);
        }
    }
    if (!line.empty()) lines.push_back(line);
    return lines;
}

Ansi JoinLines(const std::vector<Ansi>& lines) {
    Ansi out;
    for (const Ansi& line : lines) out += line + "\r\n";
    return out;
}

// A section heading: "[name]", the name without the spaces around it.
bool SectionOf(const Ansi& line, Ansi* name) {
    const Ansi text = Trim(line);
    if (text.empty() || text[0] != '[') return false;
    const std::size_t close = text.rfind(']');
    *name = Trim(text.substr(1, close == std::string::npos || close == 0
                                    ? std::string::npos
                                    : close - 1));
    return true;
}

// A key line: "key=value", both without the spaces around them.
bool KeyOf(const Ansi& line, Ansi* key, Ansi* value) {
    const std::size_t equals = line.find('=');
    if (equals == std::string::npos) return false;
    *key = Trim(line.substr(0, equals));
    *value = Trim(line.substr(equals + 1));
    return true;
}

// Where a key stands in the first section of its name.
struct Place {
    bool sectionFound = false;
    std::size_t lastOfSection = 0;  // the section's last line that is not blank
    bool keyFound = false;
    std::size_t keyLine = 0;
    Ansi keyName;  // as the file has it
    Ansi value;
};

Place Locate(const std::vector<Ansi>& lines, const Ansi& section, const Ansi& key) {
    Place place;
    bool inside = false;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        Ansi name;
        if (SectionOf(lines[i], &name)) {
            if (inside) break;  // the first section of the name is the only one
            if (SameName(name, section)) {
                inside = true;
                place.sectionFound = true;
                place.lastOfSection = i;
            }
            continue;
        }
        if (!inside) continue;
        if (!Trim(lines[i]).empty()) place.lastOfSection = i;
        Ansi lineKey, lineValue;
        if (!place.keyFound && KeyOf(lines[i], &lineKey, &lineValue) &&
            SameName(lineKey, key)) {
            place.keyFound = true;
            place.keyLine = i;
            place.keyName = lineKey;
            place.value = lineValue;
        }
    }
    return place;
}

// Where the profile routines look for a file of this name.
Ansi ProfilePath(const FileSystem& files, const Ansi& file) {
    if (file.empty()) return files.WindowsFolder() + "\\win.ini";
    if (file.find_first_of("\\/:") == std::string::npos)
        return files.WindowsFolder() + "\\" + file;
    return file;
}

}  // namespace

// ---- Profiles, sounds -------------------------------------------------------------

std::optional<Ansi> Desktop::ProfileGet(const Ansi& file, const Ansi& section,
                                        const Ansi& key, int bufferChars) const {
    std::optional<Ansi> bytes = impl_->files.Contents(ProfilePath(impl_->files, file));
    if (!bytes) return std::nullopt;
    const Place place = Locate(SplitLines(*bytes), section, key);
    if (!place.keyFound) return std::nullopt;
    const Ansi& value = place.value;
    const bool quoted = value.size() >= 2 && (value[0] == '"' || value[0] == '\'') &&
                        value.back() == value[0];
    if (bufferChars <= 0) return quoted ? value.substr(1, value.size() - 2) : value;
    const auto room = static_cast<std::size_t>(bufferChars - 1);
    if (!quoted) return value.substr(0, room);
    const Ansi inside = value.substr(1);  // the closing mark still on
    Ansi copied = inside.substr(0, room);
    if (static_cast<std::size_t>(bufferChars) >= inside.size() && !copied.empty())
        copied.pop_back();
    return copied;
}

bool Desktop::ProfileSet(const Ansi& file, const Ansi& section, const Ansi& key,
                         const Ansi& value) {
    const Ansi path = ProfilePath(impl_->files, file);
    std::vector<Ansi> lines = SplitLines(impl_->files.Contents(path).value_or(Ansi()));
    const Place place = Locate(lines, section, key);
    const Ansi written = value.size() > kProfileLongestValue ? Ansi() : TrimLeft(value);
    if (place.keyFound) {
        lines[place.keyLine] = place.keyName + "=" + written;
    } else if (place.sectionFound) {
        lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(place.lastOfSection + 1),
                     Trim(key) + "=" + written);
    } else {
        lines.push_back("[" + Trim(section) + "]");
        lines.push_back(Trim(key) + "=" + written);
    }
    return impl_->files.Rewrite(path, JoinLines(lines));
}

std::vector<Ansi>& Desktop::SoundsPlayed() { return impl_->sounds; }
std::vector<Ansi>& Desktop::MciCommands() { return impl_->mci; }

}  // namespace aol::sim
