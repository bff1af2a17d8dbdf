/*
 * Adds filter curves to a spectrum display, either read from feedback parameters or computed from
 * band parameters. Create sorts the element's parameters into Roles, by position in feedback mode
 * and by name in the others. A feedback change is then copied into mCurves at once by
 * ReadFeedback, while a band change or a layout sets mRecompute and leaves the work to the next
 * Tick with the widget showing. A role without a parameter holds -1. Slots count filters from 1,
 * the vectors from 0.
 */
#include "jucevelmaralib/src/widgets/LiveDisplays/EQSpectrum.h"

#include "jucevelmaralib/src/DeclarativeUI/ParametersAttributes.h"
#include "jucevelmaralib/src/graphics/AColour.h"
#include "jucevelmaralib/src/widgets/Tooltips/ParamTooltipRegistration.h"
#include "jucevelmaralib/src/windows/Easing.h"

#include "basictools/core/CException.h"
#include "declarativecore/XMLUtils.h"

#include <cfloat>
#include <climits>
#include <cstdio>
#include <cstring>
#include <numeric>

namespace Velmara::JuceVelmaraLib {
namespace {

using Mode = EQSpectrum::Mode;

// The position of a name is its role: NamedRoles stores ids in this order and Recompute reads them
// by number, such as 4 for the bell gain. Reordering the list would feed parameters into the wrong
// places of the curve.
constexpr const char* kForceEqNames[] = {"Low Shelf Frequency",  "Low Shelf Gain",  "Low Shelf Curve",
                                         "Bell Frequency",       "Bell Gain",       "Bell Q",
                                         "High Shelf Frequency", "High Shelf Gain", "High Shelf Curve"};
constexpr const char* kForceFilterNames[] = {"Low Pass Frequency", "Low Pass Resonance",
                                             "High Pass Frequency", "High Pass Resonance"};
// The high pass comes first here, the reverse of the force-filter list, so edited band 0 is the
// high pass.
constexpr const char* kSimpleNames[] = {"High Pass Frequency", "Low Pass Frequency"};
constexpr const char* kStreamPrefix = "Spectrum Stream";

// What a forced mode's parameter names must be.
struct NamedMode {
    Mode mode;
    std::vector<std::string> bands;
    // Whether the mode accepts a parameter named Edited_Band; where it is false, that name is an
    // error.
    bool editedBand;
    const char* notEnough;
    const char* unknown;
};

NamedMode NamingOf(const std::string& type)
{
    if (type == "force-eq")
        return {Mode::ForceEq,
                {std::begin(kForceEqNames), std::end(kForceEqNames)},
                true,
                ": not enough spectrum stream + force EQ parameters provided.",
                ": unknown parameter for force-eq mode."};
    if (type == "force-filter")
        return {Mode::ForceFilter,
                {std::begin(kForceFilterNames), std::end(kForceFilterNames)},
                true,
                ": not enough spectrum stream + force Filter parameters provided.",
                ": unknown parameter for force-filter mode."};
    // What is left is simple-hp-lp, as Create passes no other type.
    return {Mode::SimpleHpLp,
            {std::begin(kSimpleNames), std::end(kSimpleNames)},
            false,
            ": not enough spectrum stream + Hp Lp parameters provided.",
            ": unknown parameter for simple-hp-lp mode."};
}

// The 1-based stream number of a "Spectrum Stream k" name; 0 when it does not parse.
int StreamNumber(const std::string& name)
{
    // The prefix has 15 characters and a separator follows, so the digits start at index 16:
    // "Spectrum Stream 3" gives 3.
    if (name.size() <= 16)
        return 0;
    // std::stoi throws on text without a number and on overflow; both end as 0, which AssignName
    // rejects.
    try {
        return std::stoi(name.substr(16));
    } catch (const std::exception&) {
        return 0;
    }
}

void AssignName(EQSpectrum::Roles& roles, const NamedMode& naming, const std::string& name, int id,
                const std::string& unknown)
{
    // Ids are stored by name, whatever their order in the element. A repeated name overwrites the
    // earlier id; a stream or band left unfilled is found by NamedRoles afterwards.
    const auto band = std::find(naming.bands.begin(), naming.bands.end(), name);
    if (band != naming.bands.end()) {
        roles.bands[static_cast<std::size_t>(band - naming.bands.begin())] = id;
    } else if (naming.editedBand && name == "Edited_Band") {
        roles.editedBandId = id;
    } else if (name.rfind(kStreamPrefix, 0) == 0) {
        const int number = StreamNumber(name);
        if (number < 1 || number > static_cast<int>(roles.streams.size()))
            VELMARA_THROW(unknown);
        roles.streams[static_cast<std::size_t>(number - 1)] = id;
    } else {
        VELMARA_THROW(unknown);
    }
}

// Sorts named parameters into roles. The count is tested first, so too few parameters give the
// not-enough message even when names are missing too. A force-eq with two streams and an edited
// band needs 1 + 2 + 9 = 12.
EQSpectrum::Roles NamedRoles(const DeclarativeUI::ParametersAttributes& attributes, std::size_t streams,
                             bool editedBand, const NamedMode& naming, const std::string& title)
{
    const std::size_t count = attributes.paramIds.size();
    const std::size_t extra = naming.editedBand && editedBand ? 1 : 0;
    if (count < extra + streams + naming.bands.size())
        VELMARA_THROW(title + naming.notEnough);
    if (attributes.paramNames.size() != count)
        VELMARA_THROW(title + ": Each parameter must be named.");
    // Streams and bands start at -1, the mark by which the check after the loop finds those that
    // no name filled.
    EQSpectrum::Roles roles{
        naming.mode, std::vector<int>(streams, -1), {-1}, -1, std::vector<int>(naming.bands.size(), -1), -1};
    for (std::size_t i = 0; i < count; ++i)
        AssignName(roles, naming, attributes.paramNames[i], attributes.paramIds[i], title + naming.unknown);
    const auto missing = [](const std::vector<int>& ids) {
        return std::find(ids.begin(), ids.end(), -1) != ids.end();
    };
    if (missing(roles.streams) || missing(roles.bands))
        VELMARA_THROW(title + naming.unknown);
    // Without edited-band-param a force mode still accepts an Edited_Band name, but its id is
    // dropped here.
    if (!editedBand)
        roles.editedBandId = -1;
    return roles;
}

// Goes by position, not by name: streams, then feedbacks, then the width. With two streams and one
// feedback, ids 5, 6, 7, 8 give streams 5 and 6, filter 7 and width 8; further ids are ignored.
EQSpectrum::Roles FeedbackRoles(const DeclarativeUI::ParametersAttributes& attributes, std::size_t streams,
                                std::size_t feedbacks, const std::string& title)
{
    const std::vector<int>& ids = attributes.paramIds;
    if (ids.size() < streams + feedbacks + 1)
        VELMARA_THROW(title + ": not enough stream/feedback parameters provided. nb-spectrum-streams = " +
                      std::to_string(streams) + " . nb-filter-feedbacks = " + std::to_string(feedbacks));
    EQSpectrum::Roles roles;
    roles.streams.assign(ids.begin(), ids.begin() + static_cast<std::ptrdiff_t>(streams));
    roles.filters.assign(ids.begin() + static_cast<std::ptrdiff_t>(streams),
                         ids.begin() + static_cast<std::ptrdiff_t>(streams + feedbacks));
    roles.widthId = ids[streams + feedbacks];
    return roles;
}

// Ids to bind besides the streams, which the constructor hands to Spectrum separately. Single
// roles that the mode lacks are passed on as -1.
std::vector<int> BoundIds(const EQSpectrum::Roles& roles)
{
    std::vector<int> ids = roles.mode == Mode::Feedback ? roles.filters : std::vector<int>{};
    ids.push_back(roles.widthId);
    ids.insert(ids.end(), roles.bands.begin(), roles.bands.end());
    ids.push_back(roles.editedBandId);
    return ids;
}

}  // namespace

// Jumps to the colour without a transition; step -1 marks an idle fade.
void EQSpectrum::Fade::Reset(juce::Colour colour)
{
    start = current = target = colour;
    step = -1;
}

void EQSpectrum::Fade::FadeTo(juce::Colour colour)
{
    // A fade redirected midway goes on from the colour reached so far, which avoids a jump. Asking
    // for the same target again does not restart the count.
    if (Running())
        start = current;
    if (colour != target) {
        target = colour;
        step = 0;
    }
}

void EQSpectrum::Fade::Advance()
{
    if (!Running())
        return;
    // step runs from 0 to steps inclusive, so a fade takes steps + 1 calls: with steps at 4, t is
    // 0, 0.25, 0.5, 0.75 and 1. steps must not be 0; ReadExtraAttributes sets it to at least 1.
    const float t = ApplyEasing(1, static_cast<float>(step) / static_cast<float>(steps));
    current = start.interpolatedWith(target, t);
    if (++step > steps) {
        step = -1;
        start = target;
    }
}

// The base class is initialised before mRoles, so roles is still whole when its streams and
// BoundIds are read, and is moved from afterwards.
EQSpectrum::EQSpectrum(const std::string& title, DeclarativeUI::IParameterControllerGenerator* generator,
                       Roles roles)
    : Spectrum(title, generator, roles.streams, 4.0f, BoundIds(roles)), mRoles(std::move(roles))
{
    // Feedback mode has one curve per filter parameter. The other modes have a single slot, which
    // the force modes compute and the simple mode leaves empty.
    const std::size_t filters = mRoles.mode == Mode::Feedback ? mRoles.filters.size() : 1;
    mCurves.resize(filters);
    mColours.assign(filters, 0xFFFFE4C4);
    mThicknesses.assign(filters, 4.0f);
    mDisplayed.assign(filters, true);
    mValid.assign(filters, true);
    mFades.resize(filters);
    // Band 0 counts as edited until the parameter reports another.
    if (mRoles.editedBandId != -1)
        mEditedBand = 0;
    if (mRoles.mode == Mode::SimpleHpLp) {
        TooltipFlags flags = GetTooltipFlags();
        flags.popup = true;
        SetTooltipFlags(flags);
    }
    RegisterSlots();
}

std::unique_ptr<DeclarativeUI::SmartComponent> EQSpectrum::Create(
    const DeclarativeUI::ComponentCreation& creation)
{
    DeclarativeUI::ParametersAttributes attributes;
    DeclarativeUI::ReadParametersAttributes(creation.node, attributes, creation.title, creation.shared);
    const XmlNode* style = DeclarativeUI::GetPredefinedStyleNode(creation.shared, &creation.node);
    const ConstantTable& constants = creation.shared.numericConstants;
    const auto streams = static_cast<std::size_t>(XMLUtils::GetRequiredBoundedAttribute(
        &creation.node, style, "nb-spectrum-streams", INT_MAX, constants, creation.title));
    const bool editedBand =
        GetStyledBoolAttribute(&creation.node, style, "edited-band-param", false, constants);
    const std::string type = XMLUtils::GetRequiredStringAttribute(creation.shared, "filter-curve-type",
                                                                  &creation.node, style, creation.title);
    Roles roles;
    if (type == "feedback") {
        const auto feedbacks = static_cast<std::size_t>(XMLUtils::GetRequiredBoundedAttribute(
            &creation.node, style, "nb-filter-feedbacks", INT_MAX, constants, creation.title));
        roles = FeedbackRoles(attributes, streams, feedbacks, creation.title);
    } else if (type == "force-eq" || type == "force-filter" || type == "simple-hp-lp") {
        roles = NamedRoles(attributes, streams, editedBand, NamingOf(type), creation.title);
    } else {
        // An unknown curve type yields no widget instead of an error.
        return nullptr;
    }
    // Taken before roles is moved into the widget.
    const bool tooltip = roles.mode == Mode::SimpleHpLp;
    auto widget = std::make_unique<EQSpectrum>(creation.title, attributes.builder, std::move(roles));
    if (tooltip)
        DeclarativeUI::RegisterParamTooltip(*widget, *widget, attributes, creation.shared);
    return widget;
}

// Serves both describe methods: gives the frequency being edited in simple mode, band 0 or 1, or
// nothing when no band is edited or its parameter is unbound.
std::optional<DeclarativeUI::ParameterDescription> EQSpectrum::EditedFrequency()
{
    if (mRoles.mode != Mode::SimpleHpLp || mEditedBand < 0 || mEditedBand > 1)
        return std::nullopt;
    const int id = mRoles.bands[static_cast<std::size_t>(mEditedBand)];
    const IParameterController* controller = FindBoundController(id);
    if (controller == nullptr)
        return std::nullopt;
    DeclarativeUI::ParameterDescription description;
    description.controller = controller;
    description.displayName = GetDisplayName(id);
    description.colour = 0x00FFFFFF;
    return description;
}

void EQSpectrum::DescribeParameterWithValue(std::vector<DeclarativeUI::ParameterDescription>& descriptions)
{
    // Cleared first, so the caller gets one entry or an empty list and no leftovers of an earlier
    // call.
    descriptions.clear();
    std::optional<DeclarativeUI::ParameterDescription> description = EditedFrequency();
    if (!description)
        return;
    // Rounded to whole units, so 1234.6 with the unit Hz reads "1235 Hz"; snprintf cuts a text
    // that does not fit.
    char text[64];
    std::snprintf(text, sizeof(text), "%.0f %s", Physical(mEditedBand),
                  description->controller->GetUnit().c_str());
    description->valueText = text;
    descriptions.push_back(std::move(*description));
}

void EQSpectrum::DescribeParameter(std::vector<DeclarativeUI::ParameterDescription>& descriptions)
{
    descriptions.clear();
    std::optional<DeclarativeUI::ParameterDescription> description = EditedFrequency();
    if (!description)
        return;
    description->shortName = description->controller->GetShortName();
    descriptions.push_back(std::move(*description));
}

void EQSpectrum::RegisterSlots()
{
    // Turns a 1-based filter number into an index. mCurves.size() stands for out of range, on
    // which the slots return without effect.
    const auto filterAt = [this](int number) {
        return number >= 1 && number <= static_cast<int>(mCurves.size())
                   ? static_cast<std::size_t>(number - 1)
                   : mCurves.size();
    };
    RegisterSlot<void(int, int)>("DisplayFilter", [this, filterAt](int number, int show) {
        const std::size_t filter = filterAt(number);
        if (filter == mCurves.size())
            return;
        mDisplayed[filter] = show > 0;
        // Showing fades in, hiding is immediate. Hiding leaves the fade's target at alpha 0, so a
        // later show of a visible colour finds a different target and starts a fade, while showing
        // a filter twice does not start a second one.
        if (show > 0)
            mFades[filter].FadeTo(juce::Colour(mColours[filter]));
        else
            mFades[filter].Reset(juce::Colour(mColours[filter]).withAlpha(0.0f));
        repaint();
        TriggerOpenGLRepaint();
    });
    RegisterSlot<void(int)>("SetFilterMindB", [this](int db) {
        mFilterMinDb = static_cast<float>(db);
        repaint();
    });
    RegisterSlot<void(int)>("SetFilterMaxdB", [this](int db) {
        mFilterMaxDb = static_cast<float>(db);
        repaint();
    });
    RegisterSlot<void(const std::string&, int)>(
        "FillBetweenFilters", [this](const std::string& text, int on) { SetFillPair(text, on != 0); });
    RegisterSlot<void(const std::string&)>("SetFillBetweenFiltersColor", [this](const std::string& text) {
        mFillColour = AColour::HexToColourOrTransparent(text).getARGB();
        mFillFade.FadeTo(juce::Colour(mFillColour));
        repaint();
    });
    RegisterSlot<void(const std::string&, int)>(
        "SetFilterColor", [this, filterAt](const std::string& text, int number) {
            const std::size_t filter = filterAt(number);
            if (filter == mCurves.size())
                return;
            mColours[filter] = AColour::HexToColourOrTransparent(text).getARGB();
            mFades[filter].FadeTo(juce::Colour(mColours[filter]));
            repaint();
        });
    RegisterSlot<void(const std::string&)>("SetControlPointsColor", [this](const std::string& text) {
        mPointColour = AColour::HexToColourOrTransparent(text).getARGB();
        repaint();
    });
    RegisterSlot<void(const std::string&)>(
        "SetFilterControlSelectedPointBorderColor", [this](const std::string& text) {
            mSelectedBorder = AColour::HexToColourOrTransparent(text).getARGB();
            repaint();
        });
}

void EQSpectrum::SetFillPair(const std::string& text, bool on)
{
    // Expects "a,b" with filter numbers from 1: "1,3" becomes the pair (0, 2). std::stoi throws
    // when a part has no leading number.
    const std::size_t comma = text.find(',');
    const int a = std::stoi(text.substr(0, comma)) - 1;
    const int b = std::stoi(text.substr(comma + 1)) - 1;
    // A pair has no direction: "3,1" finds a stored "1,3", so it is neither added twice nor missed
    // on removal.
    const auto found =
        std::find_if(mFillPairs.begin(), mFillPairs.end(), [&](const std::pair<int, int>& pair) {
            return pair == std::pair{a, b} || pair == std::pair{b, a};
        });
    if (on) {
        if (found == mFillPairs.end())
            mFillPairs.emplace_back(a, b);
        mFillFade.FadeTo(juce::Colour(mFillColour));
    } else if (found != mFillPairs.end()) {
        mFillPairs.erase(found);
        mFillFade.Reset(juce::Colour(mFillColour).withAlpha(0.0f));
    }
    repaint();
    TriggerOpenGLRepaint();
}

void EQSpectrum::ReadExtraAttributes(const XmlNode& element, const XmlNode* style,
                                     DeclarativeUI::SShared& shared)
{
    Spectrum::ReadExtraAttributes(element, style, shared);
    // Has to run before the fades are reset below, as they take their colours from mColours.
    ReadFilterLook(element, style, shared);
    const ConstantTable& constants = shared.numericConstants;
    const auto colour = [&](const char* name, std::uint32_t fallback) {
        return AColour::ReadColourAttribute(&element, name, style, juce::Colour(fallback), shared).getARGB();
    };
    mRightClick = GetStyledBoolAttribute(&element, style, "enable-right-click-control", false, constants);
    mFilterMinDb =
        XMLUtils::GetBoundedFloatAttribute(&element, style, "filter-min-db", -30.0f, FLT_MAX, constants);
    mFilterMaxDb =
        XMLUtils::GetBoundedFloatAttribute(&element, style, "filter-max-db", 20.0f, FLT_MAX, constants);
    mLegendColour = colour("filter-legend-color", 0xFFFFE4C4);
    mFillColour = colour("fill-between-filters-color", 0xFFFFE4C4);
    mPointColour = colour("filter-control-points-color", 0xFFFFFFFF);
    mSelectedFill = colour("filter-control-selected-point-fill-color", 0xFF555555);
    mSelectedBorder = colour("filter-control-selected-point-border-color", 0xFF555555);
    const float fadeIn = XMLUtils::GetBoundedFloatAttribute(&element, style, "fill-between-filters-fadein",
                                                            0.0f, FLT_MAX, constants);
    // The fade-in time becomes a number of pull periods: 300 with a period of 30 gives 10 steps.
    // The lower bound of 1 keeps Advance from dividing by zero.
    const int steps = static_cast<int>(std::max(fadeIn / static_cast<float>(GetPullPeriod()), 1.0f));
    for (std::size_t i = 0; i < mFades.size(); ++i) {
        mFades[i].steps = steps;
        mFades[i].Reset(juce::Colour(mColours[i]));
    }
    mFillFade.steps = steps;
    mFillFade.Reset(juce::Colour(mFillColour));
    // The fill fade was just set to the full fill colour, so the FadeTo inside SetFillPair starts
    // nothing and this pair needs no fade-in.
    if (const XmlAttribute* pair = element.first_attribute("fill-between-filters"))
        SetFillPair(std::string(pair->value(), pair->value_size()), true);
    mSimpleCircle = GetStyledStringAttribute(&element, "point-style", style, "double-circle") ==
                    "simple-circle";
    mResetFrequency = GetStyledBoolAttribute(&element, style, "reset-frequency", true, constants);
}

void EQSpectrum::ReadFilterLook(const XmlNode& element, const XmlNode* style, DeclarativeUI::SShared& shared)
{
    const ConstantTable& constants = shared.numericConstants;
    const float thickness = XMLUtils::GetBoundedFloatAttribute(&element, style, "filter-curve-thickness",
                                                               4.0f, FLT_MAX, constants);
    for (std::size_t i = 0; i < mColours.size(); ++i) {
        // A single filter uses the bare attribute names; several use numbered ones, such as
        // filter-color-2 for index 1.
        const std::string suffix = mColours.size() == 1 ? std::string()
                                                        : std::string(1, '-').append(std::to_string(i + 1));
        mColours[i] = AColour::ReadColourAttribute(&element, "filter-color" + suffix, style,
                                                   juce::Colour(0xFFFFE4C4u), shared)
                          .getARGB();
        // The common thickness holds unless the element itself carries a numbered one; the style
        // is not searched for those.
        mThicknesses[i] = thickness;
        if (const XmlAttribute* own =
                suffix.empty() ? nullptr
                               : element.first_attribute(("filter-curve-thickness" + suffix).c_str()))
            mThicknesses[i] = std::stof(std::string(own->value(), own->value_size()));
    }
}

// role is a position in the mode's name list. An unbound parameter reads as 0.
float EQSpectrum::Normalised(int role)
{
    IParameterController* controller = FindBoundController(mRoles.bands[static_cast<std::size_t>(role)]);
    return controller != nullptr ? controller->GetValue() : 0.0f;
}

const MappingTools::MappedRange& EQSpectrum::Range(int role)
{
    // Static because a reference is returned, which has to stay valid after the call.
    static const MappingTools::MappedRange unbound;
    const IParameterController* controller =
        FindBoundController(mRoles.bands[static_cast<std::size_t>(role)]);
    return controller != nullptr ? controller->GetMappedRange() : unbound;
}

float EQSpectrum::Physical(int role)
{
    IParameterController* controller = FindBoundController(mRoles.bands[static_cast<std::size_t>(role)]);
    return controller != nullptr ? controller->GetMappedRange().ToValue(controller->GetValue()) : 0.0f;
}

// Routes a change to what depends on it. Id -1 also marks an empty role, so it is ruled out before
// matching filters or the edited band; the bands need no such test because NamedRoles lets none
// stay at -1.
void EQSpectrum::UpdateViewFromModel(std::uint32_t paramId)
{
    const auto id = static_cast<int>(paramId);
    const auto feedback = std::find(mRoles.filters.begin(), mRoles.filters.end(), id);
    if (mRoles.mode == Mode::Feedback && id != -1 && feedback != mRoles.filters.end()) {
        ReadFeedback(static_cast<std::size_t>(feedback - mRoles.filters.begin()));
    } else if (mRoles.mode != Mode::Feedback &&
               std::find(mRoles.bands.begin(), mRoles.bands.end(), id) != mRoles.bands.end()) {
        // Just marked here, so several changes between two ticks cost one recompute.
        mRecompute = true;
    } else if (id != -1 && id == mRoles.editedBandId) {
        if (const IParameterController* controller = FindBoundController(id))
            mEditedBand = controller->GetDiscreteIndex();
        repaint();
    } else {
        Spectrum::UpdateViewFromModel(paramId);
    }
}

// A mean of 60 dB or more marks a curve the engine did not fill.
void EQSpectrum::ReadFeedback(std::size_t filter)
{
    IParameterController* controller = FindBoundController(mRoles.filters[filter]);
    if (controller == nullptr)
        return;
    const IParameterController::RawValue raw = controller->GetRawValue();
    std::vector<float>& curve = mCurves[filter];
    // raw.size counts bytes; a remainder smaller than a float is dropped, so 10 bytes give 2
    // values.
    curve.resize(raw.size / sizeof(float));
    // Skipped when empty, since memcpy needs valid pointers even for zero bytes.
    if (!curve.empty())
        std::memcpy(curve.data(), raw.data, curve.size() * sizeof(float));
    const float sum = std::accumulate(curve.begin(), curve.end(), 0.0f);
    // Compares the sum with 60 per value instead of dividing: 100 values are valid below 6000. An
    // empty curve fails 0 < 0 and so counts as not valid.
    mValid[filter] = sum < 60.0f * static_cast<float>(curve.size());
    // A hidden filter keeps its new data but asks for no repaint.
    if (mDisplayed[filter]) {
        repaint();
        TriggerOpenGLRepaint();
    }
}

void EQSpectrum::LayoutOwnedChildren()
{
    Spectrum::LayoutOwnedChildren();
    // Publishes the widget's pixel width through the width parameter, converted with that
    // parameter's own range.
    if (mRoles.mode == Mode::Feedback && mRoles.widthId != -1) {
        IParameterController* width = FindBoundController(mRoles.widthId);
        if (width != nullptr)
            SetParamValue(mRoles.widthId,
                          width->GetMappedRange().ToNormalised(static_cast<float>(getWidth())), false);
    }
    // The frequencies depend on the width, so a computed curve is stale after a resize.
    mRecompute = true;
    for (std::size_t i = 0; i < mFades.size(); ++i)
        mFades[i].Reset(juce::Colour(mColours[i]));
    mFillFade.Reset(juce::Colour(mFillColour)
                        .withAlpha(mFillPairs.empty() ? 0.0f : juce::Colour(mFillColour).getFloatAlpha()));
}

void EQSpectrum::Tick()
{
    Spectrum::Tick();
    // The flag stays set while the widget is not showing, so the work is done at the first tick
    // after it appears.
    if (!mRecompute || !isShowing())
        return;
    mRecompute = false;
    Recompute();
    repaint();
    TriggerOpenGLRepaint();
}

void EQSpectrum::Recompute()
{
    const std::vector<float> frequencies =
        EdgeFrequencies(GetAnalysis().GetBandEdges(), static_cast<std::size_t>(getWidth()));
    // The numbers follow kForceEqNames: frequencies and gains go in as physical values, the two
    // shelf curves normalised, and the bell's Q through BellQ.
    if (mRoles.mode == Mode::ForceEq) {
        mCurves[0] = ForceEqCurve({Physical(0), Physical(1), Normalised(2), Physical(3), Physical(4),
                                   BellQ(Normalised(5)), Physical(6), Physical(7), Normalised(8)},
                                  frequencies);
    } else if (mRoles.mode == Mode::ForceFilter) {
        // A value from an inverted range is turned round first, so 0.3 becomes 0.7.
        const auto resonance = [this](int role) {
            const float value = Normalised(role);
            return FilterResonance(Range(role).mInverted ? 1.0f - value : value);
        };
        // The two flags hold while the low pass is below the top of its range and the high pass
        // above the bottom of its own; at those ends they are false.
        mCurves[0] = ForceFilterCurve({Physical(0), resonance(1), Physical(2), resonance(3),
                                       Physical(0) < Range(0).mMax, Physical(2) > Range(2).mMin},
                                      frequencies);
    }
}

// Lists multiples of the line interval, from the top down. With limits 20 and -30 and an interval
// of 12, the start is 20 - 20 % 12 = 12 and the list 12, 0, -12, -24. With an interval of 10 the
// start equals the top limit and is left out. The interval must be above 0, being both divisor and
// step.
std::vector<int> EQSpectrum::LabelLevels() const
{
    std::vector<int> levels;
    const auto top = static_cast<int>(mFilterMaxDb);
    const auto bottom = static_cast<int>(mFilterMinDb);
    const int step = GetDbLinesInterval();
    for (int level = top - top % step; level > bottom; level -= step)
        if (level != top && level != bottom)
            levels.push_back(level);
    return levels;
}

}  // namespace Velmara::JuceVelmaraLib
