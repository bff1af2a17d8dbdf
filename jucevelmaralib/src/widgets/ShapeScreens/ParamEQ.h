#pragma once

#include "jucevelmaralib/src/DeclarativeUI/IViewControlled.h"
#include "jucevelmaralib/src/UIBuilder/ComponentFactory.h"
#include "jucevelmaralib/src/widgets/ShapeScreens/EqEditorSupport.h"
#include "jucevelmaralib/src/widgets/classicsliders/DraggablePoint.h"

#include <memory>
#include <string>
#include <vector>

namespace Velmara::JuceVelmaraLib {

// The five-band parametric equaliser (element "param-eq"): a low shelf, three peaks and a high
// shelf on the "param" list (frequency, gain, [Q,] switch per band; 18 entries, a 19th is the
// selected band written as band x 0.25), each a draggable point over the summed response on a
// 12 Hz .. 20 kHz log axis of +-30 dB. A drag writes frequency and gain, a right drag a peak's Q,
// a double click resets the gain to 0 dB. Attributes: see ParamEQAttributes ("freq-lines" 1).
class ParamEQ : public DeclarativeUI::SmartComponent,
                public DeclarativeUI::IViewControlled,
                public DraggablePoint::Owner {
public:
    static constexpr int kBandCount = 5;
    static constexpr std::size_t kParamCount = 18;

    // Throws CException for fewer than 18 parameters and std::runtime_error for "freq-lines" < 1.
    ParamEQ(const std::string& name, DeclarativeUI::IParameterControllerGenerator* generator,
            const ParamEQAttributes& attributes, const std::vector<int>& paramIds);
    ~ParamEQ() override;

    // Throws CException for a "pin-image" that cannot be found.
    static std::unique_ptr<DeclarativeUI::SmartComponent> Create(
        const DeclarativeUI::ComponentCreation& creation);
    static ParamEQAttributes GetParamEQAttribute(const XmlNode& node, DeclarativeUI::SShared& shared);

    void UpdateAfterChildrenLoading() override;
    void LayoutOwnedChildren() override;
    void Draw(juce::Graphics& g) override;
    void UpdateViewFromModel(std::uint32_t paramId) override;
    void OnPointDragged(DraggablePoint& point, int index, int x, int y, const juce::MouseEvent& e) override;
    void OnPointPressed(DraggablePoint& point, int index, int x, int y, const juce::MouseEvent& e) override;
    void OnPointDoubleClicked(DraggablePoint& point, int index, const juce::MouseEvent& e) override;
    // Marks the band's point and writes band x 0.25 to the selection parameter; nothing without one
    // or for a band beyond 4.
    virtual void SelectBand(int band);

    int GetPointSize() const;
    DraggablePoint& GetPoint(int band) const { return *mPoints.at(static_cast<std::size_t>(band)); }
    int GetSelectedBand() const { return mSelected; }
    const ParamEq::BandState& GetBand(int band) const { return mBands.at(static_cast<std::size_t>(band)); }
    const juce::Path& GetCurvePath() const { return mCurvePath; }
    const juce::Path& GetAreaPath() const { return mAreaPath; }
    ParamEq::CurveBox GetCurveBox() const;

private:
    void ReadDisplayRange(ParamEq::BandState& band);
    void CreatePoints();
    void UpdateBandPoint(int band);
    void UpdateResponsePath();
    void WriteParam(int position, float value);
    float LineScale() const;
    void DrawCurve(juce::Graphics& g) const;
    void DrawFrequencyGrid(juce::Graphics& g) const;
    // The frequency labels' colour: the text colour when the widget has one, else the grid colour.
    juce::Colour FrequencyLabelColour() const;
    void DrawLevelGrid(juce::Graphics& g) const;
    // Where the label of frequency line i (of x and a text so wide) goes.
    juce::Rectangle<int> FrequencyLabelBox(int i, float x, float textWidth, float fontHeight) const;

    std::vector<int> mIds;
    ParamEQAttributes mAttributes;
    std::vector<ParamEq::BandState> mBands;
    std::vector<std::unique_ptr<DraggablePoint>> mPoints;
    int mSelectionId = -1;
    int mSelected = 0;
    bool mApplyingSelection = false;  // the selection follows its parameter: nothing written back
    float mPressedQ = 0.5f;
    juce::Colour mGridColour;
    juce::Path mCurvePath;
    juce::Path mAreaPath;
    int mReferenceHeight = 0;
};

}  // namespace Velmara::JuceVelmaraLib
