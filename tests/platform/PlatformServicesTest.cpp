/*
 * Checks the process-wide service table: services() returns the fakes until install replaces some
 * pointers, and reset() puts fresh fakes back. Each test calls reset() first because the table is
 * shared by every test in the process.
 */
#include <gtest/gtest.h>

#include "platform/FakeServices.h"
#include "platform/PlatformServices.h"

namespace quovix::platform {
namespace {

TEST(PlatformServices, FakesStandInUntilSomethingIsInstalled) {
    reset();
    const Services& s = services();
    EXPECT_EQ(s.settings, &fakes().settings);
    EXPECT_EQ(s.processes, &fakes().processes);
    EXPECT_EQ(s.printing, &fakes().printing);
}

TEST(PlatformServices, InstallReplacesOnlyTheServicesGiven) {
    reset();
    FakeSoundPlayer mySound;
    FakeClipboard myClipboard;
    // Members not named stay null and leave the current service in place, so settings keeps its
    // fake.
    install({.sound = &mySound, .clipboard = &myClipboard});
    EXPECT_EQ(services().sound, &mySound);
    EXPECT_EQ(services().clipboard, &myClipboard);
    EXPECT_EQ(services().settings, &fakes().settings);
    reset();
    EXPECT_EQ(services().sound, &fakes().sound);
}

TEST(PlatformServices, ResetStartsFromFreshFakes) {
    reset();
    services().settings->setValue("Frame 06", "2");
    services().processes->startOwnProgram({"--again"});
    // Fresh fakes replace the old ones, so the stored value and the recorded start are gone.
    reset();
    EXPECT_EQ(services().settings->value("Frame 06"), "");
    EXPECT_TRUE(fakes().processes.started.empty());
}

}  // namespace
}  // namespace quovix::platform
