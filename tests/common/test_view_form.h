// The form of the simulated client's chat view that the tests of the AFK
// window and of its chat scanner run in: the environment variable
// AOL_TEST_VIEW_FORM (crlf-between, crlf-after, cr-between or cr-after),
// crlf-between when it is not set. CTest runs those tests once in each form.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <string>

#include "simclient/fixtures.h"

namespace aol::testsupport {

constexpr const char* kViewFormVariable = "AOL_TEST_VIEW_FORM";

// An unknown form ends the test program at once: a run said to be in a form
// must not quietly run in another.
inline simclient::ViewForm TestViewForm() {
    const char* value = std::getenv(kViewFormVariable);
    if (value == nullptr || *value == '\0') return simclient::ViewForm::CrLfBetween;
    if (auto form = simclient::ParseViewForm(value)) return *form;
    std::fprintf(stderr, "%s=%s is no view form (crlf-between, crlf-after, cr-between, cr-after)\n",
                 kViewFormVariable, value);
    std::exit(2);
}

// aolsim.exe's option for that form.
inline std::string TestViewFormArgument() {
    return "--view-form " + simclient::ViewFormName(TestViewForm());
}

}  // namespace aol::testsupport
