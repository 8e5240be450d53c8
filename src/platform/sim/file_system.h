// The simulated desktop's file system: drives, folders and files with the
// attribute bits of the Windows file system, under the same rules.
//
// Paths are in the Windows form: "C:\folder\file.txt", with "/" also taken
// as a separator, "." and ".." resolved, and a path without a drive or a
// leading separator taken relative to the current folder. Names are matched
// without regard to letter case (in the ANSI code page) and keep the case
// they were made with; trailing dots and spaces of the last part (unless it
// is a pattern) are dropped, as Windows does. A new file system holds the drive C: with the
// folder C:\WINDOWS, and its current folder is C:\.
//
// The rules the system applies, and so these:
//   - a new file, and a file created afresh over an old one, has the archive
//     bit (32) only;
//   - creating a file afresh fails over a read-only, hidden or system file,
//     over a folder and where the folder does not exist;
//   - a file is changed in place (the profile routines) unless it is
//     read-only; it keeps its attributes;
//   - reading works on any file, hidden and system ones included, never on
//     a folder.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/types.h"

namespace aol::sim {

// Attribute bits as the Windows file system gives them.
constexpr std::uint32_t kReadOnly = 1;
constexpr std::uint32_t kHidden = 2;
constexpr std::uint32_t kSystem = 4;
constexpr std::uint32_t kFolder = 16;
constexpr std::uint32_t kArchive = 32;

class FileSystem {
public:
    FileSystem();

    // The full path a path names ("C:\Data\a.txt", in the case given), or
    // nothing for a path that cannot name a file (empty, another drive's
    // form the file system does not know, a bad character).
    std::optional<Ansi> FullPath(const Ansi& path) const;

    Ansi CurrentFolder() const;
    bool SetCurrentFolder(const Ansi& path);
    // Where a profile file named without a folder lives.
    Ansi WindowsFolder() const;

    // Makes a folder (its parent must exist). True when it exists afterwards.
    bool MakeFolder(const Ansi& path);
    // Removes a file, or an empty folder. Fails for a read-only file and for
    // a file that is open.
    bool Remove(const Ansi& path);

    // The bits of a file or folder, or -1 when there is none.
    std::int32_t Attributes(const Ansi& path) const;
    // Gives a file or folder exactly these bits (the folder bit stays what
    // it is).
    bool SetAttributes(const Ansi& path, std::uint32_t bits);

    // A file's bytes, or nothing for a folder or a missing file.
    std::optional<Ansi> Contents(const Ansi& path) const;
    // Creates the file afresh with these bytes, as a program's write does.
    bool Create(const Ansi& path, const Ansi& bytes);
    // Replaces a file's bytes in place (created when missing).
    bool Rewrite(const Ansi& path, const Ansi& bytes);

    // A directory search: the entries of the folder whose names the last
    // part of the pattern matches (* any run of characters, ? any one, *.*
    // every name; as the system's search, also their older forms "<" for *,
    // ">" for ? and the double quotation mark for ".", which no name may
    // hold), in the folder's order (by name), with their bits. A
    // pattern that ends in a separator, or has a wildcard before its last
    // part, matches nothing.
    struct Entry {
        Ansi name;
        std::uint32_t attributes = 0;
    };
    std::vector<Entry> Search(const Ansi& pattern) const;

    // Sequential access. Handles are never 0; 0 is a failed open.
    std::uintptr_t OpenForReading(const Ansi& path);
    std::uintptr_t OpenForWriting(const Ansi& path);
    std::size_t Read(std::uintptr_t handle, void* buffer, std::size_t size);
    bool Write(std::uintptr_t handle, const void* bytes, std::size_t size);
    bool Close(std::uintptr_t handle);
    // Files opened and not closed yet (tests check that routines close).
    int OpenCount() const;

private:
    struct Node {
        Ansi name;  // the last part, in the case it was made with
        bool folder = false;
        std::uint32_t attributes = 0;
        Ansi bytes;
    };
    struct Opened {
        std::string key;
        bool writing = false;
        std::size_t position = 0;
    };

    // A path as the key of its node (folded case) and its shown form, or
    // nothing for a bad path. endsInSeparator tells whether it ended in "\".
    struct Resolved {
        std::string key;
        Ansi shown;
        bool endsInSeparator = false;
    };
    std::optional<Resolved> Resolve(const Ansi& path, bool allowWildcards) const;
    Node* FindNode(const std::string& key);
    const Node* FindNode(const std::string& key) const;
    bool ParentIsFolder(const std::string& key) const;
    bool IsOpen(const std::string& key) const;

    std::map<std::string, Node> nodes_;
    std::string current_;  // key of the current folder
    std::map<std::uintptr_t, Opened> opened_;
    std::uintptr_t nextHandle_ = 0x2000;
};

}  // namespace aol::sim
