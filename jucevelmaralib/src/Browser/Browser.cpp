/*
 * Connects the column browser's navigator, file model and list adapter to the component tree, the
 * bound parameters, the keyboard and named signals and slots. Input from keys, slots and
 * parameters goes to the navigator, which calls back through IBrowserView to show paths and write
 * parameters, while the adapter builds the columns. The named children must be found in
 * UpdateAfterChildrenLoading and the popups in InitAfterAllGUILoaded before the browser is fully
 * usable. Scrolling runs on a timer that moves the view in steps and removes hidden columns when
 * it ends.
 */
#include "jucevelmaralib/src/Browser/Browser.h"

#include "jucevelmaralib/src/Browser/BrowserAdapter.h"
#include "jucevelmaralib/src/Browser/BrowserParameterIds.h"
#include "jucevelmaralib/src/Browser/FileBrowserDataInterface.h"

#include "jucevelmaralib/src/DeclarativeUI/ParametersAttributes.h"
#include "jucevelmaralib/src/SmartComponent/WidgetTimer.h"
#include "jucevelmaralib/src/dialogs/IMessagePopup.h"
#include "jucevelmaralib/src/graphics/AColour.h"
#include "jucevelmaralib/src/widgets/TextBoxes/TextInputPopup.h"
#include "jucevelmaralib/src/widgets/lists/ZoomableComponent.h"
#include "jucevelmaralib/src/windows/Easing.h"

#include "basictools/core/CException.h"
#include "basictools/log/CLog.h"
#include "declarativecore/SShared.h"
#include "declarativecore/XMLUtils.h"

#include <algorithm>

namespace Velmara::JuceVelmaraLib {

namespace BrowserWidget {

// The order matters: ParamId uses a BrowserParam value as an index into the ids obtained for these
// names, so a name moved here without the enum would bind the wrong parameter.
constexpr const char* kParamNames[] = {"selected-item", "focused-item", "selected-item-name",
                                       "focused-item-name", "legacy-activated"};
constexpr int kScrollIntervalMs = 20;

}  // namespace BrowserWidget

using namespace BrowserWidget;

// The bases are initialised before the members, so IViewControlled still sees the full paramIds
// before it is moved into mParamIds. The navigator receives a reference to this object while it is
// still under construction.
Browser::Browser(const std::string& name, std::unique_ptr<IBrowserDataInterface> model,
                 std::unique_ptr<BrowserAdapter> adapter,
                 DeclarativeUI::IParameterControllerGenerator* generator, std::vector<int> paramIds)
    : SmartComponent(name),
      IViewControlled(generator, paramIds, this),
      mNavigator(std::make_unique<BrowserNavigator>(std::move(model), static_cast<IBrowserView&>(*this))),
      mAdapter(std::move(adapter)),
      mParamIds(std::move(paramIds)),
      mTimer(DeclarativeUI::MakeWidgetTimer([this] { ScrollStep(); }))
{
    mAdapter->SetBrowser(this);
    setWantsKeyboardFocus(true);
}

Browser::~Browser()
{
    // The timer callback captures this and reaches the adapter and the scroll child, so it is
    // stopped before any member is destroyed.
    mTimer->Stop();
}

std::unique_ptr<DeclarativeUI::SmartComponent> Browser::Create(
    const DeclarativeUI::ComponentCreation& creation)
{
    DeclarativeUI::ParametersAttributes attributes;
    DeclarativeUI::ReadParametersAttributes(creation.node, attributes, creation.title, creation.shared);
    auto model = std::make_unique<FileBrowserDataInterface>();
    // The browser's own five names come first and the model's extra names follow from index 5,
    // which keeps the fixed indices used by ParamId valid whatever the model adds.
    std::vector<std::string> names(std::begin(kParamNames), std::end(kParamNames));
    for (std::string& extra : model->GetExtraParamNames())
        names.push_back(std::move(extra));
    return std::make_unique<Browser>(creation.title, std::move(model),
                                     std::make_unique<BrowserAdapter>(creation.builder), attributes.builder,
                                     BoundParameterIds(attributes, names));
}

void Browser::ReadExtraAttributes(const XmlNode& element, const XmlNode* style,
                                  DeclarativeUI::SShared& shared)
{
    mShared = &shared;
    const ConstantTable& constants = shared.numericConstants;
    const auto flag = [&](const char* name, bool& value) {
        // The current value is passed as the default, so an attribute that is absent leaves the
        // member's initial value in place.
        value = GetStyledBoolAttribute(&element, style, name, value, constants);
    };
    mHorizontal.durationMs = static_cast<std::uint32_t>(
        XMLUtils::GetBoundedIntAttribute(&element, style, "animation-duration-ms",
                                         static_cast<int>(mHorizontal.durationMs), 60000, constants));
    // An empty result means that no easing was given, and the existing one stays.
    if (const auto easing = XMLUtils::GetAttributeString(shared, "easing", &element, style, "");
        !easing.empty())
        mHorizontal.easing = ParseEasingType(easing);
    if (const auto colour = XMLUtils::GetAttributeString(shared, "accent-color", &element, style, "");
        !colour.empty())
        mAccentColour = AColour::ParseColourString(shared, colour);
    flag("close-on-click", mCloseOnClick);
    flag("close-on-double-click", mCloseOnDoubleClick);
    flag("close-on-return", mCloseOnReturn);
    flag("close-on-escape", mCloseOnEscape);
    mNavigator->ReadAttributes(element, style, shared);
    mAdapter->ReadAttributes(element, style, shared);
}

void Browser::UpdateAfterChildrenLoading()
{
    // The children are found by names derived from this component's own: a browser called "Files"
    // needs "Files Zoomable" and "Files Container". Either one missing throws, so later code can
    // count on both after loading.
    const std::string zoomable = GetName() + " Zoomable";
    mScrollable = dynamic_cast<ZoomableComponent*>(FindOwnedChild(zoomable, true));
    if (mScrollable == nullptr)
        VELMARA_THROW("Could not find browser scrollable named " + zoomable + "\"");
    // The arrow keys are handled by keyPressed of this component, so the focus should stay with
    // the browser and not go to its scrolling child.
    RefuseKeyboardFocus(*mScrollable);
    const std::string container = GetName() + " Container";
    mListContainer = FindOwnedChild(container, true);
    if (mListContainer == nullptr)
        VELMARA_THROW("Could not find browser's list container named \"" + container + "\"");
}

void Browser::InitAfterAllGUILoaded(DeclarativeUI::SShared& shared)
{
    mShared = &shared;
    mMessagePopup = shared.GetRequiredComponentAs<IMessagePopup>(kMessagePopupName, GetName());
    mTextInputPopup = shared.GetRequiredComponentAs<TextInputPopup>("TextInputPopup", GetName());
    // An already visible browser is filled only now, when its children and popups have been looked
    // up; a hidden one gets its tree when Show is called.
    if (isVisible())
        Show();
}

void Browser::Show()
{
    SmartComponent::Show();
    IBrowserDataInterface& model = mNavigator->GetModel();
    // The tree is built anew here, so the selection and focus are looked up again by their stored
    // paths, not by old node pointers. A path that no longer exists is skipped, and with no root
    // both lookups are left out. The columns are rebuilt last, from the new tree.
    model.CreateModel();
    if (model.GetRoot() != nullptr) {
        if (BrowserNode* selected = model.FindNodeByPath(mNavigator->GetSelectedPath()))
            mNavigator->SelectNode(*selected, false);
        if (BrowserNode* focused = model.FindNodeByPath(mNavigator->GetFocusedPath()))
            mNavigator->FocusNode(*focused, false);
    }
    mAdapter->Rebuild();
    setWantsKeyboardFocus(true);
    // JUCE expects a component to be on screen when it grabs the focus, hence the isShowing test.
    if (!hasKeyboardFocus(false) && isShowing())
        grabKeyboardFocus();
}

void Browser::Hide()
{
    setWantsKeyboardFocus(false);
    mAdapter->ResetLists();
    SmartComponent::Hide();
}

// Returning true consumes the key; false lets JUCE offer it to the parent component. Escape is
// therefore passed on when "close-on-escape" is off, while Return is consumed even when it does
// not close the browser.
bool Browser::keyPressed(const juce::KeyPress& key)
{
    const int code = key.getKeyCode();
    if (code == juce::KeyPress::returnKey) {
        mNavigator->Validate();
        if (mCloseOnReturn)
            Hide();
    } else if (code == juce::KeyPress::escapeKey) {
        if (!mCloseOnEscape)
            return false;
        Hide();
    } else if (code == juce::KeyPress::leftKey) {
        mNavigator->FocusParent();
    } else if (code == juce::KeyPress::upKey) {
        mNavigator->NavigateSibling(false);
    } else if (code == juce::KeyPress::rightKey) {
        mNavigator->EnterFirstChild();
    } else if (code == juce::KeyPress::downKey) {
        mNavigator->NavigateSibling(true);
    } else {
        return false;
    }
    return true;
}

int Browser::ParamId(BrowserParam param) const
{
    return mParamIds[static_cast<std::size_t>(param)];
}

void Browser::UpdateViewFromModel(std::uint32_t paramId)
{
    const int id = static_cast<int>(paramId);
    // Changes to a parameter without a bound controller are dropped before they reach either the
    // navigator or the model.
    IParameterController* controller = FindBoundController(id);
    if (controller == nullptr)
        return;
    if (id == ParamId(BrowserParam::selectedItem)) {
        mNavigator->SetSelectedPath(controller->GetValueAsString());
    } else if (id == ParamId(BrowserParam::focusedItem)) {
        mNavigator->SetFocusedPath(controller->GetValueAsString());
    } else if (id == ParamId(BrowserParam::legacyActivated)) {
        IBrowserDataInterface& model = mNavigator->GetModel();
        // The value is read as a switch: 1.0 turns the flag on, while 0.5 itself still counts as
        // off.
        model.content.legacyActivated = controller->GetValue() > 0.5f;
        // Without a tree there is nothing to refresh; the flag is just stored in the model's
        // content settings.
        if (model.GetTree() != nullptr)
            mNavigator->Refresh();
    }
    // The model hears of every bound parameter, including those handled above, and this is how its
    // own extra parameters reach it.
    mNavigator->GetModel().OnParamChanged(controller, mParamIds, id);
}

void Browser::WriteParameter(BrowserParam param, const std::string& text)
{
    const int id = ParamId(param);
    if (FindBoundController(id) == nullptr)
        return;
    ParameterValueRecord record;
    record.isText = true;
    // The record only points into text, so text must stay alive and unchanged until
    // SetParamValueWithSource returns.
    record.text = text.data();
    record.textLength = text.size();
    SetParamValueWithSource(id, record, true);
}

void Browser::ShowFocusPath(BrowserNode& node)
{
    mAdapter->ShowFocusPath(node);
}

void Browser::ForgetFocusedItems()
{
    mAdapter->ForgetFocusedItems();
}

void Browser::OnSelectionShown(BrowserNode& node)
{
    if (mNavigator->GetModel().GetTree() == nullptr)
        return;
    mAdapter->ShowSelectionPath(node);
    // Both signals are sent even when there is no name to give: a node without a parent sends an
    // empty string, so listeners do not keep the name of an earlier selection.
    mParentItemNameChanged(node.parent != nullptr ? node.parent->name : std::string());
    const BrowserNode* top = FirstColumnAncestor(node);
    mFirstColumnItemNameChanged(top != nullptr ? top->name : std::string());
}

void Browser::ShowRebuiltTree()
{
    // The scroll is stopped first because its target was computed from the old columns, and its
    // last step would call RemoveHiddenLists on the adapter in the middle of the change.
    StopScroll();
    mAdapter->ResetLists();
    mAdapter->Rebuild();
}

void Browser::SetAccentColour(const std::string& text)
{
    try {
        mAccentColour = AColour::ParseHexColour(text);
    } catch (const std::exception& error) {
        LOG_ERROR("gui", GetName(), " : SetAccentColor ", text, " : ", error.what());
        return;
    }
    // Reached only after a successful parse. Listeners get the text as it was passed in, not the
    // parsed colour.
    mAccentColorChanged(text);
}

bool Browser::RegisterSignalOnDemand(const std::string& name)
{
    const std::pair<const char*, boost::signals2::signal<void(const std::string&)>*> own[] = {
        {"FirstColumnItemNameChanged", &mFirstColumnItemNameChanged},
        {"ParentItemNameChanged", &mParentItemNameChanged},
        {"AccentColorChanged", &mAccentColorChanged}};
    // The browser's own names win over equal names of the navigator, the model and the base class,
    // which are asked in that order until one accepts. The registered signals are members, so
    // their pointers are valid only as long as the browser.
    for (const auto& [ownName, signal] : own)
        if (name == ownName) {
            RegisterSignal(name, signal);
            return true;
        }
    return mNavigator->RegisterSignalOnDemand(*this, name) ||
           mNavigator->GetModel().RegisterSignalOnDemand(*this, name) ||
           SmartComponent::RegisterSignalOnDemand(name);
}

bool Browser::RegisterSlotOnDemand(const std::string& name)
{
    // The slots hold a reference to the navigator object, which the browser owns and does not
    // replace after construction. "Previous" and "Next" move the selection, whereas
    // "NavigateToPrevious" and "NavigateToNext" make the same calls as the up and down keys.
    BrowserNavigator& navigator = *mNavigator;
    const std::pair<const char*, std::function<void()>> own[] = {
        {"CloseBrowser", [this] { Hide(); }},
        {"OpenBrowser", [this] { Show(); }},
        {"ToggleVisibleBrowser", [this] { isVisible() ? Hide() : Show(); }},
        {"Previous", [&navigator] { navigator.SelectSibling(false); }},
        {"Next", [&navigator] { navigator.SelectSibling(true); }},
        {"NavigateToPrevious", [&navigator] { navigator.NavigateSibling(false); }},
        {"NavigateToNext", [&navigator] { navigator.NavigateSibling(true); }},
        {"Validate", [&navigator] { navigator.Validate(); }},
        {"Back", [&navigator] { navigator.FocusParent(); }},
        {"SelectRandom", [&navigator] { navigator.SelectRandom(); }},
        {"RefreshData", [&navigator] { navigator.Refresh(); }},
        {"SaveAs",
         [this] {
             // The popup pointers are null until InitAfterAllGUILoaded has run. The callback
             // captures this, so the browser has to outlive a save that is still waiting for its
             // name.
             mNavigator->GetModel().SaveAs(
                 mTextInputPopup, mMessagePopup,
                 [this](const std::string& itemName) { mNavigator->SendItemName(itemName); });
         }},
        {"Save", [this] { mNavigator->GetModel().Save(); }}};
    for (const auto& [ownName, slot] : own)
        if (name == ownName) {
            RegisterSlot<void()>(name, slot);
            return true;
        }
    // This slot takes a text, so it cannot stand in the table above, whose entries have no
    // argument.
    if (name == "SetAccentColor") {
        RegisterSlot<void(const std::string&)>(name,
                                               [this](const std::string& text) { SetAccentColour(text); });
        return true;
    }
    return mNavigator->GetModel().RegisterSlotOnDemand(*this, name) ||
           SmartComponent::RegisterSlotOnDemand(name);
}

void Browser::ScrollToList(std::size_t index)
{
    const auto& lists = mAdapter->GetLists();
    if (lists.empty() || index > lists.size() || mScrollable == nullptr)
        return;
    // An index equal to the count means the last column; larger ones were rejected above.
    if (index == lists.size())
        index = lists.size() - 1;
    const BrowserListDef& list = *lists[index];
    if (list.list == nullptr)
        return;
    int right = list.list->getRight();
    // If the next column is visible and has items, the view is aligned to that column's right
    // edge, so the children of the chosen list come into view as well.
    if (index + 1 < lists.size()) {
        const BrowserListDef& next = *lists[index + 1];
        if (next.list != nullptr && next.container != nullptr && next.container->isVisible() &&
            !next.items.empty())
            right = next.list->getRight();
    }
    // The smaller value keeps the list's left edge in view when both columns do not fit. With a
    // list at x 400 and a next column ending at 800, a view 500 wide goes to min(300, 400) = 300,
    // while one 300 wide goes to min(500, 400) = 400.
    const int x = std::min(right - mScrollable->getWidth(), list.list->getX());
    if (mHorizontal.durationMs == 0) {
        MoveViewTo(x);
        return;
    }
    const SmartComponent* attached = mScrollable->GetAttachedComponent();
    // The content moves left as the view moves right, so content at x -120 means a start position
    // of 120. The target is raised to 0 when the columns are narrower than the view, for example
    // 200 - 500 = -300.
    mHorizontal.Begin(attached != nullptr ? -attached->getX() : 0, std::max(x, 0),
                      DeclarativeUI::WidgetNowMs());
    // A scroll already under way keeps its timer and simply continues with the new start and
    // target.
    if (!mTimer->IsRunning())
        mTimer->Start(kScrollIntervalMs);
}

void Browser::ScrollStep()
{
    MoveViewTo(mHorizontal.Step(DeclarativeUI::WidgetNowMs()));
    // Hidden columns are removed only after the last step, so they still exist while the view
    // slides past them.
    if (mHorizontal.running)
        return;
    mTimer->Stop();
    if (mListContainer != nullptr)
        mAdapter->RemoveHiddenLists();
}

void Browser::StopScroll()
{
    // The view stays where it is, and unlike the normal end of a scroll this removes no hidden
    // columns.
    mHorizontal.running = false;
    mTimer->Stop();
}

void Browser::MoveViewTo(int x)
{
    // The scroll child is unknown until UpdateAfterChildrenLoading has found it; the vertical
    // position is always set to 0.
    if (mScrollable != nullptr)
        mScrollable->GetViewport().setViewPosition(x, 0);
}

}  // namespace Velmara::JuceVelmaraLib
