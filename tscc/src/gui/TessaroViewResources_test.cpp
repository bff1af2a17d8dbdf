/*
 * Swaps the fixture's view for one whose builders write into a shared record, then loads a base
 * GUI and a device GUI from XML and reads the record back. What is checked is state that can be
 * seen only during a build or a teardown: the image size while an element is created, the MIDI
 * manager while a builder is destroyed, and the OpenGL context while a component closes. The image
 * manager and the MIDI manager are process-wide, so values set here reach past one test.
 */
#include "tscc/src/gui/TessaroView.h"

#include "jucevelmaralib/src/RootView/ViewOpenGL.h"
#include "jucevelmaralib/src/graphics/VelmaraImageManager.h"
#include "jucevelmaralib/src/graphics/opengl/SmartComponentGLRenderer.h"
#include "jucevelmaralib/src/graphics/opengl/testing/GLViewFixture.h"
#include "jucevelmaralib/src/midi/BasicMidiAssignmentManager.h"
#include "tscc/src/gui/testing/ViewTestSupport.h"

#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <vector>

namespace Velmara::Tessaro {
namespace {

using JuceVelmaraLib::BasicMidiAssignmentManager;
using JuceVelmaraLib::VelmaraImageManager;
using JuceVelmaraLib::DeclarativeUI::SmartComponent;

// What the probe builders saw: the image size while a "size-probe" element was built, and the
// current configuration of the process-wide MIDI assignment manager when each builder went (a
// manager destroyed before is made anew, with none).
struct ProbeRecord {
    std::vector<std::string> imageSizeDuringBuild;
    std::vector<std::string> midiConfigurationAtBuilderEnd;
};

// Goes through GetInstance each time instead of keeping a pointer, so a manager that has been
// destroyed shows up as a new one with an empty name and not as a dangling pointer.
std::string CurrentMidiConfiguration()
{
    return BasicMidiAssignmentManager::GetInstance()->GetCurrentConfigurationName();
}

class ProbeBuilder : public TessaroUIBuilder {
public:
    ProbeBuilder(SmartComponent* root, TessaroPresetManager* presetManager, ProbeRecord& record)
        : TessaroUIBuilder(root, presetManager, BasicMidiAssignmentManager::GetInstance()), mRecord(record)
    {}
    // Runs before the base class destructor, while the builder is still whole. The push_back needs
    // a live record, so the record has to outlive the view that owns the builders.
    ~ProbeBuilder() override { mRecord.midiConfigurationAtBuilderEnd.push_back(CurrentMidiConfiguration()); }

    std::unique_ptr<SmartComponent> CreateCustomComponent(JuceVelmaraLib::XmlNode& node,
                                                          const std::string& elementName,
                                                          const std::string& title) override
    {
        if (elementName != "size-probe")
            return TessaroUIBuilder::CreateCustomComponent(node, elementName, title);
        // Read here and not after the build, because the device build has put the previous size
        // back by the time it returns.
        mRecord.imageSizeDuringBuild.push_back(VelmaraImageManager::GetInstance()->GetCurrentImageSize());
        return std::make_unique<SmartComponent>(title);
    }

private:
    ProbeRecord& mRecord;
};

class ProbeView : public TessaroView {
public:
    explicit ProbeView(ProbeRecord& record) : mRecord(record) {}
    std::unique_ptr<TessaroUIBuilder> CreateUIBuilder(SmartComponent* root,
                                                      TessaroPresetManager* presetManager) override
    {
        return std::make_unique<ProbeBuilder>(root, presetManager, mRecord);
    }

private:
    ProbeRecord& mRecord;
};

constexpr const char* kBase = R"(<components w="800" h="600">
    <size-probe title="Base Probe" x="0" y="0" w="10" h="10"/>
    <tessaro-toolbar title="Tessaro Toolbar" x="0" y="0" w="PW" h="40"/>
    <smartcomponent title="Device View" x="0" y="40" w="PW" h="PH-40"/>
  </components>)";

constexpr const char* kDevice = R"(<components w="800" h="560">
    <size-probe title="Device Probe" x="0" y="0" w="10" h="10"/>
  </components>)";

class TessaroViewResourcesTest : public Testing::ViewTest {
protected:
    // The members below are already set when this body runs, so the image size is saved and the
    // record exists before the probe view is made.
    TessaroViewResourcesTest() { mView = std::make_unique<ProbeView>(mRecord); }
    ~TessaroViewResourcesTest() override
    {
        // The builders write into the record as they go.
        mView.reset();
        // The image size belongs to the whole process; without this, the 75% that one test leaves
        // behind would carry over into the next test.
        VelmaraImageManager::GetInstance()->SetImageSize(mImageSize);
    }

    void Load()
    {
        ASSERT_TRUE(mView->BuildBaseGui(Write("gui_base.xml", kBase)));
        ASSERT_TRUE(mView->BuildDeviceGui(Write("gui.xml", kDevice)));
    }

    // The builders' record outlives the view.
    ProbeRecord mRecord;
    const std::string mImageSize = VelmaraImageManager::GetInstance()->GetCurrentImageSize();
};

TEST_F(TessaroViewResourcesTest, TheBuildersCarryTheMidiManagerAndGoBeforeIt)
{
    Load();
    BasicMidiAssignmentManager* manager = BasicMidiAssignmentManager::GetInstance();
    EXPECT_EQ(mView->GetBaseBuilder()->GetMidiAssignmentManager(), manager);
    EXPECT_EQ(mView->GetDeviceBuilder()->GetMidiAssignmentManager(), manager);
    JuceVelmaraLib::MidiConfigRecord keys;
    keys.SetName("Keys");
    // The name serves as a marker: a builder that went after the manager would record an empty
    // name from a fresh one instead of "Keys".
    manager->AddConfiguration(keys);
    ASSERT_TRUE(manager->SelectConfiguration("Keys"));

    // From here on the manager pointer must not be used, as its object goes with the view.
    mView.reset();
    EXPECT_EQ(mRecord.midiConfigurationAtBuilderEnd, (std::vector<std::string>{"Keys", "Keys"}));
    // The view destroyed the manager after them: the next one starts empty.
    EXPECT_EQ(CurrentMidiConfiguration(), "");
}

TEST_F(TessaroViewResourcesTest, BothGuisAreBuiltAtFullSizeAndTheDeviceBuildPutsTheImageSizeBack)
{
    VelmaraImageManager& images = *VelmaraImageManager::GetInstance();
    images.SetImageSize("150%");
    ASSERT_TRUE(mView->BuildBaseGui(Write("gui_base.xml", kBase)));
    // The base GUI keeps the size it was built with.
    EXPECT_EQ(images.GetCurrentImageSize(), "100%");

    // Differs from the 100% the base build left, so a device build that merely stayed at full size
    // would fail the next check.
    images.SetImageSize("75%");
    ASSERT_TRUE(mView->BuildDeviceGui(Write("gui.xml", kDevice)));
    EXPECT_EQ(images.GetCurrentImageSize(), "75%");
    // A device GUI that fails to build puts the size back too.
    EXPECT_FALSE(mView->BuildDeviceGui(Write("broken.xml", R"(<components w="800" h="560">
        <size-probe title="Broken Probe" x="0" y="0" w="10" h="10"/><mystery title="M"/>
      </components>)")));
    EXPECT_EQ(images.GetCurrentImageSize(), "75%");
    // One entry each from the base, device and broken GUI; the third shows that the failing build
    // had reached full size before the unknown element stopped it.
    EXPECT_EQ(mRecord.imageSizeDuringBuild, (std::vector<std::string>{"100%", "100%", "100%"}));
}

// Counts the OpenGL closings that reach it and whether each ran with the expected context
// current (the render thread may write, the test reads).
struct ClosingRecord {
    std::atomic<int> calls{0};
    std::atomic<int> withContext{0};
    // Has to be set before a probe can close: while it is null, a closing with no current context
    // would compare equal and be counted.
    std::atomic<const juce::OpenGLContext*> expected{nullptr};
};

class ClosingProbe : public SmartComponent {
public:
    explicit ClosingProbe(ClosingRecord& record) : SmartComponent("Closing Probe"), mRecord(record) {}
    void OnOpenGLContextClosing() override
    {
        ++mRecord.calls;
        if (juce::OpenGLContext::getCurrentContext() == mRecord.expected.load())
            ++mRecord.withContext;
        SmartComponent::OnOpenGLContextClosing();
    }

private:
    ClosingRecord& mRecord;
};

class TessaroViewOpenGLTest : public TessaroViewResourcesTest {
protected:
    // Both GUIs built into a view on the desktop that draws through OpenGL, after its first frame.
    void LoadRendered()
    {
        auto attachment = std::make_unique<JuceVelmaraLib::DeclarativeUI::ViewOpenGLAttachment>();
        JuceVelmaraLib::DeclarativeUI::ViewOpenGLAttachment* gl = attachment.get();
        mView->GetViewComp().SetOpenGLAttachment(std::move(attachment));
        Load();
        mView->addToDesktop(0);
        mView->setVisible(true);
        ASSERT_NE(gl->GetRenderer(), nullptr);
        juce::OpenGLContext& context = gl->GetRenderer()->GetContext();
        ASSERT_TRUE(JuceVelmaraLib::Testing::PumpMessagesUntil([&] {
            if (mView->GetViewComp().HasRendered())
                return true;
            context.triggerRepaint();
            return false;
        }));
        mDevice.expected = &context;
        mBase.expected = &context;
    }

    static void AddProbe(SmartComponent& parent, ClosingRecord& record)
    {
        auto probe = std::make_unique<ClosingProbe>(record);
        parent.addAndMakeVisible(*probe);
        parent.AddOwnedChild(std::move(probe));
    }

    // Destroyed before the base fixture's destructor resets the view, so a test that adds probes
    // has to unload both GUIs itself before it ends.
    ClosingRecord mDevice;
    ClosingRecord mBase;
};

TEST_F(TessaroViewOpenGLTest, AnUnloadedGuiFreesItsOpenGLResourcesWithTheContextCurrent)
{
    LoadRendered();
    // Placed under "Device View", this probe goes with the device GUI; the one added to the view
    // component stays until the base GUI is unloaded.
    AddProbe(*mView->FindBaseComponent("Device View"), mDevice);
    AddProbe(mView->GetViewComp(), mBase);

    mView->UnloadDeviceGui();
    EXPECT_EQ(mDevice.calls, 1);
    EXPECT_EQ(mDevice.withContext, 1);
    EXPECT_EQ(mBase.calls, 0);

    mView->UnloadBaseGui();
    EXPECT_EQ(mBase.calls, 1);
    EXPECT_EQ(mBase.withContext, 1);
    mView->removeFromDesktop();
}

}  // namespace
}  // namespace Velmara::Tessaro
