#pragma once

#include "jucevelmaralib/src/debug/DebugComponentEditor.h"

namespace Velmara::JuceVelmaraLib::Debug {

// Shows the edited component's name and bounds in the rows "title", "x", "y", "w", "h" and moves it
// live: Return in a row applies x, y, w and h (each an expression, an empty row 0); a Shift-drag
// moves it inside its parent; the arrow keys nudge it by one pixel while the mover has the focus.
// Drags and arrows keep the component inside its parent (a component larger than its parent stays
// at 0) and record the place with a SmartComponent parent. Nothing is written to a file.
class SmartComponentMover : public DebugComponentEditor {
public:
    explicit SmartComponentMover(const std::string& name);
    ~SmartComponentMover() override;

    void UpdateFromComponent() override;
    void LayoutOwnedChildren() override;
    void MouseDown(DeclarativeUI::SmartComponent* component, const juce::MouseEvent& event) override;
    void MouseDragged(DeclarativeUI::SmartComponent* component, const juce::MouseEvent& event) override;
    bool keyPressed(const juce::KeyPress& key) override;
    void textEditorReturnKeyPressed(juce::TextEditor& entry) override;

private:
    bool IsRowEntry(const juce::TextEditor& entry) const;
    // Sets the edited component's place and records it with a SmartComponent parent.
    void PlaceEdited(juce::Point<int> position);

    DeclarativeUI::SmartComponent mTitle;
    juce::Point<int> mDragOrigin;
};

// The position clamped so that a component of that size stays inside the area: at most the area's
// size minus the component's, then at least 0.
juce::Point<int> ClampInside(juce::Point<int> position, juce::Rectangle<int> component,
                             juce::Rectangle<int> area);

}  // namespace Velmara::JuceVelmaraLib::Debug
