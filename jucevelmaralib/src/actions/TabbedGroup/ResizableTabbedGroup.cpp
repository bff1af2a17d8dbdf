/*
 * Keeps a base component as large as its own size plus that of the content on show. The plain
 * group fits it when a page is activated or toggled, the controlled group when the parameter
 * updates the view, and both fit it again when the visible content is resized. The shared base
 * class stores the base's starting size and the flag that stops one fit from setting off another.
 * The component pointers are not owned, so ComponentDeleted has to clear them.
 */
#include "jucevelmaralib/src/actions/TabbedGroup/ResizableTabbedGroup.h"

#include "jucevelmaralib/src/SmartComponent/SmartComponent.h"

#include "basictools/core/CException.h"

namespace Velmara::JuceVelmaraLib {

using DeclarativeUI::SmartComponent;

namespace {

SmartComponent* FirstComponentOf(const TabbedGroup::Page& page)
{
    return page.components.empty() ? nullptr : page.components.front();
}

}  // namespace

void ResizableTabbedGroupBase::SetBaseComponent(SmartComponent* component, int width, int height)
{
    mBaseComponent = component;
    if (component == nullptr)
        return;
    // The size is taken once, and later fits add to these stored values instead of the current
    // size, so they do not pile up: with 5 stored, a page 50 high gives 55 and a following one of
    // 40 gives 45.
    mBaseWidth = width > 0 ? width : component->getWidth();
    mBaseHeight = height > 0 ? height : component->getHeight();
}

void ResizableTabbedGroupBase::FitToContent(SmartComponent* content)
{
    mContent = content;
    // A page inside the base, resized by the base's own fit, must not fit it again: it would grow
    // without end.
    if (mBaseComponent == nullptr || mFitting)
        return;
    // A direction whose bit is not set keeps its current size. Null content counts as 0, which
    // brings the base back to its stored size.
    const int width = (mResizeFlags & 1) != 0 ? mBaseWidth + (content ? content->getWidth() : 0)
                                              : mBaseComponent->getWidth();
    const int height = (mResizeFlags & 2) != 0 ? mBaseHeight + (content ? content->getHeight() : 0)
                                               : mBaseComponent->getHeight();
    // JUCE's setSize calls resized() before it returns, so the flag only has to cover this one
    // call.
    mFitting = true;
    mBaseComponent->setSize(width, height);
    mFitting = false;
}

void ResizableTabbedGroupBase::CheckOneComponentPerPage(const TabbedGroup& group,
                                                        const std::string& className)
{
    for (const TabbedGroup::Page& page : group.GetPages())
        if (page.components.size() > 1)
            VELMARA_THROW(className +
                          " can only deal with 1 component per controller. Name:" + group.GetListenerName());
}

// Only the first component of a page is looked at, in line with the limit of one per page.
SmartComponent* ResizableTabbedGroupBase::VisibleContent(const TabbedGroup& group)
{
    if (SmartComponent* off = group.GetOffComponent(); off != nullptr && off->isVisible())
        return off;
    for (const TabbedGroup::Page& page : group.GetPages())
        if (SmartComponent* first = FirstComponentOf(page); first != nullptr && first->isVisible())
            return first;
    return nullptr;
}

// A hidden page may change size without moving the base; its new size counts when it is shown.
void ResizableTabbedGroupBase::FollowContent(const TabbedGroup& group, SmartComponent* resized)
{
    if (resized != nullptr && resized == VisibleContent(group))
        FitToContent(resized);
}

void ResizableTabbedGroupBase::ForgetBaseComponent(SmartComponent* component)
{
    // The pointers are only compared here, not followed, as the component is being deleted.
    if (component == mBaseComponent)
        mBaseComponent = nullptr;
    if (component == mContent)
        mContent = nullptr;
}

void ResizableTabbedGroup::SetBaseComponent(SmartComponent* component, int width, int height)
{
    ResizableTabbedGroupBase::SetBaseComponent(component, width, height);
    // Listening to the base lets its deletion reach ComponentDeleted, which drops the pointer.
    if (component != nullptr)
        component->AddListener(this);
}

void ResizableTabbedGroup::SetActive(int index, bool byClick)
{
    TabbedGroup::SetActive(index, byClick);
    // A group with one page is fitted by SetSingleToggle instead.
    if (GetPages().size() > 1)
        FitToContent(FirstComponentOf(GetPages()[static_cast<std::size_t>(index)]));
}

void ResizableTabbedGroup::SetSingleToggle(bool on)
{
    TabbedGroup::SetSingleToggle(on);
    FitToContent(on ? FirstComponentOf(GetPages().front()) : GetOffComponent());
}

void ResizableTabbedGroup::Resized(SmartComponent* component)
{
    FollowContent(*this, component);
}

void ResizableTabbedGroup::ComponentDeleted(SmartComponent* component)
{
    ForgetBaseComponent(component);
    TabbedGroup::ComponentDeleted(component);
}

void ResizableTabbedGroup::onAllGUILoaded()
{
    // Checked once the GUI is loaded, when the pages have been added.
    TabbedGroup::onAllGUILoaded();
    CheckOneComponentPerPage(*this, "ResizableTabbedGroup");
}

void ResizableTabbedGroupControlled::SetBaseComponent(SmartComponent* component, int width, int height)
{
    ResizableTabbedGroupBase::SetBaseComponent(component, width, height);
    if (component != nullptr)
        component->AddListener(this);
}

void ResizableTabbedGroupControlled::UpdateViewFromModel(std::uint32_t paramId)
{
    TabbedGroupControlled::UpdateViewFromModel(paramId);
    const int index = GetParamPageIndex();
    const auto& pages = GetPages();
    // With one page the parameter's index acts as a switch: 0 or less fits the off component,
    // anything above 0 fits the page. With several pages, an index outside them leaves the base as
    // it is.
    if (pages.size() == 1)
        FitToContent(index > 0 ? FirstComponentOf(pages.front()) : GetOffComponent());
    else if (index >= 0 && index < static_cast<int>(pages.size()))
        FitToContent(FirstComponentOf(pages[static_cast<std::size_t>(index)]));
}

void ResizableTabbedGroupControlled::Resized(SmartComponent* component)
{
    FollowContent(*this, component);
}

void ResizableTabbedGroupControlled::ComponentDeleted(SmartComponent* component)
{
    ForgetBaseComponent(component);
    TabbedGroupControlled::ComponentDeleted(component);
}

}  // namespace Velmara::JuceVelmaraLib
