/*
 * Builds droppresetcomponent elements from small layout files and drags a fake preset onto them.
 * Each case goes through a new builder whose factory has just been given this library's
 * components, so the element name, its attributes, the predefined styles and the constants are
 * tested together. The target's signals land in a journal, and the highlight colour is read in the
 * middle of the drag. A second test feeds in bad attributes and expects the build to fail with a
 * telling error.
 */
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

// Styles the elements of the tests may name.
constexpr const char* kStyles = R"(<predefined-styles>
    <predefined-style title="Coloured" fg_drag_color="FF112233"/>
    <predefined-style title="DragOnly" drag_only="0"/>
    <predefined-style title="Slotted" slot="4"/>
</predefined-styles>)";

class PresetWidgetComponents : public DeclarativeUI::Testing::BuilderTest {
protected:
    // The built target, its signals recorded into the journal.
    DropPresetComponent& Target(const std::string& title)
    {
        auto* target = dynamic_cast<DropPresetComponent*>(&Component(title));
        // The function returns a reference, so a missing class can't be reported as null; the
        // exception ends the test with the title in its text.
        if (!target)
            throw std::runtime_error(title + " is no DropPresetComponent");
        // The recorders belong to this one component. Each build makes a new target, so Target
        // must be called again after BuildTarget and before the drag.
        RecordSignal<void(int)>(*target, "DragEnteredOnDragOnly", journal);
        Testing::RecordSlotToLoad(*target, journal);
        return *target;
    }

    // Builds a drop target "T" with the attributes in a file with the styles and the constant SLOT
    // (2), by a new builder.
    bool BuildTarget(const std::string& attributes)
    {
        ReplaceBuilder([](DeclarativeUI::SmartComponent* newRoot) {
            auto fresh = std::make_unique<DeclarativeUI::Testing::TestBuilder>(newRoot);
            // Done before the new builder is used: without it the factory would not know the
            // droppresetcomponent tag.
            RegisterPresetWidgetComponents(fresh->GetFactory());
            return fresh;
        });
        // The attributes are pasted into the tag as they are. Constants and styles are placed
        // ahead of the components that refer to them.
        return Build(GuiFile(std::string(R"(<constants><double name="SLOT" value="2"/></constants>)") +
                             kStyles +
                             R"(<components><droppresetcomponent title="T" x="0" y="0" w="10" h="10" )" +
                             attributes + "/></components>"));
    }

    // Drags the source's preset onto the target and drops it.
    void DragAndDrop(DropPresetComponent& target)
    {
        // The description and the position stay empty; the target finds the preset through the
        // source component.
        const juce::DragAndDropTarget::SourceDetails details{juce::var(), &source, {}};
        target.itemDragEnter(details);
        // Read between enter and drop, while the drag is still over the target and the highlight
        // shows.
        highlight = target.GetCurrentColour();
        target.itemDropped(details);
    }

    PresetListComponent source;
    std::vector<std::string> journal;
    juce::Colour highlight;
};

TEST_F(PresetWidgetComponents, DropPresetElementsBuildDropTargetsFromTheirAttributesAndStyles)
{
    struct Case {
        const char* attributes;
        std::vector<std::string> journal;
        juce::uint32 highlight;
    };
    // The colour expected when nothing is highlighted.
    constexpr juce::uint32 kNone = DropPresetComponent::kNoColour;
    // SLOT is 2, so "SLOT + 1" loads into slot 3. A colour on the element beats the one from its
    // style. drag_only takes effect with "false" and with "0" alike: the drop loads nothing, a
    // drag signal comes instead and the colour isn't used. A slot given by a style has no effect,
    // so "Slotted" loads into slot 0 and not 4.
    const Case cases[] = {
        {"", {"SlotToLoad(/User/Bank/Lead,0)"}, kNone},
        {R"(slot="SLOT + 1" fg_drag_color="FF336699")", {"SlotToLoad(/User/Bank/Lead,3)"}, 0xFF336699},
        {R"(predefined-style="Coloured")", {"SlotToLoad(/User/Bank/Lead,0)"}, 0xFF112233},
        {R"(predefined-style="Coloured" fg_drag_color="FF336699")",
         {"SlotToLoad(/User/Bank/Lead,0)"},
         0xFF336699},
        {R"(slot="2" drag_only="false" fg_drag_color="FF336699")", {"DragEnteredOnDragOnly(1)"}, kNone},
        {R"(predefined-style="DragOnly" fg_drag_color="FF336699")", {"DragEnteredOnDragOnly(1)"}, kNone},
        {R"(predefined-style="Slotted")", {"SlotToLoad(/User/Bank/Lead,0)"}, kNone},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.attributes);
        // Emptied for each case, since the journal outlives the builder and would still hold the
        // previous drop.
        journal.clear();
        ASSERT_TRUE(BuildTarget(c.attributes)) << builder->GetLastError();
        source.path = "/User/Bank/Lead";
        DragAndDrop(Target("T"));
        EXPECT_EQ(journal, c.journal);
        EXPECT_EQ(highlight.getARGB(), c.highlight);
    }
}

TEST_F(PresetWidgetComponents, ABadSlotOrAnUnknownStyleFailsTheBuild)
{
    // Each pair holds the attributes and a part of the error that must turn up, so the message has
    // to name the culprit.
    const std::pair<const char*, const char*> cases[] = {
        {R"(slot="NOPE")", "NOPE"},
        {R"(predefined-style="Nope")", "Style Nope not existing"},
    };
    for (const auto& [attributes, error] : cases) {
        SCOPED_TRACE(attributes);
        EXPECT_FALSE(BuildTarget(attributes));
        EXPECT_THAT(builder->GetLastError(), ::testing::HasSubstr(error));
        // After a failed build no half-made target may be found.
        EXPECT_EQ(builder->FindComponent("T"), nullptr);
    }
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib
