#pragma once

#include "jucevelmaralib/src/widgets/sliders/ISliderAttribute.h"
#include "jucevelmaralib/src/widgets/sliders/PointerControl.h"
#include "jucevelmaralib/src/widgets/sliders/SliderParts.h"

#include "jucevelmaralib/src/DeclarativeUI/IViewControlled.h"
#include "jucevelmaralib/src/SmartComponent/SmartComponent.h"
#include "jucevelmaralib/src/widgets/Tooltips/AttributedTooltip.h"

#include "declarativecore/SShared.h"

#include <juce_gui_basics/juce_gui_basics.h>
#include <boost/signals2/signal.hpp>

#include <string>
#include <string_view>
#include <vector>

namespace Velmara::JuceVelmaraLib {

class ISlider;

// The answer of CombineValue: the new slider value, and whether the drag takes it and the current
// pointer position as its new origin.
struct CombinedValue {
    float value = 0.0f;
    bool reanchor = false;
};

// Extra values a feature draws as a band: from, to, value and two alpha factors.
struct ValueBand {
    float from = 0.0f;
    float to = 0.0f;
    float value = 0.0f;
    float alpha1 = 1.0f;
    float alpha2 = 1.0f;
};

// Returns the slider to its default value in steps of about 10 ms after a release.
class ISliderTimerReset : public juce::Timer {
public:
    explicit ISliderTimerReset(ISlider& owner) : mOwner(owner) {}
    void timerCallback() override;
    // Stops, then starts afresh from `startValue` when the duration is above 0.
    void Arm(float startValue);

    int durationMs = 0;
    int stepsLeft = 0;
    float startValue = 0.0f;

private:
    ISlider& mOwner;
};

// Moves the hover level towards 1 (fading in) or 0 every 20 ms.
class ISliderTimerHover : public juce::Timer {
public:
    explicit ISliderTimerHover(ISlider& owner) : mOwner(owner) {}
    void timerCallback() override;
    void Fade(bool in);

    bool fadeIn = true;

private:
    ISlider& mOwner;
};

// The base of every slider: binds a SmartComponent to its parameters (the first is the main one),
// shows one of them (the painted parameter), turns mouse and wheel input into values in slider
// space (1 - value when reversed) and writes every value through ApplyValue. Kinds draw it,
// feature mixins add behaviour through the hooks below (see SliderComposer). Its tooltip may be a
// rich text set by its owner.
class ISlider : public DeclarativeUI::SmartComponent,
                public DeclarativeUI::IViewControlled,
                public ISliderAttribute,
                public AttributedTooltip {
public:
    static constexpr std::string_view kViewName = "slider";
    static constexpr int kNoSensitivity = 1000;
    // Mouse-hook event kinds.
    enum MouseHookKind : int {
        kPress = 0,
        kRelease = 1,
        kDrag = 2,
        kDoubleClick = 3,
        kWheelDrag = 4,
        kEnterExit = 5,
        kMove = 6
    };

    ISlider(const std::string& title, const ISliderAttribute& settings,
            DeclarativeUI::IParameterControllerGenerator* generator, const std::vector<int>& paramIds);
    ~ISlider() override;

    // Settings.
    static void ReadSliderAttributes(const XmlNode* node, DeclarativeUI::SShared& shared,
                                     ISliderAttribute& out);
    static DragReleasePos ReadDragReleasePos(const std::string& text, const std::string& elementName);
    static DragReleaseNormPos ReadDragReleaseNormPos(const std::string& text, const std::string& elementName);
    static int ParseMouseModifier(const std::string& text);
    // The attribute as a modifier mask; absent or empty gives the default.
    static int ReadMouseModifierAttribute(const XmlNode* node, const std::string& attribute,
                                          DeclarativeUI::SShared& shared, int defaultMask);
    const AttributeTable& GetAttributesTable() const override;

    // Hooks of the kinds and the composed classes.
    virtual std::string GetValueText(float sliderValue);
    virtual void SetParamIdxToPaint(int index);
    virtual bool IsBipolar() { return false; }
    virtual juce::Rectangle<float> GetValueBounds(float value, float thumbLength);
    virtual void DrawValueSpan(juce::Graphics&, float /*start*/, float /*length*/, juce::Colour,
                               float /*alpha*/, bool)
    {}
    virtual void DrawValueInterval(juce::Graphics&, float /*from*/, float /*to*/, juce::Colour,
                                   float /*alpha*/, bool)
    {}
    virtual void DrawValueMarker(juce::Graphics&, float /*value*/, juce::Colour, float /*alpha*/,
                                 float /*value2*/)
    {}
    virtual void RepaintValueChange(float /*oldValue*/, float /*newValue*/) { repaint(); }
    virtual void RepaintValueRange(const float* /*from*/, const float* /*to*/) { repaint(); }
    virtual void DrawValueBand(juce::Graphics& g, const ValueBand& band, juce::Colour colour, float alpha,
                               float value2)
    {
        DrawValueMarker(g, band.value, colour, alpha, value2);
    }
    virtual void ReadXml(const XmlNode* /*node*/, DeclarativeUI::SShared& /*shared*/) {}
    virtual bool HandleMouseHook(int /*eventKind*/, const juce::MouseEvent&, int& /*paramId*/)
    {
        return false;
    }
    virtual bool HandleWheelHook(const juce::MouseEvent&, const juce::MouseWheelDetails&, int& /*paramId*/)
    {
        return false;
    }
    virtual bool AllowsFeatureMouseHooks() { return true; }
    virtual float GetDragSensitivity(const juce::MouseEvent&, int /*paramId*/) { return kNoSensitivity; }
    virtual CombinedValue CombineValue(float base, float delta, int /*paramId*/)
    {
        return {base + delta, false};
    }
    virtual float ApplyValue(float sliderValue, int paramId, const MappingTools::MappedRange& range,
                             bool finePrecision);
    virtual bool ShowAsActive() { return isMouseOver(false); }
    virtual std::string_view GetViewType() const { return kViewName; }
    virtual std::string_view GetFeatureType() const { return {}; }

    // Values.
    // CombineValue with no delta, then ApplyValue with the slider's or the parameter's range.
    float SetNormalizedValue(float sliderValue, int paramId);
    void SetParamGesture(int paramId, bool begin);
    float GetMappedValue(int paramId);
    std::string GetValueDisplayText(int paramId, bool useParameterText, bool appendUnit, int decimals);
    // The parameter's normalised value in slider space.
    float GetDisplayedValue(int paramId);
    // The slider's range when it has its own mapping, else the parameter's.
    const MappingTools::MappedRange& GetRange(int paramId);
    int GetMainParameterId();
    int GetPaintedParameterId();
    // The MIDI-learn highlight of the painted parameter while the slider reacts to the mouse,
    // else no colour (0x00FFFFFF).
    juce::Colour ActiveLearnColour();

    // IViewControlled.
    void UpdateViewFromModel(std::uint32_t paramId) override;
    void ParamValueChanged(int paramId, float value) override;
    void GetParamValueAsString(std::string& text, int paramId) override;
    void DescribeParameterWithValue(std::vector<DeclarativeUI::ParameterDescription>& descriptions) override;
    void SetParamIdAt(int index, int paramId) override;
    bool AcceptsParamIdAt(int index, int paramId) override;

    // SmartComponent.
    void Draw(juce::Graphics&) override {}
    void UpdateAfterChildrenLoading() override;

    // Mouse and wheel.
    void mouseDown(const juce::MouseEvent& e) override;
    void mouseDrag(const juce::MouseEvent& e) override;
    void mouseUp(const juce::MouseEvent& e) override;
    void mouseDoubleClick(const juce::MouseEvent& e) override;
    void mouseEnter(const juce::MouseEvent& e) override;
    void mouseExit(const juce::MouseEvent& e) override;
    void mouseMove(const juce::MouseEvent& e) override;
    void mouseWheelMove(const juce::MouseEvent& e, const juce::MouseWheelDetails& wheel) override;
    void BeginDrag(const juce::MouseEvent& e, int paramId, float displayedValue);
    float GetSensitivity(const juce::MouseEvent& e, int paramId);
    float MouseDrag(const juce::MouseEvent& e, int paramId, float sensitivity, bool quantise, bool restart,
                    float displayedValue);
    float GetMouseOffset(const juce::MouseEvent& e) const;

    // The pointer seam (JUCE's by default; not owned).
    void SetPointerControl(IPointerControl& pointer) { mPointer = &pointer; }
    // Set, drags reach the listeners only and never change the value (a container that edits
    // several sliders with one drag).
    void SetDragIgnored(bool ignored) { mDragDisabled = ignored; }
    bool IsDragIgnored() const { return mDragDisabled; }
    void SetUnboundedDrag(bool unbounded) { mUnboundedDrag = unbounded; }
    bool IsUnboundedDrag() const { return mUnboundedDrag; }
    // "reverse": the slider shows 1 - the parameter's value.
    bool IsReversed() const { return mReverse; }

    // State read by kinds and features.
    float mGuiOldValueNormalized = 0.0f;
    int mDragParamId = -1;
    float mDragSensitivity = 0.0f;
    float mDragAnchorScreen = 0.0f;
    float mDragAnchorLocal = 0.0f;
    bool mIncrementalDrag = false;
    float mWheelOffset = 0.0f;
    bool mOutOfRange = false;
    float mSmoothWheelAccumulator = 0.0f;
    int mMouseHookEventKind = kDrag;
    float mLastReportedValue = -1.0f;
    float mFineResidue = 0.0f;
    ISliderTimerReset mResetTimer{*this};
    ISliderTimerHover mHoverTimer{*this};
    float mHoverLevel = 0.0f;
    bool mDragDisabled = false;
    bool mDragged = false;
    bool mButtonDown = false;       // from a press on the slider to its release
    bool mUnboundedActive = false;  // the press began an unbounded movement
    int mInitialHeight = 0;
    int mParamIdxToPaint = 0;
    float mLastPaintedValue = -1.0f;
    int mDisplayState = 0;
    int mLastParamId = -1;
    int mGestureParamId = -1;  // the parameter whose change gesture the press began
    int mClickDistance = 4;
    boost::signals2::signal<void(double, double)> mValueScaledChanged;
    boost::signals2::signal<void(int)> mMouseWheelMove;
    juce::Time mLastWheelEventTime{0};

private:
    friend class ISliderTimerReset;

    float ResidueAt(const MappingTools::MappedRange& range, float sliderValue) const;
    bool Snaps(int paramId);
    void CopyRangeOf(int paramId);
    void MoveInParent(float normalised);
    bool IsInactive() const { return !ReactsToMouse(); }
    // The parameter's MIDI-assignable is in a learn or assignment state: the mouse leaves it alone.
    bool IsLearning(int paramId);
    float AxisOf(juce::Point<float> point) const;
    // Where the pointer goes when an unbounded drag ends, in local coordinates.
    juce::Point<int> ReleasePointerPosition(const juce::MouseEvent& e);
    void ArmAutomaticReset();
    void RegisterSignalsAndSlots();
    void LogDrag(float result, float sensitivity, float mouseDiff, float offset) const;

    IPointerControl* mPointer = &JucePointerControl();
};

template <>
inline constexpr bool kSliderPartBuilt<ISlider> = true;

}  // namespace Velmara::JuceVelmaraLib
