#include "UpdateManager/src/ProductDescription.h"

#include "basictools/testing/LogCapture.h"

#include <boost/property_tree/json_parser.hpp>

#include <gtest/gtest.h>

#include <sstream>

namespace Velmara::UpdateManager {
namespace {

using boost::property_tree::ptree;

ptree Json(const std::string& text)
{
    std::istringstream in(text);
    ptree tree;
    boost::property_tree::read_json(in, tree);
    return tree;
}

class ProductDescriptionTest : public ::testing::Test {
protected:
    ProductDescriptionTest() { product.key = {"abc", "soft", "0"}; }

    Velmara::Testing::LogCapture log{"description", "update_manager"};
    ProductDescription product;
};

TEST_F(ProductDescriptionTest, EntryFillsTheProduct)
{
    product.properties.put("first_64bit_only", "2.0");
    ASSERT_TRUE(product.AddResourceServerInfo(Json(R"({
        "product_sku": "abc", "name": "Abc", "permalink": "https://h/abc.run", "version": "2.1.0",
        "links": {"product_page": {"href": "https://h/page"}, "faq_page": {"href": "https://h/faq"}},
        "platform_display_version": "Linux", "size": "123", "checksum": "0123",
        "params": {"x": "1"},
        "components": [
            {"name": "a", "permalink": "https://h/a", "checksum": "c", "hash": "h", "kind": "synth", "size": 10},
            {"name": "b", "permalink": "https://h/b", "checksum": "c", "hash": "", "kind": "synth", "size": 10},
            {"name": "c", "permalink": "https://h/c", "checksum": "c", "hash": "h", "kind": "vhb", "size": 10}
        ]})")));
    EXPECT_EQ(product.name, "Abc");
    EXPECT_EQ(product.downloadAddress, "https://h/abc.run");
    EXPECT_EQ(product.productPage, "https://h/page");
    EXPECT_EQ(product.faqPage, "https://h/faq");
    EXPECT_EQ(product.size, 123u);
    EXPECT_EQ(product.versionKeyMajor, 2);
    EXPECT_TRUE(product.only64Bit);
    EXPECT_EQ(product.platformDisplayVersion, "Linux 64 bit");
    EXPECT_EQ(product.parameters.get<std::string>("x"), "1");
    ASSERT_EQ(product.components.size(), 1u) << "no hash and kind vhb are left out";
    EXPECT_EQ(product.components[0].name, "a");
}

TEST_F(ProductDescriptionTest, BadVersionKeepsWhatWasReadBeforeIt)
{
    EXPECT_FALSE(product.AddResourceServerInfo(Json(R"({
        "product_sku": "abc", "name": "Abc", "permalink": "https://h/abc.run", "version": "x.2",
        "resources_site_link": "https://h/r", "size": "5", "params": {"x": "1"}})")));
    EXPECT_EQ(product.latestVersion, "x.2");
    EXPECT_EQ(product.size, 5u);
    EXPECT_TRUE(product.parameters.empty());
    EXPECT_EQ(log.LinesWith("Velmara::UpdateManager::ProductDescription::AddResourceServerInfoParse error: ")
                  .size(),
              1u);
}

TEST_F(ProductDescriptionTest, EntryWithoutSkuIsRejected)
{
    product.key.sku = "42";
    EXPECT_FALSE(
        product.AddResourceServerInfo(Json(R"({"product_id": "42", "permalink": "p", "version": "1.0"})")));
    EXPECT_EQ(log.LinesWith("Parse error: ").size(), 1u);
    EXPECT_EQ(product.latestVersion, "");
}

TEST_F(ProductDescriptionTest, ReleaseNotesAreWrittenWithPlainQuotes)
{
    ASSERT_TRUE(product.AddResourceServerInfo(Json(R"({
        "product_sku": "abc", "name": "Abc", "permalink": "p", "version": "2.0", "resources_site_link": "r",
        "release_notes_html": "<p>\u201Cnew\u201D \u2018one\u2019</p>"})")));
    const std::string prefix = "file://";
    ASSERT_EQ(product.releaseNotes.rfind(prefix, 0), 0u) << product.releaseNotes;
    const std::string path = product.releaseNotes.substr(prefix.size());
    EXPECT_EQ(std::filesystem::path(path).filename(), "soft_abc.html");
    const std::string text = Velmara::Testing::ReadFile(path);
    EXPECT_NE(text.find("</style>\n\n<p>\"new\" 'one'</p>"), std::string::npos) << text;
}

struct PlatformCase {
    const char* minimum;
    const char* maximum;
    PlatformVersion system;
    bool compatible;
};

class PlatformLimitsTest : public ::testing::TestWithParam<PlatformCase> {};

TEST_P(PlatformLimitsTest, SystemVersionIsCheckedAgainstTheLimits)
{
    ProductDescription product;
    product.platformMinVersion = GetParam().minimum;
    product.platformMaxVersion = GetParam().maximum;
    EXPECT_EQ(product.IsPlatformCompatible(GetParam().system), GetParam().compatible);
}

INSTANTIATE_TEST_SUITE_P(
    Table, PlatformLimitsTest,
    ::testing::Values(PlatformCase{"6.1", "", {6, 1, 0}, true}, PlatformCase{"6.1", "", {6, 0, 5}, false},
                      PlatformCase{"6.1", "", {10, 0, 0}, true},
                      PlatformCase{"", "10.0", {10, 0, 65534}, true},
                      PlatformCase{"", "6.3.0", {6, 3, 0}, true}, PlatformCase{"", "6.3.0", {6, 3, 1}, false},
                      PlatformCase{"x", "", {6, 3, 1}, false}, PlatformCase{"", "", {1, 0, 0}, true}));

}  // namespace
}  // namespace Velmara::UpdateManager
