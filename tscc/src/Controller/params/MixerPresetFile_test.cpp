#include "tscc/src/Controller/params/MixerPresetFile.h"

#include "basictools/testing/KilledSaves.h"
#include "basictools/testing/LogCapture.h"
#include "basictools/testing/TestEnvironment.h"
#include "tscc/src/Controller/params/USBParameterSet.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <set>
#include <sstream>

namespace Velmara::Tessaro {
namespace {

struct Change {
    std::int32_t id;
    std::string text;
    float value;
    bool operator==(const Change&) const = default;
};

// A set with a text and two number preset parameters and one parameter that presets leave alone;
// imported changes are recorded, not applied.
class MixerPresetFileTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(parameters.LoadBaseParametersFrom(folder.WriteFile("param_base.xml", "<rootnode/>")));
        ASSERT_TRUE(parameters.LoadDeviceParameters(folder.WriteFile("unit/param.xml", R"(<rootnode>
            <usb vendor-id="0x7E55" product-id="0xE520" sku="R" velmara-product-id="20"/>
            <internal>
              <param name="Name" paramid="next" valtype="string" data-size="16" savedinpreset="true"/>
              <param name="Gain" paramid="next" valtype="value" defaultvalnorm="0" savedinpreset="true"/>
              <param name="Trim" paramid="next" valtype="value" defaultvalnorm="0" savedinpreset="true"/>
              <param name="Meter" paramid="next" valtype="value" defaultvalnorm="0"/>
            </internal></rootnode>)")));
        parameters.SetTextValue(Id("Name"), "Stage", false);
        parameters.SetFloatValue(Id("Gain"), 0.25f, false);
    }
    std::int32_t Id(const std::string& name) { return parameters.GetParam(name).mId; }

    Velmara::Testing::LogCapture log = Velmara::Testing::LogCapture({"preset"}, "warning");
    Velmara::Testing::TempFolder folder;
    USBParameterSet parameters;
    std::vector<Change> changes;
    MixerPresetFile file{parameters, [this](std::int32_t id, const std::string& text, float value) {
                             changes.push_back({id, text, value});
                         }};
};

TEST_F(MixerPresetFileTest, ExportWritesEveryPresetParameterByIdWithSevenDigits)
{
    parameters.SetFloatValue(Id("Trim"), 1.0f / 3.0f, false);
    const std::string path = folder / "Stage.bvp";
    file.Export(path);
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    EXPECT_EQ(text.str(), "PresetVersion: 1\nName\nStage\nGain\n0.25\nTrim\n0.3333333\n");
}

TEST_F(MixerPresetFileTest, AnExportThatCannotBeWrittenFails)
{
    EXPECT_THROW(file.Export(folder / "missing/Stage.bvp"), std::runtime_error);
}

TEST_F(MixerPresetFileTest, ImportAppliesTheValuesThatDifferWithEitherLineEnd)
{
    for (const char* end : {"\n", "\r\n"}) {
        changes.clear();
        const std::string eol = end;
        const std::string path = folder.WriteFile(
            "in.bvp", "PresetVersion: 7" + eol + "Name" + eol + "Live" + eol + "Gain" + eol + "0.25" + eol +
                          "Trim" + eol + "0.5" + eol + "Meter" + eol + "0.9" + eol);
        file.Import(path);
        EXPECT_EQ(changes, (std::vector<Change>{{Id("Name"), "Live", 0.0f}, {Id("Trim"), "", 0.5f}}))
            << (eol.size() == 2 ? "CR LF" : "LF");
    }
}

TEST_F(MixerPresetFileTest, ABadNumberIsSkippedWithAWarningAndTheOthersApply)
{
    file.Apply("PresetVersion: 1\nGain\nabc\nNoSuchParameter\n3\nTrim\n0.5\n");
    EXPECT_EQ(changes, (std::vector<Change>{{Id("Trim"), "", 0.5f}}));
    EXPECT_EQ(
        log.LinesWith("Fail to read float value of param with id=" + std::to_string(Id("Gain")) + ".").size(),
        1u);
}

TEST_F(MixerPresetFileTest, AFileThatCannotBeReadFailsAndChangesNothing)
{
    EXPECT_THROW(file.Import(folder / "absent.bvp"), std::runtime_error);
    EXPECT_TRUE(changes.empty());
}

TEST_F(MixerPresetFileTest, ResetAppliesTheDefaultsOfThePresetParametersThatDiffer)
{
    parameters.SetFloatValue(Id("Meter"), 0.9f, false);
    file.ResetToDefaults();
    EXPECT_EQ(changes, (std::vector<Change>{{Id("Name"), "", 0.0f}, {Id("Gain"), "", 0.0f}}));
}

// The rack's factory mix preset, which its mixer's reset loads: every preset parameter, at its default.
TEST(RackFactoryPreset, DefaultBringsEveryMixParameterBackToItsDefault)
{
    Velmara::Testing::LogCapture log({"preset"}, "warning");
    const std::string resources = TESSARO_TEST_RESOURCES_DIR;
    Velmara::Testing::TempFolder folder;
    USBParameterSet parameters;
    ASSERT_TRUE(parameters.LoadBaseParametersFrom(folder.WriteFile("param_base.xml", "<rootnode/>")));
    ASSERT_TRUE(parameters.LoadDeviceParameters(resources + "/devices/TSRack16/param.xml"));
    std::vector<USBParameter*> mix;
    for (const auto& [id, parameter] : static_cast<const USBParameterSet&>(parameters).GetDeviceParams())
        if (parameter.HasFlag(kFlagSavedInPreset))
            mix.push_back(&parameters.GetParam(id));
    ASSERT_FALSE(mix.empty());
    for (USBParameter* parameter : mix)
        parameters.SetFloatValue(parameter->mId, parameter->mDefaultNormalised > 0.5f ? 0.0f : 1.0f, false);

    std::set<std::int32_t> applied;
    MixerPresetFile file{parameters, [&](std::int32_t id, const std::string&, float value) {
                             parameters.SetFloatValue(id, value, false);
                             applied.insert(id);
                         }};
    file.Import(resources + "/preset/Factory/Default.bvp");
    EXPECT_EQ(applied.size(), mix.size());
    for (const USBParameter* parameter : mix)
        EXPECT_NEAR(parameter->mValue.GetFloat(), parameter->mDefaultNormalised, 1e-6) << parameter->mName;
    EXPECT_TRUE(log.LinesWith("Fail").empty());
}

// A save killed at any point leaves the preset as it was or a new one whole (every line there);
// the next save clears the temporary file a killed one left.
TEST_F(MixerPresetFileTest, AKillDuringASaveLeavesTheOldOrANewPresetWhole)
{
    const std::filesystem::path path = folder / "Stage.bvp";
    file.Export(path);
    const auto whole = [](const std::string& text) {
        return text.starts_with("PresetVersion: 1\nName\nStage\nGain\n") &&
               std::count(text.begin(), text.end(), '\n') == 7 && text.ends_with("\n");
    };
    Velmara::Testing::KillSavesAtRandomPoints(
        path, 50,
        [&](std::size_t n) {
            parameters.SetFloatValue(Id("Gain"), static_cast<float>(n % 1000) / 1000.0f, false);
            try {
                file.Export(path);
                return true;
            } catch (const std::exception&) {
                return false;
            }
        },
        [&](const std::string& before, const std::string& after) {
            EXPECT_TRUE(after == before || whole(after)) << "a cut preset: " << after;
        });
    folder.WriteFile("Stage.bvp.tmpQ7x2Lm", "what a crash left");
    file.Export(path);
    EXPECT_TRUE(whole(Velmara::Testing::ReadFile(path)));
    EXPECT_EQ(Velmara::Testing::TemporariesBeside(path), 0u);
}

}  // namespace
}  // namespace Velmara::Tessaro
