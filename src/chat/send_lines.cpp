#include "chat/send_lines.h"

#include <vector>

#include "chat/chat_room.h"
#include "client/primitives.h"
#include "text/text.h"

namespace aol {

void ChatSendLines(const Text& text) {
    if (FindChatRoom() == 0) return;
    if (text.empty()) return;
    const std::vector<Text> lines = SplitLines(text);
    int counter = 1;
    for (const Text& line : lines) {
        if (line.size() > kShortestSkippedLine) {
            // Each line finds the room afresh: it goes to whatever room is
            // open when it is said.
            ChatSend(line.size() > kLongestChatLine ? line.substr(0, kLongestChatLine) : line);
            Pause(1);
        }
        ++counter;
        if (counter > 4) {
            counter = 1;
            Pause(0);
        }
    }
}

}  // namespace aol
