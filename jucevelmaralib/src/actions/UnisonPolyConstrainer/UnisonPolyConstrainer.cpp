/*
 * Turns parameter changes into a small state (poly mode, unison count and activity, current and
 * wanted polyphony) and from that into polyphony writes and DisableItem signals. Create constructs
 * the object, which parses the unison item texts, then applies the attributes and checks them.
 * From then on UpdateViewFromModel drives everything: it stores what the reporting parameter says,
 * may restore the wanted polyphony, and then may constrain it. A hold by the preset manager stops
 * the last two steps but not the storing.
 */
#include "jucevelmaralib/src/actions/UnisonPolyConstrainer/UnisonPolyConstrainer.h"

#include "jucevelmaralib/src/PresetManager/IPresetManager.h"
#include "jucevelmaralib/src/UIBuilder/UIBuilder.h"
#include "jucevelmaralib/src/actions/UnisonPolyConstrainer/PolyAllowance.h"

#include "basictools/core/CException.h"
#include "declarativecore/XMLUtils.h"

#include <algorithm>
#include <charconv>

namespace Velmara::JuceVelmaraLib {

namespace {

constexpr const char* kTag = "[UnisonPolyConstrainer] ";

std::vector<int> ReadParamIds(const DeclarativeUI::ActionCreation& creation)
{
    DeclarativeUI::ParametersAttributes parameters;
    DeclarativeUI::ReadParametersAttributes(creation.node, parameters, creation.title, creation.shared,
                                            "param");
    return parameters.paramIds;
}

int ParseVoiceCount(const std::string& text)
{
    int value = 0;
    // The whole text must be a number: "4x" stops early and "" gives an error, so both are
    // refused. ParsePolyVoices is more lenient.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size())
        VELMARA_THROW(
            std::string(kTag) +
            "Error converting unison voices parameter list to number, ensure strings can be cast to "
            "integers.");
    // A count of 0 would divide the polyphony by nothing.
    if (value < 1)
        VELMARA_THROW(std::string(kTag) + "Unison voices must be at least 1, not " + text + ".");
    return value;
}

}  // namespace

UnisonPolyConstrainer::UnisonPolyConstrainer(const std::string& title,
                                             DeclarativeUI::IParameterControllerGenerator* generator,
                                             const std::vector<int>& paramIds, IPresetManager* presets)
    : ActionRegistries(title),
      IViewControlled(generator, paramIds, this),
      ISmartComponentListener(title),
      mParamIds(paramIds),
      mPresets(presets)
{
    // Checked before ReadUnisonVoices, which indexes mParamIds by Param; the other methods rely on
    // the four ids too.
    if (paramIds.size() != kParamCount)
        VELMARA_THROW(std::string(kTag) + "Expected 4 parameters, got " + std::to_string(paramIds.size()) +
                      ".");
    ReadUnisonVoices();
    RegisterSignal("DisableItem", &mDisableItem);
}

std::unique_ptr<UnisonPolyConstrainer> UnisonPolyConstrainer::Create(
    const DeclarativeUI::ActionCreation& creation)
{
    auto constrainer =
        std::make_unique<UnisonPolyConstrainer>(creation.title, creation.shared.controllerGenerator,
                                                ReadParamIds(creation), creation.builder.GetPresetManager());
    XmlNode& node = creation.node;
    if (const XmlAttribute* invert = node.first_attribute("invert-poly-mode"))
        constrainer->SetInvertPolyMode(ParseBoolWithConstants(
            std::string_view(invert->value(), invert->value_size()), creation.shared.stringConstants, true,
            creation.shared.numericConstants, creation.title));
    if (const XmlAttribute* voices = node.first_attribute("poly-voices"))
        constrainer->SetPolyVoices(ParsePolyVoices(std::string(voices->value(), voices->value_size())));
    // Runs after the attributes, since it compares against the list in force, either the ten
    // defaults or "poly-voices". Ten polyphony items with "1,2" throw here.
    constrainer->CheckPolyphonyItems();
    return constrainer;
}

void UnisonPolyConstrainer::ReadUnisonVoices()
{
    const int id = mParamIds[kUnisonVoices];
    auto* unison = GetParamController(id);
    if (unison == nullptr || !unison->IsDiscrete())
        VELMARA_THROW(std::string(kTag) + "Unison voices parameter must be discrete.");
    const std::vector<std::string>& items = unison->GetItemList();
    // One text per discrete value lets GetDiscreteIndex serve directly as an index into
    // mUnisonVoices.
    if (static_cast<int>(items.size()) != unison->GetNbItems())
        VELMARA_THROW(
            std::string(kTag) +
            "Unison voices list must have as many elements as unison voices parameters discrete values.");
    for (const std::string& item : items)
        mUnisonVoices.push_back(ParseVoiceCount(item));
}

void UnisonPolyConstrainer::CheckPolyphonyItems()
{
    auto* polyphony = GetParamController(mParamIds[kPolyphony]);
    if (polyphony != nullptr && polyphony->GetNbItems() > static_cast<int>(mPolyVoices.size()))
        VELMARA_THROW(std::string(kTag) +
                      "The polyphony parameter has more items than poly-voices has values.");
}

void UnisonPolyConstrainer::UpdateViewFromModel(std::uint32_t paramId)
{
    // The position in the list gives the parameter's role as a Param value. An unknown id, or one
    // without a controller, changes nothing.
    const auto found = std::find(mParamIds.begin(), mParamIds.end(), static_cast<int>(paramId));
    auto* controller = found == mParamIds.end() ? nullptr : GetParamController(*found);
    if (controller == nullptr)
        return;
    const auto position = static_cast<int>(found - mParamIds.begin());
    const float value = controller->GetValue();
    const bool held = IsHeld();
    if (position == kPolyMode) {
        // Plain mode starts just above 0, while inverted mode ends just below 0.5, so 0.5 itself
        // is out of poly mode when inverted.
        mPolyMode = mInvertPolyMode ? value < 0.5f : value > 0.0f;
    } else if (position == kPolyphony) {
        const auto index = static_cast<std::size_t>(controller->GetDiscreteIndex());
        // A reported polyphony becomes the wanted one as well, replacing any value remembered
        // earlier. An index past the list picks the largest entry.
        mCurrentPoly = mWantedPoly = mPolyVoices[std::min(index, mPolyVoices.size() - 1)];
        mPolyUnreported = false;
    } else {
        if (!ReadUnison(position, value))
            return;
        if (!held)
            RestoreWantedPoly();
    }
    // A unison change constrains in either mode; a poly mode or polyphony change does so only in
    // poly mode.
    if (!held && (position == kUnisonVoices || position == kUnisonSwitch || mPolyMode))
        Constrain();
}

bool UnisonPolyConstrainer::ReadUnison(int position, float value)
{
    if (position == kUnisonSwitch) {
        mUnisonActive = value > 0.5f;
        return true;
    }
    const auto index =
        static_cast<std::size_t>(GetParamController(mParamIds[kUnisonVoices])->GetDiscreteIndex());
    // Leaves the earlier state alone; a negative index also lands here, as the cast makes it huge.
    if (index >= mUnisonVoices.size())
        return false;
    mUnison = mUnisonVoices[index];
    // A count of 1 means no unison. This overwrites what the switch last set, just as the switch
    // overwrites this.
    mUnisonActive = mUnison != 1;
    return true;
}

void UnisonPolyConstrainer::RestoreWantedPoly()
{
    // Until the polyphony parameter has reported, mWantedPoly is only its default of 1 and must
    // not be written to the parameter.
    if (mUnisonActive || mPolyUnreported || mCurrentPoly == mWantedPoly)
        return;
    mCurrentPoly = mWantedPoly;
    WritePolyIndex(PolyIndexOf(mPolyVoices, mWantedPoly));
}

void UnisonPolyConstrainer::Constrain()
{
    const PolyAllowance allowed = AllowedPoly(mPolyVoices, mUnison);
    // With 4 unison voices the default list allows 32 / 4 = 8, so 16 is remembered, 8 becomes
    // current and index 7 is written.
    if (mUnisonActive && mCurrentPoly > allowed.value) {
        mWantedPoly = mCurrentPoly;
        mCurrentPoly = allowed.value;
        WritePolyIndex(allowed.index);
    }
    // Every item is signalled each time, so with unison off the zeros re-enable items disabled
    // before.
    for (int j = 0; j < static_cast<int>(mPolyVoices.size()); ++j)
        mDisableItem(j, mUnisonActive && j > allowed.index ? 1 : 0);
}

bool UnisonPolyConstrainer::IsHeld() const
{
    return mPresets != nullptr && mPresets->HoldsVoiceCounts();
}

void UnisonPolyConstrainer::WritePolyIndex(int index)
{
    SetParamValue(mParamIds[kPolyphony], IndexValue(index, static_cast<int>(mPolyVoices.size())), false);
}

}  // namespace Velmara::JuceVelmaraLib
