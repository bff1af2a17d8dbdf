/*
 * Checks the control center's builder and its preset manager against small GUI descriptions
 * written by the tests, without the full window. The fixture starts with no controller, which lets
 * tests check the unbound behaviour first and then call CreateController and hand the controller
 * over with SetController. Scaling tests read component bounds after a size step, and preference
 * tests compare what the builder or manager returns with what the controller stored.
 */
#include "tscc/src/gui/TessaroUIBuilder.h"

#include "jucevelmaralib/src/DeclarativeUI/IViewControlled.h"
#include "jucevelmaralib/src/midi/BasicMidiAssignmentManager.h"
#include "tscc/src/gui/TessaroPresetManager.h"
#include "tscc/src/gui/TessaroToolbar.h"
#include "tscc/src/gui/testing/ViewTestSupport.h"

#include <gtest/gtest.h>

#include <optional>

namespace Velmara::Tessaro {
namespace {

using JuceVelmaraLib::DeclarativeUI::SmartComponent;

class TessaroUIBuilderTest : public Testing::ViewTest {
protected:
    // The builder goes first because it was given a plain pointer to the root. Left to member
    // order, the preset manager would be destroyed between the two, while the root's widgets still
    // exist.
    ~TessaroUIBuilderTest() override
    {
        mBuilder.reset();
        mRoot.reset();
    }

    // Needs CreateController first. The flag chooses between the store of the current device and
    // the global one.
    std::string Stored(const std::string& key, bool perDevice)
    {
        return mController->GetPreference(key, perDevice);
    }

    std::unique_ptr<SmartComponent> mRoot = std::make_unique<SmartComponent>("root");
    TessaroPresetManager mPresetManager;
    std::unique_ptr<TessaroUIBuilder> mBuilder = std::make_unique<TessaroUIBuilder>(
        mRoot.get(), &mPresetManager, JuceVelmaraLib::BasicMidiAssignmentManager::GetInstance());
};

// The device area lies one level below "Frame", so finding it takes a search beyond the root's
// direct children. Its offset of 40 and height of 800 add up to the declared height of 840.
constexpr const char* kSized = R"(<resolutions>
    <res name="50%" w="600" h="400"/><res name="75%" w="900" h="600"/><res name="100%" w="1200" h="800"/>
  </resolutions>
  <components w="1200" h="840">
    <smartcomponent title="Frame" x="0" y="0" w="PW" h="PH">
      <smartcomponent title="Device View" x="0" y="40" w="1200" h="800"/>
    </smartcomponent>
  </components>)";

TEST_F(TessaroUIBuilderTest, AWindowSizeStepScalesTheDeviceViewFromItsDeclaredSize)
{
    ASSERT_TRUE(mBuilder->BuildUI(Write("gui_base.xml", kSized)));
    SmartComponent* deviceView = mBuilder->GetRootComponent();
    ASSERT_NE(deviceView, nullptr);
    // 75% over the last step's 100% is 0.75, so the declared offset of 40 becomes 30 and 1200 x
    // 800 becomes 900 x 600.
    mBuilder->SetResolution("75%");
    // Placed and sized at the step's scale, as the rest of the GUI is.
    EXPECT_EQ(deviceView->getBounds(), juce::Rectangle<int>(0, 30, 900, 600));
    EXPECT_FLOAT_EQ(mBuilder->GetShared().scaleFactor, 0.75f);
    const auto& steps = mBuilder->GetResolutions();
    ASSERT_EQ(steps.size(), 3u);
    // Each step has its size computed from the device area, not just the current one: 1200 x 800
    // at 0.5 is 600 x 400.
    EXPECT_EQ(std::make_pair(steps[0].width, steps[0].height), std::make_pair(600, 400));
    EXPECT_EQ(std::make_pair(steps[1].width, steps[1].height), std::make_pair(900, 600));
    EXPECT_EQ(std::make_pair(steps[2].width, steps[2].height), std::make_pair(1200, 800));

    // A current name missing from the list changes nothing.
    mBuilder->GetShared().currentResolution = "60%";
    // The name was written straight into the shared state, so the update has to be called by hand.
    mBuilder->UpdateRootCompSize();
    EXPECT_EQ(deviceView->getBounds(), juce::Rectangle<int>(0, 30, 900, 600));
}

TEST_F(TessaroUIBuilderTest, AStepNameThatIsNotAPercentageIsLoggedAndResizesNothing)
{
    // "abc" is a listed step here, so the lookup succeeds and the update stops later, where the
    // name is read as a percentage.
    ASSERT_TRUE(mBuilder->BuildUI(Write("gui_base.xml", R"(<resolutions>
        <res name="abc" w="600" h="400"/><res name="100%" w="1200" h="800"/></resolutions>
        <components w="1200" h="800"><smartcomponent title="Device View" x="0" y="0" w="1200" h="800"/>
        </components>)")));
    mBuilder->SetResolution("abc");
    EXPECT_FALSE(mLog.LinesWith("Resolution abc Invalid name, should be of type 90% ").empty());
    EXPECT_EQ(mBuilder->GetRootComponent()->getWidth(), 1200);
}

TEST_F(TessaroUIBuilderTest, PreferencesAreTheControllersGlobalOnes)
{
    mBuilder->SetPreferenceFloat("Volume", 0.5f);  // no controller: nothing kept
    EXPECT_EQ(mBuilder->GetPreferenceFloat("Volume"), std::nullopt);
    EXPECT_EQ(mBuilder->GetProductName(), "");

    CreateController();
    mBuilder->SetController(mController.get());
    mBuilder->SetPreferenceFloat("Volume", 0.5f);
    EXPECT_EQ(Stored("Volume", false), "0.500000");
    mBuilder->SetPreference("Word", "abc");
    struct Case {
        const char* key;
        std::optional<float> value;
    };
    // A stored word reads as 0, while a key that was never stored gives no value, so a caller can
    // tell the two apart.
    for (const Case& c : {Case{"Volume", 0.5f}, Case{"Word", 0.0f}, Case{"Absent", std::nullopt}})
        EXPECT_EQ(mBuilder->GetPreferenceFloat(c.key), c.value) << c.key;
    EXPECT_EQ(mBuilder->GetProductName(), "TessaroCenter");
}

TEST_F(TessaroUIBuilderTest, TheLanguageAndTheWelcomeFlagsAreGlobalAndEveryOtherSettingBelongsToTheDevice)
{
    // Start values that no getter would produce, to show that without a controller a failed read
    // leaves the output alone. With a controller, the failed reads at the end of this test write
    // "" and 0 instead.
    float number = -1.0f;
    std::string text = "untouched";
    EXPECT_FALSE(mPresetManager.GetSettingFloat("Folder", number, 0));
    EXPECT_FALSE(mPresetManager.GetSettingText("Folder", text, 0));
    EXPECT_EQ(number, -1.0f);
    EXPECT_EQ(text, "untouched");

    CreateController();
    mPresetManager.SetController(mController.get());
    USBParameterSet& parameters = mController->Parameters();
    // A device has to be loaded before the settings are written, because those kept per device
    // belong to the device loaded at that moment.
    ASSERT_TRUE(
        parameters.LoadDeviceParameters(std::string(TESSARO_TEST_RESOURCES_DIR) + "/devices/TS2/param.xml"));
    mPresetManager.SetSettingText("__LANGUAGE__", "fr", 0, 0);
    mPresetManager.SetSettingText("Folder", "/a", 0, 0);
    mPresetManager.SetSettingFloat("Zoom", 0.25f, 0, 0);
    EXPECT_EQ(Stored("Zoom", true), "0.250000");
    ASSERT_TRUE(mPresetManager.GetSettingFloat("Zoom", number, 0));
    EXPECT_EQ(number, 0.25f);
    mPresetManager.SetPreferenceNumber("Pref_SoundStore_PacksViewedCount", 12);
    EXPECT_EQ(Stored("Pref_SoundStore_PacksViewedCount", true), "12.000000");
    ASSERT_TRUE(mPresetManager.GetFloatSetting("Pref_SoundStore_PacksViewedCount", number));
    EXPECT_EQ(number, 12.0f);
    mPresetManager.SetPreferenceNumber("StartTutoOnLaunch", 0);
    mPresetManager.SetPreferenceNumber("StartNewsTuto", 3);

    // Loading another device's parameters changes which per-device settings are seen. The global
    // ones written above must still be found, and "Folder" and "Zoom" must not.
    ASSERT_TRUE(parameters.LoadDeviceParameters(std::string(TESSARO_TEST_RESOURCES_DIR) +
                                                "/devices/TSLoft/param.xml"));
    ASSERT_TRUE(mPresetManager.GetSettingText("__LANGUAGE__", text, 0));
    EXPECT_EQ(text, "fr");
    EXPECT_FALSE(mPresetManager.GetSettingText("Folder", text, 0));
    EXPECT_EQ(text, "");
    EXPECT_FALSE(mPresetManager.GetSettingFloat("Zoom", number, 0));
    EXPECT_EQ(number, 0.0f);
    // Another unit open: the welcome is not offered again, nor the news tour of that version.
    ASSERT_TRUE(mPresetManager.GetFloatSetting("StartTutoOnLaunch", number));
    EXPECT_EQ(number, 0.0f);
    ASSERT_TRUE(mPresetManager.GetFloatSetting("StartNewsTuto", number));
    EXPECT_EQ(number, 3.0f);
}

TEST_F(TessaroUIBuilderTest, TheToolbarElementTakesItsPopupItemHeightFromAnExpression)
{
    // 12.5 * 2 is 25 only if the constant keeps its fraction until the product is taken; cutting
    // it first would give 24.
    ASSERT_TRUE(mBuilder->BuildUI(Write("gui.xml", R"(<constants><double name="ROW" value="12.5"/></constants>
        <components w="400" h="100">
          <tessaro-toolbar title="Tessaro Toolbar" x="0" y="0" w="PW" h="40" popup-item-height="ROW*2"/>
        </components>)")));
    auto* toolbar = dynamic_cast<TessaroToolbar*>(mBuilder->FindComponent("Tessaro Toolbar"));
    ASSERT_NE(toolbar, nullptr);
    EXPECT_EQ(toolbar->GetPopupItemHeight(), 25);
}

// A manager in MIDI learn for which every parameter is assignable.
class LearningMidiManager : public JuceVelmaraLib::BasicMidiAssignmentManager {
public:
    // The fields not named keep their defaults, so "assignable" is the one thing this answer
    // states.
    JuceVelmaraLib::DeclarativeUI::MidiAssignment GetAssignment(
        int, const JuceVelmaraLib::IParameterController&,
        const JuceVelmaraLib::DeclarativeUI::MidiAssignment&) const override
    {
        return {.assignable = true};
    }
    JuceVelmaraLib::DeclarativeUI::AssignmentModes GetModes() const override { return {.midiLearn = true}; }
};

TEST_F(TessaroUIBuilderTest, WidgetsGetNoSamplesManagerAndTheUserDataSampleRoot)
{
    ::Velmara::Testing::TempFolder data;
    ::Velmara::Testing::ScopedEnvironment environment;
    // The builder already exists at this point, so the expected path also shows that the sample
    // folder is worked out when asked for, not when the builder is constructed.
    environment.Set("XDG_DATA_HOME", data.Path().string());
    const JuceVelmaraLib::DeclarativeUI::SShared& shared = mBuilder->GetShared();
    EXPECT_EQ(shared.GetSamplesManager(), nullptr);
    const std::filesystem::path root = data.Path() / "Velmara/TessaroCenter/Samples";
    EXPECT_EQ(shared.GetSamplesFolder(), root.generic_string());
    // The test does not create this folder itself; asking for the path has to leave it in place.
    EXPECT_TRUE(std::filesystem::is_directory(root));
}

TEST_F(TessaroUIBuilderTest, SlidersLearnThroughTheBuildersMidiManager)
{
    CreateController();
    LearningMidiManager learning;
    // Replaces the fixture's builder on the same root, because the MIDI manager can only be given
    // at construction. The new builder also needs the controller set again before BuildUI, or the
    // slider would get no parameter.
    mBuilder = std::make_unique<TessaroUIBuilder>(mRoot.get(), &mPresetManager, &learning);
    mBuilder->SetController(mController.get());
    ASSERT_TRUE(mBuilder->BuildUI(Write("gui.xml", R"(<components w="100" h="100">
        <slider title="Size" x="0" y="0" w="20" h="100" param="BASE_Size"/>
      </components>)")));
    auto* slider =
        dynamic_cast<JuceVelmaraLib::DeclarativeUI::IViewControlled*>(mBuilder->FindComponent("Size"));
    ASSERT_NE(slider, nullptr);
    EXPECT_TRUE(slider->GetMidiAssignable(-1).IsLearning());
    // The widgets go before the manager they were given.
    mBuilder.reset();
    // The local manager is destroyed when the test body ends, before the fixture's destructor
    // runs, so the clean-up there would come too late.
    mRoot.reset();
}

}  // namespace
}  // namespace Velmara::Tessaro
