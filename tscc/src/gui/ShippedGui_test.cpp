// The GUI files the program ships, built by the real builders against the real parameters: the base
// GUI, every model's device GUI, every window size, skin and language, and the settings' language
// and skin choices that have them rebuilt.
#include "tscc/src/gui/TessaroView.h"

#include "jucevelmaralib/src/DeclarativeUI/SignalConnector.h"
#include "jucevelmaralib/src/RootView/testing/ManualTimer.h"
#include "jucevelmaralib/src/debug/DebugController.h"
#include "jucevelmaralib/src/debug/SmartComponentMover.h"
#include "jucevelmaralib/src/debug/SmartComponentParamEditor.h"
#include "jucevelmaralib/src/graphics/VelmaraImageManager.h"
#include "jucevelmaralib/src/widgets/Buttons/ButtonControlled.h"
#include "localization/src/RuntimeTextTranslation.h"
#include "tscc/src/Controller/params/USBParameterController.h"
#include "tscc/src/gui/mixers/MixerChannel.h"
#include "tscc/src/gui/mixers/MixerComponent.h"
#include "tscc/src/gui/testing/ViewTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

namespace Velmara::Tessaro {
namespace {

namespace fs = std::filesystem;

// The path comes from a macro that the build has to define, so the tests read the resource files
// in place and not copies of them.
const fs::path kResources = TESSARO_TEST_RESOURCES_DIR;

// The model folders that ship a device GUI.
std::vector<fs::path> DeviceFolders()
{
    // A folder without a gui.xml is skipped. A missing "devices" folder makes the iterator throw,
    // so the calling test fails and does not pass with nothing checked.
    std::vector<fs::path> folders;
    for (const auto& entry : fs::directory_iterator(kResources / "devices"))
        if (fs::exists(entry.path() / "gui.xml"))
            folders.push_back(entry.path());
    // Directory iteration has no defined order. Sorting keeps the order of the models, and the one
    // that front() picks, the same on each machine.
    std::sort(folders.begin(), folders.end());
    return folders;
}

// The tests share the view, the controller and the log of the base fixture. The order is fixed:
// the base GUI is built first, then a model is loaded into it, and the errors are compared last so
// that they cover all the steps before.
class ShippedGuiTest : public Testing::ViewTest {
protected:
    ShippedGuiTest() { CreateController(); }
    ~ShippedGuiTest() override
    {
        // The image size belongs to a process-wide instance, so a test that changes the window
        // size would otherwise pass its size on to the next one.
        JuceVelmaraLib::VelmaraImageManager::GetInstance()->SetImageSize(mImageSize);
        // The next tests read English texts.
        RuntimeTextTranslation::GetInstance()->LoadLanguage("en");
    }

    // The lines logged at error level since the fixture was made (the view's construction reports
    // the resources folder the fixture sets only afterwards).
    std::vector<std::string> Errors() const
    {
        const std::vector<std::string> lines = mLog.ErrorLines();
        // Skips the first mEarlierErrors lines. With 2 earlier errors and 3 lines in the log, the
        // result is the third line alone.
        return {lines.begin() + static_cast<std::ptrdiff_t>(mEarlierErrors), lines.end()};
    }

    // A failed ASSERT in a helper leaves the helper and not the test that called it. The test runs
    // on, and its later checks can fail as a result of this one.
    void BuildBase() { ASSERT_TRUE(mView->BuildBaseGui((kResources / "gui_base.xml").string())) << Text(); }

    // The model's parameters loaded as for a connected unit, which builds its GUI into the view.
    // The base GUI, then a model of one channel strip written into the folder.
    void BuildBaseAndStripModel(const ::Velmara::Testing::TempFolder& model);

    void LoadModel(const fs::path& folder)
    {
        // Loading the parameters is also what builds the GUI: nothing here calls the view's
        // builder. The path check below is therefore the proof that the view took the gui.xml
        // beside this param.xml.
        mController->LoadDeviceParameters((folder / "param.xml").string(), true);
        ASSERT_EQ(mView->GetDeviceGuiPath(), (folder / "gui.xml").string()) << Text();
    }

    std::string Text() const { return mLog.Text(); }

    const USBParameter& Parameter(const std::string& name)
    {
        return mController->Parameters().GetParam(name);
    }

    // Member initialisers run after the base fixture's constructor and before this class's
    // constructor body, so the size is read before CreateController() runs.
    const std::string mImageSize = JuceVelmaraLib::VelmaraImageManager::GetInstance()->GetCurrentImageSize();
    // Counted before CreateController() runs in the constructor body, so errors logged while the
    // controller is created still count against the test.
    const std::size_t mEarlierErrors = mLog.ErrorLines().size();
};

TEST_F(ShippedGuiTest, TheBaseGuiBuildsWithTheNamesTheViewBinds)
{
    BuildBase();
    // These titles are looked up by text, so renaming a component in gui_base.xml shows up here,
    // with the missing title printed.
    for (const char* name :
         {"Device View", "No Device", "Tessaro Toolbar", "Toolbar_Settings_Button", "Loading UI Screen",
          "Toolbar_bottom_Description", "MessagePopup", "TextInputPopup"})
        EXPECT_NE(mView->FindBaseComponent(name), nullptr) << name;
    // The view's list and the parameter's items must agree in order as well as in content, since
    // the vectors are compared element by element.
    EXPECT_EQ(mView->GetResolutions(), Parameter("BASE_Size").mItems);
    mView->ShowNoDevice(true, "Please connect your TSLoft");
    JuceVelmaraLib::DeclarativeUI::SmartComponent& noDevice = *mView->FindBaseComponent("No Device");
    EXPECT_TRUE(noDevice.isVisible());
    // Shown, the panel has its label, which says it.
    ASSERT_NE(noDevice.FindOwnedChild("No Device Label"), nullptr);
    EXPECT_EQ(noDevice.FindOwnedChild("No Device Label")->GetText(), "Please connect your TSLoft");
    // Parts of the GUI are built late, so a mistake in them stays unseen until they are built.
    // Forcing them here, before the errors are compared, brings it out.
    EXPECT_TRUE(mView->GetBaseBuilder()->BuildDeferredChildren()) << mView->GetBaseBuilder()->GetLastError();
    EXPECT_EQ(Errors(), std::vector<std::string>());
}

TEST_F(ShippedGuiTest, EveryDeviceGuiBuildsAgainstItsModelsParameters)
{
    // The base GUI is built once and the models are loaded into it one after the other, so the
    // change from one model's GUI to the next is covered too.
    BuildBase();
    for (const fs::path& folder : DeviceFolders()) {
        SCOPED_TRACE(folder.filename().string());
        LoadModel(folder);
        // An ASSERT, because the lines below dereference the builder.
        ASSERT_NE(mView->GetDeviceBuilder(), nullptr);
        // The pages not shown yet too.
        EXPECT_TRUE(mView->GetDeviceBuilder()->BuildDeferredChildren())
            << mView->GetDeviceBuilder()->GetLastError();
        EXPECT_FALSE(mView->GetDeviceBuilder()->HasDeferredChildren());
        // The log is not emptied between models, so an error of one model is reported again under
        // the trace of each later one. The first trace that shows it names the model at fault.
        EXPECT_EQ(Errors(), std::vector<std::string>());
    }
}

TEST_F(ShippedGuiTest, EveryWindowSizeIsReachedWithTheSizeKeys)
{
    BuildBase();
    // One model is enough here, as the sizes come from a parameter of the base GUI. Without a
    // model the test still runs on the base GUI alone.
    const std::vector<fs::path> devices = DeviceFolders();
    if (!devices.empty())
        LoadModel(devices.front());
    const std::vector<std::string>& sizes = Parameter("BASE_Size").mItems;
    // With n sizes, n - 1 steps lead from the largest to the smallest, so n presses reach the
    // smallest from wherever the view starts. The test relies on a press at the smallest size
    // changing nothing.
    for (std::size_t i = 0; i < sizes.size(); ++i)
        mView->keyPressed(juce::KeyPress('-', juce::ModifierKeys::ctrlModifier, 0));
    std::vector<std::string> reached{mView->GetCurrentResolution()};
    // Starts at 1 because the smallest size is already recorded. Three sizes take two presses and
    // give three entries.
    for (std::size_t i = 1; i < sizes.size(); ++i) {
        mView->keyPressed(juce::KeyPress('+', juce::ModifierKeys::ctrlModifier, 0));
        reached.push_back(mView->GetCurrentResolution());
    }
    // Holds only if the parameter lists its sizes from the smallest to the largest and each press
    // moves by exactly one of them.
    EXPECT_EQ(reached, sizes);
    EXPECT_EQ(Errors(), std::vector<std::string>());
}

TEST_F(ShippedGuiTest, EverySkinRebuildsEachDeviceGui)
{
    BuildBase();
    // The lambda is called on the spot, which lets the list of names be const.
    const std::vector<std::string> skins = [this] {
        std::vector<std::string> names;
        for (const auto& skin : mView->GetBaseBuilder()->GetSkins())
            names.push_back(skin.name);
        return names;
    }();
    // The skins are pinned by name and order, so adding or renaming one means changing this line
    // as well.
    ASSERT_EQ(skins, (std::vector<std::string>{"Default", "Light"}));
    for (const fs::path& folder : DeviceFolders()) {
        SCOPED_TRACE(folder.filename().string());
        LoadModel(folder);
        const std::vector<std::string>& names = Parameter("Skin").mItems;
        // The order matters: the parameter stores a position, which has to mean the same skin in
        // the GUI's own list.
        EXPECT_EQ(names, skins);
        for (std::size_t i = 0; i < names.size(); ++i) {
            // The stored choice is the normalised value of the "Skin" parameter.
            const float value =
                names.size() > 1 ? static_cast<float>(i) / static_cast<float>(names.size() - 1) : 0;
            // Two skins give 0/1 = 0 for the first and 1/1 = 1 for the second, stored as the texts
            // "0.000000" and "1.000000". A single skin gets 0, which avoids dividing by zero.
            mController->SetPreference("Skin", std::to_string(value), true);
            // The preference has to be stored before this call, since the skin is picked while the
            // GUI is built.
            ASSERT_TRUE(mView->BuildDeviceGui((folder / "gui.xml").string())) << Text();
            EXPECT_EQ(mView->GetDeviceBuilder()->GetShared().currentSkin, names[i]);
        }
        EXPECT_EQ(Errors(), std::vector<std::string>());
    }
}

TEST_F(ShippedGuiTest, EveryLanguageRebuildsBothGuisWithItsDictionary)
{
    BuildBase();
    const std::vector<fs::path> devices = DeviceFolders();
    for (const std::string& code : Parameter("BASE_Language").mItems) {
        SCOPED_TRACE(code);
        // The language is set on the builder first and takes effect with the build that follows.
        // The checks below therefore come after BuildBase().
        mView->GetBaseBuilder()->SetLanguage(code);
        BuildBase();
        EXPECT_EQ(RuntimeTextTranslation::GetInstance()->GetLanguage(), code);
        // A language without its name constant makes at() throw, which fails the test just as an
        // empty name does.
        EXPECT_FALSE(
            mView->GetBaseBuilder()->GetShared().stringConstants.at("LANGUAGE_NAME_" + code).empty());
        // English is left out because its text for "Settings" is the key itself, so the comparison
        // would fail for a correct dictionary.
        if (code != "en") {
            EXPECT_NE(TranslateText("Settings"), "Settings");
        }
        // The models are loaded after the base GUI has switched the language, so their GUIs are
        // built with this dictionary.
        for (const fs::path& folder : devices)
            LoadModel(folder);
        EXPECT_EQ(Errors(), std::vector<std::string>());
    }
}

// The pixel of the painted widget at a value's angle on a knob (the default angles: 0.85 pi either side
// of 12 o'clock, clockwise) and at a fraction of the knob's radius.
juce::Colour KnobPixel(JuceVelmaraLib::DeclarativeUI::SmartComponent& knob, float value, float radiusFraction)
{
    // The image starts out fully transparent, so an alpha of 255 in a test shows that the knob
    // itself painted that pixel.
    juce::Image image(juce::Image::ARGB, knob.getWidth(), knob.getHeight(), true);
    {
        // The inner scope ends the drawing context before the pixels are read, so pending drawing
        // has reached the image.
        juce::Graphics g(image);
        knob.paintEntireComponent(g, false);
    }
    // The full radius is half the shorter side times the knob's "radius" attribute, so the point
    // stays on the ring when the knob is not square.
    const float radius = static_cast<float>(std::min(knob.getWidth() / 2, knob.getHeight() / 2)) *
                         knob.GetAttributeValue("radius").ToFloat() * radiusFraction;
    // Maps 0..1 to an angle from 12 o'clock: 0.5 gives 0, 0 gives -153 degrees, 1 gives +153
    // degrees, and 0.75 gives 76.5 degrees.
    const float angle = 0.85f * juce::MathConstants<float>::pi * (2.0f * value - 1.0f);
    // Sine for x and minus cosine for y, because y grows downwards in the image. An angle of 0
    // thus lies straight above the centre, and positive angles go clockwise.
    return image.getPixelAt(
        juce::roundToInt(static_cast<float>(knob.getWidth()) / 2.0f + radius * std::sin(angle)),
        juce::roundToInt(static_cast<float>(knob.getHeight()) / 2.0f - radius * std::cos(angle)));
}

// The middle of a knob's ring, as a fraction of its radius.
float RingMiddle(JuceVelmaraLib::DeclarativeUI::SmartComponent& knob)
{
    // The thickness is a fraction of the radius and is measured inwards from the edge. A thickness
    // of 0.2 covers 0.8 to 1.0, with its middle at 0.9.
    return 1.0f - knob.GetAttributeValue("ring-thickness").ToFloat() / 2.0f;
}

// The rack's GUI, whose knobs have the shipped "Knob" and "PanKnob" styles.
class ShippedKnobTest : public ShippedGuiTest {
protected:
    // The GUI is built here and not in each test because a failed ASSERT during SetUp keeps the
    // test body from running at all.
    void SetUp() override
    {
        BuildBase();
        LoadModel(kResources / "devices" / "TSRack16");
    }
    JuceVelmaraLib::DeclarativeUI::SmartComponent& KnobAt(const std::string& title,
                                                          const std::string& parameter, float value)
    {
        // The parameter is set before the knob is handed out, so the caller paints it at this
        // value. A second call for the same title changes the knob that an earlier reference
        // names.
        mController->SetParameterValue(value, Parameter(parameter).mId, "", true);
        return Device(title);
    }
};

TEST_F(ShippedKnobTest, TheRingShowsItsValueArcOverItsTrackOnTheStrip)
{
    // At 0.75 the arc covers 0 to 0.75. The sample at 0.25 lies well inside it and the one at 0.9
    // well beyond, so neither touches the arc's end.
    auto& knob = KnobAt("Analog In 1 Gain", "InputGainBackLine_0", 0.75f);
    const juce::Colour arc = KnobPixel(knob, 0.25f, RingMiddle(knob));
    const juce::Colour track = KnobPixel(knob, 0.9f, RingMiddle(knob));
    const juce::Colour strip = Device("Analog In 1 Strip").Background().GetColour();
    for (const juce::Colour ring : {arc, track}) {
        // An opaque ring cannot take its colour from what lies behind it, which makes the
        // comparison with the strip meaningful.
        EXPECT_EQ(ring.getAlpha(), 255) << ring.toString();
        EXPECT_NE(ring, strip) << ring.toString();
    }
    EXPECT_NE(arc, track);
    // At value 0 the arc has no length, so the point that showed the arc before now has to show
    // the track. This proves that the colour follows the value and not the place.
    EXPECT_EQ(KnobPixel(KnobAt("Analog In 1 Gain", "InputGainBackLine_0", 0.0f), 0.25f, RingMiddle(knob)),
              track);
    EXPECT_EQ(Errors(), std::vector<std::string>());
}

TEST_F(ShippedKnobTest, APanKnobDrawsItsArcFromTheMiddle)
{
    // At 0.75 the arc runs from 0.5 to 0.75. The sample at 0.625 is its middle, and 0.375 is the
    // mirrored point on the other side.
    auto& pan = KnobAt("Main 1 Pan", "MainMixPanChannel_0", 0.75f);
    const float ring = RingMiddle(pan);
    const juce::Colour arc = KnobPixel(pan, 0.625f, ring);
    const juce::Colour track = KnobPixel(pan, 0.375f, ring);
    EXPECT_EQ(arc.getAlpha(), 255);
    EXPECT_EQ(track.getAlpha(), 255);
    EXPECT_NE(arc, track);
    // An ordinary knob would paint its arc here, since 0.1 lies below 0.75. It is the check that
    // tells the two styles apart.
    EXPECT_EQ(KnobPixel(pan, 0.1f, ring), track) << "nothing below the middle";

    // The returned knob is the one `pan` already names, so the result is dropped. The arc now runs
    // from 0.25 to 0.5, and the two samples swap their colours.
    KnobAt("Main 1 Pan", "MainMixPanChannel_0", 0.25f);
    EXPECT_EQ(KnobPixel(pan, 0.375f, ring), arc);
    EXPECT_EQ(KnobPixel(pan, 0.625f, ring), track);
}

TEST_F(ShippedKnobTest, TheNeedleIsDrawnInTheAccentColourNotRed)
{
    auto& knob = KnobAt("Front In 2 Mic Gain", "InputGainFrontMic_1", 0.3f);
    // The needle runs from the disc's edge (the centre size, times 1.05) 60% of the way in.
    const float needle = knob.GetAttributeValue("center-size").ToFloat() * 1.05f * 0.7f;
    // The needle spans 1.0 down to 0.4 of the disc's edge, so the factor 0.7 is its middle. The
    // sample angle is the knob's own value, 0.3, because the needle points there.
    const juce::Colour colour = KnobPixel(knob, 0.3f, needle);
    EXPECT_EQ(colour.getAlpha(), 255);
    // The sum is computed as int, so it cannot wrap at 255. The margin rejects greys and purples
    // whose blue is barely above their red.
    EXPECT_GT(colour.getBlue(), colour.getRed() + 64) << colour.toString();
    // 0.15 lies below the value 0.3, so this ring sample is on the value arc.
    EXPECT_EQ(colour, KnobPixel(knob, 0.15f, RingMiddle(knob)))
        << "the needle has the colour of the value arc";
}

// A model of one channel pair "In 1"/"In 2" whose GUI is one mixer of the channel-strip template.
constexpr const char* kStripModel = R"(<?xml version="1.0"?>
<rootnode><internal>
  <param name="IsInit" paramid="next" valtype="bitfield" defaultvalnorm="0"/>
  <param name="In 1-2 Stereo" paramid="next" valtype="bitfield" defaultvalnorm="0"/>
  <param name="Currently Upgrading" paramid="next" valtype="bitfield" defaultvalnorm="0"/>
  <param name="Skin" paramid="next" valtype="enum" defaultvalnorm="0" savedindevicepref="true" send-to-device="false"><item text="Default"/><item text="Light"/></param>
  <for_each/>
</internal></rootnode>
)";

// Puts nine parameters for each half in place of the marker in the frame above. Their names start
// with the "In 1" and "In 2" that the GUI below passes to the template, so a change to one has to
// be made in both.
std::string StripModel()
{
    std::string halves;
    for (const char* half : {"In 1", "In 2"}) {
        const std::string name(half);
        // The default is given in dB and not as a normalised value: 0 dB on the linear range -60
        // to 6 lies at 60/66, about 0.91.
        halves += "<param name=\"" + name +
                  " Level\" paramid=\"next\" valtype=\"level\" mapping=\"linear\" "
                  "mapping-min=\"-60\" mapping-max=\"6\" defaultvalmapped=\"0\" unit=\"dB\"/>";
        halves += "<param name=\"" + name +
                  " Pan\" paramid=\"next\" valtype=\"value\" defaultvalnorm=\"0.5\"/>";
        halves += "<param name=\"" + name +
                  " Meter\" paramid=\"next\" valtype=\"value\" defaultvalnorm=\"0\"/>";
        // These are switches that differ in name alone, apart from "Show", which starts at 1 while
        // the others start at 0.
        for (const char* role : {"Mute", "Solo", "Show", "Select", "VuMeterEnabled", "Group"})
            halves += "<param name=\"" + name + " " + role +
                      "\" paramid=\"next\" valtype=\"bitfield\" defaultvalnorm=\"" +
                      (std::string(role) == "Show" ? "1" : "0") + "\"/>";
    }
    std::string model = kStripModel;
    // 11 is the length of the marker "<for_each/>". If the marker were gone, find() would return
    // npos and replace() would throw.
    model.replace(model.find("<for_each/>"), 11, halves);
    return model;
}

// The template is used twice, for the widgets and, with ACTIONS, for the listeners. Both uses need
// the same arguments, or the actions would refer to other widgets. The model folder receives just
// param.xml and gui.xml, so the gui_xml paths must resolve to the shipped files.
constexpr const char* kStripGui = R"(<?xml version="1.0"?>
<rootnode syntax_version="2">
  <constants><xmlfile filename="gui_xml/Constants.xml"/></constants>
  <predefined-styles><predef-xml-file filename="gui_xml/Styles.xml"/></predefined-styles>
  <templates><template-xml-file filename="gui_xml/templates/ChannelStrip.xml"/></templates>
  <components x="0" y="TOOLBAR_H" w="DEVICE_VIEW_W" h="DEVICE_VIEW_H">
    <mixer title="Main Mixer Channels" x="0" y="0" w="STRIP_W" h="STRIP_H">
      <template:ChannelStrip MIXER="Main Mixer Channels" L="In 1" R="In 2" SHOW_STEREO="In 1-2 Stereo"
                             VU_L="In 1 Meter" VU_R="In 2 Meter"/>
    </mixer>
  </components>
  <actions>
    <template:ChannelStrip ACTIONS="1" MIXER="Main Mixer Channels" L="In 1" R="In 2" SHOW_STEREO="In 1-2 Stereo"
                           VU_L="In 1 Meter" VU_R="In 2 Meter"/>
  </actions>
</rootnode>
)";

// Both files have to be written before LoadModel(), which reads the parameters and has the GUI
// built from the same folder.
void ShippedGuiTest::BuildBaseAndStripModel(const ::Velmara::Testing::TempFolder& model)
{
    BuildBase();
    model.WriteFile("param.xml", StripModel());
    model.WriteFile("gui.xml", kStripGui);
    LoadModel(model.Path());
}

TEST_F(ShippedGuiTest, TheChannelStripTemplateBuildsTheWidgetsAndTheChannelOfAPair)
{
    ::Velmara::Testing::TempFolder model;
    BuildBaseAndStripModel(model);
    for (const char* half : {"In 1", "In 2"})
        for (const char* part :
             {" Strip", " Label", " Pan", " Fader", " Vu", " Clip", " Mute", " Solo", " Select"})
            if (std::string(part) != " Strip" || std::string(half) == "In 1") {
                // The pair shares one strip, titled after its first half, so " Strip" is not
                // looked up for "In 2". That leaves nine lookups for the first half and eight for
                // the second.
                EXPECT_NE(mView->FindDeviceComponent(half + std::string(part)), nullptr) << half << part;
            }
    // The cast gives null for a missing component as well as for one of another type, so the one
    // ASSERT covers both.
    auto* mixer = dynamic_cast<MixerComponent*>(mView->FindDeviceComponent("Main Mixer Channels"));
    ASSERT_NE(mixer, nullptr);
    // Two halves make one channel. The check is an ASSERT because front() on an empty list is
    // undefined.
    ASSERT_EQ(mixer->Channels().size(), 1u);
    EXPECT_EQ(mixer->Channels().front(),
              dynamic_cast<MixerChannel*>(mView->GetDeviceBuilder()->FindComponentListener("In 1 Channel")));

    // The select button of the second half selects that half of the channel in its mixer.
    mController->SetParameterValue(1.0f, Parameter("IsInit").mId, "", true);
    // Looked up after IsInit is set, as the button is meant to act like one of a ready unit.
    auto* select = dynamic_cast<JuceVelmaraLib::ButtonControlled*>(mView->FindDeviceComponent("In 2 Select"));
    ASSERT_NE(select, nullptr);
    select->SetToggleState(true);
    // The toggle has to arrive in both places: in the parameter, here, and in the mixer's own
    // selection, below.
    EXPECT_EQ(Parameter("In 2 Select").mValue.GetFloat(), 1.0f);
    EXPECT_EQ(mixer->Selection().size(), 1u);
    EXPECT_EQ(Errors(), std::vector<std::string>());
}

TEST_F(ShippedGuiTest, AnAltClickOnADeviceFaderSelectsItInTheDebugWindow)
{
    ::Velmara::Testing::TempFolder model;
    BuildBaseAndStripModel(model);
    mView->GetBaseBuilder()->ShowDebugWindow();
    auto* window =
        dynamic_cast<JuceVelmaraLib::Debug::DebugWindow*>(mView->GetBaseBuilder()->GetDebugWindow());
    ASSERT_NE(window, nullptr);
    JuceVelmaraLib::DeclarativeUI::SmartComponent* fader = mView->FindDeviceComponent("In 1 Fader");
    ASSERT_NE(fader, nullptr);
    // The window was opened through the base builder, yet the mark is asked of the device builder,
    // so opening it has to reach the device GUI too.
    EXPECT_TRUE(mView->GetDeviceBuilder()->IsDebugMarked(fader));

    // A unit's GUI takes clicks once the unit is initialised.
    mController->SetParameterValue(1.0f, Parameter("IsInit").mId, "", true);
    const juce::Point<float> centre = fader->getLocalBounds().getCentre().toFloat();
    // A single click without a drag: the press and the current position are both the centre, and
    // the fader is both the event's component and its origin.
    const juce::MouseEvent altClick(juce::Desktop::getInstance().getMainMouseSource(), centre,
                                    juce::ModifierKeys(juce::ModifierKeys::altModifier), 0.0f, 0.0f, 0.0f,
                                    0.0f, 0.0f, fader, fader, juce::Time(), centre, juce::Time(), 1, false);
    // The event is handed straight to the fader, so no visible window and no hit test are needed.
    fader->mouseDown(altClick);
    fader->mouseUp(altClick);
    JuceVelmaraLib::Debug::DebugController& controller = window->GetController();
    EXPECT_EQ(controller.GetSelected(), fader);
    EXPECT_EQ(controller.GetMover().FindAttributeEditor("title")->GetEntryText(), "In 1 Fader");
    const std::string parameter = controller.GetParamEditor().FindAttributeEditor("param")->GetEntryText();
    EXPECT_FALSE(parameter.empty());
    // Only the length of the value's text is checked, which leaves the fader's default free to
    // change.
    EXPECT_EQ(controller.GetParamEditor().FindAttributeEditor("val")->GetEntryText().size(), 6u) << parameter;
    // After this the builder no longer has the window, so `window` and `controller` must not be
    // used below.
    window->closeButtonPressed();
    EXPECT_EQ(mView->GetBaseBuilder()->GetDebugWindow(), nullptr);
    EXPECT_EQ(Errors(), std::vector<std::string>());
}

TEST_F(ShippedGuiTest, ChoosingAnotherSkinRebuildsTheGuiWithIt)
{
    BuildBase();
    ::Velmara::Testing::TempFolder model;
    // The files are written here and not by BuildBaseAndStripModel() because the test needs the
    // path of gui.xml for its own rebuild.
    model.WriteFile("param.xml", StripModel());
    const std::string gui = model.WriteFile("gui.xml", kStripGui);
    LoadModel(model.Path());
    JuceVelmaraLib::DeclarativeUI::Slots rebuilds;
    int requested = 0;
    // Counts the requests. The view only announces that it will rebuild, so the count can be
    // checked without a rebuild taking place.
    rebuilds.RegisterSlot<void()>("Rebuilding", [&] { ++requested; });
    ASSERT_TRUE(JuceVelmaraLib::DeclarativeUI::SignalConnector(&mView->GetViewComp(), &rebuilds)
                    .Connect("GuiWillRebuild", "Rebuilding"));

    // An unknown skin is refused, while the current one is accepted without any work. Neither may
    // ask for a rebuild, so the count stays 0.
    EXPECT_FALSE(mView->ApplySkin("Neon"));
    EXPECT_TRUE(mView->ApplySkin("Default"));  // the current one
    EXPECT_EQ(requested, 0);
    // 1.0 is the second of the two items, "Light". One change of the parameter must lead to
    // exactly one request.
    mController->SetParameterValue(1.0f, Parameter("Skin").mId, "", false);
    EXPECT_EQ(requested, 1);
    // With a unit the controller keeps the choice in the unit's preferences; the rebuild reads it.
    mController->SetPreference("Skin", "1.000000", true);
    // The test does the rebuild itself, after the preference is stored.
    ASSERT_TRUE(mView->BuildDeviceGui(gui)) << Text();
    EXPECT_EQ(mView->GetDeviceBuilder()->GetShared().currentSkin, "Light");
    EXPECT_EQ(Errors(), std::vector<std::string>());
}

// The settings menu's language choices, as the toolbar handles them once the menu closed, and the
// settings' skin choices, as their combo box writes them, each followed by the rebuild it asks for.
class SettingsChoiceTest : public ShippedGuiTest {
protected:
    SettingsChoiceTest()
    {
        // The raw pointer is taken before the timer moves into the view, which owns it from then
        // on. It stays valid as long as that view does.
        auto timer = std::make_unique<JuceVelmaraLib::DeclarativeUI::Testing::ManualTimer>();
        mRebuildTimer = timer.get();
        // Replaces the view of the base fixture with one whose rebuild delay the test controls.
        // The controller still points to the old view until the next line, so nothing may use it
        // in between.
        mView = std::make_unique<TessaroView>(std::move(timer));
        mController->SetView(mView.get());
        mView->SetController(mController.get());
    }

    // Every language once, each other than the one before, the current one last.
    std::vector<std::string> Languages() const
    {
        // With the list en, de, fr and de as the current language, the result is fr, en, de. The
        // first choice is thus a real change, and the last one brings the starting language back.
        // If the current one is not listed, the order stays as it is.
        std::vector<std::string> codes = mController->GetLanguageList();
        const auto current = std::find(codes.begin(), codes.end(), CurrentLanguage());
        if (current != codes.end())
            std::rotate(codes.begin(), current + 1, codes.end());
        return codes;
    }

    static std::string CurrentLanguage() { return RuntimeTextTranslation::GetInstance()->GetLanguage(); }

    void ChooseLanguage(const std::string& code)
    {
        const std::vector<std::string> codes = mController->GetLanguageList();
        const auto index = std::find(codes.begin(), codes.end(), code) - codes.begin();
        // Looked up anew for each choice, because the rebuild replaces the base GUI and its
        // toolbar with it.
        auto* toolbar = dynamic_cast<TessaroToolbar*>(mView->FindBaseComponent(TessaroView::kToolbar));
        ASSERT_NE(toolbar, nullptr);
        // The menu's result is the language's position added to the first language's number, so
        // the third language is kFirstLanguage + 2. A refused result returns here, before the
        // rebuild is run.
        ASSERT_TRUE(
            toolbar->HandleSettingsMenuResult(TessaroToolbar::kFirstLanguage + static_cast<int>(index)));
        RunRequestedRebuild();
    }

    // The skin's position in the "Skin" values, written as the settings' combo box writes it.
    void ChooseSkin(std::size_t index)
    {
        const USBParameter& skin = Parameter("Skin");
        // Needs at least two skins, or this would divide by zero. The calling test asserts that
        // first.
        const float value = static_cast<float>(index) / static_cast<float>(skin.mItems.size() - 1);
        USBParameterController(skin.mId, mController.get(), nullptr).SetValue(value, true);
        // With a unit the controller keeps the choice in the unit's preferences; the test has none.
        mController->SetPreference("Skin", std::to_string(value), true);
        RunRequestedRebuild();
    }

    void RunRequestedRebuild()
    {
        // A choice does not rebuild at once but starts the delay, so a timer that is not running
        // means the choice was ignored.
        ASSERT_TRUE(mRebuildTimer->IsRunning());
        // Advances by the full delay, which makes the rebuild run inside this call. The checks
        // below can therefore follow without waiting.
        mRebuildTimer->Advance(JuceVelmaraLib::DeclarativeUI::BaseView::kRebuildDelayMs);
        ASSERT_NE(mView->GetBaseBuilder(), nullptr) << Text();
        EXPECT_NE(mView->FindBaseComponent("No Device"), nullptr);
    }

    // The rebuilt base GUI names the language and the dictionary is the language's.
    void ExpectTheGuiIn(const std::string& code)
    {
        EXPECT_EQ(CurrentLanguage(), code);
        EXPECT_FALSE(
            mView->GetBaseBuilder()->GetShared().stringConstants.at("LANGUAGE_NAME_" + code).empty());
        if (code != "en") {
            EXPECT_NE(TranslateText("Settings"), "Settings");
        }
    }

    // The errors but those of the rebuild's reload of the unit's model: the test has no unit.
    std::vector<std::string> ErrorsButOfTheMissingUnit() const
    {
        std::vector<std::string> errors = Errors();
        // The filter matches the text of the log messages, so rewording either message makes these
        // tests fail until it is changed here too.
        std::erase_if(errors, [](const std::string& line) {
            return line.find("No device folder for") != std::string::npos ||
                   line.find("Couldn't load param file for device") != std::string::npos;
        });
        return errors;
    }

    JuceVelmaraLib::DeclarativeUI::Testing::ManualTimer* mRebuildTimer = nullptr;
};

TEST_F(SettingsChoiceTest, EveryLanguageChosenOnTheNoDevicePanelRebuildsTheGuiInIt)
{
    BuildBase();
    mView->ShowNoDevice(true, "Please connect your TS2");
    for (const std::string& code : Languages()) {
        SCOPED_TRACE(code);
        ChooseLanguage(code);
        ExpectTheGuiIn(code);
        // No model was loaded, so rebuilding the base GUI must not produce a device GUI.
        EXPECT_EQ(mView->GetDeviceBuilder(), nullptr);
    }
    EXPECT_EQ(ErrorsButOfTheMissingUnit(), std::vector<std::string>());
}

TEST_F(SettingsChoiceTest, EveryLanguageChosenOnEveryModelRebuildsTheGuiInIt)
{
    BuildBase();
    for (const fs::path& folder : DeviceFolders()) {
        SCOPED_TRACE(folder.filename().string());
        // The list is made once per model, before the first choice, so changing the language
        // inside the loop does not reorder it.
        for (const std::string& code : Languages()) {
            SCOPED_TRACE(code);
            // After a rebuild the controller loads the unit's model again; the test has no unit.
            LoadModel(folder);
            ChooseLanguage(code);
            ExpectTheGuiIn(code);
        }
        // Compared once per model, after its last language. The log still holds the lines of the
        // models before it.
        EXPECT_EQ(ErrorsButOfTheMissingUnit(), std::vector<std::string>());
    }
}

// Its own suite: its own test process, beside the languages'.
class SettingsSkinChoiceTest : public SettingsChoiceTest {};

TEST_F(SettingsSkinChoiceTest, EverySkinChosenOnEveryModelRebuildsItsGuiWithIt)
{
    BuildBase();
    for (const fs::path& folder : DeviceFolders()) {
        SCOPED_TRACE(folder.filename().string());
        LoadModel(folder);
        // A copy and not a reference, because the loop below loads the model again while it uses
        // the names.
        const std::vector<std::string> skins = Parameter("Skin").mItems;
        ASSERT_GT(skins.size(), 1u);
        // Every skin once, each other than the one before, the current one ("Default") last.
        for (std::size_t step = 1; step <= skins.size(); ++step) {
            // With two skins, step 1 gives 1 and step 2 gives 0, so "Light" is chosen first and
            // "Default" last, ready for the next model.
            const std::size_t i = step % skins.size();
            SCOPED_TRACE(skins[i]);
            ChooseSkin(i);
            // The rebuild leaves the test without the model's GUI, as there is no unit to load it
            // from. Loading the model again builds it with the stored skin.
            LoadModel(folder);
            EXPECT_EQ(mView->GetDeviceBuilder()->GetShared().currentSkin, skins[i]);
        }
        EXPECT_EQ(ErrorsButOfTheMissingUnit(), std::vector<std::string>());
    }
}

}  // namespace
}  // namespace Velmara::Tessaro
