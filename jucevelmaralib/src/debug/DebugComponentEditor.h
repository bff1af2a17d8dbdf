#pragma once

#include "jucevelmaralib/src/SmartComponent/ISmartComponentListener.h"
#include "jucevelmaralib/src/SmartComponent/SmartComponent.h"
#include "jucevelmaralib/src/debug/ComponentAttributeEditor.h"

#include <memory>
#include <string>
#include <vector>

namespace Velmara::JuceVelmaraLib::Debug {

// The base of the tools that work on the component picked in the debug window: it keeps that
// component (not owned), listens to it and owns the rows that show its properties.
class DebugComponentEditor : public DeclarativeUI::ISmartComponentListener,
                             public DeclarativeUI::SmartComponent,
                             public juce::TextEditor::Listener {
public:
    explicit DebugComponentEditor(const std::string& name);
    ~DebugComponentEditor() override;

    // Null while something is edited stops listening to it; a component becomes the edited one and
    // is listened to. The rows are refreshed either way. Replacing one component by another does not
    // stop listening to the first: clear first.
    void SetEditedComponent(DeclarativeUI::SmartComponent* component);
    // For a component being destroyed: forgets it without touching it and empties the rows.
    void ForgetEditedComponent();
    // The edited component's destruction: forgotten as above.
    void ComponentDeleted(DeclarativeUI::SmartComponent* component) override;
    DeclarativeUI::SmartComponent* GetEditedComponent() const { return mEdited; }

    // The first row of that exact name; null when none.
    ComponentAttributeEditor* FindAttributeEditor(const std::string& name) const;
    // Sets the named row's text (its listeners hear it); nothing for an unknown name.
    void SetAttributeText(const std::string& name, const std::string& text);
    // The named row's text as an arithmetic expression, truncated toward zero; 0 for an unknown
    // row or an empty text. A text that is no expression throws CException.
    int GetAttributeValue(const std::string& name) const;

    // Copies the edited component's properties into the rows (empties them without one).
    virtual void UpdateFromComponent() = 0;

protected:
    ComponentAttributeEditor& AddRow(const std::string& name);
    const std::vector<std::unique_ptr<ComponentAttributeEditor>>& GetRows() const { return mRows; }
    // The title across the top (x 25, 50 high), then the rows 40 high from y 50 at x 50, each at
    // least 350 wide.
    void LayoutTitleAndRows(DeclarativeUI::SmartComponent& title);

private:
    DeclarativeUI::SmartComponent* mEdited = nullptr;
    std::vector<std::unique_ptr<ComponentAttributeEditor>> mRows;
};

}  // namespace Velmara::JuceVelmaraLib::Debug
