#pragma once

#include "jucevelmaralib/src/DeclarativeUI/IViewControlled.h"
#include "jucevelmaralib/src/SmartComponent/SmartComponent.h"
#include "jucevelmaralib/src/SmartComponent/WidgetTimer.h"
#include "jucevelmaralib/src/UIBuilder/ComponentFactory.h"
#include "jucevelmaralib/src/widgets/SmallEditors/HistogramBars.h"

#include <boost/signals2/signal.hpp>

#include <memory>
#include <string>
#include <vector>

namespace Velmara::JuceVelmaraLib {

// A row of bars, bar i showing parameter i as harmonic i + 1 (element "histogram": "bars-count",
// default 16, equal to the number of parameters; "signed", "feedback-mode", "shift",
// "tooltip-text"), drawn in the drawable's background and foreground colours. The mouse paints with
// the tool of "SwitchTool" (0 pencil, 1 line from the press, 2 erase, 3 scale, 4 by the buttons),
// bars locked by "SwitchRestriction" excepted; a double click resets a bar. Slots load harmonic
// presets and "Animate" plays a 50 ms rise of the bars ("AnimationTriggered"). The component's
// tooltip text names the bar under the pointer, its harmonic and level; a GUI with a text tooltip
// manager shows it while the pointer moves when the element has a "tooltip" (its text until then).
// No parameter tooltip: it would describe the first parameter whatever the bar hovered.
class Histogram : public DeclarativeUI::SmartComponent, public DeclarativeUI::IViewControlled {
public:
    struct Settings {
        int bars = 16;
        bool isSigned = false;
        bool feedbackMode = false;
        float shift = 0.0f;
    };

    // Throws CException "Histogram: The number of bars is different from the number of parameters".
    Histogram(const std::string& name, DeclarativeUI::IParameterControllerGenerator* generator,
              const std::vector<int>& paramIds, const Settings& settings);
    ~Histogram() override;
    static std::unique_ptr<DeclarativeUI::SmartComponent> Create(
        const DeclarativeUI::ComponentCreation& creation);

    const std::vector<float>& GetShownValues() const { return mShown; }
    const std::vector<bool>& GetLockedBars() const { return mLocked; }
    bool IsAnimating() const { return mTimer->IsRunning(); }

    void mouseMove(const juce::MouseEvent& e) override;
    void mouseDown(const juce::MouseEvent& e) override;
    void mouseDrag(const juce::MouseEvent& e) override;
    void mouseUp(const juce::MouseEvent& e) override;
    void mouseDoubleClick(const juce::MouseEvent& e) override;
    void Draw(juce::Graphics& g) override;
    void UpdateViewFromModel(std::uint32_t paramId) override;

private:
    int BarCount() const { return static_cast<int>(mIds.size()); }
    BarPoint BarAt(juce::Point<float> p) const;
    int ItemsOf(int bar);
    void SetBarValue(int bar, float value);
    void ApplyMouseTool(const juce::MouseEvent& e);
    void ApplyScale(float y);
    void SetRestriction(int restriction);
    void LoadPreset(const std::string& name);
    void Animate();
    void Tick();
    void UpdateTooltip(juce::Point<float> p);
    void RegisterHistogramSlots();

    std::vector<int> mIds;
    Settings mSettings;
    BarMapping mMapping;
    std::vector<float> mShown;
    std::vector<float> mScaleSnapshot;
    std::vector<bool> mLocked;
    std::vector<float> mTargets;
    bool mMouseDown = false;
    bool mDragged = false;
    BarPoint mAnchor;
    BarPoint mCurrent;
    float mLastY = 0.0f;
    int mTool = 0;
    int mRestriction = 0;
    int mAnimationStep = 0;
    std::string mTooltipWord;
    boost::signals2::signal<void()> mAnimationTriggered;
    std::unique_ptr<DeclarativeUI::IWidgetTimer> mTimer;
};

}  // namespace Velmara::JuceVelmaraLib
