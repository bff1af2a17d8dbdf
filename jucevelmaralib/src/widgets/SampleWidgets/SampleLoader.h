#pragma once

#include "jucevelmaralib/src/DeclarativeUI/IViewControlledWithParamList.h"
#include "jucevelmaralib/src/widgets/SampleWidgets/ISampleLoader.h"

#include <memory>
#include <string>
#include <vector>

namespace Velmara::JuceVelmaraLib {

// The sample-loading button (element "sampleloader"): puts files into the slot of its titled
// parameter "sample-object" (required; the main "param" is taken as it when given) and writes the
// file's short name into "sample-short-name" (optional, a fixed-length text). Reads the button's
// toggle and icon attributes, "show-message-popup" (true), "max-duration" and "min-duration"
// (milliseconds, no limit and 0). Besides its base's, slots "ClearIfMatchCurrent" and
// "ClearIfMatchCurrentFolder" (path: empties the slot when it holds that file, or a file of that
// folder) and "ClearIfMatchAny", "ClearIfMatchAnyFolder" (the same for every slot of the manager);
// signals "SampleNameLoaded" and "SampleNameLoadedNoExt" (the file name with and without extension).
class SampleLoader : public ISampleLoader, public DeclarativeUI::IViewControlledWithParamList {
public:
    enum Role : std::size_t { kSampleObject = 0, kSampleShortName = 1 };

    // A missing sample parameter throws the required-parameter CException.
    SampleLoader(const std::string& name, bool toggleable, ISamplesManager* manager,
                 DeclarativeUI::IParameterControllerGenerator* generator,
                 const DeclarativeUI::ParamList& params);

    static std::unique_ptr<DeclarativeUI::SmartComponent> Create(
        const DeclarativeUI::ComponentCreation& creation);

    // A slot whose file went missing shows its error from the start.
    void UpdateAfterChildrenLoading() override;
    void LoadFile(const std::string& path) override;
    void OnSampleChanged(int paramId, int status, const std::string& path) override;
    // The loader shows nothing of its parameters.
    void UpdateViewFromModel(std::uint32_t /*paramId*/) override {}

private:
    static std::vector<std::string> RoleNames();
    void ReadAttributes(const XmlNode& node, DeclarativeUI::SShared& shared);
    void RegisterSlots();
    void LoadSampleForParam(const std::string& path, int paramId);
    void EmitNames(const std::string& path);
    void WriteShortName(const std::string& path);
    // Empties the parameter's slot when the path names its file, or a folder holding it.
    void ClearIfMatch(const std::string& path, bool folder, int paramId);
    void ClearIfMatchAny(const std::string& path, bool folder);

    int mSampleParamId;
    boost::signals2::signal<void(const std::string&)> mSampleNameLoaded;
    boost::signals2::signal<void(const std::string&)> mSampleNameLoadedNoExt;
};

}  // namespace Velmara::JuceVelmaraLib
