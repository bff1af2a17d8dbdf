/*
 * Keeps three things in step for one preset label: the text it shows, the selection held by its
 * popup menu and the signals sent to listeners. A click goes from mouseDown to the menu and, when
 * an item was chosen, on to SetPreset, which callers can also use directly. The chosen entry lives
 * in the menu and the text in the component, so the two may differ, for instance once RefreshName
 * has added the marker.
 */
#include "jucevelmaralib/src/PresetWidgets/PresetLoaderComponent.h"

#include "declarativecore/SShared.h"
#include "declarativecore/XMLUtils.h"
#include "jucevelmaralib/src/Preset/InstrumentRegistry.h"
#include "jucevelmaralib/src/PresetWidgets/PresetBrowserAccess.h"

#include <stdexcept>

namespace Velmara::JuceVelmaraLib {

namespace {

// The top byte of a juce::Colour value is its alpha, so zero there makes this fully transparent.
constexpr std::uint32_t kNoFillColour = 0x00FFFFFF;

}  // namespace

PresetLoaderComponent::PresetLoaderComponent(const std::string& name, IPresetManager& manager)
    : SmartComponent(name), mManager(manager), mMenu(manager)
{
    RegisterSignal("PresetLoader_OpenPopup", &mOpenPopup);
    RegisterSignal("CurrentPresetNameHovered", &mNameHovered);
    mMenu.SetTargetComponent(this);
}

std::unique_ptr<DeclarativeUI::SmartComponent> PresetLoaderComponent::Create(
    const DeclarativeUI::ComponentCreation& creation)
{
    IPresetManager& manager = RequirePresetBrowser(creation.builder);
    auto loader = std::make_unique<PresetLoaderComponent>(creation.title, manager);
    loader->ReadAttributes(creation.node, creation.shared.GetPredefinedStyleNode(&creation.node),
                           creation.shared);
    return loader;
}

void PresetLoaderComponent::ReadAttributes(const XmlNode& node, const XmlNode* style,
                                           DeclarativeUI::SShared& shared)
{
    const ConstantTable& constants = shared.numericConstants;
    mDisplayPresetName = GetStyledBoolAttribute(&node, style, "display-preset-name", true, constants);
    mMenu.SetMode(
        PresetPopupMenu::ParseMode(XMLUtils::GetAttributeString(shared, "mode", &node, style, "all")));
    mMenu.SetDisplayMultiChild(GetStyledBoolAttribute(&node, style, "display-multi-child", true, constants));
    mMenu.SetCircular(GetStyledBoolAttribute(&node, style, "circular", false, constants));
}

void PresetLoaderComponent::SetPreset(const PresetPopupMenu::Entry& entry, bool notify)
{
    mMenu.SetSelection(entry);
    if (mDisplayPresetName)
        SetText(entry.preset.name);
    repaint();
    if (notify)
        EmitComponentChanged();
}

// The signal is looked up by name and nothing is emitted when the lookup fails. The any_cast needs
// exactly this signal type; another signature under the same name would throw.
void PresetLoaderComponent::EmitComponentChanged()
{
    DeclarativeUI::SignalSlotEntry entry;
    if (GetSignal(entry, "ComponentChanged"))
        (*boost::any_cast<boost::signals2::signal<void(const std::string&)>*>(entry.value))(GetName());
}

void PresetLoaderComponent::RefreshName()
{
    if (!mDisplayPresetName)
        return;
    const std::string marker = mManager.GetModifiedMarker();
    // An empty label falls back to the name of the menu's selection. With a marker "*", "Pad"
    // becomes "Pad*" and a second call leaves it alone.
    const std::string text = GetText().empty() ? mMenu.GetSelection().preset.name : GetText();
    // The size test must come first: for a text shorter than the marker the unsigned subtraction
    // would wrap and compare would throw.
    const bool marked = text.size() >= marker.size() &&
                        text.compare(text.size() - marker.size(), marker.size(), marker) == 0;
    SetText(marked ? text : text + marker);
    repaint();
}

void PresetLoaderComponent::Forget()
{
    mMenu.SetSelection({});
    SetText("");
}

bool PresetLoaderComponent::IsDisabledHere() const
{
    return !isEnabled() || (getParentComponent() != nullptr && !getParentComponent()->isEnabled());
}

void PresetLoaderComponent::mouseDown(const juce::MouseEvent& e)
{
    if (IsDisabledHere() && !ReactsToMouseWhenDisabled())
        return;
    // Listeners hear of the popup before the menu is shown, whether or not something is then
    // chosen.
    mOpenPopup(GetName());
    SmartComponent::mouseDown(e);
    // A result below 1 means that no item was chosen, so text and selection stay and
    // "ComponentChanged" is not sent.
    if (mMenu.ShowPopupMenu(PresetPopupMenu::kPackMenu, true) >= 1)
        SetPreset(mMenu.GetSelection(), true);
}

std::string PresetLoaderComponent::HoverText() const
{
    const PresetPopupMenu::Entry& selection = mMenu.GetSelection();
    if (selection.preset.mode != 1)
        return selection.preset.name;
    return selection.preset.name + " " +
           InstrumentRegistry::GetSlotNaming(selection.part, selection.preset.instrument).second;
}

void PresetLoaderComponent::mouseEnter(const juce::MouseEvent& e)
{
    mNameHovered(HoverText());
    SmartComponent::mouseEnter(e);
}

void PresetLoaderComponent::mouseExit(const juce::MouseEvent& e)
{
    mNameHovered("");
    SmartComponent::mouseExit(e);
}

void PresetLoaderComponent::enablementChanged()
{
    // The colour is compared first, so an enablement change that leaves the fill as it is costs no
    // repaint.
    const juce::Colour fill = IsDisabledHere() ? GetDisabledColour() : juce::Colour(kNoFillColour);
    if (Background().GetColour() != fill) {
        SetFillColour(fill);
        repaint();
    }
    SmartComponent::enablementChanged();
}

}  // namespace Velmara::JuceVelmaraLib
