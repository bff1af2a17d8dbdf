#pragma once

// Test support: a plain two-state button for popup children, popup GUI files, and clicks.

#include "jucevelmaralib/src/UIBuilder/testing/BuilderTestSupport.h"
#include "jucevelmaralib/src/widgets/Buttons/ButtonBase.h"
#include "jucevelmaralib/src/widgets/Buttons/testing/Click.h"

#include <memory>
#include <string>

namespace Velmara::JuceVelmaraLib::Testing {

// Element "testbutton": a button that only keeps its state.
class PlainButton : public ButtonBase {
public:
    using ButtonBase::ButtonBase;
    bool GetToggleState() const override { return on; }
    void SetToggleState(bool state) override { on = state; }
    bool on = false;
};

inline void RegisterPlainButton(DeclarativeUI::ComponentFactory& factory)
{
    factory.Register("testbutton", [](const DeclarativeUI::ComponentCreation& creation) {
        return std::make_unique<PlainButton>(creation.title);
    });
}

// A popup element of the given kind and name with the usual children; `extra` is added inside,
// `attributes` to the element.
inline std::string PopupElement(const std::string& element, const std::string& name,
                                const std::string& extra = {}, const std::string& attributes = {})
{
    return "<" + element + " title=\"" + name + "\" x=\"0\" y=\"0\" w=\"300\" h=\"200\" " + attributes + ">" +
           "<smartcomponent title=\"" + name + " Title\" x=\"0\" y=\"0\" w=\"300\" h=\"30\"/>" +
           "<smartcomponent title=\"" + name + " Title Icon\" x=\"0\" y=\"0\" w=\"30\" h=\"30\"/>" +
           "<smartcomponent title=\"" + name + " Message\" x=\"0\" y=\"40\" w=\"300\" h=\"100\"/>" +
           "<testbutton title=\"" + name + " Buttons 1\" x=\"0\" y=\"160\" w=\"80\" h=\"30\"/>" +
           "<testbutton title=\"" + name + " Buttons 2\" x=\"100\" y=\"160\" w=\"80\" h=\"30\"/>" +
           "<testbutton title=\"" + name + " Buttons 3\" x=\"200\" y=\"160\" w=\"80\" h=\"30\"/>" + extra +
           "</" + element + ">";
}

inline std::string CheckboxChildren(const std::string& name)
{
    return "<smartcomponent title=\"" + name + " Checkbox Container\" x=\"0\" y=\"140\" w=\"300\" h=\"20\">" +
           "<testbutton title=\"" + name + " Checkbox\" x=\"0\" y=\"0\" w=\"20\" h=\"20\"/>" +
           "<smartcomponent title=\"" + name + " Checkbox Text\" x=\"20\" y=\"0\" w=\"200\" h=\"20\"/>" +
           "</smartcomponent>";
}

}  // namespace Velmara::JuceVelmaraLib::Testing
