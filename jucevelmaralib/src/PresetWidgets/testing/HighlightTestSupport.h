#pragma once

// Test support of the sound-design tips: parameters shared by every widget bound to them, and a
// builder whose GUI files hold the overlay, the message popup, sliders and the tips widgets.

#include "jucevelmaralib/src/PresetWidgets/HighlightContainer.h"
#include "jucevelmaralib/src/PresetWidgets/HighlightMenu.h"
#include "jucevelmaralib/src/PresetWidgets/HighlightOverlay.h"
#include "jucevelmaralib/src/PresetWidgets/HighlightRules.h"
#include "jucevelmaralib/src/PresetWidgets/PresetWidgetComponents.h"
#include "jucevelmaralib/src/UIBuilder/testing/BuilderTestSupport.h"
#include "jucevelmaralib/src/dialogs/DialogComponents.h"
#include "jucevelmaralib/src/dialogs/testing/PopupTestSupport.h"
#include "jucevelmaralib/src/widgets/Buttons/ButtonComponents.h"
#include "jucevelmaralib/src/widgets/sliders/Sliders.h"

#include "declarativecore/IParameterView.h"

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace Velmara::JuceVelmaraLib::Testing {

// One value (or data) per id, as the parameter model keeps it: a write tells every bound view but
// the writer's own, and the writer's too when it notifies.
class SharedParameterValues {
public:
    struct Value {
        float value = 0.0f;
        std::vector<std::uint8_t> data;  // a data parameter's bytes; empty for the others
    };

    class Controller : public IParameterController {
    public:
        Controller(SharedParameterValues& host, int id, DeclarativeUI::IParameterView* view)
            : mHost(host), mId(id), mView(view)
        {
            mHost.mViews.insert(this);
        }
        ~Controller() override { mHost.mViews.erase(this); }
        float GetValue() const override { return mHost.values[mId].value; }
        RawValue GetRawValue() const override
        {
            std::vector<std::uint8_t>& data = mHost.values[mId].data;
            return data.empty() ? RawValue{} : RawValue{data.data(), static_cast<std::uint32_t>(data.size())};
        }
        std::string GetValueAsString() const override { return {}; }
        std::uint32_t GetColourValue() const override { return 0; }
        bool HasName() const override { return true; }
        bool IsDiscrete() const override { return false; }
        int GetNbItems() const override { return 0; }
        bool IsResetable() const override { return true; }
        float GetDefaultValue() const override { return 0.0f; }
        const std::string& GetName() const override { return mName; }
        const std::string& GetDisplayName() const override { return mName; }
        std::string GetValueText() const override { return {}; }
        const std::string& GetShortName() const override { return mName; }
        const std::string& GetUnit() const override { return mName; }
        const std::vector<std::string>& GetItemList() const override { return mItems; }
        const MappingTools::MappedRange& GetMappedRange() const override { return mRange; }
        bool IsRawData() const override { return !mHost.values[mId].data.empty(); }
        int GetDataSize() const override { return static_cast<int>(mHost.values[mId].data.size()); }
        void SetValue(float value, bool notify) override
        {
            mHost.values[mId].value = value;
            mHost.Changed(mId, notify ? nullptr : this);
        }
        void SetRawValue(const void* bytes, std::uint32_t size, bool notify) override
        {
            const auto* first = static_cast<const std::uint8_t*>(bytes);
            mHost.values[mId].data.assign(first, first + size);
            mHost.dataWrites[mId]++;
            mHost.Changed(mId, notify ? nullptr : this);
        }
        int GetId() const { return mId; }
        DeclarativeUI::IParameterView* GetView() const { return mView; }

    private:
        SharedParameterValues& mHost;
        int mId;
        DeclarativeUI::IParameterView* mView;
        std::string mName = "p";
        std::vector<std::string> mItems;
        MappingTools::MappedRange mRange;
    };

    // A data parameter holding the region.
    void SetRegion(int id, HighlightRules::TipRegion region)
    {
        const auto bytes = HighlightRules::RegionToBytes(region);
        values[id].data.assign(bytes.begin(), bytes.end());
    }
    HighlightRules::TipRegion Region(int id)
    {
        return HighlightRules::RegionFromBytes(values[id].data.data(),
                                               static_cast<std::uint32_t>(values[id].data.size()));
    }
    // A write from outside any widget (the preset model), told to every view.
    void Set(int id, float value)
    {
        values[id].value = value;
        Changed(id, nullptr);
    }
    void SetRegionFromModel(int id, HighlightRules::TipRegion region)
    {
        SetRegion(id, region);
        Changed(id, nullptr);
    }

    std::map<int, Value> values;
    std::map<int, int> dataWrites;

private:
    void Changed(int id, const Controller* except)
    {
        const std::set<Controller*> views = mViews;
        for (Controller* controller : views)
            if (mViews.contains(controller) && controller != except && controller->GetId() == id &&
                controller->GetView() != nullptr)
                controller->GetView()->UpdateViewFromModel(static_cast<std::uint32_t>(id));
    }

    std::set<Controller*> mViews;
};

class SharedParameterBuilder : public DeclarativeUI::Testing::TestBuilder {
public:
    SharedParameterBuilder(DeclarativeUI::SmartComponent* root, SharedParameterValues& host)
        : TestBuilder(root), mHost(host)
    {}
    IParameterController* CreateParameterController(std::uint32_t paramId, DeclarativeUI::SmartComponent*,
                                                    DeclarativeUI::IParameterView* view) override
    {
        return new SharedParameterValues::Controller(mHost, static_cast<int>(paramId), view);
    }

private:
    SharedParameterValues& mHost;
};

// Parameters 1 tips on, 2 edit, 3 hover, 4 and up regions (no tip at first).
class HighlightTest : public DeclarativeUI::Testing::BuilderTest {
protected:
    static constexpr int kOn = 1;
    static constexpr int kEdit = 2;
    static constexpr int kHover = 3;
    static constexpr int kRegion = 4;

    HighlightTest()
    {
        for (int id = kRegion; id < kRegion + 4; ++id)
            parameters.SetRegion(id, {});
    }
    // The widgets hold controllers of the parameters: they go first.
    ~HighlightTest() override { DestroyComponents(); }

    // The switches bound by name, for an element's children.
    static std::string Switches()
    {
        return R"(<multiple_params title="highlight-on" param="1"/>)"
               R"(<multiple_params title="highlight-edit" param="2"/>)"
               R"(<multiple_params title="highlight-hover" param="3"/>)";
    }
    static std::string RegionParam(int id = kRegion)
    {
        return R"(<multiple_params title="highlighted-region" param=")" + std::to_string(id) + R"("/>)";
    }
    // A highlight slider named `name` bound to the switches and the region.
    static std::string Knob(const std::string& name, int region = kRegion)
    {
        return R"(<slider type="highlight" title=")" + name + R"(" x="10" y="10" w="40" h="40" param="9">)" +
               Switches() + RegionParam(region) + "</slider>";
    }
    static std::string Overlay(const std::string& attributes = {})
    {
        return R"(<highlight_overlay title="Highlight Overlay" x="0" y="0" w="400" h="300" bg-color="80000000" )" +
               attributes + "/>";
    }
    // The message popup, the overlay, then the components; true when it built.
    bool BuildTips(const std::string& components, const std::string& overlay = Overlay())
    {
        ReplaceBuilder([this](DeclarativeUI::SmartComponent* root) {
            auto fresh = std::make_unique<SharedParameterBuilder>(root, parameters);
            RegisterPresetWidgetComponents(fresh->GetFactory());
            RegisterDialogsComponents(fresh->GetFactory());
            RegisterButtonsComponents(fresh->GetFactory());
            RegisterSliderComponents(fresh->GetFactory());
            RegisterPlainButton(fresh->GetFactory());
            return fresh;
        });
        root->setSize(400, 300);
        root->setVisible(true);
        return Build(DeclarativeUI::Testing::GuiFile("<components>" +
                                                     PopupElement("message-popup", "MessagePopup") + overlay +
                                                     components + "</components>"));
    }
    std::string BuildError(const std::string& components, const std::string& overlay = Overlay())
    {
        EXPECT_FALSE(BuildTips(components, overlay));
        return builder->GetLastError();
    }
    HighlightContainer& Container(const std::string& name)
    {
        return dynamic_cast<HighlightContainer&>(Component(name));
    }
    HighlightOverlay& TheOverlay() { return dynamic_cast<HighlightOverlay&>(Component("Highlight Overlay")); }

    SharedParameterValues parameters;
};

}  // namespace Velmara::JuceVelmaraLib::Testing
