/*
 * Binds the element names used in the markup to the functions that create the mixer components and
 * actions.
 */
#include "tscc/src/gui/mixers/MixerElements.h"

#include "tscc/src/gui/mixers/AppendedTextBox.h"
#include "tscc/src/gui/mixers/GroupModifier.h"
#include "tscc/src/gui/mixers/MixerChannel.h"
#include "tscc/src/gui/mixers/MixerComponent.h"
#include "tscc/src/gui/mixers/MixerCopier.h"
#include "tscc/src/gui/mixers/MixerTabButton.h"
#include "tscc/src/gui/mixers/ParamLinker.h"
#include "tscc/src/gui/mixers/TessaroVuMeter.h"

namespace Velmara::Tessaro {

using JuceVelmaraLib::DeclarativeUI::ActionCreation;
using JuceVelmaraLib::DeclarativeUI::MakeRegisteredListener;

void RegisterMixerComponents(JuceVelmaraLib::DeclarativeUI::ComponentFactory& components,
                             JuceVelmaraLib::DeclarativeUI::ActionFactory& actions)
{
    // Components are registered with their Create function directly, as it already has the
    // signature the factory expects.
    components.Register("mixer", MixerComponent::Create);
    components.Register("group-modifier", GroupModifier::Create);
    components.Register("tsvumeter", TessaroVuMeter::Create);
    components.Register("appended-textbox", AppendedTextBox::Create);
    // The tab button reads its own "content" child.
    components.Register("mixer-tab-button", MixerTabButton::Create, true);
    // The actions' Create functions take node, title and shared data separately, so a lambda
    // unpacks the creation record and wraps the result as a registered listener.
    actions.Register("mixer_channel", [](const ActionCreation& creation) {
        return MakeRegisteredListener(MixerChannel::Create(creation.node, creation.title, creation.shared));
    });
    // Nothing is created at registration. An element with wrong parameters therefore throws from
    // MixerCopier::Create only when the builder reaches it.
    actions.Register("mixer-copier", [](const ActionCreation& creation) {
        return MakeRegisteredListener(MixerCopier::Create(creation.node, creation.title, creation.shared));
    });
    actions.Register("param_linker", [](const ActionCreation& creation) {
        return MakeRegisteredListener(ParamLinker::Create(creation.node, creation.title, creation.shared));
    });
}

}  // namespace Velmara::Tessaro
