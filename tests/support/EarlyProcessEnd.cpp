#include "support/EarlyProcessEnd.h"

#include <gtest/gtest.h>
#include <cstdio>

// The linker's --wrap=_Exit sends every call of _Exit in the test program
// here, and the original to __real__Exit.
extern "C" [[noreturn]] void __real__Exit(int status);

extern "C" [[noreturn]] void __wrap__Exit(int status) {
    const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
    if (status == 0 && test) {
        std::fprintf(stderr, "\n%s.%s ended the test process with code 0 before it finished\n",
                     test->test_suite_name(), test->name());
        std::fflush(stderr);
        __real__Exit(70);
    }
    __real__Exit(status);
}

namespace quovix::test {

void guardAgainstAnEarlyProcessEnd() {}

}  // namespace quovix::test
