#pragma once

// The screens of effects whose response is not a single biquad: comb, formant, phaser, ripple,
// rage and reverb.

#include "jucevelmaralib/src/widgets/ShapeScreens/filterScreen/IFilterScreen.h"

namespace Velmara::JuceVelmaraLib {

// "filterscreen_comb": entries 4 comb frequency shown (Hz), 5 its edit (horizontal drag), 6
// feedback shown, 7 its edit (vertical drag), 8 structure (index 1 feedforward). "with-q" reads
// the feedback as 0 .. 0.99. Until the comb frequency reports, the zero line.
class CombFilterScreen : public IFilterScreen {
public:
    enum Own { kFrequency = 4, kFrequencyEdit, kFeedback, kFeedbackEdit, kStructure };

    CombFilterScreen(const std::string& name, DeclarativeUI::IParameterControllerGenerator* generator,
                     const std::vector<int>& paramIds, bool withQ);
    static std::unique_ptr<DeclarativeUI::SmartComponent> Create(
        const DeclarativeUI::ComponentCreation& creation);

    void ComputeResponse(Frequencies frequencies, Response out) override;
    void OnFilterParameterChanged(int paramId, bool& changed) override;
    int GetHorizontalDragParamId() override { return Entry(kFrequencyEdit); }
    int GetVerticalDragParamId() override { return Entry(kFeedbackEdit); }
    float GetFeedback() const { return mFeedback; }

private:
    MappingTools::MappedRange mFrequencyRange;
    float mFrequency = 0.0f;
    MappingTools::MappedRange mFeedbackRange;
    float mFeedback = 0.0f;
    bool mWithQ;
    bool mFeedforward = false;
};

// "filterscreen_formant": entries 4 formant shift, 5 its edit (horizontal drag), 6 Q factor, 7
// its edit (vertical drag), 8 vowel position (0 .. 4 across five vowels). Until the shift and the
// Q factor report, the zero line.
class FormantFilterScreen : public IFilterScreen {
public:
    enum Own { kShift = 4, kShiftEdit, kQFactor, kQFactorEdit, kVowel };

    using IFilterScreen::IFilterScreen;
    static std::unique_ptr<DeclarativeUI::SmartComponent> Create(
        const DeclarativeUI::ComponentCreation& creation);

    void ComputeResponse(Frequencies frequencies, Response out) override;
    void OnFilterParameterChanged(int paramId, bool& changed) override;
    int GetHorizontalDragParamId() override { return Entry(kShiftEdit); }
    int GetVerticalDragParamId() override { return Entry(kQFactorEdit); }

private:
    float mShift = 0.0f;
    float mQFactor = 0.0f;
    float mVowel = 0.0f;
};

// "filterscreen_phaser": entry 4 the number of stages (index k: 2k + 2), also edited by the
// vertical drag; without it the slot "SetOrder" takes the number of stages as given.
class PhaserFilterScreen : public IFilterScreen {
public:
    PhaserFilterScreen(const std::string& name, DeclarativeUI::IParameterControllerGenerator* generator,
                       const std::vector<int>& paramIds);
    static std::unique_ptr<DeclarativeUI::SmartComponent> Create(
        const DeclarativeUI::ComponentCreation& creation);

    void ComputeResponse(Frequencies frequencies, Response out) override;
    void OnFilterParameterChanged(int paramId, bool& changed) override;
    int GetVerticalDragParamId() override { return Entry(4); }
    int GetStages() const { return mStages; }

private:
    int mStages = 0;
};

// "filterscreen_ripple": the normalised phase delay of an all-pass at the cutoff, top 1; the
// element's "dB-scale-min" and "dB-scale-max" give its axis.
class RippleFilterScreen : public IFilterScreen {
public:
    using IFilterScreen::IFilterScreen;
    static std::unique_ptr<DeclarativeUI::SmartComponent> Create(
        const DeclarativeUI::ComponentCreation& creation);

    void ComputeResponse(Frequencies frequencies, Response out) override;
    void OnFilterParameterChanged(int, bool&) override {}
};

// "filterscreen_rage": a resonant four-pole low-pass whose drive (entry 4, 0.001 .. 0.99) adds
// copies at the harmonics of the cutoff.
class RageFilterScreen : public IFilterScreen {
public:
    using IFilterScreen::IFilterScreen;
    static std::unique_ptr<DeclarativeUI::SmartComponent> Create(
        const DeclarativeUI::ComponentCreation& creation);

    void ComputeResponse(Frequencies frequencies, Response out) override;
    void OnFilterParameterChanged(int paramId, bool& changed) override;
    float GetDrive() const { return mDrive; }

private:
    float mDrive = 0.0f;
};

// "filterscreen_reverb": eight damped combs sized by the cutoff, then a low shelf; entry 4 the
// damping.
class ReverbFilterScreen : public IFilterScreen {
public:
    using IFilterScreen::IFilterScreen;
    static std::unique_ptr<DeclarativeUI::SmartComponent> Create(
        const DeclarativeUI::ComponentCreation& creation);

    void ComputeResponse(Frequencies frequencies, Response out) override;
    void OnFilterParameterChanged(int paramId, bool& changed) override;

private:
    float mDamping = 0.0f;
    float mShelfAmount = 0.0f;
};

}  // namespace Velmara::JuceVelmaraLib
