// Sounds through the Windows multimedia library.
#include "platform/win32/win32.h"
#include "platform/codepage.h"

namespace aol::plat {

bool PlaySoundFile(const Text& file, unsigned flags) {
    const Ansi name = ToAnsi(file);
    return ::sndPlaySoundA(name.c_str(), flags) != FALSE;
}

std::uint32_t SendMediaCommand(const Text& command) {
    const Ansi bytes = ToAnsi(command);
    // The answer buffer is the text "0" with a length of 0: no answer is
    // wanted, and none is written.
    char answer[2] = {'0', '\0'};
    return static_cast<std::uint32_t>(::mciSendStringA(bytes.c_str(), answer, 0, nullptr));
}

}  // namespace aol::plat
