#include "client/settings.h"

#include <cmath>

namespace aol {
namespace {
double g_clientWaitLimit = kDefaultClientWaitLimit;
}

double ClientWaitLimit() { return g_clientWaitLimit; }

bool SetClientWaitLimit(double seconds) {
    // A limit that is not a number would make every comparison false, and
    // every wait would run for ever.
    if (!std::isfinite(seconds) || seconds < 0) return false;
    g_clientWaitLimit = seconds;
    return true;
}

}  // namespace aol
