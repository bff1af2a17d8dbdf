/*
 * Tests the shared library through its exported functions: loads it at run time, creates a service
 * over fake devices, plugs it into a local server and compares the HTTP answers. The order of
 * release matters: the server lets go of the service, the library destroys the service it created,
 * and the library is closed last.
 */
#include "httpapi/api/HttpWeldExports.h"
#include "httpapi/src/service/testing/ApiServer.h"
#include "httpapi/src/service/testing/FakeDevice.h"
#include "httpapi/src/service/testing/FakeDeviceDirectory.h"
#include "server/api/IService.h"

#include <dlfcn.h>

#include <string>

namespace {

using Velmara::httpweld::Testing::ApiServerFixture;
using Velmara::httpweld::Testing::FakeDevice;
using Velmara::httpweld::Testing::FakeDeviceDirectory;

// libhttpweld.so loaded by absolute path, as the agent loads it.
class LoadedHttpWeld {
public:
    LoadedHttpWeld()
    {
        // RTLD_NOW resolves the library's functions at once, so an undefined one fails here and
        // not in the middle of a test. RTLD_LOCAL keeps its symbols from serving libraries loaded
        // later.
        mHandle = ::dlopen(TESSARO_HTTPWELD_LIBRARY, RTLD_NOW | RTLD_LOCAL);
        if (mHandle == nullptr)
            throw std::runtime_error(std::string("dlopen failed: ") + ::dlerror());
        // dlsym gives null for a missing name; SetUp checks both pointers before a test calls
        // them.
        Create =
            reinterpret_cast<CreateTessaroHttpServiceFunction>(::dlsym(mHandle, "CreateTessaroHttpService"));
        Destroy = reinterpret_cast<DestroyTessaroHttpServiceFunction>(
            ::dlsym(mHandle, "DestroyTessaroHttpService"));
    }
    ~LoadedHttpWeld() { ::dlclose(mHandle); }
    // A copy would close the same handle twice.
    LoadedHttpWeld(const LoadedHttpWeld&) = delete;
    LoadedHttpWeld& operator=(const LoadedHttpWeld&) = delete;

    CreateTessaroHttpServiceFunction Create = nullptr;
    DestroyTessaroHttpServiceFunction Destroy = nullptr;

private:
    void* mHandle = nullptr;
};

class HttpWeldLibrary : public ApiServerFixture {
protected:
    void SetUp() override
    {
        ApiServerFixture::SetUp();
        ASSERT_NE(mWeld.Create, nullptr);
        ASSERT_NE(mWeld.Destroy, nullptr);
    }

    void TearDown() override
    {
        // The server was handed the service by Plug, so it is shut down and dropped before the
        // service is destroyed. mService is still null in tests that create none.
        ApiServerFixture::TearDown();
        mServer = nullptr;
        if (mService != nullptr) {
            EXPECT_EQ(mWeld.Destroy(mService, 1), 0);
        }
    }

    void CreateAndPlug()
    {
        // A failed assertion leaves only this helper; the calling test goes on.
        ASSERT_EQ(mWeld.Create(&mService, &mDevices, 1), 0);
        ASSERT_EQ(mServer->Plug(mService), 0);
    }

    std::string Body(const char* path, const httplib::Headers& headers = {})
    {
        auto client = Client();
        // A failed connection gives an empty result, which must not be dereferenced; the text then
        // makes the comparison fail readably.
        const auto result = client.Get(path, headers);
        if (!result)
            return "no answer";
        return std::to_string(result->status) + " " +
               Velmara::httpweld::Testing::WithoutErrorBody(result->status, result->body);
    }

    // Declared before the other members and so destroyed after them, which keeps the library
    // loaded while they go.
    LoadedHttpWeld mWeld;
    FakeDeviceDirectory mDevices;
    IService* mService = nullptr;
};

TEST_F(HttpWeldLibrary, CreateRefusesOtherVersionsAndNoDevicesWithoutWritingTheService)
{
    // A marker that is compared but never dereferenced: if it is unchanged, the refused calls did
    // not write to the output pointer.
    IService* untouched = reinterpret_cast<IService*>(0x1);
    EXPECT_EQ(mWeld.Create(&untouched, &mDevices, 2), 1);
    EXPECT_EQ(mWeld.Create(&untouched, nullptr, 1), 1);
    EXPECT_EQ(mWeld.Create(nullptr, &mDevices, 1), 1);
    EXPECT_EQ(untouched, reinterpret_cast<IService*>(0x1));
    EXPECT_EQ(mWeld.Destroy(nullptr, 1), 0);
}

TEST_F(HttpWeldLibrary, ServiceListsItsRoutesInRegistrationOrder)
{
    CreateAndPlug();
    EXPECT_STREQ(mService->GetName(), "tessarohttpapi_v1");
    ASSERT_EQ(mService->GetServantCount(), 82);
    EXPECT_STREQ(mService->GetServant(0)->GetPath(), "/api/v1/devices");
    EXPECT_EQ(mService->GetServant(0)->GetMethod(), 0);
    EXPECT_STREQ(mService->GetServant(81)->GetPath(), "/api/v1/input/analog/:index");
    EXPECT_EQ(mService->GetServant(81)->GetMethod(), 4);
    // The last index is 81; one past it gives null.
    EXPECT_EQ(mService->GetServant(82), nullptr);
}

TEST_F(HttpWeldLibrary, GlobalResourcesAnswerWithoutDevice)
{
    CreateAndPlug();
    EXPECT_EQ(Body("/api/v1/version"), R"(200 {"version":"1.0.0"})");
    // With no units the list is null, not an empty array.
    EXPECT_EQ(Body("/api/v1/devices"), R"(200 {"devices":null})");
    EXPECT_EQ(Body("/api/v1/monitoring/nonexistent"), "404 ");
}

TEST_F(HttpWeldLibrary, DevicesListsLiveSerialsInByteOrder)
{
    const auto b = std::make_shared<FakeDevice>(0xE504);
    const auto a = std::make_shared<FakeDevice>(0xE504);
    // B is added before A so that the order of the answer cannot come from the order of adding. C
    // has no device behind it and must be left out.
    mDevices.Add("B", b);
    mDevices.Add("A", a);
    mDevices.Add("C", nullptr);
    CreateAndPlug();
    EXPECT_EQ(Body("/api/v1/devices"), R"(200 {"devices":["A","B"]})");
}

TEST_F(HttpWeldLibrary, ServesTheResourcesOfBothModels)
{
    const auto loft = std::make_shared<FakeDevice>(0xE504);
    const auto rack = std::make_shared<FakeDevice>(0xE520);
    const auto other = std::make_shared<FakeDevice>(0xE502);
    loft->SetRegister({0, 85, 0}, 1);
    rack->SetRegister({3, 8, 0}, 0);
    mDevices.Add("L", loft);
    mDevices.Add("R", rack);
    mDevices.Add("X", other);
    CreateAndPlug();
    EXPECT_EQ(Body("/api/v1/monitoring/mute", {{"targeted-device", "L"}}), R"(200 {"mute":true})");
    EXPECT_EQ(Body("/api/v1/preset/name", {{"targeted-device", "R"}}), R"(200 {"name":"Factory"})");
    // The unit is connected but its model is not served, which answers 403, unlike the 404 for an
    // unknown resource.
    EXPECT_EQ(Body("/api/v1/monitoring/mute", {{"targeted-device", "X"}}), "403 ");
}

TEST_F(HttpWeldLibrary, DestroyOfAnotherVersionKeepsTheServiceServing)
{
    CreateAndPlug();
    // The refused call leaves the service alive, so TearDown can still destroy it with version 1.
    EXPECT_EQ(mWeld.Destroy(mService, 2), 1);
    EXPECT_EQ(Body("/api/v1/version"), R"(200 {"version":"1.0.0"})");
}

}  // namespace
