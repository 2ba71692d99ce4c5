#include <gtest/gtest.h>

#include <cstdlib>

#include "tests/support/charts.h"

namespace {

/// The date-line flag outlives the chart that set it; no test may depend on the one before.
class ClearDateLineFlag : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override { orven::test::setDateLineFlag(false); }
};

}  // namespace

/// What the C library's locales and Cairo's font cache keep until the process ends.
extern "C" const char* __lsan_default_suppressions() { return "leak:argz_add_sep\nleak:libfontconfig\n"; }

int main(int argc, char** argv) {
    setenv("LC_ALL", "C", 1);
    testing::InitGoogleTest(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new ClearDateLineFlag);
    return RUN_ALL_TESTS();
}
