#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <cstdint>
#include <string>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

#include "engine/CopyTable.h"
#include "support/TestEnvironment.h"

namespace quovix::engine {
namespace {

// Copies of the program as real processes: each waits for the starting gun,
// takes its copy number through the classic calls, reports it through a pipe
// and then idles until it is killed.
class CopyProcesses {
public:
    ~CopyProcesses() {
        for (const Child& child : children_) {
            ::kill(child.pid, SIGKILL);
            ::waitpid(child.pid, nullptr, 0);
        }
    }

    void start(int count) {
        int gun[2];
        ASSERT_EQ(::pipe(gun), 0);
        for (int i = 0; i < count; ++i) {
            int report[2];
            ASSERT_EQ(::pipe(report), 0);
            const pid_t pid = ::fork();
            ASSERT_GE(pid, 0);
            if (pid == 0) runChild(gun, report);
            ::close(report[1]);
            children_.push_back({pid, report[0], 0});
        }
        ::close(gun[0]);
        ::close(gun[1]);  // fires: every child's read returns
        for (Child& child : children_) {
            ASSERT_EQ(::read(child.report, &child.number, sizeof child.number),
                      static_cast<ssize_t>(sizeof child.number));
            ::close(child.report);
        }
    }

    std::vector<std::int32_t> numbers() const {
        std::vector<std::int32_t> numbers;
        for (const Child& child : children_) numbers.push_back(child.number);
        std::sort(numbers.begin(), numbers.end());
        return numbers;
    }

    // Kills child i and waits until it is a zombie, not yet reaped by us.
    std::int32_t killWithoutReaping(std::size_t i) {
        ::kill(children_[i].pid, SIGKILL);
        siginfo_t info{};
        ::waitid(P_PID, static_cast<id_t>(children_[i].pid), &info, WEXITED | WNOWAIT);
        return children_[i].number;
    }

private:
    struct Child {
        pid_t pid;
        int report;
        std::int32_t number;
    };

    [[noreturn]] static void runChild(int gun[2], int report[2]) {
        ::close(gun[1]);
        ::close(report[0]);
        char unused;
        while (::read(gun[0], &unused, 1) > 0) {
        }
        const std::int32_t number = TakeCopyNumber();
        if (::write(report[1], &number, sizeof number) != static_cast<ssize_t>(sizeof number)) ::_exit(1);
        for (;;) ::pause();
    }

    std::vector<Child> children_;
};

TEST(CopyTableProcesses, CopiesStartedTogetherGetDistinctNumbersAndAKilledCopyStopsCounting) {
    useCopyTableFile(test::freshFolder("copy-processes") + "/quovix-copies");
    ASSERT_EQ(CopiesRunning(), 1);  // opens the table here, before the children inherit it

    constexpr int kCopies = 8;
    CopyProcesses copies;
    copies.start(kCopies);
    std::vector<std::int32_t> expected(kCopies);
    for (int i = 0; i < kCopies; ++i) expected[static_cast<std::size_t>(i)] = i + 1;
    EXPECT_EQ(copies.numbers(), expected);
    EXPECT_EQ(CopiesRunning(), kCopies + 1) << "the copies and this process, which took no number";
    EXPECT_EQ(CopiesCreatedReadWrite(0, 0), kCopies);

    InitialiseCopyArray();  // others live: nothing is dropped
    EXPECT_EQ(CopiesCreatedReadWrite(0, 0), kCopies);

    const std::int32_t killed = copies.killWithoutReaping(0);
    EXPECT_EQ(CopiesRunning(), kCopies);
    EXPECT_EQ(CopyStatusReadWrite(0, killed, 0), -1);
    const std::int32_t survivor = copies.numbers()[killed == 1 ? 1 : 0];
    EXPECT_EQ(CopyStatusReadWrite(0, survivor, 0), 0);
    EXPECT_EQ(CopyStatusReadWrite(1, survivor, -1), kCopyTableRefused) << "a live copy's own slot";

    useCopyTableFile("");
}

}  // namespace
}  // namespace quovix::engine
