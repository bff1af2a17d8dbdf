#pragma once

#include "jucevelmaralib/src/DeclarativeUI/IViewControlled.h"
#include "jucevelmaralib/src/SmartComponent/SmartComponent.h"
#include "jucevelmaralib/src/UIBuilder/ComponentFactory.h"
#include "jucevelmaralib/src/widgets/EnvelopeEditors/FunctionTracer.h"
#include "jucevelmaralib/src/widgets/ShapeScreens/AxisDrag.h"
#include "jucevelmaralib/src/widgets/ShapeScreens/LfoShape.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace Velmara::JuceVelmaraLib {

// The parameter roles of the LFO screen, bound by the titles of the element's parameters.
enum class LfoShapeRole {
    Shape,
    Symmetry,
    ShapeEdit,
    SymmetryEdit,
    Unipolar,
    Phase,
    Setting,
    Smooth,
    KeyTrack,
    Fade,
    PhaseFeedback,
    ValueFeedback,
    kCount
};

// One cycle of an LFO (element "lfoscreen"): a morph through "waveforms" (default "Sine,
// Triangle,Square,SampleAndHold") at "Shape", warped by "Symmetry", shifted by "Phase", smoothed
// by "Smooth" while "Setting" selects it, around a centre line ("unipolar" or the "Unipolar"
// role: at the bottom margin); the playing position "PhaseFeedback" (and the sample-and-hold level
// "ValueFeedback") as a marker of "feedback-type" in "feedback-color", "feedback-width",
// "feedback-point-size"; the "Fade" area in "fade-color" while shown (slots "DisplayFadeCurve",
// "HideFadeCurve"). Vertical drags write "ShapeEdit", horizontal ones "SymmetryEdit" (600 pixels
// for the range); an unbound role is not written. Also "draw-glow", "draw-snh", "draw-alpha",
// "line-thickness". More than 12 parameters throw "[LfoShapeScreen] Too many parameters.". Paints
// in Draw; through the function tracer when its view has an OpenGL context. Message thread only;
// RenderOpenGL runs under the message thread's lock.
class LfoShapeScreen : public DeclarativeUI::SmartComponent, public DeclarativeUI::IViewControlled {
public:
    using RoleIds = std::array<int, static_cast<std::size_t>(LfoShapeRole::kCount)>;

    LfoShapeScreen(const std::string& name, DeclarativeUI::IParameterControllerGenerator* generator,
                   const std::vector<int>& paramIds, const RoleIds& roles);
    static std::unique_ptr<DeclarativeUI::SmartComponent> Create(
        const DeclarativeUI::ComponentCreation& creation);

    void ReadExtraAttributes(const XmlNode& element, const XmlNode* style,
                             DeclarativeUI::SShared& shared) override;
    void UpdateAfterChildrenLoading() override;
    void UpdateViewFromModel(std::uint32_t paramId) override;
    void LayoutOwnedChildren() override;
    void mouseDown(const juce::MouseEvent& e) override;
    void mouseDrag(const juce::MouseEvent& e) override;
    void mouseUp(const juce::MouseEvent& e) override;
    void Draw(juce::Graphics& g) override;
    void RenderOpenGL() override;

    // The displayed cycle, rebuilt when something changed.
    const LfoShape& GetShape();
    int GetRoleId(LfoShapeRole role) const { return mRoles[static_cast<std::size_t>(role)]; }
    bool IsFadeShown() const { return mFadeShown; }

private:
    void ReadWaveforms(const XmlNode& element, const XmlNode* style, DeclarativeUI::SShared& shared);
    void ReadFeedback(const XmlNode& element, const XmlNode* style, DeclarativeUI::SShared& shared);
    // Stores v when it differs; true then.
    static bool Change(float& field, float value);
    void ReadSetting();
    bool UpdateShapeRole(LfoShapeRole role, float v);
    void UpdateOverlayRole(LfoShapeRole role, float v);
    juce::Colour CentreLineColour() const;
    void DrawCurve(juce::Graphics& g) const;
    void DrawFade(juce::Graphics& g) const;
    void RenderFade() const;
    void RequestFrame();
    void MarkShapeDirty();
    float RoleValue(LfoShapeRole role);
    void RebuildIfDirty();
    juce::Colour CurveColour() const;
    float CentreLineHeight() const;
    std::optional<float> PlayingPosition() const;
    std::optional<juce::Point<float>> FeedbackPoint() const;
    std::vector<juce::Point<float>> CurvePoints() const;
    FunctionTracerFrame TracerFrame() const;
    bool DrawsCurve() const;

    RoleIds mRoles;
    float mShapePosition = 0.0f;
    float mSymmetry = 0.5f;
    bool mUnipolar = false;
    std::vector<LfoWaveform> mWaveforms{LfoWaveform::Sine, LfoWaveform::Triangle, LfoWaveform::Square,
                                        LfoWaveform::SampleAndHold};
    float mPhaseFeedback = 0.0f;
    float mValueFeedback = 0.0f;
    float mPhase = 0.0f;
    int mSetting = 0;
    float mSmooth = 0.0f;
    float mFade = 0.0f;
    bool mFadeShown = false;
    juce::Colour mFadeColour{0xffffffffu};
    LfoWaveTable mTable;
    LfoShape mShape;
    bool mDrawGlow = true;
    bool mDrawSampleAndHold = true;
    float mTopMargin = 0.0f;
    float mCurveHeight = 1.0f;
    float mLineThickness = 1.0f;
    float mFeedbackWidth = -1.0f;
    juce::Colour mFeedbackColour{0xffffffffu};
    float mPointRadius = 0.05f;
    FeedbackType mFeedbackType = FeedbackType::Point;
    bool mShapeDirty = true;
    AxisDrag mDrag;
    FunctionTracer mTracer;
};

}  // namespace Velmara::JuceVelmaraLib
