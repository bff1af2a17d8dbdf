/*
 * Stacks a layout's items and turns their changes of place into timed glides where an item
 * qualifies. ResizeLayout gives StackItems in the base class the total length and a placer, and
 * StackItems calls SetChildBounds for each item in order. SetChildBounds either sets the bounds at
 * once or queues a move, which the base class's timer then carries out.
 */
#include "jucevelmaralib/src/actions/AnimatedLayout/AnimatedLayout.h"

#include "jucevelmaralib/src/SmartComponent/SmartComponent.h"
#include "jucevelmaralib/src/UIBuilder/ActionFactory.h"

#include "basictools/log/CLog.h"

namespace Velmara::JuceVelmaraLib {

using DeclarativeUI::SmartComponent;

std::unique_ptr<AnimatedLayout> AnimatedLayout::Create(const DeclarativeUI::ActionCreation& creation)
{
    auto layout = std::make_unique<AnimatedLayout>(creation.title, GetLayoutAttribute(creation));
    layout->ReadTiming(creation.node, "[LAYOUT]");
    return layout;
}

void AnimatedLayout::ResizeLayout(SmartComponent* component)
{
    if (component == nullptr)
        return;
    StackItems(IsHorizontal() ? GetLayoutWidth() : GetLayoutHeight(),
               [this](SmartComponent* child, int x, int y, int width, int height) {
                   SetChildBounds(child, x, y, width, height);
               });
}

void AnimatedLayout::ReportAddition(int total, const SmartComponent& added) const
{
    LOG_AT_LEVEL(::ELogLevel::error, "gui", VELMARA_LOG_FILE_NAME, ':', __LINE__, " [ResizeLayout] ",
                 IsHorizontal() ? "update width of layout " : "update height of layout ", total,
                 " by adding component ", added.GetName());
}

void AnimatedLayout::SetChildBounds(SmartComponent* component, int x, int y, int width, int height)
{
    const juce::Rectangle<int> target(x, y, width, height);
    if (component->getBounds() == target)
        return;
    const int index = ItemIndex(component);
    // Index 0 is the first item and a negative index means the component is no item of this
    // layout, so neither ever glides.
    if (index <= 0 || !component->isVisible() || IsLoading()) {
        component->setBounds(target);
        return;
    }
    // The new size applies at once and only the position glides, because a move carries no size.
    component->setBounds(component->getX(), component->getY(), width, height);
    StartMove(index, component->getX(), component->getY(), x, y);
}

}  // namespace Velmara::JuceVelmaraLib
