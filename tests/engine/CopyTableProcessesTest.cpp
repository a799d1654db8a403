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

// One copy started on its own: it takes its number, reports it and either
// ends as the exit routine ends it (status -1) or idles until it is killed.
struct OneCopy {
    pid_t pid = 0;
    std::int32_t number = 0;
};

OneCopy startOneCopy(bool endsByItself) {
    int report[2];
    if (::pipe(report) != 0) return {};
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::close(report[0]);
        const std::int32_t number = TakeCopyNumber();
        if (::write(report[1], &number, sizeof number) != static_cast<ssize_t>(sizeof number)) ::_exit(1);
        if (endsByItself) {
            CopyStatusReadWrite(1, number, -1);
            ::_exit(0);
        }
        for (;;) ::pause();
    }
    ::close(report[1]);
    OneCopy copy{pid, 0};
    if (::read(report[0], &copy.number, sizeof copy.number) != static_cast<ssize_t>(sizeof copy.number))
        copy.number = -1;
    ::close(report[0]);
    return copy;
}

// A long day: copies end (by themselves or killed) and new ones start, well
// past the 64 numbers, while three keep running; every new copy gets a number
// that no live copy holds.
TEST(CopyTableProcesses, EndedCopiesGiveTheirNumbersBackPastTheLastOne) {
    useCopyTableFile(test::freshFolder("copy-day") + "/quovix-copies");
    ASSERT_EQ(CopiesRunning(), 1);
    std::vector<OneCopy> staying;
    for (int i = 0; i < 3; ++i) staying.push_back(startOneCopy(false));
    for (int started = 0; started < 3 * COPIES_MAX; ++started) {
        const bool endsByItself = started % 2 == 0;
        const OneCopy copy = startOneCopy(endsByItself);
        ASSERT_GT(copy.pid, 0);
        EXPECT_GE(copy.number, 1) << "copy " << started << " was refused";
        EXPECT_LE(copy.number, COPIES_MAX);
        for (const OneCopy& live : staying) EXPECT_NE(copy.number, live.number) << started;
        if (!endsByItself) ::kill(copy.pid, SIGKILL);
        ::waitpid(copy.pid, nullptr, 0);
    }
    EXPECT_EQ(CopiesRunning(), 4) << "the three that stayed and this process";
    for (const OneCopy& live : staying) {
        EXPECT_EQ(CopyStatusReadWrite(0, live.number, 0), 0);
        ::kill(live.pid, SIGKILL);
        ::waitpid(live.pid, nullptr, 0);
    }
    useCopyTableFile("");
}

}  // namespace
}  // namespace quovix::engine
