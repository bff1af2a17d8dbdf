#pragma once

#include "gallery/src/GalleryPresetFixture.h"
#include "jucevelmaralib/src/UIBuilder/UIBuilder.h"

#include <map>
#include <string>

namespace Velmara::Gallery {

class GalleryPresetSource;
class ParameterHost;

// The gallery's builder: widgets are bound to the host's parameters by name, the preferences are
// the given map (the chosen skin and language among them) and the preset widgets browse the presets
// of the source's library (none without a source), which the first widget asking for the preset
// manager makes. Host, map and source outlive the builder.
class GalleryBuilder : public JuceVelmaraLib::DeclarativeUI::UIBuilder {
public:
    GalleryBuilder(JuceVelmaraLib::DeclarativeUI::SmartComponent* root, ParameterHost& host,
                   std::map<std::string, std::string>& preferences, GalleryPresetSource* presets = nullptr);

    // A controller over the host's parameter; null for an id the host does not have.
    JuceVelmaraLib::IParameterController* CreateParameterController(
        std::uint32_t paramId, JuceVelmaraLib::DeclarativeUI::SmartComponent* component,
        JuceVelmaraLib::DeclarativeUI::IParameterView* view) override;
    // A widget rebound to another of the host's parameters (the quick editors' knobs) follows it.
    void ParameterControllerHook(JuceVelmaraLib::IParameterController* controller,
                                 std::int32_t paramId) override;
    // The host's id of the name; nothing for a name it does not declare.
    std::optional<std::uint32_t> GetParameterId(const std::string& name) override;
    std::string GetProductName() const override { return mProductName; }
    // Builds as the older product: its name and the compatibility option.
    void UseCompatibilityMode();
    // The preset widgets browse the source's library of that fixture.
    void UsePresetFixture(GalleryPresetFixture fixture) { mFixture = fixture; }

    // The library's manager, the library made first when no page made it yet.
    JuceVelmaraLib::IPresetManager* GetPresetManager() const override;
    JuceVelmaraLib::IPresetManager* FindPresetManager() const override;

    std::string GetPreference(const std::string& name) const override;
    void SetPreference(const std::string& name, const std::string& value) override;

private:
    ParameterHost& mHost;
    std::map<std::string, std::string>& mPreferences;
    GalleryPresetSource* mPresets;
    GalleryPresetFixture mFixture = GalleryPresetFixture::whole;
    std::string mProductName = "ToolkitGallery";
};

}  // namespace Velmara::Gallery
