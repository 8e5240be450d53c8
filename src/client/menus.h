// Commands of the client's menu bar (the frame's window menu), chosen by
// position or by the text of the item.
#pragma once

#include <cstdint>

#include "platform/types.h"

namespace aol {

// Runs the item at itemPosition of the menu at menuPosition (both from 0) by
// sending WM_COMMAND with its command identifier to the frame. Nothing is
// sent when the frame, the menu or the item is missing, when the item opens
// a further menu or is a separator, or when the menu bar cannot be read.
void RunMenuCommand(std::int32_t menuPosition, std::int32_t itemPosition);

// Runs the first item, menu by menu and top to bottom, whose text (access-key
// ampersands and shortcut included, at most 99 characters) contains the given
// text, both lower-cased. Items that open a further menu and separators are
// passed over. Nothing happens when no item matches.
void RunMenuByText(const Text& text);

}  // namespace aol
