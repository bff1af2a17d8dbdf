#pragma once

#include "jucevelmaralib/src/DeclarativeUI/IViewControlled.h"
#include "jucevelmaralib/src/SmartComponent/SmartComponent.h"
#include "jucevelmaralib/src/UIBuilder/ComponentFactory.h"

#include <memory>
#include <string>
#include <vector>

namespace Velmara::Gallery {

// The parts of a multi-part instrument, in place of the sound engine the gallery lacks (element
// "gallery-preset-parts", invisible): its bound path parameters ("multiple_params", part 0 first)
// hold the preset file loaded on each part. The slot "LoadPresetOnPart" (path, part), which a
// preset drop target's "SlotToLoad" reaches, reads the file as a preset and, when it reads, records
// it on that part (the parameter's listeners told); a part without a parameter or a file that is
// no preset leaves the parts as they were and is logged on "gallery".
class GalleryPresetParts : public JuceVelmaraLib::DeclarativeUI::SmartComponent,
                           public JuceVelmaraLib::DeclarativeUI::IViewControlled {
public:
    GalleryPresetParts(const std::string& name,
                       JuceVelmaraLib::DeclarativeUI::IParameterControllerGenerator* generator,
                       const std::vector<int>& partParamIds);

    static std::unique_ptr<JuceVelmaraLib::DeclarativeUI::SmartComponent> Create(
        const JuceVelmaraLib::DeclarativeUI::ComponentCreation& creation);

    void UpdateViewFromModel(std::uint32_t) override {}
    // True when the preset was recorded on the part.
    bool LoadPresetOnPart(const std::string& path, int part);

private:
    std::vector<int> mPartParamIds;
};

}  // namespace Velmara::Gallery
