// aolib.dll's side of every call: values in, the routine run through the
// same adapter the command-line driver uses, the result out.
#include "dll/runtime.h"

#include <cstring>
#include <exception>
#include <stdexcept>

#include "platform/codepage.h"

namespace aol::dll {

using driver::Result;
using driver::Value;

Value TextIn(const char* text) {
    Value v;
    if (text) v.text = FromAnsi(Ansi(text));
    return v;
}

Value NumberIn(int number) {
    Value v;
    v.number = number;
    return v;
}

Value FlagIn(int flag) {
    Value v;
    v.flag = flag != 0;
    return v;
}

Value SecondsIn(double seconds) {
    Value v;
    v.seconds = seconds;
    return v;
}

Value WindowIn(std::uintptr_t window) {
    Value v;
    v.window = static_cast<Hwnd>(window);
    return v;
}

// A null array passes with a count of 0 only: (null, 0) holds, (null, 3) does not.
bool NumbersGiven(const int* numbers, int count) { return count >= 0 && (numbers || count == 0); }

std::vector<Value> WithNumbers(std::vector<Value> values, const int* numbers, int count) {
    // Each number becomes a value of its own, so one text and the array {4, 7} make three values,
    // the form Run expects for a repeated last argument.
    for (int i = 0; numbers && i < count; ++i) values.push_back(NumberIn(numbers[i]));
    return values;
}

namespace {

// Failed covers an unknown name, a wrong number of values, a result of another kind and exceptions
// other than invalid_argument.
enum class Outcome { Ran, Invalid, Failed };

// The routine's result, when it ran and gave one of the kind its entry names.
Outcome Run(const char* name, std::vector<Value> values, Result::Type type, Result* result) {
    try {
        const driver::Routine* routine = driver::FindRoutine(name);
        if (!routine) return Outcome::Failed;
        const std::size_t fixed = routine->kinds.size();
        // A repeated last argument may be given no times, so one value fewer than the table's
        // kinds is enough: with two kinds, one value passes and none fails. The 1 is added on the
        // left because fixed - 1 would wrap for an unsigned 0.
        if (routine->repeatsLast ? values.size() + 1 < fixed : values.size() != fixed) {
            return Outcome::Failed;
        }
        driver::Args args(std::move(values));
        *result = routine->run(args);
        // The callers read just the field of the type they asked for, so a result of another type
        // must not count as run.
        return result->type == type ? Outcome::Ran : Outcome::Failed;
    } catch (const std::invalid_argument&) {
        return Outcome::Invalid;
    } catch (...) {
        return Outcome::Failed;
    }
}

}  // namespace

void CallNothing(const char* name, std::vector<Value> values) {
    Result result;
    Run(name, std::move(values), Result::Type::None, &result);
}

int CallNumber(const char* name, std::vector<Value> values) {
    Result result;
    switch (Run(name, std::move(values), Result::Type::Number, &result)) {
        case Outcome::Ran: return static_cast<int>(result.number);
        case Outcome::Invalid: return -1;
        case Outcome::Failed: break;
    }
    return 0;
}

int CallFlag(const char* name, std::vector<Value> values) {
    Result result;
    return Run(name, std::move(values), Result::Type::Flag, &result) == Outcome::Ran && result.flag
               ? 1
               : 0;
}

std::uintptr_t CallWindow(const char* name, std::vector<Value> values) {
    Result result;
    if (Run(name, std::move(values), Result::Type::Number, &result) != Outcome::Ran) return 0;
    // The handle widened as the window manager gives it to a 64-bit caller
    // (sign-extended from its 32 bits), the same value for a 32-bit one.
    const auto window = static_cast<std::int32_t>(static_cast<Hwnd>(result.number));
    return static_cast<std::uintptr_t>(static_cast<std::intptr_t>(window));
}

double CallSeconds(const char* name, std::vector<Value> values) {
    Result result;
    return Run(name, std::move(values), Result::Type::Seconds, &result) == Outcome::Ran
               ? result.seconds
               : 0;
}

int CopyOut(const Ansi& text, char* out, int outSize) {
    if (out && outSize > 0) {
        // One byte is kept for the zero: with outSize 5, a text of 8 bytes has 4 copied, the zero
        // goes to out[4], and 8 is returned.
        const std::size_t room = static_cast<std::size_t>(outSize) - 1;
        const std::size_t n = text.size() < room ? text.size() : room;
        std::memcpy(out, text.data(), n);
        out[n] = '\0';
    }
    return static_cast<int>(text.size());
}

namespace {

// The calling thread's last text result, whole. Held through a pointer (a
// thread-local object with a destructor would make the DLL import what
// Windows XP lacks); the DLL frees it when the thread ends.
thread_local Ansi* lastText = nullptr;

Ansi& LastText() {
    if (!lastText) lastText = new Ansi;
    return *lastText;
}

}  // namespace

void FreeLastText() {
    delete lastText;
    lastText = nullptr;
}

int CallText(const char* name, std::vector<Value> values, char* out, int outSize) {
    Result result;
    Ansi& last = LastText();
    last.clear();
    switch (Run(name, std::move(values), Result::Type::Text, &result)) {
        case Outcome::Ran: last = ToAnsi(result.text); return CopyOut(last, out, outSize);
        case Outcome::Invalid: CopyOut(last, out, outSize); return -1;
        case Outcome::Failed: break;
    }
    return CopyOut(last, out, outSize);
}

int CopyLastText(char* out, int outSize) { return CopyOut(LastText(), out, outSize); }

}  // namespace aol::dll

#ifdef _WIN32
#include <windows.h>

// A thread that ends, or the DLL unloaded: its last text result goes.
extern "C" BOOL WINAPI DllMain(HINSTANCE, DWORD reason, LPVOID) {
    if (reason == DLL_THREAD_DETACH || reason == DLL_PROCESS_DETACH) aol::dll::FreeLastText();
    return TRUE;
}
#endif
