/*
 * Binds XML element names to the functions that create their components. Each creator receives a
 * ComponentCreation with the node, the title, the shared build state and the builder, and hands
 * back a new component that the caller owns. The two window resizer buttons are also enrolled with
 * the builder as resolution listeners, so that they can grow the view again after a resolution
 * change.
 */
#include "jucevelmaralib/src/windows/WindowComponents.h"

#include "jucevelmaralib/src/windows/CornerResizers.h"
#include "jucevelmaralib/src/windows/CustomShapedComponent.h"
#include "jucevelmaralib/src/windows/Flex.h"
#include "jucevelmaralib/src/windows/StatusBarComponents.h"
#include "jucevelmaralib/src/windows/TopLevelComponent.h"
#include "jucevelmaralib/src/windows/Window.h"
#include "jucevelmaralib/src/windows/WindowResizer.h"

namespace Velmara::JuceVelmaraLib {

using DeclarativeUI::ComponentCreation;

namespace {

// One creator serves both flex elements, which differ only in this flag. The flag is captured by
// value because the factory calls the lambda after FlexCreator has returned.
DeclarativeUI::ComponentFactory::Creator FlexCreator(bool horizontal)
{
    return [horizontal](const ComponentCreation& c) {
        auto flex = std::make_unique<DeclarativeUI::Flex>(c.title);
        flex->InitFromNode(c.node, c.shared, c.shared.GetPredefinedStyleNode(&c.node), horizontal);
        return flex;
    };
}

}  // namespace

void RegisterWindowComponents(DeclarativeUI::ComponentFactory& factory)
{
    factory.Register("toplevel", [](const ComponentCreation& c) {
        return ATopLevelComponent::Create(c.node, c.title, c.shared);
    });
    factory.Register("window",
                     [](const ComponentCreation& c) { return AWindow::Create(c.node, c.title, c.shared); });
    RegisterStatusBarComponents(factory);
    factory.Register("flex-horizontal", FlexCreator(true));
    factory.Register("flex-vertical", FlexCreator(false));
    factory.Register("windowresizerbutton", [](const ComponentCreation& c) {
        auto button = WindowResizerButton::Create(c.node, c.title, c.shared);
        // The builder gets a plain pointer while ownership leaves with the return value. Without
        // this call a switched-on resizer would not be told of a new resolution.
        c.builder.AddResolutionListener(button.get());
        return button;
    });
    factory.Register("windowresizerbuttoncontrolled",
                     DeclarativeUI::WithMidiAssignment([](const ComponentCreation& c) {
                         auto button = WindowResizerButtonControlled::Create(c);
                         c.builder.AddResolutionListener(button.get());
                         return button;
                     }));
    factory.Register("scalecornercomponent", [](const ComponentCreation& c) {
        // This creator also takes the builder, unlike the one for the other corner component.
        return ScaleCornerComponent::Create(c.node, c.title, c.shared, c.builder);
    });
    factory.Register("resizablecornercomponent", [](const ComponentCreation& c) {
        return ResizableCornerComponent::Create(c.node, c.title, c.shared);
    });
    // Its "point" children are read by the shape; the builder skips them and builds the others.
    factory.Register("custom-shaped-component", [](const ComponentCreation& c) {
        return CustomShapedComponent::Create(c.node, c.title, c.shared);
    });
}

}  // namespace Velmara::JuceVelmaraLib
