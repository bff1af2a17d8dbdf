#include "gallery/src/GalleryPresetTransfer.h"

#include "declarativecore/XMLUtils.h"
#include "jucevelmaralib/src/PresetDatabase/PresetBrowserController.h"
#include "jucevelmaralib/src/PresetManager/IPresetManager.h"
#include "jucevelmaralib/src/PresetWidgets/PresetBrowserAccess.h"
#include "jucevelmaralib/src/UIBuilder/UIBuilder.h"

namespace Velmara::Gallery {

using namespace JuceVelmaraLib;

GalleryPresetTransfer::GalleryPresetTransfer(const std::string& name, IPresetManager& manager,
                                             PresetBrowserController& browser, std::string bank)
    : SmartComponent(name),
      mManager(manager),
      mBrowser(browser),
      mBank(std::move(bank)),
      mTransfer(manager, *this)
{
    RegisterSlot<void()>("ExportCurrentPreset", [this] { mTransfer.ExportCurrentPreset(); });
    RegisterSlot<void()>("ExportBank", [this] { mTransfer.ExportBank(mBank); });
    RegisterSlot<void()>("Import", [this] { mTransfer.OpenImportDialog(mBrowser.GetPresetFileFilter()); });
}

std::unique_ptr<DeclarativeUI::SmartComponent> GalleryPresetTransfer::Create(
    const DeclarativeUI::ComponentCreation& creation)
{
    IPresetManager& manager = RequirePresetBrowser(creation.builder);
    PresetBrowserController& browser = RequireDatabaseBrowser(manager);
    const XmlNode* style = creation.shared.GetPredefinedStyleNode(&creation.node);
    browser.SetPresetFileExtensions(XMLUtils::GetRequiredStringAttribute(
                                        creation.shared, "extension", &creation.node, style, creation.title),
                                    "");
    return std::make_unique<GalleryPresetTransfer>(
        creation.title, manager, browser,
        XMLUtils::GetRequiredStringAttribute(creation.shared, "bank", &creation.node, style, creation.title));
}

void GalleryPresetTransfer::InitAfterAllGUILoaded(DeclarativeUI::SShared& shared)
{
    Init(shared);
    mBrowser.UpdateBrowser(true, false);
    if (mManager.GetCurrentPresetPath().empty() && mBrowser.onLoadPreset &&
        !mBrowser.GetModel().Results().empty())
        mBrowser.onLoadPreset(0);
}

}  // namespace Velmara::Gallery
