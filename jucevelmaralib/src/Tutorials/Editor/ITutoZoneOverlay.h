#pragma once

#include "jucevelmaralib/src/Tutorials/Editor/TutoEditorRecords.h"

#include <vector>

namespace Velmara::JuceVelmaraLib::TutoEditor {

// What the editor's controller uses of the zone overlay (`TutoZoneSelection`): the zones it
// draws and edits, its GUI scale, and whether it shows.
class ITutoZoneOverlay {
public:
    virtual ~ITutoZoneOverlay() = default;

    // Replaces the zones on the overlay (the edits made so far are dropped).
    virtual void SetZones(const std::vector<TutoZone>& zones) = 0;
    // The zones as drawn and edited now.
    virtual const std::vector<TutoZone>& GetZones() const = 0;
    // The GUI scale of the zones' display rectangles.
    virtual float GetZoneScale() const = 0;
    virtual void ShowOverlay(bool shown) = 0;
    // The overlay as a GUI component, for telling its deletion apart.
    virtual const DeclarativeUI::SmartComponent* GetOverlayComponent() const = 0;
};

}  // namespace Velmara::JuceVelmaraLib::TutoEditor
