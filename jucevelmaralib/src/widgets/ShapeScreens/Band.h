#pragma once

#include "jucevelmaralib/src/DeclarativeUI/IViewControlled.h"

#include "basictools/math/mapping/MappedRange.h"

#include <array>
#include <string>
#include <vector>

namespace Velmara::JuceVelmaraLib {

// One band of the multi-band equaliser, bound by parameter name to the roles "Freq", "Gain", "Q",
// "Active", "FreqControl", "GainControl", "QControl" and "Type" (the controls default to the shown
// ones and are what editing writes). It keeps its magnitude over the owner's column frequencies and
// tells its owner of every change. The gain is 0 dB until its parameter reports.
class Band : public DeclarativeUI::IViewControlled {
public:
    class Owner {
    public:
        virtual ~Owner() = default;
        virtual void OnBandChanged(Band& band, int index) = 0;
    };
    enum Role : std::size_t {
        kFreq,
        kGain,
        kQ,
        kActive,
        kFreqControl,
        kGainControl,
        kQControl,
        kType,
        kRoles
    };
    // Which ranges are the fixed defaults (20 .. 20000 Hz exponential of order 6, -15 .. 15 dB,
    // Q 0.1 .. 2) instead of the control parameters' own.
    struct DefaultMappings {
        bool frequency = false;
        bool gain = false;
        bool q = false;
    };

    // Throws CException for more than 8 parameters and without "Freq" or "Gain".
    Band(int type, Owner* owner, int index, DeclarativeUI::IParameterControllerGenerator* generator,
         const std::vector<int>& paramIds, const std::vector<std::string>& names, DefaultMappings defaults);
    ~Band() override;

    void UpdateViewFromModel(std::uint32_t paramId) override;
    // Clamps both to the band's ranges, writes the controls without notification and recomputes.
    void SetFrequencyAndGain(float frequency, float gainDb);
    // Moves the normalised Q by delta (clamped to 0 .. 1); nothing without a "Q" parameter.
    void AddToQ(float delta);
    void SetFrequencies(std::vector<float> frequencies);
    void Recompute(bool notify);

    int GetType() const { return mType; }
    float GetFrequency() const { return mFrequency; }
    float GetGain() const { return mGain; }
    float GetQ() const { return mQ; }
    bool IsActive() const { return mActive; }
    const std::vector<float>& GetMagnitudes() const { return mMagnitudes; }
    int GetRoleId(Role role) const { return mIds[role]; }

private:
    void BindRoles(const std::vector<int>& paramIds, const std::vector<std::string>& names);
    MappingTools::MappedRange RangeOf(Role control) const;
    void ReadRanges(DefaultMappings defaults);
    bool ApplyParameter(Role role, IParameterController& controller);
    void WriteControl(Role control, const MappingTools::MappedRange& range, float value);

    Owner* mOwner;
    int mType;
    int mIndex;
    MappingTools::MappedRange mFrequencyRange;
    float mFrequency = 1.0f;
    MappingTools::MappedRange mGainRange;
    float mGain = 0.0f;
    MappingTools::MappedRange mQRange;
    float mQ = 0.7f;
    bool mActive = true;
    std::array<int, kRoles> mIds;
    std::vector<float> mFrequencies;
    std::vector<float> mMagnitudes;
};

}  // namespace Velmara::JuceVelmaraLib
