#pragma once

#include "jucevelmaralib/src/SmartComponent/ActionRegistries.h"
#include "jucevelmaralib/src/SmartComponent/ISmartComponentListener.h"
#include "jucevelmaralib/src/SmartComponent/Timer.h"
#include "jucevelmaralib/src/UIBuilder/ActionFactory.h"
#include "jucevelmaralib/src/actions/FunctionGenerator/FunctionSequence.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Velmara::JuceVelmaraLib {

// The "function-generator" action: from its creation on, every "increment-time" ms it writes the
// next value of a periodic function ("function-type", over "function-time" ms, between "min-val"
// and "max-val", "reverse") to its first parameter. An optional second parameter sets the
// function time, from "increment-time" (value 0) to "max-time" (value 1). Message thread only.
class FunctionGenerator : public ActionRegistries,
                          public DeclarativeUI::IViewControlled,
                          public DeclarativeUI::ISmartComponentListener {
public:
    struct Settings {
        int functionTimeMs = 0;
        int incrementTimeMs = 1;
        int maxTimeMs = 10000;
        FunctionShape shape;
    };

    // More than two parameters throw CException.
    FunctionGenerator(const std::string& title, DeclarativeUI::IParameterControllerGenerator* generator,
                      const std::vector<int>& paramIds, const Settings& settings,
                      std::function<float()> random);
    ~FunctionGenerator() override;

    // Reads the settings; every fault of theirs throws CException. Random values come from JUCE's
    // shared generator.
    static std::unique_ptr<FunctionGenerator> Create(const DeclarativeUI::ActionCreation& creation);
    static Settings ReadSettings(const DeclarativeUI::ActionCreation& creation);

    void UpdateViewFromModel(std::uint32_t) override {}
    void TimerTick();
    const FunctionSequence& GetSequence() const { return mSequence; }

private:
    int PeriodTicks();

    Settings mSettings;
    std::vector<int> mParamIds;
    FunctionSequence mSequence;
    Timer mTimer;
};

}  // namespace Velmara::JuceVelmaraLib
