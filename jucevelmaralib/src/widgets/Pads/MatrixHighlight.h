#pragma once

#include "jucevelmaralib/src/SmartComponent/ISmartComponentListener.h"
#include "jucevelmaralib/src/SmartComponent/SmartComponent.h"
#include "jucevelmaralib/src/UIBuilder/ComponentFactory.h"

#include <memory>
#include <string>
#include <vector>

namespace Velmara::JuceVelmaraLib {

// The frame of a toggle matrix (element "matrixhighlight") around its MatrixLine children, which
// share the first line's geometry: it draws a vertical line at each of its "columns" centres and
// a horizontal one through each row in "color", and the column and row under the mouse, as its
// lines report it, twice as thick in "hl-color" while the mouse is over the matrix.
class MatrixHighlight : public DeclarativeUI::SmartComponent, public DeclarativeUI::ISmartComponentListener {
public:
    MatrixHighlight(const std::string& name, int columns, juce::Colour colour, juce::Colour highlightColour);

    static std::unique_ptr<DeclarativeUI::SmartComponent> Create(
        const DeclarativeUI::ComponentCreation& creation);

    // -1 when the mouse is over no column.
    int GetHoveredColumn() const { return mHoveredColumn; }
    int GetHoveredRowY() const { return mHoveredRowY; }
    bool IsHovered() const override { return mHovered; }
    const std::vector<int>& GetColumnCentres() const { return mColumnCentres; }

    void UpdateAfterChildrenLoading() override;
    void LayoutOwnedChildren() override;
    void Draw(juce::Graphics& g) override;
    void mouseEnter(const juce::MouseEvent& e) override;
    void mouseExit(const juce::MouseEvent& e) override;

    void MouseEntered(DeclarativeUI::SmartComponent* line, const juce::MouseEvent& e) override;
    void MouseExited(DeclarativeUI::SmartComponent* line, const juce::MouseEvent& e) override;
    void MouseMoved(DeclarativeUI::SmartComponent* line, const juce::MouseEvent& e) override;

private:
    int ColumnAt(float x) const;
    void DrawGrid(juce::Graphics& g, float thickness, float bottom) const;
    void DrawHovered(juce::Graphics& g, float thickness, float bottom) const;

    int mColumns;
    int mHoveredColumn = 0;
    int mHoveredRowY = 0;
    bool mHovered = false;
    float mStep = 0.0f;
    int mCellSize = 0;
    int mFirstX = 0;
    int mHalfCell = 0;
    std::vector<int> mColumnCentres;
    std::vector<int> mRowYs;
    juce::Colour mColour;
    juce::Colour mHighlightColour;
};

}  // namespace Velmara::JuceVelmaraLib
