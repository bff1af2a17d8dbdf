/*
 * Builds spectra from XML, feeds them a generated tone through a stream publisher and checks their
 * state and painted pixels. The fixture links the publishers to model parameters, and a manual
 * clock drives the timer that reads the samples, so a test has to generate first and advance the
 * clock after. The cases cover rejected attributes, colour bands, stream records that must not be
 * read, loss and silence of a stream, the slots and auto scale. The last two tests check the grid
 * and band geometry without a component.
 */
#include "jucevelmaralib/src/widgets/LiveDisplays/Spectrum.h"
#include "jucevelmaralib/src/widgets/LiveDisplays/testing/LiveDisplaysTest.h"

#include "jucevelmaralib/src/widgets/Tooltips/testing/MouseEvents.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cfloat>

namespace Velmara::JuceVelmaraLib {
namespace {

using ::testing::HasSubstr;

constexpr float kRate = 48000.0f;
// A bin centre of a 4096-sample frame at 48 kHz.
constexpr float kTone = 256 * kRate / 4096;

// Parameter 1 is the stream with the tone, 2 a stream given no signal, and 9 a plain value that is
// no stream at all.
class SpectrumTest : public Testing::LiveDisplaysTest {
protected:
    SpectrumTest()
    {
        publisher.SetSignal(Sine(kTone));
        model.AddStream(1, publisher);
        model.AddStream(2, second);
        model.AddValue(9, 0.5f);
    }
    // The components go here, while the publishers still exist; the members below are destroyed
    // before the base class destructor runs.
    ~SpectrumTest() override { DestroyComponents(); }

    // The attributes are pasted into the opening tag and the children between the tags. The title
    // "S" is what Built looks up, and it also prefixes many of the build errors.
    Spectrum& BuildSpectrum(const std::string& attributes, const std::string& children = "")
    {
        EXPECT_TRUE(BuildComponents(R"(<spectrum title="S" x="0" y="0" w="400" h="200" )" + attributes + ">" +
                                    children + "</spectrum>"));
        return Built<Spectrum>("S");
    }
    // Publishes frames of the tone and lets the spectrum's timer read them.
    void Play(int frames)
    {
        // Generating comes before the clock step, so the timer finds the samples waiting in the
        // ring.
        publisher.Generate(4096 * frames);
        clock.Advance(10);
    }
    int ToneColumn(const Spectrum& spectrum) const
    {
        return static_cast<int>(std::lround(spectrum.FrequencyToPosition(kTone)));
    }

    StreamPublisher publisher{kRate};
    StreamPublisher second{kRate};
    // Labels and vertical lines are off and the averaging time is tiny, so the painted tone shows
    // quickly and without text around it.
    const std::string kTonePlayer =
        R"(param="1" window-size-samples="4096" time-avg-ms="0.01" spectrum-color="ffff0000" min-db="-100")"
        R"( display-amplitude-labels="false" display-frequency-labels="false" display-vertical-lines="false")";
};

TEST_F(SpectrumTest, BadElementsFailTheBuildWithTheirReason)
{
    struct Case {
        const char* what;
        const char* attributes;
        const char* error;
    };
    const Case cases[] = {
        {"no stream", "", "S: Stream parameter ID is mandatory."},
        {"alpha order 0", R"(param="1" alpha-mapping-order="0")",
         "S: Exponential mapping can't have 0 order"},
        {"not a data parameter", R"(param="9")", "Spectrum : Level param must be a stream data."},
        {"window 3000", R"(param="1" window-size-samples="3000")",
         "S: Parameter window-size-samples must be a power of two."},
        {"window 0", R"(param="1" window-size-samples="0")",
         "window-size-samples must lie between 2 and 131072"},
        {"overlap 0", R"(param="1" overlap-factor="0")", "overlap-factor must not be 0"},
        {"overlap and hop", R"(param="1" overlap-factor="4" hop-size-ms="10")",
         "S: hop-size and overlap-factor are exclusive."},
        {"axis Log", R"(param="1" frequency-axis="Log")",
         "S: Parameter frequency-axis has unknown value: Log."},
        {"mode bars", R"(param="1" display-mode="bars")",
         "S: Parameter display-mode has unknown value: bars."},
        {"dB interval 0", R"(param="1" db-lines-interval="0")", "db-lines-interval"},
        {"band without comma", R"(param="1" spectrum-color="100,FF0000;00FF00")",
         "Bad syntax for spectrum color"},
    };
    // Matching a part of the message is enough, as the error may carry more text around the
    // reason.
    for (const Case& c : cases)
        EXPECT_THAT(BuildError(R"(<spectrum title="S" x="0" y="0" w="100" h="50" )" +
                               std::string(c.attributes) + "/>"),
                    HasSubstr(c.error))
            << c.what;
    // A well-formed element builds, which shows that the failures above come from their attributes
    // and not from the surrounding XML.
    EXPECT_TRUE(BuildComponents(
        R"(<spectrum title="S" x="0" y="0" w="100" h="50" param="1" window-size-samples="4096"/>)"));
}

TEST_F(SpectrumTest, ColourBandTextsGiveTheirBands)
{
    struct Case {
        const char* text;
        std::vector<std::pair<float, std::uint32_t>> bands;
    };
    // No text gives the default colour, and a text without a comma is one colour for the full
    // width. A semicolon makes it a list, whose empty entries are skipped; six-digit colours
    // become opaque.
    const Case cases[] = {
        {"", {{-1.0f, 0xFFFFE4C4}}},
        {"ff00ff00", {{-1.0f, 0xFF00FF00}}},
        {"100,FF0000;", {{100.0f, 0xFFFF0000}}},
        {"100,FF0000;;-1,00FF00", {{100.0f, 0xFFFF0000}, {-1.0f, 0xFF00FF00}}},
    };
    for (const Case& c : cases) {
        std::vector<std::pair<float, std::uint32_t>> bands;
        for (const SpectrumColourBand& band : ParseSpectrumColours(c.text, nullptr))
            bands.emplace_back(band.width, band.colour);
        EXPECT_EQ(bands, c.bands) << c.text;
    }
    // Without a semicolon the text is read as a single colour, which "100,FF0000" is not.
    EXPECT_THROW(ParseSpectrumColours("100,FF0000", nullptr), CException) << "one colour, malformed";
}

TEST_F(SpectrumTest, EachStreamReadsItsNumberedAttributes)
{
    Spectrum& spectrum = BuildSpectrum(R"(spectrum-color-1="ff0000ff" spectrum-color-2="ff00ff00")"
                                       R"( spectrum-outline-color-2="ff123456" spectrum-color="ffffffff")",
                                       R"(<multiple_params param="1"/><multiple_params param="2"/>)");
    // The attribute numbers start at 1 and the stream indices at 0. The numbered colours win over
    // the plain spectrum-color.
    EXPECT_EQ(spectrum.GetColourBands(0).front().colour, 0xFF0000FFu);
    EXPECT_EQ(spectrum.GetColourBands(1).front().colour, 0xFF00FF00u);
    // No outline colour carries the number 1, so the first stream keeps the default.
    EXPECT_EQ(spectrum.GetOutlineColour(0), 0xFFFFE4C4u);
    EXPECT_EQ(spectrum.GetOutlineColour(1), 0xFF123456u);
    // With a single param the attributes without a number apply to stream 0.
    Spectrum& single = BuildSpectrum(R"(param="1" spectrum-color="ff0000ff" display-spectrum="false")");
    EXPECT_EQ(single.GetColourBands(0).front().colour, 0xFF0000FFu);
    EXPECT_FALSE(single.GetAnalysis().IsDisplayed(0));
}

TEST_F(SpectrumTest, ATonePaintsItsColumnInTheBandColour)
{
    Spectrum& spectrum = BuildSpectrum(kTonePlayer);
    EXPECT_TRUE(spectrum.IsTimerRunning());
    Play(6);
    ASSERT_TRUE(spectrum.GetAnalysis().HasData(0));
    const int column = ToneColumn(spectrum);
    // The tone sits on a bin centre, so its level comes out close to 0 dB.
    EXPECT_NEAR(spectrum.GetAnalysis().GetLevels(0)[static_cast<std::size_t>(column)], 0.0f, 0.6f);
    const juce::Image image = Paint(spectrum);
    // 0 dB is the top edge: the 4-pixel line straddles it.
    EXPECT_EQ(image.getPixelAt(column, 1).getARGB(), 0xFFFF0000u);
    // With 100 dB over 200 pixels, row 1 lies less than 1 dB under the top edge, which the curve
    // reaches only near the tone.
    EXPECT_EQ(image.getPixelAt(column - 60, 1).getAlpha(), 0) << "far from the tone the curve lies low";
}

TEST_F(SpectrumTest, ARecordWithoutARingOrARateIsNeverRead)
{
    struct Case {
        const char* what;
        std::function<void()> spoil;
    };
    const Case cases[] = {
        {"no ring", [this] { publisher.Record().ring = nullptr; }},
        {"rate 0", [this] { publisher.Record().sampleRate = 0.0f; }},
        {"negative rate", [this] { publisher.Record().sampleRate = -48000.0f; }},
        {"a block shorter than a key", [this] { model.parameters[1].bytes.resize(4); }},
        {"the record's address in place of its key", [this] { model.AddStreamAddress(1, publisher); }},
        {"stream unavailable", [this] { model.parameters[1].streamAvailable = false; }},
    };
    for (const Case& c : cases) {
        // The record is spoilt before the build, so the spectrum meets it in that state from the
        // start.
        StreamRecord saved = publisher.Record();
        c.spoil();
        Spectrum& spectrum = BuildSpectrum(kTonePlayer);
        publisher.Generate(4096 * 2);
        clock.Advance(50);
        // Both generated windows are still waiting in the ring, which proves that nothing was
        // consumed.
        EXPECT_EQ(publisher.Ring().Available(), 4096 * 2) << c.what;
        EXPECT_FALSE(spectrum.GetAnalysis().HasData(0)) << c.what;
        publisher.Record() = saved;
        model.parameters[1].bytes = publisher.KeyData();
        model.parameters[1].streamAvailable = true;
        // Empties the ring, or the next case would count these samples as well.
        publisher.Ring().SkipToWrite();
    }
}

TEST_F(SpectrumTest, LosingTheStreamStopsTheReadingUntilItComesBack)
{
    Spectrum& spectrum = BuildSpectrum(kTonePlayer);
    model.SetStreamAvailable(1, false);
    // The timer stops and starts with the availability alone, without a rebuild.
    EXPECT_FALSE(spectrum.IsTimerRunning());
    model.SetStreamAvailable(1, true);
    EXPECT_TRUE(spectrum.IsTimerRunning());
    Play(3);
    EXPECT_TRUE(spectrum.GetAnalysis().HasData(0));
}

TEST_F(SpectrumTest, SilenceFadesTheCurveAwayAndItsColumnEmpties)
{
    Spectrum& spectrum = BuildSpectrum(kTonePlayer + R"( overlap-factor="1")");
    Play(4);
    ASSERT_TRUE(spectrum.GetAnalysis().HasData(0));
    publisher.SetSignal([](std::uint64_t, float) { return 0.0f; });
    // The level fades over several frames; the bound of 100 keeps a curve that never fades from
    // hanging the test.
    for (int i = 0; i < 100 && spectrum.GetAnalysis().HasData(0); ++i)
        Play(1);
    EXPECT_FALSE(spectrum.GetAnalysis().HasData(0));
    EXPECT_EQ(Paint(spectrum).getPixelAt(ToneColumn(spectrum), 1).getAlpha(), 0);
}

TEST_F(SpectrumTest, TheSlotsRecolourHideAndRescale)
{
    Spectrum& spectrum = BuildSpectrum(kTonePlayer);
    CallSlot<void(const std::string&)>(spectrum, "SetSpectrumColor", std::string("ff00ff00"));
    EXPECT_EQ(spectrum.GetColourBands(0).front().colour, 0xFF00FF00u);
    // The index counts from 1, so this reaches stream 0. An unreadable colour gives transparent
    // white instead of an exception.
    CallSlot<void(const std::string&, int)>(spectrum, "SetSpectrumColorForIndex", std::string("nonsense"), 1);
    EXPECT_EQ(spectrum.GetColourBands(0).front().colour, 0x00FFFFFFu);
    CallSlot<void(int, int)>(spectrum, "SetdBScale", -90, 6);
    EXPECT_EQ(spectrum.GetMinDb(), -90.0f);
    EXPECT_EQ(spectrum.GetMaxDb(), 6.0f);
    CallSlot<void(int, int)>(spectrum, "DisplaySpectrum", 1, 0);
    Play(3);
    EXPECT_FALSE(spectrum.GetAnalysis().HasData(0)) << "a hidden stream is not analysed";
    // Number 7 matches no stream, so the call changes nothing and stream 0 stays hidden.
    CallSlot<void(int, int)>(spectrum, "DisplaySpectrum", 7, 1);
    EXPECT_FALSE(spectrum.GetAnalysis().IsDisplayed(0));
}

TEST_F(SpectrumTest, AutoScaleStartsEmptyAndAPressRestartsIt)
{
    Spectrum& spectrum = BuildSpectrum(kTonePlayer + R"( db-auto-scale="true")");
    // The empty range is inverted, minimum at +FLT_MAX and maximum at -FLT_MAX, so that the first
    // level replaces both ends.
    EXPECT_EQ(spectrum.GetMaxDb(), -FLT_MAX);
    Play(3);
    // Painting is needed here, since the range is widened while the curve is drawn and not when
    // the timer reads.
    Paint(spectrum);
    EXPECT_NEAR(spectrum.GetMaxDb(), 0.0f, 1.0f);
    EXPECT_GE(spectrum.GetMinDb(), -280.0f);
    spectrum.mouseDown(Testing::LeftMouseEvent(spectrum));
    EXPECT_EQ(spectrum.GetMaxDb(), -FLT_MAX);
    EXPECT_EQ(spectrum.GetMinDb(), FLT_MAX);
}

TEST(SpectrumGeometry, TheGridAndItsLabelsSkipTheRangeEnds)
{
    // From 0 down in steps of 48; the next one, -192, would pass -160. The labels also leave out
    // 0, as it is the end of the range.
    EXPECT_EQ(DbLineLevels(GridRange(-160.0f, 0.0f), 48), (std::vector<int>{0, -48, -96, -144}));
    EXPECT_EQ(DbLabelLevels(GridRange(-160.0f, 0.0f), 48), (std::vector<int>{-48, -96, -144}));
    // The arguments are minimum first, so this is the auto scale's untouched state.
    const DbRange unseen = GridRange(FLT_MAX, -FLT_MAX);
    EXPECT_EQ(unseen.top, -180.0f);
    EXPECT_EQ(unseen.bottom, -220.0f);
    EXPECT_EQ(GridRange(-400.0f, 50.0f).top, 36.0f);
    EXPECT_EQ(GridRange(-400.0f, 50.0f).bottom, -280.0f);
}

TEST(SpectrumGeometry, TransparentBandsTakeNoWidthAndMinusOneRunsToTheEnd)
{
    const std::vector<BandStretch> stretches =
        BandStretches({{50.0f, 0xFFFF0000}, {30.0f, 0x0000FF00}, {-1.0f, 0xFF0000FF}}, 2.0f, 400.0f);
    ASSERT_EQ(stretches.size(), 2u);
    // 50 x scale 2 = 100. The green band has alpha 0 and takes no room, so blue starts at 100 and
    // fills up to 400.
    EXPECT_EQ(stretches[0].right, 100.0f);
    EXPECT_EQ(stretches[1].left, 100.0f);
    EXPECT_EQ(stretches[1].right, 400.0f);
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib
