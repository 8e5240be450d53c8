/*
 * Each action joins its SendChecked calls with &&, so the first message that gets no answer ends
 * it and a hung client costs one wait, not two.
 */
#include "client/answered.h"

#include "client/window_model.h"
#include "platform/messages.h"
#include "platform/platform.h"

namespace aol {

bool ClickIconAnswered(Hwnd icon) {
    return SendChecked(icon, msg::WM_LBUTTONDOWN, 0, 0, nullptr) &&
           SendChecked(icon, msg::WM_LBUTTONUP, 0, 0, nullptr);
}

bool PressSpaceAnswered(Hwnd button) {
    return SendChecked(button, msg::WM_KEYDOWN, msg::VK_SPACE, 0, nullptr) &&
           SendChecked(button, msg::WM_KEYUP, msg::VK_SPACE, 0, nullptr);
}

bool ClientAnswers(Hwnd window) {
    return SendChecked(window, msg::WM_GETTEXTLENGTH, 0, 0, nullptr);
}

bool ReadTextWithin(Hwnd control, double seconds, Text* text) {
    if (text != nullptr) text->clear();
    // Written as !(seconds > 0) so that a value that is not a number is refused along with zero
    // and negatives.
    if (control == 0 || !(seconds > 0)) return false;
    return plat::ReadWholeText(control, text, seconds);
}

}  // namespace aol
