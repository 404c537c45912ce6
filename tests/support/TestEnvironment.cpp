// Linked into every test binary: gives the tests their defaults (no display,
// the bank files of the shared folder, the test data folder) unless the
// caller's environment already says otherwise. Done here rather than through
// ctest, so a test binary run by hand behaves the same.
#include <cstdlib>

namespace {

const bool kDefaultsSet = [] {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    setenv("COBRANTEX_FIXTURES", COBRANTEX_DEFAULT_FIXTURES, 0);
    setenv("COBRANTEX_TEST_DATA", COBRANTEX_DEFAULT_TEST_DATA, 0);
    return true;
}();

}  // namespace
