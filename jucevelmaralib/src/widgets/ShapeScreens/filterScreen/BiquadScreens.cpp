/*
 * Turns the mode, cutoff and resonance of four kinds of filter screen into the curves they draw. A
 * parameter change reaches OnFilterParameterChanged, which stores the new state and reports
 * through `changed` whether it differs, and ComputeResponse later reads that state. The mode can
 * also come by name through the slot "SetMode", which has no `changed` to report to and so calls
 * RefreshCurve itself. Three of the screens register that slot just when no mode parameter is
 * bound, which an entry of -1 shows; the multimode screen registers it regardless and decides by a
 * flag.
 */
#include "jucevelmaralib/src/widgets/ShapeScreens/filterScreen/BiquadScreens.h"

#include "jucevelmaralib/src/widgets/ShapeScreens/filterScreen/FilterAxes.h"

#include "declarativecore/SShared.h"
#include "declarativecore/XMLUtils.h"
#include "declarativecore/XmlAccess.h"

#include <array>

namespace Velmara::JuceVelmaraLib {

namespace {

// The position in each table is the mode number that the screens store and compare, so reordering
// a table changes what a mode draws. SetModeIndex also relies on the groups of three from index 8
// on.
constexpr std::array<const char*, 17> kMultiModes{
    "eLP6",  "eLP12", "eLP24",    "eLP36",    "eHP6",     "eHP12",      "eHP24",      "eHP36",     "eBP12",
    "eBP24", "eBP36", "eNotch12", "eNotch24", "eNotch36", "eAllPass12", "eAllPass24", "eAllPass36"};
constexpr std::array<const char*, 2> kRk20Modes{"eHP6", "eLP12"};
constexpr std::array<const char*, 4> kSurgeonModes{"eLP", "eHP", "eNotch", "eBP"};

bool ElementBool(const DeclarativeUI::ComponentCreation& creation, std::string_view name)
{
    // No style is passed, and an absent attribute reads as false.
    return GetStyledBoolAttribute(&creation.node, nullptr, name, false, creation.shared.numericConstants);
}

// Registers "SetMode" for a screen whose mode table names its modes: a known name other than the
// current one sets it through `set`.
template <std::size_t N, typename Set>
void RegisterModeSlot(IFilterScreen& screen, const std::array<const char*, N>& modes, Set set)
{
    // The table and `set` are copied into the slot, so it does not depend on the caller's locals.
    // Comparing with the current mode is left to each `set`.
    screen.RegisterSlot<void(const std::string&)>("SetMode", [modes, set](const std::string& name) {
        if (const int index = FindMode(modes, name); index != -1)
            set(index);
    });
}

}  // namespace

MultiModeBiquadScreen::MultiModeBiquadScreen(const std::string& name,
                                             DeclarativeUI::IParameterControllerGenerator* generator,
                                             const std::vector<int>& paramIds, bool withQ, bool slotModeOnly)
    : IFilterScreen(name, generator, paramIds),
      mQRange(MakeExponentialRange(0.5f, 15.0f, 5.0f)),
      mWithQ(withQ),
      mSlotModeOnly(slotModeOnly)
{
    // An unknown name is ignored here: a slot must not throw into the signal that calls it.
    RegisterModeSlot(*this, kMultiModes, [this](int index) {
        // The flag is tested first, so without "slotModeOnly" a call leaves the mode untouched and
        // entry 4 stays in charge.
        if (mSlotModeOnly && SetModeIndex(index))
            RefreshCurve();
    });
}

std::unique_ptr<DeclarativeUI::SmartComponent> MultiModeBiquadScreen::Create(
    const DeclarativeUI::ComponentCreation& creation)
{
    auto screen = CreateFilterScreen<MultiModeBiquadScreen>(creation, ElementBool(creation, "with-q"),
                                                            ElementBool(creation, "slotModeOnly"));
    // This runs after construction and whatever "slotModeOnly" says, so it gives the starting mode
    // in both cases. An unknown name throws and no screen is returned.
    if (const XmlAttribute* mode = Attribute(creation.node, "mode"))
        screen->SetModeByName(std::string(ValueOf(*mode)));
    return screen;
}

void MultiModeBiquadScreen::SetModeByName(const std::string& name)
{
    const int index = FindMode(kMultiModes, name);
    if (index == -1)
        VELMARA_THROW("Unknown filter mode " + name);
    SetModeIndex(index);
}

// Setting the current mode again returns early and leaves the kind and slope as entries 5 and 6
// last set them.
bool MultiModeBiquadScreen::SetModeIndex(int index)
{
    if (index == mMode)
        return false;
    mMode = index;
    RequestReRange();
    // The slope is the number of sections less one: index 2, "eLP24", gives 2 - 1 = 1.
    if (index >= 1 && index <= 3) {
        mKind = BiquadKind::LowPass;
        mSlope = index - 1;
    } else if (index >= 5 && index <= 7) {
        mKind = BiquadKind::HighPass;
        mSlope = index - 5;
    } else if (index >= 8 && index <= 16) {
        // The cast needs the BiquadKind values from 2 on to follow the table's order. Index 13,
        // "eNotch36", gives 2 + 5 / 3 = 3 and a slope of 5 % 3 = 2.
        mKind = static_cast<BiquadKind>(2 + (index - 8) / 3);
        mSlope = (index - 8) % 3;
    } else {
        // The first-order modes 0 and 4 come here. They keep the previous slope and get a kind
        // other than all-pass, so the phase display stays off.
        mKind = BiquadKind::Notch;
    }
    return true;
}

float MultiModeBiquadScreen::Q() const
{
    // The all-pass takes the mapped Q even with "with-q".
    return mWithQ && mKind != BiquadKind::AllPass ? GetResonance() : ResonanceAsQ(mQRange);
}

void MultiModeBiquadScreen::ComputeResponse(Frequencies frequencies, Response out)
{
    // Set on each computation because the kind can change through the slot, the mode entry or the
    // kind entry.
    SetShowPhase(mKind == BiquadKind::AllPass);
    MultiModeBiquadResponse(mMode, mKind, mSlope, GetCutoff(), Q(), frequencies, out);
}

void MultiModeBiquadScreen::OnFilterParameterChanged(int paramId, bool& changed)
{
    if (paramId == Entry(kMode) && !mSlotModeOnly) {
        changed = SetModeIndex(DiscreteIndex(paramId));
    } else if (paramId == Entry(kKind) || paramId == Entry(kSlope)) {
        const int value = DiscreteIndex(paramId);
        const bool kind = paramId == Entry(kKind);
        // The comparison comes before the store below, otherwise no change would ever be seen and
        // the axis would keep its old range.
        changed = kind ? value != static_cast<int>(mKind) : value != mSlope;
        if (kind)
            mKind = static_cast<BiquadKind>(value);
        else
            mSlope = value;
        if (changed)
            RequestReRange();
    }
}

SevFilterScreen::SevFilterScreen(const std::string& name,
                                 DeclarativeUI::IParameterControllerGenerator* generator,
                                 const std::vector<int>& paramIds)
    : IFilterScreen(name, generator, paramIds)
{
    if (Entry(4) != -1)
        return;
    RegisterSlot<void(const std::string&)>("SetMode", [this](const std::string& mode) {
        bool changed = false;
        // The notch is the middle of the morph, with low-pass at 0 and high-pass at 1. An unknown
        // name keeps the shape, and the refresh below then draws the same curve.
        if (mode == "lp" || mode == "hp" || mode == "notch" || mode == "bp")
            SetShape(mode == "bp", mode == "hp" ? 1.0f : mode == "notch" ? 0.5f : 0.0f, changed);
        RefreshCurve();
    });
}

std::unique_ptr<DeclarativeUI::SmartComponent> SevFilterScreen::Create(
    const DeclarativeUI::ComponentCreation& creation)
{
    return CreateFilterScreen<SevFilterScreen>(creation);
}

void SevFilterScreen::SetShape(bool bandPass, float morph, bool& changed)
{
    // Adds to `changed` instead of replacing it, so a change already reported is kept. The fields
    // must be compared before they are overwritten.
    changed = changed || bandPass != mBandPass || morph != mMorph;
    mBandPass = bandPass;
    mMorph = morph;
}

void SevFilterScreen::ComputeResponse(Frequencies frequencies, Response out)
{
    SevResponse(mBandPass, mMorph, GetCutoff(), GetResonance(), frequencies, out);
}

void SevFilterScreen::OnFilterParameterChanged(int paramId, bool& changed)
{
    if (paramId != Entry(4))
        return;
    const float v = NormalisedValue(paramId);
    if (v < 0.175f)
        SetShape(true, 0.0f, changed);
    else
        SetShape(false, (v - 0.175f) * 1.2121212f, changed);
}

Rk20FilterScreen::Rk20FilterScreen(const std::string& name,
                                   DeclarativeUI::IParameterControllerGenerator* generator,
                                   const std::vector<int>& paramIds)
    : IFilterScreen(name, generator, paramIds), mQRange(MakeExponentialRange(0.1f, 15.0f, 5.0f))
{
    if (Entry(4) == -1)
        RegisterModeSlot(*this, kRk20Modes, [this](int index) {
            // Naming the current mode again costs no redraw.
            if (index != mMode) {
                mMode = index;
                RefreshCurve();
            }
        });
}

std::unique_ptr<DeclarativeUI::SmartComponent> Rk20FilterScreen::Create(
    const DeclarativeUI::ComponentCreation& creation)
{
    return CreateFilterScreen<Rk20FilterScreen>(creation);
}

void Rk20FilterScreen::ComputeResponse(Frequencies frequencies, Response out)
{
    Rk20Response(mMode, GetCutoff(), ResonanceAsQ(mQRange), frequencies, out);
}

void Rk20FilterScreen::OnFilterParameterChanged(int paramId, bool& changed)
{
    if (paramId != Entry(4))
        return;
    const int mode = DiscreteIndex(paramId);
    changed = mode != mMode;
    mMode = mode;
}

SurgeonFilterScreen::SurgeonFilterScreen(const std::string& name,
                                         DeclarativeUI::IParameterControllerGenerator* generator,
                                         const std::vector<int>& paramIds)
    : IFilterScreen(name, generator, paramIds),
      mNotchWidth(LinearRange(5.0f, 50.0f)),
      mBandWidth(LinearRange(70.0f, 200.0f))
{
    if (Entry(kMode) == -1)
        RegisterModeSlot(*this, kSurgeonModes, [this](int index) {
            if (index == mMode)
                return;
            mMode = index;
            // The width depends on the mode's range, so it is read again after mMode is set and
            // before the curve is drawn. An entry of 0.5 is 27.5 for the notch and 135 for the
            // band-pass.
            if (Entry(kWidthDisplay) != -1)
                UpdateViewFromModel(static_cast<std::uint32_t>(Entry(kWidthDisplay)));
            RefreshCurve();
        });
}

std::unique_ptr<DeclarativeUI::SmartComponent> SurgeonFilterScreen::Create(
    const DeclarativeUI::ComponentCreation& creation)
{
    return CreateFilterScreen<SurgeonFilterScreen>(creation);
}

void SurgeonFilterScreen::ComputeResponse(Frequencies frequencies, Response out)
{
    SurgeonResponse(mMode, mWidth, GetCutoff(), frequencies, out);
}

// Reads the width in the range of the current mode, so mMode must be up to date. The low-pass and
// high-pass store a width too but report no change, as they have none to show. Without a width
// entry the initial value stays.
void SurgeonFilterScreen::ReadWidth(bool& changed)
{
    if (Entry(kWidthDisplay) == -1)
        return;
    const float width =
        (mMode == 2 ? mNotchWidth : mBandWidth).ToValue(NormalisedValue(Entry(kWidthDisplay)));
    changed = changed || (HasWidth() && width != mWidth);
    mWidth = width;
}

void SurgeonFilterScreen::OnFilterParameterChanged(int paramId, bool& changed)
{
    if (paramId == Entry(kMode)) {
        const int mode = DiscreteIndex(paramId);
        changed = mode != mMode;
        mMode = mode;
        // Must follow the two lines above: it needs the new mode, and it can turn `changed` on but
        // not off, so the mode change is not lost.
        ReadWidth(changed);
    } else if (paramId == Entry(kWidthDisplay)) {
        ReadWidth(changed);
    }
}

int SurgeonFilterScreen::GetVerticalDragParamId()
{
    // -1 means no vertical drag. The answer follows the current mode, so it can differ from one
    // call to the next.
    return HasWidth() ? Entry(kWidthEdit) : -1;
}

}  // namespace Velmara::JuceVelmaraLib
