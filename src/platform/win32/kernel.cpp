// Another process's memory and the profile (INI file) routines, through
// kernel32.
#include "platform/win32/win32.h"
#include "platform/codepage.h"

#include <vector>

namespace aol::plat {

using win32::FromHandle;
using win32::ToHandle;

// The handle belongs to the caller, who gives it back through CloseProcess; ReadClientMemory works
// with it only if access included PROCESS_VM_READ.
ProcessHandle OpenClientProcess(std::uint32_t access, bool inherit,
                          std::uint32_t processId) {
    if (processId == 0) return 0;
    return FromHandle(::OpenProcess(access, inherit ? TRUE : FALSE, processId));
}

bool ReadClientMemory(ProcessHandle process, std::uint32_t address,
                       void* buffer, std::size_t size) {
    if (process == 0 || buffer == nullptr) return false;
    // Reading nothing succeeds without a system call, but only after the handle and buffer have
    // passed their check.
    if (size == 0) return true;
    SIZE_T read = 0;
    // The 32-bit address is widened without a sign, so 0x80001000 stays 0x80001000 in a 64-bit
    // build.
    const void* from = reinterpret_cast<const void*>(static_cast<UINT_PTR>(address));
    // A short read counts as a failure; the buffer may then be partly overwritten.
    return ::ReadProcessMemory(ToHandle(process), from, buffer, size, &read) != FALSE &&
           read == size;
}

bool CloseProcess(ProcessHandle handle) {
    if (handle == 0) return false;
    return ::CloseHandle(ToHandle(handle)) != FALSE;
}

Text ReadIniString(const Text& section, const Text& key,
                             const Text& defaultValue, const Text& file,
                             int bufferChars) {
    if (bufferChars <= 0) return Text();
    const Ansi sectionBytes = ToAnsi(section);
    const Ansi keyBytes = ToAnsi(key);
    const Ansi defaultBytes = ToAnsi(defaultValue);
    const Ansi fileBytes = ToAnsi(file);
    std::vector<char> buffer(static_cast<std::size_t>(bufferChars) + 1, '\0');
    DWORD copied = ::GetPrivateProfileStringA(
        sectionBytes.c_str(), keyBytes.c_str(), defaultBytes.c_str(), buffer.data(),
        static_cast<DWORD>(bufferChars), fileBytes.c_str());
    // The bufferChars count includes the terminator: with 5, "abcdef" comes back as "abcd", and
    // with 1 the answer is empty.
    if (copied > static_cast<DWORD>(bufferChars - 1))
        copied = static_cast<DWORD>(bufferChars - 1);
    return FromAnsi(Ansi(buffer.data(), copied));
}

// The system deletes a key given a null value and a section given a null key. c_str() is never
// null, so an empty value is stored as empty and the key stays.
bool WriteIniString(const Text& section, const Text& key,
                               const Text& value, const Text& file) {
    const Ansi sectionBytes = ToAnsi(section);
    const Ansi keyBytes = ToAnsi(key);
    const Ansi valueBytes = ToAnsi(value);
    const Ansi fileBytes = ToAnsi(file);
    return ::WritePrivateProfileStringA(sectionBytes.c_str(), keyBytes.c_str(),
                                        valueBytes.c_str(), fileBytes.c_str()) != FALSE;
}

}  // namespace aol::plat
