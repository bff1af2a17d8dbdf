/*
 * Checks pitch snapping and overlap handling from tables of cases, each with its input and the
 * full expected result. Notes come from the Note helper, and the functions that change a list work
 * on a copy or a local one, so no case affects another. Steps are the unit of time throughout, on
 * a track of 64.
 */
#include "jucevelmaralib/src/widgets/FreePianoRoll/NotePlacement.h"

#include <gtest/gtest.h>

#include <vector>

namespace Velmara::JuceVelmaraLib {
namespace {

constexpr float kTrackLength = 64.f;

// Placed and sounding pitch start out equal; a test that needs them apart sets placedPitch
// afterwards.
PianoRollNote Note(float start, float length, int pitch, bool selected = false)
{
    PianoRollNote note;
    note.start = start;
    note.length = length;
    note.pitch = static_cast<std::uint8_t>(pitch);
    note.placedPitch = note.pitch;
    note.flags = selected ? 1 : 0;
    return note;
}

TEST(SnapPitchToScale, ByMode)
{
    // The position in byMode is the snapping mode. For 62 in scale 13, which holds classes 0 and
    // 7, down is 60 at a distance of 2 and up is 67 at 5, so only mode 3 goes up. Index 40 is
    // clamped to 17, where 62 lies between 61 and 64.
    const struct {
        int placed;
        int scale;
        int byMode[4];
    } cases[] = {
        {61, 1, {60, 60, 62, 62}},                                   // equally near: down but in mode 2
        {60, 1, {60, 60, 60, 60}},                                   // in the scale
        {127, 9, {126, 127, 127, 127}},                              // up stops at 127 outside the scale
        {66, 13, {60, 67, 67, 67}},                                  // nearer up
        {62, 13, {60, 60, 60, 67}},                                  // nearer down
        {5, 0, {5, 5, 5, 5}},           {62, 40, {61, 61, 61, 64}},  // beyond the table: the last scale
        {62, -3, {62, 62, 62, 62}},                                  // below it: the chromatic scale
    };
    for (const auto& c : cases)
        for (int mode = 0; mode < 4; ++mode)
            EXPECT_EQ(SnapPitchToScale(static_cast<std::uint8_t>(c.placed), c.scale, mode), c.byMode[mode])
                << c.placed << " in scale " << c.scale << ", mode " << mode;
}

TEST(ScalePitchClasses, EveryScaleHoldsTheRoot)
{
    // SnapPitchToScale counts on this: with class 0 in each scale, its walk down cannot end
    // outside one.
    for (int scale = 0; scale < kScaleCount; ++scale)
        EXPECT_TRUE(ScalePitchClasses(scale) & 1) << scale;
    EXPECT_EQ(ScalePitchClasses(0), 0xFFF);
    EXPECT_EQ(ScalePitchClasses(13), (1 << 0) | (1 << 7));
}

// What a case expects of a note. Pitch and flags are not compared.
struct Placed {
    float start;
    float length;
};

TEST(ResolveNoteOverlaps, WhoGivesWay)
{
    // Has to match the place ResolveNoteOverlaps moves a note to, here 65.
    const float pastTheEnd = kTrackLength + 1;
    // Index k names the note being placed, and the others are its neighbours. In the case at 4.05,
    // the neighbour starts at 4 and 4 + 0.1 is past 4.05, so it leaves the track and is not cut to
    // a sliver. In the covering case, k ends up with a length of -2 before the third note is
    // looked at, which is why that one stays at 3. In the last case k equals the list's size, the
    // first index outside it.
    const struct {
        const char* what;
        std::vector<PianoRollNote> notes;
        std::size_t k;
        std::vector<Placed> after;
    } cases[] = {
        {"same start, unselected: the other leaves the track",
         {Note(4, 2, 60), Note(4, 2, 60)},
         0,
         {{4, 2}, {pastTheEnd, 2}}},
        {"an unselected neighbour starting earlier ends where k begins",
         {Note(4, 1, 60), Note(2, 4, 60)},
         0,
         {{4, 1}, {2, 2}}},
        {"less than 0.1 step earlier leaves the track",
         {Note(4.05f, 1, 60), Note(4, 4, 60)},
         0,
         {{4.05f, 1}, {pastTheEnd, 4}}},
        {"k starts inside a selected one: it begins where that ends",
         {Note(3, 4, 60), Note(2, 3, 60, true)},
         0,
         {{5, 2}, {2, 3}}},
        {"k starts before a selected one: it ends where that begins",
         {Note(1, 4, 60), Note(3, 3, 60, true)},
         0,
         {{1, 2}, {3, 3}}},
        {"a selected one covering k leaves k without length, out of later tests",
         {Note(3, 1, 60), Note(2, 4, 60, true), Note(3, 1, 60)},
         0,
         {{6, -2}, {2, 4}, {3, 1}}},
        {"other pitches and touching notes do not overlap",
         {Note(2, 2, 60), Note(2, 2, 61), Note(4, 2, 60), Note(0, 2, 60)},
         0,
         {{2, 2}, {2, 2}, {4, 2}, {0, 2}}},
        {"an index outside the list changes nothing", {Note(2, 2, 60), Note(2, 2, 60)}, 2, {{2, 2}, {2, 2}}},
    };
    for (const auto& c : cases) {
        // Names the case in a failure, since the checks below print just the note's index.
        SCOPED_TRACE(c.what);
        std::vector<PianoRollNote> notes = c.notes;
        ResolveNoteOverlaps(notes, c.k, kTrackLength);
        ASSERT_EQ(notes.size(), c.after.size());
        for (std::size_t i = 0; i < notes.size(); ++i) {
            EXPECT_FLOAT_EQ(notes[i].start, c.after[i].start) << i;
            EXPECT_FLOAT_EQ(notes[i].length, c.after[i].length) << i;
        }
    }
}

TEST(ApplyScale, SnappedPitchesArePlacedAndTheirOverlapsStayResolved)
{
    // Placed at 61 and 62, both snapped to 60; the first wins the overlap this made.
    std::vector<PianoRollNote> notes{Note(2, 4, 60), Note(0, 4, 60), Note(8, 1, 64)};
    // Makes the two notes look as if they had been placed apart and then snapped to 60, where they
    // now overlap from step 2 to 4.
    notes[0].placedPitch = 61;
    notes[1].placedPitch = 62;
    // The first note is settled first: the second starts 2 steps before it, so it is cut to 0 to
    // 2. On the second note's turn the two merely touch, so nothing more changes.
    ApplyScale(notes, kTrackLength);
    for (const PianoRollNote& note : notes)
        EXPECT_EQ(note.placedPitch, note.pitch);
    EXPECT_FLOAT_EQ(notes[1].start, 0);
    EXPECT_FLOAT_EQ(notes[1].length, 2);  // cut where the first begins, in the list that is kept
    EXPECT_FLOAT_EQ(notes[0].length, 4);
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib
