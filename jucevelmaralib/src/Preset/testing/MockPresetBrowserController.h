#pragma once

// Test support: a preset browser controller to script and check.

#include "jucevelmaralib/src/Preset/IPresetBrowserController.h"

#include <gmock/gmock.h>

namespace Velmara::JuceVelmaraLib::Testing {

class MockPresetBrowserController : public IPresetBrowserController {
public:
    // The override specifier makes the compiler refuse a mocked signature that no longer matches
    // the interface.
    MOCK_METHOD(void, RecordSavedPreset, (const PresetDataId&, const std::string&), (override));
    // Without a scripted action, Google Mock answers bool methods with false and string or vector
    // methods with an empty value.
    MOCK_METHOD(bool, Exists, (const PresetDataId&, bool), (override));
    MOCK_METHOD(std::string, GetPresetFilePath, (const PresetDataId&), (override));
    MOCK_METHOD(bool, IsPresetNameTaken, (const std::string&), (override));
    MOCK_METHOD(bool, IsBankNameTaken, (const std::string&), (override));
    MOCK_METHOD(void, OnPresetDataLoaded, (const PresetData&), (override));
    MOCK_METHOD(void, OnBeforeSave, (const PresetData&), (override));
    MOCK_METHOD(void, OnPresetLoaded, (bool), (override));
    MOCK_METHOD(void, MarkPresetOpened, (const std::string&), (override));
    MOCK_METHOD(void, RefreshPresetLists, (bool), (override));
    MOCK_METHOD(void, UpdateBrowser, (bool, bool), (override));
    // The const qualifier is part of the signature; left out, override would find no matching base
    // method.
    MOCK_METHOD(std::string, GetPresetsFolder, (), (const, override));
    MOCK_METHOD(Playlist, GetPlaylist, (), (const, override));
    MOCK_METHOD(std::vector<int>, GetInstrumentKeys, (), (const, override));
};

}  // namespace Velmara::JuceVelmaraLib::Testing
