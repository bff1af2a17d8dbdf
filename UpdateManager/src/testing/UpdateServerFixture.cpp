/*
 * Publishes test products on the local server: the files go below /files/, and one JSON answer
 * describes them all. Link, size and checksum come from the same product that is served, so the
 * answer agrees with the download.
 */
#include "UpdateManager/src/testing/UpdateServerFixture.h"

#include <Poco/DigestEngine.h>
#include <Poco/MD5Engine.h>

namespace Velmara::UpdateManager::Testing {

std::string Md5Hex(const std::string& bytes)
{
    Poco::MD5Engine engine;
    engine.update(bytes);
    return Poco::DigestEngine::digestToHex(engine.digest());
}

void UpdateServer::Publish(const std::string& type, const std::vector<PublishedProduct>& products,
                           const std::string& platform)
{
    std::string keys;
    std::string entries;
    for (const PublishedProduct& product : products) {
        keys += (keys.empty() ? "" : ";") + product.sku + ",0";
        // The explicit std::string is needed: a const char* and a literal cannot be joined with +.
        entries += std::string(entries.empty() ? "" : ",") + "{" + product.extraMembers +
                   "\"product_sku\": \"" + product.sku + "\", \"name\": \"" + product.sku +
                   " name\", \"permalink\": \"" + FileUrl(product.fileName) + "\", \"version\": \"" +
                   product.version + "\", \"resources_site_link\": \"https://example.invalid/" + product.sku +
                   "\", \"size\": \"" + std::to_string(product.content.size()) + "\", \"checksum\": \"" +
                   Md5Hex(product.content) + "\"}";
        server.Serve("/files/" + product.fileName, product.content);
    }
    // For type t, products a and b and platform p, the path is /api/resources/t/a,0;b,0/p/latest;
    // an empty platform drops its segment and slash.
    server.Serve("/api/resources/" + type + "/" + keys + (platform.empty() ? "" : "/" + platform) + "/latest",
                 "{\"resources\": [" + entries + "]}");
}

}  // namespace Velmara::UpdateManager::Testing
