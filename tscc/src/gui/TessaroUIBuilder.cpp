#include "tscc/src/gui/TessaroUIBuilder.h"

#include "tscc/src/Controller/core/TessaroController.h"
#include "tscc/src/Controller/params/USBParameterController.h"
#include "tscc/src/gui/TessaroSliders.h"

#include <cstdlib>
#include <stdexcept>

namespace Velmara::Tessaro {

TessaroUIBuilder::TessaroUIBuilder(JuceVelmaraLib::DeclarativeUI::SmartComponent* root,
                                   TessaroController* controller)
    : UIBuilder(root), mController(controller)
{
    JuceVelmaraLib::RegisterSliderComponents(GetFactory(), ApplicationSliderTagSet());
}

JuceVelmaraLib::IParameterController* TessaroUIBuilder::CreateParameterController(
    std::uint32_t paramId, JuceVelmaraLib::DeclarativeUI::SmartComponent*,
    JuceVelmaraLib::DeclarativeUI::IParameterView* view)
{
    if (!mController)
        return nullptr;
    return new USBParameterController(static_cast<std::int32_t>(paramId), mController, view);
}

std::optional<std::uint32_t> TessaroUIBuilder::GetParameterId(const std::string& name)
{
    if (!mController)
        return std::nullopt;
    try {
        return static_cast<std::uint32_t>(mController->GetParameterSet().GetParam(name).mId);
    } catch (const std::out_of_range&) {
        return std::nullopt;
    }
}

std::string TessaroUIBuilder::GetPreference(const std::string& name) const
{
    return mController ? mController->GetPreference(name, false) : std::string();
}

std::optional<float> TessaroUIBuilder::GetPreferenceFloat(const std::string& name) const
{
    const std::string text = GetPreference(name);
    if (text.empty())
        return std::nullopt;
    return static_cast<float>(std::atof(text.c_str()));
}

void TessaroUIBuilder::SetPreference(const std::string& name, const std::string& value)
{
    if (mController)
        mController->SetPreference(name, value, false);
}

void TessaroUIBuilder::SetPreferenceInt(const std::string& name, int value)
{
    SetPreference(name, std::to_string(value));
}

}  // namespace Velmara::Tessaro
