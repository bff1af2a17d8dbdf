/*
 * Runs PresetLoader on real preset files in a temporary folder, between a fake owner that records
 * what it is told and a mock browser. The fixture registers instrument 5, "Synth", and has the
 * browser serve only that one. Write puts a preset on disk and returns the path for a request.
 * Tests call InitPresetToLoad to see result codes and the prepared preset, or OnBrowserRequest to
 * follow a load through to the owner and the browser. The captured log shows why a preset was
 * refused.
 */
#include "jucevelmaralib/src/Preset/PresetLoader.h"

#include "jucevelmaralib/src/Preset/testing/MockPresetBrowserController.h"
#include "jucevelmaralib/src/Preset/testing/ScopedInstrument.h"

#include "basictools/testing/LogCapture.h"
#include "basictools/testing/TestEnvironment.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace Velmara::JuceVelmaraLib {
namespace {

namespace fs = std::filesystem;
using ::testing::NiceMock;
using ::testing::Return;

struct Notified {
    std::string name;
    int part;
    int variation;
    // Lets a test compare the whole list of notifications in one EXPECT_EQ.
    bool operator==(const Notified&) const = default;
};

class FakeOwner : public IPresetLoaderOwner {
public:
    void OnPartLoadRequested(int part) override { requestedParts.push_back(part); }
    PresetData GetCurrentPresetCopy() const override { return current; }
    IPresetBrowserController* GetBrowserController() const override { return browser; }
    bool LoadPreset(PresetData& data, const PresetLoadRequest&) override
    {
        // Keeps a copy, because OnBrowserRequest passes a local preset that is gone when the test
        // looks at it. The fake leaves current unchanged, unlike a real owner.
        loaded.push_back(data);
        return true;
    }
    void SetModified(bool value) override { modified = value; }
    void NotifyPresetChanged() override { ++changes; }
    bool HasListeners() const override { return listeners; }
    void NotifyPresetLoaded(const PresetDataId& id, int part, int variation) override
    {
        notified.push_back({id.name, part, variation});
    }

    PresetData current;
    IPresetBrowserController* browser = nullptr;
    // On by default, since the loader skips NotifyPresetLoaded when nobody listens.
    bool listeners = true;
    std::vector<int> requestedParts;
    std::vector<PresetData> loaded;
    bool modified = false;
    int changes = 0;
    std::vector<Notified> notified;
};

class PresetLoaderTest : public ::testing::Test {
protected:
    PresetLoaderTest()
    {
        InstrumentInfo info;
        info.InstrumentName = "Synth";
        // Major version 3 is what saved versions are measured against: "3.1" loads and "4.0" does
        // not.
        info.Version = {3, 0, 0};
        // Held in an optional because the info must be filled in before the instrument can be
        // constructed.
        mInstrument.emplace(5, info);
        mOwner.browser = &mBrowser;
        // Only a default, which a test can replace with its own list of instruments.
        ON_CALL(mBrowser, GetInstrumentKeys()).WillByDefault(Return(std::vector<int>{5}));
    }

    fs::path Write(PresetData preset)
    {
        // Bank and name alone decide the path, so writing a second preset with the same identity
        // reuses the first one's file.
        const fs::path path = mFolder.Path() / preset.id.bank / preset.id.name;
        // ASSERT_TRUE cannot be used in a function that returns a value, so a failed write is
        // recorded and the path still returned.
        EXPECT_TRUE(PresetData::WritePresetFile(path, preset));
        return path;
    }

    static PresetData Preset(const std::string& version = "3.1", std::int32_t instrument = 5)
    {
        PresetData preset;
        preset.id = PresetDataId("Bank", "Name", "Bass", "");
        preset.id.instrument = instrument;
        preset.id.instrumentVersion = version;
        return preset;
    }

    Velmara::Testing::TempFolder mFolder;
    Velmara::Testing::LogCapture mLog{{"preset", "timing"}};
    std::optional<Testing::ScopedInstrument> mInstrument;
    NiceMock<Testing::MockPresetBrowserController> mBrowser;
    FakeOwner mOwner;
    // Declared after mOwner, to which it keeps a reference, so the loader is destroyed first.
    PresetLoader mLoader{mOwner};
};

TEST_F(PresetLoaderTest, MissingWholePresetIsReportedAndNothingApplied)
{
    EXPECT_CALL(mBrowser, OnPresetLoaded).Times(0);
    PresetData out;
    EXPECT_EQ(mLoader.InitPresetToLoad({mFolder.Path() / "R&B \"x\"", 0}, out), 1);
    mLoader.OnBrowserRequest({mFolder.Path() / "missing", 0});
    EXPECT_TRUE(mOwner.loaded.empty());
    const std::string message = "Error preset file does not exist at path: \"" + mFolder.Path().string();
    // In the quoted path an ampersand is doubled and a quotation mark gets one in front; the last
    // quotation mark closes the path.
    EXPECT_EQ(mLog.LinesWith(message + "/R&&B &\"x&\"\"").size(), 1u);
    EXPECT_EQ(mLog.LinesWith(message + "/missing\"").size(), 1u);
}

TEST_F(PresetLoaderTest, LoadsAndTellsTheBrowser)
{
    const fs::path path = Write(Preset());
    EXPECT_CALL(mBrowser, MarkPresetOpened(path.string()));
    EXPECT_CALL(mBrowser, OnPresetLoaded(false));
    // The values fill path, part and instrumentId in that order. The rest keep their defaults, so
    // loadSource is 0 and the browser is told.
    PresetLoadRequest request{path, 0, 5};
    request.markModified = true;
    mLoader.OnBrowserRequest(request);
    ASSERT_EQ(mOwner.loaded.size(), 1u);
    EXPECT_EQ(mOwner.loaded[0].id.name, "Name");
    // For a whole preset this comes from markModified alone, as InitPresetToLoad marks only part
    // loads.
    EXPECT_TRUE(mOwner.modified);
    EXPECT_EQ(mOwner.changes, 1);
    EXPECT_EQ(mLoader.GetLastLoadedPath(), path);
    EXPECT_FALSE(mLoader.IsRequestReady());
}

TEST_F(PresetLoaderTest, VersionAndInstrumentChecks)
{
    // The second column is the instrument of part 2, with 0 for an empty part. "3" has no dot and
    // skips the version check. 6 is not served by the browser, and its message names the allowed
    // Synth as well.
    const struct {
        const char* version;
        std::int32_t partInstrument;
        int result;
        const char* message;
    } cases[] = {{"3.1", 0, 0, nullptr},
                 {"3", 0, 0, nullptr},
                 {"4.0", 0, 2, "Error instrument preset version mismatch: 4 > 3"},
                 {"abc.1", 0, 2, "Error while checking if the current plugin's version is compatible"},
                 {"3.1", 6, 2, "Error preset includes forbidden instrument: Synth, 6"}};
    for (const auto& entry : cases) {
        PresetData preset = Preset(entry.version);
        preset.parts.resize(2);
        preset.parts[1].instrument = entry.partInstrument;
        preset.partParts.resize(2);
        PresetData out;
        // Each round overwrites the same file, since bank and name do not change.
        EXPECT_EQ(mLoader.InitPresetToLoad({Write(preset), 0, 5}, out), entry.result) << entry.version;
        if (entry.message) {
            EXPECT_FALSE(mLog.LinesWith(entry.message).empty()) << entry.message;
        }
    }
}

TEST_F(PresetLoaderTest, WithoutBrowserTheRegistryDecidesAndApplyingThrows)
{
    mOwner.browser = nullptr;
    // Without a browser the registry's instruments are the allowed ones; 9 is not registered here,
    // while 5 is.
    PresetData unknown = Preset("3.1", 9);
    unknown.id.name = "Unknown";
    PresetData out;
    EXPECT_EQ(mLoader.InitPresetToLoad({Write(unknown), 0}, out), 2);
    EXPECT_THROW(mLoader.OnBrowserRequest({Write(Preset()), 0}), std::runtime_error);
    // The exception comes after the owner has loaded the known preset, so that one counts; the
    // unknown one was refused before.
    EXPECT_EQ(mOwner.loaded.size(), 1u);
}

TEST_F(PresetLoaderTest, NonZeroLoadSourceAppliesWithoutMarkingOrTelling)
{
    EXPECT_CALL(mBrowser, OnPresetLoaded).Times(0);
    PresetLoadRequest request{Write(Preset()), 0, 5};
    // Set on purpose, to show that a non-zero loadSource overrides it.
    request.markModified = true;
    request.loadSource = 3;
    mLoader.OnBrowserRequest(request);
    EXPECT_EQ(mOwner.loaded.size(), 1u);
    EXPECT_FALSE(mOwner.modified);
}

TEST_F(PresetLoaderTest, MissingPartEmptiesThatPartOfTheCurrentPreset)
{
    InstrumentInfo host;
    host.MultiPart = true;
    const Testing::ScopedInstrument hostProduct(kPresetHostProduct, host);
    // The empty name brings out the "Tmp" fallback. The bank has to be filled, or OnBrowserRequest
    // would drop the preset before applying it.
    mOwner.current.id = PresetDataId("Bank", "", "", "");
    mOwner.current.id.instrument = kPresetHostProduct;
    mOwner.current.id.instrumentPart2 = 5;
    mOwner.current.parts.resize(2);
    mOwner.current.parts[1].instrument = 5;
    mOwner.current.partParts.resize(2);
    // One parameter for each slot and one without a slot prefix: emptying part 2 may remove only
    // "_Slot2_a".
    mOwner.current.parameters = {{"_Slot1_a", 0.1f}, {"_Slot2_a", 0.2f}, {"plain", 0.3f}};
    EXPECT_CALL(mBrowser, OnPresetLoaded(true));

    // An empty path never exists, and with part 2 that means emptying the part instead of
    // reporting an error.
    mLoader.OnBrowserRequest({"", 2, kPresetHostProduct});
    ASSERT_EQ(mOwner.loaded.size(), 1u);
    const PresetData& applied = mOwner.loaded[0];
    EXPECT_EQ(applied.id.name, "Tmp");
    EXPECT_EQ(applied.id.mode, 1);
    EXPECT_EQ(applied.id.instrumentPart2, 0);
    EXPECT_EQ(applied.parts[1].instrument, 0);
    EXPECT_EQ(applied.parameters, (std::map<std::string, float>{{"_Slot1_a", 0.1f}, {"plain", 0.3f}}));
    EXPECT_TRUE(mOwner.modified);
    // The name is still empty because the notification carries the current preset's identity, not
    // the "Tmp" of the prepared copy.
    EXPECT_EQ(mOwner.notified, (std::vector<Notified>{{"", 2, -1}}));
}

TEST_F(PresetLoaderTest, UpdatedReadsAreNotMigratedTwice)
{
    InstrumentInfo effects;
    effects.Version = {1, 0, 0};
    const Testing::ScopedInstrument product(51, effects);
    // Replaces the fixture's list, which would refuse instrument 51.
    ON_CALL(mBrowser, GetInstrumentKeys()).WillByDefault(Return(std::vector<int>{51}));
    PresetData preset = Preset("0.90.1.B", 51);
    preset.parameters = {{"FX1_Compressor_InputGain", 0.6f}};
    const fs::path path = Write(preset);
    // With 0 the loader migrates the preset after reading; with kUpdate the reader has done so
    // already. Either way 0.6 must be converted once and arrive as 0.7.
    for (const int options :
         {0, PresetData::kUpdate, PresetData::kUpdate | PresetData::kCheckAgainstFileSystem}) {
        PresetData out;
        ASSERT_EQ(mLoader.InitPresetToLoad({path, 0, 51, options}, out), 0);
        EXPECT_NEAR(out.parameters.at("FX1_Compressor_InputGain"), 0.7f, 1e-6f) << options;
    }
}

TEST_F(PresetLoaderTest, BeforeApplySeesCheckedPresets)
{
    std::vector<int> parts;
    mLoader.beforeApply = [&](int part, PresetData& data) {
        parts.push_back(part);
        // The hook gets the preset by reference, so this edit must show up in out.
        data.id.comment = "seen";
    };
    PresetData out;
    ASSERT_EQ(mLoader.InitPresetToLoad({Write(Preset()), 0, 5}, out), 0);
    EXPECT_EQ(parts, std::vector<int>{0});
    EXPECT_EQ(out.id.comment, "seen");
}

// LoadPreset is a template and needs no base class, just these three methods. They append to one
// string, so the test checks their order as well as their arguments.
struct FakeWrapper {
    void BeforeApply() { calls += "before "; }
    void BeforeApplyAlternate() { calls += "alternate "; }
    bool ApplyPresetData(PresetData&, int part, int loadSource)
    {
        calls += "apply " + std::to_string(part) + " " + std::to_string(loadSource);
        return result;
    }
    std::string calls;
    bool result = true;
};

TEST_F(PresetLoaderTest, StaticLoadRunsTheWrapperHooks)
{
    FakeWrapper wrapper;
    PresetData preset = Preset();
    EXPECT_TRUE(PresetLoader::LoadPreset(preset, 2, &wrapper, true, 7));
    // The flag selects the alternate hook alone, and part 2 and source 7 reach the wrapper
    // unchanged.
    EXPECT_EQ(wrapper.calls, "alternate apply 2 7");
    EXPECT_FALSE(mLog.LinesWith("PresetLoader::LoadPreset p : Name").empty());

    FakeWrapper refusing;
    preset.id.bank.clear();
    EXPECT_FALSE(PresetLoader::LoadPreset(preset, 0, &refusing, false, 0));
    // The hook runs before name and bank are checked, so a refused preset still leaves "before "
    // but never gets to "apply".
    EXPECT_EQ(refusing.calls, "before ");
    EXPECT_FALSE(mLog.LinesWith("can not load a preset that has no bank nor preset name : ").empty());
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib
