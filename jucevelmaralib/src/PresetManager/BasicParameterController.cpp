/*
 * Gives a widget access to one parameter in the shared descriptor registry. The controller stores
 * only the id and the widget; getters look the description up again on each call, so they follow
 * changes made elsewhere and a Rebind at once. Setters pass to the registry, which notifies the
 * listening views if asked. The constructor, Rebind and the destructor keep the widget registered
 * under the current id, so the three must stay in step.
 */
#include "jucevelmaralib/src/PresetManager/BasicParameterController.h"

#include "jucevelmaralib/src/PresetManager/BasicPresetManager.h"

#include <algorithm>

namespace Velmara::JuceVelmaraLib {
namespace {

// An unknown id gets the default description, so callers need no null check.
const BasicParametersDescriptors::Descriptor& Describe(int id)
{
    return BasicParametersDescriptors::GetInstance()->FindOrDefault(id);
}

}  // namespace

BasicParameterController::BasicParameterController(int id, DeclarativeUI::IParameterView* widget)
    : mId(id), mWidget(widget)
{
    if (mWidget != nullptr)
        BasicParametersDescriptors::GetInstance()->AddListener(mId, mWidget);
}

BasicParameterController::~BasicParameterController()
{
    // Uses the current id, which after a Rebind is not the one given to the constructor.
    if (mWidget != nullptr)
        BasicParametersDescriptors::GetInstance()->RemoveListener(mId, mWidget);
}

void BasicParameterController::Rebind(int id)
{
    BasicParametersDescriptors& descriptors = *BasicParametersDescriptors::GetInstance();
    if (mWidget != nullptr) {
        // Must run while mId still holds the old id; otherwise the widget would stay registered
        // there.
        descriptors.RemoveListener(mId, mWidget);
        descriptors.AddListener(id, mWidget);
    }
    mId = id;
}

float BasicParameterController::GetValue() const
{
    return Describe(mId).value;
}

// The pointer refers to the registry's own string, so it must not be used after that value changes
// or its entry goes.
IParameterController::RawValue BasicParameterController::GetRawValue() const
{
    const std::string& raw = Describe(mId).rawValue;
    // The bytes are the description's own; writers go through SetRawValue.
    return {reinterpret_cast<std::uint8_t*>(const_cast<char*>(raw.data())),
            static_cast<std::uint32_t>(raw.size())};
}

std::string BasicParameterController::GetValueAsString() const
{
    const std::string& raw = Describe(mId).rawValue;
    // Stops at the first zero byte; without one, find gives npos and the whole value is returned.
    return raw.substr(0, raw.find('\0'));
}

std::uint32_t BasicParameterController::GetColourValue() const
{
    const std::string& raw = Describe(mId).rawValue;
    if (raw.size() != 4)
        return 0x00FFFFFF;
    std::uint32_t colour = 0;
    // Starts at the last byte, which ends up highest: 11 22 33 44 (hex) gives 0x44332211. The
    // unsigned cast keeps bytes from 0x80 up from spreading sign bits over the colour.
    for (int i = 3; i >= 0; --i)
        colour = (colour << 8) | static_cast<unsigned char>(raw[static_cast<std::size_t>(i)]);
    return colour;
}

bool BasicParameterController::HasName() const
{
    return !Describe(mId).name.empty();
}

bool BasicParameterController::IsDiscrete() const
{
    return Describe(mId).discrete;
}

int BasicParameterController::GetNbItems() const
{
    return static_cast<int>(Describe(mId).itemNames.size());
}

bool BasicParameterController::IsResetable() const
{
    return Describe(mId).secondaryFlag;
}

float BasicParameterController::GetDefaultValue() const
{
    return Describe(mId).defaultValue;
}

const std::string& BasicParameterController::GetName() const
{
    return Describe(mId).name;
}

const std::string& BasicParameterController::GetDisplayName() const
{
    return Describe(mId).displayName;
}

std::string BasicParameterController::GetValueText() const
{
    const auto& descriptor = Describe(mId);
    std::string text;
    // Item names win over the widget's text. The index is used unchecked, so it must lie within
    // the list.
    if (!descriptor.itemNames.empty())
        text = descriptor.itemNames[static_cast<std::size_t>(GetDiscreteIndex())];
    else if (mWidget != nullptr)
        mWidget->GetParamValueAsString(text, mId);
    else
        return {};
    return descriptor.unit.empty() ? text : text + " " + descriptor.unit;
}

const std::string& BasicParameterController::GetShortName() const
{
    return Describe(mId).shortName;
}

const std::string& BasicParameterController::GetUnit() const
{
    return Describe(mId).unit;
}

const std::vector<std::string>& BasicParameterController::GetItemList() const
{
    return Describe(mId).itemNames;
}

const MappingTools::MappedRange& BasicParameterController::GetMappedRange() const
{
    return Describe(mId).range;
}

bool BasicParameterController::IsRawData() const
{
    return Describe(mId).rawValueSet;
}

int BasicParameterController::GetDataSize() const
{
    return Describe(mId).valueType;
}

void BasicParameterController::SetValue(float value, bool notify)
{
    BasicParametersDescriptors::GetInstance()->SetValue(mId, value, notify);
}

void BasicParameterController::SetRawValue(const void* bytes, std::uint32_t size, bool notify)
{
    BasicParametersDescriptors::GetInstance()->SetRawValue(mId, bytes, size, notify);
}

}  // namespace Velmara::JuceVelmaraLib
