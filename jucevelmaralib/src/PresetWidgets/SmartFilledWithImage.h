#pragma once

#include "jucevelmaralib/src/PresetWidgets/SmartFilledComponent.h"

#include <map>
#include <memory>
#include <string>

namespace Velmara::JuceVelmaraLib {

// A filter grid whose items show their value's picture from the filter set above their text
// (element "smartfilledwithimage": the grid's attributes, "image-horizontal-padding" and
// "image-top-padding" (expressions, 15 by default) and "image-corner" (0)). Items are Tab stops.
class SmartFilledWithImage : public SmartFilledComponent {
public:
    struct ImageMargins {
        int horizontal = 15;
        int top = 15;
        int corner = 0;
    };

    static std::unique_ptr<DeclarativeUI::SmartComponent> Create(
        const DeclarativeUI::ComponentCreation& creation);
    static ImageMargins ReadMargins(const DeclarativeUI::ComponentCreation& creation);

    SmartFilledWithImage(const std::string& name, Attributes attributes, ImageMargins margins);

    void DecorateItem(EditableButton& item, const std::string& name, bool selected, bool available) override;
    void PlaceItemExtras(int index) override;

    // The picture shown on the item at the position, or null.
    DeclarativeUI::SmartComponent* GetImage(int index) const;

private:
    DeclarativeUI::SmartComponent& ImageOf(EditableButton& item, const std::string& imageName);
    void PlaceImage(EditableButton& item, DeclarativeUI::SmartComponent& image);

    ImageMargins mMargins;
    std::map<const EditableButton*, std::unique_ptr<DeclarativeUI::SmartComponent>> mImages;
};

}  // namespace Velmara::JuceVelmaraLib
