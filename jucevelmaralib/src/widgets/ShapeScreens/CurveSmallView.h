#pragma once

#include "jucevelmaralib/src/DeclarativeUI/IViewControlled.h"
#include "jucevelmaralib/src/SmartComponent/SmartComponent.h"
#include "jucevelmaralib/src/UIBuilder/ComponentFactory.h"
#include "jucevelmaralib/src/widgets/ShapeScreens/CurveViewModel.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace Velmara::JuceVelmaraLib {

// A read-only preview of a curve held by a data parameter as floats in [-1, 1] (element
// "curve-small-view"), in "color" (opaque white). Its "param" children are titled by role: "Curve"
// (required), "Remanence" (32 rows of moving positions with their history, drawn as fading trails
// in a lighter colour), "Quantization" (snaps the curve to a coarser grid), "Tracking" (a position
// whose passage leaves a fading highlight along the line) and "Active" (0 hides the tracked line).
class CurveSmallView : public DeclarativeUI::SmartComponent, public DeclarativeUI::IViewControlled {
public:
    enum Role : std::size_t { kCurve, kTracking, kRemanence, kQuantization, kActive, kRoles };

    CurveSmallView(const std::string& name, DeclarativeUI::IParameterControllerGenerator* generator,
                   const std::vector<int>& ids, const std::vector<std::string>& titles, juce::Colour colour);
    ~CurveSmallView() override;

    static std::unique_ptr<DeclarativeUI::SmartComponent> Create(
        const DeclarativeUI::ComponentCreation& creation);

    // Throws CException without a "Curve" parameter.
    void UpdateAfterChildrenLoading() override;
    void UpdateViewFromModel(std::uint32_t paramId) override;
    void Draw(juce::Graphics& g) override;

    // The curve block exists and still holds the point count; logged otherwise.
    bool IsCurveParamDataValid();
    void UpdateRemanence();

    const juce::Path& GetCurvePath() const { return mCurvePath; }
    const std::vector<juce::Path>& GetRemanencePaths() const { return mRemanencePaths; }
    const juce::Path& GetPositionDots() const { return mDots; }
    const juce::ColourGradient& GetTrackingGradient() const { return mGradient; }
    const CurveView::TrackingAges& GetTracking() const { return mTracking; }
    juce::Colour GetTrailColour() const { return mTrailColour; }
    int GetPointCount() const { return mPointCount; }

protected:
    // The quantization read again from its parameter.
    void UpdateQuantization();
    IParameterController* RoleController(Role role) { return FindBoundController(mRoleIds[role]); }
    int RoleId(Role role) const { return mRoleIds[role]; }
    float Step() const { return CurveView::QuantizationStep(mDivisor); }
    int ReferenceHeight() const { return mReferenceHeight; }
    juce::Colour CurveColour() const { return mColour; }
    juce::Path& CurvePath() { return mCurvePath; }
    const juce::Path& PositionDots() const { return mDots; }

private:
    std::vector<float> ReadFloats(Role role);
    // The trails and dots in pixels: x scaled to the width, dots scaled with the height.
    void StoreRemanence(const CurveView::Remanence& remanence);
    void UpdateGradient();

    juce::Path mCurvePath;
    std::vector<juce::Path> mRemanencePaths;
    juce::Path mDots;
    int mPointCount = 0;
    int mHistoryLength = 0;
    int mDivisor = 0;
    CurveView::TrackingAges mTracking;
    int mReferenceHeight = 0;
    juce::Colour mColour;
    juce::Colour mTrailColour;
    juce::ColourGradient mGradient;
    bool mActive = true;
    std::array<int, kRoles> mRoleIds;
};

}  // namespace Velmara::JuceVelmaraLib
