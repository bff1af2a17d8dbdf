#include "tscc/src/Controller/params/ParamValue.h"

#include "basictools/testing/LogCapture.h"
#include "basictools/testing/LogTestSupport.h"

#include <gtest/gtest.h>

#include <cstring>
#include <sstream>
#include <string>
#include <vector>

using Velmara::ParamValue;

namespace {

std::string Printed(const ParamValue& value)
{
    std::ostringstream stream;
    stream << value;
    return stream.str();
}

ParamValue RawValue(const std::string& bytes)
{
    ParamValue value;
    value.SetData(bytes.data(), static_cast<std::uint32_t>(bytes.size()));
    return value;
}

ParamValue::TypedData RawData(const std::string& bytes)
{
    return {bytes.data(), ParamValue::kType_Raw, static_cast<std::uint32_t>(bytes.size())};
}

}  // namespace

// Each test gets a fresh logging facade.
class ParamValueTest : public Velmara::Testing::LogFixture {};

TEST_F(ParamValueTest, StartsAsFloatZero)
{
    const ParamValue value;
    EXPECT_EQ(value.GetType(), ParamValue::kType_Float);
    EXPECT_EQ(value.GetDataByteSize(), 4u);
    EXPECT_TRUE(value == 0.0f);
    EXPECT_EQ(Printed(value), "0");
}

TEST_F(ParamValueTest, SetDataChoosesInlineOrHeap)
{
    struct Case {
        std::uint32_t size;
        std::uint32_t capacity;
    };
    for (const Case c : {Case{3, 0}, Case{8, 0}, Case{9, 9}, Case{12, 12}}) {
        ParamValue value;
        value.SetData(nullptr, c.size);
        EXPECT_EQ(value.GetType(), ParamValue::kType_Raw);
        EXPECT_EQ(value.GetDataByteSize(), c.size);
        EXPECT_EQ(value.GetHeapCapacity(), c.capacity) << c.size;
        EXPECT_EQ(std::vector<std::uint8_t>(value.GetData(), value.GetData() + c.size),
                  std::vector<std::uint8_t>(c.size, 0));
        EXPECT_EQ(Printed(value), "");
    }
}

TEST_F(ParamValueTest, HeapBufferIsKeptBetweenHalfAndFullCapacity)
{
    struct Case {
        std::uint32_t newSize;
        bool kept;
    };
    for (const Case c : {Case{20, true}, Case{40, true}, Case{19, false}, Case{41, false}}) {
        ParamValue value;
        value.SetData(nullptr, 40);
        const std::uint8_t* before = value.GetData();
        const std::string text(c.newSize, 'x');
        value.SetData(text.data(), c.newSize);
        EXPECT_EQ(value.GetData() == before, c.kept) << c.newSize;
        EXPECT_EQ(value.GetHeapCapacity(), c.kept ? 40u : c.newSize);
        EXPECT_EQ(Printed(value), text);
    }
}

TEST_F(ParamValueTest, ShrinkingToEightBytesOrLessGoesInline)
{
    ParamValue value = RawValue(std::string(20, 'a'));
    value.SetData(value.GetData(), 3);  // the source lies in the buffer being released
    EXPECT_EQ(value.GetHeapCapacity(), 0u);
    EXPECT_EQ(Printed(value), "aaa");
}

TEST_F(ParamValueTest, AssignKeepsTheRawSizeAndPadsWithZeros)
{
    ParamValue value;
    value.SetData(nullptr, 16);
    std::memset(value.GetData(), 'z', 16);
    EXPECT_TRUE(value.Assign(RawData("hello")));
    EXPECT_EQ(value.GetDataByteSize(), 16u);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(value.GetData()), 16),
              std::string("hello") + std::string(11, '\0'));
    EXPECT_EQ(Printed(value), "hello");
}

TEST_F(ParamValueTest, AssignRefusesWhatDoesNotFitWithItsMessage)
{
    struct Case {
        ParamValue target;
        ParamValue::TypedData data;
        std::string logged;
    };
    const std::string seventeen(17, 'x');
    const std::uint32_t three = 3;
    std::vector<Case> cases;
    cases.push_back({RawValue(std::string(16, 'a')), RawData(seventeen),
                     "param value : data copied is bigger than the buffer size \n[LOG] ## "
                     "mDataByteSize = 16\n[LOG] ## inDataSize = 17"});
    cases.push_back({ParamValue(), RawData("ab"), "param value : data copied but buffer not initialized "});
    cases.push_back({ParamValue(), {&three, 3, 4}, "\n[LOG] ## mType = 3"});
    for (Case& c : cases) {
        Velmara::Testing::LogCapture log({"internal"});
        const ParamValue before = c.target;
        EXPECT_FALSE(c.target.Assign(c.data));
        EXPECT_NE(log.Text().find(c.logged), std::string::npos) << log.Text();
        EXPECT_EQ(Printed(c.target), Printed(before));
    }
}

TEST_F(ParamValueTest, AssignOfAFloatStoresItAndChecksTheSize)
{
    Velmara::Testing::LogCapture log({"internal"});
    const float half = 0.5f;
    ParamValue value = RawValue(std::string(12, 'a'));

    EXPECT_FALSE(value.Assign({&half, ParamValue::kType_Float, 8}));
    EXPECT_TRUE(value == 0.5f);
    EXPECT_EQ(value.GetHeapCapacity(), 0u);
    EXPECT_NE(log.Text().find("datasize should be 4"), std::string::npos);

    EXPECT_TRUE(value.Assign({&half, ParamValue::kType_Float, 4}));
    EXPECT_FALSE(value.Assign({nullptr, ParamValue::kType_Float, 4}));
}

TEST_F(ParamValueTest, NullDataIsRefusedWithoutLogging)
{
    Velmara::Testing::LogCapture log({"internal"});
    ParamValue value;
    EXPECT_FALSE(value.Assign({nullptr, ParamValue::kType_Raw, 4}));
    EXPECT_EQ(log.Text(), "");
}

TEST_F(ParamValueTest, ComparingARawValueWithAFloatIsReported)
{
    Velmara::Testing::LogCapture log({"internal"});
    const ParamValue value = RawValue("abc");
    EXPECT_FALSE(value == 0.5f);
    EXPECT_NE(log.Text().find("Condition failed  => mType == kType_Float"), std::string::npos) << log.Text();
}

TEST_F(ParamValueTest, CopiesAreIndependentAndTakeTheOtherType)
{
    ParamValue heap = RawValue(std::string(12, 'q'));
    ParamValue target;
    target = heap;
    EXPECT_EQ(target.GetType(), ParamValue::kType_Raw);
    EXPECT_EQ(target.GetHeapCapacity(), 12u);
    EXPECT_NE(target.GetData(), heap.GetData());

    ParamValue copy(heap);
    heap.GetData()[0] = 'w';
    EXPECT_EQ(Printed(copy), std::string(12, 'q'));

    const float value = 2.5f;
    ParamValue floating;
    floating.Assign({&value, ParamValue::kType_Float, 4});
    heap = floating;
    EXPECT_TRUE(heap == 2.5f);
    EXPECT_EQ(heap.GetHeapCapacity(), 0u);
    EXPECT_EQ(Printed(heap), "2.5");
}
