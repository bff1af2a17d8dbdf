#pragma once

#include "jucevelmaralib/src/widgets/EnvelopeEditors/LoopableMultipointEnvelopEditor.h"
#include "jucevelmaralib/src/widgets/EnvelopeEditors/MsegPointCentres.h"
#include "jucevelmaralib/src/widgets/EnvelopeEditors/MsegRegeneration.h"

#include <memory>
#include <string>
#include <vector>

namespace Velmara::JuceVelmaraLib {

// A multi-segment editor (elements "msegregen-envelope" over the plain editor and
// "msegregen-loopable-envelope" over the loopable one) with three more features, each driven by a
// parameter found by name: "Regen On" switches a random variation on (MsegRegeneration), an entry
// containing "Regen Amount" morphs the points towards it while on and visible, and "Drawing Tool"
// (discrete) picks a tool that rewrites the grid cell under the mouse as four points: 1 flat, 2 a
// ramp up, 3 a ramp down, any other non-zero index a drop to zero; 0 leaves the usual editing.
// Cells are the columns of the editor's grid ("grid-size"); the first cell starts at the bottom
// and the last keeps the envelope's end. A right drag marks a band whose points (never the first)
// are removed on release. Attribute: "cursor-color" (default ffffffff) of the band and the cursors.
template <class Editor>
class MsegRegenDrawingFeature : public Editor {
public:
    MsegRegenDrawingFeature(const std::string& name, DeclarativeUI::IParameterControllerGenerator* generator,
                            const std::vector<int>& paramIds, IPresetManager* presetManager);

    static std::unique_ptr<DeclarativeUI::SmartComponent> Create(
        const DeclarativeUI::ComponentCreation& creation);
    // The editor's attributes, then the three parameters and "cursor-color".
    void InitFromNode(const XmlNode& node, DeclarativeUI::SShared& shared);

    void UpdateViewFromModel(std::uint32_t paramId) override;
    void UpdateAfterChildrenLoading() override;
    void mouseDown(const juce::MouseEvent& e) override;
    void mouseDrag(const juce::MouseEvent& e) override;
    void mouseUp(const juce::MouseEvent& e) override;
    void DrawOverlay(juce::Graphics& g) override;

    const MsegRegeneration& GetRegeneration() const { return mRegeneration; }
    int GetTool() const { return mTool; }
    juce::Rectangle<int> GetBand() const { return {mBandX, 0, mBandWidth, this->getHeight()}; }
    const std::vector<juce::Point<int>>& GetCentres() const { return mCentres.Get(); }

private:
    void FindFeatureParams();
    void OnRegenOnChanged();
    void OnRegenAmountChanged();
    void OnToolChanged();
    void ApplyLevels(const std::vector<float>& levels);
    std::vector<float> Levels() const;
    // Rewrites the cell under pixel (x, y) with the tool's shape.
    void DrawAt(int x, int y);
    std::vector<int> SetUpCell(const MsegCell& cell, int columns);
    std::vector<int> CellPoints(const MsegCell& cell) const;
    std::vector<std::pair<int, int>> CentrePairs() const;
    void FitToFourPoints(std::vector<int>& points, int left);
    void RemoveBandPoints();
    void RestoreCursor();
    juce::MouseCursor MakeCursor(juce::juce_wchar glyph) const;

    MsegPointCentres mCentres{*this};
    MsegRegeneration mRegeneration;
    int mRegenOnPosition = -1;
    int mRegenAmountPosition = -1;
    int mToolPosition = -1;
    int mTool = 0;
    int mLastCell = -1;
    std::vector<int> mCellPoints;  // the last cell's points, in index order
    int mPressX = 0;
    int mBandX = 0;
    int mBandWidth = 0;
    juce::Colour mCursorColour{0xFFFFFFFF};
    juce::MouseCursor mDrawingCursor;
    juce::MouseCursor mBandCursor;
};

extern template class MsegRegenDrawingFeature<BasicMultiPointEnvelopEditor>;
extern template class MsegRegenDrawingFeature<LoopableMultipointEnvelopEditor>;

}  // namespace Velmara::JuceVelmaraLib
