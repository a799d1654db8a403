#pragma once
// A fixture for the developer windows: fresh hooks and modal answers, End's
// way out recorded instead of ending the test, every window unloaded after.

#include <gtest/gtest.h>

#include <QString>
#include <filesystem>
#include <string>
#include <vector>

#include "common/CoreHooks.h"
#include "common/ErrorReport.h"
#include "forms/libFormHandler.h"
#include "platform/PlatformServices.h"
#include "support/QtTestSupport.h"
#include "support/TestEnvironment.h"
#include "ui/ModalHelper.h"
#include "ui/QuovixForm.h"
#include "ui/ToolkitHooks.h"

namespace quovix::test {

class DevtoolsTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::reset();
        hooks::resetAll();
        ui::installToolkitHooks();
        ui::clearModalScript();
        clearRecordedErrors();
        setExitRoutine([this](ui::QuovixForm*, bool restart) {
            ++exits;
            EXPECT_FALSE(restart);
        });
    }

    void TearDown() override {
        ui::QuovixForm::unloadAll();
        setExitRoutine({});
        setErrorSink({});
        ui::clearModalScript();
        hooks::resetAll();
        platform::reset();
        clearRecordedErrors();
    }

    // The texts of the message boxes shown so far.
    static std::vector<QString> messages() {
        std::vector<QString> texts;
        for (const ui::ModalRecord& record : ui::modalTranscript()) {
            if (record.window == QStringLiteral("MsgBox")) texts.push_back(record.text);
        }
        return texts;
    }

    // A fresh folder for this test.
    static std::filesystem::path folderFor(const std::string& purpose) {
        return freshFolder(std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) +
                           "-" + purpose);
    }

    int exits = 0;
};

}  // namespace quovix::test
