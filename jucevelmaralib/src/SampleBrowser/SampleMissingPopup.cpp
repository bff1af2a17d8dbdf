/*
 * Lists missing samples, one row each, and lets the user choose a replacement file. Samples
 * managers report to OnSampleChanged, which adds, updates or removes rows and shows or hides the
 * popup. A row's button posts a message that leads through Locate, NewPathFor and Relink to the
 * manager's import, whose status ends up in OnSampleChanged again. mRows, mTexts and mButtons are
 * parallel lists sharing one index, and mGroups tells which manager owns a sample id. The Top,
 * Bottom and Ok Button children must be loaded before anything can be laid out.
 */
#include "jucevelmaralib/src/SampleBrowser/SampleMissingPopup.h"

#include "jucevelmaralib/src/Utils/AttributeValue.h"
#include "jucevelmaralib/src/graphics/AColour.h"
#include "jucevelmaralib/src/graphics/AFont.h"
#include "jucevelmaralib/src/widgets/Buttons/ButtonBase.h"
#include "jucevelmaralib/src/widgets/Buttons/IButton.h"
#include "jucevelmaralib/src/widgets/TextBoxes/TextBox.h"

#include "basictools/core/CException.h"
#include "declarativecore/ISamplesProvider.h"
#include "declarativecore/SShared.h"
#include "declarativecore/XMLUtils.h"

#include <algorithm>
#include <cstddef>
#include <filesystem>
#include <limits>
#include <system_error>

namespace Velmara::JuceVelmaraLib {

namespace {

namespace fs = std::filesystem;

constexpr const char* kOrigin = "Velmara::JuceVelmaraLib::SampleMissingPopup";

// What a row's button asks for, handled once the click has finished.
struct LocateMessage : juce::Message {
    LocateMessage(int sampleId, std::string sampleText) : id(sampleId), text(std::move(sampleText)) {}
    int id;
    std::string text;
};

// The statuses after which a sample is no longer missing.
bool IsResolved(int status)
{
    // An invalid file name and an empty sample also take the row away; any other status adds or
    // updates one.
    return status == ISamplesManager::kSuccess || status == ISamplesManager::kInvalidFileName ||
           status == ISamplesManager::kEmptySample;
}

// The file name of a missing path, written with either separator.
std::string FileNameOf(const std::string& path)
{
    // Searches for both separators because std::filesystem splits at a backslash only on Windows.
    // "C:\a\k.wav" gives "k.wav", and a path without a separator is returned whole.
    const std::size_t separator = path.find_last_of("\\/");
    return separator == std::string::npos ? path : path.substr(separator + 1);
}

// Joins the extensions into one pattern list: ".wav" and ".aiff" give "*.wav;*.aiff". Without
// extensions every file is offered.
std::string WildcardOf(const std::vector<std::string>& extensions)
{
    if (extensions.empty())
        return "*";
    std::string wildcard;
    for (const std::string& extension : extensions)
        wildcard += (wildcard.empty() ? "*" : ";*") + extension;
    return wildcard;
}

}  // namespace

SampleMissingPopup::SampleMissingPopup(const std::string& name) : ATopLevelComponent(name, kTopLevelFlags)
{
    SetLayoutMode(DeclarativeUI::LayoutMode::scaled);
}

SampleMissingPopup::~SampleMissingPopup()
{
    // The managers hold a pointer to this popup, so it must leave each of them before it goes. A
    // manager deleted earlier has to have been dropped through OnSamplesManagerDeleted, or its
    // pointer here would dangle.
    for (const Group& group : mGroups)
        group.manager->RemoveListener(this);
}

std::unique_ptr<DeclarativeUI::SmartComponent> SampleMissingPopup::Create(
    const DeclarativeUI::ComponentCreation& creation)
{
    // The title is fixed because the mandatory children are later looked up by names that begin
    // with it.
    if (creation.title != kTitle)
        throw CException(std::string("sample-missing-popup must have title=\"") + kTitle + "\".", kOrigin,
                         __LINE__);
    auto popup = std::make_unique<SampleMissingPopup>(creation.title);
    popup->InitFromNode(creation.node, creation.title, creation.shared);
    popup->ReadRowStyle(creation.node, creation.shared);
    const XmlNode* style = creation.shared.GetPredefinedStyleNode(&creation.node);
    popup->mReimport = GetStyledBoolAttribute(&creation.node, style, "copy-no-relocate", false,
                                              creation.shared.numericConstants);
    return popup;
}

void SampleMissingPopup::ReadRowStyle(XmlNode& node, DeclarativeUI::SShared& shared)
{
    const XmlNode* style = shared.GetPredefinedStyleNode(&node);
    mStyle.background = AColour::ReadColourAttribute(&node, "sample-bg-color", style, {}, shared);
    mStyle.text = AColour::ReadColourAttribute(&node, "sample-text-color", style, {}, shared);
    mStyle.buttonHover = AColour::ReadColourAttribute(&node, "sample-button-hover", style, {}, shared);
    const std::string font = XMLUtils::GetAttributeString(shared, "sample-font", &node, style, {});
    // Without a font the rows keep their default one and the two sizes are not read; with a font
    // both sizes become mandatory.
    if (font.empty())
        return;
    const auto size = [&](const char* name) {
        return static_cast<float>(GetRequiredBoundedNumberAttribute(
            &node, style, name, GetName(), shared.numericConstants, std::numeric_limits<double>::max()));
    };
    const juce::Font base = AFont::GetInstance()->GetFont(font);
    mStyle.fonts = std::pair{base.withHeight(size("sample-textbox-fontsize")),
                             base.withHeight(size("sample-button-fontsize"))};
}

void SampleMissingPopup::UpdateAfterChildrenLoading()
{
    ATopLevelComponent::UpdateAfterChildrenLoading();
    mTop = FindOwnedChild(std::string(kTitle) + " Top", true);
    mBottom = FindOwnedChild(std::string(kTitle) + " Bottom", true);
    // The layout code checks only mTop for null and then uses mBottom as well, so both have to be
    // found together.
    if (mTop == nullptr || mBottom == nullptr)
        throw CException("Missing mandatory Top and/or Bottom part in SampleMissingPopup", kOrigin, __LINE__);
    mOkButton = dynamic_cast<ButtonBase*>(FindOwnedChild(std::string(kTitle) + " Ok Button", true));
    if (mOkButton == nullptr)
        throw CException("Missing mandatory Ok Button in SampleMissingPopup", kOrigin, __LINE__);
    mOkButton->AddListener(this);
    const int width = getWidth();
    // Has to precede the layout call below: with the initial zero ratios, UpdateHeight would
    // shrink the popup to nothing.
    mLayout = SampleMissingLayout::AtLoad(width, mTop->getHeight(), mBottom->getHeight());
    // Font heights follow the width like the other sizes: 18 at a width of 600 is a ratio of 0.03,
    // which gives 36 at 1200. The width test avoids a division by zero.
    if (width > 0 && mStyle.fonts) {
        mTextFontRatio = mStyle.fonts->first.getHeight() / width;
        mButtonFontRatio = mStyle.fonts->second.getHeight() / width;
    }
    LayoutOwnedChildren();
}

void SampleMissingPopup::InitAfterAllGUILoaded(DeclarativeUI::SShared& shared)
{
    ATopLevelComponent::InitAfterAllGUILoaded(shared);
    // Both the provider and its manager are optional. Passing no old manager makes this a plain
    // registration, which also lists the samples already missing.
    if (shared.samplesProvider != nullptr)
        if (ISamplesManager* manager = shared.samplesProvider->GetSamplesManager())
            SamplesManagerReplaced(nullptr, manager);
}

void SampleMissingPopup::LayoutOwnedChildren()
{
    // Setting a size makes JUCE call resized() at once, which can lead back here; the flag cuts
    // that recursion. The height is settled first, because the bottom part and the popup's
    // position depend on it.
    if (mLayingOut)
        return;
    mLayingOut = true;
    UpdateHeight();
    SmartComponent::LayoutOwnedChildren();
    PlaceRows();
    UpdatePosition();
    mLayingOut = false;
}

void SampleMissingPopup::UpdateHeight()
{
    // Rows may not be measured until the children have been found.
    if (mTop == nullptr)
        return;
    const int height = mLayout.Height(static_cast<int>(mRows.size()), getWidth());
    if (height != getHeight())
        setSize(getWidth(), height);
}

void SampleMissingPopup::PlaceRows()
{
    if (mTop == nullptr)
        return;
    const int width = getWidth();
    const int top = mLayout.TopHeight(width);
    const int bottom = mLayout.BottomHeight(width);
    mTop->setBounds(mTop->getX(), 0, mTop->getWidth(), top);
    // The bottom part hangs from the lower edge, so it needs the height already set by
    // UpdateHeight. Both parts keep their own x and width.
    mBottom->setBounds(mBottom->getX(), getHeight() - bottom, mBottom->getWidth(), bottom);
    for (std::size_t i = 0; i < mRows.size(); ++i) {
        const SampleMissingLayout::Row row = mLayout.RowAt(static_cast<int>(i), mTop->getBottom(), width);
        mTexts[i]->setBounds(row.text.x, row.text.y, row.text.width, row.text.height);
        mButtons[i]->setBounds(row.button.x, row.button.y, row.button.width, row.button.height);
        if (mStyle.fonts) {
            // Derived from the loaded ratio each time, not from the current font, so repeated
            // resizing does not accumulate rounding.
            mTexts[i]->SetFont(mStyle.fonts->first.withHeight(static_cast<float>(width * mTextFontRatio)),
                               true);
            mButtons[i]->SetFont(
                mStyle.fonts->second.withHeight(static_cast<float>(width * mButtonFontRatio)), true);
        }
    }
}

void SampleMissingPopup::ComponentClicked(DeclarativeUI::SmartComponent* component, const juce::MouseEvent& e)
{
    if (component != nullptr && component == mOkButton) {
        Hide();
        return;
    }
    for (std::size_t i = 0; i < mButtons.size(); ++i) {
        if (component == mButtons[i].get()) {
            // Posted instead of called, since relinking can remove the row and destroy the very
            // button whose click is being delivered. The message carries copies of the id and
            // path, so it stays valid if the rows change meanwhile.
            postMessage(new LocateMessage(mRows[i].id, mRows[i].text));
            return;
        }
    }
    ATopLevelComponent::ComponentClicked(component, e);
}

void SampleMissingPopup::handleMessage(const juce::Message& message)
{
    if (const auto* locate = dynamic_cast<const LocateMessage*>(&message))
        Locate(locate->id, locate->text);
}

void SampleMissingPopup::OnSampleChanged(int paramId, int status, const std::string& path)
{
    // Tells Relink that the manager has reported by itself. It is set for every status, before any
    // row changes.
    mStatusArrived = true;
    if (IsResolved(status)) {
        RemoveRow(paramId);
        // Only the last resolved sample closes the popup; until then the remaining rows stay on
        // screen.
        if (mRows.empty() && isVisible())
            Hide();
        return;
    }
    AddOrUpdateRow(paramId, path);
    if (!isVisible())
        Show();
}

void SampleMissingPopup::OnSamplesManagerDeleted(ISamplesManager* manager)
{
    RemoveGroup(manager);
}

void SampleMissingPopup::SamplesManagerReplaced(ISamplesManager* oldManager, ISamplesManager* newManager)
{
    // If both arguments are the same manager its group is kept, and the duplicate check below then
    // ends the call, so no manager is listened to twice.
    if (oldManager != nullptr && oldManager != newManager) {
        oldManager->RemoveListener(this);
        RemoveGroup(oldManager);
    }
    if (newManager == nullptr ||
        std::any_of(mGroups.begin(), mGroups.end(), [&](const Group& g) { return g.manager == newManager; }))
        return;
    AddGroup(*newManager);
}

void SampleMissingPopup::AddGroup(ISamplesManager& manager)
{
    // The group holds every sample the manager can report, so a later report finds its manager.
    mGroups.push_back({&manager, manager.GetSampleParamIds()});
    manager.AddListener(this);
    // Samples that went missing before the registration are fed through the normal report path, so
    // they get rows and show the popup like later ones.
    for (const int id : manager.GetMissingSampleIds())
        OnSampleChanged(id, ISamplesManager::kFileNotFound, manager.GetSample(id).GetName());
}

void SampleMissingPopup::RemoveGroup(ISamplesManager* manager)
{
    const auto group =
        std::find_if(mGroups.begin(), mGroups.end(), [&](const Group& g) { return g.manager == manager; });
    if (group == mGroups.end())
        return;
    // Copied because erasing the group destroys its id list, which is still needed to remove the
    // rows.
    const std::vector<int> ids = group->ids;
    mGroups.erase(group);
    for (const int id : ids)
        RemoveRow(id);
}

// Gives null for an id no group holds: Locate then offers all files and Relink skips the sample.
// If two groups held the same id, the earlier one would win.
ISamplesManager* SampleMissingPopup::ManagerOf(int id) const
{
    for (const Group& group : mGroups)
        if (std::find(group.ids.begin(), group.ids.end(), id) != group.ids.end())
            return group.manager;
    return nullptr;
}

void SampleMissingPopup::AddOrUpdateRow(int id, const std::string& text)
{
    for (std::size_t i = 0; i < mRows.size(); ++i) {
        // Keeps ids unique among the rows, which RemoveRow relies on when it stops at the first
        // match. A changed text needs no new layout.
        if (mRows[i].id == id) {
            mRows[i].text = text;
            mTexts[i]->SetText(text);
            return;
        }
    }
    AddRow(id, text);
}

void SampleMissingPopup::AddRow(int id, const std::string& text)
{
    mRows.push_back({id, text});
    // A display: its text layer shows the path, its editor stays hidden.
    TextBoxAttributes display;
    display.hideEditorIfNotFocused = true;
    auto box = std::make_unique<TextBox>("", display);
    box->Text().SetJustification(juce::Justification::centredLeft);
    auto button = std::make_unique<IButton>("");
    button->SetText(mReimport ? "Reimport" : "Locate");
    box->SetText(text);
    StyleRow(*box, *button);
    button->AddListener(this);
    addAndMakeVisible(box.get());
    addAndMakeVisible(button.get());
    mTexts.push_back(std::move(box));
    mButtons.push_back(std::move(button));
    // Comes after all three lists have grown, because PlaceRows uses the row index in each of
    // them.
    LayoutOwnedChildren();
}

void SampleMissingPopup::StyleRow(TextBox& text, IButton& button) const
{
    text.SetTextColour(mStyle.text);
    text.Background().SetColour(mStyle.background);
    button.SetTextColour(mStyle.text);
    button.Background().SetColour(mStyle.background);
    // As the attribute: its setter also has the button repainted as the pointer comes and goes.
    if (mStyle.buttonHover != juce::Colour(0x00FFFFFFu))
        button.SetAttributeValue("hover-color", AttributeValue(mStyle.buttonHover));
    if (mStyle.fonts) {
        // The size read from the attributes; the layout that follows scales it to the current
        // width.
        text.SetFont(mStyle.fonts->first, true);
        button.SetFont(mStyle.fonts->second, true);
    }
}

void SampleMissingPopup::RemoveRow(int id)
{
    for (std::size_t i = 0; i < mRows.size(); ++i) {
        if (mRows[i].id != id)
            continue;
        // The listener is taken off while the button still exists. The same index is then erased
        // from all three lists, which keeps them aligned. An unknown id changes nothing.
        mButtons[i]->RemoveListener(this);
        mRows.erase(mRows.begin() + static_cast<std::ptrdiff_t>(i));
        mButtons.erase(mButtons.begin() + static_cast<std::ptrdiff_t>(i));
        mTexts.erase(mTexts.begin() + static_cast<std::ptrdiff_t>(i));
        LayoutOwnedChildren();
        return;
    }
}

void SampleMissingPopup::Locate(int id, const std::string& text)
{
    ISamplesManager* manager = ManagerOf(id);
    FileChooserRequest request;
    request.title = "Locate Sample " + FileNameOf(text);
    request.startFolder = fs::path(text).parent_path().string();
    request.wildcard =
        WildcardOf(manager != nullptr ? manager->GetFileExtensions() : std::vector<std::string>());
    const std::optional<std::vector<std::string>> chosen = mChooser->Choose(request);
    // Cancelling the chooser leaves the row as it was.
    if (!chosen || chosen->empty())
        return;
    Relink(text, NewPathFor(text, chosen->front()));
}

std::string SampleMissingPopup::NewPathFor(const std::string& missing, const std::string& chosen) const
{
    if (!mReimport)
        return chosen;
    // A copy that fails leaves the chosen file where it is.
    std::error_code error;
    // The error is not tested here: if the folder is missing, copy_file fails as well and sets it
    // anew.
    fs::create_directories(fs::path(missing).parent_path(), error);
    const bool copied = fs::copy_file(chosen, missing, fs::copy_options::overwrite_existing, error) && !error;
    // With reimport, choosing "/d/new.wav" for the missing "/s/k.wav" puts the content at
    // "/s/k.wav", so the sample keeps its old path.
    return copied ? missing : chosen;
}

void SampleMissingPopup::Relink(const std::string& text, const std::string& path)
{
    // Every row with the same missing path is relinked by one choice. The ids are gathered first
    // because each import may remove rows, which would upset a loop over mRows.
    std::vector<int> ids;
    for (const Row& row : mRows)
        if (row.text == text)
            ids.push_back(row.id);
    for (const int id : ids) {
        ISamplesManager* manager = ManagerOf(id);
        if (manager == nullptr)
            continue;
        // Cleared before each import to see whether the manager calls OnSampleChanged during it.
        // If it does not, the returned status is passed on by hand, so an import is handled either
        // way; an unresolved one leaves its row showing the new path.
        mStatusArrived = false;
        const int status = manager->ImportSample(path, id, true);
        if (!mStatusArrived)
            OnSampleChanged(id, status, path);
    }
}

}  // namespace Velmara::JuceVelmaraLib
