// Window areas, the screen's width and its twips per pixel, through user32
// and the screen's device context.
#include "platform/win32/win32.h"

namespace aol::plat {

using win32::ToHwnd;

bool WindowArea(Hwnd window, WindowRect* area) {
    if (window == 0 || area == nullptr) return false;
    RECT r{};
    if (!::IsWindow(ToHwnd(window)) || !::GetWindowRect(ToHwnd(window), &r)) return false;
    area->left = r.left;
    area->top = r.top;
    area->width = r.right - r.left;
    area->height = r.bottom - r.top;
    return true;
}

int ScreenWidth() { return ::GetSystemMetrics(SM_CXSCREEN); }

// 1440 twips to the inch over the screen's logical pixels per inch (15 at
// 96 dots per inch).
double TwipsPerPixel(bool vertical) {
    HDC screen = ::GetDC(nullptr);
    int perInch = 0;
    if (screen != nullptr) {
        perInch = ::GetDeviceCaps(screen, vertical ? LOGPIXELSY : LOGPIXELSX);
        ::ReleaseDC(nullptr, screen);
    }
    if (perInch <= 0) perInch = 96;
    return 1440.0 / perInch;
}

}  // namespace aol::plat
