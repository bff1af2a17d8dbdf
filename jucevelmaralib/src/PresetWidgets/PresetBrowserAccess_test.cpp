/*
 * Checks, through a real GUI build, that an element's creator can demand the preset browser
 * controller. Each test builds a one-element document whose creator calls RequirePresetBrowser,
 * then looks at the build result, the builder's last error and the manager the creator received.
 */
#include "jucevelmaralib/src/PresetWidgets/PresetBrowserAccess.h"

#include "jucevelmaralib/src/PresetManager/testing/PresetManagerFakes.h"
#include "jucevelmaralib/src/UIBuilder/testing/BuilderTestSupport.h"
#include "jucevelmaralib/src/midi/BasicMidiAssignmentManager.h"

#include <gmock/gmock.h>

namespace Velmara::JuceVelmaraLib {
namespace {

using DeclarativeUI::Testing::GuiFile;
using DeclarativeUI::Testing::TestBuilder;

// A builder over the manager (or none) with an element whose creator needs the browser controller.
class PresetBrowserAccess : public DeclarativeUI::Testing::BuilderTest {
protected:
    bool BuildWith(IPresetManager* manager)
    {
        // The manager is fixed when the builder is constructed, so each call makes a new builder
        // and must register the element on it again.
        ReplaceBuilder([manager](DeclarativeUI::SmartComponent* newRoot) {
            return std::make_unique<TestBuilder>(newRoot, manager, BasicMidiAssignmentManager::GetInstance());
        });
        builder->GetFactory().Register(
            "browser-widget", [this](const DeclarativeUI::ComponentCreation& creation) {
                // When this call throws, the assignment does not happen, so a null "given"
                // afterwards shows that the creator got no manager.
                given = &RequirePresetBrowser(creation.builder);
                return std::make_unique<DeclarativeUI::SmartComponent>(creation.title);
            });
        return Build(
            GuiFile(R"(<components><browser-widget title="W" x="0" y="0" w="10" h="10"/></components>)"));
    }

    Testing::TestPresetManager manager;
    IPresetManager* given = nullptr;
};

TEST_F(PresetBrowserAccess, ACreatorNeedingTheControllerFailsTheBuildWithoutOne)
{
    struct Case {
        const char* what;
        IPresetManager* manager;
    };
    // The fixture's manager starts with no controller, so the second case gets past the null check
    // and fails in the manager's own getter.
    const Case cases[] = {{"no preset manager", nullptr}, {"a manager without a controller", &manager}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_FALSE(BuildWith(c.manager));
        EXPECT_THAT(builder->GetLastError(), ::testing::HasSubstr(kNoPresetBrowserController));
        EXPECT_EQ(builder->FindComponent("W"), nullptr);
        EXPECT_EQ(given, nullptr);
    }
}

TEST_F(PresetBrowserAccess, ACreatorGetsTheManagerHoldingTheController)
{
    // Must precede the build, because the creator asks for the controller while the element is
    // being made.
    manager.SetPresetBrowserController(std::make_unique<Testing::FakeBrowserController>("/presets"));
    ASSERT_TRUE(BuildWith(&manager)) << builder->GetLastError();
    EXPECT_EQ(given, &manager);
    EXPECT_NE(builder->FindComponent("W"), nullptr);
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib
