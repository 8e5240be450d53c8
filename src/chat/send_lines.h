// Saying a text of several lines in the open chat room at a steady pace.
#pragma once

#include <cstddef>

#include "platform/types.h"

namespace aol {

// Lines of this many characters or fewer are not said.
constexpr std::size_t kShortestSkippedLine = 3;
// Longer lines are cut to this many characters; the rest is dropped.
constexpr std::size_t kLongestChatLine = 92;

// One chat line per line of the text (lines end at character 13; CR LF works
// the same). A line said is followed by a pause of 1 second; every fourth
// line of the text, said or not, by a further pause of 0 seconds. Nothing is
// said, and nothing waits, without a chat room or for an empty text. Each
// line is one ChatSend, under the client's lock for that line only: other
// programs may say their lines during the pauses.
void ChatSendLines(const Text& text);

}  // namespace aol
