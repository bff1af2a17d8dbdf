#include "updater/src/UpdaterWindow.h"
#include "updater/src/UpdaterLookAndFeel.h"
#include "updater/src/testing/FakeUpdaterManager.h"
#include "updater/src/testing/XErrors.h"

#include <gtest/gtest.h>

namespace Velmara::Updater {
namespace {

using UpdateManager::ProductState;

constexpr juce::uint32 Background = 0xff102030;
constexpr int BarWidth = 200;
constexpr int BarHeight = 40;

class UpdaterLookTest : public ::testing::Test {
protected:
    UpdaterLookTest()
    {
        bar.setLookAndFeel(&look);
        bar.setColour(juce::ProgressBar::backgroundColourId, juce::Colour(Background));
        bar.setSize(BarWidth, BarHeight);
    }
    ~UpdaterLookTest() override { bar.setLookAndFeel(nullptr); }

    juce::Image DrawBar(double value, const juce::String& text)
    {
        juce::Image image(juce::Image::ARGB, BarWidth, BarHeight, true);
        juce::Graphics g(image);
        look.drawProgressBar(g, bar, BarWidth, BarHeight, value, text);
        return image;
    }

    static juce::uint32 At(const juce::Image& image, int x, int y)
    {
        return image.getPixelAt(x, y).getARGB();
    }

    // The columns where a pixel of the colour appears: first and last, or -1 when none does.
    static std::pair<int, int> ColumnsOf(const juce::Image& image, juce::uint32 colour)
    {
        std::pair<int, int> columns{-1, -1};
        for (int x = 0; x < image.getWidth(); ++x)
            for (int y = 0; y < image.getHeight(); ++y)
                if (At(image, x, y) == colour) {
                    columns.first = columns.first < 0 ? x : columns.first;
                    columns.second = x;
                }
        return columns;
    }

    juce::ScopedJuceInitialiser_GUI gui;
    UpdaterLookAndFeel look;
    double progress = 0;
    juce::ProgressBar bar{progress};
};

TEST_F(UpdaterLookTest, AFullBarIsFilledWithItsTextInBlack)
{
    const juce::Image image = DrawBar(1.0, "100%");
    EXPECT_EQ(At(image, 0, 0), UpdaterLookAndFeel::ProgressColour);
    EXPECT_EQ(At(image, BarWidth - 1, BarHeight - 1), UpdaterLookAndFeel::ProgressColour);
    EXPECT_GE(ColumnsOf(image, 0xff000000).first, 0) << "the text is drawn";
    EXPECT_EQ(ColumnsOf(image, 0xffffffff).first, -1) << "nothing is left for the white text";
}

TEST_F(UpdaterLookTest, TheTextIsBlackOverTheFilledPartAndWhiteOverTheRest)
{
    const juce::Image image = DrawBar(0.5, "Downloading 50%");
    EXPECT_EQ(At(image, 0, 0), UpdaterLookAndFeel::ProgressColour);
    EXPECT_EQ(At(image, BarWidth - 1, 0), Background);
    const auto black = ColumnsOf(image, 0xff000000);
    const auto white = ColumnsOf(image, 0xffffffff);
    ASSERT_GE(black.first, 0);
    ASSERT_GE(white.first, 0);
    EXPECT_LT(black.second, BarWidth / 2);
    EXPECT_GE(white.first, BarWidth / 2);
}

TEST_F(UpdaterLookTest, AnEmptyTextLeavesTheBarEmpty)
{
    const juce::Image image = DrawBar(0.5, "");
    EXPECT_EQ(At(image, 0, 0), Background);
}

TEST_F(UpdaterLookTest, BusyStripesMoveOnePixelEveryFifteenMilliseconds)
{
    const auto stripes = [](juce::uint32 milliseconds) {
        juce::Image image(juce::Image::RGB, BarWidth, BarHeight, true);
        juce::Graphics g(image);
        g.fillAll(juce::Colour(Background));
        UpdaterLookAndFeel::DrawBusyStripes(g, juce::Colour(UpdaterLookAndFeel::ProgressColour), BarWidth,
                                            BarHeight, milliseconds);
        return image;
    };
    // At row 5 the first stripe covers x -5..35, the second 75..115; 150 ms later both are 10 px left.
    const juce::Image start = stripes(0);
    const juce::Image later = stripes(150);
    for (const auto& [x, atStart, atLater] : std::vector<std::tuple<int, bool, bool>>{
             {20, true, true}, {30, true, false}, {60, false, false}, {70, false, true}, {80, true, true}}) {
        EXPECT_EQ(At(start, x, 5) == UpdaterLookAndFeel::ProgressColour, atStart) << "x " << x;
        EXPECT_EQ(At(later, x, 5) == UpdaterLookAndFeel::ProgressColour, atLater) << "x " << x;
    }
}

TEST_F(UpdaterLookTest, TheCloseButtonIsACross)
{
    std::unique_ptr<juce::Button> button(look.createDocumentWindowButton(juce::DocumentWindow::closeButton));
    auto* close = dynamic_cast<UpdaterCloseButton*>(button.get());
    ASSERT_NE(close, nullptr);
    EXPECT_EQ(close->getName(), "close");
    close->setSize(40, 40);
    juce::Image image(juce::Image::RGB, 40, 40, true);
    juce::Graphics g(image);
    g.fillAll(juce::Colours::white);
    close->paintButton(g, false, false);
    EXPECT_EQ(At(image, 20, 20), 0xff000000) << "the centre of the cross";
    EXPECT_EQ(At(image, 20, 8), 0xffffffff) << "between the arms";
    std::unique_ptr<juce::Button> minimise(
        look.createDocumentWindowButton(juce::DocumentWindow::minimiseButton));
    EXPECT_EQ(dynamic_cast<UpdaterCloseButton*>(minimise.get()), nullptr);
}

TEST_F(UpdaterLookTest, TextButtonsAreRoundedExceptWhereTheyAreConnected)
{
    const juce::Colour colour(0xff47464d);
    const auto draw = [&](int connections, bool highlighted) {
        juce::TextButton button("b");
        button.setSize(40, 20);
        button.setConnectedEdges(connections);
        juce::Image image(juce::Image::RGB, 40, 20, true);
        juce::Graphics g(image);
        g.fillAll(juce::Colours::white);
        look.drawButtonBackground(g, button, colour, highlighted, false);
        return image;
    };
    const juce::Image free = draw(0, false);
    EXPECT_EQ(At(free, 20, 10), colour.getARGB());
    EXPECT_EQ(At(free, 0, 0), 0xffffffff) << "a rounded corner";
    EXPECT_EQ(At(free, 39, 19), 0xffffffff) << "a rounded corner";
    const juce::Image left = draw(juce::Button::ConnectedOnLeft, false);
    EXPECT_EQ(At(left, 1, 1), colour.getARGB()) << "a square corner on the connected side";
    EXPECT_EQ(At(left, 1, 18), colour.getARGB());
    EXPECT_EQ(At(left, 39, 0), 0xffffffff);
    EXPECT_EQ(At(draw(0, true), 20, 10), colour.brighter(0.4f).getARGB()) << "under the mouse";
}

TEST_F(UpdaterLookTest, ALongTitleIsCentredInTheFreeTitleSpace)
{
    juce::DocumentWindow window("An update title far wider than the free title space of this bar",
                                juce::Colour(0xfff7f7f7), juce::DocumentWindow::closeButton, false);
    window.setSize(300, 100);
    juce::Image image(juce::Image::RGB, 300, 46, true);
    {
        juce::Graphics g(image);
        look.drawDocumentWindowTitleBar(window, g, 300, 46, 10, 100, nullptr, false);
    }
    const juce::uint32 fill = At(image, 0, 0);
    EXPECT_EQ(fill, juce::Colour(0xfff7f7f7).contrasting(0.02f).getARGB()) << "an inactive window";
    int first = -1;
    int last = -1;
    for (int x = 0; x < 300; ++x)
        for (int y = 0; y < 46; ++y)
            if (At(image, x, y) != fill) {
                first = first < 0 ? x : first;
                last = x;
            }
    EXPECT_GE(first, 100);
    EXPECT_LT(last, 200);
    EXPECT_GT(last - first, 80) << "the title fills its space";
}

// ---------------------------------------------------------------- window

class UpdaterWindowTest : public ::testing::Test {
protected:
    UpdaterWindowTest() { Testing::IgnoreXErrors(); }

    juce::ScopedJuceInitialiser_GUI gui;
    Testing::FakeManager* manager = nullptr;
    int quits = 0;

    std::unique_ptr<UpdaterWindow> MakeWindow(std::optional<ProductStatus> status)
    {
        auto owned = std::make_unique<Testing::FakeManager>();
        manager = owned.get();
        manager->status = status;
        return std::make_unique<UpdaterWindow>(
            "tool", std::move(owned), [this] { ++quits; }, [](std::chrono::milliseconds) {});
    }
};

TEST_F(UpdaterWindowTest, StartShowsTheWindowWithItsPanel)
{
    auto window = MakeWindow(ProductStatus{ProductState::UpdateNeeded, 0, 0, {}});
    EXPECT_FALSE(window->isVisible());
    ASSERT_TRUE(window->Start());
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(window->isAlwaysOnTop());
    EXPECT_EQ(window->getName(), "Auto Update");
    EXPECT_EQ(window->getContentComponent(), &window->Panel());
    EXPECT_EQ(window->getTitleBarHeight(), UpdaterWindow::TitleBarHeight);

    UpdaterPanel& panel = window->Panel();
    EXPECT_EQ(panel.getLocalBounds(), juce::Rectangle<int>(0, 0, 500, 120));
    EXPECT_EQ(panel.Message().getBounds(), juce::Rectangle<int>(0, 0, 500, 60));
    EXPECT_EQ(panel.Bar().getBounds(), juce::Rectangle<int>(25, 55, 450, 40));
    EXPECT_EQ(panel.LaunchButton().getBounds(), juce::Rectangle<int>(70, 65, 110, 30));
    EXPECT_EQ(panel.QuitButton().getBounds(), juce::Rectangle<int>(320, 65, 110, 30));
    EXPECT_TRUE(panel.Bar().isVisible());
    EXPECT_FALSE(panel.LaunchButton().isVisible());

    // A failed install: the buttons take the bar's place and act on the window.
    manager->Report(ProductState::InstallerAvailable);
    manager->Report(ProductState::InstallError);
    EXPECT_FALSE(panel.Bar().isVisible());
    EXPECT_TRUE(panel.LaunchButton().isVisible());
    EXPECT_TRUE(panel.QuitButton().isVisible());
    window->LaunchInstaller();
    EXPECT_FALSE(window->isAlwaysOnTop());
    window->closeButtonPressed();
    EXPECT_EQ(quits, 1);
    EXPECT_FALSE(window->RelaunchRequested()) << "closed by the user";
}

TEST_F(UpdaterWindowTest, StaysHiddenWhenTheServerDoesNotKnowTheProduct)
{
    auto window = MakeWindow(std::nullopt);
    EXPECT_FALSE(window->Start());
    EXPECT_FALSE(window->isVisible());
}

}  // namespace
}  // namespace Velmara::Updater
