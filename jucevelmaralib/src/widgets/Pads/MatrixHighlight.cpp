/*
 * Draws the grid of a toggle matrix and marks the column and row under the mouse. Layout measures
 * the child lines and stores column centres and row positions, which both hit testing and drawing
 * then use. Mouse reports from the lines arrive through the listener methods, while the
 * component's own mouse callbacks cover the area outside the lines; both set the same hover flag.
 */
#include "jucevelmaralib/src/widgets/Pads/MatrixHighlight.h"

#include "jucevelmaralib/src/graphics/AColour.h"
#include "jucevelmaralib/src/widgets/Pads/MatrixGeometry.h"

#include "declarativecore/XMLUtils.h"

#include <cmath>

namespace Velmara::JuceVelmaraLib {

// A negative count becomes 0, since it would turn into a huge size when cast. The centres are
// sized from mColumns, so mColumns has to stay declared first.
MatrixHighlight::MatrixHighlight(const std::string& name, int columns, juce::Colour colour,
                                 juce::Colour highlightColour)
    : SmartComponent(name),
      ISmartComponentListener(name),
      mColumns(std::max(0, columns)),
      mColumnCentres(static_cast<std::size_t>(mColumns)),
      mColour(colour),
      mHighlightColour(highlightColour)
{}

std::unique_ptr<DeclarativeUI::SmartComponent> MatrixHighlight::Create(
    const DeclarativeUI::ComponentCreation& creation)
{
    const XmlNode& node = creation.node;
    const XmlAttribute* columns = FindStyledAttribute(nullptr, &node, "columns");
    const auto colour = [&](const char* name) {
        const XmlAttribute* attribute = FindStyledAttribute(nullptr, &node, name);
        return attribute == nullptr ? juce::Colour()
                                    : AColour::ColourFromXmlAttribute(attribute, creation.shared);
    };
    // Without "columns" the count is 0 and Draw paints nothing; text that is no number makes
    // std::stoi throw. A missing colour is the default, transparent one.
    return std::make_unique<MatrixHighlight>(
        creation.title, columns == nullptr ? 0 : std::stoi(std::string(xml_tools::ValueOf(*columns))),
        colour("color"), colour("hl-color"));
}

void MatrixHighlight::UpdateAfterChildrenLoading()
{
    // The rows can be measured only now that the child lines exist.
    LayoutOwnedChildren();
}

void MatrixHighlight::LayoutOwnedChildren()
{
    // Runs first, because the children's bounds are read right below.
    SmartComponent::LayoutOwnedChildren();
    mRowYs.resize(GetOwnedChildCount());
    if (mRowYs.empty())
        return;
    const juce::Rectangle<int> first = GetOwnedChildAt(0)->getBounds();
    mFirstX = first.getX();
    mCellSize = first.getHeight();
    mHalfCell = first.getHeight() / 2;
    mStep = MatrixHighlightStep(first.getWidth(), first.getHeight(), mColumns);
    for (std::size_t i = 0; i < mRowYs.size(); ++i)
        mRowYs[i] = GetOwnedChildAt(i)->getY();
    for (std::size_t i = 0; i < mColumnCentres.size(); ++i)
        mColumnCentres[i] = mCellSize / 2 + static_cast<int>(static_cast<float>(i) * mStep) + mFirstX;
}

// Takes the first centre within half a rounded step. With a step of 10, x = 33 is 8 from centre 25
// and 2 from 35, so column 3; x = 30 is 5 from both and goes to column 2.
int MatrixHighlight::ColumnAt(float x) const
{
    const float reach = std::round(mStep) * 0.5f;
    for (std::size_t d = 0; d < mColumnCentres.size(); ++d)
        if (std::abs(x - static_cast<float>(mColumnCentres[d])) <= reach)
            return static_cast<int>(d);
    return -1;
}

void MatrixHighlight::MouseEntered(DeclarativeUI::SmartComponent*, const juce::MouseEvent&)
{
    mHovered = true;
}

void MatrixHighlight::MouseExited(DeclarativeUI::SmartComponent*, const juce::MouseEvent&)
{
    mHovered = false;
}

void MatrixHighlight::MouseMoved(DeclarativeUI::SmartComponent* line, const juce::MouseEvent& e)
{
    const int column = ColumnAt(e.position.x);
    const int rowY = line == nullptr ? mHoveredRowY : line->getY();
    // Moves within the same cell cost no repaint.
    if (column != mHoveredColumn || rowY != mHoveredRowY) {
        mHoveredColumn = column;
        mHoveredRowY = rowY;
        repaint();
    }
    SmartComponent::mouseMove(e);
}

void MatrixHighlight::mouseEnter(const juce::MouseEvent& e)
{
    mHovered = true;
    repaint();
    SmartComponent::mouseEnter(e);
}

void MatrixHighlight::mouseExit(const juce::MouseEvent& e)
{
    mHovered = false;
    repaint();
    SmartComponent::mouseExit(e);
}

void MatrixHighlight::Draw(juce::Graphics& g)
{
    if (mColumnCentres.empty() || mRowYs.empty())
        return;
    const float thickness = static_cast<float>(getHeight()) * 0.005f;
    // Vertical lines stop at the middle of the last row: for a row at y 30 with cells of 10, at
    // 35.
    const auto bottom = static_cast<float>(mRowYs.back() + mHalfCell);
    DrawGrid(g, thickness, bottom);
    // Drawn after the grid so that the thicker lines cover the grid's own.
    DrawHovered(g, 2.0f * thickness, bottom);
}

void MatrixHighlight::DrawGrid(juce::Graphics& g, float thickness, float bottom) const
{
    const auto width = static_cast<float>(getWidth());
    g.setColour(mColour);
    for (const int x : mColumnCentres)
        g.drawLine(static_cast<float>(x), 0.0f, static_cast<float>(x), bottom, thickness);
    for (const int y : mRowYs) {
        const auto row = static_cast<float>(y + mCellSize / 2);
        g.drawLine(0.0f, row, width, row, thickness);
    }
}

void MatrixHighlight::DrawHovered(juce::Graphics& g, float thickness, float bottom) const
{
    // Once the mouse has left, the last column and row are kept but drawn with alpha 0, which
    // leaves the grid visible.
    g.setColour(mHovered ? mHighlightColour : juce::Colour(0x00FFFFFFu));
    // Column -1, between or beyond the centres, draws no vertical line, while the row is still
    // marked.
    if (mHoveredColumn >= 0 && static_cast<std::size_t>(mHoveredColumn) < mColumnCentres.size()) {
        const auto x = static_cast<float>(mColumnCentres[static_cast<std::size_t>(mHoveredColumn)]);
        g.drawLine(x, 0.0f, x, bottom, thickness);
    }
    const auto row = static_cast<float>(mHoveredRowY + mCellSize / 2);
    g.drawLine(0.0f, row, static_cast<float>(getWidth()), row, thickness);
}

}  // namespace Velmara::JuceVelmaraLib
