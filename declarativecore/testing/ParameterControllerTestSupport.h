#pragma once

// Test support: a parameter controller over a fixed item list and position.

#include "declarativecore/IParameterController.h"

#include <string>
#include <vector>

namespace Velmara::JuceVelmaraLib::DeclarativeUI::Test {

class FakeParameterController : public IParameterController {
public:
    explicit FakeParameterController(std::vector<std::string> items, float position = 0.0f)
        : mItems(std::move(items)), mPosition(position)
    {}
    float GetValue() const override { return mPosition; }
    RawValue GetRawValue() const override { return {}; }
    std::string GetValueAsString() const override { return {}; }
    std::uint32_t GetColourValue() const override { return 0; }
    bool HasName() const override { return true; }
    bool IsDiscrete() const override { return !mItems.empty(); }
    int GetNbItems() const override { return static_cast<int>(mItems.size()); }
    bool IsResetable() const override { return false; }
    float GetDefaultValue() const override { return 0; }
    const std::string& GetName() const override { return mName; }
    const std::string& GetDisplayName() const override { return mName; }
    // The item nearest to the position.
    std::string GetValueText() const override
    {
        if (mItems.empty())
            return {};
        return mItems[static_cast<std::size_t>(mPosition * static_cast<float>(mItems.size() - 1) + 0.5f)];
    }
    const std::string& GetShortName() const override { return mName; }
    const std::string& GetUnit() const override { return mUnit; }
    const std::vector<std::string>& GetItemList() const override { return mItems; }
    const MappingTools::MappedRange& GetMappedRange() const override { return mRange; }
    bool IsRawData() const override { return false; }
    int GetDataSize() const override { return 0; }
    bool IsMidiAssignable() const override { return mMidiAssignable; }
    void SetValue(float value, bool) override
    {
        if (mSetTo)
            *mSetTo = value;
    }
    void SetRawValue(const void*, std::uint32_t, bool) override {}

    float* mSetTo = nullptr;  // receives the values set, when given
    bool mMidiAssignable = true;

private:
    std::string mName = "p";
    std::string mUnit;
    std::vector<std::string> mItems;
    float mPosition;
    MappingTools::MappedRange mRange;
};

}  // namespace Velmara::JuceVelmaraLib::DeclarativeUI::Test
