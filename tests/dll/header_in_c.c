/* aolib.h compiles as C (with the build's warnings as for all code). */
#include "dll/aolib.h"

int aolib_header_in_c(void) { return CountLines("a\rb"); }
