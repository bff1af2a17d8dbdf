#include "jucevelmaralib/src/PresetWidgets/SmartFilledComponent.h"

#include "jucevelmaralib/src/Preset/testing/ScopedInstrument.h"
#include "jucevelmaralib/src/PresetDatabase/PresetBrowserController.h"
#include "jucevelmaralib/src/PresetDatabase/PresetDatabaseFile.h"
#include "jucevelmaralib/src/PresetWidgets/ActiveFiltersComponent.h"
#include "jucevelmaralib/src/PresetWidgets/PresetWidgetComponents.h"
#include "jucevelmaralib/src/PresetWidgets/SmartFilledTypes.h"
#include "jucevelmaralib/src/SmartComponent/testing/SmartComponentTestSupport.h"
#include "jucevelmaralib/src/UIBuilder/testing/BuilderTestSupport.h"

#include <gtest/gtest.h>

namespace Velmara::JuceVelmaraLib {
namespace {

using DeclarativeUI::Testing::GuiFile;
using Names = std::vector<std::string>;

constexpr std::int32_t kGridSynth = 4311;

InstrumentInfo GridSynthInfo()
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
        RegisterPresetWidgetComponents(builder->GetFactory());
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

    void BuildGrids(const std::string& components)
    {
        ASSERT_TRUE(Build(GuiFile("<components>" + components + "</components>"))) << builder->GetLastError();
    }
    template <typename T>
    T& Built(const std::string& title)
    {
        return dynamic_cast<T&>(Component(title));
    }
    static void Click(EditableButton& item)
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
    static Names Shown(const SimpleFilledComponent& grid)
    {
        Names texts;
        for (int i = 0; i < grid.GetItemCount(); ++i)
            texts.push_back(grid.GetItem(i).GetText());
        return texts;
    }
    Names Chips()
    {
        Names values;
        for (const auto& entry : controller.GetActiveFilters().Entries())
            values.push_back(entry.value);
        return values;
    }

    Testing::ScopedInstrument synth{kGridSynth, GridSynthInfo()};
    Velmara::Testing::TempFolder library;
    std::filesystem::path root = library.Path() / "presets";
    PresetBrowserController controller{OpenPresetDatabase(library.Path()), root};
};

TEST_F(BoundGridTest, PickingABankFiltersTheBrowserAndItsChipRemovesItAgain)
{
    BuildGrids(R"(<smartfilledcomponent title="Banks" x="0" y="0" w="300" h="30" item-h="30" elem-by-row="3"/>
                  <activefilterscomponent title="Chips" x="0" y="40" w="300" h="30" item-h="24" cross="1"/>)");
    auto& banks = Built<SmartFilledComponent>("Banks");
    auto& chips = Built<ActiveFiltersComponent>("Chips");
    banks.SetFilterSet(&controller.GetFilterSet(FilterCategory::Bank));
    chips.AttachTo(&controller.GetActiveFilters());
    EXPECT_EQ(Shown(banks), (Names{"Another", "My Bank"}));
    EXPECT_EQ(Shown(chips), Names{});

    Click(ItemNamed(banks, "My Bank"));
    EXPECT_EQ(controller.CurrentFilter().banks, Names{"My Bank"});
    EXPECT_TRUE(ItemNamed(banks, "My Bank").GetToggleState());
    EXPECT_EQ(Chips(), Names{"My Bank"});
    EXPECT_EQ(Shown(chips), Names{"My Bank"});
    EXPECT_NE(chips.GetItem(0).GetDeleteButton(), nullptr);

    Click(chips.GetItem(0));
    EXPECT_EQ(controller.CurrentFilter().banks, Names{});
    EXPECT_FALSE(ItemNamed(banks, "My Bank").GetToggleState());
    EXPECT_EQ(Chips(), Names{});
    EXPECT_EQ(Shown(chips), Names{});
}

TEST_F(BoundGridTest, ChipsFollowTheOrderOfTheActiveFilterList)
{
    BuildGrids(R"(<smartfilledcomponent title="Types" x="0" y="0" w="300" h="30" item-h="30"/>
                  <smartfilledcomponent title="Banks" x="0" y="40" w="300" h="30" item-h="30"/>
                  <activefilterscomponent title="Chips" x="0" y="80" w="300" h="30" item-h="24"
                                          last-element="1" last-element-name="Clear"/>)");
    auto& types = Built<SmartFilledComponent>("Types");
    auto& banks = Built<SmartFilledComponent>("Banks");
    auto& chips = Built<ActiveFiltersComponent>("Chips");
    types.SetFilterSet(&controller.GetFilterSet(FilterCategory::Type));
    banks.SetFilterSet(&controller.GetFilterSet(FilterCategory::Bank));
    chips.AttachTo(&controller.GetActiveFilters());
    EXPECT_FALSE(chips.GetItem(0).isVisible());  // the additional chip alone is hidden

    Click(ItemNamed(banks, "Another"));
    Click(ItemNamed(types, "Pad"));
    EXPECT_EQ(Shown(chips), (Names{"Another", "Pad", "Clear"}));  // in the order picked
    EXPECT_TRUE(chips.GetItem(2).isVisible());
    Click(ItemNamed(chips, "Pad"));
    EXPECT_EQ(controller.CurrentFilter().types, Names{});
    EXPECT_EQ(Shown(chips), (Names{"Another", "Clear"}));
}

TEST_F(BoundGridTest, ClearingAndRefilteringEmptiesTheCategoryAndItsChips)
{
    BuildGrids(R"(<smartfilledcomponent title="Banks" x="0" y="0" w="300" h="30" item-h="30"/>
                  <activefilterscomponent title="Chips" x="0" y="40" w="300" h="30" item-h="24"/>)");
    auto& banks = Built<SmartFilledComponent>("Banks");
    auto& chips = Built<ActiveFiltersComponent>("Chips");
    banks.SetFilterSet(&controller.GetFilterSet(FilterCategory::Bank));
    chips.AttachTo(&controller.GetActiveFilters());
    Click(ItemNamed(banks, "Another"));
    Click(ItemNamed(banks, "My Bank"));
    EXPECT_EQ(Shown(chips), (Names{"Another", "My Bank"}));
    DeclarativeUI::Testing::CallSlot<void()>(banks, "ClearSelectionAndRefilter");
    EXPECT_EQ(controller.CurrentFilter().banks, Names{});
    EXPECT_FALSE(ItemNamed(banks, "Another").GetToggleState());
    EXPECT_EQ(Shown(chips), Names{});
}

TEST_F(BoundGridTest, AnUnboundGridForgetsNothingAndAGoneGridLeavesTheSet)
{
    FilterSet& banks = controller.GetFilterSet(FilterCategory::Bank);
    const std::size_t before = banks.Views().size();
    {
        SimpleFilledComponent::Attributes attributes;
        attributes.itemHeight = 20;
        SmartFilledComponent grid("Gone", attributes);
        grid.SetFilterSet(&banks);
        EXPECT_EQ(banks.Views().size(), before + 1);
        EXPECT_EQ(grid.GetValues(), (Names{"Another", "My Bank"}));
    }
    EXPECT_EQ(banks.Views().size(), before);
    banks.Toggle("Another", true, true);  // no view left to reach
    EXPECT_EQ(controller.CurrentFilter().banks, Names{"Another"});
}

TEST_F(BoundGridTest, ADefaultSelectionWithACommaSelectsThatOneValue)
{
    FilterSet& banks = controller.GetFilterSet(FilterCategory::Bank);
    SimpleFilledComponent::Attributes attributes;
    attributes.itemHeight = 20;
    attributes.defaultSelected = "My Bank,Another";
    SmartFilledComponent grid("Defaulted", attributes);
    grid.SetFilterSet(&banks);
    grid.InitAfterAllGUILoaded(builder->GetShared());
    EXPECT_EQ(banks.ToVector(), Names{"My Bank,Another"});
    EXPECT_EQ(controller.CurrentFilter().banks, Names{"My Bank,Another"});
}

TEST_F(BoundGridTest, TypesCarryTheGridsOfTheirSubtypes)
{
    BuildGrids(R"(<smartfilledtypes title="Types" x="0" y="0" w="900" h="100" item-h="150" elem-by-row="3"
                                    display-title-out-of-element="1" title-bounds="10,10,120,30"/>)");
    auto& types = Built<SmartFilledTypes>("Types");
    types.SetSubtypeSet(&controller.GetFilterSet(FilterCategory::Subtype));
    types.SetFilterSet(&controller.GetFilterSet(FilterCategory::Type));
    ASSERT_NE(types.GetSubtypeGrid("Bass"), nullptr);
    EXPECT_EQ(Shown(*types.GetSubtypeGrid("Bass")), Names{"Deep"});
    EXPECT_EQ(Shown(*types.GetSubtypeGrid("Pad")), Names{"Soft"});
    EXPECT_EQ(Shown(*types.GetSubtypeGrid("Lead")), Names{"Hard"});
    EXPECT_EQ(types.GetSubtypeGrid("Bass")->getY(), types.GetItem(0).getY() + 75);
    ASSERT_NE(types.GetTitle(0), nullptr);
    EXPECT_EQ(types.GetTitle(0)->GetText(), "Bass");
    EXPECT_EQ(types.GetTitle(0)->getBounds(), juce::Rectangle<int>(10, 10, 120, 30));

    EXPECT_EQ(controller.GetFilterSet(FilterCategory::Subtype).Views().size(), 3u);  // one per group

    SmartFilledComponent& soft = *types.GetSubtypeGrid("Pad");
    Click(soft.GetItem(0));
    EXPECT_EQ(controller.CurrentFilter().subtypes, Names{"Soft"});
    EXPECT_TRUE(soft.GetItem(0).GetToggleState());
    EXPECT_EQ(Chips(), Names{"Soft"});
    EXPECT_EQ(Shown(*types.GetSubtypeGrid("Bass")), Names{"Deep"});  // each grid keeps its group
    Click(soft.GetItem(0));
    EXPECT_EQ(Chips(), Names{});
    types.SetFilterSet(nullptr);
}

TEST_F(BoundGridTest, ATypedValueJoinsTheEditableGridBehindAFreshPlus)
{
    BuildGrids(R"(<editablesmartfilledcomponent title="Tags" x="0" y="0" w="300" h="30" item-h="30"/>)");
    auto& tags = Built<EditableSmartFilledComponent>("Tags");
    tags.SetNames({"Bass", " + "}, false, true);
    const auto type = [&](const std::string& text) {
        EditableButton& plus = tags.GetItem(tags.GetItemCount() - 1);
        ASSERT_EQ(plus.GetText(), " + ");
        Click(plus);
        ASSERT_TRUE(plus.IsEditing());
        TextBox& editor = *plus.GetEditor();
        editor.GetEditor().setText(juce::String::fromUTF8(text.c_str()));
        editor.textEditorTextChanged(editor.GetEditor());
        editor.textEditorReturnKeyPressed(editor.GetEditor());
    };
    type("Pad");
    EXPECT_EQ(Shown(tags), (Names{"Bass", "Pad", " + "}));
    EXPECT_TRUE(ItemNamed(tags, "Pad").GetToggleState());
    type("Bass");
    EXPECT_EQ(Shown(tags), (Names{"Bass", "Pad", " + "}));
    EXPECT_TRUE(ItemNamed(tags, "Bass").GetToggleState());
    type("");
    EXPECT_EQ(Shown(tags), (Names{"Bass", "Pad", " + "}));
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib
