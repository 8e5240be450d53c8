/* aolib.dll through its import library: a C program that includes
 * windows.h and aolib.h, calls routines by the header's names (a name that
 * Windows headers have too with the prefix aol) and is linked with
 * libaolib.dll.a, as a C compiler's user would build against the DLL.
 * Exits with the number of failed checks. */
#include <windows.h>
#include <stdio.h>
#include <string.h>

#include "dll/aolib.h"

static int failures = 0;

static void check(int ok, const char* what) {
    printf("%s %s\n", ok ? "ok" : "FAIL", what);
    if (!ok) ++failures;
}

int main(void) {
    char buffer[16];
    check(aolReplaceText("x.y.z", ".", "-", buffer, sizeof buffer) == 5 &&
              strcmp(buffer, "x-y-z") == 0,
          "aolReplaceText is the DLL's ReplaceText");
    check(CountLines("a\rb\rc") == 3, "CountLines");
    check(ReverseText("abc", buffer, 2) == 3 && strcmp(buffer, "c") == 0,
          "ReverseText into a buffer too small");
    /* No client runs here: lookups find nothing, and closing nothing is no error. */
    check(FindFrame() == NULL, "FindFrame without a client gives NULL");
    aolCloseWindow(NULL);
    check(GetScreenName(buffer, sizeof buffer) == 0 && buffer[0] == '\0',
          "GetScreenName without a client gives the empty text");
    printf("%d check(s) failed\n", failures);
    return failures;
}
