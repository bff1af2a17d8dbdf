/*
 * Keeps the browser's current file in two data parameters. Choosing a file writes its path to the
 * path parameter, and UpdateViewFromModel brings that value back into the view through
 * SetCurrentFilePath. Each override first looks up its controller and falls back to the plain
 * browser's behaviour when that half is unbound.
 */
#include "jucevelmaralib/src/PresetWidgets/MiniFileBrowserControlled.h"

#include "basictools/core/CException.h"

namespace Velmara::JuceVelmaraLib {

MiniFileBrowserControlled::MiniFileBrowserControlled(const std::string& name,
                                                     DeclarativeUI::IParameterControllerGenerator* generator,
                                                     int pathParamId, int nameParamId,
                                                     std::vector<MenuEntry> entries,
                                                     std::vector<std::string> extensions,
                                                     std::string emptySelectionText)
    : MiniFileBrowser(name, std::move(entries), std::move(extensions), std::move(emptySelectionText)),
      IViewControlled(generator, {pathParamId, nameParamId}, this),
      mPathId(pathParamId),
      mNameId(nameParamId)
{
    RequireData(mPathId, "file path");
    RequireData(mNameId, "file name");
}

MiniFileBrowserControlled::~MiniFileBrowserControlled() = default;

void MiniFileBrowserControlled::RequireData(int paramId, const char* what)
{
    const IParameterController* controller = FindBoundController(paramId);
    // An unbound id has no controller and passes; only a controller that is bound to something
    // other than raw data is refused.
    if (controller != nullptr && !controller->IsRawData())
        VELMARA_THROW(std::string("MiniFileBrowser : ") + what + " param must be a data.");
}

void MiniFileBrowserControlled::SelectFile(const std::string& path)
{
    IParameterController* controller = FindBoundController(mPathId);
    if (controller == nullptr)
        return MiniFileBrowser::SelectFile(path);
    // The text goes in as a pointer and a length taken from path, so path has to stay alive until
    // SetValueWithSource returns.
    ParameterValueRecord record;
    record.isText = true;
    record.text = path.data();
    record.textLength = path.size();
    controller->SetValueWithSource(record, true);
}

void MiniFileBrowserControlled::ShowFileName(const std::string& name)
{
    if (FindBoundController(mNameId) == nullptr)
        return ShowName(name);
    SetParamValueFromText(mNameId, name, true);
}

void MiniFileBrowserControlled::UpdateViewFromModel(std::uint32_t paramId)
{
    const int id = static_cast<int>(paramId);
    // The controller checks matter for unbound halves: a paramId of 0xFFFFFFFF casts to -1 and
    // would otherwise equal an unbound id. The name branch calls ShowName, not ShowFileName, which
    // would write the value straight back into the parameter.
    if (IParameterController* path = FindBoundController(mPathId); path != nullptr && id == mPathId)
        SetCurrentFilePath(path->GetValueAsString());
    else if (IParameterController* name = FindBoundController(mNameId); name != nullptr && id == mNameId)
        ShowName(name->GetValueAsString());
}

}  // namespace Velmara::JuceVelmaraLib
