/*
 * Wraps XML fragments in a sharedcomponents section, builds the whole GUI and checks which
 * services come out. BuildShared does the wrapping for all the tests, and the fixture beneath it
 * supplies the builder and the captured log. No hooks for making services are installed here, so
 * the message manager and tooltip elements show the path that warns and goes on.
 */
#include "jucevelmaralib/src/UIBuilder/UIBuilder.h"

#include "jucevelmaralib/src/UIBuilder/testing/ActionTestSupport.h"
#include "jucevelmaralib/src/UIBuilder/widgets/ColorSelector.h"

#include <gmock/gmock.h>

namespace Velmara::JuceVelmaraLib::DeclarativeUI::Testing {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

// Minimal components to follow the shared section, since a GUI file without a components node does
// not build.
constexpr const char* kDescribedComponents = R"(<components>
    <smartcomponent x="0" y="0" title="Panel" w="100" h="50"/>
    <label x="0" y="0" title="Toolbar_bottom_Description" w="100" h="20"/>
</components>)";

class SharedComponentsTest : public ActionsTest {
protected:
    // Puts the shared section before the components, and the actions after them; without actions
    // that section is simply empty.
    bool BuildShared(const std::string& shared, const std::string& actions = {})
    {
        return Build(GuiFile("<sharedcomponents>" + shared + "</sharedcomponents>" + kDescribedComponents +
                             "<actions>" + actions + "</actions>"));
    }
};

// One failing case: the XML inside the shared section and a part of the error it must cause.
struct SharedFailure {
    const char* shared;
    const char* error;
};

class SharedComponentFailures : public SharedComponentsTest,
                                public ::testing::WithParamInterface<SharedFailure> {};

TEST_P(SharedComponentFailures, EndTheBuild)
{
    EXPECT_FALSE(BuildShared(GetParam().shared));
    EXPECT_THAT(builder->GetLastError(), HasSubstr(GetParam().error));
}

// A generic element with an empty class has no name to resolve, and the build ends there. Further
// failing fragments can be added as values.
INSTANTIATE_TEST_SUITE_P(Texts, SharedComponentFailures,
                         ::testing::Values(SharedFailure{R"(<component component=""/>)", "component"}));

// The first element is skipped by name and the second is accepted by the default
// CreateCustomSharedComponent, so neither ends the build.
TEST_F(SharedComponentsTest, UnknownSharedElementsAreAcceptedByTheBaseBuilder)
{
    EXPECT_TRUE(BuildShared(R"(<dialog_midi_assign/><mystery/>)")) << builder->GetLastError();
}

// Without a widget library that makes them, the message manager and tooltips are skipped and said.
TEST_F(SharedComponentsTest, SharedServicesWithoutAMakerAreSkippedWithAWarning)
{
    // With makers present this pair would go through real creation; here each element stops at its
    // missing hook and leaves its pointer null.
    EXPECT_TRUE(BuildShared(R"(<messagemanager/><text_tooltip/>)")) << builder->GetLastError();
    EXPECT_EQ(builder->GetMessageManager(), nullptr);
    EXPECT_EQ(builder->GetShared().textTooltipManager, nullptr);
    EXPECT_EQ(Lines("Shared component messagemanager is not available").size(), 1u);
    EXPECT_EQ(Lines("Shared component text_tooltip is not available").size(), 1u);
}

// The selector belongs to the builder and is shown as soon as the element is read, without any
// action.
TEST_F(SharedComponentsTest, TheColourSelectorWindowOpensWithOneRedEntry)
{
    ASSERT_TRUE(BuildShared(R"(<color_selector/>)")) << builder->GetLastError();
    ColorSelector* selector = builder->GetColorSelector();
    ASSERT_NE(selector, nullptr);
    EXPECT_TRUE(selector->isVisible());
    ASSERT_EQ(selector->GetColours().size(), 1u);
    EXPECT_EQ(selector->GetColours()[0].name, "MyColor");
    // Alpha comes first in the value: FF opaque, then FF red, 00 green and 00 blue.
    EXPECT_EQ(selector->GetColours()[0].argb, 0xFFFF0000u);
    EXPECT_EQ(selector->getWidth(), 400);
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib::DeclarativeUI::Testing
