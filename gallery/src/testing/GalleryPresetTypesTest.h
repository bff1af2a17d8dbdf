#pragma once

// Test support of the gallery: the preset browser page under the X server's pointer, over the
// gallery's fixture library, with its types grid opened by its button and its types and subtypes
// clicked by the pointer.

#include "gallery/src/testing/FilterGridTestSupport.h"
#include "gallery/src/testing/GalleryPointerTest.h"

#include "jucevelmaralib/src/PresetWidgets/EditableButton.h"
#include "jucevelmaralib/src/PresetWidgets/PresetsResultList.h"
#include "jucevelmaralib/src/PresetWidgets/SmartFilledTypes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Velmara::Gallery::Testing {

class GalleryPresetTypesTest : public GalleryPointerTest {
protected:
    GalleryPresetTypesTest() : GalleryPointerTest("Preset browser page") {}

    JuceVelmaraLib::PresetsResultList& List()
    {
        return dynamic_cast<JuceVelmaraLib::PresetsResultList&>(PageComponent("PRL Body"));
    }
    JuceVelmaraLib::SmartFilledTypes& Types()
    {
        return dynamic_cast<JuceVelmaraLib::SmartFilledTypes&>(PageComponent("Type Filter"));
    }
    // The names the list shows, top to bottom.
    std::vector<std::string> Listed()
    {
        std::vector<std::string> names;
        for (int row = 0; row < List().GetRowCount(); ++row)
            names.push_back(List().GetCellText(row, 0));
        return names;
    }
    // The types grid opened by its button.
    void OpenTypes()
    {
        ASSERT_TRUE(PointerClick(PageComponent("Types Filter Button"))) << PointerState();
        ASSERT_TRUE(RunUntil([this] { return Types().isShowing(); }));
    }
    // A click of the pointer on the subtype under its type.
    void ClickSubtype(const std::string& type, const std::string& subtype)
    {
        JuceVelmaraLib::SmartFilledComponent* grid = Types().GetSubtypeGrid(type);
        ASSERT_NE(grid, nullptr) << type;
        ASSERT_TRUE(PointerClick(GridItem(*grid, subtype))) << PointerState();
    }
    // A click of the pointer on the type above its subtypes.
    void ClickType(const std::string& type)
    {
        JuceVelmaraLib::EditableButton& item = GridItem(Types(), type);
        PointerTo(item, {item.getWidth() / 2, 10});
        ClickPointer();
    }
};

}  // namespace Velmara::Gallery::Testing
