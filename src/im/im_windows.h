// The client's open instant-message conversation windows: finding one,
// reading its conversation, its other party and its last message, and
// answering in it.
#pragma once

#include "platform/types.h"

namespace aol {

// The phrase that marks a conversation window's caption.
extern const Text kInstantMessagePhrase;  // "Instant Message"

// Whether a caption is a conversation window's: "Instant Message" (exact,
// case included) occurs first at its first, second or third character.
bool IsIMCaption(const Text& caption);

// The first client window whose caption passes IsIMCaption, in the window
// manager's order; 0 when none is open.
Hwnd FindIMWindow();

// The whole text of the conversation window's view (its first rich-text
// box); empty when no conversation window is open.
Text GetIMText();

// The other party: the caption after its first colon, less the one
// character after the colon; empty without a colon or with nothing after it.
Text GetIMSender();

// The last message of the conversation: the text after its last tab, less
// the one character after the tab and the text's last character. Without a
// tab, the whole text less its first and last characters; empty when that
// leaves nothing.
Text GetLastIM();

// Types the text into the conversation window's entry field (its second
// rich-text box), lets pending messages run once and clicks its ninth icon.
// Does nothing without a conversation window; clicks nothing when it has
// fewer than nine icons, nor when the client did not take the text within
// ClientWaitLimit (the field would send what it held before). Does not wait
// or check that the message went out.
void ReplyIM(const Text& text);

}  // namespace aol
