/*
 * Checks how a SmartComponent fits its size to its text, and how rotation, repainting, scale and
 * copied looks behave. Most tests work on a label owned by a parent of fixed size, because fitted
 * bounds must survive the parent's next layout. They change text or attributes on the label, then
 * often resize the parent and compare the bounds that come out. Flags and padding are set before
 * the text, since it is the change of text that triggers the fit.
 */
#include "jucevelmaralib/src/SmartComponent/SmartComponent.h"
#include "jucevelmaralib/src/SmartComponent/testing/SmartComponentTestSupport.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace Velmara::JuceVelmaraLib::DeclarativeUI {
namespace {

using ::testing::ElementsAre;

// A parent of 100 x 100 that owns "label" at (10, 10, 50, 20).
class SmartComponentText : public Testing::SmartComponentTest {
protected:
    SmartComponentText()
    {
        parent.setSize(100, 100);
        auto owned = std::make_unique<SmartComponent>("label");
        owned->setBounds(10, 10, 50, 20);
        parent.addAndMakeVisible(*owned);
        // Ownership moves to the parent here, and the label is reached through the returned
        // pointer from now on.
        label = parent.AddOwnedChild(std::move(owned));
        label->Text().SetFontSize(12.0f);
    }

    // Repeats the arithmetic of FitWidthToText: the text with a blank on both sides, rounded up,
    // plus the padding twice. A change to that formula has to be made here too.
    int ExpectedWidth(const std::string& text, int padding) const
    {
        const float width = label->Text().GetFont().getStringWidthFloat(juce::String(" " + text + " "));
        return static_cast<int>(std::ceil(width)) + 2 * padding;
    }

    SmartComponent parent{"parent"};
    // Not owned. It stays valid as long as parent keeps the child.
    SmartComponent* label = nullptr;
};

// Three calls make two changes, and each change sends the signal with the text before the one
// without.
TEST_F(SmartComponentText, SameTextTwiceIsAnnouncedOnce)
{
    std::vector<std::string> journal;
    Testing::RecordSignal<void(const std::string&)>(*label, "TextChanged", journal);
    Testing::RecordSignal<void()>(*label, "TextChangedVoid", journal);
    label->SetText("volume");
    label->SetText("volume");
    label->SetText("gain");
    EXPECT_THAT(journal, ElementsAre("TextChanged(volume)", "TextChangedVoid", "TextChanged(gain)",
                                     "TextChangedVoid"));
}

TEST_F(SmartComponentText, FittedWidthIsKeptByTheParentsLayout)
{
    // Padding and flag come before SetText, which does the fitting. Padding 3 adds 6 pixels to the
    // width.
    label->SetAttributeValue("padding-for-fit-to-text", 3);
    label->SetAttributeValue("fit-width-to-text", true);
    label->SetText("Master output");
    const int width = ExpectedWidth("Master output", 3);
    EXPECT_EQ(label->getBounds(), juce::Rectangle<int>(10, 10, width, 20));

    parent.setSize(200, 100);
    // The parent doubles from 100 to 200, so the fitted width doubles too: 90 would become 180.
    // The expression stays in float and adds 0.5 before the cut, to round as the layout does.
    EXPECT_EQ(label->getWidth(), static_cast<int>(static_cast<float>(width) / 100.0f * 200.0f + 0.5f));
}

TEST_F(SmartComponentText, MultiLineTextFitsTheHeight)
{
    // SetText fits the height just for multi-line text, so the mode has to be in place before the
    // text arrives.
    label->Text().SetFitMode(TextDrawable::MultiLine);
    label->SetAttributeValue("fit-height-to-text", true);
    label->SetText("one two three four five six seven eight nine ten eleven twelve");
    const int oneLine = static_cast<int>(std::ceil(label->Text().GetFont().getHeight()));
    EXPECT_GT(label->getHeight(), oneLine);  // several lines in 50 pixels
    EXPECT_EQ(label->getWidth(), 50);

    parent.setSize(100, 200);
    EXPECT_GT(label->getHeight(), 2 * oneLine);  // the fitted height, not the declared 20, scaled
}

TEST_F(SmartComponentText, RotationTurnsAboutTheCentreAndFollowsTheLayout)
{
    SmartComponent turned("turned");
    turned.setBounds(0, 0, 10, 5);
    turned.SetRotation(90.0f);
    // The pivot is the centre in whole pixels: 10 x 5 gives (5, 2), because half of 5 is cut to 2.
    // The factor turns degrees into radians.
    const auto expected = juce::AffineTransform::rotation(90.0f * 0.017453294f, 5.0f, 2.0f);
    const auto corner = juce::Point<float>(10.0f, 0.0f).transformedBy(turned.getTransform());
    const auto wanted = juce::Point<float>(10.0f, 0.0f).transformedBy(expected);
    EXPECT_NEAR(corner.x, wanted.x, 1e-4);
    EXPECT_NEAR(corner.y, wanted.y, 1e-4);

    turned.setBounds(0, 0, 20, 10);  // the layout turns it about the new centre
    // A point at the pivot does not move. The new centre (10, 5) must map to itself; about the old
    // pivot (5, 2) it would land at (2, 7).
    const auto moved = juce::Point<float>(10.0f, 5.0f).transformedBy(turned.getTransform());
    EXPECT_NEAR(moved.x, 10.0f, 1e-4);
    EXPECT_NEAR(moved.y, 5.0f, 1e-4);

    turned.SetRotation(0.0f);
    EXPECT_TRUE(turned.getTransform().isIdentity());
}

TEST_F(SmartComponentText, MemberRowsRepaintOnlyWhenTheyChange)
{
    label->setVisible(true);
    // Attached after the label is shown, so that showing it does not add to the count.
    auto& repaints = Testing::RepaintCounter::AttachTo(*label);
    // These rows write the value the label already has, so no repaint may follow.
    for (const auto& [row, value] :
         std::vector<std::pair<std::string, AttributeValue>>{{"padding-for-fit-to-text", 0},
                                                             {"bg-image-corners", false},
                                                             {"bg-image-margin-x", 0.0f},
                                                             {"tooltip", std::string()}}) {
        label->SetAttributeValue(row, value);
        EXPECT_EQ(repaints.count, 0) << row;
    }
    label->SetAttributeValue("padding-for-fit-to-text", 2);
    label->SetAttributeValue("tooltip", std::string("Gain"));
    // Two real changes, one repaint for each.
    EXPECT_EQ(repaints.count, 2);
    EXPECT_EQ(label->GetAttributeValue("tooltip").AsString(), "Gain");
}

TEST_F(SmartComponentText, ScaleComesFromTheAncestorsProvider)
{
    // With no provider set anywhere the factor is 1.
    EXPECT_EQ(label->GetScaleFactor(), 1.0f);
    Testing::FixedScale scale(1.5f);
    parent.SetScaleProvider(&scale);
    label->AttachToView();
    EXPECT_EQ(label->GetScaleFactor(), 1.5f);

    auto scaled = std::make_unique<SmartComponent>("scaled");
    // Set while the factor is 1.5, so the scale-free size is 20 wide, and 20 x 3 gives the 60
    // expected below.
    scaled->setBounds(10, 20, 30, 40);
    scaled->SetLayoutMode(LayoutMode::scaled);
    parent.addAndMakeVisible(*scaled);
    SmartComponent* child = parent.AddOwnedChild(std::move(scaled));
    scale.factor = 3.0f;
    // The resize makes the parent lay out its children with the new factor. The parent shrinks to
    // 90 while the child doubles, so in this mode the scale counts and not the parent's size.
    parent.setSize(90, 90);
    EXPECT_EQ(child->getBounds(), juce::Rectangle<int>(20, 40, 60, 80));  // scale-free bounds x 3
}

TEST_F(SmartComponentText, CopiedLookTakesSizeProviderAndAttributesButNotTheTitle)
{
    Testing::FixedScale scale(2.0f);
    label->SetScaleProvider(&scale);
    label->Background().SetColour(juce::Colour(0xff123456));
    label->SetAttributeValue("tooltip-delay-ms", 700);
    SmartComponent copy("copy");
    copy.CopyLookFrom(*label);
    EXPECT_EQ(copy.getBounds(), juce::Rectangle<int>(10, 10, 50, 20));
    EXPECT_EQ(copy.GetScaleFactor(), 2.0f);
    EXPECT_EQ(copy.Background().GetColour(), juce::Colour(0xff123456));
    EXPECT_EQ(copy.GetAttributeValue("tooltip-delay-ms").ToInt(), 700);
    EXPECT_EQ(copy.GetName(), "copy");
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib::DeclarativeUI
