/*
 * Finds a signal or slot name in a table and registers just that one entry, so an entry point of
 * the browser comes into being when its name is first asked for. Names outside the tables go on to
 * ATopLevelComponent, whose answer is returned unchanged. The slot entries adapt the arguments of
 * a signal to the browser's own methods, for example by adding fixed flags or turning an int into
 * a bool.
 */
#include "jucevelmaralib/src/SampleBrowser/SampleBrowser.h"

#include "jucevelmaralib/src/SampleBrowser/SampleBrowserModel.h"
#include "jucevelmaralib/src/SampleBrowser/SampleBrowserSignals.h"

#include <functional>

namespace Velmara::JuceVelmaraLib {

// What gets registered is the address of a member of *mSignals, so that object has to stay in
// place for as long as the signals can be looked up by name.
bool SampleBrowser::RegisterSignalOnDemand(const std::string& name)
{
    SampleBrowserSignals& s = *mSignals;
    // These lambdas hold name and s by reference, which is sound only because the chosen one runs
    // before this method returns.
    const std::map<std::string, std::function<void()>> signals = {
        {"FileNameChanged", [&] { RegisterSignal(name, &s.fileNameChanged); }},
        {"FileNameChangedOnIdx", [&] { RegisterSignal(name, &s.fileNameChangedOnIdx); }},
        {"OpenFolderNavigator", [&] { RegisterSignal(name, &s.openFolderNavigator); }},
        {"OpenFileNavigator", [&] { RegisterSignal(name, &s.openFileNavigator); }},
        {"RemovedSample", [&] { RegisterSignal(name, &s.removedSample); }},
        {"RemovedFolder", [&] { RegisterSignal(name, &s.removedFolder); }},
        {"SwitchedToFactoryBankList", [&] { RegisterSignal(name, &s.switchedToFactoryBankList); }},
        {"AdditionalDisplaySelected", [&] { RegisterSignal(name, &s.additionalDisplaySelected); }},
    };
    const auto found = signals.find(name);
    if (found == signals.end())
        return ATopLevelComponent::RegisterSignalOnDemand(name);
    found->second();
    return true;
}

bool SampleBrowser::RegisterSlotOnDemand(const std::string& name)
{
    using Text = const std::string&;
    // Two lifetimes meet here: the outer lambdas use the local name and run at once, while the
    // inner ones are handed to RegisterSlot and so capture nothing but this.
    const std::map<std::string, std::function<void()>> slots = {
        {"AddFolder", [&] { RegisterSlot<void(Text)>(name, [this](Text path) { AddFolder(path, true); }); }},
        {"AddSample",
         [&] { RegisterSlot<void(Text)>(name, [this](Text path) { AddSample(path, true, true); }); }},
        {"AddSamples", [&] { RegisterSlot<void(Text)>(name, [this](Text text) { AddSamples(text); }); }},
        {"AddMultipleSamples",
         [&] { RegisterSlot<void(Text)>(name, [this](Text text) { AddMultipleSamples(text); }); }},
        {"LoadPrevious", [&] { RegisterSlot<void()>(name, [this] { LoadRelative(-1); }); }},
        {"LoadNext", [&] { RegisterSlot<void()>(name, [this] { LoadRelative(1); }); }},
        {"LoadingFailed", [&] { RegisterSlot<void()>(name, [this] { ShowLoadingFailed({}); }); }},
        {"LoadInSampleRoot",
         [&] { RegisterSlot<void(Text)>(name, [this](Text text) { LoadInSampleRoot(text); }); }},
        {"ViewFactoryBankList",
         [&] { RegisterSlot<void(int)>(name, [this](int value) { OnViewFactoryBankList(value > 0); }); }},
        {"AdditionalParamTrigger",
         [&] {
             // In the factory view 1 writes 0.0 and 0 writes 1.0; outside it both write 1.0.
             RegisterSlot<void(int)>(
                 name, [this](int value) { SetAdditionalValue(value != 0 && mFactoryView ? 0.0f : 1.0f); });
         }},
        {"FactoryButtonClicked",
         [&] {
             RegisterSlot<void()>(name, [this] {
                 SetAdditionalValue(mFactoryBankList->GetSelectedName() == mSettings.defaultBank ? 0.0f
                                                                                                 : 1.0f);
             });
         }},
    };
    const auto found = slots.find(name);
    if (found == slots.end())
        return ATopLevelComponent::RegisterSlotOnDemand(name);
    found->second();
    return true;
}

// Takes "bank/sample", such as "Drums/kick", and ignores text that doesn't split into exactly two
// pieces. The bank goes first because the second call gets the sample's name alone, with no bank
// in it.
void SampleBrowser::LoadInSampleRoot(const std::string& text)
{
    const std::vector<std::string> pieces = SampleBrowserModel::SplitNonEmpty(text, '/');
    if (pieces.size() != 2)
        return;
    OnBankSelected(pieces[0], true);
    OnSampleChosen(pieces[1], pieces[1] == mSettings.defaultSample);
}

}  // namespace Velmara::JuceVelmaraLib
