/*
 * Ties an index converter to one discrete parameter in both directions. The constructor settles
 * the children and registers the slots; after that, parameter changes and the GUI-loaded call read
 * the index and pass it to Convert, while the write slots go through WriteIndex to the parameter.
 */
#include "jucevelmaralib/src/actions/DiscreteConverters/DiscreteParamConverter.h"

#include <algorithm>

namespace Velmara::JuceVelmaraLib {

DiscreteParamConverter::DiscreteParamConverter(const std::string& title,
                                               DeclarativeUI::IParameterControllerGenerator* generator,
                                               int paramId, ConverterType type,
                                               std::vector<ConverterChild> children)
    : DiscreteSignalConverter(title, type, std::move(children)),
      BindingOwner(title, *this, *this),
      IViewControlled(generator, {paramId}, this),
      mParamId(paramId)
{
    const int items = CheckParamIsDiscrete(paramId);
    if (Children().empty() && type == ConverterType::Int)
        for (int index = 0; index < items; ++index)
            Children().push_back(ConverterChild{.int1 = index});
    if (Children().empty() && type == ConverterType::String)
        for (const std::string& item : GetParamItemList(paramId))
            Children().push_back(ConverterChild{.text = item});
    // Compared after the automatic filling, so a list made here meets the same check as one given
    // by the caller.
    CheckParamNbValues(paramId, static_cast<int>(Children().size()));
    RegisterSlot<void(int)>("SetParamValue", [this](int index) { WriteIndex(index); });
    for (int index = 0; index < items; ++index)
        RegisterSlot<void()>("SetParamValue_" + std::to_string(index), [this, index] { WriteIndex(index); });
    RegisterSlot<void()>("ConvertAndSignalParam", [this] { Convert(GetParamIndex()); });
}

int DiscreteParamConverter::GetParamIndex()
{
    IParameterController* controller = GetParamController(mParamId);
    const int items = controller ? controller->GetNbItems() : 0;
    // std::clamp needs a low bound no greater than the high one, so a missing controller or zero
    // items leaves here.
    if (items <= 0)
        return 0;
    const auto index = static_cast<int>(static_cast<float>(items) * controller->GetValue());
    return std::clamp(index, 0, items - 1);
}

void DiscreteParamConverter::WriteIndex(int index)
{
    const int items = GetParamNbItems(mParamId);
    if (index < 0 || index >= items)
        return;
    // Index 2 of 4 is written as 2/3; GetParamIndex reads 4 * 0.667 = 2.67, truncated to 2. The
    // last index gives 1.0, which reads as 4 and is clamped to 3. A single item writes 0, avoiding
    // a division by zero.
    SetAllParamsValue(items > 1 ? static_cast<float>(index) / static_cast<float>(items - 1) : 0.0f, true);
}

void DiscreteParamConverter::UpdateViewFromModel(std::uint32_t)
{
    if (mSignalOnParamChanged)
        Convert(GetParamIndex());
}

void DiscreteParamConverter::onAllGUILoaded()
{
    UpdateViewFromModel(static_cast<std::uint32_t>(mParamId));
}

}  // namespace Velmara::JuceVelmaraLib
