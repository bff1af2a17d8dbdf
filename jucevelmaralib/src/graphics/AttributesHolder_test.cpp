/*
 * Checks how attribute tables expose a holder's fields by name, how values convert between kinds,
 * and how attributes pass from one holder to another. Sample covers the ways of adding an entry,
 * Other shares two of its names, and Outer reaches a Sample held inside it. Each class builds its
 * table once, on first use, and all its objects return that same table. The copy tests use
 * CopyAttributes directly or a RecordedAttributeCopy that serves several targets, then compare
 * fields and setter calls.
 */
#include "jucevelmaralib/src/graphics/AttributesHolder.h"
#include "jucevelmaralib/src/graphics/RecordedAttributeCopy.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace Velmara::JuceVelmaraLib {
namespace {

// A holder with members and accessors of every typed addition, counting its setter calls.
class Sample : public AttributesHolder {
public:
    const AttributeTable& GetAttributesTable() const override
    {
        // The table is a function-local static, so it outlives any Sample it was asked from. Outer
        // depends on this when it imports the table of a temporary.
        static const AttributeTable table = [] {
            AttributeTable built("sample");
            built.AddBoolMember("flag", &Sample::flag, false)
                .AddIntMember("count", &Sample::count, 0)
                .AddRealMember("size", &Sample::size, 1.5f)
                .AddColourMember("tint", &Sample::tint, juce::Colour(0xff000000u))
                .AddStringAttribute(std::string("label"), &Sample::GetLabel, &Sample::SetLabel, "")
                .AddIntAttribute(std::string("counted"), &Sample::GetCounted, &Sample::SetCounted, 0)
                .AddStringRefAttribute(std::string("name"), &Sample::GetName, &Sample::SetName, "")
                .AddConstantAttribute("kind", AttributeValue("sample"));
            // Added through the general AddAttribute because this entry carries the NotCopied
            // flag, which makes CopyAttributes leave title alone. The getter and setter reach the
            // field by a reference dynamic_cast, which throws std::bad_cast for a holder that
            // isn't a Sample.
            built.AddAttribute("title", {AttributeKind::String,
                                         AttributeValue(std::string()),
                                         [](const AttributesHolder& h) {
                                             return AttributeValue(dynamic_cast<const Sample&>(h).title);
                                         },
                                         [](AttributesHolder& h, const AttributeValue& v) {
                                             dynamic_cast<Sample&>(h).title = v.AsString();
                                         },
                                         {},
                                         NotCopied});
            return built;
        }();
        return table;
    }
    std::string GetLabel() const { return label; }
    void SetLabel(const std::string& text)
    {
        label = text;
        ++setterCalls;
    }
    const std::string& GetName() const { return name; }
    void SetName(std::string_view text) { name = text; }
    int GetCounted() const { return counted; }
    void SetCounted(int value)
    {
        counted = value;
        ++setterCalls;
    }

    bool flag = false;
    int count = 0;
    float size = 1.5f;
    juce::Colour tint;
    std::string label;
    std::string title;
    std::string name;
    int counted = 0;
    // Raised by SetLabel and SetCounted but not by SetName. It lets a test tell a skipped write
    // from a write of an equal value, which the fields themselves can't show.
    int setterCalls = 0;
};

// A holder of another class whose table shares some names, with kinds that differ for one.
class Other : public AttributesHolder {
public:
    const AttributeTable& GetAttributesTable() const override
    {
        static const AttributeTable table = [] {
            AttributeTable built("other");
            // count has the same kind as in Sample, but size is a bool here and a real there. The
            // copy between the two classes is tested on that mismatch: count arrives, size
            // doesn't.
            built.AddIntMember("count", &Other::count, 0).AddBoolMember("size", &Other::big, false);
            return built;
        }();
        return table;
    }
    int count = 0;
    bool big = false;
};

// A holder that exposes a member holder's attributes under a prefix.
class Outer : public AttributesHolder {
public:
    const AttributeTable& GetAttributesTable() const override
    {
        static const AttributeTable table = [] {
            AttributeTable built("outer");
            // Each imported name gets the prefix, so Sample's count becomes bg-count. The lambda
            // leads from the Outer that is passed in to its inner Sample, on which the imported
            // getters and setters then work.
            built.ImportTable(
                Sample().GetAttributesTable(),
                [](AttributesHolder& h) -> AttributesHolder& { return dynamic_cast<Outer&>(h).inner; },
                "bg-");
            return built;
        }();
        return table;
    }
    Sample inner;
};

TEST(AttributeTable, AnAbsentNameIsOutOfRangeWithItsName)
{
    Sample sample;
    try {
        sample.GetAttributeValue("foo");
        FAIL() << "no error";
    } catch (const std::out_of_range& error) {
        EXPECT_STREQ(error.what(), "attribute foo not found.");
    }
    EXPECT_THROW(sample.SetAttributeValue("foo", AttributeValue(1)), std::out_of_range);
}

TEST(AttributeTable, MemberAttributesReadAndWriteTheirMembers)
{
    Sample sample;
    sample.count = -1;
    sample.size = 0.1f;
    EXPECT_EQ(sample.GetAttributeValue("count").Index(), 1u);
    EXPECT_EQ(sample.GetAttributeValue("count").ToInt64(), -1);
    // 0.1f widened to double is about 0.10000000149, not 0.1, so the expected value has to take
    // the same path through float. The default 1.5 below is exact in both types and needs no cast.
    EXPECT_EQ(sample.GetAttributeValue("size").ToDouble(), static_cast<double>(0.1f));
    sample.SetAttributeValue("tint", AttributeValue(juce::Colour(0xff102030u)));
    EXPECT_EQ(sample.tint.getARGB(), 0xff102030u);
    EXPECT_THROW(sample.SetAttributeValue("tint", AttributeValue(3)), std::invalid_argument);
    EXPECT_EQ(sample.GetAttributesTable().GetAttribute("size").kind, AttributeKind::Double);
    EXPECT_EQ(sample.GetAttributesTable().GetAttribute("size").defaultValue.ToDouble(), 1.5);
}

#ifndef NDEBUG
// Compiled only without NDEBUG, since the stop on a wrong holder class is expected of debug builds
// alone. Calling the entry's getter directly bypasses the holder's own lookup, which is what makes
// the mismatch possible.
TEST(AttributeTableDeathTest, AnEntryCalledOnAHolderOfAnotherClassStopsADebugBuild)
{
    Other other;
    EXPECT_DEATH(Sample().GetAttributesTable().GetAttribute("count").getter(other), "");
}
#endif

TEST(AttributeTable, AStringReferenceReadsTheHoldersText)
{
    Sample sample;
    sample.SetAttributeValue("name", AttributeValue("knob"));
    const AttributeValue value = sample.GetAttributeValue("name");
    EXPECT_EQ(value.Index(), 5u);
    // Comparing addresses proves that the value refers to sample.name itself instead of holding a
    // copy, so such a value must not be used after the holder is gone.
    EXPECT_EQ(&value.AsString(), &sample.name);
    EXPECT_EQ(sample.GetAttributesTable().GetAttribute("name").kind, AttributeKind::String);
}

TEST(AttributeTable, TheLaterAdditionOfANameWins)
{
    AttributesHolder::AttributeTable table("t");
    table.AddConstantAttribute("x", AttributeValue(1)).AddConstantAttribute("x", AttributeValue(true));
    EXPECT_EQ(table.GetAttribute("x").kind, AttributeKind::Bool);
    EXPECT_EQ(table.Entries().size(), 1u);
}

TEST(AttributeTable, AConstantIgnoresWrites)
{
    Sample sample;
    sample.SetAttributeValue("kind", AttributeValue("changed"));
    EXPECT_EQ(sample.GetAttributeValue("kind").AsString(), "sample");
    EXPECT_EQ(sample.GetAttributesTable().GetAttribute("kind").flags, 3u);
}

TEST(AttributeTable, ImportedEntriesReachTheMemberUnderThePrefix)
{
    Outer outer;
    outer.SetAttributeValue("bg-count", AttributeValue(7));
    EXPECT_EQ(outer.inner.count, 7);
    outer.inner.label = "x";
    EXPECT_EQ(outer.GetAttributeValue("bg-label").AsString(), "x");
    EXPECT_EQ(outer.GetAttributesTable().GetAttribute("bg-title").flags, AttributesHolder::NotCopied);
    EXPECT_THROW(outer.GetAttributeValue("count"), std::out_of_range);
}

TEST(CopyAttributes, SameClassCopiesAllButNotCopiedAndSkipsEqualValues)
{
    Sample source;
    source.flag = true;
    source.count = 4;
    source.label = "copied";
    source.title = "source";
    Sample target;
    target.title = "target";
    // label goes from empty to "copied" through SetLabel, which accounts for the single setter
    // call expected below.
    target.CopyAttributes(source);
    EXPECT_TRUE(target.flag);
    EXPECT_EQ(target.count, 4);
    EXPECT_EQ(target.label, "copied");
    EXPECT_EQ(target.title, "target");
    EXPECT_EQ(target.setterCalls, 1);  // "counted" was already equal
}

TEST(CopyAttributes, OtherClassCopiesOnlyNamesOfTheSameKind)
{
    Other source;
    source.count = 9;
    source.big = true;
    Sample target;
    target.CopyAttributes(source);
    EXPECT_EQ(target.count, 9);
    EXPECT_EQ(target.size, 1.5f);
}

TEST(RecordedAttributeCopy, EveryTargetGetsWhatAWholeCopyGivesWithTheSameSetterCalls)
{
    Sample source;
    source.flag = true;
    source.count = 4;
    source.tint = juce::Colour(0xff102030u);
    source.label = "copied";
    source.name = "knob";
    source.title = "source";
    Sample whole;
    whole.CopyAttributes(source);
    RecordedAttributeCopy record;
    // One record serves all three rounds, so the later ones test the reuse of what the first one
    // stored. Each copy starts with setterCalls at 0 and must end with the same count as the plain
    // CopyAttributes above.
    for (int target = 0; target < 3; ++target) {
        Sample copy;
        copy.title = "target";
        record.CopyInto(copy, source);
        EXPECT_EQ(copy.flag, whole.flag) << target;
        EXPECT_EQ(copy.count, 4) << target;
        EXPECT_EQ(copy.tint, whole.tint) << target;
        EXPECT_EQ(copy.label, "copied") << target;
        EXPECT_EQ(copy.name, "knob") << target;
        EXPECT_EQ(copy.title, "target") << target;
        EXPECT_EQ(copy.setterCalls, whole.setterCalls) << target;
    }
}

TEST(RecordedAttributeCopy, TheRecordKeepsItsTextsWhenTheSourceIsGone)
{
    RecordedAttributeCopy record;
    {
        Sample source;
        source.name = "a text longer than the short-string buffer of the library";
        Sample first;
        record.CopyInto(first, source);
    }
    Sample later;
    // The source passed here has an empty name, so the long text can only come from the record.
    // Its length matters: a text too long for the string's internal buffer lives on the heap, and
    // a record that merely pointed to it would be left with freed memory.
    record.CopyInto(later, Sample());
    EXPECT_EQ(later.name, "a text longer than the short-string buffer of the library");
}

TEST(RecordedAttributeCopy, ATargetWithAnotherTableGetsAWholeCopy)
{
    Sample source;
    source.count = 9;
    source.label = "copied";
    RecordedAttributeCopy record;
    Sample first;
    record.CopyInto(first, source);
    Other other;
    // The record was first filled for a Sample target, so this call meets a table it wasn't made
    // for. count still arrives as 9 because it is an int in both tables.
    record.CopyInto(other, source);
    EXPECT_EQ(other.count, 9);
}

TEST(AttributeValue, ConvertsAndRefusesWithTheTexts)
{
    EXPECT_TRUE(AttributeValue(2.0).ToBool());
    // The conversion truncates toward zero: -2.7 gives -2, where rounding down would give -3.
    EXPECT_EQ(AttributeValue(-2.7).ToInt(), -2);
    EXPECT_EQ(AttributeValue(true).ToFloat(), 1.0f);
    // Six hex digits carry no alpha, so the result has alpha 0 and isn't the opaque 0xff00ff00.
    EXPECT_EQ(AttributeValue("#00FF00").ToColour().getARGB(), 0x0000ff00u);
    const std::string kept = "a";
    EXPECT_TRUE(AttributeValue(std::string("a")) == AttributeValue(&kept));
    EXPECT_EQ(AttributeValue(&kept).Kind(), AttributeKind::String);
    EXPECT_THROW(AttributeValue(1e39).ToFloat(), std::out_of_range);
    const std::pair<std::function<void()>, const char*> failures[] = {
        {[] { AttributeValue("x").ToBool(); }, "std::string attribute 'x' can't convert to bool."},
        {[] { AttributeValue(juce::Colour(0xffff0000u)).ToInt(); },
         "Colour attribute 'FFFF0000' can't convert to int"},
        {[] { AttributeValue(1.5).AsString(); },
         "Number attribute '1.500000' can't implicitly convert to string. Use ToString()."},
        {[] { AttributeValue(3).AsColour(); }, "Number attribute '3' can't convert to juce::Colour."},
        {[] { AttributeValue(std::int64_t{1} << 40).ToInt(); },
         "Attribute value '1099511627776' doesn't fit in an int."},
    };
    for (const auto& [action, message] : failures) {
        try {
            action();
            ADD_FAILURE() << "no error for " << message;
        } catch (const std::exception& error) {
            EXPECT_STREQ(error.what(), message);
        }
    }
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib
