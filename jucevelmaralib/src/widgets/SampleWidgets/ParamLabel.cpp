/*
 * Shows one parameter as a whole number with a unit. Create reads the range and unit from the node
 * or its style, the constructor sets the first text, and each model update formats the
 * controller's current value again. Format is free of component state, so it can be used on its
 * own.
 */
#include "jucevelmaralib/src/widgets/SampleWidgets/ParamLabel.h"

#include "declarativecore/SShared.h"
#include "declarativecore/XMLUtils.h"

#include <climits>
#include <cmath>
#include <cstdint>

namespace Velmara::JuceVelmaraLib {

ParamLabel::ParamLabel(const std::string& name, DeclarativeUI::IParameterControllerGenerator* generator,
                       int paramId, Range range, std::string unit)
    : SmartComponent(name),
      IViewControlled(generator, {paramId}, this),
      mParamId(paramId),
      mUnit(std::move(unit)),
      mRange(range)
{
    ShowValue();
}

std::unique_ptr<DeclarativeUI::SmartComponent> ParamLabel::Create(
    const DeclarativeUI::ComponentCreation& creation)
{
    DeclarativeUI::ParametersAttributes attributes;
    DeclarativeUI::ReadParametersAttributes(creation.node, attributes, creation.title, creation.shared);
    const XmlNode* style = creation.shared.GetPredefinedStyleNode(&creation.node);
    const auto bound = [&](const char* name) {
        return XMLUtils::GetRequiredBoundedAttribute(&creation.node, style, name, INT_MAX,
                                                     creation.shared.numericConstants, creation.title);
    };
    // Braces evaluate from left to right, so min-val is read, and reported if absent, before
    // max-val.
    const Range range{bound("min-val"), bound("max-val")};
    std::string unit = XMLUtils::GetAttributeString(creation.shared, "unit", &creation.node, style, "");
    auto label = std::make_unique<ParamLabel>(creation.title, attributes.builder, attributes.paramId, range,
                                              std::move(unit));
    label->InitFromAttributes(creation.title, creation.node, creation.shared, attributes, false);
    return label;
}

std::string ParamLabel::Format(float value, Range range, const std::string& unit)
{
    // In 64 bits, so that the widest int range neither overflows nor wraps.
    const auto span = static_cast<float>(static_cast<std::int64_t>(range.maximum) - range.minimum);
    // Truncation goes towards zero: over 0 to 100 a value of 0.999 gives 99, and over -10 to 10 a
    // value of 0.47 gives -0.6, shown as 0.
    const auto number =
        static_cast<std::int64_t>(std::trunc(span * value + static_cast<float>(range.minimum)));
    // The space is added even when the unit is empty.
    return std::to_string(number) + " " + unit;
}

// The id can be ignored because the label binds a single parameter.
void ParamLabel::UpdateViewFromModel(std::uint32_t)
{
    ShowValue();
}

void ParamLabel::ShowValue()
{
    ADrawable::SetText(Format(GetParamController(mParamId)->GetValue(), mRange, mUnit));
    repaint();
}

}  // namespace Velmara::JuceVelmaraLib
