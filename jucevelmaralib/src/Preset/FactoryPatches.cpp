/*
 * Adjusts parameter values of a preset in place, by rules that ApplyFactoryPatch picks by product
 * number. The rules read and write through Values, where a missing parameter counts as 0; a test
 * for 0 therefore also holds for an absent parameter, and a later Set adds it. Several rules first
 * look for an assignment that is already there and leave the preset alone if they find one, then
 * take a free slot. The order of tests and writes inside a rule matters, since the writes change
 * what later reads see.
 */
#include "jucevelmaralib/src/Preset/FactoryPatches.h"

#include <bit>
#include <string>

namespace Velmara::JuceVelmaraLib::PresetMigration {

namespace {

// Parameter access of the patches: a missing parameter reads as 0 and is not added by reading.
class Values {
public:
    // Keeps a reference to the preset's own map, so writes take effect at once and the preset must
    // outlive this object.
    explicit Values(PresetData& data) : mParameters(data.parameters) {}

    bool Has(const std::string& name) const { return mParameters.count(name) != 0; }
    float Get(const std::string& name) const
    {
        const auto found = mParameters.find(name);
        return found == mParameters.end() ? 0.0f : found->second;
    }
    // The comparison is exact, so a value matches only if it is the very same float, not one that
    // is merely close.
    bool Is(const std::string& name, float value) const { return Get(name) == value; }
    void Set(const std::string& name, float value) { mParameters[name] = value; }

private:
    std::map<std::string, float>& mParameters;
};

// Item index of a list of count choices as a normalised value.
float Choice(int index, int count)
{
    // The last item maps to 1, hence count - 1: Choice(8, 16) is 8 / 15, about 0.533. The count
    // must be at least 2.
    return static_cast<float>(index) / static_cast<float>(count - 1);
}

std::string Numbered(const std::string& head, int number, const std::string& tail)
{
    return head + std::to_string(number) + tail;
}

void PatchFilterInputs(Values& v)
{
    // Decides which of the last two rows below may apply: the FM1 row needs this false, the RM1
    // row needs it true.
    const bool selectOneOrZero = v.Is("SELECT_FILTRE1", 0.0f) || v.Is("SELECT_FILTRE1", 1.0f);
    const struct {
        const char* input;
        const char* amount;
        bool holds;
    } rows[] = {{"IN_FM2_FILTRE1", "AMOUNT_FM2_FILTRE1", v.Is("IN_FM2_FILTRE1", 0.0f)},
                {"IN_FM3_FILTRE1", "AMOUNT_FM3_FILTRE1", v.Is("IN_FM3_FILTRE1", 0.0f)},
                {"IN_FM1_FILTRE1", "AMOUNT_FM1_FILTRE1", v.Is("IN_FM1_FILTRE1", 0.0f) && !selectOneOrZero},
                {"IN_RM1_FILTRE1", "AMOUNT_RES_FILTRE1", v.Is("IN_RM1_FILTRE1", 0.0f) && selectOneOrZero}};
    // Only the first row that holds is written. With all four inputs at 0, FM2 gets 95 / 159,
    // about 0.597, and the others stay as they are.
    for (const auto& row : rows) {
        if (row.holds) {
            v.Set(row.input, Choice(95, 160));
            v.Set(row.amount, 0.5f);
            break;
        }
    }
    // Independent of the rows above: the fourth value drops from 1 to 0.5 only when none of the
    // first three is at 0.5.
    if (!v.Is("TRANCHE2U_1", 0.5f) && !v.Is("TRANCHE2U_2", 0.5f) && !v.Is("TRANCHE2U_3", 0.5f) &&
        v.Is("TRANCHE2U_4", 1.0f))
        v.Set("TRANCHE2U_4", 0.5f);
}

void PatchModulationSlot(Values& v)
{
    const auto key = [](int slot, const char* field) { return Numbered("MODULATION0", slot, field); };
    const float input = Choice(8, 16);
    const float output = Choice(11, 36);
    // A slot that already joins this input to this output makes the patch unnecessary, whatever
    // its amount.
    for (int slot = 1; slot <= 8; ++slot) {
        if (v.Is(key(slot, "_INPUT"), input) && v.Is(key(slot, "_OUTPUT"), output))
            return;
    }
    // Given as bits because Is compares exactly: this is the float just above 0.8f, so writing
    // 0.8f here would not match it.
    const float marker = std::bit_cast<float>(0x3F4CCCCEu);
    int chosen = 0;
    for (int slot = 1; slot <= 8; ++slot) {
        // The loop runs on after a match, so the highest matching slot is the one replaced.
        if (v.Is(key(slot, "_INPUT"), marker))
            chosen = slot;
    }
    v.Set(key(chosen, "_INPUT"), input);
    v.Set(key(chosen, "_AMOUNT"), 0.5f);
    v.Set(key(chosen, "_OUTPUT"), output);
}

void PatchModulationSource(Values& v)
{
    const auto slot = [](int k, const char* field) { return Numbered("Modulation ", k, field); };
    const float destination = Choice(8, 27);
    for (const char* source : {"VCF Modulation Source", "VCO1 Modulation Source", "VCO2 Modulation Source"}) {
        if (v.Is(source, 1.0f))
            return;
    }
    if (v.Is("VCF Modulation Source", 0.5f))
        return;
    // A slot counts as already serving the purpose if its source is 1, whatever its destination,
    // or if its source is 7 / 8 = 0.875 and its destination is 8 / 26.
    for (int k = 1; k <= 8; ++k) {
        if (v.Is(slot(k, " Source"), 1.0f) ||
            (v.Is(slot(k, " Source"), Choice(7, 9)) && v.Is(slot(k, " Destination"), destination)))
            return;
    }
    for (int k = 1; k <= 8; ++k) {
        // Takes the lowest slot whose source is 0 or missing; if all eight are occupied, the
        // preset stays unchanged.
        if (v.Is(slot(k, " Source"), 0.0f)) {
            v.Set(slot(k, " Source"), 1.0f);
            v.Set(slot(k, " Amount"), 0.5f);
            v.Set(slot(k, " Destination"), destination);
            return;
        }
    }
}

// The named parameters become the value when the switch is off.
void ZeroWhenOff(Values& v, const char* onOff, std::initializer_list<const char*> names, float value = 0.0f)
{
    // A missing switch reads as 0 and so counts as off; the named parameters are then added if
    // absent.
    if (!v.Is(onOff, 0.0f))
        return;
    for (const char* name : names)
        v.Set(name, value);
}

void PatchResonator(Values& v)
{
    if (!v.Is("Resonator Mode", 0.0f))
        return;
    for (int i = 1; i <= 3; ++i)
        v.Set(Numbered("Resonator Cutoff ", i, ""), 0.83f);
    v.Set("Resonator Gain 1", 1.0f);
    v.Set("Resonator Gain 2", 0.0f);
    v.Set("Resonator Gain 3", 0.0f);
}

void PatchVoiceVibrato(Values& v)
{
    const char* const routes[] = {"Voice1_Osc1_Vibrato", "Voice1_Osc2_Vibrato", "Voice1_Filter_Vibrato"};
    // The routes are opened only while the amplitude is 0 and all three are closed; a single route
    // in use leaves everything as it is.
    if (!v.Is("Vibrato_Amp", 0.0f))
        return;
    for (const char* route : routes) {
        if (!v.Is(route, 0.0f))
            return;
    }
    for (const char* route : routes)
        v.Set(route, 1.0f);
}

void PatchIndexSustain(Values& v)
{
    for (int i = 1; i <= 2; ++i) {
        const std::string sustain = Numbered("Index Envelope Sustain ", i, "");
        // The two envelopes are judged separately, so one may be raised while the other keeps its
        // value.
        if (v.Is(Numbered("Partial Modulation ", i, ""), 0.0f) && v.Is(sustain, 0.0f))
            v.Set(sustain, 1.0f);
    }
}

void PatchVoiceVibratoSpeed(Values& v)
{
    for (int voice = 1; voice <= 10; ++voice) {
        const std::string head = Numbered("Voice", voice, "_Vibrato");
        // Each voice is handled alone, and only a voice with both vibrato routes and the speed at
        // 0 gets the new speed.
        if (v.Is(head + "ToFilter", 0.0f) && v.Is(head + "ToLevel", 0.0f) && v.Is(head + "Speed", 0.0f))
            v.Set(head + "Speed", 0.62f);
    }
}

void PatchFunctionGenerator(Values& v)
{
    const auto envelope = [](int n, const std::string& field) {
        return Numbered("ModEnvelope_", n, "_FunctionGenerator_") + field;
    };
    if (!v.Is(envelope(5, "Destination"), 0.0f))
        return;
    // Summed before envelope 5 is given its destination; afterwards the sum would include 30 / 84
    // and the section switch below would not be set.
    float destinations = 0.0f;
    for (int n = 1; n <= 5; ++n)
        destinations += v.Get(envelope(n, "Destination"));
    v.Set(envelope(5, "Destination"), Choice(30, 85));
    v.Set(envelope(5, "Amount"), 0.5f);
    v.Set(envelope(5, "RateSynced"), 0.4f);
    v.Set(envelope(5, "RateUnSynced"), 0.4f);
    v.Set(envelope(5, "Mode"), 1.0f);
    const float points[4][2] = {{0.0f, 0.5f}, {0.25f, 1.0f}, {0.75f, 0.0f}, {1.0f, 0.5f}};
    for (int i = 0; i < 4; ++i) {
        v.Set(envelope(5, Numbered("PointX", i + 1, "")), points[i][0]);
        v.Set(envelope(5, Numbered("PointY", i + 1, "")), points[i][1]);
    }
    v.Set(envelope(5, "LastActivePointIndex"), 0.2f);
    // Reached with 0 when envelopes 1 to 4 have no destination either; otherwise the section
    // switch keeps its value.
    if (destinations == 0.0f)
        v.Set("ModEnvelopes_Section_On", 1.0f);
}

void PatchShelves(Values& v)
{
    for (const char* shelf : {"Low", "High"}) {
        const std::string active = std::string("Equalizer ") + shelf + " Shelf Active";
        // A shelf that is already active keeps its gain; one being switched on gets 0.5 in place
        // of any stored gain.
        if (v.Is(active, 0.0f)) {
            v.Set(active, 1.0f);
            v.Set(std::string("Equalizer ") + shelf + " Shelf Gain", 0.5f);
        }
    }
}

// Answers whether source 1 has both an amount and a step away from 0.5, but also writes: when all
// 32 steps are at 0.5, the amounts that are present are reset to 0.5. The answer uses the amounts
// as they were before the reset. A missing step reads as 0 and so counts as in use.
bool StepSequencerInUse(Values& v)
{
    std::vector<std::string> presentAmounts;
    bool amountInUse = false;
    for (int k = 0; k <= 3; ++k) {
        const std::string amount = Numbered("GroupModulations_Src1_Out", k, "_Amount");
        if (v.Has(amount)) {
            presentAmounts.push_back(amount);
            amountInUse |= !v.Is(amount, 0.5f);
        }
    }
    bool stepsInUse = false;
    for (int step = 1; step <= 32; ++step)
        stepsInUse |= !v.Is(Numbered("GroupModulations_StepSeq_StepVal", step, ""), 0.5f);
    if (!stepsInUse) {
        for (const std::string& amount : presentAmounts)
            v.Set(amount, 0.5f);
    }
    return amountInUse && stepsInUse;
}

void PatchModulationDestination(PresetData& data, Values& v)
{
    // StepSequencerInUse must stay last: it can change amounts, and the short circuit keeps it
    // from running for a "Factory" bank or when the transpose value is 1.
    if (data.id.bank == "Factory" || v.Is("Sequencer_KeyboardTranspose", 1.0f) || StepSequencerInUse(v))
        return;
    const float destination = Choice(6, 70);
    const auto target = [](int n) { return Numbered("Param", n, "_ModDest"); };
    const auto src2Amount = [](int slot) { return Numbered("GroupModulations_Src2_Out", slot, "_Amount"); };
    bool assigned = false;
    for (int n = 1; n <= 4; ++n) {
        if (v.Is(target(n), destination)) {
            assigned = true;
            // Targets count from 1 and amounts from 0, so Param3_ModDest belongs to Src2_Out2. An
            // amount that is present is kept, even at 0.5.
            if (!v.Has(src2Amount(n - 1)))
                v.Set(src2Amount(n - 1), 0.501f);
        }
    }
    if (assigned)
        return;
    for (int slot = 0; slot <= 3; ++slot) {
        bool used = false;
        for (int source = 1; source <= 6; ++source) {
            const std::string amount = Numbered("GroupModulations_Src", source, "_Out") +
                                       std::to_string(slot) + "_Amount";
            // Has is needed because an absent amount reads as 0, which differs from 0.5 and would
            // make an empty slot look used.
            used |= v.Has(amount) && !v.Is(amount, 0.5f);
        }
        if (!used) {
            v.Set(target(slot + 1), destination);
            // Just off 0.5, so the test above would now count this slot as used.
            v.Set(src2Amount(slot), 0.501f);
            return;
        }
    }
}

void PatchPedalRig(Values& v)
{
    // These two lines come before the model test, so they apply to every keyboard model.
    ZeroWhenOff(v, "Preamp Vibrato On", {"Preamp Vibrato Intensity"});
    ZeroWhenOff(v, "Preamp Vibrato On", {"Preamp Vibrato Speed"}, 0.5f);
    if (!v.Is("Keyboard Model", 0.0f))
        return;
    const auto pedal = [](int n, const char* field) { return Numbered("PedalRig_Pedal", n, field); };
    // All four pedals are searched before any is changed, so a module of this type is not added
    // twice.
    for (int n = 4; n >= 1; --n) {
        if (v.Is(pedal(n, "_ModuleType"), 0.6f))
            return;
    }
    for (int n = 4; n >= 1; --n) {
        // Searching downwards fills the highest free pedal: with 4 taken and 3 empty, pedal 3 gets
        // the module, with its wet level at 0.
        if (v.Is(pedal(n, "_ModuleType"), 0.0f)) {
            v.Set(pedal(n, "_ModuleType"), 0.6f);
            v.Set(pedal(n, "_StereoPan_LFO_MidiSync"), 1.0f);
            v.Set(pedal(n, "_StereoPan_RateSync"), 0.625f);
            v.Set(pedal(n, "_Wet"), 0.0f);
            return;
        }
    }
}

}  // namespace

void ApplyFactoryPatch(PresetData& data, std::int32_t product)
{
    Values v(data);
    switch (product) {
        case 2:
            PatchFilterInputs(v);
            break;
        case 3:
            PatchModulationSlot(v);
            break;
        case 8:
            PatchModulationSource(v);
            break;
        case 11:
            ZeroWhenOff(v, "Tremolo On/Off", {"Tremolo Depth", "Tremolo Rate"});
            ZeroWhenOff(v, "Vibrato On/Off", {"Vibrato Depth", "Vibrato Rate"});
            break;
        case 12:
            PatchResonator(v);
            break;
        case 13:
            PatchVoiceVibrato(v);
            break;
        case 14:
            ZeroWhenOff(v, "Tremolo On/Off", {"Tremolo Rate", "Tremolo Ratio"});
            ZeroWhenOff(v, "AR Env On/Off", {"AR Env Attack", "AR Env Release"});
            break;
        case 15:
            PatchIndexSustain(v);
            break;
        case 26:
            PatchVoiceVibratoSpeed(v);
            break;
        case 27:
            PatchFunctionGenerator(v);
            break;
        case 28:
            PatchShelves(v);
            break;
        case 36:
            PatchModulationDestination(data, v);
            break;
        case 38:
            ZeroWhenOff(v, "Chorus Upper", {"Organ Chorus Type"});
            break;
        case 59:
            PatchPedalRig(v);
            break;
        // A product without a rule leaves the preset untouched.
        default:
            break;
    }
}

}  // namespace Velmara::JuceVelmaraLib::PresetMigration
