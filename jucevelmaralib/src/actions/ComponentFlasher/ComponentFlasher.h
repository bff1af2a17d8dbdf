#pragma once

#include "jucevelmaralib/src/DeclarativeUI/SignalSlotRegistries.h"
#include "jucevelmaralib/src/SmartComponent/ISmartComponentListener.h"
#include "jucevelmaralib/src/SmartComponent/Timer.h"
#include "jucevelmaralib/src/UIBuilder/ActionFactory.h"
#include "jucevelmaralib/src/actions/ComponentFlasher/FlashTiming.h"

#include <juce_graphics/juce_graphics.h>

#include <map>
#include <memory>
#include <string>

namespace Velmara::JuceVelmaraLib {

// The "component-flasher" action: tints one colour attribute of each of its components towards a
// flash colour and fades it back (fade-in, hold, fade-out), one step per timer tick. Attributes
// "refresh-rate" (ticks per second, at least 1), "fade-in", "hold", "fade-out" (ms),
// "flash-color" and "refresh-comp-color-on-flash"; "smartcomponent" children with "title",
// "flash-type" (the attribute) and "flash-color". Slots "FlashComponents", "FlashComponentsInt"
// (int) and "FinishFlash". A component whose colour someone else changes during a flash keeps that
// colour. Message thread only.
class ComponentFlasher : public DeclarativeUI::ISmartComponentListener, public DeclarativeUI::Slots {
public:
    struct Settings {
        juce::Colour defaultColour{0xFFFFFFFF};
        float defaultIntensity = 1.0f;
        std::uint32_t refreshRate = 20;
        std::uint32_t fadeInMs = 0;
        std::uint32_t holdMs = 0;
        std::uint32_t fadeOutMs = 1000;
        bool refreshColourOnFlash = true;
    };

    // A refresh rate of 0 throws CException.
    ComponentFlasher(const std::string& name, const Settings& settings);
    ~ComponentFlasher() override;

    // CException for an unknown component, an unknown attribute or one that is not a writable colour.
    static std::unique_ptr<ComponentFlasher> Create(const DeclarativeUI::ActionCreation& creation);

    // Records (or replaces) the component's entry; the colour 0x00FFFFFF takes the default colour and
    // intensity, any other gives its alpha as intensity. The attribute must be a writable colour.
    void AddComponent(DeclarativeUI::SmartComponent& component, juce::Colour colour,
                      const std::string& attribute);
    void FlashComponents();
    // Nothing for a component without an entry.
    void FlashComponent(DeclarativeUI::SmartComponent* component);
    // Stops and writes the resting colours back.
    void FinishFlash();

    void ComponentDeleted(DeclarativeUI::SmartComponent* component) override;

    void TimerTick();
    const FlashTiming& GetTiming() const { return mTiming; }
    bool IsFlashing() const { return mTimer.isTimerRunning(); }

private:
    struct Entry {
        std::string attributeName;
        juce::Colour flashColour;
        float intensity = 1.0f;
        juce::Colour restColour;
        juce::Colour currentColour;
        bool active = false;
    };

    void Start(DeclarativeUI::SmartComponent* only);
    void Write(DeclarativeUI::SmartComponent& component, Entry& entry);
    void Step(DeclarativeUI::SmartComponent& component, Entry& entry);

    Settings mSettings;
    FlashTiming mTiming;
    std::map<DeclarativeUI::SmartComponent*, Entry> mEntries;  // components not owned
    Timer mTimer;
};

}  // namespace Velmara::JuceVelmaraLib
