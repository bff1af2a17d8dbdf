/*
 * Fills and shows a popup with one row per destination of the current modulation source. Loading
 * comes first: the constructor reads the attributes, UpdateAfterChildrenLoading collects the row
 * widgets, and InitAfterAllGUILoaded links the source editor. After that, Refresh fetches the
 * entries, binds them to the rows, places the popup and makes it visible, which also emits the
 * signals. mRows and mEntries are parallel: entry i is shown in row i, and the hover code relies
 * on that pairing. Mouse events then update highlights and the sidechain look without fetching the
 * entries again.
 */
#include "jucevelmaralib/src/ModulationQuickEdit/DestinationEditorBase.h"

#include "jucevelmaralib/src/ModulationQuickEdit/ParamBinding.h"
#include "jucevelmaralib/src/ModulationQuickEdit/SourceEditorAttributes.h"
#include "jucevelmaralib/src/ModulationQuickEdit/SourceEditorBase.h"
#include "jucevelmaralib/src/SmartComponent/ComponentTree.h"
#include "jucevelmaralib/src/widgets/lists/ZoomableComponent.h"
#include "jucevelmaralib/src/widgets/sliders/SoftBar.h"

#include "basictools/core/CException.h"
#include "basictools/log/CLog.h"
#include "declarativecore/SShared.h"
#include "declarativecore/XMLUtils.h"

#include <climits>

namespace Velmara::JuceVelmaraLib {

namespace {

// Builds one group from its element; defaultId is used when no "id" is given. Destinations can be
// listed singly in "dests" or as numbered from/to pairs. An entry in "dests" that does not start
// with a number makes std::stoi throw.
DestinationGroupSpec ReadGroup(const XmlNode& node, const ConstantTable& constants,
                               DeclarativeUI::SShared& shared, int defaultId)
{
    DestinationGroupSpec group;
    group.id = static_cast<std::uint8_t>(
        XMLUtils::GetBoundedUnsignedAttribute(&node, nullptr, "id", defaultId, 255, constants));
    group.name = GetStyledOptionalStringAttribute(shared, "name", &node, nullptr).value_or("");
    for (const std::string& dest :
         SplitItemList(GetStyledOptionalStringAttribute(shared, "dests", &node, nullptr).value_or("")))
        group.dests.push_back(std::stoi(dest));
    // The first pair has no suffix and later ones count from 2: "dest-from", "dest-from2",
    // "dest-from3". Numbering must have no gaps, because the first pair with a negative start or
    // with from >= to ends the loop. That closing pair has already been stored, so code that reads
    // ranges must expect it as the last element.
    for (int n = 1;; ++n) {
        const std::string suffix = n == 1 ? "" : std::to_string(n);
        const int from =
            XMLUtils::GetBoundedIntAttribute(&node, nullptr, "dest-from" + suffix, -1, INT_MAX, constants);
        const int to =
            XMLUtils::GetBoundedIntAttribute(&node, nullptr, "dest-to" + suffix, -1, INT_MAX, constants);
        group.ranges.emplace_back(from, to);
        if (from < 0 || from >= to)
            break;
    }
    group.parent = XMLUtils::GetBoundedIntAttribute(&node, nullptr, "parent", -1, INT_MAX, constants);
    return group;
}

void ReadGroups(const XmlNode& node, DeclarativeUI::SShared& shared, DestinationGroups& groups)
{
    for (XMLUtils::NamedChildIterator content(&node, "content"); content.Current() != nullptr;
         content.Next()) {
        int nextId = 0;
        for (XMLUtils::NamedChildIterator item(content.Current(), "dest-group"); item.Current() != nullptr;
             item.Next()) {
            const DestinationGroupSpec group =
                ReadGroup(*item.Current(), shared.numericConstants, shared, nextId);
            groups.Add(group);
            // An explicit id moves the numbering on: after id 5, the next group without an id gets
            // 6. Numbering restarts at 0 for each "content" element.
            nextId = group.id + 1;
        }
    }
}

DeclarativeUI::IViewControlled* Bindable(DeclarativeUI::SmartComponent* component)
{
    return dynamic_cast<DeclarativeUI::IViewControlled*>(component);
}

// Does nothing for a missing widget, for one that cannot be bound, or for id -1, so optional row
// parts can be passed without checks. With -1 the widget keeps the binding it had.
void Bind(DeclarativeUI::SmartComponent* component, int paramId)
{
    if (DeclarativeUI::IViewControlled* view = Bindable(component); view != nullptr && paramId != -1)
        BindAndRefresh(*view, 0, paramId);
}

}  // namespace

DestinationEditorAttributes::DestinationEditorAttributes(const XmlNode& node, const XmlNode* style,
                                                         DeclarativeUI::SShared& shared, std::uint32_t nbDest)
{
    const ConstantTable& constants = shared.numericConstants;
    offsetXFromSource =
        XMLUtils::GetBoundedIntAttribute(&node, style, "offset-x-from-source", 0, INT_MAX, constants);
    destNames =
        SplitItemList(GetStyledOptionalStringAttribute(shared, "dest-names", &node, style).value_or(""));
    // Leaving out the names is allowed, and so are surplus names. A partial list is refused: with
    // 8 destinations, 5 names throw.
    if (!destNames.empty() && destNames.size() < nbDest)
        VELMARA_THROW("[DestinationEditorBase] dest-names: Must declare " + std::to_string(nbDest) +
                      " destination names. Only " + std::to_string(destNames.size()) +
                      " destination names are declared");
    sourceEditorName =
        GetStyledOptionalStringAttribute(shared, "source-editor-name", &node, style).value_or("");
    subsystem = GetStyledBoolAttribute(&node, style, "subsystem", false, constants);
    ReadGroups(node, shared, groups);
}

// Bases are constructed in the order the header lists them, so IModulationEditor is complete
// before nbDest is passed to DestinationEditorAttributes. Changing the order of the bases would
// break this.
DestinationEditorBase::DestinationEditorBase(const std::string& name, const XmlNode& node,
                                             DeclarativeUI::SShared& shared)
    : IModulationEditor(name, node, shared.GetPredefinedStyleNode(&node), shared),
      ISmartComponentListener(name + "_Listener"),
      DestinationEditorAttributes(node, shared.GetPredefinedStyleNode(&node), shared, nbDest),
      mSignals(*this, {}, {"DestIsEdited", "DestSwitchModId", "GrouptIsEdited", "AmountIsHovered"})
{}

// The rows must be found before the first Refresh, which returns at once when there are none.
// Hiding goes straight to the base class, because the override here would also emit signals and
// reset highlights.
void DestinationEditorBase::UpdateAfterChildrenLoading()
{
    FindRows();
    // Shown only by Refresh.
    IModulationEditor::setVisible(false);
}

// Collects row widgets by name, counting from 1 until a container is missing. With containers 1, 2
// and 4, only two rows are found. Text and Amount are mandatory in each container, and an Amount
// that is not a SoftBar counts as missing; the other pieces may be null and are checked where they
// are used.
void DestinationEditorBase::FindRows()
{
    const std::string& title = GetName();
    for (int i = 1;; ++i) {
        const std::string prefix = title + " Dest " + std::to_string(i) + " ";
        Row row;
        row.container = FindOwnedChild(prefix + "Container", true);
        if (row.container == nullptr)
            break;
        const auto piece = [&](const char* name) { return row.container->FindOwnedChild(prefix + name); };
        row.text = piece("Text");
        row.amount = dynamic_cast<SoftBar*>(piece("Amount"));
        if (row.text == nullptr || row.amount == nullptr)
            VELMARA_THROW("[DestinationEditorBase] must define a Text component and an Amount Slider");
        row.offOn = row.container->GetOwnedChildAs<DeclarativeUI::SmartComponent>(prefix + "OffOn");
        row.sidechainSource = piece("Sidechain Source");
        row.sidechainAmount = dynamic_cast<SoftBar*>(piece("Sidechain Amount"));
        row.sidechainBorder = piece("Sidechain Amount Border");
        // Hovering the amount drives the highlights, while dragging or double-clicking the
        // sidechain source updates the sidechain look. Those are the only two pieces of a row
        // listened to here.
        row.amount->AddListener(this);
        if (row.sidechainSource != nullptr)
            row.sidechainSource->AddListener(this);
        mRows.push_back(row);
    }
    mSourceOnOff = FindOwnedChild(title + " OffOn", true);
    FindChildrenOfType(*this, mZoomables);
}

void DestinationEditorBase::InitAfterAllGUILoaded(DeclarativeUI::SShared& shared)
{
    IModulationEditor::InitAfterAllGUILoaded(shared);
    if (sourceEditorName.empty())
        return;
    // The lookup by name waits until the whole GUI is loaded, since the other editor may be
    // created later than this one. If the name is unknown or belongs to another type, the pointer
    // stays null and highlighting and sidechain colours are skipped.
    mSourceEditor = dynamic_cast<SourceEditorBase*>(shared.FindComponent(sourceEditorName));
    if (mSourceEditor != nullptr && mSourceEditor->subsystem != subsystem)
        VELMARA_THROW(
            "[DestinationEditorBase] both editors should use the attribute subsystem, or neither of them");
}

void DestinationEditorBase::Refresh()
{
    if (mRows.empty())
        return;
    mEntries = GetCurrentIndex() < 0 ? std::vector<DestinationEntry>()
                                     : GetModulationsOfSource(static_cast<std::uint32_t>(GetCurrentIndex()));
    if (mEntries.empty()) {
        if (isVisible())
            Hide();
        return;
    }
    // Entries without a row are dropped: with 5 entries and 3 rows, the first 3 remain. Signals
    // and highlights then cover just the destinations that have a row.
    if (mEntries.size() > mRows.size())
        mEntries.resize(mRows.size());
    for (std::size_t i = 0; i < mRows.size(); ++i) {
        mRows[i].container->setVisible(i < mEntries.size());
        if (i < mEntries.size())
            FillRow(mRows[i], mEntries[i]);
    }
    if (GetCurrentIndex() >= 0)
        Bind(mSourceOnOff, GetSourceActivatedParamId(static_cast<std::uint32_t>(GetCurrentIndex())));
    PlaceUnderOwner();
    for (ZoomableComponent* zoomable : mZoomables)
        zoomable->LayoutOwnedChildren();
    // Comes last because the override emits signals from mEntries, which must already be final and
    // cut to the number of rows.
    setVisible(true);
}

void DestinationEditorBase::FillRow(Row& row, const DestinationEntry& entry)
{
    row.text->SetText(entry.name);
    row.text->repaint();
    // Unlike the optional parts, the amount is bound without a test for -1, so each entry needs a
    // usable amountParamId.
    BindAndRefresh(*row.amount, 0, entry.amountParamId);
    Bind(row.offOn, entry.activatedParamId);
    if (row.sidechainSource == nullptr || row.sidechainAmount == nullptr)
        return;
    Bind(row.sidechainSource, entry.sidechainSourceParamId);
    Bind(row.sidechainAmount, entry.sidechainAmountParamId);
    // Must follow the two bindings above, because it reads the value from the controller the
    // sidechain source is now bound to.
    UpdateSidechainLook(row);
}

// Shows the sidechain amount and its border only while the source's value is above zero, then
// colours them like the chosen source. A source that cannot be bound or has no controller counts
// as zero, which hides them.
void DestinationEditorBase::UpdateSidechainLook(Row& row)
{
    DeclarativeUI::IViewControlled* source = Bindable(row.sidechainSource);
    const IParameterController* controller =
        source != nullptr && !source->GetParams().empty() ? source->GetParams()[0].controller.get() : nullptr;
    const float value = controller != nullptr ? controller->GetValue() : 0.0f;
    row.sidechainAmount->setVisible(value > 0.0f);
    if (row.sidechainBorder != nullptr)
        row.sidechainBorder->setVisible(value > 0.0f);
    if (mSourceEditor == nullptr || controller == nullptr)
        return;
    const int count = std::max(controller->GetNbItems(), 1);
    // Converts the normalized value to an item index. With 5 items, 0.5 gives 2, and 1.0 gives 5,
    // which is clamped to 4. Item 0 has no colour, so item k uses srcColours[k - 1]: index 2 takes
    // the second colour. Item 0 or an index past the list leaves the current colour alone.
    const int k = std::min(static_cast<int>(value * static_cast<float>(count)), count - 1);
    if (k < 1 || static_cast<std::size_t>(k - 1) >= mSourceEditor->srcColours.size())
        return;
    const juce::Colour colour = mSourceEditor->srcColours[static_cast<std::size_t>(k - 1)];
    row.sidechainAmount->Foreground().SetColour(colour);
    row.sidechainAmount->repaint();
    if (row.sidechainBorder != nullptr) {
        row.sidechainBorder->Foreground().SetColour(colour);
        row.sidechainBorder->repaint();
    }
}

void DestinationEditorBase::PlaceUnderOwner()
{
    const juce::Rectangle<int> area = GetDropArea();
    int x = area.getX() + static_cast<int>(GetScaleFactor() * static_cast<float>(offsetXFromSource));
    // Without a parent the limit is chosen so that x stays unchanged. With a parent 800 wide and
    // an editor 300 wide, an x of 600 is pulled back to 500 so the right edge fits.
    const int parentWidth = getParentComponent() != nullptr ? getParentComponent()->getWidth()
                                                            : x + getWidth();
    x = x < 0 ? 0 : std::min(x, parentWidth - getWidth());
    setTopLeftPosition(x, area.getBottom());
}

void DestinationEditorBase::setVisible(bool visible)
{
    if (visible) {
        for (const DestinationEntry& entry : mEntries) {
            mSignals.Emit("DestIsEdited", 1, entry.dest);
            mSignals.Emit("DestSwitchModId", entry.amountParamId, entry.dest);
            EmitGroups(entry.dest, 1);
        }
    } else {
        // Clears every destination instead of walking mEntries, which Refresh has already emptied
        // by the time it calls Hide.
        for (std::uint32_t d = 0; d < nbDest; ++d)
            mSignals.Emit("DestIsEdited", 0, static_cast<int>(d));
        ClearAllGroups();
    }
    for (const DestinationEntry& entry : mEntries) {
        // Sent on showing as well as on hiding, so a hover mark from earlier does not survive for
        // these destinations.
        mSignals.Emit("AmountIsHovered", 0, entry.dest);
        Highlight(entry, visible);
    }
    IModulationEditor::setVisible(visible);
}

void DestinationEditorBase::Highlight(const DestinationEntry& entry, bool on)
{
    if (mSourceEditor == nullptr)
        return;
    // The index is raised to at least 0 before the cast, since -1 would become a huge unsigned
    // source number.
    if (on)
        mSourceEditor->HighlightDestination(entry.dest,
                                            static_cast<std::uint32_t>(std::max(GetCurrentIndex(), 0)),
                                            entry.amountParamId, entry.activatedParamId, true);
    else
        mSourceEditor->ResetDestinationHighlight(entry.dest);
}

void DestinationEditorBase::EmitGroups(int dest, int flag)
{
    for (std::uint8_t group : groups.GroupsOf(dest))
        mSignals.Emit("GrouptIsEdited", flag, group);
}

void DestinationEditorBase::ClearAllGroups()
{
    for (const auto& [group, name] : groups.Groups())
        mSignals.Emit("GrouptIsEdited", 0, group);
}

// Narrows the marking to one row. All groups are cleared first, because clearing later would wipe
// out the flags just set for this row. The row's groups get flag 1 on leaving as well as on
// entering, while the highlight and "AmountIsHovered" follow the hovered argument. Entries of
// other rows lose their highlight.
void DestinationEditorBase::RowHovered(DeclarativeUI::SmartComponent* component, bool hovered)
{
    ClearAllGroups();
    for (std::size_t i = 0; i < mEntries.size(); ++i) {
        const bool thisRow = i < mRows.size() && mRows[i].amount == component;
        if (thisRow) {
            mSignals.Emit("AmountIsHovered", hovered ? 1 : 0, mEntries[i].dest);
            EmitGroups(mEntries[i].dest, 1);
        }
        Highlight(mEntries[i], thisRow && hovered);
    }
}

void DestinationEditorBase::MouseEntered(DeclarativeUI::SmartComponent* component,
                                         const juce::MouseEvent& /*event*/)
{
    // Sidechain sources report to this listener too; the cast ignores those that are not a
    // SoftBar.
    if (dynamic_cast<SoftBar*>(component) != nullptr)
        RowHovered(component, true);
}

void DestinationEditorBase::MouseExited(DeclarativeUI::SmartComponent* component,
                                        const juce::MouseEvent& /*event*/)
{
    if (dynamic_cast<SoftBar*>(component) != nullptr)
        RowHovered(component, false);
}

DestinationEditorBase::Row* DestinationEditorBase::RowOfSidechainSource(
    const DeclarativeUI::SmartComponent* component)
{
    // Rows without a sidechain amount are passed over, because UpdateSidechainLook uses that
    // pointer without checking it.
    for (Row& row : mRows)
        if (row.sidechainSource == component && row.sidechainAmount != nullptr)
            return &row;
    return nullptr;
}

void DestinationEditorBase::ComponentDoubleClicked(DeclarativeUI::SmartComponent* component,
                                                   const juce::MouseEvent& /*event*/)
{
    if (Row* row = RowOfSidechainSource(component))
        UpdateSidechainLook(*row);
}

void DestinationEditorBase::MouseDragged(DeclarativeUI::SmartComponent* component,
                                         const juce::MouseEvent& /*event*/)
{
    // Dragging can change the source's value, so visibility and colour are worked out again on
    // each drag event.
    if (Row* row = RowOfSidechainSource(component))
        UpdateSidechainLook(*row);
}

bool DestinationEditorBase::RegisterSignalOnDemand(const std::string& name)
{
    // The editor's own signals are tried first; the base class is asked only if that registration
    // returns false.
    return mSignals.Register(name) || IModulationEditor::RegisterSignalOnDemand(name);
}

bool DestinationEditorBase::RegisterSlotOnDemand(const std::string& name)
{
    if (name != "SetDestName")
        return IModulationEditor::RegisterSlotOnDemand(name);
    RegisterSlot<void(const std::string&, int)>(name, [this](const std::string& text, int dest) {
        // The slot replaces existing names and never extends the list. With 8 names, indexes 0 to
        // 7 are accepted; with no names declared, each call is logged and ignored.
        if (dest < 0 || static_cast<std::size_t>(dest) >= destNames.size()) {
            LOG_ERROR("gui", "[DestinationEditorBase] Slot ", "SetDestName", "used with an invalid index ",
                      dest);
            return;
        }
        destNames[static_cast<std::size_t>(dest)] = text;
    });
    return true;
}

}  // namespace Velmara::JuceVelmaraLib
