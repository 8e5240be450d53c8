#include "members/error_window.h"

#include "client/primitives.h"
#include "client/window_model.h"
#include "platform/platform.h"
#include "text/text.h"

namespace aol {
namespace {

const Text kErrorCaption = u"Error";
constexpr const char* kView = "_AOL_View";
constexpr std::int32_t kHeadingLines = 2;

}  // namespace

Hwnd FindErrorWindow() {
    const Hwnd area = FindClientArea();
    return area != 0 ? plat::FindChildWindow(area, 0, cls::kChild, &kErrorCaption) : 0;
}

Hwnd FindErrorView(Hwnd errorWindow) { return FindChild(errorWindow, kView); }

std::int32_t ErrorCount() {
    const Hwnd window = FindErrorWindow();
    if (window == 0) return 0;
    // A view that did not answer is as no error window; a missing view reads
    // as the empty text.
    const Hwnd view = FindErrorView(window);
    Text text;
    if (view != 0 && !ReadText(view, &text)) return 0;
    return CountLines(text) - kHeadingLines;
}

Text ErrorName(std::int32_t n) {
    if (n < 1) return Text();
    const Hwnd window = FindErrorWindow();
    if (window == 0) return Text();
    Text text;
    if (!ReadText(FindErrorView(window), &text)) return Text();
    if (CountLines(text) - kHeadingLines < n) return Text();

    // One pass over the text for the count and one to the line: linear in
    // the text, whatever n is.
    const Text line = GetLine(text, n + kHeadingLines);
    const std::size_t dash = line.find(u'-');
    if (dash == Text::npos || dash < 1) return Text();
    return line.substr(0, dash - 1);
}

}  // namespace aol
