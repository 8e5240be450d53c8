// The AFK window's layout in twips (1440 to the inch), as both faces build
// it, and the conversion to pixels at a given number of dots per inch.
#pragma once

namespace aol {

struct TwipRect {
    int left, top, width, height;
};

namespace layout {
// The window's place on the screen and the size of its inside area.
constexpr TwipRect kForm1{3090, 1410, 1815, 825};
constexpr TwipRect kText1{120, 120, 1575, 315};
constexpr TwipRect kCommand1{120, 480, 735, 255};
constexpr TwipRect kCommand2{960, 480, 735, 255};
// Below the inside area's lower edge: never seen on the window.
constexpr TwipRect kLabel1{1560, 840, 1215, 495};
// Text1's font: Arial, 8.25 points, normal weight.
constexpr const char* kText1Font = "Arial";
constexpr double kText1Points = 8.25;
}  // namespace layout

// pixels = twips * dpi / 1440, rounded to the nearest pixel.
constexpr int TwipsToPixels(int twips, int dpi) {
    return (twips * dpi + (twips >= 0 ? 720 : -720)) / 1440;
}

}  // namespace aol
