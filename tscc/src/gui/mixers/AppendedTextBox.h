#pragma once

#include "jucevelmaralib/src/UIBuilder/ComponentFactory.h"
#include "jucevelmaralib/src/widgets/TextBoxes/TextBoxControlled.h"

#include <memory>
#include <string>

namespace Velmara::Tessaro {

// A parameter-bound text box that shows a fixed text before and after the value (a unit, say)
// while the user edits, and commits, the bare value.
class AppendedTextBox : public JuceVelmaraLib::TextBoxControlled {
public:
    AppendedTextBox(const std::string& name, const JuceVelmaraLib::TextBoxAttributes& attributes, int paramId,
                    JuceVelmaraLib::DeclarativeUI::IParameterControllerGenerator* generator,
                    std::string before, std::string after);

    // "appended-textbox": the text box attributes, the main parameter, "text-to-display-before" and
    // "text-to-display-after".
    static std::unique_ptr<JuceVelmaraLib::DeclarativeUI::SmartComponent> Create(
        const JuceVelmaraLib::DeclarativeUI::ComponentCreation& creation);

    // The element's attributes set the text layer: the value is shown again from the parameter.
    void UpdateAfterChildrenLoading() override;

    // The value as the plain box would show it, without the affixes.
    const std::string& GetValueText() const { return GetCommittedText(); }

protected:
    std::string DisplayTextOf(const std::string& committed) const override
    {
        return mBefore + committed + mAfter;
    }

private:
    std::string mBefore;
    std::string mAfter;
};

}  // namespace Velmara::Tessaro
