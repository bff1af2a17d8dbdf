#pragma once

// Test support of the playlist widgets: the product "Synth" over a fresh preset database, its
// browser controller held by a preset manager with a playlist controller, and a builder over that
// manager that knows the preset widgets and the shared popups.

#include "jucevelmaralib/src/PresetDatabase/PresetDatabaseFile.h"
#include "jucevelmaralib/src/PresetDatabase/testing/UserPresetsFixture.h"
#include "jucevelmaralib/src/PresetManager/testing/PresetManagerFakes.h"
#include "jucevelmaralib/src/PresetWidgets/PresetWidgetComponents.h"
#include "jucevelmaralib/src/SmartComponent/testing/ManualWidgetClock.h"
#include "jucevelmaralib/src/UIBuilder/testing/BuilderTestSupport.h"
#include "jucevelmaralib/src/UserPresets/PlaylistController.h"
#include "jucevelmaralib/src/dialogs/DialogComponents.h"
#include "jucevelmaralib/src/dialogs/MessagePopup.h"
#include "jucevelmaralib/src/dialogs/testing/PopupTestSupport.h"
#include "jucevelmaralib/src/midi/BasicMidiAssignmentManager.h"
#include "jucevelmaralib/src/widgets/TextBoxes/TextBox.h"
#include "jucevelmaralib/src/widgets/TextBoxes/TextBoxComponents.h"
#include "jucevelmaralib/src/widgets/TextBoxes/TextInputPopup.h"
#include "jucevelmaralib/src/widgets/lists/ListsComponents.h"

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace Velmara::JuceVelmaraLib::Testing {

// The drag container that drags from the widgets need.
class DragHost : public juce::Component, public juce::DragAndDropContainer {};

// A press at `from` dragged to `to` on the component, with the keys.
inline juce::MouseEvent DragEvent(juce::Component& component, juce::Point<float> from, juce::Point<float> to,
                                  juce::ModifierKeys keys = juce::ModifierKeys::leftButtonModifier)
{
    const juce::Time now = juce::Time::getCurrentTime();
    return juce::MouseEvent(juce::Desktop::getInstance().getMainMouseSource(), to, keys, 1.0f, 0.0f, 0.0f,
                            0.0f, 0.0f, &component, &component, now, from, now, 1, from != to);
}

// A left click at (5, 5) held 400 ms without moving, which JUCE reports as dragged (a long press).
inline juce::MouseEvent HeldClickEvent(juce::Component& component)
{
    const juce::Time now = juce::Time::getCurrentTime();
    return juce::MouseEvent(juce::Desktop::getInstance().getMainMouseSource(), {5.0f, 5.0f},
                            juce::ModifierKeys::leftButtonModifier, 1.0f, 0.0f, 0.0f, 0.0f, 0.0f, &component,
                            &component, now, {5.0f, 5.0f}, now - juce::RelativeTime::milliseconds(400), 1,
                            true);
}

// The browser controller of the playlist widgets' tests: it counts the clicks on playlist presets
// whose file is gone.
class CountingBrowserController : public PresetBrowserController {
public:
    using PresetBrowserController::PresetBrowserController;
    void OnUnavailablePlaylistPreset() override { ++unavailableClicks; }

    int unavailableClicks = 0;
};

// The playlist controller of the playlist widgets' tests: the reference controller, which adds the
// menu entries a test gives (recording the playlists asked for), may lock preset names and may
// have fixed preset slots.
class TestPlaylistController : public PlaylistController {
public:
    using PlaylistController::PlaylistController;

    void AddPlaylistMenuItems(std::vector<PlaylistMenuItem>& items, PopupsHelper&,
                              const std::string& playlist) override
    {
        menuPlaylists.push_back(playlist);
        items.insert(items.end(), extraItems.begin(), extraItems.end());
    }
    void OpenPlaylist(const std::string& name) override
    {
        PlaylistController::OpenPlaylist(name);
        for (PlaylistRow& row : mRows)
            row.preset.nameLocked = lockedNames.contains(row.preset.name);
        ForEachView([](IView& view) { view.Rebuild(); });
    }
    bool HasFixedPresetSlots() const override { return slotsPerSong > 0; }
    int GetPresetSlotsPerSong() const override { return slotsPerSong; }

    std::vector<PlaylistMenuItem> extraItems;
    std::vector<std::string> menuPlaylists;
    std::set<std::string> lockedNames;
    int slotsPerSong = 0;  // none: songs take any number of presets
};

class PlaylistWidgetsTest : public DeclarativeUI::Testing::BuilderTest {
protected:
    PlaylistWidgetsTest()
    {
        auto owned =
            std::make_unique<CountingBrowserController>(OpenPresetDatabase(folder.Path()), presetsRoot);
        browser = owned.get();
        browser->SetCurrentInstrument(kUserPresetsSynth);
        playlists = std::make_shared<TestPlaylistController>(
            *browser, kUserPresetsSynth,
            [this](std::function<void()> call) { posted.push_back(std::move(call)); });
        browser->SetPlaylistController(playlists);
        manager.SetPresetBrowserController(std::move(owned));
    }
    // The widgets go before the controller they are registered with.
    ~PlaylistWidgetsTest() override { DestroyComponents(); }

    // Builds the elements beside the shared popups, by a new builder over the manager; sections
    // (such as constants) go before the components.
    bool BuildElements(const std::string& elements, const std::string& sections = {})
    {
        ReplaceBuilder([this](DeclarativeUI::SmartComponent* newRoot) {
            auto fresh = std::make_unique<DeclarativeUI::Testing::TestBuilder>(
                newRoot, &manager, BasicMidiAssignmentManager::GetInstance());
            RegisterPresetWidgetComponents(fresh->GetFactory());
            RegisterDialogsComponents(fresh->GetFactory());
            RegisterTextBoxComponents(fresh->GetFactory());
            RegisterListsComponents(fresh->GetFactory());
            RegisterPlainButton(fresh->GetFactory());
            if (prepareBuilder)
                prepareBuilder(*fresh);
            return fresh;
        });
        const std::string entry =
            R"(<textbox title="TextInputPopup Text Entry" editable="1" x="0" y="140" w="300" h="20"/>)";
        const bool built = Build(DeclarativeUI::Testing::GuiFile(
            sections + "<components>" + PopupElement("message-popup", kMessagePopupName) +
            PopupElement("text-input-popup", "TextInputPopup", entry) + elements + "</components>"));
        dragHost.addAndMakeVisible(*root);
        return built;
    }

    TextInputPopup& NameInput() { return Built<TextInputPopup>("TextInputPopup"); }
    MessagePopup& Message() { return Built<MessagePopup>(kMessagePopupName); }
    std::string MessageText() { return Message().GetMessageComponent()->GetText(); }

    // Types the name into the open name dialog and clicks "Ok".
    void ConfirmName(const std::string& name)
    {
        TextBox& entry = *NameInput().GetEntry();
        entry.GetEditor().setText(juce::String::fromUTF8(name.c_str()), false);
        entry.textEditorTextChanged(entry.GetEditor());
        Click(*NameInput().GetButton(0));
    }

    void MakePlaylist(const std::string& name)
    {
        std::string error;
        ASSERT_TRUE(playlists->CreatePlaylist(name, error)) << error;
    }
    std::vector<std::string> PlaylistNames() const
    {
        std::vector<std::string> names;
        for (const PlaylistListEntry& entry : playlists->GetPlaylists())
            names.push_back(entry.name);
        return names;
    }
    // Runs what the controller posted to the message thread.
    void RunPosted()
    {
        for (auto calls = std::exchange(posted, {}); auto& call : calls)
            call();
    }

    // Runs on every new builder before its build (more element names, build switches).
    std::function<void(DeclarativeUI::UIBuilder&)> prepareBuilder;
    ScopedInstrument synth{kUserPresetsSynth, UserPresetsSynthInfo()};
    Velmara::Testing::TempFolder folder;
    std::filesystem::path presetsRoot = folder.Path() / "presets";
    Velmara::Testing::LogCapture log{{"playlists", "internal", "gui", "preset", "database"}, "error"};
    DeclarativeUI::Testing::ManualWidgetClock clock;
    TestPresetManager manager;
    CountingBrowserController* browser = nullptr;
    std::shared_ptr<TestPlaylistController> playlists;
    std::vector<std::function<void()>> posted;
    DragHost dragHost;
};

}  // namespace Velmara::JuceVelmaraLib::Testing
