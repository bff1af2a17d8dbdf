#pragma once

// The screens of second-order filters and of filters built from such sections.

#include "jucevelmaralib/src/widgets/ShapeScreens/filterScreen/IFilterScreen.h"

namespace Velmara::JuceVelmaraLib {

// "filterscreen_multimode": a low-pass, high-pass, band-pass, notch (dB) or all-pass (phase) of
// one to three sections, or a first-order slope. Entries 4 mode (the 17 modes "eLP6" ..
// "eAllPass36"), 5 kind, 6 slope. "with-q" takes the resonance as Q; otherwise it maps to
// 0.5 .. 15. "mode" sets the first mode; with "slotModeOnly" entry 4 is ignored and the slot
// "SetMode" (a mode name) chooses it. An unknown "mode" throws "Unknown filter mode <name>".
class MultiModeBiquadScreen : public IFilterScreen {
public:
    enum Own { kMode = 4, kKind, kSlope };

    MultiModeBiquadScreen(const std::string& name, DeclarativeUI::IParameterControllerGenerator* generator,
                          const std::vector<int>& paramIds, bool withQ, bool slotModeOnly);
    static std::unique_ptr<DeclarativeUI::SmartComponent> Create(
        const DeclarativeUI::ComponentCreation& creation);

    void SetModeByName(const std::string& name);
    // Sets the mode and the kind and slope it stands for; false when it was the mode already.
    bool SetModeIndex(int index);
    void ComputeResponse(Frequencies frequencies, Response out) override;
    void OnFilterParameterChanged(int paramId, bool& changed) override;

    int GetModeIndex() const { return mMode; }
    BiquadKind GetKind() const { return mKind; }
    int GetSlope() const { return mSlope; }

private:
    float Q() const;

    int mMode = 1;
    BiquadKind mKind = BiquadKind::LowPass;
    int mSlope = 0;
    MappingTools::MappedRange mQRange;
    bool mWithQ;
    bool mSlotModeOnly;
};

// "filterscreen_sev": the state-variable filter. Entry 4 below 0.175 selects the band-pass
// output, above it morphs from low-pass through notch to high-pass. Without entry 4 the slot
// "SetMode" takes "lp", "hp", "notch" or "bp".
class SevFilterScreen : public IFilterScreen {
public:
    SevFilterScreen(const std::string& name, DeclarativeUI::IParameterControllerGenerator* generator,
                    const std::vector<int>& paramIds);
    static std::unique_ptr<DeclarativeUI::SmartComponent> Create(
        const DeclarativeUI::ComponentCreation& creation);

    void ComputeResponse(Frequencies frequencies, Response out) override;
    void OnFilterParameterChanged(int paramId, bool& changed) override;
    bool IsBandPass() const { return mBandPass; }
    float GetMorph() const { return mMorph; }

private:
    void SetShape(bool bandPass, float morph, bool& changed);

    bool mBandPass = false;
    float mMorph = 0.0f;
};

// "filterscreen_rk20": entry 4 mode "eHP6" or "eLP12" (the slot "SetMode" without it); the
// resonance maps to Q 0.1 .. 15.
class Rk20FilterScreen : public IFilterScreen {
public:
    Rk20FilterScreen(const std::string& name, DeclarativeUI::IParameterControllerGenerator* generator,
                     const std::vector<int>& paramIds);
    static std::unique_ptr<DeclarativeUI::SmartComponent> Create(
        const DeclarativeUI::ComponentCreation& creation);

    void ComputeResponse(Frequencies frequencies, Response out) override;
    void OnFilterParameterChanged(int paramId, bool& changed) override;
    int GetModeIndex() const { return mMode; }

private:
    int mMode = 1;
    MappingTools::MappedRange mQRange;
};

// "filterscreen_surgeon": entry 4 mode "eLP", "eHP", "eNotch", "eBP" (the slot "SetMode" without
// it), 5 the width shown (5 .. 50 for the notch, 70 .. 200 for the band-pass), 6 the width a
// vertical drag edits in those two modes; the other modes have no vertical drag.
class SurgeonFilterScreen : public IFilterScreen {
public:
    enum Own { kMode = 4, kWidthDisplay, kWidthEdit };

    SurgeonFilterScreen(const std::string& name, DeclarativeUI::IParameterControllerGenerator* generator,
                        const std::vector<int>& paramIds);
    static std::unique_ptr<DeclarativeUI::SmartComponent> Create(
        const DeclarativeUI::ComponentCreation& creation);

    void ComputeResponse(Frequencies frequencies, Response out) override;
    void OnFilterParameterChanged(int paramId, bool& changed) override;
    int GetVerticalDragParamId() override;
    int GetModeIndex() const { return mMode; }
    float GetWidth() const { return mWidth; }

private:
    bool HasWidth() const { return mMode == 2 || mMode == 3; }
    void ReadWidth(bool& changed);

    int mMode = 0;
    MappingTools::MappedRange mNotchWidth;
    MappingTools::MappedRange mBandWidth;
    float mWidth = 0.5f;
};

}  // namespace Velmara::JuceVelmaraLib
