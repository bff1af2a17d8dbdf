/*
 * Fills a component factory with one creator for each effect or OpenGL element name, plus a
 * separate creator for effect stacks. The creators take node, title and shared context from their
 * arguments and capture nothing, so they don't depend on anything alive at registration.
 */
#include "jucevelmaralib/src/graphics/effects/EffectComponents.h"

#include "jucevelmaralib/src/graphics/effects/ComponentFXStack.h"

#include "jucevelmaralib/src/UIBuilder/ComponentFactory.h"
#include "jucevelmaralib/src/graphics/effects/Glower.h"
#include "jucevelmaralib/src/graphics/effects/Shadower.h"
#include "jucevelmaralib/src/graphics/opengl/BlurableComponent.h"
#include "jucevelmaralib/src/graphics/opengl/Led.h"
#include "jucevelmaralib/src/graphics/opengl/OpenGLRenderedSmartComponent.h"

namespace Velmara::JuceVelmaraLib {

namespace {

// The widget of an element that reads its attributes in the builder's common step.
template <typename Widget>
std::unique_ptr<DeclarativeUI::SmartComponent> TitleOnly(const DeclarativeUI::ComponentCreation& creation)
{
    // The title is the only thing passed on, so Widget needs a constructor taking it and must
    // derive from SmartComponent for the returned pointer to convert.
    return std::make_unique<Widget>(creation.title);
}

}  // namespace

void RegisterEffectComponents(DeclarativeUI::ComponentFactory& factory)
{
    factory.Register("shadower", [](const DeclarativeUI::ComponentCreation& creation) {
        return std::unique_ptr<DeclarativeUI::SmartComponent>(
            Shadower::Create(creation.node, creation.title, creation.shared));
    });
    factory.Register("glower", [](const DeclarativeUI::ComponentCreation& creation) {
        return std::unique_ptr<DeclarativeUI::SmartComponent>(
            Glower::Create(creation.node, creation.title, creation.shared));
    });
    // Not tied to an element name: the creator receives a component that already exists, with its
    // node and style, and returns the effects for it. Without it an element with an "fx1"
    // attribute fails to build.
    factory.SetEffectsCreator([](DeclarativeUI::SmartComponent& component, const XmlNode* node,
                                 const XmlNode* style, BasicShared& shared) {
        return std::unique_ptr<DeclarativeUI::IComponentEffects>(
            ComponentFXStack::Create(component, node, style, shared));
    });
    factory.Register("blurable-component", TitleOnly<BlurableComponent>);
    factory.Register("opengl-smartcomponent", TitleOnly<OpenGLRenderedSmartComponent>);
    factory.Register("led", [](const DeclarativeUI::ComponentCreation& creation) {
        return std::unique_ptr<DeclarativeUI::SmartComponent>(
            Led::Create(creation.node, creation.title, creation.shared));
    });
}

}  // namespace Velmara::JuceVelmaraLib
