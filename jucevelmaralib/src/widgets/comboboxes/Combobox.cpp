/*
 * Keeps a discrete parameter and a popup menu in step by translating between three numberings: the
 * parameter index, the display position that mMapping assigns to it, and the menu id, which is the
 * position plus one. A change of the parameter arrives in UpdateViewFromModel, which derives
 * mDisplayValue and the closed text. A click runs the other way: BuildMenu refreshes and numbers
 * the items, ShowPopup presents them, ApplyMenuResult turns the id back into a position and
 * WriteSelectedItem writes the normalized value. Attributes should be applied before the menu
 * opens, since order, submenus and renamings all feed BuildMenu. Disabled flags go by parameter
 * index, renamings by the parameter's original text.
 */
#include "jucevelmaralib/src/widgets/comboboxes/Combobox.h"

#include "jucevelmaralib/src/SmartComponent/LearnHighlight.h"

#include "jucevelmaralib/src/graphics/AColour.h"
#include "jucevelmaralib/src/graphics/MenuPresenter.h"
#include "jucevelmaralib/src/widgets/Buttons/ParameterButtons.h"
#include "jucevelmaralib/src/widgets/Buttons/SignalHelpers.h"
#include "jucevelmaralib/src/widgets/comboboxes/ComboboxIconItem.h"

#include "basictools/core/CException.h"
#include "basictools/log/CLog.h"
#include "declarativecore/XMLUtils.h"

#include <algorithm>
#include <climits>

namespace Velmara::JuceVelmaraLib {

using ButtonSignals::Fire;
using ButtonSignals::Make;
using ButtonSignals::RegisterLoggedSlot;

namespace {

constexpr const char* kSource = "jucevelmaralib/src/widgets/Combobox";

// Any name other than the two tested, the empty one of an absent attribute included, renames the
// closed view only.
Combobox::RenamedElementsPolicy PolicyFromName(const std::string& name)
{
    if (name == "dropdown")
        return Combobox::RenamedElementsPolicy::dropdown;
    if (name == "full")
        return Combobox::RenamedElementsPolicy::full;
    return Combobox::RenamedElementsPolicy::view;
}

}  // namespace

// The flags and the mapping are sized before the first update, so that UpdateViewFromModel finds
// matching counts and has a position to look up.
Combobox::Combobox(const std::string& name, DeclarativeUI::IParameterControllerGenerator* generator,
                   const std::vector<int>& paramIds)
    : ComboboxView(name), IViewControlled(generator, paramIds, this)
{
    mDisabledItems.assign(static_cast<std::size_t>(Count()), false);
    mMapping.Reset(Count());
    UpdateAllParams();
    UpdateTextValue();
}

Combobox::~Combobox() = default;

// Without "main-param" every listed parameter is bound, or the single paramId when the list is
// empty. With it, only the main and the optional additional parameter are bound, in that order:
// GetMainParamId reads the front entry and the menu code reads the additional one at index 1.
std::unique_ptr<DeclarativeUI::SmartComponent> Combobox::Create(
    const DeclarativeUI::ComponentCreation& creation)
{
    XmlNode& node = creation.node;
    const XmlNode* style = creation.shared.GetPredefinedStyleNode(&node);
    DeclarativeUI::ParametersAttributes attributes;
    DeclarativeUI::ReadParametersAttributes(node, attributes, creation.title, creation.shared);
    const int main = attributes.GetParamIndexByName("main-param");
    if (main < 0) {
        std::vector<int> ids = attributes.paramIds;
        if (ids.empty() && attributes.paramId >= 0)
            ids.push_back(attributes.paramId);
        auto combobox = std::make_unique<Combobox>(creation.title, attributes.builder, ids);
        combobox->SetComboboxAttributes(node, style, creation.shared, attributes, true);
        return combobox;
    }
    std::vector<int> ids{attributes.paramIds[static_cast<std::size_t>(main)]};
    const int additional = attributes.GetParamIndexByName("additional-param");
    if (additional >= 0)
        ids.push_back(attributes.paramIds[static_cast<std::size_t>(additional)]);
    auto combobox = std::make_unique<Combobox>(creation.title, attributes.builder, ids);
    combobox->SetComboboxAttributes(node, style, creation.shared, attributes, false);
    if (additional >= 0) {
        // The menu treats the additional parameter as an on/off entry, hence the check for two
        // values before the flag turns that entry on.
        combobox->CheckParamNbValues(ids[1], 2);
        combobox->mHasAdditionalParam = true;
    }
    return combobox;
}

// Binds first and reads the item attributes afterwards, because orders, exclusions and renamings
// are checked against the texts and the count of the bound parameter. A badly formed attribute
// throws a CException and so ends the build of this combobox.
void Combobox::SetComboboxAttributes(const XmlNode& node, const XmlNode* style,
                                     DeclarativeUI::SShared& shared,
                                     const DeclarativeUI::ParametersAttributes& attributes, bool rebind)
{
    const ConstantTable& constants = shared.numericConstants;
    const auto text = [&](const char* name) {
        return shared.ResolveConstants(GetStyledStringAttribute(&node, name, style, ""));
    };
    const auto has = [&](const char* name) { return FindStyledAttribute(style, &node, name) != nullptr; };
    mShared = &shared;
    InitFromAttributes(GetName(), node, shared, attributes, rebind);
    SetComboboxViewAttributes(node, style, shared);
    if (const auto height = GetStyledNumberAttribute(&node, "item-height", style, constants))
        mItemHeight = static_cast<int>(*height);
    mShowHeader = GetStyledBoolAttribute(&node, style, "header", mShowHeader, constants);
    mUsesIcon = GetStyledBoolAttribute(&node, style, "uses-icon", mUsesIcon, constants);
    // The active colour is parsed only for icon rows, and only when given; otherwise the
    // transparent default of mActiveItemColour stays.
    if (mUsesIcon && !text("bg-active-color").empty())
        mActiveItemColour = AColour::ParseColourString(shared, text("bg-active-color"));
    if (const std::string header = text("header-name"); !header.empty())
        mHeaderName = header;

    // Both attributes end in the same call to SetDisplayOrder, so a second one would replace the
    // order of the first; giving both is refused.
    const bool hasOrder = has("display-order");
    const bool hasExclude = has("exclude-elements");
    if (hasOrder && hasExclude)
        throw CException(GetName() + ": display-order and exclude-elements are not compatible",
                         "Combobox::SetComboboxAttributes", __LINE__);
    if (hasOrder)
        SetDisplayOrder(text("display-order"));
    else if (hasExclude)
        SetExcludeElements(SplitAt(text("exclude-elements"), ','));
    if (const std::string disabled = text("disable-elements"); !disabled.empty())
        SetDisableElements(SplitAt(disabled, ','));
    // The format is "old,new" pairs joined by semicolons: "Sine,Sin;Square,Sqr" gives two
    // renamings. A piece without exactly two parts throws, and a repeated old text keeps its last
    // new text.
    if (const std::string renamed = text("renamed-elements"); !renamed.empty()) {
        std::map<std::string, std::string> pairs;
        for (const std::string& piece : SplitAt(renamed, ';')) {
            const std::vector<std::string> pair = SplitAt(piece, ',');
            if (pair.size() != 2)
                throw CException(GetName() + ": renamed-elements badly formatted",
                                 "Combobox::SetComboboxAttributes", __LINE__);
            pairs[pair[0]] = pair[1];
        }
        SetRenamedElements(pairs, PolicyFromName(text("renamed-elements-policy")));
    }
    // Submenus come after the display order because AddSubMenu extends the mapping as it then
    // stands. A submenu lacking a title or an order is skipped without an error. Its attributes
    // are read from the child alone, without style or constants.
    for (const XmlNode* child = node.first_node("submenu"); child != nullptr;
         child = child->next_sibling("submenu")) {
        const std::string title = GetStyledStringAttribute(child, "title", nullptr, "");
        const std::string order = GetStyledStringAttribute(child, "display-order", nullptr, "");
        if (!title.empty() && !order.empty())
            AddSubMenu(title, order);
    }
    // Each flag's present value serves as its default, so an absent attribute leaves the member as
    // it was.
    for (auto [name, flag] :
         {std::pair{"show-popup", &mShowPopup}, std::pair{"update-selected-text", &mUpdateSelectedText},
          std::pair{"force-notify-param", &mForceNotify}, std::pair{"align-popup-right", &mAlignPopupRight}})
        *flag = GetStyledBoolAttribute(&node, style, name, *flag, constants);
    ParameterButtons::RegisterParamTooltip(*this, *this, attributes, shared);
}

// The check of HasController comes first so that an unbound combobox yields null, which the
// callers test for.
IParameterController* Combobox::Main()
{
    return HasController() ? GetParamController(-1) : nullptr;
}

int Combobox::GetMainParamId()
{
    return GetParams().empty() ? -1 : GetParams().front().paramId;
}

// A negative item count becomes 0, since the result is cast to an unsigned size for the disabled
// flags and compared with the mapping's count.
int Combobox::Count()
{
    IParameterController* controller = Main();
    return controller != nullptr ? std::max(controller->GetNbItems(), 0) : 0;
}

// Returns a reference, so the unbound case needs the empty member mNoTexts; a local empty list
// would be gone when the caller reads it.
const std::vector<std::string>& Combobox::Texts()
{
    IParameterController* controller = Main();
    return controller != nullptr ? controller->GetItemList() : mNoTexts;
}

// Compares the parameter's own texts, not the renamed ones. With duplicate texts the first index
// is returned.
int Combobox::FindText(const std::string& text)
{
    const std::vector<std::string>& texts = Texts();
    const auto found = std::find(texts.begin(), texts.end(), text);
    return found == texts.end() ? -1 : static_cast<int>(found - texts.begin());
}

// Throws at the first unknown text. The setters call it before they change anything, so a misspelt
// name leaves their state as it was. While the parameter has no texts, any name given here is
// unknown.
void Combobox::CheckItemTexts(const std::vector<std::string>& texts, const char* attribute)
{
    for (const std::string& text : texts)
        if (FindText(text) < 0)
            throw CException(GetName() + ": " + attribute + ": '" + text + "' not found in text array.",
                             kSource, __LINE__);
}

void Combobox::SetDisplayOrder(const std::string& text)
{
    SetDisplayOrder(ParseDisplayOrder(text, Count(), GetName(), "Combobox::SetDisplayOrder"));
}

// A new order moves the items, so the display position must be derived again from the parameter's
// value. With the order 2, 0, 1 the parameter index 0 is found at position 1.
void Combobox::SetDisplayOrder(const std::vector<int>& params)
{
    mMapping.SetOrder(params, GetName());
    UpdateAllParams();
}

// Turns the exclusion into a display order of what remains: excluding B from A, B, C gives 0 and
// 2, so C moves to position 1. Each item whose text matches is left out, duplicates included.
void Combobox::SetExcludeElements(const std::vector<std::string>& texts)
{
    CheckItemTexts(texts, "exclude-elements");
    std::vector<int> shown;
    const std::vector<std::string>& all = Texts();
    for (std::size_t i = 0; i < all.size(); ++i)
        if (std::find(texts.begin(), texts.end(), all[i]) == texts.end())
            shown.push_back(static_cast<int>(i));
    SetDisplayOrder(shown);
}

// Only sets flags; items disabled earlier stay disabled. The flags are indexed by parameter index,
// so a later change of the display order doesn't move them to other items.
void Combobox::SetDisableElements(const std::vector<std::string>& texts)
{
    CheckItemTexts(texts, "disable-elements");
    // The bound matters because the flags follow the item count of the last refresh, while the
    // texts are read from the controller now.
    for (const std::string& text : texts)
        if (const auto index = static_cast<std::size_t>(FindText(text)); index < mDisabledItems.size())
            mDisabledItems[index] = true;
}

void Combobox::SetRenamedElements(const std::map<std::string, std::string>& texts,
                                  RenamedElementsPolicy policy)
{
    std::vector<std::string> keys;
    for (const auto& [key, value] : texts)
        keys.push_back(key);
    CheckItemTexts(keys, "renamed-elements");
    // The two tests cover three policies: view fills only mViewTexts, dropdown only mMenuTexts,
    // and full passes both. Renamings already stored for other texts remain.
    for (const auto& [key, value] : texts) {
        if (policy != RenamedElementsPolicy::dropdown)
            mViewTexts[key] = value;
        if (policy != RenamedElementsPolicy::view)
            mMenuTexts[key] = value;
    }
    // The closed text may be one of those just renamed, so it is looked up again.
    UpdateTextValue();
}

// The lenient counterpart of SetRenamedElements, used by a slot at run time: an unknown key is
// logged and skipped while the others still apply. Only the closed view is renamed, not the menu.
// The text is refreshed once per accepted entry, and each refresh can fire "SwitchIdx" again.
void Combobox::AddReplacementText(const std::map<std::string, std::string>& texts)
{
    for (const auto& [key, value] : texts) {
        if (FindText(key) < 0) {
            LOG_LOCATED(ELogLevel::error, "gui", "Combobox \n[LOG] ## getName() = ", GetName(),
                        " received a non valid replacement text: ", key);
            continue;
        }
        mViewTexts[key] = value;
        UpdateTextValue();
    }
}

// The text lists parameter indices, checked against the count by the parser. What is kept are the
// display positions the mapping hands back, which BuildMenu uses to index displayToParam.
void Combobox::AddSubMenu(const std::string& title, const std::string& text)
{
    const std::vector<int> params = ParseDisplayOrder(text, Count(), GetName(), "Combobox::AddSubMenu");
    mSubMenus.push_back({title, mMapping.AddSubMenu(params, text, GetName())});
}

// Takes a parameter index, not a display position; BuildMenu converts before it asks. An index
// outside the flags counts as enabled.
bool Combobox::IsItemDisabled(int index) const
{
    return index >= 0 && static_cast<std::size_t>(index) < mDisabledItems.size() &&
           mDisabledItems[static_cast<std::size_t>(index)];
}

void Combobox::SetItemDisabled(int index, bool disabled)
{
    if (index >= 0 && static_cast<std::size_t>(index) < mDisabledItems.size())
        mDisabledItems[static_cast<std::size_t>(index)] = disabled;
}

// UpdateViewFromModel ignores its id and reads the main parameter, but an unbound combobox has no
// entry to loop over. The extra call with 0 lets it settle on an empty state as well.
void Combobox::UpdateAllParams()
{
    for (const auto& entry : GetParams())
        UpdateViewFromModel(static_cast<std::uint32_t>(entry.paramId));
    if (GetParams().empty())
        UpdateViewFromModel(0);
}

// Derives the display position from the main parameter, whichever bound parameter changed, and
// then announces the parameter index.
void Combobox::UpdateViewFromModel(std::uint32_t /*paramId*/)
{
    const int count = Count();
    // A list can grow or shrink while the combobox lives. The old mapping and flags describe other
    // items then, so both start afresh at the new count, with nothing disabled.
    if (mMapping.Count() != count) {
        mMapping.Reset(count);
        mDisabledItems.assign(static_cast<std::size_t>(count), false);
    }
    IParameterController* controller = Main();
    float value = controller != nullptr ? controller->GetValue() : 0.0f;
    // Out-of-range values are logged and clamped rather than refused, so the view still shows the
    // nearest end of the list.
    if (value < 0.0f) {
        LOG_LOCATED(ELogLevel::error, "gui",
                    "Combobox updated to a negative value\n[LOG] ## getName() = ", GetName(),
                    "\n[LOG] ## param_value = ", value);
        value = 0.0f;
    } else if (value > 1.0f) {
        LOG_LOCATED(ELogLevel::error, "gui",
                    "Combobox updated to a > 1 value\n[LOG] ## getName() = ", GetName(),
                    "\n[LOG] ## param_value = ", value);
        value = 1.0f;
    }
    // Splits 0 to 1 into count equal bands and matches the i / (count - 1) that WriteSelectedItem
    // writes. With 4 items, index 2 is written as 0.667, and 4 * 0.667 = 2.67 truncates back to 2.
    // The value 1.0 gives 4, which the clamp brings to 3.
    const int param =
        count > 0 ? std::clamp(static_cast<int>(static_cast<float>(count) * value), 0, count - 1) : 0;
    mDisplayValue =
        mMapping.paramToDisplay.empty() ? 0 : mMapping.paramToDisplay[static_cast<std::size_t>(param)];
    // With the flag off, a parameter change moves the position but leaves the closed text, and
    // thus "SwitchIdx", alone.
    if (mUpdateSelectedText)
        UpdateTextValue();
    Fire(mDiscreteParameterValueChangedSignal, param);
}

// Takes the index from the controller, not from mDisplayValue, so an item left out of the menu
// still shows its text when the parameter holds it.
void Combobox::UpdateTextValue()
{
    IParameterController* controller = Main();
    const std::vector<std::string>& texts = Texts();
    const int index = controller != nullptr ? controller->GetDiscreteIndex() : -1;
    if (controller != nullptr && texts.empty()) {
        // A list that is empty for now (the connected units, none yet) shows nothing.
        TruncateDisplayText({});
        return;
    }
    // An unbound combobox gets here too, with index -1. The previous text stays and no signal is
    // fired.
    if (index < 0 || static_cast<std::size_t>(index) >= texts.size()) {
        LOG_LOCATED(ELogLevel::error, "parameters",
                    "Combobox::UpdateTextValue failed\n[LOG] ## item_index = ", index,
                    "\n[LOG] ## getName() = ", GetName(),
                    "\n[LOG] ## GetParameterController().GetTextArray().size() = ", texts.size());
        return;
    }
    // Renamings are keyed by the original text, so the lookup must use that and not the text on
    // display.
    const std::string& text = texts[static_cast<std::size_t>(index)];
    const auto renamed = mViewTexts.find(text);
    TruncateDisplayText(renamed != mViewTexts.end() ? renamed->second : text);
    Fire(mSwitchIdx, index);
}

// The position -1 stands for an item that isn't displayed and returns quietly; any other position
// outside the mapping is logged before the same -1 is returned.
int Combobox::GetParamIdxDisplayed()
{
    if (mDisplayValue == -1)
        return -1;
    if (mDisplayValue >= 0 && mDisplayValue < static_cast<int>(mMapping.displayToParam.size()))
        return mMapping.displayToParam[static_cast<std::size_t>(mDisplayValue)];
    LOG_LOCATED(ELogLevel::error, "parameters",
                "Combobox::UpdateTextValue failed - invalid mDisplayValue\n[LOG] ## mDisplayValue = ",
                mDisplayValue, "\n[LOG] ## mDisplayToParam.size() = ", mMapping.displayToParam.size());
    return -1;
}

// Writes the item at mDisplayValue to the parameter. The position must lie within the mapping:
// StepDisplayedItem wraps it by displayEntries, and ApplyMenuResult turns away ids above that
// count.
void Combobox::WriteSelectedItem()
{
    if (mDisplayValue < 0)
        return;
    const int param = mMapping.displayToParam.empty()
                          ? 0
                          : mMapping.displayToParam[static_cast<std::size_t>(mDisplayValue)];
    IParameterController* controller = Main();
    if (param == -1 || controller == nullptr)
        return;
    const int count = Count();
    // Spreads the indices evenly over 0 to 1: index 2 of 5 becomes 2 / 4 = 0.5. A single item
    // would divide by zero, so it is written as 0.
    const float value = count > 1 ? static_cast<float>(param) / static_cast<float>(count - 1) : 0.0f;
    // The gesture encloses both the write and the signal, and every begin needs its end, so no
    // return may be added between them.
    controller->BeginChangeGesture();
    // Choosing the current item again writes nothing unless "force-notify-param" is on. The signal
    // below fires in either case.
    if (mForceNotify || value != controller->GetValue())
        SetAllParamsValue(value, true);
    Fire(mParameterValueChangedWithParamIdSignal, GetMainParamId(), value);
    controller->EndChangeGesture();
}

void Combobox::StepDisplayedItem(int step)
{
    const int entries = mMapping.displayEntries;
    if (entries <= 0)
        return;
    // C++ keeps the sign of a negative remainder, so entries is added before the second modulo.
    // From position 0 of 4, a step of -1 gives (-1 + 4) % 4 = 3.
    mDisplayValue = ((mDisplayValue + step) % entries + entries) % entries;
    WriteSelectedItem();
}

// Works on parameter indices, so it also reaches items that the display order leaves out. Index 9
// of 4 items is clamped to 3 and written as 1.0. Unlike WriteSelectedItem it opens no gesture and
// writes even an unchanged value.
void Combobox::SelectParamIndex(int index)
{
    const int count = Count();
    if (count <= 0)
        return;
    const int clamped = std::clamp(index, 0, count - 1);
    const float value = count > 1 ? static_cast<float>(clamped) / static_cast<float>(count - 1) : 0.0f;
    SetAllParamsValue(value, true);
    Fire(mParameterValueChangedWithParamIdSignal, GetMainParamId(), value);
}

// An index beyond the texts gives an empty item text, as the mapping follows the item count and
// not the length of the text list.
std::string Combobox::MenuText(int param)
{
    const std::vector<std::string>& texts = Texts();
    if (param < 0 || static_cast<std::size_t>(param) >= texts.size())
        return {};
    const std::string& text = texts[static_cast<std::size_t>(param)];
    const auto renamed = mMenuTexts.find(text);
    return renamed != mMenuTexts.end() ? renamed->second : text;
}

ComboboxMenu Combobox::BuildMenu()
{
    // Lowers a flag left from an earlier popup, so that only an abort raised after this point
    // drops the choice.
    mPopupAborted.exchange(false);
    // The refresh can change the item count and reset the mapping. The size is taken before it,
    // and after a change no item is ticked in this menu.
    const int sizeBefore = mMapping.Count();
    UpdateAllParams();
    const bool sameSize = sizeBefore == mMapping.Count();
    ComboboxMenu menu;
    if (mShowHeader) {
        IParameterController* controller = Main();
        menu.header = !mHeaderName.empty()    ? mHeaderName
                      : controller != nullptr ? controller->GetDisplayName()
                                              : "";
    }
    // Ids start at 1 because 0 means dismissed. They run on through the top items and then the
    // submenus, and ApplyMenuResult reads id - 1 as the position, so the loops must visit items in
    // position order. Three top items and a submenu of two take 1 to 5, and the additional entry
    // takes 6.
    int id = 1;
    const auto item = [&](int position) {
        const int param = mMapping.displayToParam[static_cast<std::size_t>(position)];
        const bool current = position == mDisplayValue;
        // The current item stays enabled even when its flag says disabled.
        return ComboboxMenu::Item{
            id++, MenuText(param), current && sameSize, current || !IsItemDisabled(param), false, false};
    };
    for (int position = 0; position < mMapping.menuItems; ++position) {
        ComboboxMenu::Item entry = item(position);
        // Icon rows give up the tick and are enabled whatever their flag says; ShowPopup marks the
        // active one by its position instead.
        if (mUsesIcon) {
            entry.iconRow = true;
            entry.ticked = false;
            entry.enabled = true;
        }
        menu.items.push_back(entry);
    }
    for (const SubMenuRecord& record : mSubMenus) {
        ComboboxMenu::SubMenu subMenu{record.title, {}};
        for (const int position : record.positions)
            subMenu.items.push_back(item(position));
        menu.subMenus.push_back(subMenu);
    }
    // This entry takes the id after the last item, which lets ApplyMenuResult recognise it by an
    // id above displayEntries.
    if (mHasAdditionalParam && GetParams().size() >= 2) {
        IParameterController* second = GetParamControllerAt(1);
        if (second != nullptr)
            menu.additional = {id++, second->GetDisplayName(), second->GetValue() > 0.5f, true, false, true};
    }
    return menu;
}

void Combobox::ApplyMenuResult(int id)
{
    if (id == 0)
        return;
    // Must come before the range check below, which would discard this id. The entry toggles: a
    // value above 0.5 goes to 0, any other to 1. The display position is left alone, and an abort
    // doesn't stop it.
    if (mHasAdditionalParam && GetParams().size() >= 2 && id > mMapping.displayEntries) {
        if (IParameterController* second = GetParamControllerAt(1))
            second->SetValue(second->GetValue() > 0.5f ? 0.0f : 1.0f, false);
        return;
    }
    if (mPopupAborted || id > mMapping.displayEntries)
        return;
    // Id 3 selects position 2. The value is written before the two signals, so their listeners
    // find the parameter already changed. "ClickOnItem" carries the display position, whereas
    // "SwitchIdx" carries the parameter index.
    mDisplayValue = id - 1;
    WriteSelectedItem();
    Fire(mClickOnItem, mDisplayValue);
    Fire(mClickOnItemString, GetShownItemText());
}

int Combobox::ShowPopup()
{
    const ComboboxMenu menu = BuildMenu();
    juce::PopupMenu popup;
    popup.setLookAndFeel(&getLookAndFeel());
    if (!menu.header.empty())
        popup.addSectionHeader(juce::String::fromUTF8(menu.header.c_str()));
    // Icon rows scale with the combobox: an "item-height" of 20 at a loaded height of 40 gives the
    // ratio 0.5, so at a height of 80 the rows are 40 high. Without an item height a row is as
    // high as the combobox.
    const auto rowHeight =
        static_cast<int>(static_cast<float>(getHeight()) * (mItemHeight >= 1 ? mItemHeightRatio : 1.0f));
    for (const ComboboxMenu::Item& item : menu.items) {
        if (!item.iconRow) {
            popup.addItem(item.id, juce::String::fromUTF8(item.text.c_str()), item.enabled, item.ticked);
            continue;
        }
        auto row = std::make_unique<ComboboxIconItem>(item.text, *this, item.id - 1 == mDisplayValue,
                                                      mActiveItemColour);
        row->setSize(getWidth(), rowHeight);
        juce::PopupMenu::Item entry;
        entry.itemID = item.id;
        // Not drawn beside a component row; it names the row to accessibility clients.
        entry.text = juce::String::fromUTF8(item.text.c_str());
        // The menu item holds its component through a reference-counted pointer, so the new row
        // needs no delete here.
        entry.customComponent = new ComboboxIconItem::MenuRow(std::move(row));
        popup.addItem(entry);
    }
    for (const ComboboxMenu::SubMenu& subMenu : menu.subMenus) {
        juce::PopupMenu sub;
        for (const ComboboxMenu::Item& item : subMenu.items)
            sub.addItem(item.id, juce::String::fromUTF8(item.text.c_str()), item.enabled, item.ticked);
        popup.addSubMenu(juce::String::fromUTF8(subMenu.title.c_str()), sub, true);
    }
    if (menu.additional.id != 0) {
        popup.addSeparator();
        popup.addItem(menu.additional.id, juce::String::fromUTF8(menu.additional.text.c_str()), true,
                      menu.additional.ticked);
    }
    // A standard height of 0 leaves the row height to the look and feel. A given one is multiplied
    // by the scale factor.
    const int standardHeight =
        mItemHeight >= 1 ? static_cast<int>(GetScaleFactor() * static_cast<float>(mItemHeight)) : 0;
    juce::PopupMenu::Options options = juce::PopupMenu::Options().withStandardItemHeight(standardHeight);
    // Both corners of the target area are the same point, so the menu opens at the bottom right
    // corner and not along the whole combobox. withTargetComponent sets the target area itself, so
    // withTargetScreenArea has to follow it.
    if (mAlignPopupRight)
        options = options.withTargetComponent(this).withTargetScreenArea(
            juce::Rectangle<int>(getScreenBounds().getBottomRight(), getScreenBounds().getBottomRight()));
    else {
        options = options.withTargetComponent(this);
        if (standardHeight >= 1)
            options = options.withMaximumNumColumns(1);
    }
    // Doesn't return until the menu is closed, so the choice is applied within the same call.
    const int chosen = PresentMenu(popup, options);
    ApplyMenuResult(chosen);
    return chosen;
}

void Combobox::mouseDown(const juce::MouseEvent& e)
{
    IParameterController* controller = Main();
    // Asked before the other checks, so a press can be taken even while the combobox is disabled;
    // a taken press opens no menu.
    const bool taken = ParameterButtons::PressTaken(controller, e);
    if (controller == nullptr || !controller->IsValid()) {
        LOG_ERROR("parameters", "invalid controller for param ", GetMainParamId());
        return;
    }
    // An empty list would open a menu with nothing to choose, so the press ends here.
    if (!isEnabled() || taken || Texts().empty())
        return;
    SmartComponent::mouseDown(e);
    if (mShowPopup)
        ShowPopup();
}

// Fixes the ratio of item height to combobox height at the loaded size; ShowPopup applies it to
// whatever height the combobox has later. A height of 0 is skipped to avoid the division.
void Combobox::UpdateAfterChildrenLoading()
{
    ComboboxView::UpdateAfterChildrenLoading();
    if (mItemHeight > 0 && getHeight() > 0)
        mItemHeightRatio = static_cast<float>(mItemHeight) / static_cast<float>(getHeight());
    UpdateAllParams();
}

// The signals declared here are made only when asked for by name; other names go to the base
// class.
bool Combobox::RegisterSignalOnDemand(const std::string& name)
{
    if (name == "SwitchIdx")
        return Make(*this, name, mSwitchIdx);
    if (name == "ClickOnItem")
        return Make(*this, name, mClickOnItem);
    if (name == "ClickOnItemString")
        return Make(*this, name, mClickOnItemString);
    return SmartComponent::RegisterSignalOnDemand(name);
}

// A name handled here falls through to the final true, while an unknown one returns the base
// class's answer.
bool Combobox::RegisterSlotOnDemand(const std::string& name)
{
    if (name == "SetNextItem")
        RegisterLoggedSlot<void()>(*this, name, [this] { StepDisplayedItem(1); });
    else if (name == "SetPreviousItem")
        RegisterLoggedSlot<void()>(*this, name, [this] { StepDisplayedItem(-1); });
    else if (name == "SwitchToIdx")
        RegisterLoggedSlot<void(int)>(*this, name, [this](int index) { SelectParamIndex(index); });
    else if (name == "SetItemDisabled")
        RegisterLoggedSlot<void(int, int)>(
            *this, name, [this](int index, int disabled) { SetItemDisabled(index, disabled != 0); });
    else if (name == "SetAllItemDisabled")
        RegisterLoggedSlot<void(int)>(*this, name, [this](int disabled) {
            // Changes the existing flags only. When the item count changes, UpdateViewFromModel
            // replaces them with cleared ones.
            std::fill(mDisabledItems.begin(), mDisabledItems.end(), disabled != 0);
        });
    else if (name == "SetItemText")
        RegisterLoggedSlot<void(const std::string&, int)>(
            *this, name, [this](const std::string& text, int index) {
                // The index is a parameter index. at() throws std::out_of_range for a bad one,
                // negative ones included since the cast makes them huge, before either map is
                // touched. The key is the original text, so a second call for the same item
                // replaces the first renaming.
                const std::string& key = Texts().at(static_cast<std::size_t>(index));
                mMenuTexts[key] = text;
                mViewTexts[key] = text;
                UpdateTextValue();
            });
    else if (name == "OpenDropDown")
        RegisterLoggedSlot<void()>(*this, name, [this] { ShowPopup(); });
    else if (name == "SetDropDownColor")
        RegisterLoggedSlot<void(const std::string&)>(*this, name, [this](const std::string& colour) {
            // The colour slots resolve through mShared, a pointer the combobox doesn't own and
            // which SetComboboxAttributes sets.
            SetDropDownColour(AColour::ParseColourString(*mShared, colour));
        });
    else if (name == "SetDropDownColorHover")
        RegisterLoggedSlot<void(const std::string&)>(*this, name, [this](const std::string& colour) {
            SetDropDownHoverColour(AColour::ParseColourString(*mShared, colour));
        });
    else if (name == "SetTextColorHover")
        RegisterLoggedSlot<void(const std::string&)>(*this, name, [this](const std::string& colour) {
            SetHoverTextColour(AColour::ParseColourString(*mShared, colour));
        });
    else if (name == "AddRenamedElements")
        RegisterLoggedSlot<void(const std::string&)>(*this, name, [this](const std::string& text) {
            if (text.empty())
                return;
            std::map<std::string, std::string> pairs;
            for (const std::string& piece : SplitAt(text, ';')) {
                const std::vector<std::string> pair = SplitAt(piece, ',');
                // Uses the format of "renamed-elements", but here a bad piece is logged and the
                // good ones still apply, where the attribute would throw.
                if (pair.size() == 2)
                    pairs[pair[0]] = pair[1];
                else
                    LOG_LOCATED(ELogLevel::error, "gui", "Combobox \n[LOG] ## getName() = ", GetName(),
                                " received a badly formatted replacement text: ", piece);
            }
            AddReplacementText(pairs);
        });
    else
        return SmartComponent::RegisterSlotOnDemand(name);
    return true;
}

void Combobox::FireClickOnItem(int index)
{
    Fire(mClickOnItem, index);
}

// The highlight call stands last in the condition, so it isn't made for an unbound combobox or one
// that doesn't react to the mouse.
void Combobox::DrawMidiAssignOverlay(juce::Graphics& g)
{
    const int main = GetMainParamId();
    if (main < 0 || !ReactsToMouse() || !DeclarativeUI::PaintLearnHighlight(GetMidiAssignable(main), g))
        return;
    // The final true makes drawImage fill the image's alpha with the current colour instead of
    // drawing its own pixels. That colour, also used by fillAll, is the one in force on g after
    // the highlight call.
    const juce::Image image = GetBackgroundImage();
    if (image.isValid())
        g.drawImage(image, getLocalBounds().toFloat(), juce::RectanglePlacement::stretchToFit, true);
    else
        g.fillAll();
}

}  // namespace Velmara::JuceVelmaraLib
