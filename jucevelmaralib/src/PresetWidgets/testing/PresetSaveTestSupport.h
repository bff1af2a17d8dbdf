#pragma once

// Test support of the save popup and its drop-downs: the playlist widgets' fixture with presets
// written into the database, and a save popup "Save" built with all its children.

#include "jucevelmaralib/src/PresetWidgets/BrowserCombobox.h"
#include "jucevelmaralib/src/PresetWidgets/PresetSavePopup.h"
#include "jucevelmaralib/src/PresetWidgets/SavePopupListener.h"
#include "jucevelmaralib/src/PresetWidgets/testing/PlaylistWidgetsTestSupport.h"

#include <string>
#include <vector>

namespace Velmara::JuceVelmaraLib::Testing {

// Records what the popup reports, in order.
struct RecordingSaveListener : SavePopupListener {
    void PopupSaveOk(const PresetDataId& id, bool confirmed) override
    {
        saved.push_back(id);
        events.push_back(confirmed ? "PopupSaveOk" : "PopupSaveOk unconfirmed");
    }
    void PopupClosed() override { events.push_back("PopupClosed"); }
    std::vector<PresetDataId> saved;
    std::vector<std::string> events;
};

// A drop-down element of the item type, with its entry and button.
inline std::string ComboboxElement(const std::string& title, const std::string& itemType, int y = 0)
{
    return "<browsercombobox title=\"" + title + "\" item-type=\"" + itemType + "\" x=\"0\" y=\"" +
           std::to_string(y) + "\" w=\"200\" h=\"20\"><textbox title=\"" + title +
           " text\" editable=\"1\" x=\"0\" y=\"0\" w=\"180\" h=\"20\"/><testbutton title=\"" + title +
           " button\" x=\"180\" y=\"0\" w=\"20\" h=\"20\"/></browsercombobox>";
}

// The save popup (named "Save" unless told) with every child (its characteristic groups too) but those
// named in `without`.
inline std::string SavePopupElement(const std::vector<std::string>& without = {},
                                    const std::string& title = "Save")
{
    const auto keep = [&](const std::string& suffix) {
        return std::find(without.begin(), without.end(), suffix) == without.end();
    };
    std::string children;
    int y = 0;
    for (const char* suffix : {" Save Preset Name Editor", " Save Author Name Editor",
                               " Save Artist Name Editor", " Save Comment Name Editor"})
        if (keep(suffix))
            children += "<textbox title=\"" + title + suffix + "\" editable=\"1\" x=\"0\" y=\"" +
                        std::to_string(y += 20) + "\" w=\"200\" h=\"20\"/>";
    if (keep(" Save Pack Selector"))
        children += ComboboxElement(title + " Save Pack Selector", "Packs", y += 20);
    if (keep(" Save Type Selector"))
        children += ComboboxElement(title + " Save Type Selector", "Types", y += 20);
    for (const char* suffix : {" Save Buttons Cancel", " Save Buttons Ok"})
        if (keep(suffix))
            children += "<testbutton title=\"" + title + suffix + "\" x=\"0\" y=\"" +
                        std::to_string(y += 20) + "\" w=\"80\" h=\"20\"/>";
    for (const char* suffix : {" Save Viewer Characteristics Styles", " Save Viewer Characteristics Genres",
                               " Save Viewer Characteristics Characteristics"})
        if (keep(suffix))
            children += "<editablesmartfilledcomponent title=\"" + title + suffix + "\" x=\"0\" y=\"" +
                        std::to_string(y += 30) + "\" w=\"300\" h=\"30\" item-h=\"30\"/>";
    if (keep(" Toolbar_Save Title"))
        children += "<smartcomponent title=\"" + title +
                    R"( Toolbar_Save Title" x="0" y="0" w="200" h="20"/>)";
    return "<preset-save-popup title=\"" + title + R"(" x="0" y="0" w="300" h="300">)" + children +
           "</preset-save-popup>";
}

class PresetSaveTest : public PlaylistWidgetsTest {
protected:
    std::filesystem::path SynthFolder() const { return presetsRoot / "Synth"; }

    // Writes a preset's file; the database lists it after the next ScanPresets.
    void AddPreset(const std::string& bank, const std::string& name, bool factory = false)
    {
        const std::filesystem::path path = SynthFolder() / (factory ? "Factory" : "User") / bank / name;
        std::filesystem::create_directories(path.parent_path());
        PresetData data = UserPresetsFixture::MakePreset(bank, name);
        data.id.isFactory = factory;
        ASSERT_TRUE(PresetData::WritePresetFile(path, data)) << path;
    }
    // Adds the files written so far to the database (once: a second scan would add them again).
    void ScanPresets() { ASSERT_TRUE(browser->ProcessPresetsFiles(SynthFolder(), "", false)); }

    static PresetDataId Preset(const std::string& bank, const std::string& name)
    {
        PresetDataId id(bank, name, "Bass", "Someone");
        id.instrument = kUserPresetsSynth;
        return id;
    }

    PresetSavePopup& BuildPopup()
    {
        EXPECT_TRUE(BuildElements(SavePopupElement())) << builder->GetLastError();
        return Built<PresetSavePopup>("Save");
    }
    TextBox& Editor(const std::string& suffix) { return Built<TextBox>("Save Save " + suffix + " Editor"); }
    BrowserCombobox& Selector(const std::string& kind)
    {
        return Built<BrowserCombobox>("Save Save " + kind + " Selector");
    }

    // Types into the box and presses Return, then runs what that posted to the message thread.
    static void TypeAndReturn(TextBox& box, const std::string& text)
    {
        box.GetEditor().setText(juce::String::fromUTF8(text.c_str()), false);
        box.textEditorReturnKeyPressed(box.GetEditor());
        RunPostedSave();
    }
    // Ok, then what it posted to the message thread.
    void PressOk()
    {
        Click(Built<ButtonBase>("Save Save Buttons Ok"));
        RunPostedSave();
    }
    static void RunPostedSave() { juce::MessageManager::getInstance()->runDispatchLoopUntil(20); }
    std::string MessageTitle() { return Message().GetTitleComponent()->GetText(); }

    RecordingSaveListener listener;
};

}  // namespace Velmara::JuceVelmaraLib::Testing
