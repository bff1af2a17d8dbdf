/*
 * Drives the loader through its slots and checks what reaches a fake samples manager, the bound
 * short-name parameter, the string signals, the message popup and the log. BuildLoader creates a
 * popup and a loader from XML on a fresh builder, whose shared state is given the fake provider
 * first. The fake manager records imports as path and parameter id pairs, and its import and check
 * statuses are set by the tests to play out failures. Tests needing a manager state at start-up
 * must set it before BuildLoader.
 */
#include "jucevelmaralib/src/widgets/SampleWidgets/SampleLoader.h"

#include "jucevelmaralib/src/Preset/testing/FakeSamplesManager.h"
#include "jucevelmaralib/src/dialogs/DialogComponents.h"
#include "jucevelmaralib/src/dialogs/MessagePopup.h"
#include "jucevelmaralib/src/dialogs/testing/PopupTestSupport.h"
#include "jucevelmaralib/src/widgets/SampleWidgets/testing/SampleWidgetsTest.h"

#include <gmock/gmock.h>

namespace Velmara::JuceVelmaraLib {
namespace {

using DeclarativeUI::Testing::GuiFile;
using Testing::CallSlot;
using Testing::FakeSamplesManager;
using Testing::FakeSamplesProvider;
using ::testing::HasSubstr;
using Import = std::pair<std::string, int>;

constexpr int kRate = 44100;
// Adds the optional second role to a loader; without it no short name is written.
const std::string kShortNameBinding = R"(<multiple_params title="sample-short-name" param="3"/>)";

// Every text a string signal sends.
std::shared_ptr<std::vector<std::string>> RecordTexts(DeclarativeUI::Signals& source, const std::string& name)
{
    // Shared between the test and the connected lambda, so the record stays valid as long as
    // either needs it.
    auto record = std::make_shared<std::vector<std::string>>();
    DeclarativeUI::SignalSlotEntry entry;
    EXPECT_TRUE(source.GetSignal(entry, name)) << name;
    using TextSignal = boost::signals2::signal<void(const std::string&)>;
    // The pointer form of any_cast yields null on another signal type; nothing is connected then
    // and the returned record stays empty.
    if (auto* const* signal = boost::any_cast<TextSignal*>(&entry.value))
        (*signal)->connect([record](const std::string& text) { record->push_back(text); });
    return record;
}

class SampleLoaderTest : public Testing::SampleWidgetsTest {
protected:
    static constexpr int kShortName = 3;

    // The short-name parameter starts as twelve "x", which sets the length a written name must
    // fill and makes an untouched parameter easy to tell. The two ids are the slots the
    // "ClearIfMatchAny" slots go through.
    SampleLoaderTest()
    {
        model.AddData(kShortName);
        model.parameters[kShortName].text = std::string(12, 'x');
        manager.paramIds = {kPath1, kPath2};
    }
    // Members of this class are destroyed before the base's destructor runs, so the components
    // have to go here, while the manager they listen to still exists.
    ~SampleLoaderTest() override { DestroyComponents(); }

    // Builds the popup and the loader "Loader" of slot kPath1 with the extra attributes and children.
    SampleLoader& BuildLoader(const std::string& attributes = {}, const std::string& children = {})
    {
        // A new builder for each build, so the provider can differ between builds and nothing is
        // left of an earlier one.
        NewBuilder(&provider);
        EXPECT_TRUE(Build(GuiFile("<components>" + Testing::PopupElement("message-popup", "MessagePopup") +
                                  Loader(R"(param="1" )" + attributes, children) + "</components>")))
            << builder->GetLastError();
        return Built<SampleLoader>("Loader");
    }
    std::string BuildError(const std::string& components, FakeSamplesProvider& samples)
    {
        NewBuilder(&samples);
        EXPECT_FALSE(Build(GuiFile("<components>" + components + "</components>")));
        return builder->GetLastError();
    }
    static std::string Loader(const std::string& attributes, const std::string& children = {})
    {
        return R"(<sampleloader title="Loader" x="0" y="0" w="40" h="20" )" + attributes + ">" + children +
               "</sampleloader>";
    }
    std::string WriteSeconds(const std::string& name, double seconds)
    {
        // The length is a frame count: 0.4 seconds at 44100 give 17640 frames. The constant level
        // does not matter, since the checks are about duration.
        return WriteWav(name, 1, kRate, static_cast<int>(seconds * kRate), [](int, int) { return 0.25f; });
    }
    std::string PopupMessage()
    {
        return Built<MessagePopup>("MessagePopup").GetMessageComponent()->GetText();
    }
    std::size_t LoaderLines(const std::string& text) const { return log.LinesWith(text).size(); }

    // Declared before the provider, which takes its address.
    FakeSamplesManager manager;
    FakeSamplesProvider provider{&manager, {}};
    FakeSamplesProvider noManager{nullptr, {}};
    Velmara::Testing::LogCapture log = Velmara::Testing::LogCapture({"internal"}, "error");

private:
    // Replaces the builder and registers the sample widgets, the dialogs and a plain button with
    // its factory, since the descriptions combine elements of these groups.
    void NewBuilder(FakeSamplesProvider* samples)
    {
        ReplaceBuilder([this](DeclarativeUI::SmartComponent* newRoot) {
            auto fresh = std::make_unique<Testing::ModelBuilder>(newRoot, model);
            RegisterSampleWidgetsComponents(fresh->GetFactory());
            RegisterDialogsComponents(fresh->GetFactory());
            Testing::RegisterPlainButton(fresh->GetFactory());
            return fresh;
        });
        // Must be set before Build, because creating a loader asks the shared state for its
        // manager.
        builder->GetShared().samplesProvider = samples;
    }
};

// 400 ms against a minimum of 500. The limit is given in milliseconds but shown in seconds, and
// the rejected file never gets to the manager.
TEST_F(SampleLoaderTest, AFileShorterThanTheMinimumIsRejectedInThePopup)
{
    SampleLoader& loader = BuildLoader(R"(min-duration="500")");
    EXPECT_FALSE(loader.LoadFileChecked(WriteSeconds("short.wav", 0.4)));
    EXPECT_EQ(PopupMessage(), "Sample is shorter than 0.5 seconds ");
    EXPECT_TRUE(Component("MessagePopup").isVisible());
    EXPECT_TRUE(manager.imports.empty());
}

// Both limits are inclusive: exactly 1500 ms and exactly 500 ms pass. One file goes through the
// slot and the other through the method, and both have to end as imports into the same parameter.
TEST_F(SampleLoaderTest, AFileAtTheLimitsIsImportedThroughTheCheckedSlot)
{
    SampleLoader& loader = BuildLoader(R"(min-duration="500" max-duration="1500")");
    const std::string atMaximum = WriteSeconds("long.wav", 1.5);
    CallSlot<void(const std::string&)>(loader, "FileSelectedChecked", atMaximum);
    EXPECT_TRUE(loader.LoadFileChecked(WriteSeconds("min.wav", 0.5)));
    EXPECT_EQ(manager.imports,
              (std::vector<Import>{{atMaximum, kPath1}, {(folder.Path() / "min.wav").string(), kPath1}}));
    EXPECT_FALSE(Component("MessagePopup").isVisible());
}

// Just the start of the message is compared, which leaves the rest of the text free to change.
TEST_F(SampleLoaderTest, AFileLibsndfileCannotReadIsRejected)
{
    SampleLoader& loader = BuildLoader();
    EXPECT_FALSE(loader.LoadFileChecked(folder.WriteFile("notes.txt", "not a sound")));
    EXPECT_THAT(PopupMessage(), ::testing::StartsWith("An error happened while opening the sample. "));
    EXPECT_TRUE(manager.imports.empty());
}

// With the popup switched off the same kind of message goes to the log instead, and the popup
// stays hidden.
TEST_F(SampleLoaderTest, WithoutThePopupARejectionIsLogged)
{
    SampleLoader& loader = BuildLoader(R"(show-message-popup="false" max-duration="1000")");
    EXPECT_FALSE(loader.LoadFileChecked(WriteSeconds("long.wav", 2.0)));
    EXPECT_EQ(LoaderLines("[SAMPLE LOADER] Sample is longer than 1 seconds "), 1u);
    EXPECT_FALSE(Component("MessagePopup").isVisible());
}

TEST_F(SampleLoaderTest, TheManagersStatusSetsTheStatusTextAndTheLog)
{
    struct Case {
        int status;
        const char* statusText;
        const char* logged;  // null: nothing
    };
    // An empty sample counts as no error. The unknown status 42 still sets the status text and
    // logs a line, but no particular reason is expected for it.
    const Case cases[] = {
        {ISamplesManager::kSuccess, "", nullptr},
        {ISamplesManager::kEmptySample, "", nullptr},
        {ISamplesManager::kPathDoesNotExist, "Error", "Path doesn't exist on filesystem"},
        {ISamplesManager::kPathTooLong, "Error", "Path to sample file is too long"},
        {42, "Error", nullptr},
    };
    SampleLoader& loader = BuildLoader();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.status);
        // The log keeps growing over the cases, so each one is measured by how many lines it adds.
        const std::size_t before = LoaderLines("[SAMPLE LOADER] Error loading sample: ");
        manager.importStatus = c.status;
        CallSlot<void(const std::string&)>(loader, "FileSelected", std::string("/S/Drums/kick.wav"));
        EXPECT_EQ(loader.GetStatusText(), c.statusText);
        // A non-empty status text stands for an error here, and an error must add exactly one
        // line.
        EXPECT_EQ(LoaderLines("[SAMPLE LOADER] Error loading sample: "), before + (c.statusText[0] ? 1 : 0));
        if (c.logged) {
            EXPECT_EQ(LoaderLines(std::string("[SAMPLE LOADER] Error loading sample: ") + c.logged), 1u);
        }
    }
}

// The short name drops folder and extension and is padded with zero bytes to the parameter's
// length: 4 letters and 8 zeros make 12. The other signals fire once each.
TEST_F(SampleLoaderTest, ALoadedFileIsAnnouncedAndItsShortNameWritten)
{
    SampleLoader& loader = BuildLoader({}, kShortNameBinding);
    const auto names = RecordTexts(loader.GetSignals(), "SampleNameLoaded");
    const auto stems = RecordTexts(loader.GetSignals(), "SampleNameLoadedNoExt");
    const auto loaded = Testing::RecordSignal<>(loader.GetSignals(), "SampleLoaded");
    CallSlot<void(const std::string&)>(loader, "FileSelected", std::string("/S/Drums/kick.wav"));
    EXPECT_EQ(model.parameters[kShortName].text, std::string("kick") + std::string(8, '\0'));
    EXPECT_EQ(*names, std::vector<std::string>{"kick.wav"});
    EXPECT_EQ(*stems, std::vector<std::string>{"kick"});
    EXPECT_EQ(loaded->size(), 1u);
}

// The name signal is sent before the import's status is considered, so it arrives even though the
// import failed; the parameter keeps its twelve "x".
TEST_F(SampleLoaderTest, AFailedImportIsAnnouncedButWritesNoShortName)
{
    SampleLoader& loader = BuildLoader({}, kShortNameBinding);
    const auto names = RecordTexts(loader.GetSignals(), "SampleNameLoaded");
    manager.importStatus = ISamplesManager::kFileNotFound;
    CallSlot<void(const std::string&)>(loader, "FileSelected", std::string("/S/Drums/kick.wav"));
    EXPECT_EQ(model.parameters[kShortName].text, std::string(12, 'x'));
    EXPECT_EQ(*names, std::vector<std::string>{"kick.wav"});
    EXPECT_EQ(loader.GetStatusText(), "Error");
}

// Deleting is an import of an empty path. The name signals still fire, with empty texts, so that
// listeners can clear what they show.
TEST_F(SampleLoaderTest, FileDeletedEmptiesTheSlotWithEmptyNames)
{
    SampleLoader& loader = BuildLoader();
    const auto names = RecordTexts(loader.GetSignals(), "SampleNameLoaded");
    const auto stems = RecordTexts(loader.GetSignals(), "SampleNameLoadedNoExt");
    CallSlot<void()>(loader, "FileDeleted");
    EXPECT_EQ(manager.imports, (std::vector<Import>{{"", kPath1}}));
    EXPECT_EQ(*names, std::vector<std::string>{""});
    EXPECT_EQ(*stems, std::vector<std::string>{""});
}

TEST_F(SampleLoaderTest, ClearSlotsEmptyOnlyTheSlotsHoldingThePath)
{
    struct Case {
        const char* slot;
        const char* path;
        std::vector<int> cleared;
    };
    // The plain slots need the whole path, so the folder "/S/Drums" and an empty path clear
    // nothing. The folder slots match on whole folder names, so "/S/Drums2" does not match, while
    // "/S" reaches files in deeper folders. The "Current" slots leave kPath2 alone.
    const Case cases[] = {
        {"ClearIfMatchCurrent", "/S/Drums/kick.wav", {kPath1}},
        {"ClearIfMatchCurrent", "/S/Drums", {}},
        {"ClearIfMatchCurrent", "", {}},
        {"ClearIfMatchCurrentFolder", "/S/Drums", {kPath1}},
        {"ClearIfMatchCurrentFolder", "/S/Drums2", {}},
        {"ClearIfMatchCurrentFolder", "/Other", {}},
        {"ClearIfMatchAny", "/S/Keys/piano.wav", {kPath2}},
        {"ClearIfMatchAnyFolder", "/S", {kPath1, kPath2}},
        {"ClearIfMatchAnyFolder", "/S/Keys", {kPath2}},
    };
    SampleLoader& loader = BuildLoader();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.slot) + " " + c.path);
        // Both slots are filled again and the recorded imports dropped before each case, so a case
        // sees just its own effect.
        manager.Hold(kPath1, "/S/Drums/kick.wav");
        manager.Hold(kPath2, "/S/Keys/piano.wav");
        manager.imports.clear();
        CallSlot<void(const std::string&)>(loader, c.slot, std::string(c.path));
        // A cleared slot shows up as an import of an empty path, in the order of the manager's
        // parameter ids.
        std::vector<Import> expected;
        for (const int paramId : c.cleared)
            expected.emplace_back("", paramId);
        EXPECT_EQ(manager.imports, expected);
    }
}

TEST_F(SampleLoaderTest, ASlotWhoseFileWentMissingShowsItsErrorAtStartUp)
{
    // The manager is prepared first because the check runs while the loader is being built, in
    // UpdateAfterChildrenLoading.
    manager.Hold(kPath1, "/S/gone.wav");
    manager.checkStatus = ISamplesManager::kPathDoesNotExist;
    SampleLoader& loader = BuildLoader();
    EXPECT_EQ(manager.checked, std::vector<std::string>{"/S/gone.wav"});
    EXPECT_EQ(loader.GetStatusText(), "Error");
    EXPECT_EQ(LoaderLines("[SAMPLE LOADER] Error loading sample: Path doesn't exist on filesystem"), 1u);
}

TEST_F(SampleLoaderTest, TheManagersOwnChangesOfItsSlotAreShown)
{
    SampleLoader& loader = BuildLoader({}, kShortNameBinding);
    // A change of the other slot must be ignored even though it carries an error.
    manager.Announce(kPath2, ISamplesManager::kInternalError, "/S/Keys/piano.wav");
    EXPECT_EQ(loader.GetStatusText(), "");
    EXPECT_EQ(model.parameters[kShortName].text, std::string(12, 'x'));
    // For its own slot the loader shows the error and still writes the short name, since the
    // manager's announcement tells what the slot now holds: 5 letters and 7 zeros.
    manager.Announce(kPath1, ISamplesManager::kInternalError, "/S/Drums/snare.wav");
    EXPECT_EQ(loader.GetStatusText(), "Error");
    EXPECT_EQ(model.parameters[kShortName].text, std::string("snare") + std::string(7, '\0'));
}

TEST_F(SampleLoaderTest, AReplacedManagerIsUsedAndADeletedOneNoMore)
{
    SampleLoader& loader = BuildLoader();
    auto replacement = std::make_unique<FakeSamplesManager>();
    // Iterates over a copy, because a listener told of the replacement removes itself from the old
    // manager's set, which would invalidate the iteration.
    for (ISamplesManager::IListener* listener : std::set<ISamplesManager::IListener*>(manager.listeners))
        listener->SamplesManagerReplaced(&manager, replacement.get());
    EXPECT_FALSE(manager.listeners.contains(&loader));
    EXPECT_TRUE(replacement->listeners.contains(&loader));
    CallSlot<void(const std::string&)>(loader, "FileSelected", std::string("/S/a.wav"));
    EXPECT_EQ(replacement->imports, (std::vector<Import>{{"/S/a.wav", kPath1}}));
    // Destroying the manager has to reset the loader's pointer, or the next slot call would use a
    // dead object.
    replacement.reset();
    EXPECT_EQ(loader.GetSamplesManager(), nullptr);
    // Without a manager the load returns early; the first manager's empty import list shows that
    // the loader does not fall back to it.
    CallSlot<void(const std::string&)>(loader, "FileSelected", std::string("/S/b.wav"));
    EXPECT_TRUE(manager.imports.empty());
}

// Each description lacks one thing: the manager, the sample parameter, or the popup. In the second
// a short-name parameter alone does not stand in for the sample role.
TEST_F(SampleLoaderTest, CreationFailsWithoutManagerSampleParameterOrPopup)
{
    const std::string popup = Testing::PopupElement("message-popup", "MessagePopup");
    EXPECT_THAT(BuildError(popup + Loader(R"(param="1")"), noManager),
                HasSubstr("[SAMPLE LOADER] Unable to find samples manager"));
    EXPECT_THAT(BuildError(popup + Loader({}, kShortNameBinding), provider),
                HasSubstr("Missing required parameter sample-object"));
    EXPECT_THAT(BuildError(Loader(R"(param="1")"), provider), HasSubstr("MessagePopup"));
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib
