/*
 * Ties one page parameter to the voice count hold of the gallery's preset manager. The registered
 * action goes through Create, which checks the manager and the binding before anything is built.
 * From then on the value is applied once when the GUI has loaded and again at each model update,
 * until the destructor releases the hold.
 */
#include "gallery/src/GalleryVoiceHold.h"

#include "jucevelmaralib/src/DeclarativeUI/ParametersAttributes.h"
#include "jucevelmaralib/src/PresetManager/IPresetManager.h"
#include "jucevelmaralib/src/UIBuilder/ActionFactory.h"
#include "jucevelmaralib/src/UIBuilder/UIBuilder.h"

#include "basictools/core/CException.h"
#include "declarativecore/IParameterController.h"

namespace Velmara::Gallery {

using namespace JuceVelmaraLib;

GalleryVoiceHold::GalleryVoiceHold(const std::string& title,
                                   DeclarativeUI::IParameterControllerGenerator* generator, int paramId,
                                   VoiceCountHold& hold)
    : ActionRegistries(title),
      IViewControlled(generator, {paramId}, this),
      ISmartComponentListener(title),
      mParamId(paramId),
      mHold(hold)
{}

GalleryVoiceHold::~GalleryVoiceHold()
{
    // The flag lives in the manager, which must outlive this object; without the reset it would
    // stay held after the page is gone.
    mHold.SetVoiceCountsHeld(false);
}

std::unique_ptr<GalleryVoiceHold> GalleryVoiceHold::Create(const DeclarativeUI::ActionCreation& creation)
{
    // A null manager also casts to null, so a builder without one throws as well.
    auto* hold = dynamic_cast<VoiceCountHold*>(creation.builder.GetPresetManager());
    if (hold == nullptr)
        VELMARA_THROW(creation.title + ": gallery-voice-hold needs the gallery's preset manager");
    const std::vector<int> ids =
        DeclarativeUI::ReadBoundParamIds(creation.node, creation.title, creation.shared);
    // Neither an unbound action nor one with two parameters is accepted; the first id is not
    // quietly picked.
    if (ids.size() != 1)
        VELMARA_THROW(creation.title + ": gallery-voice-hold needs one parameter");
    return std::make_unique<GalleryVoiceHold>(creation.title, creation.shared.controllerGenerator,
                                              ids.front(), *hold);
}

void GalleryVoiceHold::UpdateViewFromModel(std::uint32_t paramId)
{
    if (static_cast<int>(paramId) != mParamId)
        return;
    // Exactly 0.5 releases and 0.51 holds; without a controller the flag stays as it was.
    if (IParameterController* controller = GetParamController(mParamId))
        mHold.SetVoiceCountsHeld(controller->GetValue() > 0.5f);
}

void GalleryVoiceHold::onAllGUILoaded()
{
    // Applies the opening value, so a parameter that starts above 0.5 holds without waiting for a
    // change.
    UpdateViewFromModel(static_cast<std::uint32_t>(mParamId));
}

void RegisterGalleryVoiceHold(DeclarativeUI::ActionFactory& factory)
{
    factory.Register("gallery-voice-hold", [](const DeclarativeUI::ActionCreation& creation) {
        return DeclarativeUI::MakeRegisteredListener(GalleryVoiceHold::Create(creation));
    });
}

}  // namespace Velmara::Gallery
