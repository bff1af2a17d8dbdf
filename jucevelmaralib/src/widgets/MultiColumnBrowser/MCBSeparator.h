#pragma once

#include "jucevelmaralib/src/SmartComponent/SmartComponent.h"
#include "jucevelmaralib/src/UIBuilder/ComponentFactory.h"

#include <memory>
#include <string>
#include <vector>

namespace Velmara::JuceVelmaraLib {

// A line between the rows of a multi-column browser's column (element "MCBItemseparator"), or,
// with "is-vertical" true, between the items of one row of a column of several sub-columns.
// "list-names" (";"-separated) names the columns it serves; the declared one is a template that the
// columns copy after each row that needs one.
class MCBSeparator : public DeclarativeUI::SmartComponent {
public:
    explicit MCBSeparator(const std::string& name);

    static std::unique_ptr<DeclarativeUI::SmartComponent> Create(
        const DeclarativeUI::ComponentCreation& creation);
    void ReadExtraAttributes(const XmlNode& element, const XmlNode* style,
                             DeclarativeUI::SShared& shared) override;

    // A copy named "tmp" with this one's looks and orientation.
    std::unique_ptr<MCBSeparator> Clone() const;
    // Named after the template (and "_<row>" unless row is -1) and placed after the row.
    void ConfigureFromTemplate(const MCBSeparator& source, int row, int rowGap, int columnGap,
                               int columnsPerRow);

    const std::vector<std::string>& GetListNames() const { return mListNames; }
    bool IsVertical() const { return mVertical; }
    int GetIndex() const { return mIndex; }

private:
    std::vector<std::string> mListNames;
    int mIndex = 0;
    bool mVertical = false;
};

}  // namespace Velmara::JuceVelmaraLib
