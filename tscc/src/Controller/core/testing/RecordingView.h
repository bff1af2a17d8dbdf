/*
 * Stands in for the main view in tests by turning the controller's calls into lines of text in one
 * list, in the order they arrive. A test compares that list with the sequence it expects, so the
 * exact wording and spacing of the entries matter. The resolution queries are answered from fields
 * that the test fills beforehand, and they leave no entry.
 */
#pragma once

#include "tscc/src/Controller/core/ITessaroView.h"

#include <string>
#include <vector>

namespace Velmara::Tessaro::TestDoubles {

// A main view that records the operations the controller calls.
class RecordingView : public ITessaroView {
public:
    void LoadBaseGui(const std::string& path) override { calls.push_back("LoadBaseGui " + path); }
    void LoadDeviceGui(const std::string& path) override { calls.push_back("LoadDeviceGui " + path); }
    void UnloadDeviceGui() override { calls.push_back("UnloadDeviceGui"); }
    void UnloadBaseGui() override { calls.push_back("UnloadBaseGui"); }
    void SetUpgradeProgress(bool show) override
    {
        calls.push_back(show ? "SetUpgradeProgress 1" : "SetUpgradeProgress 0");
    }
    void PressPreferencesButton() override { calls.push_back("PressPreferencesButton"); }
    // The flag comes before the text, so hiding with an empty text records "ShowNoDevice 0 " with
    // a trailing space.
    void ShowNoDevice(bool show, const std::string& text) override
    {
        calls.push_back(std::string("ShowNoDevice ") + (show ? "1 " : "0 ") + text);
    }
    void ShowFirmwareWarning(const USB::UniqueDeviceIdentifier&) override
    {
        calls.push_back("ShowFirmwareWarning");
    }
    void OnDeviceListChanged() override { calls.push_back("OnDeviceListChanged"); }
    // Both arguments are dropped, so a test can tell that an update happened and how often, but
    // not its values.
    void UpdateUpgradeButtons(int, bool) override { calls.push_back("UpdateUpgradeButtons"); }
    void ClearController() override { calls.push_back("ClearController"); }
    bool ApplySkin(const std::string& name) override
    {
        calls.push_back("ApplySkin " + name);
        return true;
    }
    std::vector<std::string> GetResolutions() const override { return resolutions; }
    std::string GetCurrentResolution() const override { return currentResolution; }
    // Takes the name without looking it up in resolutions; the next GetCurrentResolution returns
    // it.
    void SetResolution(const std::string& name) override
    {
        calls.push_back("SetResolution " + name);
        currentResolution = name;
    }
    void ShowImportWindow(bool show) override
    {
        calls.push_back(show ? "ShowImportWindow 1" : "ShowImportWindow 0");
    }
    void SetImportOverwrite(bool on) override
    {
        calls.push_back(on ? "SetImportOverwrite 1" : "SetImportOverwrite 0");
    }
    void RunWithLoadingScreen(const std::function<void()>& work) override
    {
        // Recorded before the work runs, so whatever the work calls on the view follows this
        // entry. The work has finished when the method returns.
        calls.push_back("RunWithLoadingScreen");
        work();
    }

    std::vector<std::string> calls;
    std::vector<std::string> resolutions;
    std::string currentResolution;
};

}  // namespace Velmara::Tessaro::TestDoubles
