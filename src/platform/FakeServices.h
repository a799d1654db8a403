/*
 * Bundles one of each fake as public members, so a test can preset or inspect any of them directly
 * and pass the whole set on through all().
 */
#pragma once
// One fake of every desktop service, as tests and a bare core use them.

#include "platform/FakeClipboard.h"
#include "platform/FakeFileAssociations.h"
#include "platform/FakePrinting.h"
#include "platform/FakeProcessStarter.h"
#include "platform/FakeScreenInfo.h"
#include "platform/FakeSettingsStore.h"
#include "platform/FakeSoundPlayer.h"
#include "platform/FakeSystemInfo.h"
#include "platform/FakeTextViewer.h"
#include "platform/FakeWebOpener.h"
#include "platform/PlatformServices.h"

namespace quovix::platform {

struct FakeServices {
    FakeSettingsStore settings;
    FakeFileAssociations associations;
    FakeTextViewer textViewer;
    FakeWebOpener web;
    FakeSoundPlayer sound;
    FakeSystemInfo system;
    FakeScreenInfo screen;
    FakeClipboard clipboard;
    FakePrinting printing;
    FakeProcessStarter processes;

    // Each call gives a fresh Services over the same members, so what code does through it shows
    // up here.
    Services all();
};

}  // namespace quovix::platform
