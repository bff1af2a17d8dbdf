#include "usbemulation/EmulatedBus.h"

#include "velmarausblib/src/libusb_wrapper/Libusb.h"

#include <gtest/gtest.h>
#include <umockdev.h>

#include <string>
#include <vector>

namespace Velmara::UsbEmulation {
namespace {

// A BV4 (0xE570) whose bulk data interface (OUT 0x02, IN 0x81) answers from a recorded script.
class RecordedBulkTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(EmulatedBus::IsActive()) << "run under scripts/with-umockdev.sh";
        const std::string folder = TESSARO_RECORDED_USB_DIR;
        GError* error = nullptr;
        ASSERT_TRUE(
            umockdev_testbed_add_from_file(testbed, (folder + "/bv4-collage.umockdev").c_str(), &error));
        ASSERT_TRUE(umockdev_testbed_load_ioctl(testbed, "/dev/bus/usb/001/002",
                                                (folder + "/bv4-collage.ioctl").c_str(), &error));
        ASSERT_TRUE(lib.IsBound());
        ASSERT_EQ(lib.libusb_init(&context), 0);
        libusb_device** list = nullptr;
        const ssize_t count = lib.libusb_get_device_list(context, &list);
        for (ssize_t i = 0; i < count && !handle; ++i) {
            libusb_device_descriptor descriptor{};
            if (lib.libusb_get_device_descriptor(list[i], &descriptor) == 0 &&
                descriptor.idProduct == 0xE570) {
                ASSERT_EQ(lib.libusb_open(list[i], &handle), 0);
            }
        }
        lib.libusb_free_device_list(list, 1);
        ASSERT_TRUE(handle);
        ASSERT_EQ(lib.libusb_claim_interface(handle, 0), 0);
    }
    void TearDown() override
    {
        if (handle) {
            lib.libusb_release_interface(handle, 0);
            lib.libusb_close(handle);
        }
        if (context)
            lib.libusb_exit(context);
        g_object_unref(testbed);
    }

    int Bulk(unsigned char endpoint, std::vector<unsigned char>& bytes)
    {
        int transferred = 0;
        const int result = lib.libusb_bulk_transfer(handle, endpoint, bytes.data(),
                                                    static_cast<int>(bytes.size()), &transferred, 1000);
        return result == 0 ? transferred : result;
    }

    UMockdevTestbed* testbed = umockdev_testbed_new();
    USB::Libusb lib;
    libusb_context* context = nullptr;
    libusb_device_handle* handle = nullptr;
};

// The emulated bus stalls bulk URBs; umockdev's recorded-URB replay carries them: the real libusb's
// bulk OUT with the recorded request is answered by the recorded reply to the IN that follows.
TEST_F(RecordedBulkTest, ARecordedRequestGetsTheRecordedReply)
{
    std::vector<unsigned char> request{0x43, 0x4F, 0x4C, 0x4C, 0x01, 0,    0,    0,
                                       0x10, 0,    0,    0,    0xAA, 0xBB, 0xCC, 0xDD};
    ASSERT_EQ(Bulk(0x02, request), 16);
    std::vector<unsigned char> reply(512);
    ASSERT_EQ(Bulk(0x81, reply), 14);
    reply.resize(14);
    EXPECT_EQ(reply, (std::vector<unsigned char>{0x43, 0x4F, 0x4C, 0x4C, 0x02, 0, 0, 0, 0x11, 0x22, 0x33,
                                                 0x44, 0x55, 0x66}));
}

}  // namespace
}  // namespace Velmara::UsbEmulation
