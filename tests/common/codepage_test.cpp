// Conversion between the library's text and the ANSI code page
// (Windows-1252), and the UTF-8 helpers of the driver and the demo.
#include <gtest/gtest.h>

#include <string>

#include "platform/types.h"
#include "platform/codepage.h"

#ifdef _WIN32
#ifndef NOMINMAX
#define NOMINMAX
#endif
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>
#endif

namespace aol {
namespace {

TEST(CodePage, EveryByteComesBackAsItWent) {
    for (int byte = 0; byte < 256; ++byte) {
        const Ansi one(1, static_cast<char>(byte));
        const Text text = FromAnsi(one);
        ASSERT_EQ(text.size(), 1u) << byte;
        EXPECT_EQ(text[0], AnsiByteToChar(static_cast<unsigned char>(byte))) << byte;
        EXPECT_EQ(ToAnsi(text), one) << byte;
    }
}

// The characters chat lines are made of land on their bytes of the page.
TEST(CodePage, ChatCharactersHaveTheirWindows1252Bytes) {
    const Text line = u"\u2022\u00F7\u00E5\u0192\u2039\u203A\u00AD\u20AC\u00AC ok";
    EXPECT_EQ(ToAnsi(line), Ansi("\x95\xF7\xE5\x83\x8B\x9B\xAD\x80\xAC ok"));
    EXPECT_EQ(FromAnsi(Ansi("\x95\xF7\xE5\x83\x8B\x9B\xAD\x80\xAC ok")), line);
}

TEST(CodePage, CharactersThePageCannotHoldBecomeQuestionMarks) {
    // U+0080 and U+009F are C1 controls whose bytes the page gives to the
    // euro sign and Y with diaeresis; a Greek letter, a CJK character and
    // the two halves of a surrogate pair have no byte at all.
    EXPECT_EQ(ToAnsi(u"a\u0080b\u009Fc\u03B1d\u4E2De\U0001F600"), Ansi("a?b?c?d?e??"));
}

#ifdef _WIN32
// On Windows the system's own conversion for code page 1252 agrees byte for
// byte with the library's.
TEST(CodePage, AgreesWithTheSystemConversion) {
    for (int byte = 0; byte < 256; ++byte) {
        const char in = static_cast<char>(byte);
        wchar_t out = 0;
        ASSERT_EQ(MultiByteToWideChar(1252, 0, &in, 1, &out, 1), 1) << byte;
        EXPECT_EQ(static_cast<int>(AnsiByteToChar(static_cast<unsigned char>(byte))),
                  static_cast<int>(out))
            << byte;
    }
}
#endif

TEST(Utf8, RoundTripsEveryLengthOfSequence) {
    const Text text = u"A\u00F8\u2022\U0001F600z";
    const std::string utf8 = "A\xC3\xB8\xE2\x80\xA2\xF0\x9F\x98\x80z";
    EXPECT_EQ(ToUtf8(text), utf8);
    EXPECT_EQ(FromUtf8(utf8), text);
}

// A bad sequence gives one replacement character and loses nothing that
// follows it.
TEST(Utf8, BadSequencesKeepTheTextAfterThem) {
    struct Case {
        std::string utf8;
        Text text;
    };
    const Case cases[] = {
        {"x\xF0" "ab", u"x\uFFFDab"},          // cut short by ASCII
        {"ab\xE2\x82", u"ab\uFFFD"},           // cut short by the end
        {"\xE2\x82" "c", u"\uFFFDc"},          // two bytes of three, then ASCII
        {"\x80" "d", u"\uFFFDd"},              // stray continuation byte
        {"\xC3\xB8\xFF\xC3\xB8", u"\u00F8\uFFFD\u00F8"},
        {"\xF7\xBF\xBF\xBF" "e", u"\uFFFDe"},  // past U+10FFFF
    };
    for (const Case& c : cases) EXPECT_EQ(FromUtf8(c.utf8), c.text) << ToUtf8(c.text);
}

}  // namespace
}  // namespace aol
