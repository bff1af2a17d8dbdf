/*
 * Builds a pedal board from XML and keeps its pictures and patch cables in step with the model.
 * Create reads the attributes, UpdateAfterChildrenLoading sorts the child pictures and creates the
 * cables once, all hidden, and from then on UpdateViewFromModel only toggles visibility and moves
 * effect pictures. Each refresh reads the choices, derives the active slots from them and then
 * shows the cables joining those slots, so the steps depend on that order. Slot 0 is the pedal,
 * and effect parameter i belongs to slot i + 1.
 */
#include "jucevelmaralib/src/widgets/SmallEditors/EffectPedals.h"

#include "jucevelmaralib/src/DeclarativeUI/ParametersAttributes.h"
#include "jucevelmaralib/src/widgets/SmallEditors/DataBlock.h"

#include "basictools/core/CException.h"
#include "basictools/log/CLog.h"
#include "declarativecore/EvaluateExpression.h"
#include "declarativecore/IParameterController.h"
#include "declarativecore/SShared.h"
#include "declarativecore/XMLUtils.h"

#include <algorithm>

namespace Velmara::JuceVelmaraLib {
namespace {

constexpr const char* kBuilder = "Velmara::JuceVelmaraLib::EffectPedals::UpdateAfterChildrenLoading";

// Numbers start at 1, so "cables/out" with a count of 4 gives "cables/out1.png" to
// "cables/out4.png". An empty path gives an empty list.
std::vector<std::string> Numbered(const std::string& path, int count)
{
    std::vector<std::string> names;
    for (int k = 1; !path.empty() && k <= count; ++k)
        names.push_back(path + std::to_string(k) + ".png");
    return names;
}

// An index outside the list gives an empty name, which MakeCable logs as a missing image.
std::string At(const std::vector<std::string>& names, int index)
{
    return index >= 0 && index < static_cast<int>(names.size()) ? names[static_cast<std::size_t>(index)] : "";
}

}  // namespace

// mSlotFraction holds the plain pixel width until the children are loaded, since the component's
// width is needed to turn it into a fraction.
EffectPedals::EffectPedals(const std::string& name, DeclarativeUI::IParameterControllerGenerator* generator,
                           const std::vector<int>& paramIds, CableImages images, int slotWidth)
    : SmartComponent(name),
      IViewControlled(generator, paramIds, this),
      mSlotWidth(slotWidth),
      mSlotFraction(static_cast<float>(slotWidth)),
      mImages(std::move(images))
{
    if (paramIds.size() < 2)
        VELMARA_THROW("[EffectPedals] " + name + ": a routing and a pedal parameter are needed");
    mRoutingParamId = paramIds[0];
    mPedalParamId = paramIds[1];
    mEffectParamIds.assign(paramIds.begin() + 2, paramIds.end());
}

EffectPedals::~EffectPedals() = default;

std::unique_ptr<DeclarativeUI::SmartComponent> EffectPedals::Create(
    const DeclarativeUI::ComponentCreation& creation)
{
    DeclarativeUI::SShared& shared = creation.shared;
    const XmlNode* style = shared.GetPredefinedStyleNode(&creation.node);
    const auto text = [&](std::string_view name) {
        return XMLUtils::GetAttributeString(shared, name, &creation.node, style, "");
    };
    const auto required = [&](std::string_view name) {
        return XMLUtils::GetRequiredStringAttribute(shared, name, &creation.node, style, creation.title);
    };
    // This count only sets how many image names are made; the number of slots on the board follows
    // from the parameters. Text that is not a number makes std::stoi throw.
    const int slots = std::stoi(required("nb-slots"));
    const int width =
        static_cast<int>(DeclarativeUI::EvaluateExpression(&shared.numericConstants, required("slot-width")));
    CableImages images;
    images.in = text("cable-in-img-path").empty() ? "" : text("cable-in-img-path") + "1.png";
    images.out = Numbered(text("cable-out-img-path"), slots);
    images.directOut = Numbered(text("cable-direct-out-img-path"), slots);
    // The longest link joins the first slot to the last and spans slots - 1 steps, so four slots
    // need three link images.
    images.link = Numbered(text("cable-link-img-path"), slots - 1);
    images.noStomp = text("cable-nostomp-img-path").empty() ? "" : text("cable-nostomp-img-path") + ".png";
    images.noStompDirect =
        text("cable-nostomp-direct-img-path").empty() ? "" : text("cable-nostomp-direct-img-path") + ".png";
    DeclarativeUI::ParametersAttributes attributes;
    DeclarativeUI::ReadParametersAttributes(creation.node, attributes, creation.title, shared);
    return std::make_unique<EffectPedals>(creation.title, attributes.builder, ParamIdsOf(attributes),
                                          std::move(images), width);
}

void EffectPedals::UpdateAfterChildrenLoading()
{
    SmartComponent::UpdateAfterChildrenLoading();
    // A child's place in its list is the choice that shows it, so children must stand in the XML
    // in the order of the parameter's items. A name containing both words counts as a pedal.
    for (std::size_t i = 0; i < GetOwnedChildCount(); ++i) {
        SmartComponent* child = GetOwnedChildAt(i);
        const std::string& name = child->GetName();
        if (name.find("Pedal") != std::string::npos)
            mPedalImages.push_back(child);
        else if (name.find("Effect") != std::string::npos)
            mEffectImages.push_back(child);
        else
            continue;
        child->setVisible(false);
        child->setAlwaysOnTop(true);
    }
    // A 120-pixel slot on a 600-pixel board gives 0.2, and the pitch then scales with later
    // widths. BuildCables uses this value, so it has to be set first; the lower bound of 1 avoids
    // dividing by zero.
    mSlotFraction = static_cast<float>(mSlotWidth) / static_cast<float>(std::max(getWidth(), 1));
    BuildCables();
    UpdateViewFromModel(static_cast<std::uint32_t>(-1));
}

void EffectPedals::BuildCables()
{
    // The lists get their full size before the early return, so GetCable finds null entries on a
    // board without pedals. The last slot has no link row, as nothing follows it.
    mLinkCables.assign(static_cast<std::size_t>(SlotCount() - 1), {});
    mInCables.assign(static_cast<std::size_t>(SlotCount()), nullptr);
    mOutCables = mInCables;
    mDirectOutCables = mInCables;
    if (mPedalImages.empty()) {
        LOG_ERROR("init", "The list of pedals is empty ", kBuilder, " ", __LINE__);
        return;
    }
    const SmartComponent& pedal = *mPedalImages.front();
    const int step = static_cast<int>(static_cast<float>(getWidth()) * mSlotFraction);
    for (int slot = 0; slot < SlotCount(); ++slot)
        BuildSlotCables(slot, pedal.getRight(), pedal.getY(), step);
    // With a step of 120 the first cable lies at x = 240 + 40 + 128 = 408 and y = 48 + 8 = 56.
    // `offset` is captured by copy because the returned function outlives this call.
    const auto noStomp = [&](double offset) {
        return [this, step, offset](int w, int h) {
            const int x = static_cast<int>(2.0 * mSlotFraction * getWidth() + offset) + 128;
            return juce::Rectangle<int>(x, 2 * step / 5 + 8, w + 20, h + 10);
        };
    };
    mNoStompCable = MakeCable("No Stomp Cable", mImages.noStomp, "no stomp", noStomp(step / 3));
    if (mNoStompCable != nullptr)
        mNoStompDirectCable =
            MakeCable("No Stomp Direct Cable", mImages.noStompDirect, "no stomp direct", noStomp(30.0));
}

void EffectPedals::BuildSlotCables(int slot, int right, int top, int step)
{
    const float pitch = static_cast<float>(getWidth()) * mSlotFraction;
    const std::string number = std::to_string(slot);
    const auto index = static_cast<std::size_t>(slot);
    // Subtracting the image height fixes the bottom edge at step / 6 + top, here 20 + 60 = 80,
    // however tall the picture is.
    mInCables[index] = MakeCable("In Cable " + number, mImages.in, "IN", [&](int w, int h) {
        return juce::Rectangle<int>(static_cast<int>(pitch * static_cast<float>(slot)), step / 6 + top - h, w,
                                    h);
    });
    // Without its input cable a slot gets no link or output cables either, and its link row stays
    // empty.
    if (mInCables[index] == nullptr)
        return;
    // Entry 0 of the row leads to the next slot: from slot 0 to slot 2 it is entry 1, drawn with
    // the second link image. For the last slot the loop does not run, so the absent row is not
    // touched.
    for (int to = slot + 1; to < SlotCount(); ++to)
        mLinkCables[index].push_back(MakeCable(
            "Link Cable " + number + " to " + std::to_string(to), At(mImages.link, to - slot - 1), "link",
            [&](int w, int h) {
                return juce::Rectangle<int>(
                    static_cast<int>(pitch * static_cast<float>(slot) + static_cast<float>(right - step / 2)),
                    top - step / 4, w, h);
            }));
    // The rectangle does not depend on the slot; only the image chosen by slot number differs.
    const auto out = [&](int w, int h) {
        return juce::Rectangle<int>(right - step / 2, top - step / 3 - 12, w + 20, h + 10);
    };
    mOutCables[index] = MakeCable("Out Cable " + number, At(mImages.out, slot), "out", out);
    if (mOutCables[index] != nullptr)
        mDirectOutCables[index] =
            MakeCable("Out Cable " + number, At(mImages.directOut, slot), "direct out", out);
}

// Returns null when the image is missing; otherwise the board owns the cable and the caller keeps
// a plain pointer. The picture is loaded before the bounds are computed, because `bounds` works
// from its size.
DeclarativeUI::SmartComponent* EffectPedals::MakeCable(
    const std::string& name, const std::string& image, const char* what,
    const std::function<juce::Rectangle<int>(int, int)>& bounds)
{
    auto cable = std::make_unique<SmartComponent>(name);
    if (image.empty() || !cable->SetBackgroundImage(image)) {
        LOG_ERROR("init", "There is no background image for the ", what, " cable ", image, kBuilder, " ",
                  __LINE__);
        return nullptr;
    }
    const juce::Image picture = cable->GetBackgroundImage();
    cable->setBounds(bounds(picture.getWidth(), picture.getHeight()));
    cable->setVisible(false);
    addChildComponent(*cable);
    // Takes effect only once the cable has a parent, hence after addChildComponent.
    cable->toBack();
    return AddOwnedChild(std::move(cable));
}

// A link is found at row `from`, entry to - from - 1, so 2 to 3 is row 2, entry 0. Slots out of
// range, or a link that does not lead forward, give null. `to` matters for links alone.
DeclarativeUI::SmartComponent* EffectPedals::GetCable(const PedalCable& cable) const
{
    const auto pick = [](const std::vector<SmartComponent*>& cables, int slot) -> SmartComponent* {
        return slot >= 0 && slot < static_cast<int>(cables.size()) ? cables[static_cast<std::size_t>(slot)]
                                                                   : nullptr;
    };
    switch (cable.kind) {
        case PedalCable::Kind::kIn:
            return pick(mInCables, cable.from);
        case PedalCable::Kind::kLink:
            return cable.from >= 0 && cable.from < static_cast<int>(mLinkCables.size())
                       ? pick(mLinkCables[static_cast<std::size_t>(cable.from)], cable.to - cable.from - 1)
                       : nullptr;
        case PedalCable::Kind::kOut:
            return pick(mOutCables, cable.from);
        case PedalCable::Kind::kDirectOut:
            return pick(mDirectOutCables, cable.from);
        case PedalCable::Kind::kNoStomp:
            return mNoStompCable;
        case PedalCable::Kind::kNoStompDirect:
            return mNoStompDirectCable;
    }
    return nullptr;
}

void EffectPedals::LayoutOwnedChildren()
{
    SmartComponent::LayoutOwnedChildren();
    // Effect positions depend on the width and must be set again after a layout. Before the
    // pictures are sorted there is nothing to place.
    if (!mPedalImages.empty() && !mEffectImages.empty())
        UpdateViewFromModel(static_cast<std::uint32_t>(-1));
}

int EffectPedals::ChoiceOf(int paramId)
{
    const IParameterController* controller = GetParamController(paramId);
    return controller == nullptr ? 0 : controller->GetDiscreteIndex();
}

// Each effect has a single picture shared by all slots, so it can appear in only one. Choice 0
// means an empty slot and may occur in several. The value 0 written to the other parameter selects
// that empty choice.
void EffectPedals::TakeOutOfOtherSlots(int paramId)
{
    const int choice = ChoiceOf(paramId);
    if (choice == 0)
        return;
    for (int other : mEffectParamIds)
        if (other != paramId && ChoiceOf(other) == choice)
            SetParamValue(other, 0.0f, false);
}

void EffectPedals::ShowChosen(const std::vector<SmartComponent*>& images, int choice, int x, bool move)
{
    if (choice < 0 || choice >= static_cast<int>(images.size()))
        return;
    SmartComponent* image = images[static_cast<std::size_t>(choice)];
    if (move)
        image->setTopLeftPosition(x, image->getY());
    image->setVisible(true);
}

void EffectPedals::UpdateViewFromModel(std::uint32_t paramId)
{
    // The refresh value -1 survives the cast to unsigned and back, and matches no effect
    // parameter. Duplicates are cleared before the choices are read below, so that this pass
    // already shows the emptied slot.
    const int id = static_cast<int>(paramId);
    if (std::find(mEffectParamIds.begin(), mEffectParamIds.end(), id) != mEffectParamIds.end())
        TakeOutOfOtherSlots(id);
    for (SmartComponent* image : mPedalImages)
        image->setVisible(false);
    ShowChosen(mPedalImages, ChoiceOf(mPedalParamId), 0, false);
    for (SmartComponent* image : mEffectImages)
        image->setVisible(false);
    std::vector<int> choices;
    for (std::size_t i = 0; i < mEffectParamIds.size(); ++i) {
        choices.push_back(ChoiceOf(mEffectParamIds[i]));
        // Effect i stands one slot further right because the pedal takes slot 0: at 600 pixels the
        // effects start at 130, 250 and 370.
        const float x = static_cast<float>(getWidth()) * mSlotFraction * static_cast<float>(i + 1);
        ShowChosen(mEffectImages, choices.back(), static_cast<int>(x) + 10, true);
    }
    mActiveSlots = ActivePedalSlots(ChoiceOf(mPedalParamId), choices);
    ShowCables();
    repaint();
}

// The result can contain null entries for cables without an image, so callers have to check each
// one.
std::vector<DeclarativeUI::SmartComponent*> EffectPedals::AllCables() const
{
    std::vector<SmartComponent*> all{mNoStompCable, mNoStompDirectCable};
    for (const auto* list : {&mInCables, &mOutCables, &mDirectOutCables})
        all.insert(all.end(), list->begin(), list->end());
    for (const auto& row : mLinkCables)
        all.insert(all.end(), row.begin(), row.end());
    return all;
}

void EffectPedals::ShowCables()
{
    for (SmartComponent* cable : AllCables())
        if (cable != nullptr)
            cable->setVisible(false);
    // Relies on mActiveSlots being up to date. Routing choice 0 asks for the direct output, any
    // other for the normal one.
    for (const PedalCable& shown : VisiblePedalCables(mActiveSlots, ChoiceOf(mRoutingParamId) != 0))
        if (SmartComponent* cable = GetCable(shown)) {
            cable->setVisible(true);
            if (mActiveSlots.empty())
                cable->toBack();
        }
}

}  // namespace Velmara::JuceVelmaraLib
