#include "jucevelmaralib/src/actions/DiscreteConverters/DiscreteConstantConverter.h"
#include "jucevelmaralib/src/actions/DiscreteConverters/DiscreteParamConverter.h"
#include "jucevelmaralib/src/actions/testing/UIActionsTestSupport.h"

#include <gmock/gmock.h>

namespace Velmara::JuceVelmaraLib::DeclarativeUI::Testing {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using Text = const std::string&;

class DiscreteConverterTest : public UIActionsTest {
protected:
    DiscreteSignalConverter& Converter(const std::string& title = "C")
    {
        return Action<DiscreteSignalConverter>(title);
    }
    // Builds one converter "C" of the type with the children and records its type's signal.
    template <typename... Args>
    void BuildConverter(const std::string& type, const std::string& children, const std::string& signal,
                        const std::string& element = "discrete_signal_converter",
                        const std::string& extra = "")
    {
        ASSERT_TRUE(BuildActions("<" + element + R"( title="C" type=")" + type + "\" " + extra + ">" +
                                 children + "</" + element + ">"))
            << builder->GetLastError();
        RecordSignal<Args...>(Converter(), signal, sent);
    }

    std::vector<std::string> sent;
};

struct TypeCase {
    const char* type;
    const char* child;
    const char* signal;
    void (*record)(Signals&, const std::string&, std::vector<std::string>&);
    const char* expected;
};

TEST_F(DiscreteConverterTest, EachTypeSendsItsChildsValuesOnItsSignal)
{
    const std::vector<TypeCase> cases = {
        {"string", R"(string="low")", "StringChanged", &RecordSignal<Text>, "low"},
        {"color", R"(color="#a0b0c0")", "ColorChanged", &RecordSignal<Text>, "FFA0B0C0"},
        {"color", R"(color="80102030")", "ColorChanged", &RecordSignal<Text>, "80102030"},
        {"int", R"(int="7")", "IntChanged", &RecordSignal<int>, "7"},
        {"double", R"(double="2.5")", "DoubleChanged", &RecordSignal<double>, "2.5"},
        {"string_int", R"(string="a" int="3")", "StringIntChanged", &RecordSignal<Text, int>, "a,3"},
        {"int_int", R"(int1="1" int2="2")", "IntIntChanged", &RecordSignal<int, int>, "1,2"},
        {"int_int_int", R"(int1="1" int2="2" int3="3")", "IntIntIntChanged", &RecordSignal<int, int, int>,
         "1,2,3"},
        {"double_double", R"(double1="0.5" double2="1.5")", "DoubleDoubleChanged",
         &RecordSignal<double, double>, "0.5,1.5"},
    };
    for (const TypeCase& typeCase : cases) {
        SCOPED_TRACE(typeCase.type);
        Restart();
        sent.clear();
        ASSERT_TRUE(BuildActions(std::string(R"(<discrete_signal_converter title="C" type=")") +
                                 typeCase.type + R"("><child ignore="true"/><child )" + typeCase.child +
                                 "/></discrete_signal_converter>"))
            << builder->GetLastError();
        typeCase.record(Converter(), typeCase.signal, sent);
        Converter().Convert(1);
        Converter().Convert(0);  // the placeholder
        Converter().Convert(2);  // past the children
        EXPECT_THAT(sent, ElementsAre(typeCase.expected));
    }
}

TEST_F(DiscreteConverterTest, AStringConverterWithoutChildrenSendsTheIndexEvenWhenDisabled)
{
    BuildConverter<Text>("string", "", "StringChanged");
    CallSlot<void(int)>("C", "SetDisabled", 1);
    Converter().Convert(3);
    Converter().Convert(-2);
    EXPECT_THAT(sent, ElementsAre("3", "-2"));
}

TEST_F(DiscreteConverterTest, ADisabledConverterSendsNothingUntilEnabledAgain)
{
    BuildConverter<int>("int", R"(<child int="5"/>)", "IntChanged");
    CallSlot<void(int)>("C", "SetDisabled", 1);
    Converter().Convert(0);
    CallSlot<void(int)>("C", "SetDisabled", 0);
    Converter().Convert(0);
    EXPECT_THAT(sent, ElementsAre("5"));
}

TEST_F(DiscreteConverterTest, ConvertVoidSendsEveryChildButThePlaceholdersInOrder)
{
    BuildConverter<int>("int", R"(<child int="10"/><child int="11"/><child ignore="1"/><child int="13"/>)",
                        "IntChanged");
    CallSlot<void()>("C", "ConvertVoid");
    EXPECT_THAT(sent, ElementsAre("10", "11", "13"));
}

TEST_F(DiscreteConverterTest, ChangeChildValueReplacesAValueAndIgnoresIndexesOutside)
{
    BuildConverter<int>("int", R"(<child int="10"/><child int="11"/>)", "IntChanged");
    CallSlot<void(int, int)>("C", "ChangeChildValue", 42, 1);
    CallSlot<void(int, int)>("C", "ChangeChildValue", 43, 2);
    CallSlot<void(int, int)>("C", "ChangeChildValue", 44, -1);
    CallSlot<void()>("C", "ConvertVoid");
    EXPECT_THAT(sent, ElementsAre("10", "42"));
}

TEST_F(DiscreteConverterTest, ConfigurationFaultsFailTheBuild)
{
    const std::vector<std::pair<std::string, std::string>> cases = {
        {R"(<discrete_signal_converter title="C" type="bool"/>)",
         "[discrete_signal_converter] Unknown type bool"},
        {R"(<discrete_signal_converter title="C" type="string"><child ignore="true" string="x"/></discrete_signal_converter>)",
         "[discrete_signal_converter] ignored child can't have a value.C"},
        {R"(<discrete_signal_converter title="C" type="int_int"><child int1="1"/></discrete_signal_converter>)",
         "Attribute (int2) required not defined"},
        {R"(<discrete_constant_converter title="C" type="int" constant="-1"><child int="1"/></discrete_constant_converter>)",
         "C: attribute constant must be positive."},
        {R"(<discrete_constant_converter title="C" type="int" constant="2"><child int="1"/></discrete_constant_converter>)",
         "too big"},
        {R"(<probe title="P"/><discrete_signal_converter title="C" type="int" src="P" signal="OutDouble"/>)",
         "Cannot connect signal OutDouble from component (P) to discrete converter (C)"},
        {R"(<probe title="P"/><discrete_signal_converter title="C" type="int" dest="P" slot="InText"/>)",
         "Cannot connect discrete converter (C) to slot InText for component (P)"},
        {R"(<probe title="P"/><discrete_signal_converter title="C" type="int" src="P" signal="Nothing"/>)",
         "this signal is not registered: Nothing"},
    };
    for (const auto& [actions, message] : cases) {
        SCOPED_TRACE(actions);
        Restart();
        EXPECT_FALSE(BuildActions(actions));
        EXPECT_THAT(builder->GetLastError(), HasSubstr(message));
    }
}

TEST_F(DiscreteConverterTest, TheBuilderJoinsTheSourceAndTheDestination)
{
    ASSERT_TRUE(BuildActions(R"(<probe title="P"/>
        <discrete_signal_converter title="C" type="string" src="P" signal="Out" dest="P" slot="InText">
          <child string="zero"/><child string="one"/></discrete_signal_converter>)"))
        << builder->GetLastError();
    Probe("P").out(1);
    Probe("P").out(0);
    EXPECT_THAT(Probe("P").texts, ElementsAre("one", "zero"));
}

TEST_F(DiscreteConverterTest, AConstantConverterSendsItsConstantWhenConnected)
{
    ASSERT_TRUE(BuildActions(R"(<probe title="P"/>
        <discrete_constant_converter title="C" type="int" constant="1" dest="P" slot="In">
          <child int="4"/><child int="9"/></discrete_constant_converter>
        <discrete_constant_converter title="Past" type="int" constant="2" dest="P" slot="In">
          <child int="4"/><child int="9"/></discrete_constant_converter>)"))
        << builder->GetLastError();
    EXPECT_THAT(Probe("P").ints, ElementsAre(9));
}

class DiscreteParamConverterTest : public DiscreteConverterTest {
protected:
    DiscreteParamConverter& ParamConverter() { return Action<DiscreteParamConverter>("C"); }
};

TEST_F(DiscreteParamConverterTest, TheParametersPositionGivesTheIndex)
{
    Param(5).items = 5;
    BuildConverter<int>("int", "", "IntChanged", "discrete_param_converter", R"(param="5")");
    for (const float value : {0.5f, 1.0f, 0.0f, 0.99f}) {
        Param(5).value = value;
        ParamConverter().UpdateViewFromModel(5);
    }
    EXPECT_THAT(sent, ElementsAre("2", "4", "0", "4"));
}

TEST_F(DiscreteParamConverterTest, AStringConverterWithoutChildrenTakesTheParametersItems)
{
    Param(5).items = 2;
    BuildConverter<Text>("string", R"(<child string="off"/><child string="on"/>)", "StringChanged",
                         "discrete_param_converter", R"(param="5" signal_on_param_changed="false")");
    Param(5).value = 1.0f;
    ParamConverter().UpdateViewFromModel(5);
    CallSlot<void()>("C", "ConvertAndSignalParam");
    EXPECT_THAT(sent, ElementsAre("on"));
}

TEST_F(DiscreteParamConverterTest, SetParamValueWritesTheIndexAsAFraction)
{
    Param(5).items = 5;
    Param(6).items = 1;
    ASSERT_TRUE(BuildActions(R"(<discrete_param_converter title="C" type="int" param="5"/>
        <discrete_param_converter title="One" type="int" param="6"/>)"))
        << builder->GetLastError();
    CallSlot<void(int)>("C", "SetParamValue", 4);
    CallSlot<void(int)>("C", "SetParamValue", 5);  // outside: ignored
    CallSlot<void()>("C", "SetParamValue_1");
    CallSlot<void(int)>("One", "SetParamValue", 0);
    EXPECT_THAT(Param(5).valuesSet, ElementsAre(std::pair(1.0f, true), std::pair(0.25f, true)));
    EXPECT_THAT(Param(6).valuesSet, ElementsAre(std::pair(0.0f, true)));
}

TEST_F(DiscreteParamConverterTest, TheParameterMustBeDiscreteWithOneItemPerChild)
{
    Param(5).items = 3;
    EXPECT_FALSE(BuildActions(
        R"(<discrete_param_converter title="C" type="int" param="5"><child int="1"/></discrete_param_converter>)"));
    Restart();
    EXPECT_FALSE(BuildActions(R"(<discrete_param_converter title="C" type="int" param="9"/>)"));
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib::DeclarativeUI::Testing
