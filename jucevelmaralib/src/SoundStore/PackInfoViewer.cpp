#include "jucevelmaralib/src/SoundStore/PackInfoViewer.h"

#include "basictools/core/CException.h"
#include "basictools/log/CLog.h"
#include "declarativecore/BasicShared.h"
#include "jucevelmaralib/src/PresetManager/IPresetManager.h"
#include "jucevelmaralib/src/PresetWidgets/SmartFilledComponent.h"
#include "jucevelmaralib/src/SoundStore/PackIcon.h"
#include "jucevelmaralib/src/SoundStore/SoundStoreController.h"
#include "jucevelmaralib/src/UIBuilder/ComponentFactory.h"
#include "jucevelmaralib/src/UIBuilder/UIBuilder.h"
#include "jucevelmaralib/src/graphics/AColour.h"
#include "jucevelmaralib/src/widgets/Buttons/Button.h"
#include "jucevelmaralib/src/windows/StatusBar.h"

#include <cmath>
#include <utility>

namespace Velmara::JuceVelmaraLib {
namespace PackInfoViewerParts {

constexpr int kInstrumentIconsGap = 10;

void SetText(DeclarativeUI::SmartComponent* component, const std::string& text)
{
    if (component != nullptr)
        component->SetText(text);
}

std::string JoinNames(const std::vector<PackInstrument>& instruments)
{
    std::string joined;
    for (const PackInstrument& instrument : instruments)
        joined += (joined.empty() ? "" : ", ") + instrument.name;
    return joined;
}

std::string CountText(std::int32_t count)
{
    return std::to_string(count) + (count >= 2 ? " Sounds" : " Sound");
}

struct ButtonLook {
    const char* caption;  // null: the caption stays
    bool enabled, visible, busy;
};

// The action button and busy indicator of a pack state; other states show the button as it is.
ButtonLook LookOf(int state)
{
    switch (state) {
        case kPackAvailable:
            return {"Install", true, true, false};
        case kPackInstalled:
            return {"Installed", false, true, false};
        case kPackBusy:
            return {nullptr, true, false, true};
        case kPackInstalling:
            return {"Installing...", false, true, false};
        case kPackDownloading:
            return {"Syncing...", false, true, false};
        case kPackStalled:
            return {"Retry", true, true, false};
        default:
            return {nullptr, true, true, false};
    }
}

PackInfoViewer::StoreLooks ReadStoreLooks(BasicShared& shared)
{
    PackInfoViewer::StoreLooks looks;
    for (const char* name : {"STORE_FONT", "STORE_BOLD_FONT"}) {
        const auto found = shared.stringConstants.find(name);
        if (found == shared.stringConstants.end())
            LOG_WARNING("gui", "String constant is missing : ", name);
        looks.fonts[name] = found != shared.stringConstants.end() ? found->second : std::string();
    }
    for (const char* name : {"STORE_TEXT_COLOR", "STORE_BRIGHT_TEXT_COLOR"}) {
        try {
            looks.colours[name] = AColour::ParseColourString(shared, name);
        } catch (const CException& error) {
            LOG_WARNING("gui", "PackInfoViewer: ", error.what());
            looks.colours[name] = juce::Colours::transparentBlack;
        }
    }
    return looks;
}

}  // namespace PackInfoViewerParts

PackInfoViewer::PackInfoViewer(const std::string& name, SoundStoreController& controller, StoreLooks looks)
    : SmartComponent(name),
      ISmartComponentListener(name + "_Listener"),
      mController(controller),
      mLooks(std::move(looks))
{
    RegisterSlot<void(int)>("UpdatePackInfo", [this](int) { SetPack(mController.GetCurrentPack()); });
    RegisterSlot<void()>("PackStateChanged", [this] { UpdateCountLabel(mController.GetCurrentPackMode()); });
}

PackInfoViewer::~PackInfoViewer()
{
    if (mController.GetPackInfoView() == this)
        mController.SetPackInfoView(nullptr);
}

std::unique_ptr<DeclarativeUI::SmartComponent> PackInfoViewer::Create(
    const DeclarativeUI::ComponentCreation& creation)
{
    StoreLooks looks = PackInfoViewerParts::ReadStoreLooks(creation.shared);
    IPresetManager* manager = creation.builder.GetPresetManager();
    if (manager == nullptr)
        VELMARA_THROW("Can't use PackInfoViewer if there's no SoundStoreController !");
    return std::make_unique<PackInfoViewer>(
        creation.title, GetSoundStoreControllerOrThrow(*manager, "PackInfoViewer"), std::move(looks));
}

void PackInfoViewer::UpdateAfterChildrenLoading()
{
    mName = FindOwnedChild("Pack Info Name", true);
    mBaseline = FindOwnedChild("Pack Info Baseline", true);
    mDescription = FindOwnedChild("Pack Info Description", true);
    mShortDescription = FindOwnedChild("Pack Info Description Short", true);
    mCount = FindOwnedChild("Pack Info Count", true);
    mIcon = FindOwnedChild("Pack Info Icon", true);
    mInstruments = FindOwnedChild("Pack Info Instruments", true);
    mInstrumentIcons = GetOwnedChildAs<SmartFilledComponent>("Pack Info Inst Icons", true);
    mActionButton = GetOwnedChildAs<Button>("Pack Action Button", true);
    mBusy = FindOwnedChild("Pack Action Busy", true);
    mStatusBar = GetOwnedChildAs<IStatusBar>("Pack Status Bar", true);
    if (mActionButton != nullptr)
        mActionButton->AddListener(this);
}

void PackInfoViewer::SetPack(const PresetPackInfo& pack)
{
    mPack = pack;
    PackInfoViewerParts::SetText(mName, pack.name);
    PackInfoViewerParts::SetText(mBaseline, pack.baseline);
    ShowIcon(pack);
    ShowInstruments(pack);
    UpdateCountLabel(mController.GetCurrentPackMode());
    SetPackState(pack.state);
    repaint();
    PackInfoViewerParts::SetText(mDescription, pack.description);
    PackInfoViewerParts::SetText(mShortDescription, pack.description);
}

void PackInfoViewer::ShowIcon(const PresetPackShortInfo& pack)
{
    if (mIcon == nullptr || pack.iconsFolder.empty())
        return;
    const std::string path = GetPackIconPath(pack);
    if (path.empty())
        mIcon->ClearBackgroundImage();
    else if (path != mIcon->GetBackgroundImageName())
        mIcon->SetBackgroundImage(path);
    mIcon->repaint();
}

void PackInfoViewer::ShowInstruments(const PresetPackInfo& pack)
{
    PackInfoViewerParts::SetText(mInstruments, PackInfoViewerParts::JoinNames(pack.instruments));
    if (mInstrumentIcons == nullptr)
        return;
    std::vector<std::string> icons;
    for (const PackInstrument& instrument : pack.instruments)
        if (!IsInstrumentIconHidden(instrument.id))
            icons.push_back(pack.iconsFolder + "/" + std::to_string(instrument.id) + ".png");
    mInstrumentIcons->SetNames(icons, false, true);
}

// The host's own reasons to leave an instrument's icon out; none in this system's preset managers.
bool PackInfoViewer::IsInstrumentIconHidden(std::int32_t instrument) const
{
    IPresetManager* manager = mController.GetPresetManager();
    return manager != nullptr &&
           (manager->IsInstrumentInstalled(instrument) || manager->IsInstrumentOwned(instrument) ||
            manager->IsInstrumentInTrial(instrument) || manager->IsInstrumentExpired(instrument) ||
            manager->IsInstrumentHidden(instrument));
}

void PackInfoViewer::UpdateCountLabel(int /*mode*/)
{
    PackInfoViewerParts::SetText(mCount, PackInfoViewerParts::CountText(mPack.presetCount));
    LayoutOwnedChildren();
}

void PackInfoViewer::SetPackState(int state)
{
    if (mActionButton == nullptr)
        return;
    const PackInfoViewerParts::ButtonLook look = PackInfoViewerParts::LookOf(state);
    if (look.caption != nullptr)
        mActionButton->SetText(look.caption);
    mActionButton->setEnabled(look.enabled);
    mActionButton->setVisible(look.visible);
    if (mBusy != nullptr)
        mBusy->setVisible(look.busy);
    mActionButton->repaint();
}

void PackInfoViewer::StopStatusBar()
{
    if (mStatusBar != nullptr)
        mStatusBar->Stop();
}

void PackInfoViewer::Show()
{
    setVisible(true);
    SetPack(mController.GetCurrentPack());
}

void PackInfoViewer::ComponentClicked(DeclarativeUI::SmartComponent* component, const juce::MouseEvent& /*e*/)
{
    if (component != nullptr && component == mActionButton)
        mController.OnCurrentPackAction();
}

void PackInfoViewer::LayoutOwnedChildren()
{
    SmartComponent::LayoutOwnedChildren();
    PlaceInstrumentIcons();
}

// Left-aligned with the busy indicator, just above it; kept there by later proportional layouts.
void PackInfoViewer::PlaceInstrumentIcons()
{
    if (mInstrumentIcons == nullptr || mBusy == nullptr)
        return;
    const int gap =
        static_cast<int>(static_cast<float>(PackInfoViewerParts::kInstrumentIconsGap) * GetScaleFactor());
    mInstrumentIcons->setTopLeftPosition(mBusy->getX(), mBusy->getY() - mInstrumentIcons->getHeight() - gap);
    StoreRelativeBoundsInParent(*mInstrumentIcons);
}

}  // namespace Velmara::JuceVelmaraLib
