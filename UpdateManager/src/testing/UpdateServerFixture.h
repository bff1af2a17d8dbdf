#pragma once

// Test support: a local update server that publishes products the way the resources protocol
// describes them, and an update manager that asks it.

#include "UpdateManager/src/UpdateManager.h"
#include "UpdateManager/src/testing/LocalHttpsServer.h"

#include <string>
#include <vector>

namespace Velmara::UpdateManager::Testing {

// The MD5 digest of bytes, as 32 lower-case hexadecimal digits.
std::string Md5Hex(const std::string& bytes);

// One product the server publishes.
struct PublishedProduct {
    std::string sku;
    std::string version;
    std::string fileName;  // served below "/files/"
    std::string content;
    std::string extraMembers;  // more JSON members of the entry, each followed by ","
};

class UpdateServer {
public:
    // The resources answer of one group (and platform) with the products, and their files.
    void Publish(const std::string& type, const std::vector<PublishedProduct>& products,
                 const std::string& platform = "");
    std::string Address() const { return server.Url(""); }
    std::string FileUrl(const std::string& name) const { return server.Url("/files/" + name); }

    LocalHttpsServer server;
};

}  // namespace Velmara::UpdateManager::Testing
