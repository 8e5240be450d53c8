#include "client/settings.h"

namespace aol {
namespace {
double g_clientWaitLimit = kDefaultClientWaitLimit;
}

double ClientWaitLimit() { return g_clientWaitLimit; }

void SetClientWaitLimit(double seconds) {
    g_clientWaitLimit = seconds < 0 ? 0 : seconds;
}

}  // namespace aol
