#pragma once

#include "jucevelmaralib/src/DeclarativeUI/IViewControlled.h"
#include "jucevelmaralib/src/UIBuilder/ComponentFactory.h"
#include "jucevelmaralib/src/widgets/ShapeScreens/Band.h"
#include "jucevelmaralib/src/widgets/ShapeScreens/MultiBandResponse.h"
#include "jucevelmaralib/src/widgets/classicsliders/DraggablePoint.h"

#include <memory>
#include <string>
#include <vector>

namespace Velmara::JuceVelmaraLib {

// The multi-band equaliser (element "multibandeq"): one "band" child per band ("type" LowShelf,
// HiShelf or Peak; "default-freq-mapping", "default-gain-mapping", "default-q-mapping"), each a
// draggable point over the product of the active bands' magnitudes on a log axis from
// "freq-mapping-min" to "freq-mapping-max" (10 .. 30000 Hz) and "gain-mapping-min" ..
// "gain-mapping-max" dB (-15 .. 15). A drag writes frequency and gain, a right drag (60 pixels per
// 0.1, down raises a boost's Q) or the wheel the Q, a double click resets the gain. "param": the
// edited band (one value per band) and the curve amount. Attributes: "grid-color",
// "line-thickness", "pretty-alpha-amount", "alpha-color", "freq-padding", "point-size",
// "circle-thickness", "circle-alpha" (the points' ring alpha factor) and the point style. Slots
// "SetPointsColor" and "SetAlphaColor" (hex texts).
class MultiBandEQ : public DeclarativeUI::SmartComponent,
                    public DeclarativeUI::IViewControlled,
                    public DraggablePoint::Owner,
                    public Band::Owner {
public:
    struct Look {
        juce::Colour gridColour{0xFF000000u};
        juce::Colour alphaColour{DraggablePoint::kUnsetColour};
        float lineThickness = 2.0f;
        float prettyAlpha = 0.4f;
        float frequencyPadding = 0.0f;
        float pointSize = 64.0f;
        float circleThickness = 2.0f;
        float circleAlpha = 0.6f;
    };

    MultiBandEQ(const std::string& title, DeclarativeUI::IParameterControllerGenerator* generator,
                const std::vector<int>& paramIds, MultiBand::FrequencyAxis frequencies,
                MultiBand::GainAxis gains);
    ~MultiBandEQ() override;

    // Throws CException for a bad axis, a bad band and an edited band parameter whose value count
    // is not the band count.
    static std::unique_ptr<DeclarativeUI::SmartComponent> Create(
        const DeclarativeUI::ComponentCreation& creation);

    void AddBand(int type, const std::vector<int>& ids, const std::vector<std::string>& names,
                 Band::DefaultMappings defaults);
    void SetLook(const Look& look) { mLook = look; }

    void LayoutOwnedChildren() override;
    void Draw(juce::Graphics& g) override;
    void UpdateViewFromModel(std::uint32_t paramId) override;
    void OnPointDragged(DraggablePoint& point, int index, int x, int y, const juce::MouseEvent& e) override;
    void OnPointPressed(DraggablePoint& point, int index, int x, int y, const juce::MouseEvent& e) override;
    void OnPointDoubleClicked(DraggablePoint& point, int index, const juce::MouseEvent& e) override;
    void OnPointMouseWheel(DraggablePoint& point, int index, const juce::MouseEvent& e,
                           const juce::MouseWheelDetails& wheel) override;
    void OnBandChanged(Band& band, int index) override;

    int GetBandCount() const { return static_cast<int>(mBands.size()); }
    Band& GetBand(int index) const { return *mBands.at(static_cast<std::size_t>(index)); }
    DraggablePoint& GetPoint(int index) const { return *mPoints.at(static_cast<std::size_t>(index)); }
    const std::vector<float>& GetResponse() const { return mResponse; }
    const MultiBand::FrequencyColumns& GetColumns() const { return mColumns; }
    const MultiBand::FrequencyAxis& GetFrequencyAxis() const { return mFrequencyAxis; }
    const MultiBand::GainAxis& GetGainAxis() const { return mGainAxis; }

private:
    void RegisterSlots();
    // Every point made size x size around its centre, with the circle thickness and alpha.
    void ResizePoints(int size);
    void UpdateResponse();
    void PlacePoint(int index);
    void UpdateSelection();
    float CurveAmount();
    juce::Path BuildCurvePath();
    void DrawGrid(juce::Graphics& g) const;
    void DrawFill(juce::Graphics& g, const juce::Path& curve) const;

    DeclarativeUI::IParameterControllerGenerator* mGenerator;
    Look mLook;
    MultiBand::FrequencyAxis mFrequencyAxis;
    MultiBand::GainAxis mGainAxis;
    std::vector<std::unique_ptr<Band>> mBands;
    std::vector<std::unique_ptr<DraggablePoint>> mPoints;
    MultiBand::FrequencyColumns mColumns;
    std::vector<float> mResponse;
    float mLastDragY = 0.0f;
};

}  // namespace Velmara::JuceVelmaraLib
