/*
 * Moves a marker along its parent's height to follow one parameter, and recolours the marker's
 * first child when a watched parameter reaches the marker's level. Create turns the XML into
 * Settings and a parameter list, and the mark is picked up once the children are loaded. Layouts,
 * changes of the positioned parameter and drags all end in UpdatePosition, which places the marker
 * and sets mCurrentLevel. Changes of the watched parameters are compared with that level; mPeaking
 * then holds the peak until ClearPeak restores the colour saved at loading.
 */
#include "tscc/src/gui/routing/ParameterPositioningComponent.h"

#include "tscc/src/Controller/params/AppConstants.h"

#include "jucevelmaralib/src/DeclarativeUI/ParametersAttributes.h"
#include "jucevelmaralib/src/graphics/AColour.h"

#include "basictools/core/CException.h"
#include "basictools/math/mapping/MappingFactory.h"
#include "basictools/stlutils/stlutils.h"
#include "declarativecore/IParameterController.h"
#include "declarativecore/SShared.h"
#include "declarativecore/XMLUtils.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <stdexcept>

namespace Velmara::JuceVelmaraLib {

using DeclarativeUI::SmartComponent;

namespace {

constexpr const char* kOrigin = "Velmara::JuceVelmaraLib::ParameterPositioningComponent";
constexpr const char* kPositionsAttribute = "discrete-parameter-values";
constexpr int kResetPoint = 1;  // -6 dB

// The pieces of "discrete-parameter-values" as whole numbers.
std::vector<float> ReadPositions(const std::string& text)
{
    std::vector<std::string> pieces;
    stlutils::split(pieces, false, text, ",");
    std::vector<float> positions;
    for (const std::string& piece : pieces) {
        // std::isdigit is undefined for negative values, which a plain char can hold.
        const unsigned char first = static_cast<unsigned char>(piece.front());
        // Stays 0 for a piece that starts with anything but a digit or sign, so " 5" is refused
        // although std::stoi alone would skip the space.
        std::size_t used = 0;
        int number = 0;
        try {
            if (std::isdigit(first) || first == '-' || first == '+')
                number = std::stoi(piece, &used);
        } catch (const std::invalid_argument&) {
            used = 0;
        }
        // The whole piece must have been read: "1x" stops after 1 of 2 characters and "+" after
        // none, so both throw. A number too large for int leaves as the std::out_of_range of
        // std::stoi.
        if (used != piece.size())
            throw CException(
                std::string("Each position defined in ") + kPositionsAttribute + " must be an integer",
                kOrigin, __LINE__);
        positions.push_back(static_cast<float>(number));
    }
    return positions;
}

// The positioned parameter first, then the watched ones.
std::vector<int> ParameterList(const DeclarativeUI::ParametersAttributes& attributes, bool watchesPeaks)
{
    // Without peak watching the other parameters are left out, so their changes never reach the
    // component.
    if (!watchesPeaks || attributes.paramIds.empty())
        return {attributes.paramId};
    std::vector<int> ids = attributes.paramIds;
    // The constructor takes the front id as the positioned one. With paramId 7, the list 8, 9
    // becomes 7, 8, 9, while 7, 8 stays as it is.
    if (ids.front() != attributes.paramId)
        ids.insert(ids.begin(), attributes.paramId);
    return ids;
}

}  // namespace

// paramIds must hold at least one id, since the first is read unchecked; ParameterList keeps to
// this.
ParameterPositioningComponent::ParameterPositioningComponent(
    const std::string& title, DeclarativeUI::IParameterControllerGenerator* generator,
    const std::vector<int>& paramIds, Settings settings)
    : SmartComponent(title),
      IViewControlled(generator, paramIds, this),
      ISmartComponentListener(title + "_Listener"),
      mSettings(std::move(settings)),
      mPositionedParam(paramIds.front()),
      mLevelParams(paramIds.begin() + 1, paramIds.end())
{
    IParameterController* controller = GetParamController(mPositionedParam);
    if (controller != nullptr && controller->IsDiscrete() && !mSettings.continuous) {
        // UpdatePosition uses the item index to look up a position, so equal counts keep that
        // lookup in range.
        if (static_cast<int>(mSettings.positions.size()) != controller->GetNbItems())
            throw CException(std::string("Discrete parameter must have the same number of values than the "
                                         "positions list specified in attribute ") +
                                 kPositionsAttribute,
                             kOrigin, __LINE__);
        mDiscrete = true;
    }
    // Its own mouse events come back through the listener methods below.
    AddListener(this);
    // Either value ends a shown peak, so the next watched change picks the colour that fits the
    // new state. During a drag the peak is left for MouseUp to clear.
    RegisterSlot<void(int)>("PeakDetectionEnabled", [this](int value) {
        mPeakDetectionEnabled = value > 0;
        if (!mDragging && mPeaking)
            ClearPeak();
    });
}

ParameterPositioningComponent::~ParameterPositioningComponent() = default;

std::unique_ptr<SmartComponent> ParameterPositioningComponent::Create(
    const DeclarativeUI::ComponentCreation& creation)
{
    XmlNode& node = creation.node;
    DeclarativeUI::SShared& shared = creation.shared;
    const XmlNode* style = shared.GetPredefinedStyleNode(&node);
    const auto flag = [&](const char* name) {
        return GetStyledBoolAttribute(&node, style, name, false, shared.numericConstants);
    };
    const auto number = [&](const char* name, double fallback) {
        return GetStyledNumberAttribute(&node, name, style, shared.numericConstants).value_or(fallback);
    };
    Settings settings;
    // Read first because it decides what else is needed: the mapping and the position list are
    // read only when it is off.
    settings.continuous = flag("continuous");
    if (!settings.continuous) {
        settings.levelRange.mMin = static_cast<float>(number("mapping-min", 0.0));
        settings.levelRange.mMax = static_cast<float>(number("mapping-max", 1.0));
        settings.levelRange.SetMapping(MappingTools::CreatePotardMapping(
            shared.GetAttributeString(&node, style, "mapping-type", "linear")));
    }
    // Its presence also decides, in the ParameterList call below, whether the watched parameters
    // are bound at all.
    settings.peakColour = AColour::ReadOptionalColourAttribute(&node, "peak-color", style, shared);
    // Falls back to the peak colour, so without its own attribute a peak looks the same with
    // detection on or off.
    settings.disabledPeakColour = AColour::ReadColourAttribute(
        &node, "disabled-peak-color", style, settings.peakColour.value_or(juce::Colour()), shared);
    DeclarativeUI::ParametersAttributes parameters;
    DeclarativeUI::ReadParametersAttributes(node, parameters, creation.title, shared);
    settings.startPadding = static_cast<int>(number("start-padding", 0.0));
    settings.positionOffset = static_cast<int>(number("component-position-offset", 0.0));
    if (!settings.continuous) {
        const std::string text = shared.GetAttributeString(&node, style, kPositionsAttribute, "");
        if (text.empty())
            throw CException(std::string("Attribute ") + kPositionsAttribute + " can't be empty", kOrigin,
                             __LINE__);
        settings.positions = ReadPositions(text);
    }
    settings.bottomToTop = flag("bottom-to-top");
    settings.draggable = flag("draggable");
    // std::move is only a cast here: the settings are moved inside make_unique, after has_value()
    // has been read.
    return std::make_unique<ParameterPositioningComponent>(
        creation.title, parameters.builder, ParameterList(parameters, settings.peakColour.has_value()),
        std::move(settings));
}

void ParameterPositioningComponent::UpdateAfterChildrenLoading()
{
    SmartComponent::UpdateAfterChildrenLoading();
    mMark = GetOwnedChildCount() > 0 ? GetOwnedChildAt(0) : nullptr;
    if (mMark == nullptr)
        throw CException("ParameterPositioningComponent cannot find Reference Level Component child", kOrigin,
                         __LINE__);
    // Saved before any peak can recolour the mark, as ClearPeak restores this colour.
    mMarkColour = mMark->Background().GetColour();
    UpdatePosition();
}

void ParameterPositioningComponent::LayoutOwnedChildren()
{
    SmartComponent::LayoutOwnedChildren();
    // The travel depends on the parent's height and the scale, so a new layout needs a new place.
    UpdatePosition();
}

float ParameterPositioningComponent::ParentHeight() const
{
    // Without a parent the combined height of the displays stands in.
    if (const juce::Component* parent = getParentComponent())
        return static_cast<float>(parent->getHeight());
    return static_cast<float>(juce::Desktop::getInstance().getDisplays().getTotalBounds(true).getHeight());
}

// The distance the top edge can move. A marker 10 high with a padding of 5 in a parent 200 high
// has 200 - 10 - 5 = 185 at scale 1. The position offset shifts the marker but doesn't shorten the
// travel.
float ParameterPositioningComponent::TravelHeight() const
{
    return ParentHeight() - static_cast<float>(getHeight()) -
           static_cast<float>(mSettings.startPadding) * GetScaleFactor();
}

void ParameterPositioningComponent::UpdatePosition()
{
    IParameterController* controller = GetParamController(mPositionedParam);
    if (controller == nullptr)
        return;
    float fraction = 0.0f;
    bool offTheLevels = false;
    if (mDiscrete) {
        const int count = controller->GetNbItems();
        // With three items 0.5 gives 1.5 and so item 1; the full value 1.0 gives 3, which the
        // clamp brings back to item 2.
        const int index = std::clamp(static_cast<int>(static_cast<float>(count) * controller->GetValue()), 0,
                                     std::max(count - 1, 0));
        const float position = mSettings.positions[static_cast<std::size_t>(index)];
        // On a linear range from 0 to 10, position 5 becomes 0.5.
        fraction = mSettings.levelRange.ToNormalised(position);
        mCurrentLevel = static_cast<int>(position);
    } else {
        fraction = controller->GetValue();
        // No level means that the value matches none of the fader snap points; mCurrentLevel then
        // keeps its old value until the write below is told back.
        if (const std::optional<int> level = Tessaro::FaderSnapLevel(fraction))
            mCurrentLevel = *level;
        else
            offTheLevels = true;
    }
    const float scale = GetScaleFactor();
    const float travel = TravelHeight();
    float offset = travel * fraction;
    if (mSettings.bottomToTop)
        offset = travel - offset;
    // With a travel of 185, a fraction of 0.5 and a padding of 5, top is 97.5 and the cast makes
    // it 97.
    const float top = static_cast<float>(mSettings.startPadding + mSettings.positionOffset) * scale + offset;
    setBounds(getX(), static_cast<int>(top), getWidth(), getHeight());
    // Written after the placement: a change told back at once places the marker for the new value.
    if (offTheLevels) {
        controller->BeginChangeGesture();
        // The written value is itself a snap point, so the update it triggers finds a level and
        // doesn't write again.
        SetParamValue(mPositionedParam, Tessaro::kFaderSnapPoints[kResetPoint].position, true);
        controller->EndChangeGesture();
    }
}

void ParameterPositioningComponent::ClearPeak()
{
    if (mMark != nullptr)
        mMark->Background().SetColour(mMarkColour);
    mPeaking = false;
    repaint();
}

void ParameterPositioningComponent::UpdateViewFromModel(std::uint32_t paramId)
{
    const int id = static_cast<int>(paramId);
    if (id == mPositionedParam) {
        UpdatePosition();
        // The peak was measured against the old level, so it ends when the marker moves, except
        // during a drag.
        if (!mDragging && mPeaking)
            ClearPeak();
        return;
    }
    // A shown peak holds: later changes of watched parameters are ignored, even falling ones,
    // until something clears it.
    if (mPeaking || std::find(mLevelParams.begin(), mLevelParams.end(), id) == mLevelParams.end())
        return;
    IParameterController* controller = GetParamController(id);
    // The value is taken as a linear gain: 0.25 is about -12.04 dB and stays below a level of -12,
    // while 0.26 is about -11.70 dB and peaks. A value of 0 gives minus infinity and never peaks.
    if (controller == nullptr ||
        20.0f * std::log10(controller->GetValue()) < static_cast<float>(mCurrentLevel))
        return;
    // Switching detection off changes the colour but not the state: mPeaking is set either way.
    if (mMark != nullptr)
        mMark->Background().SetColour(mPeakDetectionEnabled ? mSettings.peakColour.value_or(juce::Colour())
                                                            : mSettings.disabledPeakColour);
    mPeaking = true;
    repaint();
}

void ParameterPositioningComponent::ComponentClicked(SmartComponent*, const juce::MouseEvent&)
{
    if (!mDragging && mPeaking)
        ClearPeak();
}

void ParameterPositioningComponent::MouseEntered(SmartComponent*, const juce::MouseEvent&)
{
    if (mSettings.draggable)
        setMouseCursor(juce::MouseCursor::PointingHandCursor);
}

void ParameterPositioningComponent::MouseExited(SmartComponent*, const juce::MouseEvent&)
{
    if (mSettings.draggable)
        setMouseCursor(juce::MouseCursor::NormalCursor);
}

void ParameterPositioningComponent::MouseUp(SmartComponent*, const juce::MouseEvent&)
{
    // The drag ends before the peak is cleared, so changes arriving from now on can clear peaks
    // again.
    mDragging = false;
    if (mPeaking)
        ClearPeak();
}

void ParameterPositioningComponent::MouseDragged(SmartComponent*, const juce::MouseEvent& e)
{
    if (!mSettings.draggable)
        return;
    // Set before the write below, so that the update it causes leaves a shown peak alone until the
    // mouse is released.
    mDragging = true;
    const float scale = GetScaleFactor();
    juce::Component* parent = getParentComponent();
    const juce::MouseEvent inParent = parent ? e.getEventRelativeTo(parent) : e;
    const float y = static_cast<float>(inParent.getMouseDownY()) +
                    static_cast<float>(e.getDistanceFromDragStartY()) * scale;
    // Undoes the placement in UpdatePosition. At scale 1, y = 171 with a padding of 5 and a travel
    // of 185 gives 166/185, about 0.897.
    float fraction = (y - static_cast<float>(mSettings.startPadding + mSettings.positionOffset) * scale) /
                     TravelHeight();
    if (mSettings.bottomToTop)
        fraction = 1.0f - fraction;
    // The clamp makes a drag beyond either end choose the snap point nearest that end.
    const float nearest = Tessaro::NearestFaderSnapPoint(std::clamp(fraction, 0.0f, 1.0f)).position;
    if (IParameterController* controller = GetParamController(mPositionedParam)) {
        controller->BeginChangeGesture();
        SetParamValue(mPositionedParam, nearest, true);
        controller->EndChangeGesture();
    }
    // Places the marker from the parameter's value rather than from the mouse, so it jumps from
    // level to level.
    UpdatePosition();
}

}  // namespace Velmara::JuceVelmaraLib
