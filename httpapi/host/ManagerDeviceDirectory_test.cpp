#include "httpapi/host/ManagerDeviceDirectory.h"

#include "basictools/testing/TestEnvironment.h"
#include "simulator/src/SimBackend.h"
#include "simulator/src/Simulator.h"
#include "velmarausblib/src/devices/ProductIds.h"
#include "velmarausblib/src/devices/TSDevice.h"
#include "velmarausblib/src/devices/TSManager.h"
#include "velmarausblib/src/driverapi/DriverBackends.h"

#include <gtest/gtest.h>

#include <set>

namespace {

using namespace Velmara;
namespace ProductId = TessaroLib::ProductId;

TEST(ManagerDeviceDirectory, ListsTheManagersUnitsWithTheirDevices)
{
    Velmara::Testing::ScopedEnvironment environment;
    environment.Set("TESSARO_DRIVER", "sim");
    auto sim = std::make_shared<Simulator::Simulator>();
    Simulator::RegisterSimulatorBackend(sim);
    for (const char* serial : {"B", "A"}) {
        Simulator::SimUnit unit;
        unit.model = "TSLoft";
        unit.serial = serial;
        ASSERT_TRUE(sim->AddUnit(unit));
        sim->Plug(serial);
    }
    {
        TessaroLib::TSManager manager({ProductId::TS4}, L"");
        const httpweld::ManagerDeviceDirectory directory(manager);
        std::set<std::string> serials;
        for (const httpweld::DeviceEntry& entry : directory.Snapshot()) {
            serials.insert(entry.serial);
            const auto device = entry.device.lock();
            ASSERT_TRUE(device);
            EXPECT_EQ(device->GetProductId(), ProductId::TS4);
        }
        EXPECT_EQ(serials, (std::set<std::string>{"A", "B"}));
        const auto found = directory.Find("B");
        ASSERT_TRUE(found);
        EXPECT_EQ(found->GetProductId(), ProductId::TS4);
        EXPECT_FALSE(directory.Find("C"));
    }
    USB::DriverBackends::Unregister("sim");
}

}  // namespace
