/*
 * Builds the editor window from its GUI file and connects the two panels. The window creates a
 * WidgetEditor as the root, lets the builder fill it and has CreatePanels find the named
 * components; a failure on the way leaves GetEditor null. Exactly one panel is shown after
 * ShowCatalogue, and a clicked template is passed from the catalogue to the advanced panel. Panels
 * point into the built components, so teardown runs in the reverse order of construction.
 */
#include "jucevelmaralib/src/debug/WidgetEditorWindow.h"

#include "jucevelmaralib/src/debug/BasicUIBuilder.h"
#include "jucevelmaralib/src/debug/WidgetEditorCatalogPanel.h"
#include "jucevelmaralib/src/midi/BasicMidiAssignmentManager.h"

#include "basictools/log/CLog.h"

#include <filesystem>

namespace Velmara::JuceVelmaraLib::Debug {

namespace {

// The check-failure form of the log: the check's name, the place and the message.
void LogCheckFailure(const char* check, int line, const std::string& message)
{
    // The line comes from the caller, since __LINE__ here would name this function instead of the
    // failed check.
    LOG_ERROR("gui", "Condition failed  => ", check, "\n", "in file : ", VELMARA_LOG_FILE_NAME, ":", line,
              "\n", message);
}

}  // namespace

WidgetEditor::WidgetEditor()
    : SmartComponent("Widget Editor Panel"), ISmartComponentListener("Widget Editor Panel Listener")
{}

WidgetEditor::~WidgetEditor()
{
    // Does nothing when the window has already destroyed the panels, as resetting an empty pointer
    // is harmless.
    DestroyPanels();
}

void WidgetEditor::DestroyPanels()
{
    // The catalogue goes first because its callback uses the advanced panel.
    mCatalog.reset();
    mAdvanced.reset();
}

void WidgetEditor::CreatePanels(DeclarativeUI::UIBuilder& builder, const WidgetEditorSources& sources)
{
    const auto require = [&builder](const char* name) -> SmartComponent& {
        if (SmartComponent* found = builder.FindComponent(name))
            return *found;
        throw CException(std::string("Component \"") + name + "\" not found.", "WidgetEditor::CreatePanels",
                         __LINE__);
    };
    mTemplatesButton = &require("open-templates-panel-button");
    mAdvancedButton = &require("open-advanced-editor-panel-button");
    SmartComponent& advancedRoot = require("advanced-editor-panel");
    SmartComponent& catalogRoot = require("catalog-panel");
    // Created before the catalogue, whose callback needs it. Should a later step throw, this panel
    // stays in place until DestroyPanels runs.
    mAdvanced = std::make_unique<WidgetEditorAdvancedPanel>(builder, advancedRoot, sources);
    mAdvanced->Init();
    const std::string guiFile =
        sources.guiFiles.empty() ? std::string() : (sources.resources / sources.guiFiles.front()).string();
    mCatalog = std::make_unique<WidgetEditorCatalogPanel>(
        builder, catalogRoot, sources.resources / WidgetEditorWindow::kTemplatesFolder, guiFile,
        [this](const TemplateEntry& entry) {
            ShowCatalogue(false);
            // SetTexts clears the earlier component, ShowComponent fills the boxes from the new
            // texts and UpdatePreview draws them, so the three calls depend on this order.
            mAdvanced->SetTexts(entry.texts.component, entry.texts.styles);
            mAdvanced->ShowComponent();
            mAdvanced->UpdatePreview();
        });
    mCatalog->Init();
    // Clicks are accepted only now that both panels exist, because ShowCatalogue uses both without
    // a check.
    mTemplatesButton->AddListener(this);
    mAdvancedButton->AddListener(this);
    // The first show also reads the templates, so a missing tile container throws from here and
    // counts as a failed start.
    ShowCatalogue(true);
}

void WidgetEditor::ComponentClicked(SmartComponent* component, const juce::MouseEvent&)
{
    // Both button pointers are null before CreatePanels, and a null component would otherwise
    // match them.
    if (component != nullptr && component == mTemplatesButton)
        ShowCatalogue(true);
    else if (component != nullptr && component == mAdvancedButton)
        ShowCatalogue(false);
}

void WidgetEditor::ShowCatalogue(bool catalogue)
{
    mCatalog->Show(catalogue);
    mAdvanced->Show(!catalogue);
}

WidgetEditorWindow::WidgetEditorWindow(bool transparent, IPresetManager* presetManager,
                                       WidgetEditorSources sources)
    : juce::DocumentWindow("Widget Editor", juce::Colour(0xFF1b1b20), juce::DocumentWindow::allButtons, true),
      mGuiFile((sources.resources / kGuiFile).string())
{
    setOpaque(!transparent);
    // Only logged: the build is still tried, and its own failure is what ends the constructor.
    if (!std::filesystem::exists(mGuiFile))
        LogCheckFailure("fileExists", __LINE__, "Gui example file not found on resources");
    mBuilt = BuildGui(presetManager, sources);
    if (!mBuilt) {
        LogCheckFailure("isGuiXmlOK", __LINE__, "Build ui failed for file " + mGuiFile);
        return;
    }
    // The window takes the editor's size but not its ownership, which stays with mEditor. The
    // centring below relies on that size.
    setContentNonOwned(mEditor.get(), true);
    setVisible(true);
    centreWithSize(getWidth(), getHeight());
}

WidgetEditorWindow::~WidgetEditorWindow()
{
    // Detaches the editor first, so the window holds no pointer to it when it is deleted.
    clearContentComponent();
    // The panels use the built components, and the builder its root: panels, builder, then the tree.
    if (mEditor)
        mEditor->DestroyPanels();
    mBuilder.reset();
    mEditor.reset();
}

bool WidgetEditorWindow::BuildGui(IPresetManager* presetManager, const WidgetEditorSources& sources)
{
    mEditor = std::make_unique<WidgetEditor>();
    mEditor->setSize(1000, 700);
    // The builder uses the process's MIDI assignment manager and, unlike the view's, leaves it alone.
    mBuilder = std::make_unique<BasicUIBuilder>(mEditor.get(), presetManager,
                                                BasicMidiAssignmentManager::GetInstance());
    if (!mBuilder->BuildUI(mGuiFile, {}, {}, false))
        return false;
    try {
        // A component missing from the GUI throws here and is turned into a failed build, so no
        // exception leaves the window's constructor.
        mEditor->CreatePanels(*mBuilder, sources);
    } catch (const std::exception& error) {
        LOG_ERROR("gui", "The widget editor cannot start: ", error.what());
        return false;
    }
    return true;
}

void WidgetEditorWindow::closeButtonPressed()
{
    // The action may delete this window: nothing may follow it.
    if (mCloseAction)
        mCloseAction();
}

}  // namespace Velmara::JuceVelmaraLib::Debug
