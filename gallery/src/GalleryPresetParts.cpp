/*
 * Puts preset files on the numbered parts of an instrument by writing each file's path into the
 * parameter bound to that part. Create takes the parameter ids and their generator from the markup
 * node, and the constructor offers the loading as a slot. A load checks the part number, the file
 * and the controller in that order, and writes only when all three hold.
 */
#include "gallery/src/GalleryPresetParts.h"

#include "jucevelmaralib/src/DeclarativeUI/ParametersAttributes.h"
#include "jucevelmaralib/src/Preset/PresetData.h"

#include "basictools/log/CLog.h"

#include <filesystem>

namespace Velmara::Gallery {

GalleryPresetParts::GalleryPresetParts(
    const std::string& name, JuceVelmaraLib::DeclarativeUI::IParameterControllerGenerator* generator,
    const std::vector<int>& partParamIds)
    : SmartComponent(name), IViewControlled(generator, partParamIds, this), mPartParamIds(partParamIds)
{
    // The slot returns nothing, so a caller through it learns of a refusal only from the log.
    RegisterSlot<void(const std::string&, int)>(
        "LoadPresetOnPart", [this](const std::string& path, int part) { LoadPresetOnPart(path, part); });
}

std::unique_ptr<JuceVelmaraLib::DeclarativeUI::SmartComponent> GalleryPresetParts::Create(
    const JuceVelmaraLib::DeclarativeUI::ComponentCreation& creation)
{
    JuceVelmaraLib::DeclarativeUI::ParametersAttributes attributes;
    JuceVelmaraLib::DeclarativeUI::ReadParametersAttributes(creation.node, attributes, creation.title,
                                                            creation.shared);
    return std::make_unique<GalleryPresetParts>(creation.title, attributes.builder, attributes.paramIds);
}

bool GalleryPresetParts::LoadPresetOnPart(const std::string& path, int part)
{
    // The negative test comes first because the cast would turn -1 into a huge index. With four
    // ids, parts 0 to 3 pass.
    if (part < 0 || static_cast<std::size_t>(part) >= mPartParamIds.size()) {
        LOG_WARNING("gallery", GetName(), ": no part ", part, " to load ", path, " on");
        return false;
    }
    JuceVelmaraLib::PresetData preset;
    // The preset is read only to prove the file is one and to get its name for the log; the part
    // receives the path.
    if (!JuceVelmaraLib::PresetData::ReadPresetFile(std::filesystem::u8path(path), preset, 0)) {
        LOG_WARNING("gallery", GetName(), ": ", path, " is no preset");
        return false;
    }
    JuceVelmaraLib::IParameterController* controller =
        GetParamController(mPartParamIds[static_cast<std::size_t>(part)]);
    if (controller == nullptr)
        return false;
    // The value is the path's bytes with their count, without a terminating null.
    controller->SetRawValue(path.data(), static_cast<std::uint32_t>(path.size()), true);
    LOG_INFO("gallery", GetName(), ": ", preset.id.name, " loaded on part ", part);
    return true;
}

}  // namespace Velmara::Gallery
