/*
 * Holds the text of one component and its styles, shows them in two code boxes and passes them to
 * the previewer or back to a file. Texts arrive through LoadComponent, which remembers the files
 * they came from, or through SetTexts, which has none; ShowComponent then fills the boxes and
 * UpdatePreview draws the result. Init must run before the other calls, since they use the
 * components it finds. mStyleIndex says which style the style box shows, and whether a file is
 * known decides which save buttons appear.
 */
#include "jucevelmaralib/src/debug/WidgetEditorAdvancedPanel.h"

#include "jucevelmaralib/src/debug/GuiElementFinder.h"
#include "jucevelmaralib/src/debug/GuiFileSaving.h"
#include "jucevelmaralib/src/debug/WidgetPreviewer.h"
#include "jucevelmaralib/src/widgets/Buttons/Button.h"
#include "jucevelmaralib/src/widgets/TextBoxes/CodeBox.h"

#include "basictools/log/LoggedCall.h"

namespace Velmara::JuceVelmaraLib::Debug {

namespace {

// Indexes into mButtons, which Init fills in the order of kButtonNames, so the enum and the name
// list must keep the same order.
enum ButtonIndex : std::size_t { kComponentSave, kPrevious, kNext, kStyleSave, kEraseAll };
constexpr const char* kButtonNames[] = {"component-editor-save", "style-editor-previous", "style-editor-next",
                                        "style-editor-save", "erase-all-button"};

std::string TextOf(CodeBox& box)
{
    return box.GetEditor().getText().toStdString();
}

}  // namespace

WidgetEditorAdvancedPanel::WidgetEditorAdvancedPanel(DeclarativeUI::UIBuilder& builder,
                                                     DeclarativeUI::SmartComponent& root,
                                                     WidgetEditorSources sources)
    : WidgetEditorPanel(builder, root), mSources(std::move(sources))
{}

WidgetEditorAdvancedPanel::~WidgetEditorAdvancedPanel()
{
    // The boxes belong to the builder's tree and can outlive this panel, so they must stop calling
    // it. Either pointer is still null when Init threw before finding that box.
    for (CodeBox* box : {mComponentBox, mStyleBox})
        if (box)
            box->GetEditor().removeListener(this);
}

void WidgetEditorAdvancedPanel::Init()
{
    WidgetEditorPanel::Init();
    const std::string guiFile =
        mSources.guiFiles.empty() ? std::string() : (mSources.resources / mSources.guiFiles.front()).string();
    DeclarativeUI::SmartComponent& previewer = FindComponent("widget-previewer");
    previewer.Text().SetTextColour(juce::Colour(0xFFD3D3D3));
    mPreviewer = std::make_unique<WidgetPreviewer>(previewer, guiFile);
    mComponentBox = &FindComponent<CodeBox>("component-editor");
    mComponentFile = &FindComponent("component-editor-filename");
    mStyleBox = &FindComponent<CodeBox>("style-editor");
    mStyleCount = &FindComponent("style-editor-button-notifications");
    mStyleFile = &FindComponent("style-editor-filename");
    for (const char* name : kButtonNames) {
        mButtons.push_back(&FindComponent<Button>(name));
        mButtons.back()->AddListener(this);
    }
    for (CodeBox* box : {mComponentBox, mStyleBox})
        box->AddTextBoxListener(this);
    // Has to come last: Clear uses both boxes, the labels and the buttons found above.
    Clear();
}

bool WidgetEditorAdvancedPanel::LoadComponent(const std::string& name)
{
    std::optional<FoundElement> found =
        FindTitledElement(mSources.resources, mSources.guiFiles, "components", name);
    // Forgotten before the result is checked, so after a failed search Save(false) finds no file
    // instead of writing into that of the previous component.
    mComponentSource.reset();
    mComponentVariables.clear();
    if (!found)
        return false;
    mComponentSource = found->file;
    mComponentVariables = found->variables;
    mComponentText = found->text;
    // Styles are appended to the lists, which Clear empties, so the lists should be empty on
    // entry.
    for (const std::string& reference : StyleReferencesIn(mComponentText))
        CollectStyles(reference);
    return true;
}

// Follows one reference from style to style through the `predefined-styles` sections. A style
// "Big:Base", for example, is followed by "Base", which may come from another file.
void WidgetEditorAdvancedPanel::CollectStyles(const std::string& reference)
{
    const auto lookup = [this](const std::string& name) -> std::optional<FoundStyle> {
        std::optional<FoundElement> found =
            FindTitledElement(mSources.resources, mSources.guiFiles, "predefined-styles", name);
        if (!found)
            return std::nullopt;
        return FoundStyle{found->text, found->file, found->styleReference};
    };
    for (FoundStyle& style : CollectStyleChain(reference, lookup)) {
        // Both lists grow together, so for a loaded component the same index means the same style
        // in each. The text is copied before the style is moved away.
        mStyleTexts.push_back(style.text);
        mFoundStyles.push_back(std::move(style));
    }
}

void WidgetEditorAdvancedPanel::SetTexts(std::string componentText, std::vector<std::string> styleTexts)
{
    // Comes before the new texts are stored, because Clear empties the members that receive them.
    Clear();
    // Clear keeps the source file and the loop variables. Left in place, they would offer to save
    // a template into the file of the component shown before.
    mComponentSource.reset();
    mComponentVariables.clear();
    mComponentText = std::move(componentText);
    mStyleTexts = std::move(styleTexts);
}

// Only adds to what is visible: without a source file or styles, the related buttons and labels
// stay as Clear left them, which is hidden or blank.
void WidgetEditorAdvancedPanel::ShowComponent()
{
    mComponentBox->SetCode(mComponentText);
    if (mComponentSource) {
        mComponentFile->SetText(*mComponentSource);
        mButtons[kComponentSave]->Show();
    }
    if (!mStyleTexts.empty()) {
        ShowStyle(0);
        mStyleCount->SetText(std::to_string(mStyleTexts.size()));
        mStyleCount->Show();
        mButtons[kPrevious]->setVisible(mStyleTexts.size() > 1);
        mButtons[kNext]->setVisible(mStyleTexts.size() > 1);
        // Styles given by SetTexts have no entry in mFoundStyles and so no file to save into.
        mButtons[kStyleSave]->setVisible(!mFoundStyles.empty());
    }
    mButtons[kEraseAll]->Show();
}

// Needs an index below mStyleTexts.size(). The box is overwritten; edited text gets into
// mStyleTexts only through ApplyEdits.
void WidgetEditorAdvancedPanel::ShowStyle(std::size_t index)
{
    mStyleIndex = index;
    mStyleBox->SetCode(mStyleTexts[index]);
    if (index < mFoundStyles.size())
        mStyleFile->SetText(mFoundStyles[index].file);
}

void WidgetEditorAdvancedPanel::Clear()
{
    mComponentBox->SetCode("");
    mStyleBox->SetCode("");
    mComponentFile->SetText("");
    mStyleFile->SetText("");
    mStyleCount->Hide();
    for (Button* button : mButtons)
        button->Hide();
    mStyleTexts.clear();
    mFoundStyles.clear();
    mComponentText.clear();
    mStyleIndex = 0;
}

void WidgetEditorAdvancedPanel::Reset()
{
    // Clear does not touch the previewer, so the old preview has to be replaced separately.
    Clear();
    mPreviewer->ShowMessage("");
}

void WidgetEditorAdvancedPanel::ApplyEdits()
{
    // False when there are no styles (0 < 0), and the text of the style box is then ignored. Only
    // the style on show can have been edited, so the others keep their texts.
    if (mStyleIndex < mStyleTexts.size())
        mStyleTexts[mStyleIndex] = TextOf(*mStyleBox);
    mComponentText = TextOf(*mComponentBox);
    UpdatePreview();
}

void WidgetEditorAdvancedPanel::UpdatePreview()
{
    // The variables give loop placeholders such as ${N} their values; for a template the map is
    // empty.
    mPreviewer->Update(mComponentText, mStyleTexts, mComponentVariables);
}

std::string WidgetEditorAdvancedPanel::Save(bool style)
{
    // These two checks also guard the accesses below: the index into mFoundStyles and the optional
    // must both be valid there.
    if (style && mStyleIndex >= mFoundStyles.size())
        return "No style file to save into";
    if (!style && !mComponentSource)
        return "No component file to save into";
    const std::string& file = style ? mFoundStyles[mStyleIndex].file : *mComponentSource;
    // Takes the text straight from the box, so an edit is saved even when it was not previewed
    // first.
    return SaveEditedElement(mSources.resources, mSources.sourceResources, file,
                             TextOf(style ? *mStyleBox : *mComponentBox));
}

void WidgetEditorAdvancedPanel::ComponentClicked(DeclarativeUI::SmartComponent* component,
                                                 const juce::MouseEvent&)
{
    // A click whose action did not run to its end gets a message in the preview, next to the
    // details in the log.
    const bool ended = Velmara::CallLogged("gui", "Widget editor", [&] { Click(component); });
    if (!ended)
        mPreviewer->ShowMessage("The action failed: see the log");
}

void WidgetEditorAdvancedPanel::Click(DeclarativeUI::SmartComponent* component)
{
    const auto is = [&](ButtonIndex index) { return component == mButtons[index]; };
    std::string error;
    if (is(kEraseAll)) {
        Reset();
        GetRoot().repaint();
    } else if (is(kPrevious) && mStyleIndex >= 1) {
        ShowStyle(mStyleIndex - 1);
    } else if (is(kNext) && mStyleIndex + 1 < mStyleTexts.size()) {
        ShowStyle(mStyleIndex + 1);
    } else if (is(kComponentSave) || is(kStyleSave)) {
        error = Save(is(kStyleSave));
    }
    // An empty error means the save worked or the click was no save, and the preview stays as it
    // is.
    if (!error.empty())
        mPreviewer->ShowMessage(error);
}

}  // namespace Velmara::JuceVelmaraLib::Debug
