#include "tscc/src/Controller/params/ParamAttributes.h"

#include <gtest/gtest.h>

#include <cstddef>

namespace Velmara::LoaderAttributes {
namespace {

TEST(ParamAttributeIndex, EveryNameIsFoundAtItsOwnPosition)
{
    for (std::size_t index = 0; index < kParamAttributeNames.size(); ++index)
        EXPECT_EQ(ParamAttributeIndex(kParamAttributeNames[index]), index) << kParamAttributeNames[index];
}

TEST(ParamAttributeIndex, NamesCloseToTheListsAreNotFound)
{
    for (const char* name : {"", "Name", "NAME", "nam", "names", "data-", "datasize ", "mapping-", "-min",
                             "item", "item-id-", "x", "valtypevaltype"})
        EXPECT_EQ(ParamAttributeIndex(name), kParamAttributeNames.size()) << '"' << name << '"';
}

}  // namespace
}  // namespace Velmara::LoaderAttributes
