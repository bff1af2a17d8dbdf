#pragma once

#include "jucevelmaralib/src/SmartComponent/ISmartComponentListener.h"
#include "jucevelmaralib/src/SmartComponent/SmartComponent.h"
#include "jucevelmaralib/src/debug/ComponentAttributeEditor.h"

#include <memory>
#include <string>

namespace Velmara::JuceVelmaraLib {
class Button;
}

namespace Velmara::JuceVelmaraLib::Debug {

// Sets a log category's threshold in the running program: "Update log level" reads the "Category"
// and "Level" rows, prints "[LOG] Setting category <category> to level <level>" on standard output
// and changes the level at once. An empty row does nothing; an unknown level name means "error".
class LogLevelEditor : public DeclarativeUI::SmartComponent, public DeclarativeUI::ISmartComponentListener {
public:
    explicit LogLevelEditor(const std::string& name);
    ~LogLevelEditor() override;

    void LayoutOwnedChildren() override;
    void MouseDown(DeclarativeUI::SmartComponent* component, const juce::MouseEvent& event) override;
    // What the button does; false when a row is empty.
    bool ApplyLevel();

    ComponentAttributeEditor& GetCategoryRow() { return mCategory; }
    ComponentAttributeEditor& GetLevelRow() { return mLevel; }
    Button& GetUpdateButton() { return *mButton; }

private:
    DeclarativeUI::SmartComponent mTitle;
    ComponentAttributeEditor mCategory{"Category"};
    ComponentAttributeEditor mLevel{"Level"};
    std::unique_ptr<Button> mButton;
};

}  // namespace Velmara::JuceVelmaraLib::Debug
