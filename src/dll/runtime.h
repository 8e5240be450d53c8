// What aolib.dll's exported functions share: the C arguments turned into the
// driver's values, the routine run through its table entry, and its result
// turned back for a C caller. The exports themselves (exports.cpp) are
// generated from the tables.
#pragma once

#include <cstdint>
#include <vector>

#include "driver/driver.h"

namespace aol::dll {

// A text argument: Windows-1252, zero-terminated; a null pointer is the
// empty text.
driver::Value TextIn(const char* text);
driver::Value NumberIn(int number);
// Non-zero is true.
driver::Value FlagIn(int flag);
driver::Value SecondsIn(double seconds);
// A window or one of the caller's own controls.
driver::Value WindowIn(std::uintptr_t window);
// Whether an array and its count make sense together: a count of 0 or
// more, and an array wherever the count is above 0.
bool NumbersGiven(const int* numbers, int count);
// The values with the numbers of an array appended (a repeated last
// argument); nothing appended for a null array or a count below 1.
std::vector<driver::Value> WithNumbers(std::vector<driver::Value> values, const int* numbers,
                                       int count);

// Runs the routine of that name on the values. Nothing the library throws
// leaves the DLL: a routine's invalid-argument error gives -1 from a text or
// number routine, any other failure the empty result.
void CallNothing(const char* name, std::vector<driver::Value> values);
int CallNumber(const char* name, std::vector<driver::Value> values);
int CallFlag(const char* name, std::vector<driver::Value> values);
std::uintptr_t CallWindow(const char* name, std::vector<driver::Value> values);
// 0 when the routine did not run.
double CallSeconds(const char* name, std::vector<driver::Value> values);
// The text result into the caller's buffer: at most outSize - 1 bytes and a
// zero, never past outSize (nothing written for a null buffer or a size
// below 1); returns the full length in bytes, so that a caller whose buffer
// was too small can call again with one of that length plus one.
// The whole text is kept for the calling thread until its next text routine
// (CopyLastText), so that a caller whose buffer was too small gets it without
// running the routine again.
int CallText(const char* name, std::vector<driver::Value> values, char* out, int outSize);
// The calling thread's last text result, written as CallText writes it (the
// empty text before its first).
int CopyLastText(char* out, int outSize);
// Frees the calling thread's last text result (when the thread ends).
void FreeLastText();

// Writes text as CallText does; for the tests.
int CopyOut(const Ansi& text, char* out, int outSize);

}  // namespace aol::dll
