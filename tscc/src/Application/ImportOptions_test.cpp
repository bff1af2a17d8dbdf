// The choices of the import window of a device preset file: a choice left unticked keeps the
// unit's settings under it as they are while the rest come back from the file, and each model's
// window offers the choices its settings have.

#include "tscc/src/Application/testing/ApplicationHarness.h"
#include "tscc/src/Application/testing/ScreenshotFile.h"
#include "tscc/src/Controller/core/TessaroPresetFileManager.h"
#include "tscc/src/gui/TessaroView.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <ostream>
#include <set>
#include <string>
#include <vector>

namespace Velmara::Tessaro {
namespace {

using ::testing::IsEmpty;

// The choices, by the application parameter each one sets, with the flag of the settings under it.
const std::map<std::string, std::uint32_t> kImportChoices = {
    {"BASE_ImportAudio", kFlagOptionalAudioImport},
    {"BASE_ImportMidi", kFlagOptionalMidiImport},
    {"BASE_ImportClock", kFlagOptionalClockImport},
};

// One unit's program, with the import window's controls.
class ImportWindow {
protected:
    explicit ImportWindow(const Testing::HarnessUnit& unit) : harness{{unit}} {}

    void Click(const std::string& title)
    {
        auto& component = harness.Get(title);
        harness.Mouse().Click(component, Testing::SyntheticMouse::Centre(component));
    }
    bool Showing(const std::string& title) const { return harness.Get(title).isShowing(); }
    bool Idle() const
    {
        return !harness.PresetFiles().IsBusy() && !harness.Controller().IsPresetImportRunning();
    }

    // The application parameters that the toggles of the import window set.
    std::set<std::string> Choices() const
    {
        std::set<std::string> choices;
        for (auto* widget : Testing::BoundWidgets(harness.Get("Import Config Window")))
            for (int i = 0; i < static_cast<int>(widget->GetParams().size()); ++i)
                if (JuceVelmaraLib::IParameterController* bound = widget->GetParamControllerAt(i);
                    bound != nullptr && kImportChoices.count(bound->GetName()) != 0)
                    choices.insert(bound->GetName());
        return choices;
    }

    Testing::ApplicationHarness harness;
};

// On the rack unit, the one model with settings under every choice: a clock, a MIDI and an audio
// setting of the unit, each changed after the export, and the toggle of its choice.
struct ChangedSetting {
    const char* parameter;
    const char* toggle;
    const char* choice;
};
const ChangedSetting kRackSettings[] = {
    {"PassThruWordClock", "Import Clock Option", "BASE_ImportClock"},
    {"MidiDinClockMode", "Import Midi Option", "BASE_ImportMidi"},
    {"Act48VFrontMic_0", "Import Audio Option", "BASE_ImportAudio"},
};

class ImportChoices : public ::testing::Test, protected ImportWindow {
protected:
    ImportChoices() : ImportWindow({"TSRack16", "TSRSIM0001"}) {}

    void SetUp() override
    {
        ASSERT_TRUE(harness.StartOnTheUnit()) << harness.LogText();
        Click("Preferences Button");
    }

    // As the HTTP API writes a value: through the controller, to the unit.
    void Write(const std::string& parameter, float value)
    {
        TessaroController& controller = harness.Controller();
        ASSERT_TRUE(controller.SetParameterInGuiThread(controller.GetParameterSet().GetParam(parameter).mId,
                                                       "", false, value));
        ASSERT_TRUE(harness.PumpUntil([&] { return harness.ValueOf(parameter) == value; })) << parameter;
    }

    // Picks the file, clicks the toggles that differ from the wanted ticks, then imports.
    void ImportWith(const std::string& file, const std::string& unticked)
    {
        harness.Prompts().fileToOpen = file;
        Click("Settings Import Button");
        ASSERT_TRUE(harness.PumpUntil([&] { return Showing("Import Config Window"); })) << harness.LogText();
        for (const ChangedSetting& setting : kRackSettings) {
            const float wanted = setting.choice == unticked ? 0.0f : 1.0f;
            if (harness.ValueOf(setting.choice) != wanted)
                Click(setting.toggle);
            ASSERT_TRUE(harness.PumpUntil([&] { return harness.ValueOf(setting.choice) == wanted; }))
                << setting.toggle;
        }
        if (unticked == "BASE_ImportClock") {
            juce::Component& window = *harness.View().getTopLevelComponent();
            EXPECT_TRUE(Testing::SaveScreenshotIfAsked(
                [&] { return window.createComponentSnapshot(window.getLocalBounds()); },
                "TSRack16ImportChoices.png"));
        }
        Click("Import Launch Button");
        ASSERT_TRUE(harness.PumpUntil([&] { return harness.Controller().IsPresetImportRunning(); }));
        ASSERT_TRUE(harness.PumpUntil([&] { return Idle() && harness.Controller().ParameterChangesSent(); }))
            << harness.LogText();
    }
};

TEST_F(ImportChoices, AnUntickedChoiceKeepsTheSettingsUnderItWhileTheOthersComeBack)
{
    const std::string file = harness.Temp() / "home/Rack.tsp";
    for (const ChangedSetting& setting : kRackSettings)
        Write(setting.parameter, 0.0f);
    harness.Prompts().fileToSave = file;
    Click("Settings Export Button");
    ASSERT_TRUE(harness.PumpUntil([&] { return std::filesystem::exists(file) && Idle(); }))
        << harness.LogText();

    // The choice left unticked; none: every choice ticked, as the window first opens.
    for (const std::string& unticked :
         std::vector<std::string>{"", "BASE_ImportClock", "BASE_ImportMidi", "BASE_ImportAudio"}) {
        SCOPED_TRACE(unticked.empty() ? "every choice ticked" : unticked + " unticked");
        for (const ChangedSetting& setting : kRackSettings)
            Write(setting.parameter, 1.0f);
        ImportWith(file, unticked);
        for (const ChangedSetting& setting : kRackSettings)
            EXPECT_EQ(harness.ValueOf(setting.parameter), setting.choice == unticked ? 1.0f : 0.0f)
                << setting.parameter;
    }
    EXPECT_THAT(harness.PresetFileMessages().messages, IsEmpty());
    EXPECT_THAT(harness.ErrorLines(), IsEmpty());
}

// gtest names a failing row by its model.
struct ImportingUnit {
    Testing::HarnessUnit unit;
};
void PrintTo(const ImportingUnit& model, std::ostream* out)
{
    *out << model.unit.model;
}
const ImportingUnit kUnitsOfEachModel[] = {
    {{"TS2", "TS2SIM0001"}},
    {{"TSLoft", "TSLSIM0001"}},
    {{"TSOctavo", "TSOSIM0001"}},
    {{"TSRack16", "TSRSIM0001"}},
};

class ImportChoicesOfEachModel : public ::testing::TestWithParam<ImportingUnit>, protected ImportWindow {
protected:
    ImportChoicesOfEachModel() : ImportWindow(GetParam().unit) {}
};

// A choice is offered exactly when some exported setting of the model is under it; the sample
// rate and the clock source are clock settings on every model.
TEST_P(ImportChoicesOfEachModel, TheWindowOffersTheChoicesThatHaveSettings)
{
    ASSERT_TRUE(harness.StartOnTheUnit()) << harness.LogText();
    ASSERT_TRUE(harness.BuildEveryPage());
    std::set<std::string> withSettings;
    for (const auto& [id, parameter] : harness.Controller().Parameters().GetDeviceParams())
        for (const auto& [choice, flag] : kImportChoices)
            if (parameter.HasFlag(flag)) {
                EXPECT_TRUE(parameter.HasFlag(kFlagExportable)) << parameter.mName << " is not exported";
                withSettings.insert(choice);
            }
    EXPECT_EQ(Choices(), withSettings);
    USBParameterSet& parameters = harness.Controller().Parameters();
    for (const char* clock : {"Sample Rate", "Clock Source"})
        EXPECT_TRUE(parameters.GetParam(std::string(clock)).HasFlag(kFlagOptionalClockImport)) << clock;
}

INSTANTIATE_TEST_SUITE_P(Models, ImportChoicesOfEachModel, ::testing::ValuesIn(kUnitsOfEachModel),
                         [](const ::testing::TestParamInfo<ImportingUnit>& info) {
                             return info.param.unit.model;
                         });

}  // namespace
}  // namespace Velmara::Tessaro
