/*
 * Builds a copier element from markup, moves its parameters and checks which mix numbers come out
 * of the signal. The fixture supplies the parameters and the markup, and BuildAndListen connects a
 * slot that appends each emitted pair to a shared list. The refusal test instead builds faulty
 * elements and reads the builder's last error.
 */
#include "tscc/src/gui/mixers/MixerCopier.h"

#include "tscc/src/gui/mixers/testing/MixerTestSupport.h"

#include <gmock/gmock.h>

namespace Velmara::Tessaro::Testing {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::Pair;

class MixerCopierTest : public MixerBuilderTest {
protected:
    MixerCopierTest()
    {
        // With 8 steps a value of n/8 has the discrete index n, so the tests can write mix numbers
        // as fractions.
        params.Add("Current", 0.0f, 0.0f, 8);
        params.Add("Target", 0.0f, 0.0f, 8);
        params.Add("Init");
        params.Add("Other");
    }
    static std::string Element(const std::string& children)
    {
        return "<mixer-copier title=\"Copier\">" + children + "</mixer-copier>";
    }
    static std::string ThreeParams()
    {
        return R"(<multiple_params param="Current" title="CurrentMixer"/>
                  <multiple_params param="Target" title="TargetMixer"/>
                  <multiple_params param="Init" title="IsInit"/>)";
    }
    void BuildAndListen()
    {
        ASSERT_TRUE(BuildMixer("", Element(ThreeParams()))) << builder->GetLastError();
        DUI::SignalSlotEntry entry;
        // The entry holds a pointer to the signal, and the any_cast below must name its exact
        // type, two ints, to succeed.
        ASSERT_TRUE(Action<MixerCopier>("Copier").GetSignal(entry, "CopyMix"));
        (*boost::any_cast<boost::signals2::signal<void(int, int)>*>(entry.value))
            .connect([this](int current, int target) { emitted.emplace_back(current, target); });
    }

    std::vector<std::pair<int, int>> emitted;
};

TEST_F(MixerCopierTest, EmitsTheMixNumbersWhenTheTargetChangesWhileInitialised)
{
    BuildAndListen();
    params.Change("Current", 2.0f / 8);
    params.Change("Init", 1.0f);
    EXPECT_TRUE(emitted.empty()) << "changes of CurrentMixer and IsInit emit nothing";

    // Init is 1 here, so this change emits (2, 5). Lowering Init to 0.999 then keeps the move to
    // 6/8 silent, which leaves one pair in the list.
    params.Change("Target", 5.0f / 8);
    params.Change("Init", 0.999f);
    params.Change("Target", 6.0f / 8);
    EXPECT_THAT(emitted, ElementsAre(Pair(2, 5)));
}

TEST_F(MixerCopierTest, RefusesAnElementWithoutItsThreeParameters)
{
    // The first case fails on the count, with four parameters. The second has three but titles one
    // "Target", so it passes the count and fails on the lookup by title.
    const struct {
        std::string children;
        std::string error;
    } cases[] = {
        {ThreeParams() + R"(<multiple_params param="Other" title="Other"/>)",
         "should have exactly three parameters"},
        {R"(<multiple_params param="Current" title="CurrentMixer"/><multiple_params param="Target" title="Target"/>
            <multiple_params param="Init" title="IsInit"/>)",
         "MixerCopiern, one param havn't been found."},
    };
    for (const auto& test : cases) {
        EXPECT_FALSE(BuildMixer("", Element(test.children))) << test.children;
        EXPECT_THAT(builder->GetLastError(), HasSubstr(test.error));
    }
}

}  // namespace
}  // namespace Velmara::Tessaro::Testing
