/*
 * Stores two values, syncs and destroys the store, then checks the file under XDG_CONFIG_HOME and
 * reads the values back through a new QtSettingsStore.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "PlatformTestFiles.h"
#include "platform/QtSettingsStore.h"
#include "support/QtTestSupport.h"

namespace quovix::platform {
namespace {

TEST(QtSettingsStore, ValuesSurviveIntoTheUsersConfigFolder) {
    {
        QtSettingsStore store;
        store.setValue("Frame 06", "3");
        store.setValue("Frame 07 slider 0", "10");
        EXPECT_TRUE(store.sync());
    }
    const std::filesystem::path file =
        std::filesystem::path(std::getenv("XDG_CONFIG_HOME")) / "QUOVIX" / "Quovix.conf";
    ASSERT_TRUE(std::filesystem::exists(file));
    const std::string text = testfiles::readWhole(file);
    // The values sit in the "Office Settings" group, whose space Qt's ini format writes as %20.
    EXPECT_NE(text.find("[Office%20Settings]"), std::string::npos) << text;

    QtSettingsStore again;
    EXPECT_EQ(again.value("Frame 06"), "3");
    EXPECT_EQ(again.value("Frame 07 slider 0"), "10");
    // A key that was never stored reads as an empty string.
    EXPECT_EQ(again.value("Frame 99"), "");
}

}  // namespace
}  // namespace quovix::platform
