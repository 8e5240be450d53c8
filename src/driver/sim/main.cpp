// aoldrv on the simulated desktop: runs one library routine against the
// simulated client built from a named fixture.
#include <iostream>
#include <string>
#include <vector>

#include "driver/driver.h"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    return aol::driver::Main(args, std::cout, std::cerr);
}
