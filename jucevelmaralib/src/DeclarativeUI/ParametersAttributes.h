#pragma once

#include "declarativecore/BasicShared.h"
#include "declarativecore/IParameterController.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Velmara::JuceVelmaraLib::DeclarativeUI {

// The parameters an element is bound to, read from its attributes and "multiple_params"
// children; its creator hands it to the widget's IViewControlled part.
struct ParametersAttributes {
    std::string name;  // the main parameter's name, constants resolved; empty without one
    int paramId = -1;  // the main parameter's id, else the first of paramIds
    std::vector<int> paramIds;
    std::vector<std::string> paramNames;  // titles of the titled parameters, in reading order
    bool showTooltip = true;
    int tooltipPopup = 2;  // 2: not given; else 1 or 0
    bool tooltipDescription = true;
    IParameterControllerGenerator* builder = nullptr;  // the build context's, not owned

    // The index of the first equal title; -1 when none.
    int GetParamIndexByName(const std::string& title) const;
};

// Reads everything into the record (reset first). mainAttribute names the main parameter's
// attribute ("param" for most creators). Faults throw CException.
void ReadParametersAttributes(const XmlNode& element, ParametersAttributes& attributes,
                              const std::string& componentName, BasicShared& shared,
                              std::string_view mainAttribute = "param");

// The ids of the element's "multiple_params", else its "param" alone (none without either).
std::vector<int> ReadBoundParamIds(const XmlNode& element, const std::string& componentName,
                                   BasicShared& shared);

// The attribute's text with constants resolved, and its parameter id.
std::pair<std::string, int> ReadParameterAttribute(const std::string& componentName,
                                                   const XmlAttribute* attribute, BasicShared& shared);

// The id of a parameter name: "NO_PARAM" gives -1 without a lookup; with strict parameters an
// id of -1 fails.
int ResolveParamId(const std::string& componentName, BasicShared& shared, const std::string& name);

// The "multiple_params" children (and "params" groups) of the element's style, then its own.
void ReadMultipleParams(const std::string& componentName, const XmlNode& element, BasicShared& shared,
                        std::vector<int>& ids, std::vector<std::string>& names);

}  // namespace Velmara::JuceVelmaraLib::DeclarativeUI
