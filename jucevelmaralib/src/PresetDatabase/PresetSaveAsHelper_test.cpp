/*
 * Runs MakePresetIdToSave with a fixed clock and a fixed mode, and checks the timestamp, the
 * factory flag, the recorded origin and the notice line.
 */
#include "jucevelmaralib/src/PresetDatabase/PresetSaveAsHelper.h"

#include "basictools/testing/LogCapture.h"

#include <gtest/gtest.h>

namespace Velmara::JuceVelmaraLib {
namespace {

using namespace std::chrono_literals;

// The overrides exist because the base class leaves them pure virtual; MakePresetIdToSave calls
// none of them.
struct SaveAs : PresetSaveAsHelper {
    explicit SaveAs(bool soundDesign)
        : PresetSaveAsHelper([soundDesign] { return soundDesign; },
                             [] { return std::chrono::system_clock::time_point(2'218'000'000'500ms); })
    {}
    bool CheckSaveRequest() override { return true; }
    bool CheckExistingPresetUpdate() override { return true; }
    bool ConfirmFactoryOverwrite() override { return true; }
    bool ConfirmOverwrite() override { return true; }
    void SubmitSave() override {}
};

// The origin is expected in just one case, a factory preset saved outside the sound-design mode. A
// user preset has no factory origin to record, and in the sound-design mode the result is itself a
// factory preset.
TEST(PresetSaveAsHelper, SavingAFactoryPresetAsMakesAUserPresetThatNamesItsOrigin)
{
    struct Case {
        bool soundDesign;
        bool factory;
        bool resultFactory;
        bool origin;
        std::size_t noticeLines;
    } cases[] = {
        {.soundDesign = false, .factory = true, .resultFactory = false, .origin = true, .noticeLines = 0},
        {.soundDesign = false, .factory = false, .resultFactory = false, .origin = false, .noticeLines = 0},
        {.soundDesign = true, .factory = true, .resultFactory = true, .origin = false, .noticeLines = 1},
    };
    for (const Case& c : cases) {
        // Made anew for each case so that noticeLines counts the lines of that case alone.
        Velmara::Testing::LogCapture log({"preset"}, "notice");
        SaveAs helper(c.soundDesign);
        helper.PresetToSave() = PresetDataId("Factory Bank", "Lead", "Keys", "Ann");
        helper.PresetToSave().isFactory = c.factory;

        const PresetDataId id = helper.MakePresetIdToSave();

        SCOPED_TRACE(c.soundDesign ? "sound design" : c.factory ? "factory" : "user");
        EXPECT_EQ(id.timestamp, 2'218'000'000U);
        EXPECT_EQ(id.isFactory, c.resultFactory);
        EXPECT_EQ(id.originalFactory, c.origin);
        // Without an origin both name fields must stay empty, not merely be ignored.
        EXPECT_EQ(id.originalPackName, c.origin ? "Factory Bank" : "");
        EXPECT_EQ(id.originalPresetName, c.origin ? "Lead" : "");
        EXPECT_EQ(log.LinesWith("Sound Design Mode : save into Factory").size(), c.noticeLines);
    }
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib
