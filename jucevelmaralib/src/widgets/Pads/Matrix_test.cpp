/*
 * Tests the matrix geometry functions, then lines and highlights built from XML elements as the UI
 * builder would pass them. The fixtures place small lines of known size, send mouse events
 * directly to their handlers, and check written parameter values or rendered pixels. A line is
 * attached to its parent before its loading hook runs, and the highlight measures its rows only
 * after all its lines are in place.
 */
#include "jucevelmaralib/src/widgets/Pads/MatrixGeometry.h"
#include "jucevelmaralib/src/widgets/Pads/MatrixHighlight.h"
#include "jucevelmaralib/src/widgets/Pads/MatrixLine.h"

#include "jucevelmaralib/src/UIBuilder/testing/BuilderTestSupport.h"
#include "jucevelmaralib/src/widgets/classicsliders/testing/ClassicSliderTestSupport.h"

#include "basictools/testing/LogCapture.h"
#include "declarativecore/testing/XmlTestSupport.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace Velmara::JuceVelmaraLib {
namespace {

TEST(MatrixGeometryTest, MasksKeepTheirLowColumnBits)
{
    struct Case {
        const char* text;
        int columns;
        int kept;
    };
    for (const Case& c :
         {Case{"0xFF", 8, 0xFF}, Case{"0x1FF", 8, 0xFF}, Case{"255", 24, 255}, Case{"017", 24, 15},
          Case{"0xFFFFFFFF", 40, 0xFFFFFF}, Case{"7", 0, 0}, Case{"mask", 8, 0}}) {
        EXPECT_EQ(KeepMaskColumns(ParseMask(c.text), c.columns), c.kept) << c.text << " over " << c.columns;
    }
}

TEST(MatrixGeometryTest, OneColumnHasNoStepAndEveryPressFallsInColumnZero)
{
    EXPECT_EQ(MatrixLineStep(100, 10, 1), 0.0f);
    EXPECT_EQ(MatrixHighlightStep(100, 10, 1), 0.0f);
    EXPECT_EQ(MatrixColumnAt(57.0f, 10, 0.0f), 0);
    // (10 / 4 + 57) / 10 is 5.9, truncated to column 5.
    EXPECT_EQ(MatrixColumnAt(57.0f, 10, 10.0f), 5);
}

class MatrixTest : public Testing::ClassicSliderTest {
protected:
    MatrixTest()
    {
        // The names match the "cell" prefix that Line passes as "img-path", so red means a set bit
        // and blue a clear one.
        WriteImage("cellOn.png", 10, 10, Testing::kRed);
        WriteImage("cellOff.png", 10, 10, Testing::kBlue);
    }
    // An 80 x 10 line "L" on "p" (id 1) at y in the parent, if any, of 8 columns unless the
    // attributes give "nb-column".
    MatrixLine& Line(const std::string& attributes, DeclarativeUI::SmartComponent* parent = nullptr,
                     int y = 0)
    {
        const std::string columns = attributes.find("nb-column") == std::string::npos ? R"( nb-column="8")"
                                                                                      : "";
        auto made = MatrixLine::Create(
            {Element(R"(<matrixline param="p" img-path="cell" )" + attributes + columns + "/>"), "matrixline",
             "L", shared, builder});
        auto& line = dynamic_cast<MatrixLine&>(*made);
        // The size has to be set before LayoutOwnedChildren, which derives cell and step from it.
        line.setBounds(0, y, 80, 10);
        if (parent != nullptr) {
            parent->addAndMakeVisible(line);
            // Either the parent or the fixture's list takes ownership, which keeps the returned
            // reference valid after `made` is gone.
            parent->AddOwnedChild(std::move(made));
        } else {
            built.push_back(std::move(made));
        }
        // Looks up the parent to register it as a listener, so it comes after the line has been
        // added.
        line.UpdateAfterChildrenLoading();
        line.LayoutOwnedChildren();
        return line;
    }
    Testing::SliderParameter& Bits() { return *generator.made.at(1); }

    DeclarativeUI::Testing::TestBuilder builder{nullptr};
};

TEST_F(MatrixTest, AClickTogglesTheColumnsBitAndAMaskedColumnWritesNothing)
{
    // 5 sets bits 0 and 2, the columns expected in red below; mask 0x7F leaves out column 7.
    generator.setups[1].value = 5.0f;
    MatrixLine& line = Line(R"(mask="0x7F")");
    EXPECT_FLOAT_EQ(line.GetStep(), 10.0f);
    const juce::Image image = Testing::Render(line);
    for (const int column : {0, 2})
        EXPECT_EQ(image.getPixelAt(column * 10 + 5, 5), Testing::kRed) << column;
    for (const int column : {1, 3, 6})
        EXPECT_EQ(image.getPixelAt(column * 10 + 5, 5), Testing::kBlue) << column;
    EXPECT_EQ(image.getPixelAt(75, 5).getAlpha(), 0) << "column 7 is masked";

    // x = 13 gives (2 + 13) / 10, column 1, and 5 ^ 2 = 7 is written.
    line.mouseDown(EventAt(line, {13, 5}, {13, 5}));
    EXPECT_EQ(Bits().writes, (std::vector<float>{7.0f}));
    line.mouseDown(EventAt(line, {73, 5}, {73, 5}));
    EXPECT_EQ(Bits().writes.size(), 1u) << "a click on a masked column";
    line.setEnabled(false);
    // Column 0 exists in the mask, so only the disabled state stops this click.
    line.mouseDown(EventAt(line, {3, 5}, {3, 5}));
    EXPECT_EQ(Bits().writes.size(), 1u) << "a disabled line";
}

TEST_F(MatrixTest, OneColumnClicksWithoutDividingByZero)
{
    MatrixLine& line = Line(R"(nb-column="1" mask="1")");
    // The step is 0 here, so a press even far to the right falls in column 0.
    line.mouseDown(EventAt(line, {60, 5}, {60, 5}));
    EXPECT_EQ(Bits().writes, (std::vector<float>{1.0f}));
}

TEST_F(MatrixTest, BadMasksAndMissingImagesAreReported)
{
    // Created before the line, because the warning is logged while the line is being built.
    Velmara::Testing::LogCapture log{"description"};
    MatrixLine& line = Line(R"(mask="none")");
    EXPECT_EQ(line.GetMask(), 0);
    EXPECT_THAT(log.LinesWith("unknown mask :none"), ::testing::SizeIs(1));
    // "img-path" still supplies the on image, so only the replaced off image fails.
    EXPECT_EQ(DeclarativeUI::Test::ErrorOf([&] { Line(R"(img-off="gone.png")"); }),
              "Can't find image gone.png for matrixline L");
}

class MatrixHighlightTest : public MatrixTest {
protected:
    // A 100 x 400 highlight "H" (grid lines 2 px thick) of 8 columns over three lines 10 high at
    // y 0, 15 and 30.
    MatrixHighlight& Make(const std::string& lineAttributes = "")
    {
        auto made = MatrixHighlight::Create(
            {Element(R"(<matrixhighlight columns="8" color="FF00FF00" hl-color="FFFF0000"/>)"),
             "matrixhighlight", "H", shared, builder});
        // Hands ownership to the typed pointer, through which the lines are then added.
        highlight.reset(dynamic_cast<MatrixHighlight*>(made.release()));
        highlight->setSize(100, 400);
        for (const int y : {0, 15, 30})
            Line(lineAttributes, highlight.get(), y);
        // Runs after the lines are added, as the grid is measured from them.
        highlight->UpdateAfterChildrenLoading();
        return *highlight;
    }
    MatrixLine& Row(std::size_t index)
    {
        return dynamic_cast<MatrixLine&>(*highlight->GetOwnedChildAt(index));
    }

    // Destroyed before the base fixture's members, so the matrix and its lines go while the
    // builder still exists.
    std::unique_ptr<MatrixHighlight> highlight;
};

TEST_F(MatrixHighlightTest, MovesOverALineHighlightItsColumnAndRow)
{
    MatrixHighlight& matrix = Make();
    EXPECT_EQ(matrix.GetColumnCentres(), (std::vector<int>{5, 15, 25, 35, 45, 55, 65, 75}));
    Row(2).mouseEnter(EventAt(Row(2), {35, 5}, {35, 5}));
    // x = 33 is 2 from the centre 35 and 8 from 25, hence column 3; the third line lies at y 30.
    Row(2).mouseMove(EventAt(Row(2), {33, 5}, {33, 5}));
    EXPECT_TRUE(matrix.IsHovered());
    EXPECT_EQ(matrix.GetHoveredColumn(), 3);
    EXPECT_EQ(matrix.GetHoveredRowY(), 30);
    const juce::Image hovered = Testing::Render(matrix);
    // y = 10 lies between the row lines, so only a vertical line can colour this pixel.
    EXPECT_EQ(hovered.getPixelAt(35, 10), Testing::kRed) << "the hovered column";
    // x = 90 is past the last column at 75, and 35 is the middle of the row at 30.
    EXPECT_EQ(hovered.getPixelAt(90, 35), Testing::kRed) << "the hovered row";
    EXPECT_EQ(hovered.getPixelAt(15, 10).getGreen(), 255) << "another column in the grid colour";

    Row(2).mouseExit(EventAt(Row(2), {35, 5}, {35, 5}));
    EXPECT_FALSE(matrix.IsHovered());
    const juce::Image left = Testing::Render(matrix);
    EXPECT_NE(left.getPixelAt(35, 10), Testing::kRed) << "drawn fully transparent once left";
}

TEST_F(MatrixHighlightTest, ALineThatKeepsTheMouseDoesNotMoveTheHighlight)
{
    MatrixHighlight& matrix = Make(R"(mouse-to-parent="false")");
    Row(1).mouseEnter(EventAt(Row(1), {35, 5}, {35, 5}));
    Row(1).mouseMove(EventAt(Row(1), {35, 5}, {35, 5}));
    EXPECT_FALSE(matrix.IsHovered());
    // 0 is the starting value; a reported move on this line would have made it 15.
    EXPECT_EQ(matrix.GetHoveredRowY(), 0);
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib
