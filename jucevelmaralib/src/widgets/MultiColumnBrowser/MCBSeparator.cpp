/*
 * Turns a separator's XML element into a template, and makes the copies that are placed after
 * rows. ReadExtraAttributes fills the template, Clone duplicates its look, and
 * ConfigureFromTemplate then gives the copy its name, index and bounds. A copy is complete only
 * after both of those calls, in that order.
 */
#include "jucevelmaralib/src/widgets/MultiColumnBrowser/MCBSeparator.h"

#include "jucevelmaralib/src/Utils/AttributeValue.h"
#include "jucevelmaralib/src/widgets/MultiColumnBrowser/MCBColumnLayout.h"

#include "basictools/log/CLog.h"
#include "basictools/stlutils/stlutils.h"
#include "declarativecore/SShared.h"
#include "declarativecore/XMLUtils.h"

namespace Velmara::JuceVelmaraLib {

MCBSeparator::MCBSeparator(const std::string& name) : SmartComponent(name) {}

std::unique_ptr<DeclarativeUI::SmartComponent> MCBSeparator::Create(
    const DeclarativeUI::ComponentCreation& creation)
{
    return std::make_unique<MCBSeparator>(creation.title);
}

void MCBSeparator::ReadExtraAttributes(const XmlNode& element, const XmlNode* style,
                                       DeclarativeUI::SShared& shared)
{
    // Emptied first, so a second read does not keep names from an earlier one.
    mListNames.clear();
    stlutils::split(mListNames, false,
                    shared.ResolveConstants(GetStyledStringAttribute(&element, "list-names", style, "")),
                    ";");
    // An empty list is only logged: the component stays usable but names no column.
    if (mListNames.empty())
        LOG_DEBUG("GUI", "Mandatory attribute list-names not found or is empty for component : ", GetName());
    mVertical = GetStyledBoolAttribute(&element, style, "is-vertical", false, shared.numericConstants);
}

std::unique_ptr<MCBSeparator> MCBSeparator::Clone() const
{
    // The list names and the index are not copied: the clone serves no named column and has index
    // 0 until it is configured.
    auto copy = std::make_unique<MCBSeparator>("tmp");
    copy->CopyLookFrom(*this);
    copy->mVertical = mVertical;
    return copy;
}

void MCBSeparator::ConfigureFromTemplate(const MCBSeparator& source, int row, int rowGap, int columnGap,
                                         int columnsPerRow)
{
    mVertical = source.mVertical;
    mIndex = row;
    // Renamed through its "title", as the GUI renames components: both its names follow.
    SetAttributeValue(
        "title", AttributeValue(row == -1 ? source.GetName() : source.GetName() + "_" + std::to_string(row)));
    // Placement starts from the template's bounds, not from this copy's own, so configuring the
    // same copy again does not add one offset to another.
    const juce::Rectangle<int> bounds = source.getBounds();
    const MCBBox box = PlaceSeparator({bounds.getX(), bounds.getY(), bounds.getWidth(), bounds.getHeight()},
                                      GetScaleFactor(), row, mVertical, rowGap, columnGap, columnsPerRow);
    setBounds(box.x, box.y, box.w, box.h);
    repaint();
}

}  // namespace Velmara::JuceVelmaraLib
