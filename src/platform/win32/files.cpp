// Directory searches, file attributes and sequential files, straight onto
// kernel32. Paths cross in the wide form, so the system is given exactly the
// name the program holds: in the ANSI code page a character outside it
// would become "?", a wildcard that names a neighbour.
#include <string>

#include "platform/win32/win32.h"
#include "platform/codepage.h"

namespace aol::plat {

namespace {

constexpr DWORD kKeptBits = FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_HIDDEN |
                            FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_DIRECTORY |
                            FILE_ATTRIBUTE_ARCHIVE;
constexpr DWORD kNotPlain =
    FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_DIRECTORY;

FileHandle FromFile(HANDLE file) {
    return file == INVALID_HANDLE_VALUE ? 0 : reinterpret_cast<FileHandle>(file);
}
HANDLE ToFile(FileHandle file) { return reinterpret_cast<HANDLE>(file); }

// The path as the system's wide functions take it (UTF-16 both sides). A
// path holding character 0 would name the file before it: it names none.
std::wstring Wide(const Text& path) {
    if (path.find(u'\0') != Text::npos) return std::wstring();
    return std::wstring(path.begin(), path.end());
}
Text FromWide(const wchar_t* name) {
    Text out;
    for (; *name != 0; ++name) out.push_back(static_cast<char16_t>(*name));
    return out;
}

}  // namespace

Text FindPlainFile(const Text& path) {
    if (path.empty()) return Text();
    const std::wstring pattern = Wide(path);
    if (pattern.empty()) return Text();
    WIN32_FIND_DATAW found{};
    HANDLE search = ::FindFirstFileW(pattern.c_str(), &found);
    if (search == INVALID_HANDLE_VALUE) return Text();
    Text name;
    do {
        if ((found.dwFileAttributes & kNotPlain) == 0) {
            name = FromWide(found.cFileName);
            break;
        }
    } while (::FindNextFileW(search, &found));
    ::FindClose(search);
    return name;
}

std::int32_t FileAttributeBits(const Text& path) {
    const std::wstring name = Wide(path);
    const DWORD bits = ::GetFileAttributesW(name.c_str());
    if (bits == INVALID_FILE_ATTRIBUTES) return -1;
    // FILE_ATTRIBUTE_NORMAL, alone, is the system's word for "none".
    return static_cast<std::int32_t>(bits & kKeptBits);
}

bool SetFileAttributeBits(const Text& path, std::uint32_t bits) {
    const std::wstring name = Wide(path);
    DWORD wanted = bits & (kKeptBits & ~FILE_ATTRIBUTE_DIRECTORY);
    if (wanted == 0) wanted = FILE_ATTRIBUTE_NORMAL;
    return ::SetFileAttributesW(name.c_str(), wanted) != FALSE;
}

FileHandle OpenFileForReading(const Text& path) {
    const std::wstring name = Wide(path);
    return FromFile(::CreateFileW(name.c_str(), GENERIC_READ,
                                  FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                  OPEN_EXISTING, FILE_FLAG_SEQUENTIAL_SCAN, nullptr));
}

FileHandle OpenFileForWriting(const Text& path) {
    const std::wstring name = Wide(path);
    return FromFile(::CreateFileW(name.c_str(), GENERIC_WRITE, FILE_SHARE_READ, nullptr,
                                  CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr));
}

std::size_t ReadFileBytes(FileHandle file, void* buffer, std::size_t size) {
    if (file == 0 || buffer == nullptr || size == 0) return 0;
    DWORD read = 0;
    const DWORD wanted = size > 0x40000000u ? 0x40000000u : static_cast<DWORD>(size);
    if (!::ReadFile(ToFile(file), buffer, wanted, &read, nullptr)) return 0;
    return read;
}

bool WriteFileBytes(FileHandle file, const void* bytes, std::size_t size) {
    if (file == 0) return false;
    const char* from = static_cast<const char*>(bytes);
    while (size > 0) {
        const DWORD chunk = size > 0x40000000u ? 0x40000000u : static_cast<DWORD>(size);
        DWORD written = 0;
        if (!::WriteFile(ToFile(file), from, chunk, &written, nullptr) || written == 0)
            return false;
        from += written;
        size -= written;
    }
    return true;
}

bool CloseOpenedFile(FileHandle file) {
    if (file == 0) return false;
    return ::CloseHandle(ToFile(file)) != FALSE;
}

}  // namespace aol::plat
