// Text1 shows what the room will get. The window's lines read the reason
// through the window manager in the ANSI code page, as a typed character
// reaches the box; a pasted text keeps characters the page lacks, and would
// show one thing and say another. After every change of the box's text the
// faces put it back as the page holds it (what typing would have given),
// keeping the selection where it was.
#pragma once

#include <cstddef>
#include <optional>

#include "platform/types.h"

namespace aol {

struct Text1Content {
    Text text;
    std::size_t selStart = 0;
    std::size_t selEnd = 0;
};

// The content as the room gets it, or nothing when it shows that already.
std::optional<Text1Content> AsTheRoomGetsIt(const Text1Content& shown);

}  // namespace aol
