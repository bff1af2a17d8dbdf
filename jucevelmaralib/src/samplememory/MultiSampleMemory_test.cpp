/*
 * Builds sample memories from small XML declarations, drives them through a parameter model and
 * checks what comes out. Setting a path's text makes the memory load at once from a sound file
 * written to the test folder, so the next statement can compare the sample, the stored path, the
 * listener calls, the "HasSampleInSlot" signal, the popup and the log. The builder owns the
 * memory, so a pointer to it is good only until DestroyComponents or NewBuilder. ReadListenSlot is
 * tested without the fixture, on a bare XML element.
 */
#include "jucevelmaralib/src/samplememory/MultiSampleMemory.h"

#include "jucevelmaralib/src/dialogs/DialogComponents.h"
#include "jucevelmaralib/src/dialogs/MessagePopup.h"
#include "jucevelmaralib/src/dialogs/testing/PopupTestSupport.h"
#include "jucevelmaralib/src/samplememory/SampleMemoryComponents.h"
#include "jucevelmaralib/src/samplememory/testing/SoundFiles.h"
#include "jucevelmaralib/src/widgets/Tooltips/testing/ParameterModel.h"

#include "basictools/stlutils/UnicodeText.h"
#include "declarativecore/testing/XmlTestSupport.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <utility>

namespace Velmara::JuceVelmaraLib {
namespace {

using DeclarativeUI::Testing::GuiFile;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::Pair;
using Testing::ParameterModel;

// Parameter ids of the model, not slot numbers: slots count from 0, so the text of kSlot1 fills
// slot 0 and that of kSlot2 fills slot 1.
constexpr int kSlot1 = 1;
constexpr int kSlot2 = 2;
constexpr int kSelected = 3;
constexpr int kLevel = 4;
// Both levels are exact in binary floating point, so samples read back from a float WAV can be
// compared without a tolerance.
constexpr float kLeft = 0.25f;
constexpr float kRight = -0.5f;

// Counts what a memory tells one listener.
class RecordingListener : public MultiSampleMemory::Listener {
public:
    // Keeps order and repeats, so a test can tell a reload (0, 0) from a single load (0) and see
    // which slot was told first.
    void OnSampleMemoryChanged(int slot) override { changed.push_back(slot); }
    void OnSampleMemoryCleared() override { ++cleared; }
    std::vector<int> changed;
    int cleared = 0;
};

class SampleMemoryTest : public DeclarativeUI::Testing::BuilderTest {
protected:
    // The paths are data parameters, the selection has two items, and kLevel is an ordinary
    // parameter for the tests in which a path must be skipped or refused. The builder comes last
    // because its root is made over the model.
    SampleMemoryTest()
    {
        model.AddData(kSlot1);
        model.AddData(kSlot2);
        model.Add(kSelected, 2);
        model.Add(kLevel);
        NewBuilder();
    }
    // Components refer to the model and the signal handler writes to hasSample. Both are members
    // of this class and die before the base class does, so the components have to go here.
    ~SampleMemoryTest() override { DestroyComponents(); }

    // Starts a fresh build over the same model. The element types are registered with a builder's
    // own factory, so they have to be registered again for each new one.
    void NewBuilder()
    {
        ReplaceBuilder([this](DeclarativeUI::SmartComponent* newRoot) {
            return std::make_unique<Testing::ModelBuilder>(newRoot, model);
        });
        RegisterSampleMemoryComponents(builder->GetFactory());
        RegisterDialogsComponents(builder->GetFactory());
        Testing::RegisterPlainButton(builder->GetFactory());
    }

    // Builds one memory element over the given parameters, and optionally a message popup.
    MultiSampleMemory* BuildMemory(const std::string& element, const std::string& params,
                                   const std::string& attributes = {}, bool withPopup = false)
    {
        const std::string components =
            "<components>" + (withPopup ? Testing::PopupElement("message-popup", "MessagePopup") : "") +
            "</components>";
        // The index 5 is fixed here and looked up again below, so a build holds one memory made by
        // this helper. A memory-index in the attributes would repeat the attribute.
        const bool built =
            Build(GuiFile("<sharedcomponents><" + element + " title=\"Samples\" memory-index=\"5\" " +
                          attributes + ">" + params + "</" + element + "></sharedcomponents>" + components));
        // The ASSERT macros need a function returning void, so a failed build is reported here and
        // answered with null; callers assert on the pointer before using it.
        EXPECT_TRUE(built) << builder->GetLastError();
        return built ? builder->GetShared().FindSampleMemory(5) : nullptr;
    }

    static std::string Param(const std::string& title, int id)
    {
        return "<multiple_params title=\"" + title + "\" param=\"" + std::to_string(id) + "\"/>";
    }
    static std::string TwoSlots() { return Param("sample-path-1", kSlot1) + Param("sample-path-2", kSlot2); }

    // A WAV file whose channels hold constant levels (the first kLeft, the second kRight).
    std::string WriteWav(const std::string& name, int channels, int rate, int frames)
    {
        // Channels after the second also get kRight, which is enough for the three-channel file
        // that is meant to be refused.
        return Testing::WriteSoundFile((folder.Path() / name).string(), channels, rate, frames,
                                       [](int, int channel) { return channel == 0 ? kLeft : kRight; });
    }

    // Rewrites the data chunk's size of a 32-bit float mono WAV to claim that many frames.
    static void ClaimFrames(const std::string& path, std::uint32_t frames)
    {
        // Stream buffer iterators read past the stream object, so reaching the end sets no
        // end-of-file flag on it and the seek and write below still work.
        std::fstream file(path, std::ios::in | std::ios::out | std::ios::binary);
        const std::string bytes((std::istreambuf_iterator<char>(file)), {});
        // A mono float frame takes 4 bytes: claiming 48000 frames writes a size of 192000 while
        // the file keeps its real data.
        const std::uint32_t size = frames * 4;
        // The size field follows the four letters of the chunk's name.
        file.seekp(static_cast<std::streamoff>(bytes.find("data") + 4));
        file.write(reinterpret_cast<const char*>(&size), 4);
    }

    // A mono FLAC file of pseudo-random samples, which compress little.
    std::string WriteNoiseFlac(const std::string& name, int frames)
    {
        // A fixed start value gives the same samples on every run; the unsigned arithmetic wraps
        // at 32 bits by definition.
        std::uint32_t state = 1;
        const auto noise = [&state](int, int) {
            state = state * 1664525u + 1013904223u;
            // The upper 24 bits divided by 2^24 lie in 0 to just under 1, shifted here to -0.5 to
            // just under 0.5. The first state is 1015568748, which gives 3967065 / 16777216 - 0.5,
            // about -0.264.
            return static_cast<float>(state >> 8) / 16777216.0f - 0.5f;
        };
        return Testing::WriteSoundFile((folder.Path() / name).string(), 1, 48000, frames, noise,
                                       SF_FORMAT_FLAC | SF_FORMAT_PCM_16);
    }

    // Records the memory's "HasSampleInSlot" emissions.
    void RecordHasSample(MultiSampleMemory& memory)
    {
        DeclarativeUI::SignalSlotEntry entry;
        // A failed assertion leaves only this helper, not the calling test; the test then fails on
        // its empty record as well.
        ASSERT_TRUE(memory.GetSignal(entry, "HasSampleInSlot"));
        // The entry holds a pointer to the signal, and the cast throws unless the signature is
        // exactly void(int, int).
        boost::any_cast<boost::signals2::signal<void(int, int)>*>(entry.value)
            ->connect([this](int slot, int has) { hasSample.emplace_back(slot, has); });
    }

    ParameterModel model;
    // Slot and flag of each emission in order: 1 when the slot got audio, 0 when it has none.
    std::vector<std::pair<int, int>> hasSample;
};

// At 48000 Hz the limit of 1000 ms allows 48000 frames, so a third of the 144000 in the file is
// kept, in both channels alike.
TEST_F(SampleMemoryTest, ASlotLoadsTheFileOfItsPathUpToTheMaximumDuration)
{
    MultiSampleMemory* memory = BuildMemory("multi_sample_memory", TwoSlots(), "max-duration=\"1000\"");
    ASSERT_NE(memory, nullptr);
    RecordHasSample(*memory);
    RecordingListener all;
    RecordingListener second;
    memory->AddListener(&all, MultiSampleMemory::kAllSlots);
    // Listens to slot 1 alone and so stays silent until the second path is set.
    memory->AddListener(&second, 1);

    model.SetText(kSlot1, WriteWav("long.wav", 2, 48000, 3 * 48000));

    const SampleData* sample = memory->GetSample(0);
    ASSERT_NE(sample, nullptr);
    EXPECT_EQ(sample->channels, 2);
    EXPECT_EQ(sample->sampleRate, 48000.0f);
    EXPECT_EQ(sample->frames, 48000u);
    ASSERT_EQ(sample->first.size(), 48000u);
    ASSERT_EQ(sample->second.size(), 48000u);
    EXPECT_EQ(sample->first.back(), kLeft);
    EXPECT_EQ(sample->second.back(), kRight);
    EXPECT_FALSE(memory->IsSlotEmpty(0));
    EXPECT_TRUE(memory->IsSlotEmpty(1));
    EXPECT_THAT(all.changed, ElementsAre(0));
    EXPECT_TRUE(second.changed.empty());
    EXPECT_THAT(hasSample, ElementsAre(Pair(0, 1)));

    // The same path again reloads and tells the listeners again.
    model.SetText(kSlot1, std::string(memory->GetSamplePath(0)));
    EXPECT_THAT(all.changed, ElementsAre(0, 0));

    // 441 frames at 44100 Hz are 10 ms, well under the limit, so the file is kept whole; a mono
    // file leaves the second channel's vector empty.
    model.SetText(kSlot2, WriteWav("mono.wav", 1, 44100, 441));
    EXPECT_EQ(memory->GetSample(1)->channels, 1);
    EXPECT_EQ(memory->GetSample(1)->frames, 441u);
    EXPECT_TRUE(memory->GetSample(1)->second.empty());
    EXPECT_THAT(all.changed, ElementsAre(0, 0, 1));
    EXPECT_THAT(second.changed, ElementsAre(1));
}

TEST_F(SampleMemoryTest, TheMaximumDurationTakesAnyUnsignedNumberOfMilliseconds)
{
    // At 1000 frames a second one frame lasts one millisecond, so the expected frame counts read
    // directly as durations.
    constexpr int kRate = 1000;
    constexpr unsigned kFileFrames = 70 * kRate;  // longer than the default minute
    // Without the attribute the limit is 60000 ms and cuts the file; 0 means no limit. The largest
    // value times the rate goes far beyond 32 bits, so a product that wrapped could show up as a
    // wrong frame count.
    const struct {
        std::string attributes;
        std::uint32_t maximum;
        unsigned frames;
    } cases[] = {
        {"", 60000, 60000},
        {R"(max-duration="0")", 0, kFileFrames},
        {R"(max-duration="120000")", 120000, kFileFrames},
        {R"(max-duration="4294967295")", 4294967295u, kFileFrames},
    };
    const std::string path = WriteWav("seventy-seconds.wav", 1, kRate, static_cast<int>(kFileFrames));
    for (const auto& test : cases) {
        SCOPED_TRACE(test.attributes);
        NewBuilder();
        MultiSampleMemory* memory = BuildMemory("multi_sample_memory", TwoSlots(), test.attributes);
        ASSERT_NE(memory, nullptr);
        EXPECT_EQ(memory->GetMaxDurationMs(), test.maximum);
        model.SetText(kSlot1, path);
        ASSERT_NE(memory->GetSample(0), nullptr);
        EXPECT_EQ(memory->GetSample(0)->frames, test.frames);
        // The model outlives each builder, so the path is emptied before the next case builds a
        // memory over it.
        model.SetText(kSlot1, "");
    }
}

// Slot 0 goes from loaded to empty, which its listeners hear as a second change. Slot 1 was empty
// already: it emits the signal with 0 but calls no listener. An emptied slot still answers a
// sample, one with 0 frames.
TEST_F(SampleMemoryTest, AnEmptyPathEmptiesALoadedSlotAndOnlyReportsAnEmptyOne)
{
    MultiSampleMemory* memory = BuildMemory("multi_sample_memory", TwoSlots());
    ASSERT_NE(memory, nullptr);
    RecordHasSample(*memory);
    RecordingListener all;
    memory->AddListener(&all, MultiSampleMemory::kAllSlots);
    model.SetText(kSlot1, WriteWav("a.wav", 1, 44100, 4410));

    model.SetText(kSlot1, "");
    model.SetText(kSlot2, "");

    EXPECT_TRUE(memory->IsSlotEmpty(0));
    EXPECT_EQ(memory->GetSample(0)->frames, 0u);
    EXPECT_EQ(memory->GetSamplePath(0), "");
    EXPECT_THAT(all.changed, ElementsAre(0, 0));
    EXPECT_THAT(hasSample, ElementsAre(Pair(0, 1), Pair(0, 0), Pair(1, 0)));
}

TEST_F(SampleMemoryTest, AFileThatCannotBeUsedKeepsThePreviousSampleAndShowsWhy)
{
    const std::string lead = "An error occured when trying to load the sample ";
    const std::string unreadable = ". The file may be missing or is not a valid audio file.";
    // The file is written by a function, so it comes into being only when its case runs.
    struct Case {
        std::string what;
        std::function<std::string()> write;  // answers the path
        std::string before;                  // the error: before, the path as shown, after
        std::string after;                   // empty: no error text
    };
    // 22 frames at 44100 Hz last about 0.5 ms and so fall below the minimum of 1 ms. The
    // three-channel file is refused without any text, so its case expects neither a popup nor an
    // error.
    const std::vector<Case> cases = {
        {"missing", [&] { return (folder.Path() / "missing.wav").string(); }, lead, unreadable},
        {"text", [&] { return Write("x.wav", "not a sound file, only text"); }, lead, unreadable},
        {"invalid UTF-8", [&] { return (folder.Path() / "bad\xff.wav").string(); }, lead, unreadable},
        {"shorter than 1 ms", [&] { return WriteWav("short.wav", 1, 44100, 22); }, "",
         " length is less than 1ms."},
        {"three channels", [&] { return WriteWav("three.wav", 3, 44100, 4410); }, "", ""},
    };
    MultiSampleMemory* memory = BuildMemory("multi_sample_memory", TwoSlots(), {}, true);
    ASSERT_NE(memory, nullptr);
    auto& popup = dynamic_cast<MessagePopup&>(Component("MessagePopup"));
    model.SetText(kSlot1, WriteWav("good.wav", 1, 44100, 4410));
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        popup.setVisible(false);
        const std::string path = test.write();
        // A path may hold bytes that are not UTF-8, such as the \xff above; the message shows the
        // converted form while the memory keeps the path as given.
        const std::string shown = stlutils::ToValidUtf8(path);
        SampleData sample;
        // A marker value: a failed load must leave the caller's sample untouched.
        sample.frames = 7;
        std::string error;
        EXPECT_FALSE(memory->LoadSampleFile(path, sample, error));
        EXPECT_EQ(sample.frames, 7u);
        EXPECT_EQ(error, test.after.empty() ? "" : test.before + shown + test.after);

        // The slot now names the refused file yet still holds the 4410 frames of good.wav, so path
        // and audio can differ after a failure.
        EXPECT_NO_THROW(model.SetText(kSlot1, path));
        EXPECT_EQ(memory->GetSample(0)->frames, 4410u);
        EXPECT_EQ(memory->GetSamplePath(0), path);
        // The popup was hidden at the start of the case, so its visibility shows what this load
        // did.
        EXPECT_EQ(popup.isVisible(), !error.empty());
        if (!error.empty()) {
            EXPECT_EQ(popup.GetMessageComponent()->GetText(), error);
            // LoadSampleFile was called directly before, so a single line also shows that only the
            // load through the parameter logs the error.
            EXPECT_THAT(Lines(error), testing::SizeIs(1));
        }
    }
}

TEST_F(SampleMemoryTest, AFileShorterThanItsHeaderTellsLoadsTheFramesItHolds)
{
    MultiSampleMemory* memory = BuildMemory("multi_sample_memory", TwoSlots());
    ASSERT_NE(memory, nullptr);
    const std::string claims = WriteWav("claims.wav", 1, 48000, 1000);
    // The header now promises 48 times the 1000 frames present; the count and the vector both have
    // to follow what was read.
    ClaimFrames(claims, 48000);
    model.SetText(kSlot1, claims);
    EXPECT_EQ(memory->GetSample(0)->frames, 1000u);
    EXPECT_EQ(memory->GetSample(0)->first.size(), 1000u);

    // The compressed frames of a cut file end early: those decoded stay, and the log says so.
    const std::string cut = WriteNoiseFlac("cut.flac", 48000);
    // Half of the file cuts the audio somewhere inside, and how many frames survive depends on the
    // encoder, so the checks below give bounds and not a number.
    std::filesystem::resize_file(cut, std::filesystem::file_size(cut) / 2);
    model.SetText(kSlot2, cut);
    const SampleData* sample = memory->GetSample(1);
    EXPECT_GT(sample->frames, 0u);
    EXPECT_LT(sample->frames, 48000u);
    EXPECT_EQ(sample->first.size(), sample->frames);
    EXPECT_THAT(Lines(" of its 48000 frames could be read"), testing::SizeIs(1));
}

// 500000000 mono frames would take 2 GB as floats, and even the default minute at 48000 Hz would
// reserve 2880000 of them. The memory has to grow with what is decoded, not with what the header
// says.
TEST_F(SampleMemoryTest, AHeaderClaimingHoursTakesNoMoreRoomThanTheFrames)
{
    MultiSampleMemory* memory = BuildMemory("multi_sample_memory", TwoSlots());
    ASSERT_NE(memory, nullptr);
    const std::string claims = WriteNoiseFlac("claims.flac", 64);
    Testing::ClaimFlacFrames(claims, 500'000'000);

    model.SetText(kSlot1, claims);

    const SampleData* sample = memory->GetSample(0);
    EXPECT_EQ(sample->frames, 64u);
    // Compares a number of floats with a number of bytes: the file's size serves as a generous
    // bound for 64 frames.
    EXPECT_LE(sample->first.capacity(), std::filesystem::file_size(claims));
    EXPECT_THAT(Lines(": only 64 of its 500000000 frames could be read"), testing::SizeIs(1));
}

TEST_F(SampleMemoryTest, AnEmptyPathLoadsAsTheEmptySample)
{
    MultiSampleMemory* memory = BuildMemory("multi_sample_memory", TwoSlots());
    ASSERT_NE(memory, nullptr);
    SampleData sample;
    std::string error;
    // Fills the sample first, so that the next call has something to reset.
    ASSERT_TRUE(memory->LoadSampleFile(WriteWav("a.wav", 2, 44100, 4410), sample, error));
    // An empty path counts as success, unlike a missing file, and replaces the caller's sample by
    // the empty one.
    EXPECT_TRUE(memory->LoadSampleFile("", sample, error));
    EXPECT_EQ(sample.channels, 0);
    EXPECT_EQ(sample.frames, 0u);
    EXPECT_TRUE(sample.first.empty());
    EXPECT_EQ(error, "");

    SndfileWrapper reader;
    ASSERT_TRUE(reader.Open(WriteWav("b.wav", 1, 44100, 441)));
    // Opening an empty path also succeeds, but it lets go of the file opened before and zeroes the
    // information about it.
    ASSERT_TRUE(reader.Open(""));
    EXPECT_FALSE(reader.IsOpen());
    EXPECT_EQ(reader.Info().frames, 0);
    EXPECT_EQ(reader.Info().channels, 0);
}

TEST(ListenSlot, AllOrAWholeSlotNumber)
{
    struct Case {
        std::string attributes;
        int slot;
        std::string error;
    };
    // With LAST set to 3, "LAST - 0.5" is 2.5 and is cut to slot 2. In the cases with an error
    // text the slot is not looked at.
    const std::vector<Case> cases = {
        {R"(listen-slot="all")", MultiSampleMemory::kAllSlots, ""},
        {R"(listen-slot="2")", 2, ""},
        {R"(listen-slot="LAST - 0.5")", 2, ""},
        {"", 0, "Attribute (listen-slot) required not defined"},
        {R"(listen-slot="-1")", 0, "attribute listen-slot out of range: -1"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.attributes);
        DeclarativeUI::Test::XmlFixture fixture("<sampleviewer " + test.attributes + "/>");
        fixture.shared.numericConstants.Set("LAST", 3);
        if (test.error.empty())
            EXPECT_EQ(ReadListenSlot(fixture.Root(), fixture.shared), test.slot);
        else
            EXPECT_EQ(DeclarativeUI::Test::ErrorOf([&] { ReadListenSlot(fixture.Root(), fixture.shared); }),
                      test.error);
    }
}

TEST_F(SampleMemoryTest, ALoadErrorShowsInTheErrorPopupAndIsLogged)
{
    MultiSampleMemory* memory = BuildMemory("multi_sample_memory", TwoSlots(), {}, true);
    ASSERT_NE(memory, nullptr);
    auto& popup = dynamic_cast<MessagePopup&>(Component("MessagePopup"));
    // Hidden first, so that the popup can only be visible because of the load below.
    popup.setVisible(false);
    const std::string missing = (folder.Path() / "missing.wav").string();

    model.SetText(kSlot1, missing);

    EXPECT_TRUE(popup.isVisible());
    EXPECT_EQ(popup.GetTitleComponent()->GetText(), "Error");
    EXPECT_THAT(popup.GetMessageComponent()->GetText(), HasSubstr("load the sample " + missing));
    EXPECT_THAT(Lines("load the sample " + missing), testing::SizeIs(1));
}

// The popup is optional: without one the load fails in the same way, the slot stays empty and the
// log still gets its line.
TEST_F(SampleMemoryTest, ALoadErrorWithoutAPopupIsOnlyLogged)
{
    MultiSampleMemory* memory = BuildMemory("multi_sample_memory", TwoSlots());
    ASSERT_NE(memory, nullptr);
    model.SetText(kSlot1, (folder.Path() / "missing.wav").string());
    EXPECT_TRUE(memory->IsSlotEmpty(0));
    EXPECT_THAT(Lines("missing.wav. The file may be missing"), testing::SizeIs(1));
}

// Slot 0 is selected at first. Setting the path of the other slot stores it without loading:
// GetSample answers null there, the signal reports 0 and no listener is called.
TEST_F(SampleMemoryTest, TheSwappableMemoryHoldsOnlyTheSelectedSlot)
{
    MultiSampleMemory* memory =
        BuildMemory("swappable_sample_memory", TwoSlots() + Param("selected-slot", kSelected));
    auto* swappable = dynamic_cast<SwappableSampleMemory*>(memory);
    ASSERT_NE(swappable, nullptr);
    RecordHasSample(*memory);
    RecordingListener all;
    memory->AddListener(&all, MultiSampleMemory::kAllSlots);
    model.SetText(kSlot1, WriteWav("first.wav", 1, 44100, 4410));
    const std::string second = WriteWav("second.wav", 2, 44100, 8820);
    model.SetText(kSlot2, second);

    EXPECT_FALSE(memory->IsSlotEmpty(0));
    EXPECT_TRUE(memory->IsSlotEmpty(1));
    EXPECT_EQ(memory->GetSample(1), nullptr);
    EXPECT_EQ(memory->GetSamplePath(1), second);
    EXPECT_THAT(hasSample, ElementsAre(Pair(0, 1), Pair(1, 0)));

    // Moving the selection drops the audio of slot 0 and loads slot 1 from the path it had stored.
    model.Set(kSelected, 0.5f);  // the second of two items

    EXPECT_EQ(swappable->GetSelectedSlot(), 1u);
    EXPECT_TRUE(memory->IsSlotEmpty(0));
    EXPECT_EQ(memory->GetSample(0), nullptr);
    ASSERT_NE(memory->GetSample(1), nullptr);
    EXPECT_EQ(memory->GetSample(1)->frames, 8820u);
    // Slot 0's listeners hear that its audio went, then slot 1's that it came.
    EXPECT_THAT(all.changed, ElementsAre(0, 0, 1));
    // Switching emits no signal: the two entries date from setting the paths.
    EXPECT_THAT(hasSample, ElementsAre(Pair(0, 1), Pair(1, 0)));

    // Selecting the selected slot again changes nothing.
    model.Set(kSelected, 0.5f);
    EXPECT_THAT(all.changed, ElementsAre(0, 0, 1));
    // Loading or clearing a slot that is not selected is refused.
    EXPECT_FALSE(memory->LoadSample(0, second));
    EXPECT_FALSE(memory->ClearSample(0));
}

// Slot 1 has no path, yet listeners hear both that slot 0 was left and that slot 1 was chosen. The
// selected slot answers an empty sample, where an unselected one answers null.
TEST_F(SampleMemoryTest, SelectingASlotWithoutAPathEmptiesItAndTellsTheListeners)
{
    MultiSampleMemory* memory =
        BuildMemory("swappable_sample_memory", TwoSlots() + Param("selected-slot", kSelected));
    ASSERT_NE(memory, nullptr);
    RecordingListener all;
    memory->AddListener(&all, MultiSampleMemory::kAllSlots);
    model.SetText(kSlot1, WriteWav("first.wav", 1, 44100, 4410));

    model.Set(kSelected, 1.0f);

    EXPECT_TRUE(memory->IsSlotEmpty(0));
    EXPECT_TRUE(memory->IsSlotEmpty(1));
    ASSERT_NE(memory->GetSample(1), nullptr);
    EXPECT_EQ(memory->GetSample(1)->frames, 0u);
    EXPECT_THAT(all.changed, ElementsAre(0, 0, 1));
}

TEST_F(SampleMemoryTest, AContinuousSelectionChoosesTheSlotOfTheWholePartOfItsValue)
{
    // An id not yet taken by the four parameters of the fixture; it has to be in the model before
    // the memory is built over it.
    constexpr int kPosition = 5;
    model.AddRange(kPosition, 0.0f, 2.0f);
    MultiSampleMemory* memory =
        BuildMemory("swappable_sample_memory", TwoSlots() + Param("selected-slot", kPosition));
    auto* swappable = dynamic_cast<SwappableSampleMemory*>(memory);
    ASSERT_NE(swappable, nullptr);
    RecordingListener first;
    memory->AddListener(&first, 0);
    model.SetText(kSlot1, WriteWav("first.wav", 1, 44100, 4410));
    model.SetText(kSlot2, WriteWav("second.wav", 1, 44100, 8820));

    // The value is twice the position: 0.45 gives 0.9 and slot 0, 0.5 gives 1.0 and slot 1, 0.99
    // gives 1.98 and still slot 1. At 1.0 the value 2.0 would name a third slot, so the last one
    // is kept.
    const struct {
        float position;  // normalised
        unsigned slot;
    } steps[] = {{0.45f, 0}, {0.5f, 1}, {0.99f, 1}, {1.0f, 1}, {0.2f, 0}};
    for (const auto& step : steps) {
        SCOPED_TRACE(step.position);
        model.Set(kPosition, step.position);
        EXPECT_EQ(swappable->GetSelectedSlot(), step.slot);
        ASSERT_NE(memory->GetSample(step.slot), nullptr);
        EXPECT_EQ(memory->GetSample(step.slot)->frames, step.slot == 0 ? 4410u : 8820u);
    }
    // Slot 0's listener heard of its load, of each time it was left and of its load again.
    EXPECT_THAT(first.changed, ElementsAre(0, 0, 0));
}

TEST_F(SampleMemoryTest, ListenersFollowTheirSlotAndAreReleasedWithTheMemory)
{
    MultiSampleMemory* memory = BuildMemory("multi_sample_memory", TwoSlots());
    ASSERT_NE(memory, nullptr);
    RecordingListener all;
    RecordingListener outside;
    memory->AddListener(&all, MultiSampleMemory::kAllSlots);
    // The memory has two slots, so a listener for slot 7 is not taken up and gets no memory.
    memory->AddListener(&outside, 7);
    EXPECT_EQ(outside.GetMemory(), nullptr);
    {
        // This listener dies while registered; its destructor has to take it out of the slot, or
        // the load below would call a dead object.
        RecordingListener gone;
        memory->AddListener(&gone, 0);
    }
    model.SetText(kSlot1, WriteWav("a.wav", 1, 44100, 4410));
    EXPECT_THAT(all.changed, ElementsAre(0));
    EXPECT_TRUE(outside.changed.empty());

    DestroyComponents();

    EXPECT_EQ(all.cleared, 2);  // once per slot
    EXPECT_EQ(all.GetMemory(), nullptr);
}

// A listener knows its memory as long as one slot still holds it. Removing it from slot 1, where
// it never was, changes nothing; removing it from slot 0 cuts the link.
TEST_F(SampleMemoryTest, AListenerRemovedFromEverySlotForgetsTheMemory)
{
    MultiSampleMemory* memory = BuildMemory("multi_sample_memory", TwoSlots());
    ASSERT_NE(memory, nullptr);
    auto removed = std::make_unique<RecordingListener>();
    RecordingListener kept;
    memory->AddListener(removed.get(), 0);
    memory->AddListener(&kept, MultiSampleMemory::kAllSlots);

    memory->RemoveListener(removed.get(), 1);
    EXPECT_EQ(removed->GetMemory(), memory) << "still in slot 0";
    memory->RemoveListener(removed.get(), 0);
    // Registered for all slots and taken out of one, this listener stays in slot 1 and is told
    // once when the memory goes.
    memory->RemoveListener(&kept, 0);

    EXPECT_EQ(removed->GetMemory(), nullptr);
    EXPECT_EQ(kept.GetMemory(), memory);
    DestroyComponents();
    EXPECT_EQ(removed->cleared, 0);
    // The memory is already destroyed here, so the listener's destructor must not reach for it.
    removed.reset();  // leaves no memory behind it
    EXPECT_EQ(kept.cleared, 1) << "told for the slot it kept";
}

TEST_F(SampleMemoryTest, TheMemoryIsFoundByIndexAndItsSignalsByTitle)
{
    MultiSampleMemory* memory = BuildMemory("multi_sample_memory", TwoSlots());
    ASSERT_NE(memory, nullptr);
    DeclarativeUI::SShared& shared = builder->GetShared();
    // The helper found the memory under 5; an index that no memory has gives null.
    EXPECT_EQ(shared.FindSampleMemory(4), nullptr);
    EXPECT_EQ(shared.GetSignalsByName("Samples"), memory);
    EXPECT_EQ(memory->GetTitle(), "Samples");
    EXPECT_EQ(memory->GetMaxDurationMs(), 60000u);
}

// When sample-path-3 comes up, number 2 is still awaited, so it is skipped and not kept for later.
// It names kLevel, which is no data parameter and would fail the build if it were taken as a path.
TEST_F(SampleMemoryTest, SlotsAreTheNumberedPathsInOrder)
{
    MultiSampleMemory* memory = BuildMemory(
        "multi_sample_memory",
        Param("sample-path-1", kSlot1) + Param("sample-path-3", kLevel) + Param("sample-path-2", kSlot2));
    ASSERT_NE(memory, nullptr);
    EXPECT_EQ(memory->GetSlotCount(), 2u);
    model.SetText(kSlot2, WriteWav("a.wav", 1, 44100, 4410));
    EXPECT_FALSE(memory->IsSlotEmpty(1));
}

TEST_F(SampleMemoryTest, ADeclarationFaultFailsTheBuild)
{
    struct Case {
        std::string element;
        std::string params;
        std::string attributes;
        std::string error;
    };
    // A list without sample-path-1 has no slots, even if it has a sample-path-2. The two numbers
    // are each one above the largest allowed: 2147483647 for the index and 4294967295 for the
    // duration.
    const std::vector<Case> cases = {
        {"multi_sample_memory", Param("sample-path-2", kSlot2), "memory-index=\"1\"",
         "MultiSampleMemory : multi_sample_memory must declare at least one sample with a multiple_params "
         "titled "
         "sample-path-N."},
        {"swappable_sample_memory", Param("selected-slot", kSelected), "memory-index=\"1\"",
         "SwappableSampleMemory : swappable_sample_memory must declare at least one sample"},
        {"swappable_sample_memory", Param("sample-path-1", kSlot1), "memory-index=\"1\"",
         "SwappableSampleMemory : swappable_sample_memory must declare one selected slot param titled "
         "selected-slot"},
        {"multi_sample_memory", Param("sample-path-1", kLevel), "memory-index=\"1\"",
         "MultiSampleMemory : sample path parameters should all be data."},
        {"multi_sample_memory", Param("sample-path-1", kSlot1), "",
         "Attribute (memory-index) required not defined"},
        {"multi_sample_memory", Param("sample-path-1", kSlot1), "memory-index=\"2147483648\"",
         "attribute memory-index too big"},
        {"multi_sample_memory", Param("sample-path-1", kSlot1),
         "memory-index=\"1\" max-duration=\"4294967296\"", "attribute max-duration too big"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.error);
        // Each case gets its own builder, so neither a memory nor an error text of the case before
        // can affect it.
        NewBuilder();
        EXPECT_FALSE(
            Build(GuiFile("<sharedcomponents><" + test.element + " title=\"M\" " + test.attributes + ">" +
                          test.params + "</" + test.element + "></sharedcomponents><components/>")));
        EXPECT_THAT(builder->GetLastError(), HasSubstr(test.error));
    }
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib
