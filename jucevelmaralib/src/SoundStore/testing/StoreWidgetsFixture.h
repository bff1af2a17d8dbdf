#pragma once

// Test support of the store's widgets: a store controller over a fresh preset database, held by a
// preset manager that stands in for downloads and logins, a builder that knows the store's
// elements, and the GUI XML of a store page with its pack page, preset list, login popup and
// new-pack badges.

#include "jucevelmaralib/src/PresetDatabase/PresetBrowserHost.h"
#include "jucevelmaralib/src/PresetDatabase/PresetBrowserModel.h"
#include "jucevelmaralib/src/PresetWidgets/PresetWidgetComponents.h"
#include "jucevelmaralib/src/PresetWidgets/testing/ResultListXml.h"
#include "jucevelmaralib/src/SoundStore/SoundStoreComponents.h"
#include "jucevelmaralib/src/SoundStore/testing/SoundStoreFixture.h"
#include "jucevelmaralib/src/UIBuilder/testing/BuilderTestSupport.h"
#include "jucevelmaralib/src/dialogs/DialogComponents.h"
#include "jucevelmaralib/src/dialogs/IMessagePopup.h"
#include "jucevelmaralib/src/dialogs/testing/PopupTestSupport.h"
#include "jucevelmaralib/src/midi/BasicMidiAssignmentManager.h"
#include "jucevelmaralib/src/widgets/Buttons/ButtonComponents.h"
#include "jucevelmaralib/src/widgets/TextBoxes/TextBoxComponents.h"
#include "jucevelmaralib/src/widgets/lists/ListsComponents.h"

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace Velmara::JuceVelmaraLib::Testing {

// The preset files the browser controller is asked to load.
class LoadRecordingHost : public IPresetBrowserHost {
public:
    bool IsSoundDesignMode() override { return false; }
    bool IsFactoryPreset(const PresetDataId&) override { return false; }
    void ReportEvent(const std::string&, const std::string&, const std::string&, bool) override {}
    PresetDataId GetCurrentPresetId() override { return {}; }
    std::vector<PresetDataId> GetPartIdentities() override { return {}; }
    void AdjustProductIds(std::vector<std::int64_t>&) override {}
    void LoadPresetFile(const std::string& path, int) override { loaded.push_back(path); }
    bool SaveCurrentPresetAs(const PresetDataId&, int) override { return false; }
    void SetCurrentPresetFavorite(bool) override {}
    bool CanDeleteFactoryPresets() override { return false; }

    std::vector<std::string> loaded;
};

// A mouse event at the point of the component, with the keys.
inline juce::MouseEvent MouseAt(juce::Component& component, juce::Point<float> at,
                                juce::ModifierKeys keys = {})
{
    const juce::Time now = juce::Time::getCurrentTime();
    return juce::MouseEvent(juce::Desktop::getInstance().getMainMouseSource(), at, keys, 1.0f, 0.0f, 0.0f,
                            0.0f, 0.0f, &component, &component, now, at, now, 1, false);
}

// The pack page with every child it binds (the instrument icons above the busy indicator).
inline std::string PackInfoViewerXml()
{
    std::string children;
    for (const char* name :
         {"Pack Info Name", "Pack Info Baseline", "Pack Info Description", "Pack Info Description Short",
          "Pack Info Count", "Pack Info Icon", "Pack Info Instruments"})
        children += R"(<smartcomponent title=")" + std::string(name) + R"(" x="0" y="0" w="100" h="20"/>)";
    return R"(<pack-info-viewer title="Pack Info Viewer" x="0" y="0" w="400" h="300">)" + children +
           R"(<smartfilledcomponent title="Pack Info Inst Icons" x="0" y="0" w="200" h="30" item-h="30"/>)"
           R"(<button title="Pack Action Button" x="300" y="250" w="80" h="30"/>)"
           R"(<smartcomponent title="Pack Action Busy" x="40" y="250" w="30" h="30"/>)"
           "</pack-info-viewer>";
}

// The store page: its four pages, the comments, the preset list and header (with the children
// given), the pack page and the further children given.
inline std::string StorePageXml(const std::string& headerChildren = {}, const std::string& children = {})
{
    std::string pages;
    for (const char* name : {"Store Home Page", "Store Browse Page", "Store Library Page", "Store Pack Page"})
        pages += R"(<smartcomponent title=")" + std::string(name) + R"(" x="0" y="0" w="10" h="10"/>)";
    return R"(<soundstore title="Sound Store" x="0" y="0" w="400" h="300">)" + pages +
           R"(<smartcomponent title="Sound Store Comments Container" x="0" y="0" w="200" h="40">)"
           R"(<smartcomponent title="Sound Store Preset Comments" x="0" y="0" w="200" h="40"/></smartcomponent>)"
           R"(<storeresultlistheader title="Store PRL Header" )" +
           ResultListXmlAttributes(20) + ">" + headerChildren + "</storeresultlistheader>" +
           R"(<storeresultlist title="Store PRL Body" )" + ResultListXmlAttributes(100) + "/>" +
           PackInfoViewerXml() + children + "</soundstore>";
}

// The shared components the store page watches: the login popup and the two new-pack badges.
inline std::string StoreSharedXml()
{
    std::string badges;
    for (const char* name : {"Left_Panel_SoundStore_New_Packs", "Toolbar_New_Packs"})
        badges += R"(<smartcomponent title=")" + std::string(name) + R"(" x="0" y="0" w="30" h="30">)" +
                  R"(<smartcomponent title=")" + name +
                  R"(_Count" x="0" y="0" w="30" h="30"/></smartcomponent>)";
    return badges + R"(<smartcomponent title="Login Popup" x="0" y="0" w="300" h="200">)"
                    R"(<textbox title="Login Email" editable="1" x="0" y="0" w="200" h="20"/>)"
                    R"(<textbox title="Login Password" editable="1" x="0" y="30" w="200" h="20"/>)"
                    R"(<button title="Login Button" x="0" y="60" w="80" h="20"/>)"
                    R"(<button title="Login Cancel" x="100" y="60" w="80" h="20"/>)"
                    R"(<smartcomponent title="Login Message" x="0" y="90" w="200" h="20"/>)"
                    R"(<smartcomponent title="Login In Progress" x="0" y="120" w="200" h="20" hide="1"/>)"
                    "</smartcomponent>";
}

class StoreWidgetsTest : public DeclarativeUI::Testing::BuilderTest {
protected:
    StoreWidgetsTest()
    {
        auto owned = std::make_unique<SoundStoreController>(OpenPresetDatabase(folder.Path()),
                                                            folder.Path() / "presets", &manager);
        store = owned.get();
        store->SetCurrentInstrument(kBrowsedSynth);
        store->SetTemporaryDirectory(folder.Path() / "store");
        store->SetSamplesFolder(folder.Path() / "samples");
        store->SetHost(&host);
        manager.SetPresetBrowserController(std::move(owned));
    }
    // The widgets go before the controller they are bound to.
    ~StoreWidgetsTest() override { DestroyComponents(); }

    // Builds the elements beside a shared message popup, after the constants sections, by a new
    // builder over the manager.
    bool BuildElements(const std::string& elements, const std::string& constants = "")
    {
        ReplaceBuilder([this](DeclarativeUI::SmartComponent* newRoot) {
            auto fresh = std::make_unique<DeclarativeUI::Testing::TestBuilder>(
                newRoot, &manager, BasicMidiAssignmentManager::GetInstance());
            RegisterSoundStoreComponents(fresh->GetFactory());
            RegisterPresetWidgetComponents(fresh->GetFactory());
            RegisterDialogsComponents(fresh->GetFactory());
            RegisterTextBoxComponents(fresh->GetFactory());
            RegisterListsComponents(fresh->GetFactory());
            RegisterButtonsComponents(fresh->GetFactory());
            RegisterPlainButton(fresh->GetFactory());
            return fresh;
        });
        return Build(DeclarativeUI::Testing::GuiFile(constants + "<components>" +
                                                     PopupElement("message-popup", kMessagePopupName) +
                                                     elements + "</components>"));
    }
    bool BuildStore() { return BuildElements(StorePageXml() + StoreSharedXml()); }

    void AddPack(std::int32_t id, const std::string& name, const std::string& baseline = "")
    {
        InsertCataloguePack(store->GetModel().GetDatabase(), id, name, baseline);
    }
    void Execute(const Sql& sql) { ASSERT_EQ(store->GetModel().GetDatabase().Execute(sql), 0) << sql.text; }
    // A listed preset with a comment; its path as the database keeps it.
    std::string AddCommentedPreset(const std::string& name, const std::string& comment)
    {
        const std::string path = PresetBrowserModel::NormalizePath(folder.Path() / (name + ".vpreset"), true);
        Execute(Sql("INSERT INTO Preset_Id (name, instrument_key, sound_designer, pack, comment, file_path, "
                    "time_last_save) VALUES (?, ?, 0, 0, ?, ?, '0')",
                    {name, std::int64_t{kBrowsedSynth}, comment, path}));
        return path;
    }

    Velmara::Testing::LogCapture storeLog{{"gui", "soundstore", "browser", "preset"}, "notice"};
    JuceVelmaraLib::Testing::ScopedInstrument synth{kBrowsedSynth, BrowsedSynthInfo()};
    DeclarativeUI::Testing::ManualWidgetClock clock;
    LoadRecordingHost host;
    StoreTestPresetManager manager;
    SoundStoreController* store = nullptr;
};

}  // namespace Velmara::JuceVelmaraLib::Testing
