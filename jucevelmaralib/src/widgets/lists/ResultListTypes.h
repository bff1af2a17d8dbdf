#pragma once

#include "declarativecore/BasicShared.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <string>
#include <utility>
#include <vector>

namespace Velmara::JuceVelmaraLib {

class Button;
namespace DeclarativeUI {
class SmartComponent;
}

// The rows a result list shows.
class ISRows {
public:
    virtual ~ISRows() = default;
    virtual int GetRowCount() const = 0;
    // Empty for a row outside 0..count - 1.
    virtual std::string GetCellText(int row, int column) const = 0;
};

// Rows of a record type kept by the list itself: the owner replaces them as a whole, then calls
// RowsChanged. The texts of a record stay the deriving list's choice.
template <typename Row>
class SRows : public ISRows {
public:
    int GetRowCount() const override { return static_cast<int>(mRows.size()); }
    // Null outside 0..count - 1.
    const Row* FindRow(int row) const
    {
        return row >= 0 && row < GetRowCount() ? &mRows[static_cast<std::size_t>(row)] : nullptr;
    }
    const std::vector<Row>& GetRows() const { return mRows; }
    void SetRows(std::vector<Row> rows) { mRows = std::move(rows); }
    // Called by the owner after SetRows.
    virtual void RowsChanged() {}

protected:
    std::vector<Row>& MutableRows() { return mRows; }

private:
    std::vector<Row> mRows;
};

// A column of a result list or of its header; the header's buttons and component stay null in a list.
struct ResultListColumn {
    Button* sortButton = nullptr;
    Button* titleButton = nullptr;
    DeclarativeUI::SmartComponent* headerComponent = nullptr;
    bool ascending = true;
    int selectedTitle = 0;
    std::string title;
    std::vector<std::string> titles;
    float relativeWidth = 0.0f;
    float relativeInset = 0.0f;
    int justification = juce::Justification::centredLeft;
    int width = 0;
    int x = 0;
    int textX = 0;
    int textWidth = 0;

    // The titles offered by the title button; a non-empty list selects its first entry.
    void SetTitles(const std::vector<std::string>& choices);
};

// Widths and places of the columns in `available` pixels from `startX`.
void ScaleColumns(std::vector<ResultListColumn>& columns, int available, int startX);

// What the XML of a result list or its header gives both.
struct ResultListAttributes {
    juce::Colour titleColour;
    juce::Colour headerColour;
    juce::Colour barColour;
    std::string fontTitle;
    std::string font;
    float fontSizeTitle = 0.0f;
    float fontSize = 0.0f;
    float scrollbarWidth = 0.0f;
    float rowHeight = 0.0f;
    float paddingX = 0.0f;
    juce::Colour bgHoverColour;
    juce::Colour bgActiveColour;
    juce::Colour textHoverColour;
    juce::Colour textActiveColour;
    juce::Colour textGreyColour;
    std::string nonClickableIcon;
    bool displayTitle = true;
};

// A slot of the owner that sets the colour from a text parsed like an XML colour value, then repaints.
void RegisterColourSlot(DeclarativeUI::SmartComponent& owner, const std::string& name, juce::Colour& colour);

// Reads the attributes (through the node's predefined style); a missing required one throws.
void SetResultListAttributes(const XmlNode& node, ResultListAttributes& out, BasicShared& shared,
                             const std::string& componentName);

}  // namespace Velmara::JuceVelmaraLib
