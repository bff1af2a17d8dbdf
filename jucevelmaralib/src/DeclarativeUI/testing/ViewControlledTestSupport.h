/*
 * Test doubles for parameter bindings. RecordingGenerator hands out BoundControllers, a
 * RecordingView holds them as its params, and TestOwner supplies the component name and the signal
 * and slot registries. Writes and notifications end up in public fields, which a test reads back
 * afterwards. Registration requests that reach the owner's on-demand hooks are forwarded to the
 * listener installed through SetOnDemandListener.
 */
#pragma once

// Test support: parameter controllers that record what is done to them, their generator, and a
// component that owns a parameter binding.

#include "jucevelmaralib/src/DeclarativeUI/IViewControlled.h"

#include "declarativecore/testing/ParameterControllerTestSupport.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Velmara::JuceVelmaraLib::DeclarativeUI::Test {

// Holds its value in plain fields and drops the notify flags, so a test sees what was written but
// not whether notification was requested.
class BoundController : public FakeParameterController {
public:
    BoundController(int id, std::vector<std::string> items)
        : FakeParameterController(std::move(items)), id(id), name("P" + std::to_string(id))
    {}
    float GetValue() const override { return value; }
    float GetDefaultValue() const override { return defaultValue; }
    const std::string& GetName() const override { return name; }
    const std::string& GetDisplayName() const override { return name; }
    int GetDataSize() const override { return textLength; }
    void SetValue(float v, bool) override { value = v; }
    void SetRawValue(const void* bytes, std::uint32_t size, bool) override
    {
        // The explicit size keeps embedded zero bytes, so rawValue has exactly the length that was
        // passed.
        rawValue.assign(static_cast<const char*>(bytes), size);
    }
    void SetSelectedForAssignment(bool unselect, bool) override { selection.push_back(unselect); }

    int id;
    std::string name;
    // Differs from defaultValue, so a reset to the default shows up as a change from 0.25 to 0.75.
    float value = 0.25f;
    float defaultValue = 0.75f;
    int textLength = 4;
    std::string rawValue;
    std::vector<bool> selection;
};

// Creates BoundControllers; parameters at or above 100 have three items.
class RecordingGenerator : public IParameterControllerGenerator {
public:
    IParameterController* CreateParameterController(std::uint32_t paramId, SmartComponent*,
                                                    IParameterView*) override
    {
        const int id = static_cast<int>(paramId);
        created.push_back(id);
        // The caller takes ownership. Id 99 gets an empty item list, while id 100 gets "a", "b"
        // and "c".
        return new BoundController(
            id, id >= 100 ? std::vector<std::string>{"a", "b", "c"} : std::vector<std::string>{});
    }
    void ParameterControllerHook(IParameterController* controller, std::int32_t paramId) override
    {
        // The cast is unchecked, so the controller must be a BoundController. Its id field is not
        // updated here, which is why repeated hooks keep reporting the id it was created with.
        hooks.emplace_back(static_cast<BoundController*>(controller)->id, paramId);
    }
    std::vector<int> created;
    std::vector<std::pair<int, int>> hooks;  // controller's first id, new id
};

// A component's registries: names it does not know go to its on-demand listener.
class OwnerRegistries : public Signals, public Slots {
public:
    bool RegisterSignalOnDemand(const std::string& name) override
    {
        // Without a listener the request fails. With one, the listener gets a null component and
        // must decide by the name alone.
        return listener && listener->RegisterSignalOnDemand(nullptr, name);
    }
    bool RegisterSlotOnDemand(const std::string& name) override
    {
        return listener && listener->RegisterSlotOnDemand(nullptr, name);
    }
    IRegisterSignalSlotListener* listener = nullptr;
};

class TestOwner : public IViewControlledOwner {
public:
    SmartComponent* GetSmartComponent() override { return nullptr; }
    const std::string& GetComponentName() const override { return name; }
    // One object serves as both registries, because OwnerRegistries derives from Signals and
    // Slots.
    Signals& GetSignals() override { return registries; }
    Slots& GetSlots() override { return registries; }
    void SetOnDemandListener(IRegisterSignalSlotListener* listener) override
    {
        registries.listener = listener;
    }

    std::string name = "Knob";
    OwnerRegistries registries;
};

// A binding that records the ids its view was refreshed for.
class RecordingView : public IViewControlled {
public:
    using IViewControlled::IViewControlled;
    void UpdateViewFromModel(std::uint32_t paramId) override { updates.push_back(static_cast<int>(paramId)); }
    void SetParamIdAt(int index, int paramId) override { idsSet.emplace_back(index, paramId); }

    BoundController& ControllerAt(int index)
    {
        // Neither the index nor the type is checked: the index must lie within GetParams(), and
        // the controller there must be a non-null BoundController, as RecordingGenerator creates.
        return *static_cast<BoundController*>(GetParams()[static_cast<std::size_t>(index)].controller.get());
    }

    std::vector<int> updates;
    std::vector<std::pair<int, int>> idsSet;
};

}  // namespace Velmara::JuceVelmaraLib::DeclarativeUI::Test
