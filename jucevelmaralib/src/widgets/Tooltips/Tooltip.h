#pragma once

#include "jucevelmaralib/src/SmartComponent/WidgetTimer.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <cstdint>
#include <memory>

namespace Velmara::JuceVelmaraLib {

// The tooltip bubble of the "text_tooltip" set-up: a text in a bubble pointing at a widget, faded
// out once its hide time has passed.
class Tooltip : public juce::BubbleComponent {
public:
    Tooltip();
    ~Tooltip() override;

    // Lays the text out (14-point font, centred, at most 256 pixels wide).
    void SetText(const juce::String& text);
    const juce::String& GetText() const { return mText; }
    // Hides the bubble `ms` from now; never for ms <= 0.
    void ShowFor(int ms);
    std::uint32_t GetHideTime() const { return mHideTime; }

    void getContentSize(int& width, int& height) override;
    void paintContent(juce::Graphics& g, int width, int height) override;
    void mouseDown(const juce::MouseEvent& e) override;

private:
    void Tick();

    juce::String mText;
    juce::TextLayout mLayout;
    std::uint32_t mHideTime = 0;
    std::unique_ptr<DeclarativeUI::IWidgetTimer> mTimer;
};

}  // namespace Velmara::JuceVelmaraLib
