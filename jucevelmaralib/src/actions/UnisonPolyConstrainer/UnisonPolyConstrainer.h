#pragma once

#include "jucevelmaralib/src/SmartComponent/ActionRegistries.h"
#include "jucevelmaralib/src/SmartComponent/ISmartComponentListener.h"
#include "jucevelmaralib/src/UIBuilder/ActionFactory.h"

#include <boost/signals2/signal.hpp>

#include <memory>
#include <string>
#include <vector>

namespace Velmara::JuceVelmaraLib {

class IPresetManager;

// The "unisonpolyconstrainer" action: in poly mode with unison on, keeps polyphony x unison
// voices within the largest polyphony value. Parameters ("param" list): poly mode, unison voices
// (discrete, item texts the voice counts, each at least 1), polyphony (discrete, its index picks
// a "poly-voices" entry; default 1-8, 16, 32), unison switch. When unison grows it lowers the
// polyphony and remembers it; when unison stops it puts it back. Signal "DisableItem"
// (polyphony index, 1 when unison forbids it). "invert-poly-mode": poly mode below 0.5. While
// the builder's preset manager holds the voice counts, nothing is lowered, restored or disabled.
// Message thread only.
class UnisonPolyConstrainer : public ActionRegistries,
                              public DeclarativeUI::IViewControlled,
                              public DeclarativeUI::ISmartComponentListener {
public:
    enum Param { kPolyMode, kUnisonVoices, kPolyphony, kUnisonSwitch, kParamCount };

    // Checks the parameter count and the unison parameter; every fault throws CException. The
    // preset manager (not owned) may be null.
    UnisonPolyConstrainer(const std::string& title, DeclarativeUI::IParameterControllerGenerator* generator,
                          const std::vector<int>& paramIds, IPresetManager* presets = nullptr);

    // Also checks that every polyphony item has a "poly-voices" entry.
    static std::unique_ptr<UnisonPolyConstrainer> Create(const DeclarativeUI::ActionCreation& creation);

    void UpdateViewFromModel(std::uint32_t paramId) override;

    void SetPolyVoices(std::vector<int> voices) { mPolyVoices = std::move(voices); }
    void SetInvertPolyMode(bool invert) { mInvertPolyMode = invert; }
    int GetCurrentPoly() const { return mCurrentPoly; }

private:
    void ReadUnisonVoices();
    void CheckPolyphonyItems();
    bool ReadUnison(int position, float value);
    void RestoreWantedPoly();
    void Constrain();
    void WritePolyIndex(int index);
    bool IsHeld() const;

    std::vector<int> mParamIds;
    IPresetManager* mPresets;
    std::vector<int> mPolyVoices{1, 2, 3, 4, 5, 6, 7, 8, 16, 32};
    std::vector<int> mUnisonVoices;
    bool mInvertPolyMode = false;
    bool mPolyMode = false;
    bool mUnisonActive = true;
    int mUnison = 1;
    int mCurrentPoly = 1;
    int mWantedPoly = 1;
    bool mPolyUnreported = true;
    boost::signals2::signal<void(int, int)> mDisableItem;
};

}  // namespace Velmara::JuceVelmaraLib
