#pragma once

#include "jucevelmaralib/src/UIBuilder/UIBuilder.h"

namespace Velmara::JuceVelmaraLib::Debug {

// The widget editor's builder: its widgets are bound to the library's own parameter table
// (BasicParametersDescriptors), whose names the GUI file's parameter references are. The process's
// preset and MIDI assignment managers it is given outlive it.
class BasicUIBuilder : public DeclarativeUI::UIBuilder {
public:
    using UIBuilder::UIBuilder;

    IParameterController* CreateParameterController(std::uint32_t paramId, DeclarativeUI::SmartComponent*,
                                                    DeclarativeUI::IParameterView* view) override;
    void ParameterControllerHook(IParameterController* controller, std::int32_t paramId) override;
    // Logs the table: one line per id from 0 to its entry count minus 1.
    void DumpParameters();
    // The table's id of that name; an unknown name is logged and thrown.
    std::optional<std::uint32_t> GetParameterId(const std::string& name) override;
};

}  // namespace Velmara::JuceVelmaraLib::Debug
