// The line-by-line restyling routines that keep the window responsive let
// pending window messages run once per line; the others never do.
#include <gtest/gtest.h>

#include "platform/sim/desktop.h"
#include "text/text.h"

namespace aol {
namespace {

TEST(TextYield, IndentAndFlipLetMessagesRunOncePerLine) {
    auto& desk = sim::Desktop::Reset();
    Text text = u"a\rb\rc";
    int before = desk.Passes();
    IndentLines(text);
    EXPECT_EQ(desk.Passes() - before, 4);  // three lines and the extra empty one
    text = u"a\rb\rc";
    before = desk.Passes();
    FlipText(text);
    EXPECT_EQ(desk.Passes() - before, 3);
}

TEST(TextYield, TheOtherRoutinesDoNotYield) {
    auto& desk = sim::Desktop::Reset();
    int before = desk.Passes();
    Text other = u"a\rb";
    MirrorText(other);
    DropFirstCharacters(other);
    DoubleCharactersPerLine(other);
    EXPECT_EQ(desk.Passes(), before);
}

}  // namespace
}  // namespace aol
