// Runs the command-line driver in-process, as a script would run aoldrv:
// the exit status and what it wrote to standard output and standard error.
#pragma once

#include <sstream>
#include <string>
#include <vector>

#include "driver/driver.h"

namespace aol::driver {

struct Outcome {
    int status = -1;
    std::string out;
    std::string err;
};

inline Outcome Drive(const std::vector<std::string>& args) {
    std::ostringstream out, err;
    Outcome o;
    o.status = Main(args, out, err);
    o.out = out.str();
    o.err = err.str();
    return o;
}

}  // namespace aol::driver
