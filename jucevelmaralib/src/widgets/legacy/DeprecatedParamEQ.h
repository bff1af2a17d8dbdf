#pragma once

#include "jucevelmaralib/src/DeclarativeUI/IViewControlled.h"
#include "jucevelmaralib/src/SmartComponent/SmartComponent.h"
#include "jucevelmaralib/src/UIBuilder/ComponentFactory.h"
#include "jucevelmaralib/src/widgets/ShapeScreens/EqEditorSupport.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace Velmara::JuceVelmaraLib {

// The older four-band parametric equaliser, built for "param-eq" in the builder's compatibility
// mode: a low shelf, two peaks and a high shelf on 14 parameters, over "min-freq" .. "max-freq"
// (12 .. 20000 Hz, both or neither) and +-40 dB. It draws its own markers (a numbered circle or the
// "pin-image") and grabs the nearest one under the press; a drag writes frequency and gain, a right
// drag a peak's Q, inside one change gesture per press. "min1".."max4" give the bands' display
// ranges in Hz; "freq-lines" defaults to 11. With "draw-grid" the grid takes label room at the
// left and the bottom.
class DeprecatedParamEQ : public DeclarativeUI::SmartComponent, public DeclarativeUI::IViewControlled {
public:
    static constexpr int kBandCount = 4;
    static constexpr std::size_t kParamCount = 14;

    struct Attributes {
        ParamEQAttributes common;
        int minFrequency = 12;
        int maxFrequency = 20000;
        std::array<ParamEq::DisplayRange, kBandCount> ranges;
    };

    // Throws CException for fewer than 14 parameters.
    DeprecatedParamEQ(const std::string& name, DeclarativeUI::IParameterControllerGenerator* generator,
                      const Attributes& attributes, const std::vector<int>& paramIds);
    ~DeprecatedParamEQ() override;

    static std::unique_ptr<DeclarativeUI::SmartComponent> Create(
        const DeclarativeUI::ComponentCreation& creation);
    // Throws CException for one of "min-freq" and "max-freq" alone, a span that is not
    // 0 < "min-freq" < "max-freq" (at least twice as high) and "freq-lines" below 1.
    static Attributes GetParamEQAttribute(const XmlNode& node, DeclarativeUI::SShared& shared);

    void UpdateAfterChildrenLoading() override;
    void LayoutOwnedChildren() override;
    void Draw(juce::Graphics& g) override;
    void UpdateViewFromModel(std::uint32_t paramId) override;
    void mouseDown(const juce::MouseEvent& e) override;
    void mouseDrag(const juce::MouseEvent& e) override;
    void mouseUp(const juce::MouseEvent& e) override;

    // The band held (0 .. 3), -1 when none.
    int GetGrabbedBand() const { return mGrabbed; }
    juce::Point<int> GetMarker(int band) const;
    const ParamEq::BandState& GetBand(int band) const { return mBands.at(static_cast<std::size_t>(band)); }
    const juce::Path& GetCurvePath() const { return mCurvePath; }
    ParamEq::CurveBox GetCurveBox() const;
    const ParamEq::FrequencyTable& GetTable() const { return mTable; }

private:
    struct Insets {
        float left, right, top, bottom;
    };
    Insets GetInsets() const;
    int FindNearestBand(juce::Point<float> pointer) const;
    float GrabLimit() const;
    void Edit(const juce::MouseEvent& e);
    void WriteParam(int position, float value);
    void ForGrabbedParams(bool begin);
    float LineScale() const;
    void DrawGrid(juce::Graphics& g) const;
    void DrawFrequencyGrid(juce::Graphics& g) const;
    // Where the label of frequency line i at x goes.
    juce::Rectangle<int> FrequencyLabelBox(int i, int x) const;
    void DrawLevelGrid(juce::Graphics& g) const;
    void DrawArea(juce::Graphics& g) const;
    void DrawMarkers(juce::Graphics& g) const;

    std::vector<int> mIds;
    Attributes mAttributes;
    ParamEq::FrequencyTable mTable;
    std::vector<ParamEq::BandState> mBands;
    juce::Colour mGridColour;
    juce::Path mCurvePath;
    juce::Path mAreaPath;
    int mGrabbed = -1;
    float mPressedQ = 0.5f;
    int mReferenceHeight = 0;
    int mPinHeight = 0;
};

}  // namespace Velmara::JuceVelmaraLib
