/*
 * Connects the meter element names to the functions that build their widgets. Each creator
 * constructs its widget with the title, the bound parameters and the builder as controller
 * generator, then has the attributes read from the node before handing over ownership.
 * RegisterVuMeterComponents must run on a factory before it can build these elements.
 */
#include "jucevelmaralib/src/widgets/VuMeters/VuMeterComponents.h"

#include "jucevelmaralib/src/UIBuilder/UIBuilder.h"
#include "jucevelmaralib/src/widgets/VuMeters/ImageVuMeter.h"
#include "jucevelmaralib/src/widgets/VuMeters/SoftVuMeter.h"
#include "jucevelmaralib/src/widgets/VuMeters/VuMeter.h"
#include "jucevelmaralib/src/widgets/VuMeters/VuMeterClip.h"
#include "jucevelmaralib/src/widgets/VuMeters/VuMeterPeakDisplay.h"

namespace Velmara::JuceVelmaraLib {

namespace {

using DeclarativeUI::ComponentCreation;
using DeclarativeUI::ParametersAttributes;
using DeclarativeUI::SmartComponent;

ParametersAttributes ReadParameters(const ComponentCreation& creation)
{
    ParametersAttributes parameters;
    DeclarativeUI::ReadParametersAttributes(creation.node, parameters, creation.title, creation.shared);
    return parameters;
}

template <typename Meter>
std::unique_ptr<SmartComponent> CreateMeter(const ComponentCreation& creation)
{
    // Meter needs a constructor taking name, generator and ids, plus SetVuMeterAttributes. Only
    // the main parameter id is passed on, so further listed parameters do not reach these meters.
    auto meter = std::make_unique<Meter>(creation.title, &creation.builder,
                                         std::vector<int>{ReadParameters(creation).paramId});
    meter->SetVuMeterAttributes(creation.node, creation.shared);
    return meter;
}

std::unique_ptr<SmartComponent> CreateVuMeter(const ComponentCreation& creation)
{
    // Create returns a unique_ptr to VuMeter; this wrapper turns it into the base pointer that the
    // other creators return.
    return VuMeter::Create(creation);
}

std::unique_ptr<SmartComponent> CreateClip(const ComponentCreation& creation)
{
    const ButtonToggleAttributes toggle = Button::GetToggleAttribute(creation.node, creation.shared);
    // The lamp gets the whole parameter set, not one id, because it looks up "Peak" and "Reset
    // Mode" by title.
    auto clip = std::make_unique<VuMeterClip>(creation.title, ReadParameters(creation), &creation.builder);
    clip->SetToggleAttributes(toggle);
    clip->ReadClipAttributes(creation.node, creation.shared);
    return clip;
}

std::unique_ptr<SmartComponent> CreatePeakDisplay(const ComponentCreation& creation)
{
    auto display =
        std::make_unique<VuMeterPeakDisplay>(creation.title, ReadParameters(creation), &creation.builder);
    // Runs after construction, as the attributes are stored in the finished display.
    display->ReadPeakAttributes(creation.node, creation.shared);
    return display;
}

}  // namespace

void RegisterVuMeterComponents(DeclarativeUI::ComponentFactory& factory)
{
    // The colour meter reads its "optionalcolor" and "optionalclippingcolor" children itself.
    factory.Register("softvumeter", CreateMeter<SoftVuMeter>, true);
    factory.Register("imagevumeter", CreateMeter<ImageVuMeter>);
    factory.Register("vumeter", CreateVuMeter);
    factory.Register("vumeterclip", CreateClip);
    factory.Register("vumeterpeak", CreatePeakDisplay);
}

}  // namespace Velmara::JuceVelmaraLib
