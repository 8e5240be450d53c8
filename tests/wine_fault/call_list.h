// The calls of the Wine fault run: aoldrv.exe command lines against
// aolsim.exe, run in order every round. The table is in call_list.cpp; its
// header tells how to add a call.
#pragma once

#include <string>
#include <vector>

namespace aol::wine_fault {

struct Call {
    // The routine as aoldrv.exe knows it.
    const char* routine;
    // Its arguments, UTF-8 with aoldrv's escapes (every call runs with -e).
    // "{frame}", "{room}", "{view}", "{entry}" and "{list}" stand for the
    // client's frame, chat room window, conversation view, entry box and
    // room list, looked up afresh once each round's client is up.
    std::vector<std::string> args;
    // What the call prints against a fresh client, exactly (escaped, each
    // line ended by "\n"; the placeholders as above). A null pointer: the
    // output is not checked.
    const char* clean;
    // The longest its pauses take by design: they still take place after a
    // fault, on top of the bound.
    double pauses = 0;
    // It needs the call before it (a wait for the room a link opens): a
    // round whose fault is planned for it begins with that call.
    bool needsPrevious = false;
};

// The table, in the order the calls run.
const std::vector<Call>& Calls();

}  // namespace aol::wine_fault
