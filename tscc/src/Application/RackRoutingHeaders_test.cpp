// The rack's routing page names what it routes: every source column of the matrix, a collapsed
// group's wide column included, has a header above it, and every destination row a header left of
// it, each showing its whole text.

#include "tscc/src/Application/testing/DeviceViewFixture.h"
#include "tscc/src/Application/testing/WholeTexts.h"
#include "tscc/src/gui/routing/MatrixButton.h"
#include "tscc/src/gui/routing/RoutingMatrixComponent.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace Velmara::Tessaro {
namespace {

using JuceVelmaraLib::DeclarativeUI::SmartComponent;
using ::testing::IsEmpty;

class RackRoutingHeaders : public Testing::DeviceViewFixture {
protected:
    RackRoutingHeaders() : DeviceViewFixture("TSRack16") {}

    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(DeviceViewFixture::SetUp());
        ASSERT_NO_FATAL_FAILURE(OpenPage("Audio Matrix Button", "Audio Matrix Page"));
    }

    SmartComponent& Page() const { return harness.Get("Audio Matrix Page"); }
    RoutingMatrixComponent& Matrix() const
    {
        return dynamic_cast<RoutingMatrixComponent&>(harness.Get("Audio Matrix"));
    }
    juce::Rectangle<int> OnThePage(const juce::Component& component) const
    {
        return Page().getLocalArea(&component, component.getLocalBounds());
    }

    // The page's showing components with a text, the matrix's cells left out, that the test picks.
    std::vector<SmartComponent*> Texts(const std::function<bool(juce::Rectangle<int>)>& where) const
    {
        std::vector<SmartComponent*> found;
        std::function<void(juce::Component&)> walk = [&](juce::Component& c) {
            if (&c == &Matrix())
                return;
            if (auto* smart = dynamic_cast<SmartComponent*>(&c);
                smart != nullptr && smart->isShowing() && Testing::HasText(*smart) && where(OnThePage(c)))
                found.push_back(smart);
            for (juce::Component* child : c.getChildren())
                walk(*child);
        };
        walk(Page());
        return found;
    }

    // The cells of the first destination row (one per source column) or of the first source column
    // (one per destination row), each as its place on the page.
    std::vector<juce::Rectangle<int>> Columns() const
    {
        std::vector<juce::Rectangle<int>> columns;
        for (const RoutingGroup& group : Matrix().GetModel().sourceGroups) {
            const RoutingGroup& row = Matrix().GetModel().destinationGroups.front();
            if (group.expanded)
                for (const RoutingEntry& entry : group.entries)
                    columns.push_back(
                        OnThePage(*Matrix().FindCell(entry.globalIndex, row.entries.front().globalIndex)));
            else
                columns.push_back(
                    OnThePage(*Matrix().FindSourceGroupCell(group.index, row.entries.front().globalIndex)));
        }
        return columns;
    }
    std::vector<juce::Rectangle<int>> Rows() const
    {
        std::vector<juce::Rectangle<int>> rows;
        const RoutingGroup& column = Matrix().GetModel().sourceGroups.front();
        for (const RoutingGroup& group : Matrix().GetModel().destinationGroups) {
            if (group.expanded)
                for (const RoutingEntry& entry : group.entries)
                    rows.push_back(
                        OnThePage(*Matrix().FindCell(column.entries.front().globalIndex, entry.globalIndex)));
            else
                rows.push_back(OnThePage(
                    *Matrix().FindDestinationGroupCell(column.entries.front().globalIndex, group.index)));
        }
        return rows;
    }
};

// Each column's header lies above the matrix over the column's middle; each row's left of the
// matrix beside the row's middle; one header per column and row, each showing whole.
TEST_F(RackRoutingHeaders, EveryColumnAndRowHasAHeaderShowingWhole)
{
    const juce::Rectangle<int> matrix = OnThePage(Matrix());
    const std::vector<juce::Rectangle<int>> columns = Columns();
    const std::vector<juce::Rectangle<int>> rows = Rows();
    ASSERT_EQ(columns.size(), 26u) << "6 mix, 2 cue, 16 analog inputs and the ADAT and USB groups";
    ASSERT_EQ(rows.size(), 14u) << "4 monitor, 8 analog outputs and the ADAT and USB groups";
    for (std::size_t i = 0; i < columns.size(); ++i) {
        const int middle = columns[i].getCentreX();
        const std::vector<SmartComponent*> headers = Texts([&](juce::Rectangle<int> r) {
            return r.getBottom() <= columns[i].getY() && r.getX() <= middle && middle < r.getRight() &&
                   r.getWidth() < 100;
        });
        ASSERT_EQ(headers.size(), 1u) << "column " << i << " at x " << columns[i].getX();
        EXPECT_TRUE(Testing::ShowsWholeText(*headers.front()))
            << headers.front()->GetName() << " \"" << headers.front()->Text().GetDisplayText() << "\"";
    }
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const int middle = rows[i].getCentreY();
        const std::vector<SmartComponent*> headers = Texts([&](juce::Rectangle<int> r) {
            return r.getRight() <= matrix.getX() + 10 && r.getY() <= middle && middle < r.getBottom();
        });
        ASSERT_EQ(headers.size(), 1u) << "row " << i << " at y " << rows[i].getY();
        EXPECT_TRUE(Testing::ShowsWholeText(*headers.front()))
            << headers.front()->GetName() << " \"" << headers.front()->Text().GetDisplayText() << "\"";
    }
    EXPECT_THAT(harness.ErrorLines(), IsEmpty());
}

// The wide column's header names the collapsed group only: expanded by its button, the group's
// header and the USB one after it (whose column moves) hide, and come back as it collapses.
TEST_F(RackRoutingHeaders, AnExpandedGroupHidesTheHeadersOfTheWideColumnsFromItOn)
{
    SmartComponent& adat = harness.Get("Matrix Source Group Header ADAT");
    SmartComponent& usb = harness.Get("Matrix Source Group Header USB");
    ASSERT_TRUE(adat.isShowing() && usb.isShowing());
    Click("Matrix Expand Source 3");
    EXPECT_TRUE(harness.PumpUntil([&] { return !adat.isVisible() && !usb.isVisible(); }));
    Click("Matrix Expand Source 3");
    EXPECT_TRUE(harness.PumpUntil([&] { return adat.isShowing() && usb.isShowing(); }));
    Click("Matrix Expand Destination 3");
    EXPECT_TRUE(
        harness.PumpUntil([&] { return !harness.Get("Matrix Destination Group Header USB").isVisible(); }));
    EXPECT_TRUE(harness.Get("Matrix Destination Group Header ADAT").isShowing());
}

}  // namespace
}  // namespace Velmara::Tessaro
