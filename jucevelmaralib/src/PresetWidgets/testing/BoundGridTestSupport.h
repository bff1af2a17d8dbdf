#pragma once

// Test support of the filter grids: a preset library of "Synth" whose browser controller the grids
// of a test are built over and bound to.

#include "jucevelmaralib/src/Preset/testing/ScopedInstrument.h"
#include "jucevelmaralib/src/PresetDatabase/PresetBrowserController.h"
#include "jucevelmaralib/src/PresetDatabase/PresetDatabaseFile.h"
#include "jucevelmaralib/src/PresetWidgets/ActiveFiltersComponent.h"
#include "jucevelmaralib/src/PresetWidgets/PresetWidgetComponents.h"
#include "jucevelmaralib/src/PresetWidgets/SimpleFilledComponent.h"
#include "jucevelmaralib/src/PresetWidgets/SmartFilledComponent.h"
#include "jucevelmaralib/src/UIBuilder/testing/BuilderTestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace Velmara::JuceVelmaraLib::Testing {

using GridNames = std::vector<std::string>;

inline constexpr std::int32_t kGridSynth = 4311;

inline InstrumentInfo GridSynthInfo()
{
    InstrumentInfo info;
    info.ProductName = "Synth";
    info.InstrumentName = "Synth";
    info.VariationNames = {"Mono"};
    return info;
}

// A preset library of "Synth" ("Bass 1" and "Lead 1" of "My Bank", "Pad 1" of "Another"; subtypes
// "Deep" under Bass, "Hard" under Lead, "Soft" under Pad) and the grids of the test built over its
// controller.
class BoundGridTest : public DeclarativeUI::Testing::BuilderTest {
protected:
    BoundGridTest()
    {
        controller.SetCurrentInstrument(kGridSynth);
        Preset("My Bank", "Bass 1", "Bass", "Deep");
        Preset("My Bank", "Lead 1", "Lead", "Hard");
        Preset("Another", "Pad 1", "Pad", "Soft");
        EXPECT_TRUE(controller.ProcessPresetsFiles(root / "Synth", "", false));
        controller.RefreshFilterViews();
    }
    ~BoundGridTest() override { DestroyComponents(); }

    void Preset(const std::string& bank, const std::string& name, const std::string& type,
                const std::string& subtype)
    {
        const std::filesystem::path path = root / "Synth" / "User" / bank / name;
        std::filesystem::create_directories(path.parent_path());
        PresetData data;
        data.id.name = name;
        data.id.bank = bank;
        data.id.instrument = kGridSynth;
        data.id.type = type;
        data.id.subtype = subtype;
        data.id.variationIndex = 0;
        EXPECT_TRUE(PresetData::WritePresetFile(path, data)) << path;
    }

    // Builds the components by a new builder (the grids of an earlier build go).
    void BuildGrids(const std::string& components)
    {
        ReplaceBuilder([](DeclarativeUI::SmartComponent* newRoot) {
            auto fresh = std::make_unique<DeclarativeUI::Testing::TestBuilder>(newRoot);
            RegisterPresetWidgetComponents(fresh->GetFactory());
            return fresh;
        });
        ASSERT_TRUE(Build(DeclarativeUI::Testing::GuiFile("<components>" + components + "</components>")))
            << builder->GetLastError();
    }
    // The bank grid "Banks" with the chips "Chips" below it, bound to the controller's banks and
    // active filter list.
    ActiveFiltersComponent& BuildBanksAndChips()
    {
        BuildGrids(R"(<smartfilledcomponent title="Banks" x="0" y="0" w="300" h="30" item-h="30"/>
                      <activefilterscomponent title="Chips" x="0" y="40" w="300" h="30" item-h="24"/>)");
        Built<SmartFilledComponent>("Banks").SetFilterSet(&controller.GetFilterSet(FilterCategory::Bank));
        auto& chips = Built<ActiveFiltersComponent>("Chips");
        chips.AttachTo(&controller.GetActiveFilters());
        return chips;
    }
    template <typename T>
    T& Built(const std::string& title)
    {
        return dynamic_cast<T&>(Component(title));
    }
    // A press and a release at the centre of the button.
    static void Click(juce::Component& item)
    {
        const auto position = item.getLocalBounds().getCentre().toFloat();
        const juce::MouseEvent e(juce::Desktop::getInstance().getMainMouseSource(), position,
                                 juce::ModifierKeys::leftButtonModifier, 1.0f, 0.0f, 0.0f, 0.0f, 0.0f, &item,
                                 &item, juce::Time::getCurrentTime(), position, juce::Time::getCurrentTime(),
                                 1, false);
        item.mouseDown(e);
        item.mouseUp(e);
    }
    static EditableButton& ItemNamed(SimpleFilledComponent& grid, const std::string& text)
    {
        for (int i = 0; i < grid.GetItemCount(); ++i)
            if (grid.GetItem(i).GetText() == text)
                return grid.GetItem(i);
        throw std::runtime_error("no item " + text);
    }
    static GridNames Shown(const SimpleFilledComponent& grid)
    {
        GridNames texts;
        for (int i = 0; i < grid.GetItemCount(); ++i)
            texts.push_back(grid.GetItem(i).GetText());
        return texts;
    }
    GridNames Chips()
    {
        GridNames values;
        for (const auto& entry : controller.GetActiveFilters().Entries())
            values.push_back(entry.value);
        return values;
    }

    ScopedInstrument synth{kGridSynth, GridSynthInfo()};
    Velmara::Testing::TempFolder library;
    std::filesystem::path root = library.Path() / "presets";
    PresetBrowserController controller{OpenPresetDatabase(library.Path()), root};
};

}  // namespace Velmara::JuceVelmaraLib::Testing
