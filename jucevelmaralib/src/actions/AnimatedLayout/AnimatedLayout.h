#pragma once

#include "jucevelmaralib/src/actions/AnimatedLayout/MovingLayout.h"

#include <memory>

namespace Velmara::JuceVelmaraLib {

// The action "animated-layout": a layout whose items glide to their new places whenever it is
// recomputed (an item shown or hidden, "resizelayout", a tabbed group's change). The first item,
// items not shown and the first placement while the GUI loads jump at once. A "smartcomponent"
// child with "title", "time-ms" and "nb-step" sets the glide's duration.
class AnimatedLayout : public MovingLayout {
public:
    // Configuration errors throw CException; so do a "time-ms" or "nb-step" below 1.
    static std::unique_ptr<AnimatedLayout> Create(const DeclarativeUI::ActionCreation& creation);

    using MovingLayout::MovingLayout;

    void ResizeLayout(DeclarativeUI::SmartComponent* component) override;
    void SetChildBounds(DeclarativeUI::SmartComponent* component, int x, int y, int width,
                        int height) override;

protected:
    // At error on "gui", located as written from ResizeLayout: "<file>:<line> [ResizeLayout] ...".
    void ReportAddition(int total, const DeclarativeUI::SmartComponent& added) const override;
};

}  // namespace Velmara::JuceVelmaraLib
