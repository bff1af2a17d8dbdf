/*
 * Shows the state of each partial on its list item and writes the user's choice back to the bound
 * parameters. Parameter changes, mouse moves and slots all end in UpdateItemStatus, which reads
 * the flags, lets StatusOf derive a status, emits it and hands it to ShowState for drawing by
 * image or by colour. Blinking runs beside this: a timer counts down one slot per item and returns
 * the item to its normal look when its time is up. Colours and the flasher are prepared once the
 * children are loaded, before the first full refresh.
 */
#include "jucevelmaralib/src/actions/PartialSelector/PartialSelector.h"

#include "jucevelmaralib/src/actions/ComponentFlasher/ComponentFlasher.h"
#include "jucevelmaralib/src/actions/PartialSelector/PartialStatus.h"
#include "jucevelmaralib/src/graphics/AColour.h"
#include "jucevelmaralib/src/graphics/FilledDrawable.h"
#include "jucevelmaralib/src/graphics/Gradient.h"

#include "basictools/core/CException.h"

#include "declarativecore/XMLUtils.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

namespace Velmara::JuceVelmaraLib {

using DeclarativeUI::SmartComponent;

namespace {

// A blink is a remaining time that drops by one timer period per tick: 800 at 200 shows four
// blinking ticks, 900 at 300 shows three, and the tick after them restores the item.
constexpr int kBlinkMs = 800;
constexpr int kBlinkPeriodMs = 200;
constexpr int kBlinkActiveMs = 900;
constexpr int kBlinkActivePeriodMs = 300;

PartialSelector::Colours ReadColours(const XmlNode& node, const XmlNode* style,
                                     DeclarativeUI::SShared& shared)
{
    const auto colour = [&](const char* name) {
        return AColour::ReadColourAttribute(&node, name, style, juce::Colour(0u), shared);
    };
    return {.normal = colour("partial-default-color"),
            .hover = colour("partial-hover-color"),
            .selected = colour("partial-selected-color"),
            .active = colour("partial-active-color")};
}

// The images of an element with "partial-img-path", else nothing.
std::optional<PartialSelector::Images> ReadImages(const XmlNode& node, const XmlNode* style,
                                                  DeclarativeUI::SShared& shared)
{
    // The presence of this attribute, on the node or in its style, is what chooses images over
    // colours.
    if (FindStyledAttribute(style, &node, "partial-img-path") == nullptr)
        return std::nullopt;
    const auto text = [&](const char* name, const std::string& fallback) {
        return XMLUtils::GetAttributeString(shared, name, &node, style, fallback);
    };
    if (FindStyledAttribute(style, &node, "partial-default-img") == nullptr)
        VELMARA_THROW("Partial Editor - Missing default image suffix");
    PartialSelector::Images images;
    images.folder = text("partial-img-path", "");
    // Read before the other suffixes, which fall back to it.
    images.normal = text("partial-default-img", "");
    images.selected = text("partial-selected-img", images.normal);
    images.disabled = text("partial-disabled-img", images.normal);
    images.active = text("partial-active-img", images.normal);
    return images;
}

// The single-colour gradient the background of the last active item shows under its foreground.
Gradient ActiveGradient(const Gradient& shape, juce::Colour colour)
{
    // Starting from a copy keeps the shape's geometry; only its colour stops are replaced.
    Gradient gradient = shape;
    // Three quarters of the colour's opacity: 255 gives 191.25, rounded to 191.
    const int alpha = std::min(255, static_cast<int>(std::lround(colour.getAlpha() * 0.75)));
    gradient.stops = {{1.0f, colour.withAlpha(static_cast<juce::uint8>(alpha))}};
    return gradient;
}

}  // namespace

PartialSelector::PartialSelector(const std::string& title,
                                 DeclarativeUI::IParameterControllerGenerator* generator,
                                 const std::vector<int>& paramIds, int partialCount)
    : SCList(title),
      IViewControlled(generator, paramIds, this),
      mParamIds(paramIds),
      mPartialCount(partialCount)
{
    // The callback and the slots below capture this, so they are valid only while the selector
    // lives.
    mBlinkTimer.SetCallback([this] { BlinkTick(); });
    RegisterSlot<void(const std::string&, int)>(
        "PartialSelect_LastActive", [this](const std::string&, int index) { SetLastActive(index); });
    RegisterSlot<void(int, int)>("PartialSelect_UpdateItemStatus",
                                 [this](int index, int) { UpdateItemStatus(index); });
    RegisterSlot<void()>("PartialSelect_SendAllStatus", [this] { UpdateAllItems(); });
    RegisterSlot<void(int)>("PartialSelect_Blink", [this](int index) { Blink(index); });
    RegisterSlot<void()>("PartialSelect_BlinkActive", [this] { BlinkActive(); });
    RegisterSignal("PartialSelect_ItemStatus", &mItemStatus);
    RegisterSignal("PartialSelect_LastActiveSignal", &mLastActiveSignal);
}

PartialSelector::~PartialSelector()
{
    // A tick would call back into this object, so the timer is stopped before any member goes
    // away.
    mBlinkTimer.stopTimer();
}

std::unique_ptr<SmartComponent> PartialSelector::Create(const DeclarativeUI::ComponentCreation& creation)
{
    const XmlNode* style = creation.shared.GetPredefinedStyleNode(&creation.node);
    const auto count =
        GetStyledNumberAttribute(&creation.node, "nb-partial", style, creation.shared.numericConstants);
    auto selector = std::make_unique<PartialSelector>(
        creation.title, creation.shared.controllerGenerator,
        DeclarativeUI::ReadBoundParamIds(creation.node, creation.title, creation.shared),
        static_cast<int>(count.value_or(12)));
    selector->ReadAttributes(creation.node, style, creation.shared);
    // Either images or colours are read, never both: ShowState returns after drawing an image and
    // does not reach the colours.
    if (std::optional<Images> images = ReadImages(creation.node, style, creation.shared))
        selector->SetImages(std::move(*images));
    else
        selector->SetColours(ReadColours(creation.node, style, creation.shared));
    selector->SetUsesAlphas(GetStyledBoolAttribute(&creation.node, style, "uses-alphas", false,
                                                   creation.shared.numericConstants));
    selector->SetFlashPartial(GetStyledBoolAttribute(&creation.node, style, "flash-partial", false,
                                                     creation.shared.numericConstants));
    return selector;
}

// Both steps walk GetItems(), so they follow the base class's own handling of the loaded children.
// The two flags must have been set by then; setting them later has no effect on this preparation.
void PartialSelector::UpdateAfterChildrenLoading()
{
    SCList::UpdateAfterChildrenLoading();
    if (mUsesAlphas)
        KeepItemColours();
    if (mFlashPartial)
        CreateFlasher();
}

void PartialSelector::KeepItemColours()
{
    // Sized by the partial count, not the item count, so an index without an item or component
    // keeps a default transparent colour.
    mItemForegrounds.assign(static_cast<std::size_t>(mPartialCount), juce::Colour());
    mItemBackgrounds.assign(static_cast<std::size_t>(mPartialCount), juce::Colour());
    const std::vector<Item>& items = GetItems();
    for (std::size_t k = 0; k < items.size() && k < mItemForegrounds.size(); ++k) {
        if (SmartComponent* item = items[k].component) {
            mItemForegrounds[k] = item->Foreground().GetColour();
            mItemBackgrounds[k] = item->Background().GetColour();
            // Hides the foreground until the item becomes the last active one. The colour must be
            // saved first, and a second run over the same items would save this transparent one
            // instead.
            item->Foreground().SetColour(juce::Colour(0x00ffffffu));
        }
    }
}

void PartialSelector::CreateFlasher()
{
    ComponentFlasher::Settings settings;
    settings.fadeInMs = 100;
    settings.fadeOutMs = 200;
    mFlasher = std::make_unique<ComponentFlasher>("flash-box-opt-" + GetComponentName(), settings);
    for (const Item& item : GetItems())
        if (item.component != nullptr)
            mFlasher->AddComponent(*item.component, juce::Colour(0x00FFFFFFu), "bg-color");
}

void PartialSelector::InitAfterAllGUILoaded(DeclarativeUI::SShared& shared)
{
    SCList::InitAfterAllGUILoaded(shared);
    const int last = LastActiveIndex();
    // The selection has to be in place before SetLastActive, which writes every "on" flag from it.
    // The index is -1 when no partial is active.
    Select(last, true);
    SetLastActive(last);
    UpdateAllItems();
}

// A position past the end reads as 0, which is what lets the markup leave out the optional flag
// groups; a parameter without a controller reads the same.
float PartialSelector::FlagValue(std::size_t position)
{
    if (position >= mParamIds.size())
        return 0.0f;
    auto* controller = GetParamController(mParamIds[position]);
    return controller == nullptr ? 0.0f : controller->GetValue();
}

int PartialSelector::LastActiveIndex()
{
    auto* controller = mParamIds.empty() ? nullptr : GetParamController(mParamIds.front());
    // Item 0 of the parameter means none, so item 5 is index 4 and item 0 becomes -1, the same
    // result as having no parameter.
    return controller == nullptr ? -1 : controller->GetDiscreteIndex() - 1;
}

void PartialSelector::SetLastActive(int index)
{
    if (index >= mPartialCount || index < -1 || mParamIds.empty())
        return;
    // Listeners run before the parameters are written, so during this signal the parameter can
    // still hold the previous partial.
    mLastActiveSignal(index);
    const int steps = GetParamNbItems(mParamIds.front()) - 1;
    // Turns the 1-based item into a 0 to 1 value: with 13 items there are 12 steps, so index 4
    // gives 5 / 12 and -1 gives 0. A parameter with a single item has no steps and would divide by
    // zero.
    SetParamValue(mParamIds.front(),
                  steps == 0 ? 0.0f : static_cast<float>(index + 1) / static_cast<float>(steps), true);
    const std::vector<int>& selection = GetSelection();
    // Item k's "on" flag sits at position k + 1. Each flag is written, not just the changed one,
    // so the flags end up equal to the list's selection; positions missing from the parameter list
    // are skipped.
    for (int k = 0; k < mPartialCount; ++k) {
        const auto position = static_cast<std::size_t>(k + 1);
        if (position < mParamIds.size()) {
            const bool selected = std::find(selection.begin(), selection.end(), k) != selection.end();
            SetParamValue(mParamIds[position], selected ? 1.0f : 0.0f, true);
        }
    }
}

void PartialSelector::UpdateItemStatus(int index)
{
    const std::vector<Item>& items = GetItems();
    // Callers rely on this check: LastActiveIndex may pass -1, and BlinkTick passes all its slots
    // even when the list has fewer items.
    if (index < 0 || index >= static_cast<int>(items.size()))
        return;
    // The flags lie in groups of n after the first parameter: with 12 partials, index 3 reads
    // positions 4, 16 and 28.
    const auto n = static_cast<std::size_t>(mPartialCount);
    const auto a = static_cast<std::size_t>(index);
    SmartComponent* item = items[a].component;
    const PartialStatus status = StatusOf({.last = index == LastActiveIndex(),
                                           .on = FlagValue(1 + a) != 0.0f,
                                           .group2 = FlagValue(n + 1 + a),
                                           .group3 = FlagValue(2 * n + 1 + a),
                                           .anyGroup3AtOne = mAnyGroup3AtOne,
                                           .hovered = item != nullptr && item == mHovered});
    // The status goes out even for an item without a component, which then simply is not drawn.
    mItemStatus(index, status.status);
    if (item != nullptr)
        ShowState(*item, a, status);
}

// The status indexes the four-entry tables below, so it must stay within 0 to 3: normal, selected,
// hover, active. Any change to the numbering in StatusOf has to be matched in both tables.
void PartialSelector::ShowState(SmartComponent& item, std::size_t index, const PartialStatus& status)
{
    const bool active = status.status == 3;
    if (mUsesAlphas)
        ShowActiveAlpha(item, index, active);
    if (mImages) {
        // There is no hover image, so status 2 shows the normal one, and the disabled image is
        // used only with status 0. With alphas the active item also keeps the normal image, since
        // ShowActiveAlpha already marks it.
        const std::string* suffixes[] = {status.disabled ? &mImages->disabled : &mImages->normal,
                                         &mImages->selected, &mImages->normal,
                                         mUsesAlphas ? &mImages->normal : &mImages->active};
        ShowImage(item, index, *suffixes[status.status]);
        return;
    }
    // The bounds check covers items beyond the partial count, for which no colour was kept; they
    // use the common selected colour.
    const bool ownBackground = mUsesAlphas && index < mItemBackgrounds.size();
    const juce::Colour colours[] = {mColours.normal,
                                    ownBackground ? mItemBackgrounds[index] : mColours.selected,
                                    mColours.hover, mUsesAlphas ? mColours.normal : mColours.active};
    item.Background().SetColour(colours[status.status]);
    item.RepaintDrawable(item.Background());
    item.repaint();
}

void PartialSelector::ShowActiveAlpha(SmartComponent& item, std::size_t index, bool active)
{
    FilledDrawable& foreground = item.Foreground();
    // Any state but active hides the foreground again, which undoes the look of an item that was
    // active before. An index without a kept colour is treated the same way.
    if (!active || index >= mItemForegrounds.size()) {
        foreground.SetUseGradient(false);
        foreground.SetColour(juce::Colour(0x00ffffffu));
        return;
    }
    foreground.SetColour(mItemForegrounds[index]);
    foreground.SetUseGradient(true);
    item.Background().SetGradient(ActiveGradient(item.Background().GetGradient(), mItemForegrounds[index]));
}

void PartialSelector::ShowImage(SmartComponent& item, std::size_t index, const std::string& suffix)
{
    // File names count from 1: index 0 with folder "img" and suffix "_on" gives "img/1_on.png".
    item.SetBackgroundImage(mImages->folder + "/" + std::to_string(index + 1) + suffix + ".png");
    item.repaint();
}

void PartialSelector::UpdateAllItems()
{
    for (int index = 0; index < mPartialCount; ++index)
        UpdateItemStatus(index);
}

void PartialSelector::UpdateViewFromModel(std::uint32_t paramId)
{
    const auto found = std::find(mParamIds.begin(), mParamIds.end(), static_cast<int>(paramId));
    if (found == mParamIds.end())
        return;
    const auto position = static_cast<int>(found - mParamIds.begin());
    // The position tells which items a change can affect. With 12 partials, 0 is the last active
    // parameter, 1 to 12 touch the one item position - 1, and anything higher belongs to the two
    // optional groups.
    if (position == 0) {
        UpdateItemStatus(LastActiveIndex());
    } else if (position <= mPartialCount) {
        UpdateItemStatus(position - 1);
    } else {
        // Recomputed from scratch so that it can also fall back to false. The result feeds the
        // status of every item, which is why the whole list is refreshed and not a single item.
        mAnyGroup3AtOne = false;
        for (int k = 0; k < mPartialCount; ++k)
            mAnyGroup3AtOne = mAnyGroup3AtOne ||
                              FlagValue(static_cast<std::size_t>(2 * mPartialCount + 1 + k)) == 1.0f;
        UpdateAllItems();
    }
    repaint();
}

int PartialSelector::ItemIndexOf(const SmartComponent* component) const
{
    const std::vector<Item>& items = GetItems();
    const auto found = std::find_if(items.begin(), items.end(),
                                    [&](const Item& item) { return item.component == component; });
    return found == items.end() ? -1 : static_cast<int>(found - items.begin());
}

void PartialSelector::Hover(SmartComponent* component)
{
    const int index = ItemIndexOf(component);
    // The list's current item is left as it is, so moving the mouse over it does not change its
    // look.
    if (index >= 0 && index != GetCurrentIndex())
        UpdateItemStatus(index);
}

void PartialSelector::MouseEntered(SmartComponent* component, const juce::MouseEvent& e)
{
    SCList::MouseEntered(component, e);
    // Set before Hover, because UpdateItemStatus compares the item with mHovered to decide whether
    // it is hovered.
    mHovered = component;
    Hover(component);
}

void PartialSelector::MouseExited(SmartComponent* component, const juce::MouseEvent& e)
{
    SCList::MouseExited(component, e);
    // If the mouse has already entered another item, that newer one must stay recorded; the item
    // just left is redrawn either way.
    if (mHovered == component)
        mHovered = nullptr;
    Hover(component);
}

void PartialSelector::Blink(int index)
{
    // One counter per item, for the first twelve items only.
    if (index < 0 || index >= std::min(mPartialCount, kBlinkSlots))
        return;
    // Setting the full time again restarts the blink of an item that is already blinking.
    mBlinkMs[static_cast<std::size_t>(index)] = kBlinkMs;
    StartBlink(kBlinkPeriodMs);
}

void PartialSelector::BlinkActive()
{
    const int last = LastActiveIndex();
    if (last < 0 || last >= std::min(mPartialCount, kBlinkSlots))
        return;
    mBlinkMs[static_cast<std::size_t>(last)] = kBlinkActiveMs;
    StartBlink(kBlinkActivePeriodMs);
}

void PartialSelector::StartBlink(int periodMs)
{
    // A running timer keeps its period, so a blink started during another one follows the first
    // one's rhythm.
    if (!mBlinkTimer.isTimerRunning())
        mBlinkTimer.startTimer(periodMs);
}

void PartialSelector::BlinkTick()
{
    // Taken from the timer because either period may be in force. The time need not be a multiple
    // of it: 800 at 300 runs 800, 500, 200, -100, hence the test for zero or less below.
    const int period = mBlinkTimer.getTimerInterval();
    const std::vector<Item>& items = GetItems();
    bool blinking = false;
    for (std::size_t i = 0; i < mBlinkMs.size(); ++i) {
        if (mBlinkMs[i] <= 0) {
            // Idle slots are refreshed on every tick, which also emits their status; this is how
            // an item whose time has just run out gets its normal look back.
            UpdateItemStatus(static_cast<int>(i));
            continue;
        }
        blinking = true;
        SmartComponent* item = i < items.size() ? items[i].component : nullptr;
        if (mFlasher && item != nullptr)
            mFlasher->FlashComponent(item);
        // Alternates the two images: at a period of 200, the times 800, 600, 400, 200 modulo 400
        // give 0, 200, 0, 200, so disabled, active, disabled, active.
        if (mImages && item != nullptr)
            ShowImage(*item, i, mBlinkMs[i] % (2 * period) != 0 ? mImages->active : mImages->disabled);
        mBlinkMs[i] -= period;
    }
    // Stops only on a tick that found no slot counting, so the last item has been restored by
    // then.
    if (!blinking)
        mBlinkTimer.stopTimer();
}

}  // namespace Velmara::JuceVelmaraLib
