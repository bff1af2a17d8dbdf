/*
 * Reads a flasher and its components from XML and runs their colour flashes from a single timer.
 * Creation checks each child's attribute and stores an entry keyed by component pointer. A flash
 * first undoes the previous one, restarts the shared timing and writes the first tint at once;
 * each tick then advances the timing and rewrites the active entries. Each entry remembers the
 * last colour written, which is how a change made by someone else is noticed.
 */
#include "jucevelmaralib/src/actions/ComponentFlasher/ComponentFlasher.h"

#include "jucevelmaralib/src/SmartComponent/SmartComponent.h"
#include "jucevelmaralib/src/graphics/AColour.h"

#include "basictools/core/CException.h"
#include "declarativecore/ControlNodes.h"
#include "declarativecore/XMLUtils.h"

#include <limits>

namespace Velmara::JuceVelmaraLib {

using DeclarativeUI::SmartComponent;

namespace {

// Stands for "no colour given": AddChild uses it as the default and AddComponent tests for it, so
// both must use the same value. A child that spells out this colour gets the action's colour too.
constexpr std::uint32_t kTransparentWhite = 0x00FFFFFF;

juce::Colour ReadColour(SmartComponent& component, const std::string& attribute)
{
    return component.GetAttributeValue(attribute).AsColour();
}

// Runs before the entry is made, because from then on the attribute is read as a colour and
// written on ticks without further checks.
void CheckColourAttribute(SmartComponent& component, const std::string& attribute, const std::string& title)
{
    const auto* descriptor = component.GetAttributesTable().FindAttribute(attribute);
    if (descriptor == nullptr)
        VELMARA_THROW("[ComponentFlasher] Unknown flash-type in component-flasher " + title + ": " +
                      attribute);
    if (descriptor->kind != AttributeKind::Colour || (descriptor->flags & AttributesHolder::ReadOnly) != 0)
        VELMARA_THROW("[ComponentFlasher] Attribute " + attribute + " for SmartComponent " +
                      component.GetComponentName() + " is not a color or is read only");
}

ComponentFlasher::Settings ReadFlasherSettings(const DeclarativeUI::ActionCreation& creation)
{
    XmlNode& node = creation.node;
    const XmlNode* style = creation.shared.GetPredefinedStyleNode(&node);
    // The cast drops fractions, so a refresh rate read as 0.5 becomes 0, which the constructor
    // rejects.
    const auto number = [&](const char* name, double defaultValue) {
        return static_cast<std::uint32_t>(
            GetBoundedNumberAttribute(&node, style, name, creation.shared.numericConstants, defaultValue,
                                      std::numeric_limits<double>::max()));
    };
    ComponentFlasher::Settings settings;
    settings.refreshRate = number("refresh-rate", 20);
    settings.fadeInMs = number("fade-in", 0);
    settings.holdMs = number("hold", 0);
    settings.fadeOutMs = number("fade-out", 1000);
    settings.refreshColourOnFlash = GetStyledBoolAttribute(&node, style, "refresh-comp-color-on-flash", true,
                                                           creation.shared.numericConstants);
    const juce::Colour colour = AColour::ReadColourAttribute(&node, "flash-color", nullptr,
                                                             juce::Colour(0xFFFFFFFF), creation.shared);
    // Alpha serves as the strength of the tint and is then taken out of the colour. An alpha of
    // 128 gives 128 / 255, about 0.5, and the blend goes towards an opaque colour, so the tint
    // does not make an opaque component translucent.
    settings.defaultIntensity = colour.getFloatAlpha();
    settings.defaultColour = colour.withAlpha(static_cast<std::uint8_t>(255));
    return settings;
}

void AddChild(ComponentFlasher& flasher, XmlNode& child, const DeclarativeUI::ActionCreation& creation)
{
    const std::string name =
        XMLUtils::GetRequiredStringAttribute(creation.shared, "title", &child, nullptr, "");
    const std::string attribute =
        XMLUtils::GetRequiredStringAttribute(creation.shared, "flash-type", &child, nullptr, "");
    SmartComponent* component = creation.shared.FindComponentNow(name);
    if (component == nullptr)
        VELMARA_THROW("[ComponentFlasher] Unknown component " + name);
    CheckColourAttribute(*component, attribute, creation.title);
    const juce::Colour colour = AColour::ReadColourAttribute(
        &child, "flash-color", nullptr, juce::Colour(kTransparentWhite), creation.shared);
    flasher.AddComponent(*component, colour, attribute);
}

}  // namespace

ComponentFlasher::ComponentFlasher(const std::string& name, const Settings& settings)
    : ISmartComponentListener(name),
      mSettings(settings),
      mTiming(settings.refreshRate, settings.fadeInMs, settings.holdMs, settings.fadeOutMs)
{
    // Checked before Start can divide by the rate. Building mTiming with a rate of 0 first does no
    // harm, as it only multiplies by it.
    if (settings.refreshRate == 0)
        VELMARA_THROW("[ComponentFlasher] refresh-rate must be at least 1 in component-flasher " + name);
    mTimer.SetCallback([this] { TimerTick(); });
    RegisterSlot<void()>("FlashComponents", [this] { FlashComponents(); });
    RegisterSlot<void(int)>("FlashComponentsInt", [this](int) { FlashComponents(); });
    RegisterSlot<void()>("FinishFlash", [this] { FinishFlash(); });
}

ComponentFlasher::~ComponentFlasher()
{
    // The timer's callback captures this, so no tick may come after destruction.
    mTimer.stopTimer();
}

std::unique_ptr<ComponentFlasher> ComponentFlasher::Create(const DeclarativeUI::ActionCreation& creation)
{
    auto flasher = std::make_unique<ComponentFlasher>(creation.title, ReadFlasherSettings(creation));
    DeclarativeUI::ProcessChildNodes(
        creation.node, creation.shared, "smartcomponent",
        [&](XmlNode* child) { AddChild(*flasher, *child, creation); }, DeclarativeUI::kNoControlNodeFlags);
    return flasher;
}

void ComponentFlasher::AddComponent(SmartComponent& component, juce::Colour colour,
                                    const std::string& attribute)
{
    Entry entry;
    entry.attributeName = attribute;
    if (colour.getARGB() == kTransparentWhite) {
        entry.flashColour = mSettings.defaultColour;
        entry.intensity = mSettings.defaultIntensity;
    } else {
        entry.flashColour = colour.withAlpha(static_cast<std::uint8_t>(255));
        entry.intensity = colour.getFloatAlpha();
    }
    // Read even though a flash usually refreshes it: with refresh-comp-color-on-flash off,
    // FlashComponents returns to this colour.
    entry.restColour = entry.currentColour = ReadColour(component, attribute);
    // One entry per component: a second child with the same title replaces the first, even if it
    // names another attribute.
    mEntries[&component] = entry;
    // Needed for ComponentDeleted, which drops the entry before its raw pointer dangles.
    component.AddListener(this);
}

void ComponentFlasher::FlashComponents()
{
    Start(nullptr);
}

void ComponentFlasher::FlashComponent(SmartComponent* component)
{
    if (mEntries.contains(component))
        Start(component);
}

// Only active entries are written back. One that Step released, because its colour was changed
// from outside or its fade had ended, keeps the colour it has now.
void ComponentFlasher::FinishFlash()
{
    mTimer.stopTimer();
    mTiming.Reset();
    for (auto& [component, entry] : mEntries)
        if (entry.active) {
            component->SetAttributeValue(entry.attributeName, AttributeValue(entry.restColour));
            component->repaint();
        }
}

void ComponentFlasher::ComponentDeleted(SmartComponent* component)
{
    mEntries.erase(component);
}

void ComponentFlasher::Start(SmartComponent* only)
{
    // Must come before the resting colours are read again. Otherwise a flash started halfway
    // through another would take the tint for the resting colour and never return to the real one.
    FinishFlash();
    mTiming.Restart();
    for (auto& [component, entry] : mEntries) {
        if (only != nullptr && component != only)
            continue;
        // Flashing a single component rereads its resting colour whatever the setting says.
        if (only != nullptr || mSettings.refreshColourOnFlash)
            entry.restColour = ReadColour(*component, entry.attributeName);
        // The first tint is shown now, not one interval later; it needs the timing restarted
        // above.
        Write(*component, entry);
        entry.active = true;
    }
    // Whole milliseconds: a rate of 20 gives 50, a rate of 30 gives 33.
    mTimer.startTimer(static_cast<int>(1000 / mSettings.refreshRate));
}

void ComponentFlasher::Write(SmartComponent& component, Entry& entry)
{
    // With an intensity of 0.5 and a fade-out three quarters full, x is 0.375. The blend starts
    // from the resting colour each time, not from the previous tint, so rounding does not build
    // up.
    const float x = entry.intensity * mTiming.Proportion();
    entry.currentColour = entry.restColour.interpolatedWith(entry.flashColour, x);
    component.SetAttributeValue(entry.attributeName, AttributeValue(entry.currentColour));
    component.repaint();
}

void ComponentFlasher::TimerTick()
{
    // Fails one tick after the fade reached 0; by then Step has already written the resting
    // colours.
    if (!mTiming.Advance()) {
        mTimer.stopTimer();
        return;
    }
    for (auto& [component, entry] : mEntries)
        if (entry.active)
            Step(*component, entry);
}

void ComponentFlasher::Step(SmartComponent& component, Entry& entry)
{
    // A colour other than the last one written means someone else set it, so the entry lets go for
    // the rest of this flash. Setting exactly the current tint goes unnoticed.
    if (ReadColour(component, entry.attributeName) != entry.currentColour) {
        entry.active = false;
        return;
    }
    Write(component, entry);
    // The Write above used a proportion of 0 and so restored the resting colour. Clearing the flag
    // keeps a later FinishFlash from overwriting newer colours.
    if (mTiming.Ended())
        entry.active = false;
}

}  // namespace Velmara::JuceVelmaraLib
