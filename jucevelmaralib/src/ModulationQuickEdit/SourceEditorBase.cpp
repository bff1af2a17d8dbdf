/*
 * Shows the modulations of one destination as a popup grid of amount and sidechain knobs, and lets
 * sources be dragged onto it. Refresh drives it: CollectEntries reads the current destination's
 * modulations into mEntries, LayOut places and binds one knob per entry, and setVisible announces
 * the edited sources. Entry i belongs to amount knob i and sidechain knob i, so code that uses
 * these lists together relies on entries no older than the last CollectEntries. A drag adds a
 * provisional modulation, which is either dropped for good or unassigned again. Hover events and
 * timers send signals and show the hovered modulation on the owner.
 */
#include "jucevelmaralib/src/ModulationQuickEdit/SourceEditorBase.h"

#include <algorithm>

#include "jucevelmaralib/src/ModulationQuickEdit/KnobTooltip.h"
#include "jucevelmaralib/src/ModulationQuickEdit/ParamBinding.h"
#include "jucevelmaralib/src/ModulationQuickEdit/SidechainDropZone.h"
#include "jucevelmaralib/src/ModulationQuickEdit/SourceEditorSidechain.h"
#include "jucevelmaralib/src/graphics/AColour.h"
#include "jucevelmaralib/src/widgets/sliders/SoftKnob.h"

#include "declarativecore/SShared.h"

namespace Velmara::JuceVelmaraLib {

namespace {

// The hover drawable has a foreground of its own; without setting it the knob would change colour
// under the mouse.
void SetKnobColour(SoftKnob& knob, juce::Colour colour)
{
    knob.Foreground().SetColour(colour);
    knob.HoverDrawable().Foreground().SetColour(colour);
    knob.repaint();
}

// Cuts fractions off: 30 at scale 1.25 is 37.5 and becomes 37.
int Scaled(float scale, int size)
{
    return static_cast<int>(scale * static_cast<float>(size));
}

}  // namespace

// nbSrc has to be set by the time SourceEditorAttributes is built, since the attribute lists are
// checked against it.
SourceEditorBase::SourceEditorBase(const std::string& name, const XmlNode& node, const XmlNode* style,
                                   DeclarativeUI::SShared& shared)
    : IModulationEditor(name, node, style, shared),
      ISmartComponentListener(name + "_Listener"),
      SourceEditorAttributes(node, style, shared, nbSrc),
      mShared(shared),
      mSignals(*this, {"OneAmountIsHovered", "EditedModAmountSrc"},
               {"SrcIsEdited", "SrcAssignedToCurrentDst", "EditedModAmountId", "EditedModAmountDestId"}),
      mSidechain(std::make_unique<SourceEditorSidechain>(*this))
{}

// Stops every timer so that no callback reaches an editor that is being destroyed.
SourceEditorBase::~SourceEditorBase()
{
    for (int id = 0; id < kTimerCount; ++id)
        StopTimer(id);
}

// Looks at mEntries, so CollectEntries must have run for the current destination. A source that
// serves just as a sidechain counts as unassigned.
bool SourceEditorBase::IsSourceUnassigned(std::uint32_t source)
{
    return std::none_of(mEntries.begin(), mEntries.end(),
                        [source](const KnobEntry& e) { return e.source == source; });
}

std::string SourceEditorBase::GetSourceName(std::uint32_t source, std::uint32_t /*dest*/, int /*paramId*/)
{
    return source < srcTooltips.size() ? srcTooltips[source] : std::string();
}

// Opaque blue stands in for a source index without a colour.
juce::Colour SourceEditorBase::SourceColour(std::uint32_t source) const
{
    return source < srcColours.size() ? srcColours[source] : juce::Colour(0xff0000ff);
}

// Hides through the base class, not the override, so loading sends no SrcIsEdited signals.
void SourceEditorBase::UpdateAfterChildrenLoading()
{
    FindChildren();
    // Shown only by Refresh.
    IModulationEditor::setVisible(false);
}

void SourceEditorBase::FindChildren()
{
    const std::string& title = GetName();
    mBackground = FindOwnedChild(title + " Background", true);
    if (mBackground != nullptr) {
        // Border and corner are stored unscaled, and ApplyBackgroundLook multiplies them by the
        // scale at each layout. A thickness of 3 at scale 1.5 is kept as 2.
        const float scale = mBackground->GetScaleFactor();
        const float thickness = mBackground->Border().GetThickness() / scale;
        // No border stays at 0, while a very thin one is raised to 0.1 so that it isn't lost.
        mBackgroundBorder = !mBackground->HasBorder() || thickness <= 0.0f ? 0.0f : std::max(thickness, 0.1f);
        mBackgroundCorner = mBackground->GetRoundedCornersSize() / scale;
    }
    // Child names count from 1. A missing child is skipped without leaving a gap, so the three
    // lists can differ in length; AreKnobListsConsistent checks the ones that must match.
    for (std::uint32_t i = 1; i <= srcLimit; ++i) {
        const std::string number = std::to_string(i);
        if (auto* knob = dynamic_cast<SoftKnob*>(FindOwnedChild(title + " Amount " + number, true)))
            mAmountKnobs.push_back(knob);
        if (auto* knob = dynamic_cast<SoftKnob*>(FindOwnedChild(title + " Sidechain " + number, true)))
            mSidechainKnobs.push_back(knob);
        if (auto* placeholder = FindOwnedChild(title + " Fixed Modulation Placeholder " + number, true))
            mPlaceholders.push_back(placeholder);
    }
    for (SoftKnob* knob : mAmountKnobs)
        knob->AddListener(this);
    for (SoftKnob* knob : mSidechainKnobs)
        knob->AddListener(this);
    // Comes last because it makes one zone per sidechain knob found above.
    MakeDropZones();
}

void SourceEditorBase::MakeDropZones()
{
    // On top of the knobs, in the background when there is one.
    DeclarativeUI::SmartComponent& parent = mBackground != nullptr ? *mBackground : *this;
    for (std::size_t i = 1; i <= mSidechainKnobs.size(); ++i) {
        auto zone = std::make_unique<SidechainDropZone>("Drop Amount " + std::to_string(i), *mSidechain,
                                                        sidechainKnobSize, sidechainZoneBgColour);
        zone->setVisible(false);
        // Drawn with the editor's look where the zone sets none.
        zone->SetParent(this);
        // Taken before the move, which leaves zone empty. AddOwnedChild keeps the zone alive, and
        // addChildComponent adds it without making it visible.
        SidechainDropZone* made = zone.get();
        parent.AddOwnedChild(std::move(zone));
        parent.addChildComponent(made);
        mDropZones.push_back(made);
    }
}

// Drop zones and both knob kinds share one index, so the sidechain drag code runs only when all
// three lists have the same, non-zero length.
bool SourceEditorBase::AreKnobListsConsistent() const
{
    return !mSidechainKnobs.empty() && mSidechainKnobs.size() == mAmountKnobs.size() &&
           mDropZones.size() == mAmountKnobs.size();
}

// Rebuilds mEntries from scratch. With no current destination, a negative index, the list stays
// empty.
void SourceEditorBase::CollectEntries()
{
    mEntries.clear();
    if (GetCurrentIndex() < 0)
        return;
    for (const ModulationEntry& modulation :
         GetModulationsOfDest(static_cast<std::uint32_t>(GetCurrentIndex()))) {
        // The editor shows as many modulations as it has knobs.
        if (mEntries.size() == mAmountKnobs.size())
            break;
        KnobEntry entry;
        // Assigns just the base part of the entry; the colours and the provisional flag are filled
        // in below.
        static_cast<ModulationEntry&>(entry) = modulation;
        entry.colour = SourceColour(modulation.source);
        if (modulation.hasSidechain)
            entry.sidechainColour = SourceColour(modulation.sidechainSource);
        // An empty optional compares unequal to any id, so without a drag no entry is provisional.
        entry.isProvisional = mProvisionalAmountParamId == modulation.amountParamId;
        mEntries.push_back(entry);
    }
}

std::vector<DeclarativeUI::SmartComponent*> SourceEditorBase::VisiblePlaceholders() const
{
    std::vector<DeclarativeUI::SmartComponent*> visible;
    for (DeclarativeUI::SmartComponent* placeholder : mPlaceholders)
        if (placeholder->isVisible())
            visible.push_back(placeholder);
    return visible;
}

// The one way the editor is laid out and opened. A visible placeholder is enough to keep it open
// without modulations, and a disabled editor ignores the call.
void SourceEditorBase::Refresh()
{
    const bool hasPlaceholder = !VisiblePlaceholders().empty();
    if (mDisabled || (mAmountKnobs.empty() && !hasPlaceholder))
        return;
    CollectEntries();
    if (mEntries.empty() && !hasPlaceholder) {
        // Hide has side effects beyond visibility, so it is skipped when the editor is already
        // hidden.
        if (isVisible())
            Hide();
        return;
    }
    // Laid out before it is shown, so it doesn't appear at its old place; setVisible also reads
    // the entries collected above.
    LayOut();
    setVisible(true);
}

// Gathers what the grid needs, with the attribute sizes scaled. The number of sidechain flags is
// also the number of modulations, so there must be one per entry.
KnobGridInput SourceEditorBase::GridInput() const
{
    const float s = GetScaleFactor();
    KnobGridInput in;
    in.knobSize = Scaled(s, knobSize);
    in.sidechainKnobSize = Scaled(s, sidechainKnobSize);
    in.space = Scaled(s, spaceBetweenKnobs);
    in.margin = Scaled(s, margin);
    in.backgroundMargin = Scaled(s, bgMargin);
    in.maxPerRow = maxKnobPerRow;
    for (const KnobEntry& entry : mEntries)
        in.sidechains.push_back(entry.hasSidechain);
    in.placeholders = static_cast<int>(VisiblePlaceholders().size());
    // Without matching knob lists there are no drop zones, and the grid reserves no sidechain
    // bands.
    in.sidechainFeatures = AreKnobListsConsistent();
    in.sourceDragInProgress = mSourceDragInProgress;
    in.hasProvisional = HasProvisional();
    const juce::Rectangle<int> area = GetDropArea();
    in.dropArea = {area.getX(), area.getY(), area.getWidth(), area.getHeight()};
    if (const juce::Component* parent = getParentComponent()) {
        in.parentWidth = parent->getWidth();
        in.parentHeight = parent->getHeight();
    }
    return in;
}

void SourceEditorBase::LayOut()
{
    const KnobGridInput in = GridInput();
    // Keeping the layout needs matching lists, because LayOutInPlace indexes the drop zones by
    // knob. IsLayoutForced can still demand a new grid, for instance when there are no entries.
    if (mKeepLayout && AreKnobListsConsistent() &&
        !IsLayoutForced(static_cast<int>(mEntries.size()), HasProvisional()))
        LayOutInPlace(in.knobSize, in.sidechainKnobSize);
    else
        LayOutGrid(in);
}

void SourceEditorBase::LayOutGrid(const KnobGridInput& in)
{
    const KnobGrid grid = LayOutKnobGrid(in);
    setBounds(grid.editor.x, grid.editor.y, grid.editor.width, grid.editor.height);
    if (mBackground != nullptr) {
        mBackground->setBounds(grid.background.x, grid.background.y, grid.background.width,
                               grid.background.height);
        ApplyBackgroundLook();
    }
    // The grid lists modulations first and placeholders after them; PlaceKnob tells them apart by
    // index.
    for (std::size_t i = 0; i < grid.knobs.size(); ++i)
        PlaceKnob(i, grid.knobs[i], in.knobSize, in.sidechainKnobSize);
    // Knobs left over from a longer list would otherwise stay visible with their old binding.
    HideKnobsFrom(mEntries.size());
}

void SourceEditorBase::ApplyBackgroundLook()
{
    const float s = GetScaleFactor();
    mBackground->Border().SetThickness(mBackgroundBorder * s);
    mBackground->SetRoundedCornersSize(mBackgroundCorner * s);
}

// While a drag goes on inside the editor the knobs stay where they are: the entries from the one
// that went on take the places of the knobs after them. An entry with a sidechain can take no
// other, so it keeps its drop zone and is dimmed.
void SourceEditorBase::LayOutInPlace(int knob, int sidechainKnob)
{
    const std::size_t count = mEntries.size();
    // Finds the entry that went by comparing the ids still bound to the knobs with the new
    // entries. Knobs on ids 10, 20, 30 with entries 10, 30 differ first at 1, so removed is 1. If
    // none differs, it stays at count.
    std::size_t removed = count;
    for (std::size_t k = 0; k < count && k < mAmountKnobs.size() && removed == count; ++k)
        if (mAmountKnobs[k]->GetParamIdFromIdx(0) != mEntries[k].amountParamId)
            removed = k;
    // These positions come from the last layout and include KnobOrigin, which is taken off below
    // because PlaceKnob adds it again.
    std::vector<juce::Point<int>> places;
    for (const SoftKnob* amount : mAmountKnobs)
        places.push_back(amount->getPosition());
    // Hides the knob at the gap and the first one beyond the entries. In the example that is knobs
    // 1 and 2; PlaceKnob then shows knob 1 again.
    for (const std::size_t hidden : {removed, count})
        if (hidden < mAmountKnobs.size()) {
            mAmountKnobs[hidden]->setVisible(false);
            mDropZones[hidden]->setVisible(false);
        }
    const juce::Point<int> origin = KnobOrigin();
    for (std::size_t i = 0; i < count; ++i) {
        // Entries from the gap on take the next place: in the example entry 0 stays at place 0 and
        // entry 1 uses knob 1 at place 2.
        const std::size_t j = i < removed ? i : i + 1;
        if (j >= places.size())
            continue;
        PlaceKnob(i, {places[j].x - origin.x, places[j].y - origin.y}, knob, sidechainKnob);
        // Replaces the dimming that PlaceKnob has just chosen.
        if (mEntries[i].hasSidechain)
            ColourKnobs(i, true);
        else {
            // The entry has index i but uses the zone of the place it moved to, j.
            PlaceDropZone(i, j, places[j], knob, sidechainKnob);
            ColourKnobs(i, false);
        }
    }
}

juce::Point<int> SourceEditorBase::KnobOrigin() const
{
    // Knob places are in the background; knobs that are children of the editor shift by its margin.
    const int bm = Scaled(GetScaleFactor(), bgMargin);
    return mBackground != nullptr ? juce::Point<int>() : juce::Point<int>(bm, bm);
}

// Places and binds what belongs at one grid index. Indices past the entries go to the visible
// placeholders in order: with 2 entries, index 3 is the second visible placeholder.
void SourceEditorBase::PlaceKnob(std::size_t index, GridPoint place, int knob, int sidechainKnob)
{
    const juce::Point<int> at = KnobOrigin() + juce::Point<int>(place.x, place.y);
    if (index >= mEntries.size()) {
        const auto visible = VisiblePlaceholders();
        if (index - mEntries.size() < visible.size())
            visible[index - mEntries.size()]->setBounds(at.x, at.y, knob, knob);
        return;
    }
    const KnobEntry& entry = mEntries[index];
    // With a kept layout LayOutInPlace places the zones itself, as zone and entry index can differ
    // there. A provisional modulation gets none.
    if (!entry.isProvisional && !mKeepLayout && AreKnobListsConsistent())
        PlaceDropZone(index, index, at, knob, sidechainKnob);
    SoftKnob& amount = *mAmountKnobs[index];
    amount.setBounds(at.x, at.y, knob, knob);
    // Bound before RebuildTooltips, which reads the knob's displayed value for its main parameter.
    BindAndRefresh(amount, 0, entry.amountParamId);
    amount.setVisible(true);
    // While a provisional modulation is shown, the others are dimmed to make it stand out.
    const bool dimmed = !IsModulationActivated(entry.source, static_cast<std::uint32_t>(GetCurrentIndex())) ||
                        (HasProvisional() && !entry.isProvisional);
    if (index < mSidechainKnobs.size()) {
        SoftKnob& sidechain = *mSidechainKnobs[index];
        sidechain.setVisible(entry.hasSidechain);
        if (entry.hasSidechain) {
            // Centred directly under the amount knob: sizes 60 and 30 give an offset of 15 across
            // and 60 down.
            sidechain.setBounds(at.x + (knob - sidechainKnob) / 2, at.y + knob, sidechainKnob, sidechainKnob);
            BindAndRefresh(sidechain, 0, entry.sidechainAmountParamId);
        }
    }
    ColourKnobs(index, dimmed);
    RebuildTooltips(index);
}

// Does nothing without tooltips, without a destination or for an index past the entries, so the
// mouse handlers can pass any knob index.
void SourceEditorBase::RebuildTooltips(std::size_t index)
{
    if (srcTooltips.empty() || index >= mEntries.size() || GetCurrentIndex() < 0)
        return;
    const KnobEntry& entry = mEntries[index];
    const auto dest = static_cast<std::uint32_t>(GetCurrentIndex());
    SoftKnob& amount = *mAmountKnobs[index];
    juce::AttributedString tooltip =
        KnobTooltip(GetSourceName(entry.source, dest, entry.amountParamId), false, entry.colour);
    AppendValueLine(tooltip, entry, amount);
    amount.SetAttributedTooltip(tooltip);
    if (index < mSidechainKnobs.size() && entry.hasSidechain)
        mSidechainKnobs[index]->SetAttributedTooltip(
            KnobTooltip(GetSourceName(entry.sidechainSource, dest, entry.sidechainAmountParamId), true,
                        entry.sidechainColour));
}

// Adds the range the destination moves in. The amount is stretched from 0 to 1 onto a depth of -1
// to 1: 0.75 gives 0.5, 0.25 gives -0.5 and the centre gives 0. An owner that shows no value gets
// no line.
void SourceEditorBase::AppendValueLine(juce::AttributedString& tooltip, const KnobEntry& entry,
                                       SoftKnob& amount)
{
    const auto* target = dynamic_cast<const IModulationDisplayTarget*>(GetOwner());
    const std::optional<ShownDestinationValue> shown =
        target != nullptr ? target->GetShownValue() : std::optional<ShownDestinationValue>();
    if (!shown)
        return;
    // The amount's centre means no modulation.
    const float depth = 2.0f * (amount.GetDisplayedValue(amount.GetMainParameterId()) - 0.5f);
    const bool bipolar = entry.source < srcBipolar.size() && srcBipolar[entry.source];
    const ModulatedRange range = ModulatedRangeOf(shown->value, depth, bipolar);
    // Qualified because the member function of the same name hides the free one.
    JuceVelmaraLib::AppendValueLine(tooltip, shown->valueText(range.low), shown->valueText(range.high),
                                    tooltipExtraInfoColour, GetScaleFactor());
}

void SourceEditorBase::PlaceDropZone(std::size_t index, std::size_t zoneIndex, juce::Point<int> at, int knob,
                                     int sidechainKnob)
{
    SidechainDropZone& zone = *mDropZones[zoneIndex];
    // Covers the knob and the band below it. Bounds come before setVisible, which derives the
    // circle's place from the zone's size.
    zone.setBounds(at.x, at.y, knob, knob + sidechainKnob);
    zone.SetSource(mEntries[index].source);
    // Shown, the zone lays its circle out again.
    zone.setVisible(mSourceDragInProgress && !mEntries[index].hasSidechain);
}

// Lets the next Refresh build a new grid and undoes the dimming of LayOutInPlace. The knobs don't
// move here.
void SourceEditorBase::EndSidechainDrag()
{
    mKeepLayout = false;
    if (!AreKnobListsConsistent())
        return;
    for (SidechainDropZone* zone : mDropZones)
        zone->setVisible(false);
    for (std::size_t i = 0; i < mEntries.size(); ++i)
        ColourKnobs(i, false);
}

// The index must be valid for mEntries; CollectEntries stops at the number of amount knobs, so
// there is one for each entry. A sidechain is also dimmed when it alone is inactive.
void SourceEditorBase::ColourKnobs(std::size_t index, bool dimmed)
{
    const KnobEntry& entry = mEntries[index];
    SetKnobColour(*mAmountKnobs[index], dimmed ? entry.colour.withAlpha(kDimmedAlpha) : entry.colour);
    if (index >= mSidechainKnobs.size() || !entry.hasSidechain)
        return;
    const bool sidechainDimmed =
        dimmed || !IsSidechainActivated(entry.source, static_cast<std::uint32_t>(GetCurrentIndex()));
    SetKnobColour(*mSidechainKnobs[index],
                  sidechainDimmed ? entry.sidechainColour.withAlpha(kDimmedAlpha) : entry.sidechainColour);
}

// Each list has its own bound, since the three can differ in length.
void SourceEditorBase::HideKnobsFrom(std::size_t first)
{
    for (std::size_t i = first; i < mAmountKnobs.size(); ++i)
        mAmountKnobs[i]->setVisible(false);
    for (std::size_t i = first; i < mSidechainKnobs.size(); ++i)
        mSidechainKnobs[i]->setVisible(false);
    for (std::size_t i = first; i < mDropZones.size(); ++i)
        mDropZones[i]->setVisible(false);
}

// Registering the same target twice keeps one entry, so it is notified once. The pointers aren't
// owned: a target must unregister before it is destroyed.
void SourceEditorBase::RegisterDestination(int dest, IModulationDisplayTarget* target)
{
    auto& targets = mDestinations[dest];
    if (std::find(targets.begin(), targets.end(), target) == targets.end())
        targets.push_back(target);
}

void SourceEditorBase::UnregisterDestination(int dest, IModulationDisplayTarget* target)
{
    if (const auto found = mDestinations.find(dest); found != mDestinations.end())
        std::erase(found->second, target);
}

// Shows the modulation on every target registered for the destination, and does nothing if there
// is none.
void SourceEditorBase::HighlightDestination(int dest, std::uint32_t source, int amountParamId,
                                            int activatedParamId, bool hasActivated)
{
    const auto found = mDestinations.find(dest);
    if (found == mDestinations.end())
        return;
    const bool bipolar = source < srcBipolar.size() && srcBipolar[source];
    const ShownModulation shown{amountParamId, activatedParamId, hasActivated, SourceColour(source).getARGB(),
                                bipolar};
    for (IModulationDisplayTarget* target : found->second)
        target->ShowModulationDisplay(shown);
}

void SourceEditorBase::ResetDestinationHighlight(int dest)
{
    if (const auto found = mDestinations.find(dest); found != mDestinations.end())
        for (IModulationDisplayTarget* target : found->second)
            target->ClearModulationDisplay();
}

void SourceEditorBase::ShowModulationOnOwner(const KnobEntry& entry)
{
    // The cast gives null both for no owner and for an owner that can't show modulations.
    if (auto* target = dynamic_cast<IModulationDisplayTarget*>(GetOwner())) {
        const bool bipolar = entry.source < srcBipolar.size() && srcBipolar[entry.source];
        target->ShowModulationDisplay({entry.amountParamId, entry.activatedParamId, entry.hasActivated,
                                       entry.colour.getARGB(), bipolar});
    }
}

void SourceEditorBase::ClearModulationOnOwner()
{
    if (auto* target = dynamic_cast<IModulationDisplayTarget*>(GetOwner()))
        target->ClearModulationDisplay();
}

// Opens the editor for a source dragged over the owner and assigns it provisionally unless the
// destination already has it.
void SourceEditorBase::BeginSourceDrag(OwnerComp* owner, std::uint8_t source)
{
    SetOwner(owner);
    mSourceDragInProgress = true;
    mDraggedSource = source;
    // Must come before IsSourceUnassigned, which reads mEntries. Refresh collects again, so the
    // provisional modulation gets its own entry.
    CollectEntries();
    if (IsSourceUnassigned(source) && GetCurrentIndex() >= 0)
        mProvisionalAmountParamId = AssignSource(source, static_cast<std::uint32_t>(GetCurrentIndex()));
    Refresh();
}

// Takes the provisional modulation back. If the pointer went into the editor, the layout is kept
// so that the knobs don't move under it, and the drag stays marked as running so that drop zones
// show; otherwise the editor closes.
void SourceEditorBase::EndSourceDrag(bool intoEditor)
{
    if (mProvisionalAmountParamId)
        UnassignModulation(*mProvisionalAmountParamId);
    mProvisionalAmountParamId.reset();
    mKeepLayout = intoEditor;
    Refresh();
    if (!intoEditor) {
        ClearModulationOnOwner();
        Hide();
    }
}

void SourceEditorBase::DropSource()
{
    mSourceDragInProgress = false;
    mKeepLayout = false;
    // Forgets the id without unassigning it, which is what keeps the dropped modulation.
    mProvisionalAmountParamId.reset();
    Refresh();
    ClearModulationOnOwner();
}

// A sidechain knob gives the same kind of index as an amount knob, so callers can look up its
// entry either way.
std::optional<int> SourceEditorBase::KnobIndexOf(const DeclarativeUI::SmartComponent* component) const
{
    for (const auto* knobs : {&mAmountKnobs, &mSidechainKnobs})
        for (std::size_t i = 0; i < knobs->size(); ++i)
            if ((*knobs)[i] == component)
                return static_cast<int>(i);
    return std::nullopt;
}

void SourceEditorBase::MouseEntered(DeclarativeUI::SmartComponent* component,
                                    const juce::MouseEvent& /*event*/)
{
    const std::optional<int> index = KnobIndexOf(component);
    if (!index || GetOwner() == nullptr || static_cast<std::size_t>(*index) >= mEntries.size())
        return;
    // The owner's display waits for this timer, while the signals below go out at once.
    StartTimer(kKnobHoverTimer, kHoverDelayMs);
    mHoveredKnob = static_cast<std::size_t>(*index);
    const KnobEntry& entry = mEntries[*mHoveredKnob];
    // Reads mHoveredKnob, so that has to be set first.
    EmitSourcesAssigned();
    mSignals.Emit("OneAmountIsHovered", 1);
    mSignals.Emit("EditedModAmountId", entry.amountParamId, GetCurrentIndex());
    mSignals.Emit("EditedModAmountDestId", 1, GetCurrentIndex());
    mSignals.Emit("EditedModAmountSrc", entry.source);
    RebuildTooltips(*mHoveredKnob);
}

void SourceEditorBase::MouseDragged(DeclarativeUI::SmartComponent* component,
                                    const juce::MouseEvent& /*event*/)
{
    // The value line follows the knob.
    if (const std::optional<int> index = KnobIndexOf(component))
        RebuildTooltips(static_cast<std::size_t>(*index));
}

void SourceEditorBase::MouseExited(DeclarativeUI::SmartComponent* component,
                                   const juce::MouseEvent& /*event*/)
{
    if (!KnobIndexOf(component))
        return;
    mSignals.Emit("EditedModAmountDestId", 0, GetCurrentIndex());
    ClearModulationOnOwner();
    // If the mouse leaves before the delay is over, the owner doesn't show the modulation at all.
    StopTimer(kKnobHoverTimer);
    mHoveredKnob.reset();
}

// Sends one value per source: 1 for the hovered modulation's source and its sidechain source, 0
// for the rest. With no knob hovered all get 0.
void SourceEditorBase::EmitSourcesAssigned()
{
    const KnobEntry* hovered = mHoveredKnob && *mHoveredKnob < mEntries.size() ? &mEntries[*mHoveredKnob]
                                                                               : nullptr;
    for (std::uint32_t s = 0; s < nbSrc; ++s) {
        const bool assigned = hovered != nullptr && (hovered->source == s || (hovered->hasSidechain &&
                                                                              hovered->sidechainSource == s));
        mSignals.Emit("SrcAssignedToCurrentDst", assigned ? 1 : 0, static_cast<int>(s));
    }
}

void SourceEditorBase::GroupEntered(const juce::MouseEvent& event)
{
    IModulationEditor::GroupEntered(event);
    StartTimer(kSourcesSignalTimer, kHoverDelayMs);
}

// Cancels a pending start signal and reports the end of hovering after a delay.
void SourceEditorBase::GroupExited(const juce::MouseEvent& event)
{
    IModulationEditor::GroupExited(event);
    StopTimer(kSourcesSignalTimer);
    StartTimer(kHoverEndTimer, kHoverDelayMs);
    ClearIdleSidechains();
}

void SourceEditorBase::timerCallback(int timerId)
{
    if (timerId == kSourcesSignalTimer) {
        EmitSourcesAssigned();
        mSignals.Emit("OneAmountIsHovered", 1);
    } else if (timerId == kHoverEndTimer) {
        mSignals.Emit("OneAmountIsHovered", 0);
    } else if (timerId == kKnobHoverTimer) {
        // Entries can have been collected anew since the mouse entered, so the index is checked
        // again.
        if (mHoveredKnob && *mHoveredKnob < mEntries.size())
            ShowModulationOnOwner(mEntries[*mHoveredKnob]);
    } else {
        IModulationEditor::timerCallback(timerId);
    }
}

void SourceEditorBase::ClearIdleSidechains()
{
    if (GetCurrentIndex() < 0)
        return;
    for (const KnobEntry& entry : mEntries)
        if (entry.hasSidechain)
            ClearIdleSidechain(entry.source, static_cast<std::uint32_t>(GetCurrentIndex()));
}

// Reports 0 for every source when hiding, so listeners need no separate message for a closed
// editor.
void SourceEditorBase::EmitSourcesEdited(bool shown)
{
    for (std::uint32_t s = 0; s < nbSrc; ++s) {
        const bool edited = shown && !IsSourceUnassigned(s);
        mSignals.Emit("SrcIsEdited", edited ? 1 : 0, static_cast<int>(s));
    }
}

// The signals are worked out from mEntries, so entries must be collected before showing.
void SourceEditorBase::setVisible(bool visible)
{
    EmitSourcesEdited(visible);
    IModulationEditor::setVisible(visible);
}

void SourceEditorBase::Hide()
{
    setVisible(false);
    // Ends the drag state as well, so drop zones don't come back at the next Refresh.
    mSourceDragInProgress = false;
    if (!mSidechainKnobs.empty() && GetOwner() != nullptr)
        ClearIdleSidechains();
}

// Disabling closes an open editor; enabling doesn't open it, that takes another Refresh.
void SourceEditorBase::SetDisabled(bool disabled)
{
    mDisabled = disabled;
    if (disabled && isVisible())
        Hide();
}

bool SourceEditorBase::isInterestedInDragSource(const SourceDetails& details)
{
    return dynamic_cast<OwnerComp*>(details.sourceComponent.get()) != nullptr;
}

void SourceEditorBase::itemDragExit(const SourceDetails& /*details*/)
{
    // Moving onto a drop zone inside the editor also ends the drag over the editor itself; the
    // pointer is then still within its bounds and nothing must close.
    if (getLocalBounds().contains(getMouseXYRelative()))
        return;
    if (GetOwner() != nullptr && GetOwner()->IsOwnerHovered()) {
        // Back over the owner the editor stays open, but the gap left by the kept layout is closed
        // by a new grid.
        mKeepLayout = false;
        Refresh();
    } else {
        Hide();
    }
}

void SourceEditorBase::itemDropped(const SourceDetails& /*details*/)
{
    // Runs without a Refresh, so the knobs stay where they are until the next one.
    EndSidechainDrag();
    mSourceDragInProgress = false;
}

bool SourceEditorBase::RegisterSignalOnDemand(const std::string& name)
{
    // Names that mSignals doesn't take are passed on to the base class.
    return mSignals.Register(name) || IModulationEditor::RegisterSignalOnDemand(name);
}

// Registers a slot when its name is first asked for. The handlers ignore source indices outside
// the lists, so SetSrcTooltip has no effect in an editor declared without tooltips. Other names go
// to the base class.
bool SourceEditorBase::RegisterSlotOnDemand(const std::string& name)
{
    if (name == "SetSrcIsBipolar")
        RegisterSlot<void(int, int)>(name, [this](int source, int bipolar) {
            if (source >= 0 && static_cast<std::size_t>(source) < srcBipolar.size())
                srcBipolar[static_cast<std::size_t>(source)] = bipolar != 0;
        });
    else if (name == "SetSrcTooltip")
        RegisterSlot<void(const std::string&, int)>(name, [this](const std::string& text, int source) {
            if (source >= 0 && static_cast<std::size_t>(source) < srcTooltips.size())
                srcTooltips[static_cast<std::size_t>(source)] = text;
        });
    else if (name == "SetSrcColor")
        RegisterSlot<void(const std::string&, int)>(
            name, [this](const std::string& text, int source) { SetSourceColour(text, source); });
    else
        return IModulationEditor::RegisterSlotOnDemand(name);
    return true;
}

// The index is checked before the text is parsed. Entries hold copies of their colours, so a
// change shows after the next CollectEntries.
void SourceEditorBase::SetSourceColour(const std::string& text, int source)
{
    if (source >= 0 && static_cast<std::size_t>(source) < srcColours.size())
        srcColours[static_cast<std::size_t>(source)] = AColour::ParseColourString(mShared, text);
}

}  // namespace Velmara::JuceVelmaraLib
