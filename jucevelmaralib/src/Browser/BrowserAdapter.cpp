/*
 * Builds the columns of a tree browser, one list component per tree level, and marks their items
 * as the focus or the selection moves. A path request walks down from the root, fills lists that
 * show another node, marks the next node's item in each and hides the lists beyond the end, which
 * stay in memory until a separate call removes them. Clicks travel the other way, from an item's
 * listener to the navigator. Parts are owned by their parent component and held here as raw
 * pointers, so both must be dropped together. SetBrowser has to come first, because mBrowser is
 * used without a null test.
 */
#include "jucevelmaralib/src/Browser/BrowserAdapter.h"

#include "jucevelmaralib/src/Browser/Browser.h"

#include "jucevelmaralib/src/SmartComponent/MouseListener.h"
#include "jucevelmaralib/src/SmartComponent/WidgetTimer.h"
#include "jucevelmaralib/src/UIBuilder/UIBuilder.h"
#include "jucevelmaralib/src/graphics/AColour.h"
#include "jucevelmaralib/src/widgets/lists/ZoomableComponent.h"
#include "jucevelmaralib/src/windows/Flex.h"

#include "basictools/log/CLog.h"
#include "declarativecore/EvaluateExpression.h"
#include "declarativecore/SShared.h"
#include "declarativecore/XMLUtils.h"

#include <algorithm>

namespace Velmara::JuceVelmaraLib {

using DeclarativeUI::SmartComponent;

namespace BrowserColumns {

// At 20 ms a running list scroll moves at most 50 times a second.
constexpr int kListScrollIntervalMs = 20;
constexpr int kInOutQuad = 3;

// Focus outranks selection: an item that is both gets "focused", and one that is neither gets the
// empty state.
std::string ItemState(bool selected, bool focused)
{
    return focused ? "focused" : (selected ? "selected" : "");
}

// The state goes to the nested parts as well, since a template may draw the item with several
// components.
void SetState(SmartComponent& item, const std::string& state)
{
    VisitSmartComponents(item, [&](SmartComponent& part) {
        part.SetCurrentState(state);
        part.repaint();
    });
}

// True when node is end itself or one of its ancestors; a null end gives false, so a tree without
// a selected or focused node marks nothing.
bool IsOnChain(const BrowserNode& node, const BrowserNode* end)
{
    for (; end != nullptr; end = end->parent)
        if (end == &node)
            return true;
    return false;
}

// Sizes the component to hold its owned children, which keep the places their template gave them.
void FitToOwnedChildren(SmartComponent& component)
{
    // The places are recorded before the resize and written back after it, so whatever setSize
    // does to the children is undone.
    std::vector<std::pair<SmartComponent*, juce::Rectangle<int>>> places;
    juce::Rectangle<int> extent;
    for (std::size_t index = 0; index < component.GetOwnedChildCount(); ++index) {
        SmartComponent* child = component.GetOwnedChildAt(index);
        places.emplace_back(child, child->getBounds());
        extent = extent.getUnion(child->getBounds().withPosition(0, 0) + child->getPosition());
    }
    // The size runs from 0,0 to the far edges, so the gap before the first child is kept: a single
    // child at 10,5 of 100 by 20 gives 110 by 25.
    component.setSize(extent.getRight(), extent.getBottom());
    for (const auto& [child, bounds] : places) {
        child->setBounds(bounds);
        component.SetOwnedChildRelativeBounds(child, bounds);
    }
}

// Deletes the container's items; a container that follows its children (a flex box) is not told
// of each, which would lay out the rest every time, and is laid out once at the end.
void DeleteItems(SmartComponent& container)
{
    auto* follower = dynamic_cast<DeclarativeUI::ISmartComponentListener*>(&container);
    // Taking the last child each time leaves the indices of the others unchanged. The local owner
    // deletes the child at the end of the pass, after it has left the view and lost the follower
    // as listener.
    while (container.GetOwnedChildCount() > 0) {
        SmartComponent* child = container.GetOwnedChildAt(container.GetOwnedChildCount() - 1);
        std::unique_ptr<SmartComponent> owned = container.ReleaseOwnedChild(child);
        container.removeChildComponent(child);
        if (follower != nullptr)
            child->RemoveListener(follower);
    }
    container.removeAllChildren();
    if (auto* flex = dynamic_cast<DeclarativeUI::Flex*>(&container))
        flex->UpdateLayout();
}

// Parents are followed upwards and the result reversed, so index 0 is the root and the index of a
// node equals the list level that shows its children.
std::vector<const BrowserNode*> ChainTo(const BrowserNode& node)
{
    std::vector<const BrowserNode*> chain;
    for (const BrowserNode* at = &node; at != nullptr; at = at->parent)
        chain.push_back(at);
    std::reverse(chain.begin(), chain.end());
    return chain;
}

}  // namespace BrowserColumns

using namespace BrowserColumns;

// The walk also passes through components that are not SmartComponents to reach those below. The
// function must not add or remove children, because the child array is being iterated.
void VisitSmartComponents(juce::Component& component, const std::function<void(SmartComponent&)>& call)
{
    if (auto* smart = dynamic_cast<SmartComponent*>(&component))
        call(*smart);
    for (juce::Component* child : component.getChildren())
        VisitSmartComponents(*child, call);
}

// Reaches only the children that exist at the time of the call, so it has to follow the building
// of a template.
void RefuseKeyboardFocus(juce::Component& component)
{
    component.setWantsKeyboardFocus(false);
    for (juce::Component* child : component.getChildren())
        RefuseKeyboardFocus(*child);
}

BrowserListDef::BrowserListDef() = default;
// Stopping first: a step due while the definition goes must not reach it.
BrowserListDef::~BrowserListDef()
{
    LOG_WARNING("gui", "Deleting list def @", static_cast<const void*>(this));
    if (timer)
        timer->Stop();
    timer.reset();
}

BrowserAdapter::BrowserAdapter(DeclarativeUI::UIBuilder& builder) : mBuilder(builder) {}

// The components themselves belong to the browser's list container, which deletes them after.
BrowserAdapter::~BrowserAdapter()
{
    // The timer is used without a null test because GetOrCreateList sets it before a list joins
    // mLists. Listeners are dropped here while the components they are attached to still exist.
    for (const auto& list : mLists) {
        list->timer->Stop();
        for (auto& [node, item] : list->items)
            item.listener.reset();
    }
}

std::string BrowserAdapter::ListName(std::size_t index) const
{
    return mBrowser->GetName() + " List#" + std::to_string(index);
}

void BrowserAdapter::ReadAttributes(const XmlNode& node, const XmlNode* style, DeclarativeUI::SShared& shared)
{
    mListTemplate = XMLUtils::GetAttributeString(shared, "list-template", &node, style, mListTemplate);
    mItemTemplate = XMLUtils::GetAttributeString(shared, "item-template", &node, style, mItemTemplate);
    mSeparatorTemplate =
        XMLUtils::GetAttributeString(shared, "separator-template", &node, style, mSeparatorTemplate);
    // Item constants are read from the node alone; the style is not searched for them.
    if (const XmlNode* constants = node.first_node("item-constants"))
        ReadItemConstants(*constants, shared);
}

void BrowserAdapter::ReadItemConstants(const XmlNode& element, DeclarativeUI::SShared& shared)
{
    for (const XmlNode* child = element.first_node(); child != nullptr; child = child->next_sibling()) {
        const XmlAttribute* name = Attribute(*child, "name");
        const XmlAttribute* value = Attribute(*child, "value");
        // A faulty child is logged and skipped, and the ones after it are still read. A repeated
        // name overwrites the earlier value.
        if (name == nullptr || value == nullptr) {
            LOG_ERROR("gui", "Item constants require a name and a value.");
            continue;
        }
        const std::string kind(NameOf(*child));
        const std::string key(ValueOf(*name));
        if (kind == "color")
            mItemConstants[key] = AColour::ParseColourString(shared, ValueOf(*value));
        else if (kind == "double")
            mItemConstants[key] =
                DeclarativeUI::EvaluateExpression(&shared.numericConstants, ValueOf(*value));
        else if (kind == "string")
            mItemConstants[key] = shared.ResolveConstants(ValueOf(*value));
        else
            LOG_ERROR("gui", "Wrong constant type \"", kind,
                      "\". Browser's \"item-constants\" only support string, color or double children");
    }
}

void BrowserAdapter::Rebuild()
{
    // Without a root the existing lists stay as they are.
    const BrowserNode* root = mBrowser->GetNavigator().GetModel().GetRoot();
    if (root == nullptr)
        return;
    mItemConstants["browser_name"] = mBrowser->GetName();
    PopulateList(0, *root);
}

// Precedence depends on how a value is stored. emplace leaves a key that is already present, so
// the "name" set by AddItem survives a configured constant of that name, while the assignments
// below replace configured ones such as "text" or "hide".
void BrowserAdapter::FillItemConstants(Constants& constants, const BrowserNode& node) const
{
    for (const auto& [name, value] : mItemConstants)
        constants.emplace(name, value);
    constants["browser_name"] = mBrowser->GetName();
    constants["text"] = node.name;
    // Constant has no bool alternative, so flags are passed as 1.0 and 0.0.
    constants["is_leaf"] = node.IsLeaf() ? 1.0 : 0.0;
    constants["is_deletable"] = node.isDeletable ? 1.0 : 0.0;
    constants["is_factory"] = node.isFactory ? 1.0 : 0.0;
    constants["accent_color"] = mBrowser->GetAccentColour();
    constants["hide"] = 0.0;
}

// Builds a template into a new component and hands it to the parent. A SmartComponent parent takes
// ownership, so the returned reference is valid until that parent deletes the part.
SmartComponent& BrowserAdapter::MakePart(const std::string& name, const std::string& templateName,
                                         juce::Component& parent, const Constants& constants)
{
    auto part = std::make_unique<SmartComponent>(name);
    // The part starts with the parent's declared size at 0,0 while the template is built, and is
    // then shrunk or grown to its children.
    if (auto* smartParent = dynamic_cast<SmartComponent*>(&parent))
        part->setBounds(smartParent->GetDeclaredBounds().withZeroOrigin());
    mBuilder.BuildTemplate(templateName, part.get(), constants);
    RefuseKeyboardFocus(*part);
    FitToOwnedChildren(*part);
    part->setVisible(true);
    parent.addAndMakeVisible(*part);
    part->AttachToView();
    // Taken before the move below, which leaves part empty.
    SmartComponent& made = *part;
    if (auto* smartParent = dynamic_cast<SmartComponent*>(&parent))
        smartParent->AddOwnedChild(std::move(part));
    else
        part.release();
    return made;
}

// Lists are created in order up to the index, so asking for list 2 when there is one list creates
// lists 1 and 2. The reference stays valid while mLists grows, since the vector holds pointers.
BrowserListDef& BrowserAdapter::GetOrCreateList(std::size_t index)
{
    SmartComponent& container = *mBrowser->GetListContainer();
    DeclarativeUI::SShared& shared = mBuilder.GetShared();
    // Has to be read before the loop, which changes the size.
    const bool growing = mLists.size() <= index;
    while (mLists.size() <= index) {
        const std::size_t n = mLists.size();
        const Constants constants = {{"list_index", static_cast<double>(n)}};
        // A separator precedes each list but the first, so the one in front of list n is at
        // mSeparators[n - 1]; RemoveHiddenLists relies on this.
        if (n > 0 && !mSeparatorTemplate.empty()) {
            const std::string name = mBrowser->GetName() + " Separator#" + std::to_string(n);
            Constants named = constants;
            named["name"] = name;
            mSeparators.push_back(&MakePart(name, mSeparatorTemplate, container, named));
        }
        const std::string name = ListName(n);
        Constants named = constants;
        named["name"] = name;
        auto list = std::make_unique<BrowserListDef>();
        list->list = &MakePart(name, mListTemplate, container, named);
        // The template has to name its parts after the list, for example "Files List#0 Zoomable"
        // and "Files List#0 Container" for a browser called "Files". A part that is not found
        // leaves a null pointer, which the other methods test for.
        list->zoomable =
            dynamic_cast<ZoomableComponent*>(list->list->FindOwnedChild(name + " Zoomable", true));
        list->container = list->list->FindOwnedChild(name + " Container", true);
        VisitSmartComponents(*list->list, [&](SmartComponent& part) { part.InitAfterAllGUILoaded(shared); });
        list->scroll.durationMs = mBrowser->GetAnimationDuration();
        list->scroll.easing = kInOutQuad;
        BrowserListDef* def = list.get();
        // The callback keeps a raw pointer to the definition. That holds because the definition
        // owns the timer and stops it in its destructor.
        list->timer = DeclarativeUI::MakeWidgetTimer([this, def] { ScrollStep(*def); });
        LOG_DEBUG("gui", "Creating list def @", static_cast<const void*>(def));
        mLists.push_back(std::move(list));
        def->list->UpdateAfterChildrenLoading();
    }
    if (growing)
        container.InitAfterAllGUILoaded(shared);
    return *mLists[index];
}

// Replaces the content of a list with the shown children of the node, even if it already shows
// that node; ShowPath makes the comparison before it calls.
void BrowserAdapter::PopulateList(std::size_t index, const BrowserNode& node)
{
    if (mBrowser->GetNavigator().GetModel().GetTree() == nullptr)
        return;
    BrowserListDef& list = GetOrCreateList(index);
    // The predicate has a side effect: lists up to this index leave the hidden set and their
    // containers become visible again. With lists 1, 2 and 3 hidden, filling list 1 leaves 2 and 3
    // hidden.
    std::erase_if(mHiddenLists, [&](std::size_t hidden) {
        if (hidden > index)
            return false;
        if (mLists[hidden]->container != nullptr)
            mLists[hidden]->container->setVisible(true);
        return true;
    });
    list.shownNode = &node;
    ClearList(index);
    if (list.container == nullptr)
        return;
    // Counts shown children only, so item names have no gaps: if the second of three children is
    // rejected, the others become Item#0 and Item#1.
    std::size_t position = 0;
    for (const auto& child : node.children)
        if (ShouldShowNode(*child))
            AddItem(list, position++, *child);
    list.container->InitAfterAllGUILoaded(mBuilder.GetShared());
    list.container->UpdateAfterChildrenLoading();
    // Comes after the container's update because scrolling reads the item's position and the
    // container's height. The focused item is preferred to the selected one.
    if (SmartComponent* marked = list.focusedItem != nullptr ? list.focusedItem : list.selectedItem)
        ScrollListToItem(list, *marked);
}

void BrowserAdapter::AddItem(BrowserListDef& list, std::size_t position, const BrowserNode& child)
{
    const BrowserTree& tree = *mBrowser->GetNavigator().GetModel().GetTree();
    const std::string name = list.list->GetName() + " Item#" + std::to_string(position);
    Constants constants = {{"name", name}};
    FillItemConstants(constants, child);
    SmartComponent& item = MakePart(name, mItemTemplate, *list.container, constants);
    // A child on both chains starts as "selected". Ancestors of the selected or focused node get
    // the state too, but only the node itself is stored as the list's marked item.
    const bool selectedChain = IsOnChain(child, tree.selected);
    const bool focusedChain = !selectedChain && IsOnChain(child, tree.focused);
    if (selectedChain || focusedChain)
        SetState(item, selectedChain ? "selected" : "focused");
    if (&child == tree.selected)
        list.selectedItem = &item;
    if (&child == tree.focused)
        list.focusedItem = &item;
    BrowserListDef::Item& entry = list.items[&child];
    entry.component = &item;
    ListenToItem(entry, child);
    VisitSmartComponents(item,
                         [&](SmartComponent& part) { part.InitAfterAllGUILoaded(mBuilder.GetShared()); });
}

// With focus in use, a click focuses any node and a double click selects a leaf. Otherwise one
// click selects a leaf or focuses a folder.
void BrowserAdapter::ListenToItem(BrowserListDef::Item& item, const BrowserNode& node)
{
    item.listener = std::make_unique<MouseListener>();
    BrowserNavigator& navigator = mBrowser->GetNavigator();
    // The callbacks keep this raw pointer, so the node has to outlive the listener, which
    // ClearList drops. The navigator's calls take a node that is not const.
    auto* target = const_cast<BrowserNode*>(&node);
    item.listener->AttachTo(*item.component, true);
    if (navigator.UsesFocus()) {
        item.listener->onUp = [&navigator, target](const juce::MouseEvent&) {
            navigator.FocusNode(*target, true);
        };
        if (node.IsLeaf())
            item.listener->onDoubleClick = [&navigator, target](const juce::MouseEvent&) {
                navigator.SelectNode(*target, true);
            };
        return;
    }
    item.listener->onUp = [&navigator, target](const juce::MouseEvent&) {
        target->IsLeaf() ? navigator.SelectNode(*target, true) : navigator.FocusNode(*target, true);
    };
}

// An entry is erased only if it still points to this very component. Item names repeat whenever a
// list is refilled, so the name may by now belong to another one.
void BrowserAdapter::Unregister(juce::Component& component)
{
    auto& components = mBuilder.GetShared().components;
    VisitSmartComponents(component, [&](SmartComponent& part) {
        const auto found = components.find(part.GetName());
        if (found != components.end() && found->second.component == &part)
            components.erase(found);
    });
}

void BrowserAdapter::ClearList(std::size_t index)
{
    if (index >= mLists.size())
        return;
    BrowserListDef& list = *mLists[index];
    // Listeners and registrations go first, because item.component points to a deleted object once
    // DeleteItems has run.
    for (auto& [node, item] : list.items) {
        item.listener.reset();
        Unregister(*item.component);
    }
    if (list.container != nullptr)
        DeleteItems(*list.container);
    list.items.clear();
    list.focusedItem = nullptr;
    list.selectedItem = nullptr;
}

void BrowserAdapter::ShowFocusPath(const BrowserNode& node)
{
    ShowPath(node, PathMark::focused);
}

void BrowserAdapter::ShowSelectionPath(const BrowserNode& node)
{
    ShowPath(node, PathMark::selected);
}

// For the path root, A, leaf, list 0 shows the root and marks A, list 1 shows A and marks the
// leaf, and lists from 2 on are hidden. If the path ends at folder A, list 1 shows A's children
// and this call marks none of them.
void BrowserAdapter::ShowPath(const BrowserNode& node, PathMark mark)
{
    const std::vector<const BrowserNode*> chain = ChainTo(node);
    std::size_t level = 0;
    for (; level < chain.size() && !chain[level]->IsLeaf(); ++level) {
        BrowserListDef& list = GetOrCreateList(level);
        if (list.shownNode != chain[level])
            PopulateList(level, *chain[level]);
        if (level + 1 < chain.size()) {
            const auto found = list.items.find(chain[level + 1]);
            // The item may be absent, for instance when ShouldShowNode rejects it; null then just
            // removes the old mark.
            MarkInList(list, found != list.items.end() ? found->second.component : nullptr, mark);
        }
    }
    HideListsFrom(level);
}

// Moves one kind of mark within a list. The item that loses it falls back to the other mark if it
// has that one, so a selected item that loses the focus returns to "selected".
void BrowserAdapter::MarkInList(BrowserListDef& list, SmartComponent* item, PathMark mark)
{
    SmartComponent*& marked = mark == PathMark::focused ? list.focusedItem : list.selectedItem;
    // An item that already has the mark is not scrolled to again.
    if (item != nullptr && marked == item)
        return;
    if (marked != nullptr)
        SetState(*marked, mark == PathMark::focused ? ItemState(marked == list.selectedItem, false)
                                                    : ItemState(false, marked == list.focusedItem));
    marked = nullptr;
    if (item == nullptr)
        return;
    marked = item;
    SetState(*item, mark == PathMark::focused ? "focused" : ItemState(true, item == list.focusedItem));
    ScrollListToItem(list, *item);
}

void BrowserAdapter::ForgetFocusedItems()
{
    for (const auto& list : mLists)
        if (list->focusedItem != nullptr) {
            SetState(*list->focusedItem, list->focusedItem == list->selectedItem ? "selected" : "");
            list->focusedItem = nullptr;
        }
}

void BrowserAdapter::HideListsFrom(std::size_t start)
{
    mHiddenLists.clear();
    for (std::size_t index = start; index < mLists.size(); ++index) {
        mHiddenLists.push_back(index);
        BrowserListDef& list = *mLists[index];
        if (list.container != nullptr)
            list.container->setVisible(false);
        // A scroll under way is ended, so the timer does not go on moving a hidden list.
        list.scroll.running = false;
        list.timer->Stop();
    }
    if (start == 0)
        return;
    // With 4 lists and start 2, the browser is asked for list 1, the last one left showing; when
    // nothing is hidden, start itself is passed.
    mBrowser->ScrollToList(start < mLists.size() ? start - 1 : start);
}

// Deletes the part, so the caller has to clear its own pointer afterwards. It is unregistered
// while its name and children can still be read.
void BrowserAdapter::RemovePart(SmartComponent* part)
{
    SmartComponent& container = *mBrowser->GetListContainer();
    Unregister(*part);
    container.removeChildComponent(part);
    container.DeleteOwnedChild(part);
}

void BrowserAdapter::RemoveHiddenLists()
{
    std::size_t remaining = mLists.size();
    for (const std::size_t hidden : mHiddenLists) {
        if (hidden >= mLists.size())
            continue;
        ClearList(hidden);
        RemovePart(mLists[hidden]->list);
        mLists[hidden]->list = nullptr;
        if (hidden > 0 && hidden - 1 < mSeparators.size() && mSeparators[hidden - 1] != nullptr) {
            RemovePart(mSeparators[hidden - 1]);
            mSeparators[hidden - 1] = nullptr;
        }
        // The lowest hidden index becomes the new count. This fits because the hidden lists are
        // always the last ones: HideListsFrom takes a tail, and PopulateList frees indices from
        // the front.
        remaining = std::min(remaining, hidden);
    }
    // One separator fewer than lists remains: with 4 lists and 2 and 3 hidden, 2 lists and 1
    // separator are kept.
    mSeparators.resize(remaining > 0 ? std::min(mSeparators.size(), remaining - 1) : 0);
    mLists.resize(remaining);
    mHiddenLists.clear();
    SmartComponent& container = *mBrowser->GetListContainer();
    if (auto* flex = dynamic_cast<DeclarativeUI::Flex*>(&container))
        flex->UpdateLayout();
    container.repaint();
}

// Declares every list hidden and lets the removal do the work; the next Rebuild starts again from
// list 0.
void BrowserAdapter::ResetLists()
{
    mHiddenLists.clear();
    for (std::size_t index = 0; index < mLists.size(); ++index)
        mHiddenLists.push_back(index);
    RemoveHiddenLists();
}

// Does nothing if the item is fully visible; otherwise it starts an animated scroll that centres
// the item as far as the ends of the list allow.
void BrowserAdapter::ScrollListToItem(BrowserListDef& list, SmartComponent& item)
{
    if (list.zoomable == nullptr || list.container == nullptr)
        return;
    const juce::Viewport& view = list.zoomable->GetViewport();
    const int viewY = view.getViewPositionY();
    const int viewHeight = view.getViewHeight();
    if (item.getY() >= viewY && item.getBottom() <= viewY + viewHeight)
        return;
    const int centre = item.getY() + item.getHeight() / 2;
    // With a view of 200 and a container of 1000, an item centred at 510 gives 410, and one at 970
    // gives 800 instead of 870. A container shorter than the view gives a negative target, which
    // is raised to 0 below.
    int target = std::min(centre - viewHeight / 2, list.container->getHeight() - viewHeight);
    if (centre < viewHeight / 2)
        target = 0;
    list.scroll.Begin(viewY, std::max(target, 0), DeclarativeUI::WidgetNowMs());
    // A timer that is already running carries on with the new target, starting from the current
    // position.
    if (!list.timer->IsRunning())
        list.timer->Start(kListScrollIntervalMs);
}

void BrowserAdapter::ScrollStep(BrowserListDef& list)
{
    if (list.zoomable == nullptr)
        return;
    // The position is applied before the running flag is tested, so the final step is shown too.
    list.zoomable->GetViewport().setViewPosition(0, list.scroll.Step(DeclarativeUI::WidgetNowMs()));
    if (!list.scroll.running)
        list.timer->Stop();
}

}  // namespace Velmara::JuceVelmaraLib
