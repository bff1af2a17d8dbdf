#pragma once

#include "jucevelmaralib/src/actions/AnimatedLayout/MovingLayout.h"

#include <map>
#include <memory>
#include <string>

namespace Velmara::JuceVelmaraLib {

namespace DeclarativeUI {
struct SShared;
}

// The action "component-animator": a layout that places nothing by itself; its slot "animate"
// stacks the items along the axis and glides each one there. An item with "initial-pos-x/y" and
// "final-pos-x/y" (fractions of the container's size) toggles between the two at each "animate":
// from within 10 pixels of the initial place it glides to the final one, from anywhere else it
// jumps to the final place and glides to the initial one. "animate" during a glide sends every
// moving item back the way it came.
class ComponentAnimator : public MovingLayout {
public:
    struct RelativePosition {
        float initialX = 0.0f;
        float initialY = 0.0f;
        float finalX = 0.0f;
        float finalY = 0.0f;
    };

    // Children other than "smartcomponent" throw "[ComponentAnimator] Unknown node <name>"; a
    // "time-ms" or "nb-step" below 1 throws CException.
    static std::unique_ptr<ComponentAnimator> Create(const DeclarativeUI::ActionCreation& creation);

    ComponentAnimator(const std::string& title, Attributes attributes);

    void DistributeSizes(bool) override {}
    void ResizeLayout(DeclarativeUI::SmartComponent*) override {}
    // The container's own size: the animator never fits it to the items.
    int GetLayoutHeight() override;
    int GetLayoutWidth() override;

    void AnimateLayout();
    void MoveChild(DeclarativeUI::SmartComponent* component, int x, int y, int width, int height);

private:
    void ReadRelativePositions(XmlNode& node, DeclarativeUI::SShared& shared);
    bool ReverseMove(int index);

    std::map<std::string, RelativePosition> mRelativePositions;
};

}  // namespace Velmara::JuceVelmaraLib
