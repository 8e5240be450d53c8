// aoldrv.exe: runs one library routine against the client that is running.
// The arguments are read as the system's 16-bit command line and handed on
// as UTF-8; the output is written as bytes, a newline being one LF.
#include <fcntl.h>
#include <io.h>

#include <cstdio>
#include <iostream>
#include <string>
#include <vector>

#include "driver/driver.h"
#include "platform/codepage.h"
#include "platform/win32/win32.h"

#include <shellapi.h>

int main() {
    std::vector<std::string> args;
    int count = 0;
    LPWSTR* wide = CommandLineToArgvW(GetCommandLineW(), &count);
    if (wide) {
        for (int i = 1; i < count; ++i) {
            const wchar_t* w = wide[i];
            aol::Text text(reinterpret_cast<const char16_t*>(w),
                           reinterpret_cast<const char16_t*>(w) + wcslen(w));
            args.push_back(aol::ToUtf8(text));
        }
        LocalFree(wide);
    }
    _setmode(_fileno(stdout), _O_BINARY);
    _setmode(_fileno(stderr), _O_BINARY);
    return aol::driver::Main(args, std::cout, std::cerr);
}
