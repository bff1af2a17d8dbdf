#include "jucevelmaralib/src/widgets/SmallEditors/LocalPresetComboboxBrowser.h"

#include "jucevelmaralib/src/DeclarativeUI/ParametersAttributes.h"
#include "jucevelmaralib/src/dialogs/MessagePopup.h"
#include "jucevelmaralib/src/graphics/AColour.h"
#include "jucevelmaralib/src/graphics/AFont.h"
#include "jucevelmaralib/src/graphics/MenuPresenter.h"
#include "jucevelmaralib/src/widgets/SmallEditors/DataBlock.h"
#include "jucevelmaralib/src/widgets/SmallEditors/LocalPresetMenu.h"
#include "jucevelmaralib/src/widgets/TextBoxes/TextInputPopup.h"

#include "basictools/core/CException.h"
#include "basictools/log/CLog.h"
#include "declarativecore/IParameterController.h"
#include "declarativecore/SShared.h"
#include "declarativecore/XMLUtils.h"

#include <algorithm>
#include <cmath>

namespace Velmara::JuceVelmaraLib {
namespace {

constexpr const char* kSaveAsIcon = "\xEE\xA8\x9C";  // U+EA1C
constexpr const char* kDeleteIcon = "\xEE\xA4\x85";  // U+E905
constexpr int kMaxNameLength = 256;

juce::Font IconFont()
{
    try {
        return AFont::GetInstance()->GetFont("Velmara.ttf");
    } catch (const CException&) {
        return {};  // the glyph is drawn in the default font
    }
}

}  // namespace

LocalPresetPopupItem::LocalPresetPopupItem(const std::string& text, LocalPresetMenuContext& menu,
                                           bool deletable, bool current, juce::Colour highlightText)
    : SmartComponent(text),
      mIconFont(IconFont()),
      mDeletable(deletable),
      mCurrent(current),
      mHighlightText(highlightText),
      mMenu(menu)
{}

bool LocalPresetPopupItem::IsHighlighted() const
{
    const auto* item = dynamic_cast<const juce::PopupMenu::CustomComponent*>(getParentComponent());
    return item != nullptr && item->isItemHighlighted();
}

void LocalPresetPopupItem::Draw(juce::Graphics& g)
{
    SmartComponent::Draw(g);
    const int w = std::max(getWidth() - 2, 0);
    const int h = std::max(getHeight() - 2, 0);
    const int m = std::min(w, 5 * h / 4);
    const int a = w - m;
    const int d = std::min(a, mDeletable ? static_cast<int>(getWidth() * 0.12) + 3 : 3);
    g.setColour(IsHighlighted() || mCurrent ? mHighlightText : Text().GetTextColour());
    g.setFont(Text().GetFont());
    g.drawFittedText(GetName(), m + 1, 1, a - d, h, juce::Justification::centredLeft, 1);
    if (!mDeletable)
        return;
    g.setFont(mIconFont.withHeight(0.75f * static_cast<float>(getHeight())));
    g.drawText(kDeleteIcon, m + 1 + a - d, 1, d, h, juce::Justification::centred);
}

void LocalPresetPopupItem::mouseDown(const juce::MouseEvent& e)
{
    if (mDeletable && e.getPosition().x > 0.85 * getWidth())
        mMenu.deleteRequested = true;
}

LocalPresetComboboxBrowser::LocalPresetComboboxBrowser(const std::string& name) : ComboboxView(name)
{
    RegisterSlots();
}

LocalPresetComboboxBrowser::~LocalPresetComboboxBrowser() = default;

std::unique_ptr<DeclarativeUI::SmartComponent> LocalPresetComboboxBrowser::Create(
    const DeclarativeUI::ComponentCreation& creation)
{
    auto browser = std::make_unique<LocalPresetComboboxBrowser>(creation.title);
    browser->InitFromNode(creation.node, creation.shared);
    return browser;
}

void LocalPresetComboboxBrowser::InitFromNode(const XmlNode& node, DeclarativeUI::SShared& shared)
{
    const XmlNode* style = shared.GetPredefinedStyleNode(&node);
    SetComboboxViewAttributes(node, style, shared);
    const auto colour = [&](std::string_view name) {
        return AColour::ReadColourAttribute(&node, name, style, juce::Colour(), shared);
    };
    const auto flag = [&](std::string_view name) {
        return GetStyledBoolAttribute(&node, style, name, false, shared.numericConstants);
    };
    const auto text = [&](std::string_view name, const std::string& fallback) {
        return XMLUtils::GetAttributeString(shared, name, &node, style, fallback);
    };
    mMenuTextColour = colour("browser-text-color");
    mMenuHoverColour = colour("browser-hover-color");
    mMenuHeader = text("browser-header", "");
    mShowPresetName = flag("show-preset-name");
    mShowSave = flag("show-save");
    mNoneText = text("none-text", "None");
    mCustomItemText = text("custom-item", "");
    mUseGlobal = flag("use-global");
    mTargetId =
        XMLUtils::GetBoundedIntAttribute(&node, style, "target-id", 0, 2147483647, shared.numericConstants);
}

void LocalPresetComboboxBrowser::RegisterSlots()
{
    RegisterSlot<void()>("UnselectPreset", [this] {
        mCurrentIndex = -1;
        if (manager != nullptr)
            manager->SetCurrentPresetName(mTargetId, "");
        RefreshDisplayedName(false);
    });
    RegisterSlot<void()>("CloseSavePopup", [this] {
        if (mTextInputPopup != nullptr)
            mTextInputPopup->Hide();
    });
    RegisterSlot<void()>("ReloadCurrentPreset", [this] {
        if (mCurrentIndex != -1 && manager != nullptr)
            manager->LoadPreset(mCurrentIndex, mTargetId);
    });
    RegisterSlot<void()>("SaveGlobal", [this] {
        if (mUseGlobal)
            SavePresetAs("Global", UserIndexOf("Global") < 0);
    });
    RegisterSlot<void()>("LoadGlobal", [this] {
        if (const int p = UserIndexOf("Global"); mUseGlobal && p >= 0)
            manager->LoadPreset(FactoryCount() + p, mTargetId);
    });
    RegisterSlot<void()>("SetNextItem", [this] { Step(true); });
    RegisterSlot<void()>("SetPreviousItem", [this] { Step(false); });
}

int LocalPresetComboboxBrowser::FactoryCount() const
{
    return manager == nullptr ? 0 : static_cast<int>(manager->GetFactoryPresets().size());
}

int LocalPresetComboboxBrowser::UserIndexOf(const std::string& name) const
{
    if (manager == nullptr)
        return -1;
    const std::vector<std::string>& user = manager->GetUserPresets();
    const auto found = std::find(user.begin(), user.end(), name);
    return found == user.end() ? -1 : static_cast<int>(found - user.begin());
}

void LocalPresetComboboxBrowser::Step(bool forward)
{
    if (manager == nullptr)
        return;
    const int count = FactoryCount() + static_cast<int>(manager->GetUserPresets().size());
    if (count <= 0)
        return;
    const int index = forward ? NextPresetIndex(mCurrentIndex, count)
                              : PreviousPresetIndex(mCurrentIndex, count);
    manager->LoadPreset(index, mTargetId);
    RefreshDisplayedName(false);
}

void LocalPresetComboboxBrowser::UpdateAfterChildrenLoading()
{
    mCurrentName.clear();
    mCurrentIndex = -1;
    ComboboxView::UpdateAfterChildrenLoading();
}

void LocalPresetComboboxBrowser::InitAfterAllGUILoaded(DeclarativeUI::SShared& shared)
{
    ComboboxView::InitAfterAllGUILoaded(shared);
    if (manager == nullptr)
        VELMARA_THROW("Local Preset Combo Browser : no manager linked.");
    mTextInputPopup = dynamic_cast<TextInputPopup*>(shared.FindComponent("TextInputPopup"));
    mMessagePopup = dynamic_cast<MessagePopup*>(shared.FindComponent("MessagePopup"));
    RefreshDisplayedName(false);
}

bool LocalPresetComboboxBrowser::RegisterSignalOnDemand(const std::string& name)
{
    if (name == "CustomItemClicked" && !mCustomItemClicked) {
        mCustomItemClicked = std::make_unique<boost::signals2::signal<void()>>();
        RegisterSignal(name, mCustomItemClicked.get());
        return true;
    }
    if (name == "GlobalPresetClicked" && !mGlobalPresetClicked) {
        mGlobalPresetClicked = std::make_unique<boost::signals2::signal<void(int)>>();
        RegisterSignal(name, mGlobalPresetClicked.get());
        return true;
    }
    return ComboboxView::RegisterSignalOnDemand(name);
}

void LocalPresetComboboxBrowser::ShowName(const std::string& name)
{
    if (mShowPresetName)
        TruncateDisplayText(name.empty() ? mNoneText : name);
}

void LocalPresetComboboxBrowser::RefreshDisplayedName(bool targetChanged)
{
    if (manager == nullptr)
        return;
    std::string name = manager->GetCurrentPresetName(mTargetId);
    if (!targetChanged && name.empty() && mCurrentIndex != -1)
        name = manager->GetPresetNameFromIdx(mCurrentIndex);
    mCurrentName = name;
    ShowName(name);
}

void LocalPresetComboboxBrowser::OnPresetLoaded(int target, const std::string& name)
{
    if (target != mTargetId || manager == nullptr)
        return;
    mCurrentName = name;
    mCurrentIndex = PresetIndexOf(name, manager->GetFactoryPresets(), manager->GetUserPresets());
    ShowName(name);
}

void LocalPresetComboboxBrowser::SavePresetAs(const std::string& name, bool createNew)
{
    if (manager == nullptr)
        return;
    if (!manager->SavePreset(name, mTargetId, createNew)) {
        ShowError();
        return;
    }
    if (const int p = UserIndexOf(name); p >= 0)
        mCurrentIndex = FactoryCount() + p;
    RefreshDisplayedName(false);
}

void LocalPresetComboboxBrowser::ShowError()
{
    if (mMessagePopup == nullptr || manager == nullptr) {
        LOG_ERROR("gui", GetName(), ": ", manager != nullptr ? manager->GetErrorText() : "no manager");
        return;
    }
    mMessagePopup->SetPopupType(IMessagePopup::Error);
    mMessagePopup->SetMessage(manager->GetErrorText());
    mMessagePopup->SetButton(
        0, "Ok", [] { return true; }, true, true);
    mMessagePopup->Show();
}

void LocalPresetComboboxBrowser::AskToDelete(int index)
{
    if (mMessagePopup == nullptr)
        return;
    mMessagePopup->SetPopupType(IMessagePopup::Delete);
    mMessagePopup->SetMessage("Are you sure you want to remove this preset ?");
    mMessagePopup->SetButton(
        0, "Ok", [this] { return ConfirmDelete(); }, true, true);
    mMessagePopup->SetButton(
        1, "Cancel", [] { return true; }, true, true);
    mMessagePopup->Show();
    mPendingDeleteIndex = index;
}

bool LocalPresetComboboxBrowser::ConfirmDelete()
{
    if (mPendingDeleteIndex < 0 || manager == nullptr)
        return false;
    const bool current = mPendingDeleteIndex == mCurrentIndex;
    if (!manager->DeletePreset(std::exchange(mPendingDeleteIndex, -1))) {
        ShowError();
        return false;
    }
    if (current) {
        // The deleted preset was the one shown: nothing is selected any more.
        manager->SetCurrentPresetName(mTargetId, "");
        mCurrentIndex = -1;
    } else if (mCurrentIndex != -1) {
        mCurrentIndex = PresetIndexOf(mCurrentName, manager->GetFactoryPresets(), manager->GetUserPresets());
    }
    RefreshDisplayedName(false);
    return true;
}

juce::PopupMenu LocalPresetComboboxBrowser::BuildMenu()
{
    mMenu = std::make_unique<LocalPresetMenuContext>();
    juce::LookAndFeel& look = getLookAndFeel();
    const juce::Colour normal = look.findColour(juce::PopupMenu::textColourId);
    const juce::Colour highlight = mMenuTextColour.getARGB() != 0
                                       ? mMenuTextColour
                                       : look.findColour(juce::PopupMenu::highlightedTextColourId);
    const juce::Colour hover = mMenuHoverColour.getARGB() != 0
                                   ? mMenuHoverColour
                                   : look.findColour(juce::PopupMenu::highlightedBackgroundColourId);
    const juce::Font font = look.getPopupMenuFont();
    const int height = static_cast<int>(
        std::lround(1.4f * font.getHeight() * font.getTypefacePtr()->getHeightToPointsFactor()));
    manager->ScanPresets();
    if (mCurrentIndex != -1 && manager->GetPresetNameFromIdx(mCurrentIndex) != mCurrentName)
        mCurrentIndex = -1;
    const PresetMenuOptions options{mMenuHeader, mShowSave, mCustomItemText, mUseGlobal, mCurrentIndex};
    juce::PopupMenu menu;
    menu.setLookAndFeel(&look);
    for (const PresetMenuEntry& entry :
         BuildPresetMenu(manager->GetFactoryPresets(), manager->GetUserPresets(), options)) {
        switch (entry.kind) {
            case PresetMenuEntry::Kind::kHeader:
                menu.addSectionHeader(entry.text);
                break;
            case PresetMenuEntry::Kind::kSeparator:
                menu.addSeparator();
                break;
            case PresetMenuEntry::Kind::kCommand:
                menu.addItem(entry.id, entry.text, entry.enabled);
                break;
            case PresetMenuEntry::Kind::kPreset: {
                auto item = std::make_unique<LocalPresetPopupItem>(entry.text, *mMenu, entry.deletable,
                                                                   entry.current, highlight);
                item->Text().SetFontBase(font);
                item->Text().SetTextColour(normal);
                if (hover.getARGB() != 0x00FFFFFFu)
                    item->HoverDrawable().Background().SetColour(hover);
                if (entry.current)
                    item->Background().SetColour(juce::Colour(CurrentItemColour(hover.getARGB())));
                const int width = static_cast<int>(std::ceil(font.getStringWidthFloat(entry.text))) +
                                  static_cast<int>(50.0f * item->GetScaleFactor());
                menu.addCustomItem(entry.id, *item, width, height, true, nullptr, entry.text);
                mMenu->items.push_back(std::move(item));
            }
        }
    }
    return menu;
}

void LocalPresetComboboxBrowser::mouseDown(const juce::MouseEvent& e)
{
    if (manager == nullptr)
        return;
    juce::PopupMenu menu = BuildMenu();
    const int chosen = PresentMenu(menu, juce::PopupMenu::Options().withTargetComponent(this));
    ActOnChoice(chosen, e);
    mMenu.reset();
}

void LocalPresetComboboxBrowser::ActOnChoice(int id, const juce::MouseEvent& e)
{
    const int count = FactoryCount() + static_cast<int>(manager->GetUserPresets().size());
    const PresetMenuIds ids = MenuIdsAfter(count, mShowSave);
    if (mShowSave && id == ids.save) {
        SavePresetAs(mCurrentName, false);
    } else if (mShowSave && id == ids.saveAs) {
        SaveAs();
    } else if (!mCustomItemText.empty() && id == ids.custom) {
        if (mCustomItemClicked)
            (*mCustomItemClicked)();
    } else if (id >= 1 && id <= count) {
        if (mMenu->deleteRequested)
            AskToDelete(id - 1);
        else if (!LoadFromMenu(id - 1))
            return;
    }
    mouseExit(e);
}

bool LocalPresetComboboxBrowser::LoadFromMenu(int index)
{
    if (!manager->LoadPreset(index, mTargetId)) {
        ShowError();
        return false;
    }
    mCurrentIndex = index;
    RefreshDisplayedName(false);
    if (mGlobalPresetClicked)
        (*mGlobalPresetClicked)(manager->GetPresetNameFromIdx(index) == "Global" ? 1 : 0);
    return true;
}

void LocalPresetComboboxBrowser::SaveAs()
{
    if (mTextInputPopup == nullptr)
        return;
    mTextInputPopup->Open(
        [this](const std::string& name) {
            SavePresetAs(name, true);
            return true;
        },
        kMaxNameLength, mCurrentName, "Save As", kSaveAsIcon);
    mTextInputPopup->Show();
}

LocalPresetComboboxBrowserControlled::LocalPresetComboboxBrowserControlled(
    const std::string& name, DeclarativeUI::IParameterControllerGenerator* generator, int paramId)
    : LocalPresetComboboxBrowser(name), IViewControlled(generator, {paramId}, this)
{}

std::unique_ptr<DeclarativeUI::SmartComponent> LocalPresetComboboxBrowserControlled::Create(
    const DeclarativeUI::ComponentCreation& creation)
{
    DeclarativeUI::ParametersAttributes attributes;
    DeclarativeUI::ReadParametersAttributes(creation.node, attributes, creation.title, creation.shared);
    const std::vector<int> ids = ParamIdsOf(attributes);
    auto browser = std::make_unique<LocalPresetComboboxBrowserControlled>(creation.title, attributes.builder,
                                                                          ids.empty() ? -1 : ids.front());
    if (ids.empty() || !browser->IsParamDiscrete(ids.front()))
        VELMARA_THROW("Local Preset Combo Browser Controlled: parameter must be discrete.");
    browser->InitFromNode(creation.node, creation.shared);
    const XmlNode* style = creation.shared.GetPredefinedStyleNode(&creation.node);
    browser->mTargetIdOffset = XMLUtils::GetBoundedIntAttribute(&creation.node, style, "target-id-offset", 0,
                                                                2147483647, creation.shared.numericConstants);
    browser->UpdateViewFromModel(static_cast<std::uint32_t>(ids.front()));
    return browser;
}

void LocalPresetComboboxBrowserControlled::UpdateViewFromModel(std::uint32_t paramId)
{
    const IParameterController* controller = GetParamController(static_cast<int>(paramId));
    if (controller == nullptr)
        return;
    const int target = std::max(controller->GetDiscreteIndex() - mTargetIdOffset, 0);
    const bool changed = target != GetTargetId();
    SetTargetId(target);
    RefreshDisplayedName(changed);
}

}  // namespace Velmara::JuceVelmaraLib
