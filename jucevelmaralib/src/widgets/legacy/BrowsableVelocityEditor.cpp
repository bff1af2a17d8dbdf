/*
 * Joins a velocity curve editor and a list button into one component that loads and saves curve
 * profiles. The two children are looked up by name once they are loaded. A click on the button
 * lists the profile folders again and runs a popup menu; the result either loads a profile into
 * the editor or opens the save dialog. The name and index of the last loaded profile are kept to
 * mark it in the menu and to suggest a name when saving.
 */
#include "jucevelmaralib/src/widgets/legacy/BrowsableVelocityEditor.h"

#include "jucevelmaralib/src/dialogs/VelmaraDialog.h"
#include "jucevelmaralib/src/graphics/AColour.h"
#include "jucevelmaralib/src/widgets/legacy/DeprecatedVelocityCurveEditor.h"
#include "jucevelmaralib/src/widgets/legacy/VelocityCurvePopupMenu.h"

#include "basictools/core/CException.h"
#include "basictools/log/CLog.h"
#include "declarativecore/SShared.h"
#include "declarativecore/XMLUtils.h"

namespace Velmara::JuceVelmaraLib {
namespace {

// The same key must be used to add the input row and to read its value back.
constexpr const char* kInput = "velcurve";

juce::Colour ReadColour(const XmlNode& node, DeclarativeUI::SShared& shared, std::string_view name)
{
    const XmlAttribute* attribute = FindStyledAttribute(shared.GetPredefinedStyleNode(&node), &node, name);
    // The attribute may come from the node or from its predefined style; without one the colour is
    // JUCE's default, transparent black.
    return attribute ? AColour::ColourFromXmlAttribute(attribute, shared) : juce::Colour();
}

}  // namespace

BrowsableVelocityEditor::BrowsableVelocityEditor(const std::string& name, VelocityProfileFolders folders)
    : SmartComponent(name), ISmartComponentListener(name), mFolders(std::move(folders))
{}

BrowsableVelocityEditor::~BrowsableVelocityEditor()
{
    // The pointer is null if the button was never found, for example when loading the children
    // failed.
    if (mListButton)
        mListButton->RemoveListener(this);
}

std::unique_ptr<DeclarativeUI::SmartComponent> BrowsableVelocityEditor::Create(
    const DeclarativeUI::ComponentCreation& creation)
{
    auto editor =
        std::make_unique<BrowsableVelocityEditor>(creation.title, VelocityProfileFolders::Standard());
    editor->mTextColour = ReadColour(creation.node, creation.shared, "browser-text-color");
    editor->mHoverColour = ReadColour(creation.node, creation.shared, "browser-hover-color");
    return editor;
}

void BrowsableVelocityEditor::UpdateAfterChildrenLoading()
{
    SmartComponent::UpdateAfterChildrenLoading();
    // The children's names are built from this component's own: an editor "Vel" needs "Vel Editor"
    // and "Vel List Button".
    const std::string name = getName().toStdString();
    mEditor = GetOwnedChildAs<DeprecatedVelocityCurveEditor>(name + " Editor");
    mListButton = FindOwnedChild(name + " List Button");
    if (!mEditor || !mListButton)
        VELMARA_THROW("[BrowsableVelocityEditor] " + name + " needs the children \"" + name +
                      " Editor\" (a velocity curve editor in compatibility mode)"
                      " and \"" +
                      name + " List Button\"");
    mListButton->AddListener(this);
    RefreshProfileList();
    // Makes a menu item 52 pixels high at the present height and lets it grow with the component:
    // loaded at 208 the factor is 0.25, and at a height of 416 an item gets 104. A height of 0
    // would divide by zero, so it takes 1.
    mItemHeightFactor = getHeight() > 0 ? 52.0f / static_cast<float>(getHeight()) : 1.0f;
}

void BrowsableVelocityEditor::RefreshProfileList()
{
    mProfiles = ListVelocityProfiles(mFolders);
}

void BrowsableVelocityEditor::ComponentClicked(DeclarativeUI::SmartComponent* component,
                                               const juce::MouseEvent&)
{
    if (component == mListButton)
        ShowPresetMenu();
}

void BrowsableVelocityEditor::ShowPresetMenu()
{
    RefreshProfileList();
    const VelocityMenuLook look{static_cast<int>(static_cast<float>(getHeight()) * mItemHeightFactor),
                                mListButton->getWidth(), mHoverColour, mListButton->Text().GetTextColour(),
                                mTextColour};
    // A curve changed since loading no longer matches its profile, so -1 is passed in place of the
    // current index.
    VelocityCurvePopupMenu menu(mProfiles, mEditor->IsModified() ? -1 : mCurrentIndex, look);
    const int result = menu.Run(*mListButton);
    // The folders may have changed while the menu was open. The chosen profile is therefore
    // searched in the new list and not addressed by its menu id.
    RefreshProfileList();
    // Ids from 1 up to the save id are profiles; 0, a menu closed without a choice, fits neither
    // branch.
    if (result > 0 && result < menu.GetSaveId()) {
        const VelocityProfile& chosen = menu.GetProfile(result);
        for (std::size_t i = 0; i < mProfiles.size(); ++i)
            if (mProfiles[i].name == chosen.name && mProfiles[i].user == chosen.user)
                LoadProfile(static_cast<int>(i));
    } else if (result == menu.GetSaveId()) {
        ShowSaveDialog();
    }
}

void BrowsableVelocityEditor::LoadProfile(int index)
{
    const VelocityProfile& profile = mProfiles.at(static_cast<std::size_t>(index));
    const std::string path = profile.path.string();
    const VelocityCurveRead read =
        ReadVelocityCurveFile(path, static_cast<std::size_t>(std::max(mEditor->GetMaxPoints(), 0)));
    // No failure touches the curve in the editor. A file that cannot be opened or lacks a
    // coordinate also keeps the current name and index, while one that cannot be parsed clears
    // both.
    switch (read.status) {
        case VelocityReadStatus::NotOpened:
            LOG_ERROR("midi", " Error on opening XML file : filename_plug_prefmidi = " + path);
            return;
        case VelocityReadStatus::MissingCoordinate:
            return;
        case VelocityReadStatus::NotParsed:
            LOG_ERROR("description", "[XML] Error on parse midi config file " + path + " " + read.error);
            mCurrentName.clear();
            mCurrentIndex = -1;
            return;
        case VelocityReadStatus::Read:
            break;
    }
    mEditor->SetCurvePoints(read.points);
    // Comes after the points are set, so that the freshly loaded curve counts as unmodified and
    // ShowPresetMenu can mark its profile.
    mEditor->ClearModified();
    mCurrentName = profile.name;
    mCurrentIndex = index;
}

void BrowsableVelocityEditor::ShowSaveDialog()
{
    OkCancelDialog dialog("Save current velocity curve", "Please choose a new name \nfor this velocity curve",
                          [this](VelmaraDialog* shown) { return SaveVelocityCurveFile(shown); });
    dialog.SetDescription("Please choose a new name \nfor this velocity curve", 50);
    // The field starts with the name of the last loaded profile, or empty if there is none.
    dialog.AddInputRow(kInput, "", mCurrentName);
    dialog.Show();
}

bool BrowsableVelocityEditor::SaveVelocityCurveFile(VelmaraDialog* dialog)
{
    // Fetches what was typed into the dialog; GetAttributeValue reads the collected values, so
    // this has to come first.
    dialog->CollectInputValues();
    const std::string name = dialog->GetAttributeValue(kInput);
    // An empty text means that the profile was saved; otherwise it is the message for the log and
    // the dialog.
    const std::string error = SaveVelocityProfile(mFolders, name, mEditor->GetCurvePoints());
    if (error.empty())
        return true;
    LOG_ERROR("description", "[XML] Error on write midi config file " +
                                 (mFolders.user / (name + ".vel")).string() + " " + error);
    dialog->ShowError(error, true);
    return false;
}

}  // namespace Velmara::JuceVelmaraLib
