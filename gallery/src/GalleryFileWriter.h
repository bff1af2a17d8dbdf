#pragma once

#include "jucevelmaralib/src/SmartComponent/SmartComponent.h"
#include "jucevelmaralib/src/UIBuilder/ComponentFactory.h"

#include <memory>
#include <string>

namespace Velmara::Gallery {

// The gallery's answer to a browser that asks for a file to be written (element
// "gallery-file-writer", invisible): its slot "WriteFile" writes a small placeholder file at the
// path it is given, replacing an existing one atomically. A file that cannot be written is logged
// on "gallery".
class GalleryFileWriter : public JuceVelmaraLib::DeclarativeUI::SmartComponent {
public:
    explicit GalleryFileWriter(const std::string& name);

    static std::unique_ptr<JuceVelmaraLib::DeclarativeUI::SmartComponent> Create(
        const JuceVelmaraLib::DeclarativeUI::ComponentCreation& creation);

    bool RegisterSlotOnDemand(const std::string& name) override;
    // True when the file was written.
    static bool WriteFile(const std::string& path);
};

}  // namespace Velmara::Gallery
