#pragma once

#include "jucevelmaralib/src/SmartComponent/SmartComponent.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <gtest/gtest.h>

#include <boost/any.hpp>

#include <cstdlib>

#include <functional>
#include <string>
#include <type_traits>
#include <vector>

namespace Velmara::JuceVelmaraLib::DeclarativeUI::Testing {

// Calls a slot by name, creating it on demand.
template <typename Sig, typename... Args>
void CallSlot(Slots& slots, const std::string& name, Args... args)
{
    SignalSlotEntry entry;
    ASSERT_TRUE(slots.GetSlot(entry, name)) << name;
    boost::any_cast<std::function<Sig>>(entry.value)(args...);
}

// Connects a recorder to a built-in signal by name; each emission appends "<name>" or "<name>(<arg>)".
template <typename Sig>
void RecordSignal(Signals& signals, const std::string& name, std::vector<std::string>& journal)
{
    SignalSlotEntry entry;
    ASSERT_TRUE(signals.GetSignal(entry, name)) << name;
    auto* signal = boost::any_cast<boost::signals2::signal<Sig>*>(entry.value);
    if constexpr (std::is_same_v<Sig, void()>)
        signal->connect([&journal, name] { journal.push_back(name); });
    else if constexpr (std::is_same_v<Sig, void(int)>)
        signal->connect([&journal, name](int v) { journal.push_back(name + "(" + std::to_string(v) + ")"); });
    else
        signal->connect([&journal, name](const std::string& v) { journal.push_back(name + "(" + v + ")"); });
}

// Whether the shown pixel is the learn highlight's half-opaque blue-violet over the pixel under it,
// within the software renderer's rounding (2 per channel).
inline bool ShowsLearnBlueVioletOver(juce::Colour shown, juce::Colour under)
{
    const juce::Colour expected = under.overlaidWith(juce::Colour(0x808A2BE2));
    const auto near = [](juce::uint8 a, juce::uint8 b) { return std::abs(int(a) - int(b)) <= 2; };
    return near(shown.getAlpha(), expected.getAlpha()) && near(shown.getRed(), expected.getRed()) &&
           near(shown.getGreen(), expected.getGreen()) && near(shown.getBlue(), expected.getBlue());
}

// Runs the message loop until the calls posted to it before this one have run.
inline void DeliverPostedCalls()
{
    bool delivered = false;
    juce::MessageManager::callAsync([&delivered] { delivered = true; });
    while (!delivered)
        juce::MessageManager::getInstance()->runDispatchLoopUntil(1);
}

// Counts the repaints of the component it is given to (JUCE invalidates a component's cached
// image on every repaint of a visible component); the component owns it.
class RepaintCounter : public juce::CachedComponentImage {
public:
    static RepaintCounter& AttachTo(juce::Component& component)
    {
        auto* counter = new RepaintCounter;
        component.setCachedComponentImage(counter);
        counter->count = 0;
        return *counter;
    }
    void paint(juce::Graphics&) override {}
    bool invalidateAll() override { return ++count > 0; }
    bool invalidate(const juce::Rectangle<int>&) override { return ++count > 0; }
    void releaseResources() override {}

    int count = 0;
};

// A scale provider with a settable factor.
class FixedScale : public IScaleProvider {
public:
    explicit FixedScale(float factor) : factor(factor) {}
    float GetScaleFactor() const override { return factor; }
    float factor;
};

// JUCE's GUI services for the duration of one test; no window is opened.
class SmartComponentTest : public ::testing::Test {
private:
    juce::ScopedJuceInitialiser_GUI mJuce;
};

// A listener that writes what it receives into a shared journal as "<listener>:<event>:<component>".
class JournalListener : public ISmartComponentListener {
public:
    JournalListener(std::string name, std::vector<std::string>& journal)
        : ISmartComponentListener(std::move(name)), mJournal(journal)
    {}

    void ComponentDeleted(SmartComponent* component) override { Note("deleted", component); }
    void Resized(SmartComponent* component) override { Note("resized", component); }
    void Moved(SmartComponent* component) override { Note("moved", component); }
    bool CanChangeVisibility(SmartComponent* component, bool) override
    {
        Note("asked", component);
        return allowVisibilityChange;
    }
    void VisibilityChanged(SmartComponent* component, bool showing) override
    {
        Note(showing ? "shown" : "hidden", component);
    }

    void ComponentClicked(SmartComponent* component, const juce::MouseEvent&) override
    {
        Note("clicked", component);
    }
    void MouseDown(SmartComponent* component, const juce::MouseEvent&) override { Note("down", component); }
    void MouseUp(SmartComponent* component, const juce::MouseEvent&) override { Note("up", component); }
    void ReturnKeyPressed(SmartComponent* component) override { Note("return", component); }
    bool EscapeKeyPressed(SmartComponent* component) override
    {
        Note("escape", component);
        return handlesKeys;
    }

    bool allowVisibilityChange = true;
    bool handlesKeys = false;

private:
    void Note(const std::string& event, SmartComponent* component)
    {
        mJournal.push_back(GetListenerName() + ":" + event + ":" + component->GetName());
    }

    std::vector<std::string>& mJournal;
};

// A component named "widget" with two journal listeners (not yet added) and a signal journal.
class ListenedComponentTest : public SmartComponentTest {
protected:
    SmartComponent component{"widget"};
    std::vector<std::string> journal;
    std::vector<std::string> signals;
    JournalListener first{"first", journal};
    JournalListener second{"second", journal};
};

}  // namespace Velmara::JuceVelmaraLib::DeclarativeUI::Testing
