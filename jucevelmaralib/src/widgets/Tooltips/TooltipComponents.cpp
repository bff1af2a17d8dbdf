/*
 * Connects the tooltip classes to the component factory. Registration adds the element creator and
 * fills the factory's shared hooks with functions that build a tooltip manager, or add a widget to
 * one. Both makers hand ownership to their caller and leave a plain pointer in the shared data,
 * through which later registrations reach the manager.
 */
#include "jucevelmaralib/src/widgets/Tooltips/TooltipComponents.h"

#include "jucevelmaralib/src/widgets/Tooltips/ParamTextDisplay.h"
#include "jucevelmaralib/src/widgets/Tooltips/TextTooltipManager.h"
#include "jucevelmaralib/src/widgets/Tooltips/Tooltip.h"

namespace Velmara::JuceVelmaraLib {

namespace {

using DeclarativeUI::ISmartComponentListener;
using DeclarativeUI::SShared;

// The bubble of a "text_tooltip", made before the manager that shows through it.
struct BubbleHolder {
    Tooltip bubble;
};

// A text tooltip manager with a tooltip bubble of its own.
class BubbleTextTooltipManager : private BubbleHolder, public DeclarativeUI::TextTooltipManager {
public:
    // Bases are built in the order listed, so the bubble exists when its address is passed on, and
    // it is destroyed after the manager.
    BubbleTextTooltipManager() : TextTooltipManager(&bubble) {}
};

void InstallTooltipManagerMakers(DeclarativeUI::SharedServiceHooks& hooks)
{
    hooks.makeParamTooltipManager = [](juce::Component& display,
                                       SShared& shared) -> std::unique_ptr<ISmartComponentListener> {
        auto manager = std::make_unique<DeclarativeUI::ParamTooltipManager>(&display);
        // A non-owning pointer, valid as long as the caller keeps the returned manager.
        shared.paramTooltipManager = manager.get();
        return manager;
    };
    hooks.makeTextTooltipManager = [](juce::Component* display,
                                      SShared& shared) -> std::unique_ptr<ISmartComponentListener> {
        std::unique_ptr<DeclarativeUI::TextTooltipManager> manager;
        // Without a display component the manager brings its own bubble to show through.
        if (display != nullptr)
            manager = std::make_unique<DeclarativeUI::TextTooltipManager>(display);
        else
            manager = std::make_unique<BubbleTextTooltipManager>();
        shared.textTooltipManager = manager.get();
        return manager;
    };
    hooks.addTextTooltip = [](DeclarativeUI::SmartComponent& widget, SShared& shared) {
        // Needs the text manager to have been made before. The widget is both the key and the
        // source of its text.
        shared.textTooltipManager->AddComponent(&widget, &widget);
    };
}

}  // namespace

void RegisterTooltipsComponents(DeclarativeUI::ComponentFactory& factory)
{
    factory.Register("paramtext", ParamTextDisplay::Create);
    InstallTooltipManagerMakers(factory.GetSharedServiceHooks());
}

}  // namespace Velmara::JuceVelmaraLib
