// Arguments in and results out: UTF-8 on the command line, and the escapes
// of the -e option, which let a script pass and read any 16-bit character
// with plain ASCII.
#include <cstdio>
#include <string>

#include "driver/driver.h"
#include "platform/codepage.h"

namespace aol::driver {
namespace {

// Strict UTF-8 to 16-bit text: a byte sequence that is not UTF-8 (a stray
// continuation byte, a sequence cut short, an over-long form, an encoded
// surrogate, a code point past U+10FFFF) is refused rather than guessed at.
Text DecodeUtf8(const std::string& utf8) {
    Text out;
    std::size_t i = 0;
    const std::size_t n = utf8.size();
    while (i < n) {
        unsigned char c = static_cast<unsigned char>(utf8[i]);
        char32_t cp = 0;
        std::size_t extra = 0;
        char32_t least = 0;
        if (c < 0x80) {
            out.push_back(static_cast<char16_t>(c));
            ++i;
            continue;
        } else if (c >= 0xC2 && c <= 0xDF) {
            cp = c & 0x1F; extra = 1; least = 0x80;
        } else if ((c & 0xF0) == 0xE0) {
            cp = c & 0x0F; extra = 2; least = 0x800;
        } else if (c >= 0xF0 && c <= 0xF4) {
            cp = c & 0x07; extra = 3; least = 0x10000;
        } else {
            throw BadCall("not UTF-8 text");
        }
        if (i + extra >= n) {  // cut short
            throw BadCall("not UTF-8 text");
        }
        for (std::size_t k = 1; k <= extra; ++k) {
            unsigned char d = static_cast<unsigned char>(utf8[i + k]);
            if ((d & 0xC0) != 0x80) throw BadCall("not UTF-8 text");
            cp = (cp << 6) | (d & 0x3F);
        }
        if (cp < least || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
            throw BadCall("not UTF-8 text");
        }
        if (cp >= 0x10000) {
            cp -= 0x10000;
            out.push_back(static_cast<char16_t>(0xD800 + (cp >> 10)));
            out.push_back(static_cast<char16_t>(0xDC00 + (cp & 0x3FF)));
        } else {
            out.push_back(static_cast<char16_t>(cp));
        }
        i += extra + 1;
    }
    return out;
}

int HexDigit(char16_t c) {
    if (c >= u'0' && c <= u'9') return c - u'0';
    if (c >= u'a' && c <= u'f') return c - u'a' + 10;
    if (c >= u'A' && c <= u'F') return c - u'A' + 10;
    return -1;
}

// The escape as the member typed it, for the error message, written as the
// message quotes any argument.
std::string Shown(const Text& text, std::size_t from, std::size_t count);

}  // namespace

Text DecodeArgument(const std::string& utf8, bool escapes) {
    Text text = DecodeUtf8(utf8);
    if (!escapes) return text;
    Text out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        char16_t c = text[i];
        if (c != u'\\') {
            out.push_back(c);
            continue;
        }
        if (i + 1 >= text.size()) {
            throw BadCall("an argument ends in a lone backslash (write \\\\ for one)");
        }
        char16_t e = text[i + 1];
        switch (e) {
            case u'\\': out.push_back(u'\\'); ++i; break;
            case u't': out.push_back(u'\t'); ++i; break;
            case u'r': out.push_back(u'\r'); ++i; break;
            case u'n': out.push_back(u'\n'); ++i; break;
            case u'u': {
                int value = 0;
                for (std::size_t k = 0; k < 4; ++k) {
                    int d = i + 2 + k < text.size() ? HexDigit(text[i + 2 + k]) : -1;
                    if (d < 0) {
                        throw BadCall("the escape " + Shown(text, i, 2 + k + 1) +
                                      " needs four hex digits after \\u");
                    }
                    value = value * 16 + d;
                }
                out.push_back(static_cast<char16_t>(value));
                i += 5;
                break;
            }
            default:
                throw BadCall("unknown escape " + Shown(text, i, 2) +
                              " (known: \\\\ \\t \\r \\n \\uXXXX)");
        }
    }
    // A character beyond U+FFFF is a pair of escapes, high half first; half
    // of a pair alone is no character at all.
    for (std::size_t i = 0; i < out.size(); ++i) {
        const bool high = out[i] >= 0xD800 && out[i] <= 0xDBFF;
        const bool low = out[i] >= 0xDC00 && out[i] <= 0xDFFF;
        if (high && i + 1 < out.size() && out[i + 1] >= 0xDC00 && out[i + 1] <= 0xDFFF) {
            ++i;
        } else if (high || low) {
            char buffer[8];
            std::snprintf(buffer, sizeof buffer, "%04X", static_cast<unsigned>(out[i]));
            throw BadCall(std::string("the escape \"\\u") + buffer +
                          "\" is half of a surrogate pair without its other half");
        }
    }
    return out;
}

std::string EncodeResult(const Text& text, bool escapes) {
    if (!escapes) return ToUtf8(text);
    std::string out;
    out.reserve(text.size());
    for (char16_t c : text) {
        switch (c) {
            case u'\\': out += "\\\\"; break;
            case u'\t': out += "\\t"; break;
            case u'\r': out += "\\r"; break;
            case u'\n': out += "\\n"; break;
            default:
                if (c >= 0x20 && c <= 0x7E) {
                    out.push_back(static_cast<char>(c));
                } else {
                    char buffer[8];
                    std::snprintf(buffer, sizeof buffer, "\\u%04X",
                                  static_cast<unsigned>(c));
                    out += buffer;
                }
        }
    }
    return out;
}

namespace {

std::string QuotedText(const Text& text) {
    std::string out = "\"";
    for (char c : EncodeResult(text, true)) {
        if (c == '"') {
            out += "\\u0022";
        } else {
            out.push_back(c);
        }
    }
    return out + "\"";
}

std::string Shown(const Text& text, std::size_t from, std::size_t count) {
    return QuotedText(text.substr(from, count));
}

}  // namespace

std::string QuotedArgument(const std::string& raw) { return QuotedText(FromUtf8(raw)); }

}  // namespace aol::driver
