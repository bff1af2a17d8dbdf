// The preset toolbar's creation from its element and its build steps.
#include "jucevelmaralib/src/PresetWidgets/BrowserToolbarPreset.h"

#include "jucevelmaralib/src/PresetDatabase/PresetBrowserController.h"
#include "jucevelmaralib/src/PresetWidgets/PresetBrowser.h"
#include "jucevelmaralib/src/PresetWidgets/PresetBrowserAccess.h"
#include "jucevelmaralib/src/PresetWidgets/PresetLoaderRules.h"
#include "jucevelmaralib/src/PresetWidgets/PresetSavePopup.h"
#include "jucevelmaralib/src/PresetWidgets/PresetToolbarRules.h"
#include "jucevelmaralib/src/PresetWidgets/PresetTransfer.h"
#include "jucevelmaralib/src/UIBuilder/ComponentFactory.h"
#include "jucevelmaralib/src/UIBuilder/UIBuilder.h"
#include "jucevelmaralib/src/dialogs/MessagePopup.h"
#include "jucevelmaralib/src/graphics/ResourcePath.h"
#include "jucevelmaralib/src/graphics/VelmaraImageManager.h"
#include "jucevelmaralib/src/widgets/Buttons/Button.h"
#include "jucevelmaralib/src/windows/TopLevelComponent.h"

#include "basictools/core/CException.h"
#include "declarativecore/SShared.h"
#include "declarativecore/XMLUtils.h"

#include <climits>

namespace Velmara::JuceVelmaraLib {

using DeclarativeUI::SmartComponent;

// Reads the element into a new toolbar of the class.
struct BrowserToolbarPresetCreator {
    // Builds either toolbar class with the same steps, so an attribute added here reaches both.
    // The order matters: the two extension strings are read first because the database browser may
    // need them before a toolbar exists, and the attributes come last because they are written
    // into the finished object.
    template <typename Toolbar>
    static std::unique_ptr<SmartComponent> Create(const DeclarativeUI::ComponentCreation& creation)
    {
        IPresetManager& manager = RequirePresetBrowser(creation.builder);
        const XmlNode* style = creation.shared.GetPredefinedStyleNode(&creation.node);
        const std::string extension = String(creation, style, "extension");
        const std::string backupExtension = String(creation, style, "backup-extension");
        // A hosted interface skips this call and so does not require a database browser here. The
        // backup extension still reaches the toolbar's own transfer object below in both cases.
        if (!creation.shared.hosted)
            RequireDatabaseBrowser(manager).SetPresetFileExtensions(extension, backupExtension);
        auto toolbar = std::make_unique<Toolbar>(creation.title, manager, ReadOptions(creation.shared),
                                                 &creation.builder);
        toolbar->GetTransfer().SetBackupExtension(backupExtension);
        ReadAttributes(*toolbar, creation, style);
        return toolbar;
    }

    // Looks the name up on the element and its predefined style, falls back to "" when it is set
    // on neither, then passes the result through the constants. The text attributes fetched
    // directly in ReadAttributes do not get that last step.
    static std::string String(const DeclarativeUI::ComponentCreation& creation, const XmlNode* style,
                              std::string_view name)
    {
        return creation.shared.ResolveConstants(GetStyledStringAttribute(&creation.node, name, style, ""));
    }

    static BrowserToolbarPreset::Options ReadOptions(const DeclarativeUI::SShared& shared)
    {
        // A missing constant counts as playlists being in use; a constant that is present must
        // equal 1. So no entry gives true, 1 gives true, and 0 or 2 gives false.
        const auto playlists = shared.numericConstants.Find("IS_USING_PLAYLISTS");
        return {.standalone = shared.standalone,
                .hostCode = shared.hostCode,
                .partIndex = shared.partIndex,
                .usingPlaylists = playlists == shared.numericConstants.end() || playlists->second == 1};
    }

    // Takes the base class by reference, which is why the reduced toolbar can be filled by the
    // same code. The fields are set first and handed to the transfer and the menu afterwards.
    static void ReadAttributes(BrowserToolbarPreset& toolbar,
                               const DeclarativeUI::ComponentCreation& creation, const XmlNode* style)
    {
        const XmlNode* node = &creation.node;
        const ConstantTable& constants = creation.shared.numericConstants;
        // Passes the numeric constants along with each lookup. The fallback is what an element
        // without the attribute ends up with, so changing one alters the layouts that leave it
        // out.
        const auto flag = [&](std::string_view name, bool fallback) {
            return GetStyledBoolAttribute(node, style, name, fallback, constants);
        };
        toolbar.inlineDelete = flag("inline-delete", false);
        toolbar.enableSave = flag("enable-save", true);
        toolbar.updateFiltersAfterImport = flag("update-filters-after-import", true);
        toolbar.popupShowSubtype = flag("popup-show-subtype", false);
        toolbar.popupPreserveTypeOrder = flag("popup-preserve-type-order", true);
        toolbar.popupShownCharacs = GetStyledStringAttribute(node, "popup-shown-characs", style, "");
        toolbar.popupShowSubtypeForTypes = PresetLoaderRules::SplitNonEmpty(
            GetStyledStringAttribute(node, "popup-show-subtype-for-types", style, ""), ',');
        // The setter is called only when the attribute exists. An absent attribute therefore
        // leaves the toolbar's own path alone instead of replacing it with an empty one.
        if (FindStyledAttribute(style, node, "instruments-img-path") != nullptr)
            toolbar.SetInstrumentsImagePath(String(creation, style, "instruments-img-path"));
        toolbar.SetPresetLoadDelay(
            XMLUtils::GetBoundedIntAttribute(node, style, "preset-load-delay", 10, INT_MAX, constants));
        // These calls pass on fields filled above, so they must stay below those reads; moved up,
        // they would hand over the values from before the element was read.
        toolbar.GetTransfer().SetUpdateFiltersAfterImport(toolbar.updateFiltersAfterImport);
        toolbar.GetPresetMenu().SetSubtypeTypes(toolbar.popupShowSubtypeForTypes);
        toolbar.GetPresetMenu().SetTypeMenuOptions(toolbar.popupShowSubtype, toolbar.popupShownCharacs,
                                                   toolbar.popupPreserveTypeOrder);
    }
};

std::unique_ptr<SmartComponent> BrowserToolbarPreset::Create(const DeclarativeUI::ComponentCreation& creation)
{
    return BrowserToolbarPresetCreator::Create<BrowserToolbarPreset>(creation);
}

// Differs from Create only in the class constructed, so both kinds accept the same attributes.
std::unique_ptr<SmartComponent> BrowserToolbarPreset::CreateSimple(
    const DeclarativeUI::ComponentCreation& creation)
{
    return BrowserToolbarPresetCreator::Create<SimpleBrowserToolbarPreset>(creation);
}

// ---- Build steps.

void BrowserToolbarPreset::UpdateAfterChildrenLoading()
{
    // The folder has to be set before the two lines below, since the root is built from it and the
    // counting reads it. The root keeps the literal __SIZE__ marker, while the counting puts in
    // the current image size itself.
    mBitmapFolder = "images\\an8_images\\bmp\\";
    mBackgroundRoot = mBitmapFolder + "__SIZE__\\preset_bg\\";
    CountBackgroundImages();
    // Only part 0 attaches to the browser, looks up its children and listens to them. For another
    // part the button pointers are not filled in here, which is why the notification methods test
    // them before use.
    if (mOptions.partIndex != 0)
        return;
    Browser().AttachToolbar(this);
    FindChildren();
    // Must follow FindChildren, which fills the pointers, and precede the ellipsis step, which
    // uses the preset button without a test of its own.
    if (!IsMandatoryButtonsDefined())
        VELMARA_THROW(kMissingButtons);
    ListenToButtons(true);
    TurnOnPresetNameEllipsis();
}

void BrowserToolbarPreset::CountBackgroundImages()
{
    const std::string size = VelmaraImageManager::GetInstance()->GetCurrentImageSize();
    // For a current size named "big", the path before normalising is
    // images\an8_images\bmp\big\preset_bg.
    const std::string relative = ResourcePath::Normalise(mBitmapFolder + size + "\\preset_bg");
    std::string folder;
    // When the folder is not found, the counts stay as they were. When it is, the string filled in
    // by the search is the leading part of the path, so it is joined with the relative part before
    // counting.
    if (!ResourcePath::Find(relative, folder, false, true))
        return;
    PresetToolbarRules::CountTypeFolders(folder + relative, mBackgroundCounts);
}

void BrowserToolbarPreset::FindChildren()
{
    // Depth 1 for the optional children: their absence is not logged.
    const auto button = [this](const char* name, int depth = 0) {
        // The cast gives null both for a missing child and for a child of that name which is not a
        // Button, so later code cannot tell the two apart.
        return dynamic_cast<Button*>(FindOwnedChild(name, false, depth));
    };
    mPresetButton = button("Toolbar_Preset_Preset");
    mSettingsButton = button("Toolbar_Settings_Button");
    mBanner = FindOwnedChild("Toolbar_banner", false, 1);
    mPreviousButton = button("Toolbar_Preset_Previous");
    mNextButton = button("Toolbar_Preset_Next");
    mFavoriteButton = button("Toolbar_Preset_Favorite");
    mLibraryButton = button("Toolbar_Preset_Lib", 1);
}

void BrowserToolbarPreset::ListenToButtons(bool listen)
{
    // Adding and removing go through one list, so the two stay in step. A button added to
    // FindChildren must also be listed here before its clicks reach ComponentClicked; the library
    // button is not in the list.
    for (Button* button : {mPresetButton, mSettingsButton, mPreviousButton, mNextButton, mFavoriteButton}) {
        if (button == nullptr)
            continue;
        if (listen)
            button->AddListener(this);
        else
            button->RemoveListener(this);
    }
}

void BrowserToolbarPreset::TurnOnPresetNameEllipsis()
{
    // Returning early avoids a needless repaint when the text already ellipsizes.
    if (mPresetButton->Text().GetEllipsize())
        return;
    mPresetButton->Text().SetEllipsize(true);
    mPresetButton->repaint();
}

void BrowserToolbarPreset::InitAfterAllGUILoaded(DeclarativeUI::SShared& shared)
{
    mInfoBackground = shared.FindComponent("preset info viewer image background");
    if (mOptions.partIndex == 0) {
        PopupsHelper::Init(shared);
        // Null when no browser is attached or it is of another class. The favorite click and the
        // Ctrl+digit keys then have no effect, and preset changes skip the panel.
        mBrowserPanel = dynamic_cast<PresetBrowser*>(Browser().GetAttachedBrowser());
        mSavePopup =
            shared.GetRequiredComponentAs<PresetSavePopup>("PresetSavePopup", "(in BrowserToolbarPreset)");
    }
    // Runs after the panel lookup because it leads to OnCurrentPresetChanged, which brings the
    // panel in line with the current preset.
    OnPresetListChanged();
    if (isVisible() && GetMessagePopup() != nullptr && !Browser().IsLibraryReady())
        ShowLibraryError();
    EmitInt("IsStandalone", mOptions.standalone ? 1 : 0);
    // While this is null, OpenPresetMenu shows the toolbar's own menu instead of the container.
    mPopupContainer = dynamic_cast<ATopLevelComponent*>(shared.FindComponent("PresetToolbarPopup Container"));
}

void BrowserToolbarPreset::ShowLibraryError()
{
    // Dereferenced without a test: the caller has to make sure that a message popup exists.
    MessagePopup& popup = *GetMessagePopup();
    const std::string message = "Some critical files are corrupted. Please reinstall your plugin.";
    popup.SetPopupType(IMessagePopup::Error);
    popup.SetMessage(message);
    popup.UpdateLayout(message);
    popup.Show();
}

}  // namespace Velmara::JuceVelmaraLib
