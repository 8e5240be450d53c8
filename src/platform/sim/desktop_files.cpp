// The simulated desktop's file system: paths in the Windows form, folders,
// files with their attribute bits, directory searches and sequential access,
// under the rules of the Windows file system (see file_system.h).
#include "platform/sim/file_system.h"

#include <algorithm>
#include <cstring>

namespace aol::sim {

namespace {

constexpr char kSeparator = '\\';
// The bits SetAttributes takes from a caller. The folder bit is left out, so a file can't be
// turned into a folder or back.
constexpr std::uint32_t kSettable = kReadOnly | kHidden | kSystem | kArchive;
// An existing file with any of these bits can't be replaced by Create; the archive bit alone
// doesn't prevent it.
constexpr std::uint32_t kNoFreshCreate = kReadOnly | kHidden | kSystem;

// Letter case folded as the file system compares names, in the ANSI code
// page: A-Z, the accented capitals, and S, Z, OE with caron and Y with
// diaeresis.
char FoldByte(char c) {
    // Plain char may be signed, and accented letters would then be negative and miss the ranges
    // below.
    const auto b = static_cast<unsigned char>(c);
    if (b >= 'A' && b <= 'Z') return static_cast<char>(b + 0x20);
    // 0xD7 lies among the capitals but is the multiplication sign, which has no small form.
    if (b >= 0xC0 && b <= 0xDE && b != 0xD7) return static_cast<char>(b + 0x20);
    if (b == 0x8A || b == 0x8C || b == 0x8E) return static_cast<char>(b + 0x10);
    // This pair lies 0x60 apart, so neither offset above fits it.
    if (b == 0x9F) return static_cast<char>(0xFF);
    return c;
}

// Replaces byte for byte, so the folded text has the same length and the same separator positions
// as the original.
std::string Fold(const Ansi& text) {
    std::string out = text;
    for (char& c : out) c = FoldByte(c);
    return out;
}

bool IsWildcard(char c) { return c == '*' || c == '?'; }

// The older forms of the wildcards that a directory search also takes
// (">" for "?", "<" for "*", the double quotation mark for "."), though no
// name may hold them.
bool IsOlderWildcard(char c) { return c == '>' || c == '<' || c == '"'; }

// A search pattern with the older forms written as the plain ones.
std::string PlainWildcards(std::string pattern) {
    for (char& c : pattern) {
        if (c == '>') c = '?';
        else if (c == '<') c = '*';
        else if (c == '"') c = '.';
    }
    return pattern;
}

// Characters no name may hold.
bool BadNameCharacter(char c) {
    // Without the unsigned cast, accented letters would count as below 32 and be refused where
    // char is signed. The plain wildcards aren't listed here, because Resolve decides on them by
    // their place in the path.
    const auto b = static_cast<unsigned char>(c);
    return b < 32 || c == '<' || c == '>' || c == ':' || c == '"' || c == '|';
}

// * matches any run of characters (none included), ? any one; both already
// folded.
bool GlobMatch(const std::string& pattern, const std::string& name) {
    // Remembers only the latest star and the place in the name to retry from. For "*ab" and "aab"
    // the star first takes nothing, the "b" fails against the second "a", and the retry with the
    // star taking one letter succeeds.
    std::size_t p = 0, n = 0, star = std::string::npos, resume = 0;
    while (n < name.size()) {
        if (p < pattern.size() && (pattern[p] == '?' || pattern[p] == name[n])) {
            ++p;
            ++n;
        } else if (p < pattern.size() && pattern[p] == '*') {
            star = p++;
            resume = n;
        } else if (star != std::string::npos) {
            p = star + 1;
            n = ++resume;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == '*') ++p;
    // The name is used up here, so the match holds only if nothing but stars was left of the
    // pattern.
    return p == pattern.size();
}

// As Windows matches: a name without a dot also matches as if it ended in
// one, so "*.*" finds every name and "*." the names without an extension.
bool NameMatches(const std::string& pattern, const std::string& name) {
    if (GlobMatch(pattern, name)) return true;
    return name.find('.') == std::string::npos && GlobMatch(pattern, name + ".");
}

// "c:\windows" gives "c:", and a bare drive gives an empty key, for which no node exists.
std::string ParentKey(const std::string& key) {
    const std::size_t cut = key.rfind(kSeparator);
    return cut == std::string::npos ? std::string() : key.substr(0, cut);
}

}  // namespace

// Nodes are kept under their folded full path without a closing separator, while the name inside
// keeps its letter case for display. The drive is a folder node too, under "c:".
FileSystem::FileSystem() {
    Node root;
    root.name = "C:";
    root.folder = true;
    root.attributes = kFolder;
    nodes_.emplace("c:", root);
    Node windows;
    windows.name = "WINDOWS";
    windows.folder = true;
    windows.attributes = kFolder;
    nodes_.emplace("c:\\windows", windows);
    current_ = "c:";
}

// Turns any accepted path into a folded key for lookup and a full path for display. The named file
// or folder need not exist, but the drive must. Wildcards pass only in the last part, and only if
// allowed.
std::optional<FileSystem::Resolved> FileSystem::Resolve(const Ansi& given,
                                                        bool allowWildcards) const {
    if (given.empty()) return std::nullopt;
    Ansi path = given;
    std::replace(path.begin(), path.end(), '/', kSeparator);
    if (path.size() >= 2 && path[0] == kSeparator && path[1] == kSeparator)
        return std::nullopt;  // network paths are not on this desktop

    // The folder the path starts from, as the names of its parts.
    std::string base = current_;
    Ansi rest = path;
    const auto first = static_cast<unsigned char>(path[0]);
    if (path.size() >= 2 && path[1] == ':' &&
        ((first >= 'A' && first <= 'Z') || (first >= 'a' && first <= 'z'))) {
        const std::string drive = Fold(path.substr(0, 2));
        rest = path.substr(2);
        // A drive letter alone doesn't mean the root. With "c:\windows" current, "c:notes" becomes
        // "c:\windows\notes", while "c:\notes" starts from the drive.
        if (current_.compare(0, 2, drive) != 0 || (!rest.empty() && rest[0] == kSeparator))
            base = drive;
    } else if (path[0] == kSeparator) {
        base = current_.substr(0, 2);
    }
    if (FindNode(base.substr(0, 2)) == nullptr) return std::nullopt;  // no such drive

    std::vector<Ansi> parts;
    {
        // The parts of the base folder, in the case they were made with.
        std::string key = base.substr(0, 2);
        std::size_t at = 2;
        while (at < base.size()) {
            std::size_t next = base.find(kSeparator, at + 1);
            if (next == std::string::npos) next = base.size();
            key = base.substr(0, next);
            const Node* node = FindNode(key);
            // The current folder is stored folded, so its display names are fetched from the
            // nodes. If one of them has been removed since, the folded name stands in.
            parts.push_back(node ? node->name : base.substr(at + 1, next - at - 1));
            at = next;
        }
    }

    Resolved out;
    // Recorded here because the empty last piece is dropped below, and callers need it to refuse a
    // file name followed by a separator.
    out.endsInSeparator = !rest.empty() && rest.back() == kSeparator;
    std::vector<Ansi> pieces;
    std::size_t at = 0;
    // The bound includes the size, so an empty remainder still yields one empty piece and a
    // closing separator yields an empty last one.
    while (at <= rest.size()) {
        std::size_t next = rest.find(kSeparator, at);
        if (next == std::string::npos) next = rest.size();
        pieces.push_back(rest.substr(at, next - at));
        at = next + 1;
    }
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        Ansi piece = pieces[i];
        const bool last = i + 1 == pieces.size();
        // Closing dots and spaces aren't part of a name, so "notes. " means "notes". A pattern
        // keeps them, since the dot in "*." decides what it matches.
        if (last && piece.find_first_of("*?<>\"") == std::string::npos) {
            while (!piece.empty() && (piece.back() == '.' || piece.back() == ' ') &&
                   piece != "." && piece != "..") {
                piece.pop_back();
            }
        }
        if (piece.empty() || piece == ".") continue;
        if (piece == "..") {
            // At the root there is nothing to take off, so going further up stays there.
            if (!parts.empty()) parts.pop_back();
            continue;
        }
        for (char c : piece) {
            // This exception has to come first, because the next test refuses the older wildcards
            // as bad characters.
            if (allowWildcards && last && IsOlderWildcard(c)) continue;
            if (BadNameCharacter(c)) return std::nullopt;
            if (IsWildcard(c) && !(allowWildcards && last)) return std::nullopt;
        }
        parts.push_back(piece);
    }

    // The drive was looked up successfully above, so this pointer isn't null.
    const Node* drive = FindNode(base.substr(0, 2));
    out.key = base.substr(0, 2);
    out.shown = drive->name;
    for (const Ansi& part : parts) {
        // With "c:\windows" current, "..\Notes" ends as the key "c:\notes" and the display path
        // "C:\Notes". For the root the key stays "c:" and only the display path gets a separator.
        out.key += kSeparator + Fold(part);
        out.shown += kSeparator + part;
    }
    if (parts.empty()) out.shown += kSeparator;
    return out;
}

// Expects a key in the folded form Resolve builds; a path as the caller typed it may find nothing.
FileSystem::Node* FileSystem::FindNode(const std::string& key) {
    auto it = nodes_.find(key);
    return it == nodes_.end() ? nullptr : &it->second;
}

const FileSystem::Node* FileSystem::FindNode(const std::string& key) const {
    auto it = nodes_.find(key);
    return it == nodes_.end() ? nullptr : &it->second;
}

bool FileSystem::ParentIsFolder(const std::string& key) const {
    const Node* parent = FindNode(ParentKey(key));
    return parent != nullptr && parent->folder;
}

// Counts handles for reading as well as for writing.
bool FileSystem::IsOpen(const std::string& key) const {
    for (const auto& entry : opened_) {
        if (entry.second.key == key) return true;
    }
    return false;
}

std::optional<Ansi> FileSystem::FullPath(const Ansi& path) const {
    std::optional<Resolved> r = Resolve(path, false);
    if (!r) return std::nullopt;
    return r->shown;
}

Ansi FileSystem::CurrentFolder() const {
    // Resolving "." restores the letter case of the names, which the stored key has lost.
    std::optional<Resolved> r = Resolve(".", false);
    return r ? r->shown : Ansi("C:\\");
}

bool FileSystem::SetCurrentFolder(const Ansi& path) {
    std::optional<Resolved> r = Resolve(path, false);
    if (!r) return false;
    const Node* node = FindNode(r->key);
    if (node == nullptr || !node->folder) return false;
    // The key is stored, not the given path, because Resolve relies on the folded form that begins
    // with a two-character drive.
    current_ = r->key;
    return true;
}

Ansi FileSystem::WindowsFolder() const { return "C:\\WINDOWS"; }

bool FileSystem::MakeFolder(const Ansi& path) {
    std::optional<Resolved> r = Resolve(path, false);
    if (!r) return false;
    // A folder that is already there counts as success, a file of that name as failure. Only the
    // last folder of the path is made; its parent must exist.
    if (const Node* node = FindNode(r->key)) return node->folder;
    if (!ParentIsFolder(r->key)) return false;
    Node folder;
    folder.name = r->shown.substr(r->shown.rfind(kSeparator) + 1);
    folder.folder = true;
    folder.attributes = kFolder;
    nodes_.emplace(r->key, folder);
    return true;
}

bool FileSystem::Remove(const Ansi& path) {
    std::optional<Resolved> r = Resolve(path, false);
    if (!r || r->key.size() <= 2) return false;  // never a drive
    const Node* node = FindNode(r->key);
    // An open file can't be removed, so the handles that refer to it keep their node.
    if (node == nullptr || IsOpen(r->key)) return false;
    if (node->folder) {
        auto after = nodes_.upper_bound(r->key);
        const std::string inside = r->key + kSeparator;
        if (after != nodes_.end() && after->first.compare(0, inside.size(), inside) == 0)
            return false;  // not empty
    } else if ((node->attributes & kReadOnly) != 0) {
        return false;
    }
    nodes_.erase(r->key);
    return true;
}

std::int32_t FileSystem::Attributes(const Ansi& path) const {
    std::optional<Resolved> r = Resolve(path, false);
    if (!r) return -1;
    const Node* node = FindNode(r->key);
    // A file name followed by a separator names nothing; for a folder the separator makes no
    // difference.
    if (node == nullptr || (r->endsInSeparator && !node->folder)) return -1;
    return static_cast<std::int32_t>(node->attributes);
}

bool FileSystem::SetAttributes(const Ansi& path, std::uint32_t bits) {
    std::optional<Resolved> r = Resolve(path, false);
    if (!r) return false;
    Node* node = FindNode(r->key);
    if (node == nullptr || (r->endsInSeparator && !node->folder)) return false;
    // The given bits replace the old set and aren't added to it, so passing 0 clears all but the
    // folder bit.
    node->attributes = (bits & kSettable) | (node->folder ? kFolder : 0);
    return true;
}

std::optional<Ansi> FileSystem::Contents(const Ansi& path) const {
    std::optional<Resolved> r = Resolve(path, false);
    if (!r || r->endsInSeparator) return std::nullopt;
    const Node* node = FindNode(r->key);
    if (node == nullptr || node->folder) return std::nullopt;
    return node->bytes;
}

bool FileSystem::Create(const Ansi& path, const Ansi& bytes) {
    std::optional<Resolved> r = Resolve(path, false);
    if (!r || r->endsInSeparator || r->key.size() <= 2) return false;
    if (Node* node = FindNode(r->key)) {
        if (node->folder || (node->attributes & kNoFreshCreate) != 0) return false;
        for (const auto& entry : opened_) {
            // A file with an open writer can't be replaced, as emptying it would leave the
            // writer's position beyond the end. Readers don't prevent it; one that is past the new
            // end simply reads 0 bytes.
            if (entry.second.key == r->key && entry.second.writing) return false;
        }
        // The node keeps its stored name, so creating "README" over "readme" still shows "readme".
        node->bytes = bytes;
        node->attributes = kArchive;
        return true;
    }
    if (!ParentIsFolder(r->key)) return false;
    Node file;
    file.name = r->shown.substr(r->shown.rfind(kSeparator) + 1);
    file.attributes = kArchive;
    file.bytes = bytes;
    nodes_.emplace(r->key, file);
    return true;
}

bool FileSystem::Rewrite(const Ansi& path, const Ansi& bytes) {
    std::optional<Resolved> r = Resolve(path, false);
    if (!r || r->endsInSeparator) return false;
    Node* node = FindNode(r->key);
    // A missing file is created under Create's rules. An existing one keeps its attributes, and
    // only the read-only bit refuses the change, so hidden and system files can be rewritten.
    if (node == nullptr) return Create(path, bytes);
    if (node->folder || (node->attributes & kReadOnly) != 0) return false;
    node->bytes = bytes;
    return true;
}

// Answers the matches directly inside one folder, in the order of their folded names. An unusable
// pattern and a search without matches both give an empty list.
std::vector<FileSystem::Entry> FileSystem::Search(const Ansi& pattern) const {
    std::vector<Entry> found;
    std::optional<Resolved> r = Resolve(pattern, true);
    if (!r || r->endsInSeparator || r->key.size() <= 2) return found;
    const std::size_t cut = r->key.rfind(kSeparator);
    const std::string parent = r->key.substr(0, cut);
    // The key is already folded, as are the node keys, so the match ignores letter case.
    const std::string wanted = PlainWildcards(r->key.substr(cut + 1));
    const Node* folder = FindNode(parent);
    if (folder == nullptr || !folder->folder) return found;

    const std::string inside = parent + kSeparator;
    // Keys that begin with the same folder and separator lie next to each other in the ordered
    // map, so the walk can stop at the first one that doesn't.
    for (auto it = nodes_.lower_bound(inside);
         it != nodes_.end() && it->first.compare(0, inside.size(), inside) == 0; ++it) {
        const std::string name = it->first.substr(inside.size());
        if (name.find(kSeparator) != std::string::npos) continue;  // deeper down
        if (NameMatches(wanted, name)) found.push_back(Entry{it->second.name, it->second.attributes});
    }
    return found;
}

std::uintptr_t FileSystem::OpenForReading(const Ansi& path) {
    std::optional<Resolved> r = Resolve(path, false);
    if (!r || r->endsInSeparator) return 0;
    const Node* node = FindNode(r->key);
    if (node == nullptr || node->folder) return 0;
    // Handles count up and aren't given out again after Close; 0 is the answer for failure.
    const std::uintptr_t handle = nextHandle_++;
    opened_.emplace(handle, Opened{r->key, false, 0});
    return handle;
}

std::uintptr_t FileSystem::OpenForWriting(const Ansi& path) {
    // Create makes the file or empties the old one, so all its refusals apply here, a second
    // writer included. Since it resolved the same path, the result below is used unchecked.
    if (!Create(path, Ansi())) return 0;
    std::optional<Resolved> r = Resolve(path, false);
    const std::uintptr_t handle = nextHandle_++;
    opened_.emplace(handle, Opened{r->key, true, 0});
    return handle;
}

std::size_t FileSystem::Read(std::uintptr_t handle, void* buffer, std::size_t size) {
    auto it = opened_.find(handle);
    if (it == opened_.end() || it->second.writing || buffer == nullptr) return 0;
    const Node* node = FindNode(it->second.key);
    if (node == nullptr || it->second.position >= node->bytes.size()) return 0;
    // A read near the end is cut short: for a file of 10 bytes, reads of 8 give 8, then 2, then 0.
    // An unknown handle or one opened for writing also gives 0.
    const std::size_t n = std::min(size, node->bytes.size() - it->second.position);
    std::memcpy(buffer, node->bytes.data() + it->second.position, n);
    it->second.position += n;
    return n;
}

bool FileSystem::Write(std::uintptr_t handle, const void* bytes, std::size_t size) {
    auto it = opened_.find(handle);
    if (it == opened_.end() || !it->second.writing) return false;
    Node* node = FindNode(it->second.key);
    if (node == nullptr) return false;
    // Tested before the pointer, so writing nothing from a null pointer succeeds.
    if (size == 0) return true;
    if (bytes == nullptr) return false;
    // At the end of the contents this appends. Bytes go straight into the node, so other readers
    // see them before Close.
    node->bytes.replace(it->second.position, size, static_cast<const char*>(bytes), size);
    it->second.position += size;
    return true;
}

// Nothing is left to write out here. False means the handle wasn't open, as on a second call.
bool FileSystem::Close(std::uintptr_t handle) { return opened_.erase(handle) != 0; }

int FileSystem::OpenCount() const { return static_cast<int>(opened_.size()); }

}  // namespace aol::sim
