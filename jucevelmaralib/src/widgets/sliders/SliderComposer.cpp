/*
 * Holds the steps of building and running a composed slider that do not depend on its template
 * arguments. Create calls Read before the slider exists, because the constructor needs the
 * parameter ids and settings, and Bind once it is made. The other functions serve the composed
 * slider's parameter descriptions, its attribute table and the folding of its mixins' answers.
 */
#include "jucevelmaralib/src/widgets/sliders/SliderComposer.h"

#include "jucevelmaralib/src/widgets/Tooltips/ParamTooltipRegistration.h"

#include "declarativecore/XmlErrors.h"

#include <algorithm>

namespace Velmara::JuceVelmaraLib::SliderComposition {

Reading Read(const XmlNode* node, const std::string& title, DeclarativeUI::SShared& shared)
{
    Reading reading;
    auto& parameters = reading.parameters;
    DeclarativeUI::ReadParametersAttributes(*node, parameters, title, shared, "param");
    // Puts the main parameter first, with an empty name to keep ids and names in step: main 4 with
    // ids 7, 9 becomes 4, 7, 9. It also makes front() below valid for an empty list.
    if (parameters.paramIds.empty() || parameters.paramIds.front() != parameters.paramId) {
        parameters.paramIds.insert(parameters.paramIds.begin(), parameters.paramId);
        parameters.paramNames.insert(parameters.paramNames.begin(), std::string());
    }
    if (parameters.paramIds.front() == -1)
        ThrowXmlError(title + ": a slider needs a main parameter (\"param\")",
                      "widgets/sliders/SliderComposer", __LINE__);
    ISlider::ReadSliderAttributes(node, shared, reading.settings);
    return reading;
}

void Bind(ISlider& slider, const XmlNode* node, const std::string& title, DeclarativeUI::SShared& shared,
          const DeclarativeUI::ParametersAttributes& parameters,
          DeclarativeUI::IMidiAssignmentManager* midiManager)
{
    slider.InitFromAttributes(title, *node, shared, parameters, false);
    slider.InitMidiAssignables(midiManager, &slider);
    DeclarativeUI::RegisterParamTooltip(slider, slider, parameters, shared);
}

void MarkLastInteraction(ISlider& slider, std::vector<DeclarativeUI::ParameterDescription>& descriptions)
{
    if (slider.mLastParamId == -1)
        return;
    const auto& params = slider.GetParams();
    const auto entry = std::find_if(params.begin(), params.end(), [&slider](const auto& param) {
        return param.paramId == slider.mLastParamId;
    });
    // Stops at a null controller, which could otherwise match a description that has none.
    if (entry == params.end() || !entry->controller)
        return;
    const auto marked = std::find_if(descriptions.begin(), descriptions.end(), [&](const auto& description) {
        return description.controller == entry->controller.get();
    });
    if (marked != descriptions.end())
        marked->active = true;
}

AttributesHolder::AttributeTable ComposeAttributes(const AttributesHolder::AttributeTable& kindTable,
                                                   std::string_view viewName, std::string_view typeName,
                                                   std::initializer_list<AttributesRegistrar> registrars)
{
    AttributesHolder::AttributeTable table(kindTable, std::string(viewName));
    table.AddConstantAttribute("type", AttributeValue(std::string(typeName)));
    for (const AttributesRegistrar registrar : registrars) {
        // A mixin without attributes is passed as a null registrar.
        if (registrar != nullptr)
            registrar(table);
    }
    return table;
}

void KeepGiven(juce::Point<int>& kept, juce::Point<int> answer)
{
    // One real coordinate is enough to count as an answer. Answers of none, (10, 20), none leave
    // (10, 20).
    if (answer.x != INT_MAX || answer.y != INT_MAX)
        kept = answer;
}

void KeepGiven(std::string& kept, std::string answer)
{
    // An empty answer leaves the earlier text, so a mixin can replace the slider's text but not
    // blank it.
    if (!answer.empty())
        kept = std::move(answer);
}

}  // namespace Velmara::JuceVelmaraLib::SliderComposition
