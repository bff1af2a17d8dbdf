#pragma once

// Test support: parameters whose state the test holds and changes, and a generator whose
// controllers read and write that state.

#include "declarativecore/IParameterController.h"

#include <cstdint>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace Velmara::JuceVelmaraLib::DeclarativeUI::Test {

// One parameter as the test sets it up and sees it written.
struct ParameterState {
    float value = 0.0f;
    int items = 0;     // discrete with that many values when above 0
    int dataSize = 0;  // raw data of that many bytes when above 0
    std::vector<std::uint8_t> bytes;
    std::string title;
    std::vector<std::string> itemNames;             // the item list a discrete parameter shows
    std::vector<std::pair<float, bool>> valuesSet;  // value and notify flag of every SetValue
    int gesturesBegun = 0;
    int gesturesEnded = 0;
    bool failReads = false;  // reading the value throws std::runtime_error
    bool resettable = false;
    float defaultValue = 0.0f;
};

class StateController : public IParameterController {
public:
    explicit StateController(ParameterState& state) : mState(state) {}
    float GetValue() const override
    {
        if (mState.failReads)
            throw std::runtime_error("parameter " + mState.title + " cannot be read");
        return mState.value;
    }
    RawValue GetRawValue() const override
    {
        return {mState.bytes.data(), static_cast<std::uint32_t>(mState.bytes.size())};
    }
    std::string GetValueAsString() const override
    {
        const std::string all(mState.bytes.begin(), mState.bytes.end());
        return all.substr(0, all.find('\0'));
    }
    std::uint32_t GetColourValue() const override { return 0; }
    bool HasName() const override { return true; }
    bool IsDiscrete() const override { return mState.items > 0; }
    int GetNbItems() const override { return mState.items; }
    bool IsResetable() const override { return mState.resettable; }
    float GetDefaultValue() const override { return mState.defaultValue; }
    const std::string& GetName() const override { return mState.title; }
    const std::string& GetDisplayName() const override { return mState.title; }
    std::string GetValueText() const override { return std::to_string(mState.value); }
    const std::string& GetShortName() const override { return mState.title; }
    const std::string& GetUnit() const override { return mUnit; }
    const std::vector<std::string>& GetItemList() const override { return mState.itemNames; }
    const MappingTools::MappedRange& GetMappedRange() const override { return mRange; }
    bool IsRawData() const override { return mState.dataSize > 0; }
    int GetDataSize() const override { return mState.dataSize; }
    bool BeginChangeGesture() override { return ++mState.gesturesBegun > 0; }
    bool EndChangeGesture() override { return ++mState.gesturesEnded > 0; }
    void SetValue(float value, bool notify) override
    {
        mState.value = value;
        mState.valuesSet.emplace_back(value, notify);
    }
    void SetRawValue(const void* bytes, std::uint32_t size, bool) override
    {
        const auto* first = static_cast<const std::uint8_t*>(bytes);
        mState.bytes.assign(first, first + size);
    }

private:
    ParameterState& mState;
    std::string mUnit;
    MappingTools::MappedRange mRange;
};

// Controllers over the states by id; an id without a state gets a fresh one.
class StateGenerator : public IParameterControllerGenerator {
public:
    IParameterController* CreateParameterController(std::uint32_t paramId, SmartComponent*,
                                                    IParameterView*) override
    {
        return new StateController(states[static_cast<int>(paramId)]);
    }
    void ParameterControllerHook(IParameterController*, std::int32_t) override {}

    std::map<int, ParameterState> states;
};

}  // namespace Velmara::JuceVelmaraLib::DeclarativeUI::Test
