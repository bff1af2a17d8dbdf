/*
 * Offers the writing of a placeholder file as a slot that is registered when asked for by name;
 * other names go to the base class.
 */
#include "gallery/src/GalleryFileWriter.h"

#include "basictools/files/AtomicFile.h"
#include "basictools/log/CLog.h"

namespace Velmara::Gallery {

GalleryFileWriter::GalleryFileWriter(const std::string& name) : SmartComponent(name) {}

std::unique_ptr<JuceVelmaraLib::DeclarativeUI::SmartComponent> GalleryFileWriter::Create(
    const JuceVelmaraLib::DeclarativeUI::ComponentCreation& creation)
{
    return std::make_unique<GalleryFileWriter>(creation.title);
}

bool GalleryFileWriter::RegisterSlotOnDemand(const std::string& name)
{
    if (name != "WriteFile")
        return SmartComponent::RegisterSlotOnDemand(name);
    // The slot returns nothing, so WriteFile's result is dropped and only the log tells of a
    // failure. WriteFile is static, so no pointer to the component is captured.
    RegisterSlot<void(const std::string&)>(name, [](const std::string& path) { WriteFile(path); });
    return true;
}

bool GalleryFileWriter::WriteFile(const std::string& path)
{
    if (WriteFileAtomicallyClearingStale(path, "gallery sample\n"))
        return true;
    LOG_ERROR("gallery", "Could not write ", path);
    return false;
}

}  // namespace Velmara::Gallery
