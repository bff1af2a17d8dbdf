#include "jucevelmaralib/src/PresetWidgets/PresetWidgetComponents.h"

#include "jucevelmaralib/src/PresetWidgets/DropPresetComponent.h"
#include "jucevelmaralib/src/PresetWidgets/testing/DropPresetTestSupport.h"
#include "jucevelmaralib/src/SmartComponent/testing/SmartComponentTestSupport.h"
#include "jucevelmaralib/src/UIBuilder/testing/BuilderTestSupport.h"

#include <gmock/gmock.h>

namespace Velmara::JuceVelmaraLib {
namespace {

using DeclarativeUI::Testing::GuiFile;
using DeclarativeUI::Testing::RecordSignal;

using Testing::PresetListComponent;

class PresetWidgetComponents : public DeclarativeUI::Testing::BuilderTest {
protected:
    PresetWidgetComponents() { RegisterPresetWidgetComponents(builder->GetFactory()); }

    // The built target, its signals recorded into the journal.
    DropPresetComponent& Target(const std::string& title)
    {
        auto* target = dynamic_cast<DropPresetComponent*>(&Component(title));
        if (!target)
            throw std::runtime_error(title + " is no DropPresetComponent");
        RecordSignal<void(int)>(*target, "DragEnteredOnDragOnly", journal);
        Testing::RecordSlotToLoad(*target, journal);
        return *target;
    }

    // Drags the source's preset onto the target and drops it.
    void DragAndDrop(DropPresetComponent& target)
    {
        const juce::DragAndDropTarget::SourceDetails details{juce::var(), &source, {}};
        target.itemDragEnter(details);
        highlight = target.GetCurrentColour();
        target.itemDropped(details);
    }

    PresetListComponent source;
    std::vector<std::string> journal;
    juce::Colour highlight;
};

TEST_F(PresetWidgetComponents, DropPresetElementsBuildDropTargetsFromTheirAttributes)
{
    struct Case {
        const char* element;
        std::vector<std::string> journal;
        juce::uint32 highlight;
    };
    const Case cases[] = {
        {R"(<droppresetcomponent title="T" x="0" y="0" w="10" h="10"/>)",
         {"SlotToLoad(/User/Bank/Lead,0)"},
         DropPresetComponent::kNoColour},
        {R"(<droppresetcomponent title="T" slot="SLOT + 1" fg_drag_color="FF336699" x="0" y="0" w="10" h="10"/>)",
         {"SlotToLoad(/User/Bank/Lead,3)"},
         0xFF336699},
        {R"(<droppresetcomponent title="T" slot="2" drag_only="1" fg_drag_color="FF336699" x="0" y="0" w="10" h="10"/>)",
         {"DragEnteredOnDragOnly(1)"},
         DropPresetComponent::kNoColour},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.element);
        builder = std::make_unique<DeclarativeUI::Testing::TestBuilder>(root.get());
        RegisterPresetWidgetComponents(builder->GetFactory());
        journal.clear();
        ASSERT_TRUE(Build(GuiFile(R"(<constants><double name="SLOT" value="2"/></constants><components>)" +
                                  std::string(c.element) + "</components>")))
            << builder->GetLastError();
        source.path = "/User/Bank/Lead";
        DragAndDrop(Target("T"));
        EXPECT_EQ(journal, c.journal);
        EXPECT_EQ(highlight.getARGB(), c.highlight);
    }
}

TEST_F(PresetWidgetComponents, ABadSlotFailsTheBuildWithItsName)
{
    EXPECT_FALSE(Build(GuiFile(
        R"(<components><droppresetcomponent title="T" slot="NOPE" x="0" y="0" w="10" h="10"/></components>)")));
    EXPECT_THAT(builder->GetLastError(), ::testing::HasSubstr("NOPE"));
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib
