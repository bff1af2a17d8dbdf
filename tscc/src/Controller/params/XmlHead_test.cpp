/*
 * Runs the head reader on small files written to a temporary folder and compares the vendor id it
 * finds. A single helper turns the outcome into three distinguishable results: a value, a marker
 * for an element without that attribute, and nothing when the reader gave up.
 */
#include "tscc/src/Controller/params/XmlHead.h"

#include "basictools/testing/TestEnvironment.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace Velmara {
namespace {

// The "vendor-id" of rootnode/usb as the head reader finds it; none when it leaves the file to a
// full parse.
std::optional<std::string> VendorOf(const std::string& text)
{
    // Each call gets its own folder object, so the cases do not share a file.
    Testing::TempFolder folder;
    const auto attributes =
        ReadElementAttributesFromHead(folder.WriteFile("param.xml", text), {"rootnode", "usb"});
    if (!attributes)
        return std::nullopt;
    const std::string* vendor = FindXmlAttribute(*attributes, "vendor-id");
    // The marker keeps "element found, attribute absent" apart from "file not readable this way",
    // which is an empty optional.
    return vendor != nullptr ? std::optional<std::string>(*vendor) : std::optional<std::string>("(none)");
}

TEST(XmlHead, FindsTheElementOnItsPathOrLeavesTheFileToAFullParse)
{
    const std::string usb = R"(<usb vendor-id="0x7E55" product-id="0xE502">)";
    // Closes usb and rootnode; the reader stops at the usb start tag and does not get as far as
    // this text.
    const std::string rest = "<interface/></usb></rootnode>";
    struct Case {
        const char* what;
        std::string text;
        std::optional<std::string> vendor;
    };
    // The nested case passes over four decoys: a rootnode inside another element, a usb one level
    // too deep, one in a comment and one in CDATA. The case far into the file puts the tag after
    // some 20000 bytes, so it takes five reads of 4096. The zero-byte string is given its length,
    // 11, since the literal would otherwise end at the zero.
    const Case cases[] = {
        {"shipped form", "<?xml version=\"1.0\"?>\n<!-- made -->\n<rootnode>\n  " + usb + rest, "0x7E55"},
        {"byte-order mark", "\xEF\xBB\xBF<rootnode>" + usb + rest, "0x7E55"},
        {"empty element, single quotes, spaces around =",
         "<rootnode><usb product-id = '1' vendor-id\t=\t'0x10' /></rootnode>", "0x10"},
        {"> and a tag inside a value", R"(<rootnode><usb sku="a>b<c" vendor-id="7"/></rootnode>)", "7"},
        {"the first of two equal attributes", R"(<rootnode><usb vendor-id="1" vendor-id="2"/></rootnode>)",
         "1"},
        {"no such attribute", R"(<rootnode><usb product-id="1"/></rootnode>)", "(none)"},
        {"a usb deeper down and another top-level element come first",
         "<other><rootnode><usb vendor-id=\"9\"/></rootnode></other><rootnode><group><usb vendor-id=\"8\"/>"
         "</group><!-- <usb vendor-id=\"6\"/> --><![CDATA[<usb vendor-id=\"5\"/>]]>" +
             usb + rest,
         "0x7E55"},
        {"far into the file", "<rootnode><!--" + std::string(20000, '-') + "-->" + usb + rest, "0x7E55"},
        {"an entity in a value", R"(<rootnode><usb vendor-id="&#x30;x10"/></rootnode>)", std::nullopt},
        {"a document type", "<!DOCTYPE rootnode><rootnode>" + usb + rest, std::nullopt},
        {"rootnode without usb", "<rootnode><interface/></rootnode><usb vendor-id=\"1\"/>", std::nullopt},
        {"cut inside the tag", R"(<rootnode><usb vendor-id="0x7E)", std::nullopt},
        {"cut before it", "<rootnode><!-- ", std::nullopt},
        {"a zero byte", std::string("<rootnode>\0", 11) + usb + rest, std::nullopt},
        {"broken markup", R"(<rootnode><usb vendor-id=7/></rootnode>)", std::nullopt},
        {"empty file", "", std::nullopt},
    };
    for (const Case& c : cases) {
        // Adds the case's description to a failure message, as the expectation itself shows only
        // the values.
        SCOPED_TRACE(c.what);
        EXPECT_EQ(VendorOf(c.text), c.vendor);
    }
}

// A file that cannot be opened gives the same empty result as one that is refused.
TEST(XmlHead, AMissingFileIsNotRead)
{
    EXPECT_EQ(ReadElementAttributesFromHead("/nonexistent/param.xml", {"rootnode", "usb"}), std::nullopt);
}

}  // namespace
}  // namespace Velmara
