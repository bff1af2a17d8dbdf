#pragma once

#include "jucevelmaralib/src/DeclarativeUI/IViewControlled.h"
#include "jucevelmaralib/src/SmartComponent/SmartComponent.h"
#include "jucevelmaralib/src/widgets/classicsliders/TimerReset.h"
#include "jucevelmaralib/src/widgets/sliders/PointerControl.h"

#include "basictools/math/mapping/MappedRange.h"
#include "declarativecore/SShared.h"

#include <boost/signals2.hpp>

#include <memory>
#include <optional>
#include <string>

namespace Velmara::JuceVelmaraLib {

namespace DeclarativeUI {
class IMidiAssignmentManager;
}

// The settings of a classic slider, read from its element by Slider::ReadSliderAttributes.
struct SliderAttribute {
    std::string image;
    int imageNb = 0;
    int style = 0;
    std::optional<MappingTools::MappedRange> mappedRange;  // the element's own range
    int precision = -1;
    int finePrecision = -1;
    int automaticResetMs = -1;
    int faderCursorSize = 0;
    bool styleReverse = false;
    int discreteValueOffset = 0;
    float origin = 0.0f;
    bool fineTune = true;
    bool followMouse = false;
    bool unboundedDrag = true;  // "unbounded-drag": the pointer is freed from the screen while dragging
    bool circular = false;
    bool showGhost = false;
    float innerWidth = 1.0f;
    int shiftPx = 0;
    int croppingMin = 0;
    int croppingMax = 0;
};

// The classic slider of the GUI XML (element "knob"): one parameter shown in one of nine styles
// (an image-strip knob, faders with a cursor image, bars, a draggable number with an inline editor,
// a draggable glyph), dragged with fixed pixel ranges (250 pixels for the whole range, 4000 in fine
// mode), faders and bars jumping to a press outside their cursor, an optional stepped drag and an
// automatic return to the default after a release. It works on the displayed value d (the
// parameter's normalised value, 1 - value with "style-reverse") and writes only through SetValue,
// which writes every bound parameter.
class Slider : public DeclarativeUI::SmartComponent,
               public DeclarativeUI::IViewControlled,
               public juce::TextEditor::Listener {
public:
    enum Style : int {
        kRotaryKnob = 0,
        kVerticalFader = 1,
        kVerticalBar = 2,
        kVerticalFaderAndBar = 3,
        kHorizontalFader = 4,
        kHorizontalBar = 5,
        kHorizontalFaderAndBar = 6,
        kDraggableText = 7,
        kDraggableIcon = 8,
    };

    // Binds the default parameter; a discrete-value offset on a continuous parameter throws.
    Slider(const std::string& title, const SliderAttribute& attributes,
           DeclarativeUI::IParameterControllerGenerator* generator, int defaultParamId);
    ~Slider() override;

    // The creator of "knob"; a failure destroys the half-built slider and reaches the builder.
    static std::unique_ptr<Slider> Create(const XmlNode* node, const std::string& title,
                                          DeclarativeUI::IMidiAssignmentManager* midiManager,
                                          DeclarativeUI::SShared* shared);
    static SliderAttribute ReadSliderAttributes(const XmlNode* node, DeclarativeUI::SShared& shared);
    // The mapping an element's own range starts from, "mapping" replacing it: "linear".
    static const std::string& DefaultMappingName();

    // The only path by which the slider writes: snaps continuous values to the display precision
    // (keeping the fine digits), quantises discrete ones, writes every parameter and emits.
    virtual void SetValue(const float& displayedValue);
    // Pixels of drag for the whole range; also chooses fine mode.
    virtual float GetDragRange(const juce::MouseEvent& e);
    float ToDisplayValue(float normalised);
    float GetDisplayedValue() { return ToDisplayValue(GetParamController(-1)->GetNormalizedValue()); }
    // Opens (once) or closes (once) the parameter's gesture, for widgets that drive the slider.
    void SetGestureActive(bool open);
    bool IsGestureActive() const { return mGestureOpen; }
    // Set, the slider leaves presses and drags to its listeners and never changes its value
    // itself (a container that edits several sliders with one drag).
    void SetDragIgnored(bool ignored) { mDragIgnored = ignored; }
    bool IsDragIgnored() const { return mDragIgnored; }
    void SetUnboundedDrag(bool unbounded) { mUnboundedDrag = unbounded; }
    bool IsUnboundedDrag() const { return mUnboundedDrag; }
    // The inline value editor of kDraggableText.
    void ShowValueEditor(bool show);

    juce::Rectangle<int> GetFaderCursorBounds(float displayedValue, const juce::Image& cursor) const;
    void SetPointerControl(IPointerControl& pointer) { mPointer = &pointer; }

    Style GetStyle() const { return mStyle; }
    int GetFrameIndex() const { return mFrameIndex; }
    int GetGhostFrameIndex() const { return mGhostFrameIndex; }
    int GetImageNb() const { return mImageNb; }
    float GetInnerWidth() const { return mInnerWidth; }
    int GetNbDiscreteValues() const { return mNbDiscreteValues; }
    float GetFineResidue() const { return mFineResidue; }
    const MappingTools::MappedRange& GetRange() const { return mMappedRange; }
    juce::TextEditor* GetValueEditor() const { return mValueEditor.get(); }
    bool HasFocusedColours() const { return mFocusedBgColour != kNoColour; }
    bool IsTypeValue() const { return mTypeValue; }

    void mouseDown(const juce::MouseEvent& e) override;
    void mouseDrag(const juce::MouseEvent& e) override;
    void mouseUp(const juce::MouseEvent& e) override;
    void mouseDoubleClick(const juce::MouseEvent& e) override;
    bool hitTest(int x, int y) override;
    void inputAttemptWhenModal() override;

    void UpdateAfterChildrenLoading() override;
    void Draw(juce::Graphics& g) override;
    void LayoutOwnedChildren() override;
    void FitSizeToImage(const std::string& attribute) override;

    bool RegisterSignalOnDemand(const std::string& name) override;
    void UpdateViewFromModel(std::uint32_t paramId) override;
    void ParamValueChanged(int paramId, float value) override;
    void GetParamValueAsString(std::string& text, int paramId) override;

    void textEditorReturnKeyPressed(juce::TextEditor& editor) override;
    void textEditorEscapeKeyPressed(juce::TextEditor& editor) override;
    void textEditorFocusLost(juce::TextEditor& editor) override;

protected:
    static constexpr std::uint32_t kNoColour = 0x00FFFFFF;

    // Reads the element's parameters and settings and constructs a slider of class T on them.
    template <typename T>
    static std::unique_ptr<T> Construct(const XmlNode* node, const std::string& title,
                                        DeclarativeUI::SShared& shared,
                                        DeclarativeUI::ParametersAttributes& parameters,
                                        SliderAttribute& attributes)
    {
        DeclarativeUI::ReadParametersAttributes(*node, parameters, title, shared, "param");
        attributes = ReadSliderAttributes(node, shared);
        return std::make_unique<T>(title, attributes, shared.controllerGenerator, parameters.paramId);
    }
    // Reads what the classic creator reads after construction: the image, the focused colours and
    // "type-value" (with `readEditorAttributes`), the size, then binds. `what` names the widget in
    // the image errors ("slider", "double slider").
    void InitFromElement(const XmlNode& node, const XmlNode* style, const SliderAttribute& attributes,
                         const DeclarativeUI::ParametersAttributes& parameters,
                         DeclarativeUI::IMidiAssignmentManager* midiManager, DeclarativeUI::SShared& shared,
                         const std::string& what, bool readEditorAttributes);
    // Rebinds every listed parameter (the default one staying the main one), MIDI and the tooltip.
    void Bind(const XmlNode& node, const DeclarativeUI::ParametersAttributes& parameters,
              DeclarativeUI::IMidiAssignmentManager* midiManager, DeclarativeUI::SShared& shared);
    void LoadImage(const std::string& path, const std::string& what);
    bool IsInactive() const { return !ReactsToMouse(); }
    bool IsLearning() { return GetMidiAssignable(-1).IsLearning(); }
    // The frame (1-based) of a displayed value in a strip of mImageNb frames.
    int FrameOf(float displayedValue) const;
    // Reads the main parameter's discreteness into mNbDiscreteValues (continuous: `continuous`).
    void ReadDiscreteness(int continuous);

    void DrawStripFrame(juce::Graphics& g, const std::string& attribute);
    void DrawFaderCursor(juce::Graphics& g, float d);
    void DrawVerticalBar(juce::Graphics& g, float d);
    void DrawHorizontalBar(juce::Graphics& g, float d);
    void DrawDraggableText(juce::Graphics& g);
    void DrawDraggableIcon(juce::Graphics& g, float d);
    // Draws the image again with its alpha filled in the learn colour when the main parameter is
    // in a learn or assignment state.
    void DrawLearnTint(juce::Graphics& g, const juce::Image& image, juce::Rectangle<int> area);
    void DrawHoverTint(juce::Graphics& g, const juce::Image& image, juce::Rectangle<int> area);
    static void DrawImageFilled(juce::Graphics& g, const juce::Image& image, juce::Rectangle<int> area,
                                juce::Colour colour);
    bool IsVertical() const;
    bool IsHorizontal() const;
    juce::Point<int> ReleasePointerPosition(float d) const;

    Style mStyle = kRotaryKnob;
    int mImageNb = 0;
    bool mStyleReverse = false;
    bool mCircular = false;
    int mFaderCursorSize = 0;
    bool mFineTune = true;
    bool mFollowMouse = false;
    bool mUnboundedDrag = true;
    bool mDragIgnored = false;
    bool mUnboundedActive = false;  // the press began an unbounded movement
    int mDiscreteValueOffset = 0;
    float mOrigin = 0.0f;
    bool mShowGhost = false;
    float mInnerWidth = 1.0f;
    int mShiftPx = 0;
    int mCroppingMin = 0;
    int mCroppingMax = 0;
    MappingTools::MappedRange mMappedRange;
    int mNbDiscreteValues = -1;
    int mNbDiscretizationSteps = -1;
    float mGuiOldValueNormalized = 0.0f;
    float mMouseAnchorX = 0.0f;
    float mMouseAnchorY = 0.0f;
    bool mDragged = false;
    float mFineResidue = 0.0f;
    bool mFineActive = false;
    int mFrameIndex = 1;
    float mGhostValue = -1.0f;
    int mGhostFrameIndex = 1;
    int mLoadHeight = 0;
    std::unique_ptr<juce::TextEditor> mValueEditor;
    bool mEditorListened = false;
    std::uint32_t mFocusedBgColour = kNoColour;
    std::uint32_t mFocusedBorderColour = kNoColour;
    bool mTypeValue = false;
    bool mGestureOpen = false;
    std::unique_ptr<boost::signals2::signal<void(double, double)>> mValueScaledChanged;
    TimerReset mTimerReset{*this};
    IPointerControl* mPointer = &JucePointerControl();
};

}  // namespace Velmara::JuceVelmaraLib
