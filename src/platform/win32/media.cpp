// Sounds through the Windows multimedia library.
#include "platform/win32/win32.h"
#include "platform/codepage.h"

namespace aol::plat {

bool PlaySoundFile(const Text& file, unsigned flags) {
    const Ansi name = ToAnsi(file);
    return ::sndPlaySoundA(name.c_str(), flags) != FALSE;
}

// No answer is wanted: no return buffer and no callback window.
std::uint32_t SendMediaCommand(const Text& command) {
    const Ansi bytes = ToAnsi(command);
    return static_cast<std::uint32_t>(::mciSendStringA(bytes.c_str(), nullptr, 0, nullptr));
}

}  // namespace aol::plat
