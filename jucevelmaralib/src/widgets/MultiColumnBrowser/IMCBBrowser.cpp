/*
 * Shows a tree of nodes as a row of list columns and keeps tree, columns, selection and horizontal
 * scroll in step. After the children are loaded, templates are set aside, declared lists
 * collected, the tree built and a first node selected; RefreshData repeats the data part later.
 * Slots and keys lead mostly into mSelection, while GetOrCreateList adds columns and
 * SetColumnCount cuts them. Cut columns wait in mPendingRemoval until a scroll ends, a column is
 * added or a refresh finds nothing to select. mSelection works on nodes owned by mRoot, so it must
 * let go of them before the tree is replaced.
 */
#include "jucevelmaralib/src/widgets/MultiColumnBrowser/IMCBBrowser.h"

#include "jucevelmaralib/src/widgets/MultiColumnBrowser/IMCBBrowserItem.h"
#include "jucevelmaralib/src/widgets/MultiColumnBrowser/MCBBrowserListContainer.h"
#include "jucevelmaralib/src/widgets/MultiColumnBrowser/MCBColumnLayout.h"
#include "jucevelmaralib/src/widgets/MultiColumnBrowser/MCBSeparator.h"

#include "jucevelmaralib/src/Browser/BrowserContentFiles.h"
#include "jucevelmaralib/src/Browser/BrowserParameterIds.h"
#include "jucevelmaralib/src/Browser/MCBTreeNode.h"
#include "jucevelmaralib/src/DeclarativeUI/ParametersAttributes.h"
#include "jucevelmaralib/src/SmartComponent/WidgetTimer.h"
#include "jucevelmaralib/src/dialogs/IMessagePopup.h"
#include "jucevelmaralib/src/graphics/AColour.h"
#include "jucevelmaralib/src/widgets/lists/ZoomableComponent.h"
#include "jucevelmaralib/src/windows/Easing.h"

#include "basictools/core/CException.h"
#include "basictools/log/CLog.h"
#include "declarativecore/SShared.h"
#include "declarativecore/XMLUtils.h"

#include <algorithm>

namespace Velmara::JuceVelmaraLib {

namespace MCBBrowserBase {

constexpr int kScrollIntervalMs = 20;
// Position of "legacy-activated" in ParameterNames, counted from 0; the two must change together.
constexpr int kLegacyParam = 4;
constexpr const char* kSignalNames[] = {"FirstColumnItemNameChanged", "ParentItemNameChanged",
                                        "ItemNameChanged", "ItemPathChanged"};

bool IsBrowserSignal(const std::string& name)
{
    return std::find(std::begin(kSignalNames), std::end(kSignalNames), name) != std::end(kSignalNames);
}

// The declared components of that type among the owned children, each before its own children.
template <typename T>
void CollectOwned(DeclarativeUI::SmartComponent& parent, std::vector<T*>& found, bool deep)
{
    for (std::size_t at = 0; at < parent.GetOwnedChildCount(); ++at) {
        DeclarativeUI::SmartComponent* child = parent.GetOwnedChildAt(at);
        if (auto* typed = dynamic_cast<T*>(child))
            found.push_back(typed);
        if (deep)
            CollectOwned(*child, found, true);
    }
}

// Moves a template out of the browser, so that later searches of the owned children do not meet
// it. An empty name means no template and gives null, while a name that matches no child throws.
template <typename T>
std::unique_ptr<T> TakeTemplate(DeclarativeUI::SmartComponent& browser, const std::string& name,
                                const char* kind)
{
    if (name.empty())
        return nullptr;
    std::unique_ptr<DeclarativeUI::SmartComponent> taken = browser.TakeOwnedChild(name, true);
    if (taken == nullptr)
        VELMARA_THROW(std::string("The declared ") + kind + " template " + name + " could not be found !");
    // The type is checked before release: on a mismatch the component is still owned by taken,
    // which destroys it on return, and the caller gets null as if no template had been named.
    if (dynamic_cast<T*>(taken.get()) == nullptr)
        return nullptr;
    return std::unique_ptr<T>(static_cast<T*>(taken.release()));
}

std::unique_ptr<IMCBBrowserItem> ListTemplateFrom(const IMCBBrowserItem& source)
{
    std::unique_ptr<IMCBBrowserItem> copy = source.CreateCopy("Template_Item");
    copy->SetProtected(false);
    copy->SetUpFromTemplate(source, -1, 0, 0);
    return copy;
}

bool Names(const std::vector<std::string>& names, const std::string& name)
{
    return std::find(names.begin(), names.end(), name) != names.end();
}

}  // namespace MCBBrowserBase

using namespace MCBBrowserBase;

// Table of the slots that take no argument; RegisterSlotOnDemand looks names up here, so a new
// action needs only a new row.
const std::vector<IMCBBrowser::NamedAction>& IMCBBrowser::Actions()
{
    static const std::vector<NamedAction> actions{
        {"CloseBrowser", [](IMCBBrowser& browser) { browser.Hide(); }},
        {"OpenBrowser", [](IMCBBrowser& browser) { browser.Show(); }},
        {"Previous", [](IMCBBrowser& browser) { browser.mSelection.Previous(); }},
        {"Next", [](IMCBBrowser& browser) { browser.mSelection.Next(); }},
        {"NavigateToPrevious", [](IMCBBrowser& browser) { browser.mSelection.NavigateToPrevious(); }},
        {"NavigateToNext", [](IMCBBrowser& browser) { browser.mSelection.NavigateToNext(); }},
        {"Validate", [](IMCBBrowser& browser) { browser.mSelection.Validate(); }},
        {"Back", [](IMCBBrowser& browser) { browser.mSelection.Back(); }},
        {"ToggleVisibleBrowser",
         [](IMCBBrowser& browser) { browser.isVisible() ? browser.Hide() : browser.Show(); }},
        {"SelectRandom", [](IMCBBrowser& browser) { browser.mSelection.SelectRandom(); }},
        {"RefreshData", [](IMCBBrowser& browser) { browser.RefreshData(); }}};
    return actions;
}

// The order is part of the contract: bound ids are kept in this order and picked by position, as
// kLegacyParam does.
const std::vector<std::string>& IMCBBrowser::ParameterNames()
{
    static const std::vector<std::string> names{"selected-item", "pre-selected-item", "selected-item-name",
                                                "pre-selected-item-name", "legacy-activated"};
    return names;
}

std::vector<int> IMCBBrowser::BoundParameterIds(const DeclarativeUI::ParametersAttributes& attributes)
{
    return JuceVelmaraLib::BoundParameterIds(attributes, ParameterNames());
}

// The bases are initialised before the members, so paramIds can be passed to IViewControlled first
// and moved into mParamIds afterwards. The vector needs an entry for each name in ParameterNames,
// because UpdateViewFromModel indexes it without checking its size.
IMCBBrowser::IMCBBrowser(const std::string& name, DeclarativeUI::IParameterControllerGenerator* generator,
                         std::vector<int> paramIds)
    : SmartComponent(name),
      IViewControlled(generator, paramIds, this),
      ISmartComponentListener(name),
      mParamIds(std::move(paramIds)),
      mTimer(DeclarativeUI::MakeWidgetTimer([this] { ScrollStep(); }))
{
    mScroll.easing = ParseEasingType("InQuad");
    mScroll.durationMs = 250;
    setWantsKeyboardFocus(true);
}

IMCBBrowser::~IMCBBrowser()
{
    // The timer callback captures this, so it must not fire once destruction has begun.
    mTimer->Stop();
}

void IMCBBrowser::ReadBrowserAttributes(const XmlNode& element, DeclarativeUI::SShared& shared)
{
    mShared = &shared;
    const XmlNode* style = shared.GetPredefinedStyleNode(&element);
    // The value already in the option serves as the default, so an absent attribute leaves the
    // option as it was.
    const auto flag = [&](const char* name, bool& value) {
        value = GetStyledBoolAttribute(&element, style, name, value, shared.numericConstants);
    };
    // With resolved set, constants inside the text are replaced; otherwise the attribute is kept
    // as written.
    const auto text = [&](const char* name, bool resolved) {
        const std::string value = GetStyledStringAttribute(&element, name, style, "");
        return resolved ? shared.ResolveConstants(value) : value;
    };
    MCBSelectionOptions& options = mSelection.Options();
    mDefaultItem = text("default-item", false);
    flag("use-browsing-rotation", options.useBrowsingRotation);
    flag("pre-selection", options.preSelection);
    flag("close-on-click", options.closeOnClick);
    flag("close-on-double-click", options.closeOnDoubleClick);
    flag("close-on-return", options.closeOnReturn);
    flag("close-on-escape", options.closeOnEscape);
    flag("uses-factory-user-path", mUsesFactoryUserPath);
    flag("notify-param-change", options.notifyParamChange);
    mContentFiles.randomRestrictionFile = text("random-restriction-file", false);
    mContentFiles.mergeDelimiter = text("merge-similar-node-delimiter", false);
    mContentFiles.reorderFile = text("reorder-file", true);
    mContentFiles.regroupAndRenameFile = text("regroup-and-rename-file", false);
    mContentFiles.unlistedContentFile = text("reorder-unlisted-content", false);
    // The category is required only when a file for unlisted content is named; without that file
    // it is not even read.
    if (!mContentFiles.unlistedContentFile.empty())
        mContentFiles.unlistedContentCategory = XMLUtils::GetRequiredStringAttribute(
            shared, "unlisted-content-category", &element, style, GetName());
    flag("select-on-click", options.selectOnClick);
    mContentFiles.dummyItem = text("dummy-item", false);
    mZoomableName = text("zoomable-component", true);
    mListContainerName = text("list-container", true);
    mListTemplateName = text("list-template", true);
    mItemTemplateName = text("item-template", true);
    mSeparatorTemplateName = text("separator-template", true);
    mScroll.durationMs = static_cast<std::uint32_t>(XMLUtils::GetBoundedIntAttribute(
        &element, style, "animation-duration-ms", 250, 2147483647, shared.numericConstants));
    mScroll.easing = ParseEasingType(text("easing", true).empty() ? "InQuad" : text("easing", true));
    // This order is the one GetIconText computes its index from: leaf, active leaf, node, active
    // node.
    const char* icons[] = {"leaf-icon-text", "leaf-icon-text-active", "node-icon-text",
                           "node-icon-text-active"};
    for (std::size_t at = 0; at < 4; ++at)
        mIconTexts[at] = text(icons[at], true);
}

const std::string& IMCBBrowser::GetIconText(bool leaf, bool active) const
{
    // An active node gives 2 + 1 = 3, the last entry, and an inactive leaf gives 0.
    return mIconTexts[(leaf ? 0 : 2) + (active ? 1 : 0)];
}

void IMCBBrowser::UpdateAfterChildrenLoading()
{
    if (!mZoomableName.empty())
        mZoomable = GetRequiredChildAs<ZoomableComponent>(mZoomableName, true);
    // Searched below the children too: the columns usually scroll inside the zoomable child.
    mListContainer = mListContainerName.empty() ? nullptr : FindOwnedChild(mListContainerName, true);
    // Has to come before the searches below: a list template still among the children would be
    // collected as a column, and an item template as a declared item.
    TakeTemplates();
    CollectDeclaredLists();
    BuildData();
    // The data must be built by now, since the node to select is looked up in the new tree.
    mSelection.ResetSelection(mRoot != nullptr ? FindNodeToSelect() : nullptr);
    GiveListsItemTemplates();
    GiveListsSeparators();
    for (MCBBrowserListContainer* list : mLists)
        if (list->GetItemTemplate() == nullptr)
            VELMARA_THROW("smartcomponent " + list->GetName() + " has no specified IMCBBrowserItem defined.");
    // Shown with its page, never through Show: the columns follow once the browser is on screen.
    RefreshColumns();
}

void IMCBBrowser::TakeTemplates()
{
    mItemTemplate = TakeTemplate<IMCBBrowserItem>(*this, mItemTemplateName, "item");
    mListTemplate = TakeTemplate<MCBBrowserListContainer>(*this, mListTemplateName, "list");
    mSeparatorTemplate = TakeTemplate<MCBSeparator>(*this, mSeparatorTemplateName, "separator");
}

// Columns are numbered in the order the search finds them, a parent before its children. The
// pointers in mLists are not owning; the lists stay with their parent components.
void IMCBBrowser::CollectDeclaredLists()
{
    mLists.clear();
    CollectOwned(*this, mLists, true);
    for (std::size_t at = 0; at < mLists.size(); ++at) {
        mLists[at]->SetIndex(static_cast<int>(at));
        mLists[at]->SetOwner(this);
    }
    // With no declared list this is -1, meaning no current column.
    mSelection.SetCurrentColumn(static_cast<int>(mLists.size()) - 1);
}

// A declared item serves the lists it names, and the browser's own item template fills the gaps.
// Only direct children of the browser are considered, so an item nested deeper is not taken for a
// declaration.
void IMCBBrowser::GiveListsItemTemplates()
{
    std::vector<IMCBBrowserItem*> declared;
    CollectOwned(*this, declared, false);
    for (IMCBBrowserItem* item : declared) {
        for (MCBBrowserListContainer* list : mLists)
            if (Names(item->GetListNames(), list->GetName()))
                list->SetItemTemplate(ListTemplateFrom(*item));
        // The declared item is only a pattern; the lists work with copies of it, so it must not be
        // seen itself.
        item->setVisible(false);
    }
    for (MCBBrowserListContainer* list : mLists) {
        if (list->GetItemTemplate() != nullptr)
            continue;
        if (mItemTemplate == nullptr)
            VELMARA_THROW(
                "List " + list->GetName() +
                " has no dedicated item template, and there is no default item template in browser");
        list->SetItemTemplate(ListTemplateFrom(*mItemTemplate));
    }
}

// Works like the item templates, but a list without a separator is accepted. Each list named gets
// its own clone, set up with that list's number of columns, and the orientation decides whether it
// parts columns or rows.
void IMCBBrowser::GiveListsSeparators()
{
    std::vector<MCBSeparator*> declared;
    CollectOwned(*this, declared, false);
    for (MCBSeparator* separator : declared) {
        for (MCBBrowserListContainer* list : mLists) {
            if (!Names(separator->GetListNames(), list->GetName()))
                continue;
            std::unique_ptr<MCBSeparator> copy = separator->Clone();
            copy->ConfigureFromTemplate(*separator, -1, 0, 0, list->GetNumberOfColumns());
            if (separator->IsVertical())
                list->SetColumnSeparator(std::move(copy));
            else
                list->SetRowSeparator(std::move(copy));
        }
        separator->setVisible(false);
    }
}

// The popup and the root component belong to the wider interface, so they are fetched here rather
// than in UpdateAfterChildrenLoading. Listening to the root is what brings clicks to
// ComponentClicked.
void IMCBBrowser::InitAfterAllGUILoaded(DeclarativeUI::SShared& shared)
{
    mShared = &shared;
    mMessagePopup = shared.GetRequiredComponentAs<IMessagePopup>(kMessagePopupName, GetName());
    if (shared.rootComponent != nullptr)
        shared.rootComponent->AddListener(this);
}

// Filtering follows shaping, so mNodeFilter judges the nodes as regrouped and renamed, and sorting
// comes last, on what is left. A null root is passed to the selection too, so that it does not
// keep an old one.
void IMCBBrowser::BuildData()
{
    CreateDataTree();
    mSelection.SetRoot(mRoot.get());
    if (mRoot == nullptr) {
        LOG_WARNING("gui", "Root node for : ", GetName(), " doesn't exists. Browser left empty.");
        return;
    }
    ShapeMCBTree(*mRoot, mContentFiles, mLegacy);
    if (mNodeFilter)
        PruneNodes(*mRoot);
    SortTree();
}

// Children are pruned before their parent is judged, so a filter that rejects empty folders also
// catches those this pass has just emptied. The root itself is not put to the filter.
void IMCBBrowser::PruneNodes(MCBTreeNode& node)
{
    for (std::size_t at = 0; at < node.children.size(); ++at)
        if (node.children[at])
            PruneNodes(*node.children[at]);
    // Walks backwards because a removal shifts the children behind it; those still to be visited
    // keep their places.
    for (std::size_t at = node.children.size(); at-- > 0;)
        if (node.children[at] && !mNodeFilter(node.children[at].get()))
            node.RemoveChildAt(static_cast<std::size_t>(
                node.children[at]->indexInParent.value_or(static_cast<std::int32_t>(node.children.size()))));
}

// Destroys and rebuilds the whole tree, so a node pointer obtained before this call must not be
// used after it.
void IMCBBrowser::RefreshData()
{
    // The selection drops its nodes and root first; after mRoot.reset() they would point to freed
    // memory.
    mSelection.ClearNodes();
    mSelection.SetRoot(nullptr);
    mRoot.reset();
    BuildData();
    mSelection.ResetSelection(mRoot != nullptr ? FindNodeToSelect() : nullptr);
    MCBTreeNode* current = mSelection.GetCurrentNode();
    if (current == nullptr) {
        // Nothing to show: no column keeps the rows of the tree that was.
        for (MCBBrowserListContainer* list : mLists)
            list->SetItemCount(0);
        RemovePendingLists();
        return;
    }
    // The depth of the selected node is also its column: a node at depth 2 makes column 2 current.
    mSelection.SetCurrentColumn(current->depth);
    mSelection.RefreshColumns();
}

// Gives null for a position without a column and creates nothing, unlike GetOrCreateList.
IMCBColumn* IMCBBrowser::GetList(std::size_t position)
{
    return position < mLists.size() ? mLists[position] : nullptr;
}

IMCBColumn& IMCBBrowser::GetOrCreateList(std::size_t position)
{
    return GetOrCreateColumn(position);
}

// Returns the column at that position, adding what is missing up to it: with three columns,
// position 5 appends 3, 4 and 5. Both templates are checked before anything changes, so a throw
// leaves the columns as they were.
MCBBrowserListContainer& IMCBBrowser::GetOrCreateColumn(std::size_t position)
{
    if (position < mLists.size())
        return *mLists[position];
    const std::string index = std::to_string(position);
    if (mListTemplate == nullptr)
        VELMARA_THROW("New list for index " + index +
                      " requested, but there is no list template (see attribute \"list-template\")");
    if (mItemTemplate == nullptr)
        VELMARA_THROW("New list for index " + index +
                      " requested, but there is no item template (see attribute \"item-template\")");
    // Cut columns are still children of the holder and may bear the names the new ones are about
    // to get, so they go first.
    RemovePendingLists();
    while (mLists.size() <= position)
        AppendList();
    return *mLists[position];
}

// Adds one column at the end, built from the list and item templates, which the caller must have
// checked. The holder takes ownership and mLists keeps a plain pointer, so a column has to leave
// mLists before it is deleted.
void IMCBBrowser::AppendList()
{
    const auto position = static_cast<int>(mLists.size());
    std::unique_ptr<MCBBrowserListContainer> list =
        mListTemplate->CloneList("List #" + std::to_string(position));
    std::unique_ptr<IMCBBrowserItem> item = mItemTemplate->CreateCopy("tmp");
    item->SetUpFromTemplate(*mItemTemplate, -1, 0, 0);
    list->SetItemTemplate(std::move(item));
    list->SetOwner(this);
    list->setLookAndFeel(&getLookAndFeel());
    list->SetIndex(position);
    list->SetItemCount(0);
    DeclarativeUI::SmartComponent& holder = mListContainer != nullptr ? *mListContainer : *this;
    holder.addAndMakeVisible(*list);
    mLists.push_back(static_cast<MCBBrowserListContainer*>(holder.AddOwnedChild(std::move(list))));
    // Gives the new column its place; ScrollToColumn reads the bounds of the columns to find its
    // target.
    holder.LayoutOwnedChildren();
}

// Cuts the columns from count on and scrolls to the last one kept. With four columns and a count
// of 2, columns 2 and 3 move to mPendingRemoval and the view goes to column 1. Without a list
// template nothing is cut, as the columns could not be made again; the call then only scrolls, as
// it does when count is not below the number of columns.
void IMCBBrowser::SetColumnCount(int count)
{
    if (count >= 0 && static_cast<std::size_t>(count) < mLists.size() && mListTemplate != nullptr) {
        mPendingRemoval.insert(mPendingRemoval.end(), mLists.begin() + count, mLists.end());
        mLists.resize(static_cast<std::size_t>(count));
        // For a count of 0 the subtraction wraps to a huge position, which ScrollToColumn turns
        // away by its range check.
        ScrollToColumn(static_cast<std::size_t>(count - 1));
        // Cut columns are deleted later (a key or mouse event may still be on their stack); without
        // a scroll to watch them leave they go out of sight at once.
        if (!mScroll.running)
            for (MCBBrowserListContainer* list : mPendingRemoval)
                list->setVisible(false);
        return;
    }
    ScrollToColumn(static_cast<std::size_t>(std::max(0, count)));
}

// Deletes the cut columns through the component that holds them. They have already left mLists,
// and clearing the pending list afterwards drops the last pointers to them held here.
void IMCBBrowser::RemovePendingLists()
{
    for (MCBBrowserListContainer* list : mPendingRemoval) {
        if (auto* holder = dynamic_cast<DeclarativeUI::SmartComponent*>(list->getParentComponent()))
            holder->DeleteOwnedChild(list);
    }
    if (mListContainer != nullptr)
        mListContainer->repaint();
    mPendingRemoval.clear();
}

void IMCBBrowser::ScrollToColumn(std::size_t column)
{
    // One past the end stands for the last column: with three columns, 3 becomes 2. Anything
    // further is ignored.
    if (column == mLists.size() && column > 0)
        --column;
    if (column >= mLists.size() || mZoomable == nullptr)
        return;
    const auto box = [](const juce::Component& list) {
        return MCBBox{list.getX(), list.getY(), list.getWidth(), list.getHeight()};
    };
    const MCBBox current = box(*mLists[column]);
    const MCBBrowserListContainer* next = column + 1 < mLists.size() ? mLists[column + 1] : nullptr;
    // The next column takes part in the target only if it is visible and has rows, so the view
    // does not make room for an empty one.
    const bool useNext = next != nullptr && next->isVisible() && next->GetRowCount() > 0;
    const MCBBox nextBox = useNext ? box(*next) : MCBBox{};
    const int target =
        -ColumnScrollOffset(mZoomable->GetViewport().getViewWidth(), current, useNext ? &nextBox : nullptr);
    // A duration of 0 jumps at once and starts no timer, so no ScrollStep follows to delete cut
    // columns; they stay pending until another path removes them.
    if (mScroll.durationMs == 0) {
        MoveViewTo(target);
        return;
    }
    if (AimScroll(mScroll, mZoomable->GetViewport().getViewPositionX(), target, DeclarativeUI::WidgetNowMs()))
        mTimer->Start(kScrollIntervalMs);
}

// Timer callback of the animation. The view is moved before the running test, so the position of
// the last step is applied too, and only then are the columns that were leaving deleted.
void IMCBBrowser::ScrollStep()
{
    MoveViewTo(mScroll.Step(DeclarativeUI::WidgetNowMs()));
    if (mScroll.running)
        return;
    mTimer->Stop();
    RemovePendingLists();
}

void IMCBBrowser::MoveViewTo(int x)
{
    if (mZoomable != nullptr)
        mZoomable->GetViewport().setViewPosition(x, 0);
}

IMCBBrowser::ItemInfo IMCBBrowser::GetItemInfo(int columnIndex, int row)
{
    const MCBTreeNode* node = mSelection.FindNode(columnIndex, row);
    if (node == nullptr)
        return {};
    // The default item stands for no choice: there is nothing to remove.
    return {node->isFactory, node->IsLeaf(), !node->isDefault, std::string(node->GetName())};
}

// Nothing is removed before the user confirms. Both sides of the comparison use GetPath(false),
// and the first node with an equal path is taken, so the path has to identify the node.
void IMCBBrowser::RequestRemoveItem(MCBTreeNode* node)
{
    if (node == nullptr)
        return;
    // The answer comes later: the node is found again by its path then, the browser may be gone.
    const std::string path = node->GetPath(false);
    juce::Component::SafePointer<IMCBBrowser> self(this);
    AskToConfirm(IMessagePopup::Delete, "", "Are you sure you want to remove this file ?", [self, path] {
        if (self != nullptr && self->mRoot != nullptr)
            self->RemoveNode(self->mRoot->FindFirstIf(
                [&path](const MCBTreeNode& each) { return each.GetPath(false) == path; }));
    });
}

void IMCBBrowser::AskToConfirm(int popupType, const std::string& title, const std::string& message,
                               std::function<void()> onOk)
{
    // The popup is set in InitAfterAllGUILoaded; without one the question is not shown and onOk
    // does not run.
    if (mMessagePopup == nullptr)
        return;
    mMessagePopup->SetPopupType(popupType);
    // An empty title is not passed on, so the popup keeps the title it has.
    if (!title.empty())
        mMessagePopup->SetTitle(title);
    mMessagePopup->SetMessage(message);
    mMessagePopup->SetButton(
        0, "Ok",
        [onOk = std::move(onOk)] {
            onOk();
            return true;
        },
        true, true);
    mMessagePopup->SetButton(
        1, "Cancel", [] { return true; }, true, true);
    mMessagePopup->GetComponent()->Show();
}

void IMCBBrowser::SelectNode(MCBTreeNode* node, bool preSelectOnly, int /*extra*/)
{
    mSelection.SelectNodeInColumns(node, preSelectOnly);
}

// A name outside kSignalNames is logged and reaches no one. For a known name the registered
// signal, if a page asked for it, fires first, and the listener is told in either case.
void IMCBBrowser::EmitNamedSignal(const std::string& name, const std::string& text)
{
    if (!IsBrowserSignal(name)) {
        LOG_ERROR("gui", "Signal not found for browser ", GetName(), " : ", name);
        return;
    }
    if (const auto found = mSignals.find(name); found != mSignals.end())
        found->second(text);
    if (mListener != nullptr)
        mListener->OnSignal(*this, name, text);
}

// Writes nothing when the parameter has no bound controller, so callers need not check.
void IMCBBrowser::WriteParameter(MCBParam param, const std::string& text)
{
    const int id = ParamId(param);
    if (FindBoundController(id) == nullptr)
        return;
    ParameterValueRecord record;
    // The record points at the caller's characters and copies nothing, so it is good only while
    // text lives.
    record.isText = true;
    record.text = text.data();
    record.textLength = text.size();
    SetParamValueWithSource(id, record, true);
}

// Reacts to the legacy parameter alone, and only when it is bound and a tree exists. Its value
// selects how ShapeMCBTree shapes the data, so a change needs a full rebuild.
void IMCBBrowser::UpdateViewFromModel(std::uint32_t paramId)
{
    const int legacyId = mParamIds[kLegacyParam];
    if (legacyId < 0 || static_cast<int>(paramId) != legacyId || mRoot == nullptr)
        return;
    IParameterController* controller = FindBoundController(legacyId);
    // The test is strict: exactly 0.5 counts as off, and so does a parameter without a controller.
    mLegacy = controller != nullptr && controller->GetValue() > 0.5f;
    RefreshData();
}

// The file is read again on each call; without one the result is empty.
std::vector<std::vector<std::string>> IMCBBrowser::ReadRandomRestriction()
{
    if (mContentFiles.randomRestrictionFile.empty())
        return {};
    return ReadNameLists(BrowserContentFiles::ResourcePath(mContentFiles.randomRestrictionFile));
}

// Rebuilds the data each time the browser opens, after the base class has shown it. The wish for
// keyboard focus is restored here because Hide withdraws it.
void IMCBBrowser::Show()
{
    SmartComponent::Show();
    RefreshData();
    setWantsKeyboardFocus(true);
    // JUCE expects a component to be on screen when it grabs the focus, hence the isShowing test.
    if (!hasKeyboardFocus(false) && isShowing())
        grabKeyboardFocus();
}

void IMCBBrowser::Hide()
{
    setWantsKeyboardFocus(false);
    // With a listener the browser only asks to be closed and stays visible; hiding it is then up
    // to the listener. Without one it hides itself.
    if (mListener != nullptr) {
        mListener->OnCloseRequested(*this);
        return;
    }
    SmartComponent::Hide();
}

void IMCBBrowser::ComponentClicked(DeclarativeUI::SmartComponent*, const juce::MouseEvent&)
{
    if (!isShowing())
        return;
    grabKeyboardFocus();
    if (mListener != nullptr)
        mListener->OnBrowserClicked(*this);
}

// A component is showing only if it and its parents are visible and it sits in a window, so either
// this callback or visibilityChanged may be the first to find that true. Both fill the columns
// left pending while the browser was off screen.
void IMCBBrowser::parentHierarchyChanged()
{
    SmartComponent::parentHierarchyChanged();
    if (mSelection.AreColumnsPending() && isShowing())
        RefreshColumns();
}

void IMCBBrowser::visibilityChanged()
{
    SmartComponent::visibilityChanged();
    if (mSelection.AreColumnsPending() && isShowing())
        RefreshColumns();
}

// The focus follows the mouse, so the arrow keys reach the browser without a click.
void IMCBBrowser::mouseEnter(const juce::MouseEvent& e)
{
    if (!hasKeyboardFocus(false) && isShowing())
        grabKeyboardFocus();
    SmartComponent::mouseEnter(e);
}

// Only the key code is compared, so Shift with Left counts as Left. Returning false lets JUCE
// offer the key to other components; a failure counts as handled and the key stops here.
bool IMCBBrowser::keyPressed(const juce::KeyPress& key)
{
    const std::pair<int, MCBKey> keys[] = {
        {juce::KeyPress::returnKey, MCBKey::Return}, {juce::KeyPress::escapeKey, MCBKey::Escape},
        {juce::KeyPress::leftKey, MCBKey::Left},     {juce::KeyPress::rightKey, MCBKey::Right},
        {juce::KeyPress::upKey, MCBKey::Up},         {juce::KeyPress::downKey, MCBKey::Down}};
    for (const auto& [code, mcbKey] : keys)
        if (key.getKeyCode() == code) {
            try {
                return mSelection.HandleKey(mcbKey);
            } catch (const std::exception& error) {
                // A column the browser cannot make (no list template): the key moves no further.
                LOG_ERROR("gui", GetName(), " : ", error.what());
                return true;
            }
        }
    return false;
}

bool IMCBBrowser::RegisterSignalOnDemand(const std::string& name)
{
    if (!IsBrowserSignal(name))
        return SmartComponent::RegisterSignalOnDemand(name);
    // An old entry is dropped so the signal starts without earlier connections. RegisterSignal
    // receives the address of the new one, so mSignals has to keep its entries in place when
    // others are added, as the standard maps do.
    mSignals.erase(name);
    RegisterSignal(name, &mSignals[name]);
    return true;
}

// The templates are changed along with the existing lists, so columns appended later get the same
// colour.
void IMCBBrowser::SetItemsBackgroundActiveColour(const std::string& text)
{
    // Text that is not a hex colour gives white with zero alpha, which draws nothing, instead of
    // an error.
    const juce::Colour colour = AColour::TryParseHexColour(text).value_or(juce::Colour(0x00FFFFFFu));
    if (mItemTemplate != nullptr)
        mItemTemplate->SetBackgroundColourActive(colour);
    if (mListTemplate != nullptr)
        mListTemplate->SetItemsBackgroundActiveColour(text);
    for (MCBBrowserListContainer* list : mLists)
        list->SetItemsBackgroundActiveColour(text);
}

// Tries the action table first, then the one slot that takes a text, and leaves other names to the
// base class.
bool IMCBBrowser::RegisterSlotOnDemand(const std::string& name)
{
    for (const NamedAction& action : Actions())
        if (name == action.slotName) {
            RegisterSlot<void()>(name, [this, run = action.run] { run(*this); });
            return true;
        }
    if (name == "SetItemsBGActiveColor") {
        RegisterSlot<void(const std::string&)>(
            name, [this](const std::string& text) { SetItemsBackgroundActiveColour(text); });
        return true;
    }
    return SmartComponent::RegisterSlotOnDemand(name);
}

}  // namespace Velmara::JuceVelmaraLib
