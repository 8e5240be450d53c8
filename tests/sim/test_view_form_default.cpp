// Every simulated client this test program starts shows its chat view in
// the tests' view form (AOL_TEST_VIEW_FORM, common/test_view_form.h) unless
// its fixture sets a form itself; CTest runs the tests of the AFK window and
// its chat scanner once in each form.
#include "common/test_view_form.h"
#include "simclient/fixtures.h"

namespace {

const bool kViewFormApplied = [] {
    aol::simclient::SetDefaultViewForm(aol::testsupport::TestViewForm());
    return true;
}();

}  // namespace
