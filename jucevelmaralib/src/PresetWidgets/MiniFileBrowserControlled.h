#pragma once

#include "jucevelmaralib/src/PresetWidgets/MiniFileBrowser.h"

#include "jucevelmaralib/src/DeclarativeUI/IViewControlled.h"

#include <string>
#include <vector>

namespace Velmara::JuceVelmaraLib {

// The compact file browser bound to two data parameters, so that the current file's path
// ("file-path") and name ("file-name") are parameter values and travel with the preset. Either may
// be unbound (id -1): that part then works as in the plain browser. A chosen file is written into
// "file-path"; the browser follows the parameter, not its own choice.
class MiniFileBrowserControlled : public MiniFileBrowser, public DeclarativeUI::IViewControlled {
public:
    // A bound parameter that is not a data parameter throws CException.
    MiniFileBrowserControlled(const std::string& name,
                              DeclarativeUI::IParameterControllerGenerator* generator, int pathParamId,
                              int nameParamId, std::vector<MenuEntry> entries,
                              std::vector<std::string> extensions, std::string emptySelectionText);
    ~MiniFileBrowserControlled() override;

    void SelectFile(const std::string& path) override;
    void ShowFileName(const std::string& name) override;
    void UpdateViewFromModel(std::uint32_t paramId) override;

    int GetPathParamId() const { return mPathId; }

private:
    void RequireData(int paramId, const char* what);

    int mPathId;
    int mNameId;
};

}  // namespace Velmara::JuceVelmaraLib
