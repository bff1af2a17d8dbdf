// Device presets through the window on each model: a round trip of random user settings through
// an exported file and the factory preset, and the files an import refuses, leaving the unit as it
// was. One program start per model.

#include "jucevelmaralib/src/RealPointer/testing/ServerPointer.h"
#include "jucevelmaralib/src/graphics/opengl/testing/ScreenPixels.h"
#include "jucevelmaralib/src/widgets/classicsliders/ClassicSlider.h"
#include "simulator/models/Rack16Layout.h"
#include "simulator/models/Rack16Unit.h"
#include "tscc/src/Application/testing/ApplicationHarness.h"
#include "tscc/src/Application/testing/ShownAsPainted.h"
#include "tscc/src/Application/testing/WholeTexts.h"
#include "tscc/src/Controller/core/TessaroPresetFileManager.h"
#include "tscc/src/gui/TessaroView.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>
#include <ostream>
#include <random>
#include <set>
#include <string>
#include <vector>

namespace Velmara::Tessaro {
namespace {

using ::testing::IsEmpty;
namespace Rack = Simulator::Rack16;

// A model's unit and the titles of its preset buttons; the opener shows them first when set. The
// settings whose change restarts the unit, after the user confirmed it, are not among the random
// ones (the model's state controller tests cover them).
struct PresetButtons {
    Testing::HarnessUnit unit;
    const char* opener;
    const char* exportButton;
    const char* importButton;
    const char* factoryButton;
    std::set<std::string> restarting = {};
};

// gtest names a failing row by its model.
void PrintTo(const PresetButtons& model, std::ostream* out)
{
    *out << model.unit.model;
}

const PresetButtons kModels[] = {
    {{"TS2", "TS2SIM0001"},
     "Preferences Button",
     "Export Button",
     "Import Button",
     "Factory Button",
     {"Digital In", "Digital Out", "Power Mode"}},
    {{"TSLoft", "TSLSIM0001"}, nullptr, "Export Button", "Import Button", "Factory Button"},
    {{"TSOctavo", "TSOSIM0001"}, "Preferences Button", "Export Button", "Import Button", "Factory Button"},
    {{"TSRack16", "TSRSIM0001"},
     "Preferences Button",
     "Settings Export Button",
     "Settings Import Button",
     "Settings Factory Button"},
};

// What the simulated unit keeps of its settings.
struct UnitState {
    std::vector<std::pair<std::vector<std::uint16_t>, std::vector<std::uint8_t>>> memory;  // key, bytes
    std::uint32_t sampleRate = 0;
    std::size_t clockSource = 0;
    std::vector<std::vector<std::uint8_t>> records;  // the rack's
    bool operator==(const UnitState&) const = default;
};

// The indexes at which two byte strings differ, for failure messages.
std::string DifferingBytes(const std::vector<std::uint8_t>& a, const std::vector<std::uint8_t>& b)
{
    std::string text;
    for (std::size_t i = 0; i < std::min(a.size(), b.size()); ++i)
        if (a[i] != b[i])
            text += " byte " + std::to_string(i);
    if (a.size() != b.size())
        text += " size";
    return text + ";";
}

// Where two states differ, for failure messages: memory keys, rack records and their bytes.
std::string Differences(const UnitState& a, const UnitState& b)
{
    std::string text;
    for (std::size_t i = 0; i < std::min(a.memory.size(), b.memory.size()); ++i)
        if (a.memory[i] != b.memory[i]) {
            text += " memory";
            for (const std::uint16_t part : a.memory[i].first)
                text += " " + std::to_string(part);
            text += DifferingBytes(a.memory[i].second, b.memory[i].second);
        }
    if (a.memory.size() != b.memory.size())
        text += " memory keys;";
    for (std::size_t r = 0; r < std::min(a.records.size(), b.records.size()); ++r)
        if (a.records[r] != b.records[r])
            text += " record " + std::to_string(r) + DifferingBytes(a.records[r], b.records[r]);
    if (a.sampleRate != b.sampleRate || a.clockSource != b.clockSource)
        text += " clock;";
    return text;
}

// The first half of a file, cut inside a line: a file cut just after a line end holds whole values
// and cannot be told from a shorter file.
std::string CutInALine(const std::string& text)
{
    std::size_t half = text.size() / 2;
    if (half > 1 && text[half - 1] == '\n')
        --half;
    return text.substr(0, half);
}

class DevicePresets : public ::testing::TestWithParam<PresetButtons> {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(harness.StartOnTheUnit()) << harness.LogText();
        if (GetParam().opener != nullptr)
            Click(GetParam().opener);
    }

    void Click(const std::string& title)
    {
        auto& component = harness.Get(title);
        harness.Mouse().Click(component, Testing::SyntheticMouse::Centre(component));
    }
    bool Showing(const std::string& title) const { return harness.Get(title).isShowing(); }
    const std::string& Serial() const { return GetParam().unit.serial; }

    UnitState Unit() const
    {
        UnitState state;
        harness.Sim().EditUnit(Serial(), [&](Simulator::SimUnit& unit) {
            for (const auto& [key, bytes] : unit.memory)
                state.memory.push_back(
                    {{static_cast<std::uint16_t>(key.kind), key.request, key.wIndex, key.wValue}, bytes});
            state.sampleRate = unit.sampleRate;
            state.clockSource = unit.clockSource;
            if (unit.model == "TSRack16")
                for (const std::uint8_t record : {Rack::VolatilesState, Rack::MainState, Rack::GlobalsState})
                    state.records.push_back(Rack::RackOf(unit).RecordBytes(record));
        });
        return state;
    }

    // A user setting and the widget that sets it.
    struct UserSetting {
        JuceVelmaraLib::DeclarativeUI::IViewControlled* widget;
        JuceVelmaraLib::IParameterController* parameter;
    };

    // The user settings the window binds: exportable controls of the unit other than its clock,
    // whose changes re-open some units (the clock pages' own tests cover them).
    std::vector<UserSetting> UserSettings() const
    {
        std::vector<UserSetting> settings;
        std::set<std::string> names;
        EXPECT_TRUE(harness.BuildEveryPage());
        USBParameterSet& parameters = harness.Controller().Parameters();
        for (auto* widget :
             Testing::BoundWidgets(*harness.View().FindBaseComponent(TessaroView::kDeviceView)))
            for (int i = 0; i < static_cast<int>(widget->GetParams().size()); ++i) {
                JuceVelmaraLib::IParameterController* bound = widget->GetParamControllerAt(i);
                if (bound == nullptr || names.count(bound->GetName()) != 0 ||
                    GetParam().restarting.count(bound->GetName()) != 0)
                    continue;
                const USBParameter& parameter = parameters.GetParam(bound->GetName());
                const bool clock = parameter.GetType() == USBParameterType::SampleRate ||
                                   parameter.GetType() == USBParameterType::Clock;
                if (parameter.mId < static_cast<std::int32_t>(kFirstDeviceParameterId) ||
                    !parameter.mSendToDevice || !parameter.HasFlag(kFlagExportable) || clock ||
                    parameter.mValue.GetType() != ParamValue::kType_Float)
                    continue;
                names.insert(bound->GetName());
                settings.push_back({widget, bound});
            }
        return settings;
    }

    // Sets 20 of them to random values as their widgets would: a slider through its own write,
    // which keeps its display precision; a choice to one of its items; any other to off or on.
    void SetRandomUserSettings()
    {
        std::vector<UserSetting> settings = UserSettings();
        ASSERT_GE(settings.size(), 20u);
        std::mt19937 random(61);
        std::shuffle(settings.begin(), settings.end(), random);
        settings.resize(20);
        for (const UserSetting& setting : settings) {
            SCOPED_TRACE(setting.parameter->GetName());
            auto* slider = dynamic_cast<JuceVelmaraLib::Slider*>(setting.widget);
            if (slider != nullptr && slider->GetParamController(-1) == setting.parameter) {
                slider->SetValue(std::uniform_real_distribution<float>(0.0f, 1.0f)(random));
                continue;
            }
            const int positions = std::max(setting.parameter->GetNbItems(), 2);
            const int position = std::uniform_int_distribution<int>(0, positions - 1)(random);
            setting.parameter->SetValue(static_cast<float>(position) / static_cast<float>(positions - 1),
                                        true);
        }
    }

    // The unit's state once the program has handed it every change and ended its preset job.
    UnitState SettledUnit()
    {
        EXPECT_TRUE(harness.PumpUntil([&] {
            return harness.Controller().ParameterChangesSent() && !harness.PresetFiles().IsBusy() &&
                   !harness.Controller().IsPresetImportRunning();
        }));
        return Unit();
    }

    void ExportTo(const std::string& file)
    {
        harness.Prompts().fileToSave = file;
        Click(GetParam().exportButton);
        ASSERT_TRUE(harness.PumpUntil([&] {
            return std::filesystem::exists(file) && !harness.PresetFiles().IsBusy();
        })) << harness.LogText();
    }
    void LoadFactoryPreset()
    {
        harness.Prompts().pressesOk = true;
        Click(GetParam().factoryButton);
        ASSERT_TRUE(harness.PumpUntil([&] { return harness.Controller().IsPresetImportRunning(); }));
        ASSERT_TRUE(harness.PumpUntil([&] {
            return !harness.PresetFiles().IsBusy() && !harness.Controller().IsPresetImportRunning();
        })) << harness.LogText();
    }
    // Picks the file; true when the import window opened for it.
    bool PickFileToImport(const std::string& file)
    {
        harness.Prompts().fileToOpen = file;
        Click(GetParam().importButton);
        return harness.PumpUntil([&] {
            return Showing("Import Config Window") || Showing("Import Error Window");
        }) && Showing("Import Config Window");
    }
    void ImportFrom(const std::string& file)
    {
        ASSERT_TRUE(PickFileToImport(file)) << harness.LogText();
        Click("Import Launch Button");
        ASSERT_TRUE(harness.PumpUntil([&] {
            return !harness.PresetFiles().IsBusy() && !harness.Controller().IsPresetImportRunning();
        })) << harness.LogText();
    }

    Testing::ApplicationHarness harness{{GetParam().unit}};
};

TEST_P(DevicePresets, RandomUserSettingsComeBackFromTheirFileAfterTheFactoryPreset)
{
    const std::string file = harness.Temp() / "home/Settings.tsp";
    // The export writes the rate the window shows. Some models read it only with their periodic
    // reads of the unit, a few poll cycles after the window opens; a user's export starts later,
    // once the file chooser closes.
    const auto rate = static_cast<float>(Unit().sampleRate);
    ASSERT_TRUE(harness.PumpUntil([&] { return harness.ScaledValueOf("Sample Rate") == rate; }))
        << "the window shows " << harness.ScaledValueOf("Sample Rate") << " Hz, the unit runs at " << rate;
    SetRandomUserSettings();
    const UnitState set = SettledUnit();
    ExportTo(file);

    LoadFactoryPreset();
    const UnitState factory = SettledUnit();
    EXPECT_NE(factory, set) << "the factory preset changed nothing";
    EXPECT_EQ(factory.sampleRate, set.sampleRate);
    EXPECT_EQ(factory.clockSource, set.clockSource);

    ImportFrom(file);
    const UnitState imported = SettledUnit();
    EXPECT_TRUE(imported == set) << "the unit differs from what was exported:" << Differences(imported, set);
    EXPECT_THAT(harness.PresetFileMessages().messages, IsEmpty());
    EXPECT_THAT(harness.ErrorLines(), IsEmpty());

    // Refused files, each with its message, leaving the unit as it was.
    const std::string exported = ::Velmara::Testing::ReadFile(file);
    std::string otherModel = exported;
    const std::string type = "Device_type:      " + GetParam().unit.model;
    otherModel.replace(
        otherModel.find(type), type.size(),
        std::string("Device_type:      ") + (GetParam().unit.model == "TS2" ? "TSLoft" : "TS2"));
    std::string newer = exported;
    newer.replace(newer.find("Preset_version:   1"), 19, "Preset_version:   2");
    std::string damaged = exported;
    const std::size_t value = damaged.find('\n', damaged.find("=\n") + 2) + 1;  // the first value line
    damaged.replace(value, damaged.find('\n', value) - value, "0,5");
    struct Refused {
        const char* what;
        std::string text;
        std::string message;
    };
    const Refused refused[] = {
        {"damaged", damaged, "The selected file is damaged."},
        {"cut in half", CutInALine(exported), "The selected file is damaged."},
        {"of another model", otherModel, "The selected file does not match your current device."},
        {"newer", newer, "Please update the TSCC software to the latest version."},
    };
    const UnitState before = Unit();
    for (const Refused& r : refused) {
        SCOPED_TRACE(r.what);
        harness.PresetFileMessages().messages.clear();
        EXPECT_FALSE(PickFileToImport(harness.Temp().WriteFile("home/Refused.tsp", r.text)));
        ASSERT_TRUE(harness.PumpUntil([&] { return Showing("Import Error Window"); }));
        EXPECT_EQ(harness.TextOf("Import Error Message"), r.message);
        ASSERT_EQ(harness.PresetFileMessages().messages.size(), 1u);
        EXPECT_THAT(harness.PresetFileMessages().messages[0],
                    ::testing::StartsWith("import error: " + r.message));
        Click("Import Error Ok Button");
        EXPECT_TRUE(harness.PumpUntil([&] { return !Showing("Import Error Window"); })) << "it closes";
        const UnitState after = Unit();
        EXPECT_TRUE(after == before) << "the unit changed:" << Differences(after, before);
    }
    EXPECT_THAT(harness.ErrorLines(), IsEmpty());
}

// A file whose value line holds a number far outside its setting's range, picked with the X
// server's pointer through the page's "Import" button, is refused with the line named on the
// screen, and neither the window nor the unit takes anything of it.
TEST(DevicePresetOutOfRange, IsRefusedNamingTheLineAndLeavesTheUnitAsItWas)
{
    const JuceVelmaraLib::Testing::ServerPointer pointer;
    const JuceVelmaraLib::Testing::ScreenPixels screen;
    ASSERT_TRUE(pointer.IsAvailable()) << "needs a display";
    pointer.Park();
    Testing::ApplicationHarness harness{{{"TSLoft", "TSLSIM0002"}}};
    ASSERT_TRUE(harness.StartOnTheUnit()) << harness.LogText();
    const std::string exported = harness.Temp() / "home/Unit.tsp";
    harness.Prompts().fileToSave = exported;
    ASSERT_TRUE(pointer.Click(harness.Get("Export Button"))) << pointer.State();
    ASSERT_TRUE(harness.PumpUntil([&] {
        return std::filesystem::exists(exported) && !harness.PresetFiles().IsBusy();
    })) << harness.LogText();
    std::string text = ::Velmara::Testing::ReadFile(exported);
    const std::string setting = "\nTalkback Level\n";
    const std::size_t value = text.find(setting) + setting.size();
    ASSERT_NE(text.find(setting), std::string::npos);
    text.replace(value, text.find('\n', value) - value, "-99999999999");
    const auto line = std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(value), '\n') + 1;
    harness.Prompts().fileToOpen = harness.Temp().WriteFile("home/Refused.tsp", text);

    const auto unit = [&] {
        std::vector<std::uint8_t> bytes;
        harness.Sim().EditUnit("TSLSIM0002", [&](Simulator::SimUnit& u) {
            for (const auto& [key, memory] : u.memory)
                bytes.insert(bytes.end(), memory.begin(), memory.end());
        });
        return bytes;
    };
    const std::vector<std::uint8_t> before = unit();
    const float level = harness.ValueOf("Talkback Level");
    ASSERT_TRUE(pointer.Click(harness.Get("Import Button"))) << pointer.State();
    auto& message = harness.Get("Import Error Message");
    auto& where = harness.Get("Import Error SubMessage");
    ASSERT_TRUE(harness.PumpUntil([&] {
        return harness.Get("Import Error Window").isShowing() &&
               Testing::ShownAsPainted(screen, {&message, &where});
    })) << harness.LogText();
    EXPECT_EQ(harness.TextOf("Import Error Message"), "The selected file is damaged.");
    EXPECT_EQ(harness.TextOf("Import Error SubMessage"),
              "Line " + std::to_string(line) + ": the value of Talkback Level is outside its range, 0 to 1.");
    EXPECT_TRUE(Testing::ShowsWholeText(where));
    EXPECT_FALSE(harness.Get("Import Config Window").isShowing());

    ASSERT_TRUE(pointer.Click(harness.Get("Import Error Ok Button"))) << pointer.State();
    EXPECT_TRUE(harness.PumpUntil([&] { return !harness.Get("Import Error Window").isShowing(); }));
    EXPECT_TRUE(harness.PumpUntil([&] { return harness.Controller().ParameterChangesSent(); }));
    EXPECT_EQ(harness.ValueOf("Talkback Level"), level);
    EXPECT_EQ(unit(), before);
    EXPECT_FALSE(harness.Controller().IsPresetImportRunning());
}

INSTANTIATE_TEST_SUITE_P(Models, DevicePresets, ::testing::ValuesIn(kModels),
                         [](const ::testing::TestParamInfo<PresetButtons>& info) {
                             return info.param.unit.model;
                         });

}  // namespace
}  // namespace Velmara::Tessaro
