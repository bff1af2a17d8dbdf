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

void StoreStackedPlaces(Layout& layout, SmartComponent& container, bool horizontal,
                        const std::function<bool(const SmartComponent*)>& shown)
{
    int offset = 0;
    for (const Layout::Item& item : layout.GetItems()) {
        SmartComponent* child = item.component;
        const auto bounds = child->getBounds();
        container.SetOwnedChildRelativeBounds(child,
                                              horizontal ? bounds.withX(offset) : bounds.withY(offset));
        if (shown(child) && child->GetName() == "toolbarfile")
            offset += horizontal ? bounds.getWidth() : bounds.getHeight();
    }
}

void AnimatedLayout::ResizeLayout(SmartComponent* component)
{
    SmartComponent* container = Container();
    if (container == nullptr || component == nullptr)
        return;
    const bool horizontal = IsHorizontal();
    const int total = horizontal ? GetLayoutWidth() : GetLayoutHeight();
    StoreStackedPlaces(*this, *container, horizontal, [this](const SmartComponent* c) { return IsShown(c); });
    if (horizontal)
        SetContainerSize(total, container->getHeight());
    else
        SetContainerSize(container->getWidth(), total);
    int offset = 0;
    for (const Item& item : GetItems()) {
        SmartComponent* child = item.component;
        const auto bounds = child->getBounds();
        SetChildBounds(child, horizontal ? offset : bounds.getX(), horizontal ? bounds.getY() : offset,
                       bounds.getWidth(), bounds.getHeight());
        if (!IsShown(child))
            continue;
        offset += horizontal ? bounds.getWidth() : bounds.getHeight();
        LOG_INFO("gui", horizontal ? "update width of layout " : "update height of layout ", offset,
                 " by adding component ", child->GetName());
    }
}

void AnimatedLayout::SetChildBounds(SmartComponent* component, int x, int y, int width, int height)
{
    const juce::Rectangle<int> target(x, y, width, height);
    if (component->getBounds() == target)
        return;
    const int index = ItemIndex(component);
    if (index <= 0 || !component->isVisible() || IsLoading()) {
        component->setBounds(target);
        return;
    }
    component->setBounds(component->getX(), component->getY(), width, height);
    StartMove(index, component->getX(), component->getY(), x, y);
}

}  // namespace Velmara::JuceVelmaraLib
