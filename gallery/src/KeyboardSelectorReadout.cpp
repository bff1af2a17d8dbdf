/*
 * Shows as text whether a mouse button is down on a keyboard selector found by its title. Create
 * only stores the title; the selector is looked up and listened to once the whole GUI is loaded,
 * and from then on each notification rewrites the text until the destructor unsubscribes.
 */
#include "gallery/src/KeyboardSelectorReadout.h"

#include "basictools/core/CException.h"
#include "declarativecore/SShared.h"
#include "declarativecore/XMLUtils.h"

namespace Velmara::Gallery {
namespace {

const char* ButtonText(bool down)
{
    return down ? "Mouse button: down" : "Mouse button: up";
}

}  // namespace

KeyboardSelectorReadout::KeyboardSelectorReadout(const std::string& name, std::string selectorName)
    : SmartComponent(name), mSelectorName(std::move(selectorName))
{}

// The selector may have gone first, its listeners with it.
KeyboardSelectorReadout::~KeyboardSelectorReadout()
{
    // Also null when loading ended before the lookup, so there is nothing to unsubscribe from.
    if (mSelector != nullptr)
        mSelector->RemoveChangeListener(this);
}

std::unique_ptr<JuceVelmaraLib::DeclarativeUI::SmartComponent> KeyboardSelectorReadout::Create(
    const JuceVelmaraLib::DeclarativeUI::ComponentCreation& creation)
{
    const JuceVelmaraLib::XmlNode* style = creation.shared.GetPredefinedStyleNode(&creation.node);
    return std::make_unique<KeyboardSelectorReadout>(
        creation.title, JuceVelmaraLib::XMLUtils::GetRequiredStringAttribute(
                            creation.shared, "selector", &creation.node, style, creation.title));
}

void KeyboardSelectorReadout::UpdateAfterChildrenLoading()
{
    SmartComponent::UpdateAfterChildrenLoading();
    // No notification has come yet, so the line starts as "up".
    SetText(ButtonText(false));
}

void KeyboardSelectorReadout::InitAfterAllGUILoaded(JuceVelmaraLib::DeclarativeUI::SShared& shared)
{
    SmartComponent::InitAfterAllGUILoaded(shared);
    // The cast yields null for a missing title and for a component of another type alike, so both
    // end in the throw below.
    mSelector = dynamic_cast<JuceVelmaraLib::KeyboardSelector*>(shared.FindComponent(mSelectorName));
    if (mSelector == nullptr)
        VELMARA_THROW("keyboard-selector-readout: no keyboard selector " + mSelectorName);
    mSelector->AddChangeListener(this);
}

void KeyboardSelectorReadout::KeyboardSelectorChanged(JuceVelmaraLib::KeyboardSelector&, bool mouseButtonDown)
{
    SetText(ButtonText(mouseButtonDown));
}

}  // namespace Velmara::Gallery
