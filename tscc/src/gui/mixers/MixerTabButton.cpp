/*
 * Copies, pastes and resets the parameters of one mix from a tab button's context menu. The
 * attributes supply the tab's mix number and a list of name patterns; filling a pattern with a mix
 * number gives a parameter name, which is resolved to a controller each time it is needed. A copy
 * stores values in this button's own snapshot and emits a signal, and other tabs connected to that
 * signal take the same snapshot through their slot. That is how a paste on one tab can use a copy
 * made on another.
 */
#include "tscc/src/gui/mixers/MixerTabButton.h"

#include "jucevelmaralib/src/widgets/Buttons/BoundButton.h"
#include "jucevelmaralib/src/widgets/Buttons/SignalHelpers.h"

#include "basictools/core/CException.h"
#include "basictools/log/LoggedCall.h"
#include "declarativecore/XMLUtils.h"
#include "localization/src/RuntimeTextTranslation.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <limits>

namespace Velmara::Tessaro {

using JuceVelmaraLib::IParameterController;
using JuceVelmaraLib::DeclarativeUI::SmartComponent;

MixerTabButton::MixerTabButton(const std::string& name) : IButton(name), ISmartComponentListener(name)
{
    // The button listens to itself so that its clicks arrive in ComponentClicked; without this the
    // menu would not open. The other constructor needs the same call.
    AddListener(this);
}

MixerTabButton::MixerTabButton(const std::string& name,
                               JuceVelmaraLib::DeclarativeUI::IParameterControllerGenerator* generator,
                               const std::vector<int>& paramIds)
    : IButton(name, generator, paramIds), ISmartComponentListener(name)
{
    AddListener(this);
}

MixerTabButton::~MixerTabButton() = default;

std::unique_ptr<SmartComponent> MixerTabButton::Create(
    const JuceVelmaraLib::DeclarativeUI::ComponentCreation& creation)
{
    return JuceVelmaraLib::MakeBoundButton<MixerTabButton>(creation);
}

void MixerTabButton::ReadExtraAttributes(const JuceVelmaraLib::XmlNode& node,
                                         const JuceVelmaraLib::XmlNode* style,
                                         JuceVelmaraLib::DeclarativeUI::SShared& shared)
{
    // Parameters are resolved when a menu item or slot runs, not here, so the generator and the
    // lookup are kept. The generator is not owned and must outlive the button's use of it.
    mGenerator = shared.controllerGenerator;
    mLookup = shared.paramIdLookup;
    mIndex = JuceVelmaraLib::XMLUtils::GetBoundedIntAttribute(
        &node, style, "index", mIndex, std::numeric_limits<int>::max(), shared.numericConstants);
    IButton::ReadExtraAttributes(node, style, shared);
    // Reading the attributes again replaces the patterns instead of appending duplicates. Without
    // a "content" child the list stays empty, and the menu actions then touch no parameters.
    mPatterns.clear();
    if (const JuceVelmaraLib::XmlNode* content = node.first_node("content"))
        for (const JuceVelmaraLib::XmlNode* child = content->first_node("custom_multiple_params");
             child != nullptr; child = child->next_sibling("custom_multiple_params"))
            mPatterns.push_back(
                JuceVelmaraLib::XMLUtils::GetRequiredStringAttribute(shared, "param", child, nullptr, {}));
}

bool MixerTabButton::RegisterSignalOnDemand(const std::string& name)
{
    // The signal is made only when it is asked for by name, so mMixCopied may stay null;
    // ApplyMenuChoice tests it before emitting.
    if (name == "MixCopied")
        return JuceVelmaraLib::ButtonSignals::Make(*this, name, mMixCopied);
    return IButton::RegisterSignalOnDemand(name);
}

bool MixerTabButton::RegisterSlotOnDemand(const std::string& name)
{
    if (name != "CopyMix")
        return IButton::RegisterSlotOnDemand(name);
    // The slot only takes a snapshot and does not emit MixCopied, so tabs connected to each other
    // in both directions do not loop.
    JuceVelmaraLib::ButtonSignals::RegisterLoggedSlot<void(int)>(*this, name,
                                                                 [this](int mix) { TakeSnapshot(mix); });
    return true;
}

std::string MixerTabButton::Fill(const std::string& pattern, int mix)
{
    // Only the first # is replaced: "Mix#_Gain" with mix 2 gives "Mix2_Gain". A pattern without
    // one is refused, since it would name the same parameter for every mix.
    const std::size_t mark = pattern.find('#');
    if (mark == std::string::npos)
        VELMARA_THROW("Mix pattern without #: " + pattern);
    std::string filled = pattern;
    filled.replace(mark, 1, std::to_string(mix));
    return filled;
}

std::unique_ptr<IParameterController> MixerTabButton::ControllerOf(const std::string& name)
{
    // A missing lookup, an unknown name and a missing generator all end in the same exception, so
    // callers never receive null.
    const std::optional<std::uint32_t> id = mLookup ? mLookup(name) : std::nullopt;
    IParameterController* controller =
        id && mGenerator != nullptr ? mGenerator->CreateParameterController(*id, nullptr, nullptr) : nullptr;
    if (controller == nullptr)
        VELMARA_THROW("no parameter with name " + name);
    // The generator hands out a raw pointer; the caller owns it from here and the controller is
    // released after a single read or write.
    return std::unique_ptr<IParameterController>(controller);
}

void MixerTabButton::WriteParam(const std::string& name,
                                const std::function<float(IParameterController&)>& value)
{
    const auto controller = ControllerOf(name);
    // The value is computed from the controller being written, which lets a reset ask that same
    // controller for its default.
    controller->SetValue(value(*controller), true);
}

void MixerTabButton::TakeSnapshot(int mix)
{
    // Paste uses this number to rebuild the snapshot's keys. Values of mixes copied earlier stay
    // in the map but are not read while another number is set here.
    mCopiedIndex = mix;
    for (const std::string& pattern : mPatterns) {
        const std::string name = Fill(pattern, mix);
        mSnapshot[name] = ControllerOf(name)->GetValue();
    }
}

std::vector<MixerTabButton::MenuEntry> MixerTabButton::MenuEntries() const
{
    return {{kCopy, TranslateText("Copy Mix"), true},
            {kPaste, TranslateText("Paste Mix"), mCopiedIndex != -1},
            {kReset, TranslateText("Reset Mix"), true}};
}

void MixerTabButton::ApplyMenuChoice(int item)
{
    // An exception ends the loop at the pattern that raised it: parameters already written keep
    // their new values and later patterns are not reached.
    CallLogged("gui", "MixerTabButton menu", [&] {
        if (item == kCopy) {
            // The snapshot is taken before the signal goes out, so this tab can paste its own copy
            // even when nothing is connected.
            TakeSnapshot(mIndex);
            if (mMixCopied)
                (*mMixCopied)(mIndex);
        } else if (item == kPaste && mCopiedIndex != -1) {
            // With mix 2 copied and this tab at index 5, "Mix#_Gain" reads the stored "Mix2_Gain"
            // and writes it to "Mix5_Gain".
            for (const std::string& pattern : mPatterns) {
                const float value = mSnapshot.at(Fill(pattern, mCopiedIndex));
                WriteParam(Fill(pattern, mIndex), [value](IParameterController&) { return value; });
            }
        } else if (item == kReset) {
            for (const std::string& pattern : mPatterns)
                WriteParam(Fill(pattern, mIndex),
                           [](IParameterController& controller) { return controller.GetDefaultValue(); });
        }
    });
}

void MixerTabButton::ComponentClicked(SmartComponent*, const juce::MouseEvent& event)
{
    // Other clicks are left to the button's normal handling.
    if (!event.mods.isRightButtonDown())
        return;
    juce::PopupMenu menu;
    for (const MenuEntry& entry : MenuEntries())
        menu.addItem(entry.id, entry.text, entry.enabled);
    // The menu is asynchronous and the button may be deleted while it is open; the safe pointer
    // then becomes null and the choice is dropped.
    juce::Component::SafePointer<MixerTabButton> self(this);
    menu.showMenuAsync(juce::PopupMenu::Options().withTargetComponent(this).withMinimumWidth(getWidth()),
                       [self](int item) {
                           // JUCE reports 0 when the menu is dismissed without a choice, which is
                           // why the item ids start at 1.
                           if (self != nullptr && item != 0)
                               self->ApplyMenuChoice(item);
                       });
}

}  // namespace Velmara::Tessaro
