/*
 * Turns the sample files of a folder into rows and passes the user's choices to an Owner. Create
 * configures the list from its node and predefined style, Populate makes the rows, LayoutItems
 * stacks them, and Draw takes its separator lines from the bounds set there. The owner may be
 * null, in which case its notifications are skipped while keys and focus are still handled.
 */
#include "jucevelmaralib/src/SampleBrowser/SampleList.h"

#include "jucevelmaralib/src/SampleBrowser/SampleBrowserModel.h"

#include "jucevelmaralib/src/UIBuilder/ComponentFactory.h"

#include "declarativecore/SShared.h"
#include "declarativecore/XMLUtils.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <limits>

namespace Velmara::JuceVelmaraLib {

std::unique_ptr<DeclarativeUI::SmartComponent> SampleList::Create(
    const DeclarativeUI::ComponentCreation& creation)
{
    auto list = std::make_unique<SampleList>(creation.title);
    list->ReadListAttributes(creation.node, creation.shared);
    const XmlNode* style = creation.shared.GetPredefinedStyleNode(&creation.node);
    list->mItemHeight = static_cast<float>(GetBoundedNumberAttribute(&creation.node, style, "item-height",
                                                                     creation.shared.numericConstants, 30.0,
                                                                     std::numeric_limits<double>::max()));
    list->mAcceptedExtensions = SampleBrowserModel::ParseWildcard(
        GetStyledStringAttribute(&creation.node, "wildcard", style, "*.wav"));
    list->SetSampleType(GetStyledStringAttribute(&creation.node, "sample-type", style, "sample"));
    return list;
}

void SampleList::Populate(bool fixedRows, bool withDefaultRow)
{
    // The row for no sample is added before the files. ItemChosen passes its IsDefaultRow flag on
    // as the owner's clear argument.
    if (withDefaultRow)
        AddRow(std::make_unique<SampleBrowserItem>(mDefaultRowName, true, false, Style(), true), false);
    for (const std::string& path : SampleBrowserModel::ListSampleFiles(GetRootFolder(), mAcceptedExtensions))
        AddRow(std::make_unique<SampleBrowserItem>(path, fixedRows, false, Style(), false), true);
}

int SampleList::LayoutItems()
{
    Style().showExtension = false;
    // Truncated once and then multiplied by the index, so rows touch without gaps: at scale 1.25 a
    // height of 30 gives 37, and row 2 starts at 74.
    const int h = static_cast<int>(std::trunc(GetScaleFactor() * mItemHeight));
    const int width = static_cast<int>(std::trunc(0.969 * getWidth()));
    for (int i = 0; i < GetRowCount(); ++i) {
        SampleBrowserItem& row = *GetRow(i);
        row.setBounds(0, i * h, width, h);
        row.SetText(SampleBrowserItem::ShownText(row.GetName(), false));
        row.ApplyStyle(GetItemStyle());
    }
    // One row height more than the rows take: three rows of 37 give 148, and an empty list still
    // gives 37.
    return h * (GetRowCount() + 1);
}

void SampleList::ItemChosen(SampleBrowserItem* item)
{
    // The item must not be null; it is used again after the owner has been told.
    if (mOwner)
        mOwner->OnSampleChosen(item->GetName(), item->IsDefaultRow());
    ScrollToAndFocus(*item);
}

void SampleList::RemoveItemConfirmed(const std::string& path)
{
    if (mOwner)
        mOwner->OnSampleRemoveConfirmed(path);
}

std::string SampleList::GetRemoveConfirmationText(const std::string& path)
{
    const std::string& type = GetSampleType();
    return "Are you sure you want to delete " + type + " " + std::filesystem::path(path).stem().string() +
           " ? This will affect all presets using this " + type + ".\nIf this " + type +
           " was used in the current preset, it will be removed as well.";
}

// Left and Return count as handled even without an owner or a selected row, so they do not travel
// on to the parent component.
bool SampleList::keyPressed(const juce::KeyPress& key)
{
    if (HandleUpDown(key))
        return true;
    if (key == juce::KeyPress::leftKey) {
        if (mOwner)
            mOwner->FocusBankList();
        return true;
    }
    if (key != juce::KeyPress::returnKey)
        return false;
    if (mOwner && GetRow(GetSelectedIndex()))
        mOwner->CloseBrowser(GetSelectedName());
    return true;
}

void SampleList::Draw(juce::Graphics& g)
{
    if (GetRowCount() == 0)
        return;
    const float t = OwnBorderThickness();
    const int selected = GetSelectedIndex();
    const auto colourAt = [&](bool highlighted) {
        return highlighted ? GetItemStyle().selectedTextColour : GetItemStyle().textColour;
    };
    for (int i = 0; i < GetRowCount(); ++i) {
        const juce::Rectangle<float> row = GetRow(i)->getBounds().toFloat();
        // Row i's top line also closes row i - 1, so selecting row 2 colours the lines of rows 2
        // and 3. The check for selected >= 0 keeps -1 from colouring row 0.
        g.setColour(colourAt(i == selected || (selected >= 0 && i == selected + 1)));
        g.fillRect(row.withHeight(t));
    }
    // The last row has no successor to draw its lower edge.
    const juce::Rectangle<float> last = GetRow(GetRowCount() - 1)->getBounds().toFloat();
    g.setColour(colourAt(selected == GetRowCount() - 1));
    g.fillRect(last.withY(last.getBottom()).withHeight(t));
}

}  // namespace Velmara::JuceVelmaraLib
