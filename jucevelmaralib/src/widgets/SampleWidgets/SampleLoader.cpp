/*
 * Connects a sample button to the samples manager and to two parameters. Create reads the
 * attributes, builds the loader and then applies toggle, icon, popup and duration settings. Loads
 * through LoadFile and the clearing slots meet in LoadSampleForParam, which imports, sends the
 * signals, writes the short name and shows the result. Changes announced by the manager arrive in
 * OnSampleChanged instead and import nothing. The manager pointer is fetched anew for each
 * operation and may be null, in which case nothing happens.
 */
#include "jucevelmaralib/src/widgets/SampleWidgets/SampleLoader.h"

#include "jucevelmaralib/src/widgets/SampleWidgets/SampleLoading.h"

#include "declarativecore/SShared.h"
#include "declarativecore/XMLUtils.h"

#include <algorithm>
#include <filesystem>
#include <functional>
#include <limits>

namespace Velmara::JuceVelmaraLib {

namespace {

// A double holds this 32-bit maximum exactly, so the bound itself still converts back to
// std::uint32_t without overflow.
constexpr double kMaxMilliseconds = std::numeric_limits<std::uint32_t>::max();

// The element's parameters, the main "param" first under the sample role.
DeclarativeUI::ParamList LoaderParamList(DeclarativeUI::ParametersAttributes attributes,
                                         std::vector<std::string> roleNames)
{
    // The attributes came by value, so the insertions leave the caller's copy as it was. With a
    // main parameter 1 and a titled list of {3} for "sample-short-name", the ids become {1, 3} and
    // the names "sample-object", "sample-short-name". An id already at the front is not inserted
    // twice. Ids and names are matched by position, so both lists must grow together, and this
    // must precede the move of roleNames.
    std::vector<int>& ids = attributes.paramIds;
    if (attributes.paramId != -1 && (ids.empty() || ids.front() != attributes.paramId)) {
        ids.insert(ids.begin(), attributes.paramId);
        attributes.paramNames.insert(attributes.paramNames.begin(), roleNames.front());
    }
    return DeclarativeUI::MakeParamList(attributes, std::move(roleNames));
}

std::uint32_t ReadMilliseconds(const XmlNode& node, const XmlNode* style, std::string_view name,
                               const DeclarativeUI::SShared& shared, std::uint32_t defaultValue)
{
    const double value = GetBoundedNumberAttribute(&node, style, name, shared.numericConstants, defaultValue,
                                                   kMaxMilliseconds);
    // Converting a negative double to an unsigned type is undefined, so negative values become 0
    // first.
    return static_cast<std::uint32_t>(std::max(value, 0.0));
}

}  // namespace

std::vector<std::string> SampleLoader::RoleNames()
{
    return {"sample-object", "sample-short-name"};
}

// The parameter-list base is initialised before mSampleParamId, which looks its role up through
// that base. The id is fixed from then on.
SampleLoader::SampleLoader(const std::string& name, bool toggleable, ISamplesManager* manager,
                           DeclarativeUI::IParameterControllerGenerator* generator,
                           const DeclarativeUI::ParamList& params)
    : ISampleLoader(name, toggleable, manager),
      IViewControlledWithParamList(generator, this, params, RoleNames().size()),
      mSampleParamId(GetRoleParamId(CheckRequiredParam(kSampleObject)))
{
    // The signals are registered by address, so they have to stay members of this object.
    RegisterSignal("SampleNameLoaded", &mSampleNameLoaded);
    RegisterSignal("SampleNameLoadedNoExt", &mSampleNameLoadedNoExt);
    RegisterSlots();
}

std::unique_ptr<DeclarativeUI::SmartComponent> SampleLoader::Create(
    const DeclarativeUI::ComponentCreation& creation)
{
    DeclarativeUI::ParametersAttributes attributes;
    DeclarativeUI::ReadParametersAttributes(creation.node, attributes, creation.title, creation.shared);
    const ButtonToggleAttributes toggle = GetToggleAttribute(creation.node, creation.shared);
    // LoaderParamList works on a copy of the attributes; the manager may be looked up here because
    // the shared state already knows its provider.
    auto loader = std::make_unique<SampleLoader>(creation.title, toggle.toggleable,
                                                 creation.shared.GetSamplesManager(), attributes.builder,
                                                 LoaderParamList(attributes, RoleNames()));
    loader->SetToggleAttributes(toggle);
    loader->SetIconAttributes(GetIconAttribute(creation.node, creation.shared));
    loader->ReadAttributes(creation.node, creation.shared);
    return loader;
}

void SampleLoader::ReadAttributes(const XmlNode& node, DeclarativeUI::SShared& shared)
{
    const XmlNode* style = shared.GetPredefinedStyleNode(&node);
    SetShowMessagePopup(
        GetStyledBoolAttribute(&node, style, "show-message-popup", true, shared.numericConstants));
    SetDurationLimits(ReadMilliseconds(node, style, "min-duration", shared, 0),
                      ReadMilliseconds(node, style, "max-duration", shared, 0xFFFFFFFF));
}

void SampleLoader::RegisterSlots()
{
    const auto add = [this](const char* name, std::function<void(const std::string&)> action) {
        RegisterSlot<void(const std::string&)>(name, std::move(action));
    };
    // The slots capture this and read the parameter id when called, not when registered.
    add("ClearIfMatchCurrent",
        [this](const std::string& path) { ClearIfMatch(path, false, mSampleParamId); });
    add("ClearIfMatchCurrentFolder",
        [this](const std::string& path) { ClearIfMatch(path, true, mSampleParamId); });
    add("ClearIfMatchAny", [this](const std::string& path) { ClearIfMatchAny(path, false); });
    add("ClearIfMatchAnyFolder", [this](const std::string& path) { ClearIfMatchAny(path, true); });
}

void SampleLoader::UpdateAfterChildrenLoading()
{
    ISamplesManager* manager = GetSamplesManager();
    if (!manager)
        return;
    ISampleLoader::UpdateAfterChildrenLoading();
    const ISamplesManager::AudioSample sample = manager->GetSample(mSampleParamId);
    // An empty name means an empty slot, which has no file to check and so no error to show.
    if (!sample.GetName().empty())
        OnLoadResult(manager->CheckSample(sample, {}), sample.GetName());
}

void SampleLoader::LoadFile(const std::string& path)
{
    LoadSampleForParam(path, mSampleParamId);
}

void SampleLoader::OnSampleChanged(int paramId, int status, const std::string& path)
{
    // The manager reports changes of other slots too; those must not touch this button's status or
    // short name.
    if (paramId != mSampleParamId)
        return;
    OnLoadResult(status, path);
    // Written whatever the status is, unlike after an import of the loader's own, where a failure
    // leaves the short name alone.
    WriteShortName(path);
}

void SampleLoader::LoadSampleForParam(const std::string& path, int paramId)
{
    ISamplesManager* manager = GetSamplesManager();
    if (!manager)
        return;
    const int status = manager->ImportSample(path, paramId, true);
    // The signals go out before the status is looked at, so listeners hear of failed imports as
    // well, and of an emptied slot with an empty path.
    EmitNames(path);
    mSampleLoaded();
    if (status == ISamplesManager::kSuccess)
        WriteShortName(path);
    OnLoadResult(status, path);
}

void SampleLoader::EmitNames(const std::string& path)
{
    // "/S/Drums/kick.wav" is sent as "kick.wav" and "kick"; an empty path gives two empty texts.
    const std::filesystem::path file(path);
    mSampleNameLoaded(file.filename().string());
    mSampleNameLoadedNoExt(file.stem().string());
}

// The name takes exactly the parameter's current byte length.
void SampleLoader::WriteShortName(const std::string& path)
{
    const int paramId = GetRoleParamId(kSampleShortName);
    IParameterController* controller = FindBoundController(paramId);
    // The short-name parameter is optional; without a bound controller there is nothing to write.
    if (!controller)
        return;
    const std::string name = ShortSampleName(path, controller->GetRawValue().size);
    // The record points into name and does not own the text, so name has to live until the call
    // below returns.
    ParameterValueRecord record;
    record.isText = true;
    record.text = name.data();
    record.textLength = name.size();
    SetParamValueWithSource(paramId, record, false);
}

void SampleLoader::ClearIfMatch(const std::string& path, bool folder, int paramId)
{
    // A match is emptied by importing an empty path, so clearing runs through the same signals and
    // status handling as a load.
    ISamplesManager* manager = GetSamplesManager();
    if (manager && MatchesSamplePath(path, manager->GetSample(paramId).GetName(), folder))
        LoadSampleForParam({}, paramId);
}

void SampleLoader::ClearIfMatchAny(const std::string& path, bool folder)
{
    ISamplesManager* manager = GetSamplesManager();
    if (!manager)
        return;
    for (const int paramId : manager->GetSampleParamIds())
        ClearIfMatch(path, folder, paramId);
}

}  // namespace Velmara::JuceVelmaraLib
