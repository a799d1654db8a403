#pragma once

namespace quovix::test {

// Test programs are linked with every call of _Exit routed through a guard:
// a test that ends its own process with code 0 (a process-end hook that
// returned, the program's own end reached) would otherwise count as passed
// without running the rest of its checks. While a test runs, such an end
// names the test and exits with a failure code instead. Called by the test
// mains so that the guard is always linked.
void guardAgainstAnEarlyProcessEnd();

}  // namespace quovix::test
