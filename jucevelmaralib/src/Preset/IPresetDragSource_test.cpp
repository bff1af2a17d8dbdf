/*
 * Checks when a drag source reads its files and when it hands over presets cached earlier. The
 * fake source counts its reads, which shows whether a call went to the files or to the cache.
 * Further tests cover the pending drop action, which can be taken once, and the alternative names
 * of the read and path operations, on a source that overrides the first path and on one that does
 * not.
 */
#include "jucevelmaralib/src/Preset/IPresetDragSource.h"

#include "jucevelmaralib/src/Preset/testing/FakePresetDragSource.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace Velmara::JuceVelmaraLib {
namespace {

using Testing::FakePresetDragSource;

DraggedPreset Preset(const std::string& name)
{
    PresetData data;
    data.id.name = name;
    return DraggedPreset(data, "/presets/User/Bank/" + name);
}

std::vector<std::string> Paths(const std::vector<DraggedPreset>& presets)
{
    std::vector<std::string> paths;
    // The generic form uses forward slashes on every platform, so the expected paths can be plain
    // literals.
    for (const DraggedPreset& preset : presets)
        paths.push_back(preset.GetPath().generic_string());
    return paths;
}

// A source with the first path of the default.
class BareSource : public IPresetDragSource {
public:
    std::vector<DraggedPreset> ReadDraggedPresets() const override { return {Preset("Read")}; }
    int GetDraggedPresetCount() const override { return 1; }
};

TEST(IPresetDragSource, TakeReadsTheFilesUnlessPresetsAreCachedAndHandsTheCacheOverOnce)
{
    FakePresetDragSource source;
    source.presets = {Preset("Lead")};
    EXPECT_EQ(Paths(source.TakeDraggedPresets()), std::vector<std::string>{"/presets/User/Bank/Lead"});
    // The baseline for the checks below: one read so far, made because nothing was cached.
    EXPECT_EQ(source.reads, 1);

    source.CacheDraggedPresets({Preset("Bass"), Preset("Pad")});
    EXPECT_EQ(source.CountDraggedPresets(), 2);
    EXPECT_EQ(Paths(source.TakeDraggedPresets()),
              (std::vector<std::string>{"/presets/User/Bank/Bass", "/presets/User/Bank/Pad"}));
    // Still 1, so both presets came from the cache.
    EXPECT_EQ(source.reads, 1);

    // Taking the presets made the cache invalid, so the count comes from the source again, which
    // holds only Lead.
    EXPECT_EQ(source.CountDraggedPresets(), 1);
    EXPECT_EQ(Paths(source.TakeDraggedPresets()), std::vector<std::string>{"/presets/User/Bank/Lead"});
    EXPECT_EQ(source.reads, 2);
}

TEST(IPresetDragSource, AnEmptyCacheCountsUntilClearedAndAClearedOneReadsAgain)
{
    FakePresetDragSource source;
    // Differs from the number of presets on purpose: a count of 3 can then only come from
    // GetDraggedPresetCount and not from the size of a list.
    source.count = 3;
    source.presets = {Preset("Lead")};
    source.CacheDraggedPresets({});
    EXPECT_EQ(source.CountDraggedPresets(), 0);
    EXPECT_TRUE(source.TakeDraggedPresets().empty());
    // No read happened although the cached list was empty, since an empty cache is valid too.
    EXPECT_EQ(source.reads, 0);

    source.CacheDraggedPresets({Preset("Bass")});
    source.ClearDraggedPresetCache();
    EXPECT_EQ(source.CountDraggedPresets(), 3);
    EXPECT_EQ(Paths(source.TakeDraggedPresets()), std::vector<std::string>{"/presets/User/Bank/Lead"});
    EXPECT_EQ(source.reads, 1);
}

TEST(IPresetDragSource, ThePendingDropActionLeftLastIsHandedOverOnce)
{
    FakePresetDragSource source;
    std::vector<std::string> ran;
    EXPECT_FALSE(source.TakePendingDropAction());
    source.SetPendingDropAction([&ran] { ran.push_back("first"); });
    source.SetPendingDropAction([&ran] { ran.push_back("second"); });
    // Taken before it is run, so the source no longer holds the action while it executes. The
    // action refers to ran, which must still exist then.
    const std::function<void()> action = source.TakePendingDropAction();
    ASSERT_TRUE(action);
    action();
    EXPECT_EQ(ran, std::vector<std::string>{"second"});
    EXPECT_FALSE(source.TakePendingDropAction());
}

TEST(IPresetDragSource, EveryNameOfAnOperationGivesItsAnswer)
{
    FakePresetDragSource fake;
    fake.path = "/presets/User/Bank/Lead";
    fake.presets = {Preset("Lead")};
    const BareSource bare;
    struct Case {
        const char* what;
        // A reference, because IPresetDragSource is abstract and cannot be held by value; fake and
        // bare must outlive the table.
        const IPresetDragSource& source;
        std::string firstPath;
        std::string readPath;
    };
    const Case cases[] = {{"overriding source", fake, "/presets/User/Bank/Lead", "/presets/User/Bank/Lead"},
                          {"default first path", bare, "", "/presets/User/Bank/Read"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The default first path is empty even though the bare source has a preset to read, so the
        // two expectations are kept apart in each case.
        EXPECT_EQ(c.source.GetFirstPresetPath(), c.firstPath);
        EXPECT_EQ(c.source.GetDraggedPresetPath(), c.firstPath);
        EXPECT_EQ(c.source.GetFirstDraggedPresetPath(), c.firstPath);
        EXPECT_EQ(Paths(c.source.GetDraggedPresets()), std::vector<std::string>{c.readPath});
    }
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib
