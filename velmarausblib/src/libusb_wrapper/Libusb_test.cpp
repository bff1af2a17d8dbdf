/*
 * Exercises the libusb wrapper without needing a unit attached. The binding tests load a real
 * library and a missing path, and expect an entry that was not bound to throw when called. The
 * remaining tests pin the fixed answers of NullLibusb and the translation of libusb result codes
 * into DeviceStatus.
 */
#include "velmarausblib/src/libusb_wrapper/Libusb.h"

#include "velmarausblib/src/libusb_wrapper/FindSharedLibrary.h"
#include "velmarausblib/src/libusb_wrapper/LibusbStatus.h"
#include "velmarausblib/src/libusb_wrapper/NullLibusb.h"

#include <gtest/gtest.h>

#include <functional>

namespace Velmara::USB {
namespace {

TEST(LibusbBindingTest, BindsTheSystemLibraryAndLeavesMissingExportsEmpty)
{
    const std::string path = FindSharedLibrary("libusb");
    // Stops here when the host has no libusb, since binding an empty path would say nothing about
    // the exports.
    ASSERT_FALSE(path.empty());
    Libusb lib(path);
    ASSERT_TRUE(lib.IsBound());

    // This libusb predates libusb_init_context: only that entry stays empty.
    EXPECT_THROW(lib.libusb_init_context(nullptr, nullptr, 0), std::bad_function_call);
    libusb_context* context = nullptr;
    // Init may fail on a host without USB access, so the calls that need a context run only after
    // it succeeds.
    if (lib.libusb_init(&context) == 0) {
        libusb_device** list = nullptr;
        const ssize_t count = lib.libusb_get_device_list(context, &list);
        // A negative count is an error code and comes without a list to free.
        if (count >= 0)
            lib.libusb_free_device_list(list, 1);
        lib.libusb_exit(context);
    }
}

TEST(LibusbBindingTest, MissingLibraryBindsNothing)
{
    Libusb lib("/nonexistent/libusb-1.0.so.0");
    EXPECT_FALSE(lib.IsBound());
    EXPECT_THROW(lib.libusb_init(nullptr), std::bad_function_call);
}

TEST(NullLibusbTest, NoDevicesAndFillerAnswers)
{
    NullLibusb lib;
    // The non-null start value shows that the call itself resets the list to null.
    libusb_device** list = reinterpret_cast<libusb_device**>(&lib);
    EXPECT_EQ(lib.libusb_get_device_list(nullptr, &list), 0);
    EXPECT_EQ(list, nullptr);

    unsigned char text[8] = {};
    EXPECT_EQ(lib.libusb_get_string_descriptor_ascii(nullptr, 3, text, 8), 0);
    // Index 3 fills all 8 bytes with '0' + 3, the character 3. No terminator is written, so the
    // string is built with an explicit length.
    EXPECT_EQ(std::string(reinterpret_cast<char*>(text), 8), "33333333");

    unsigned char in[4] = {};
    int transferred = 0;
    EXPECT_EQ(lib.libusb_bulk_transfer(nullptr, 0x81, in, 4, &transferred, 0), 0);
    EXPECT_EQ(transferred, 4);
    EXPECT_EQ(in[3], 0x23);
    EXPECT_EQ(lib.libusb_control_transfer(nullptr, 0xC0, 1, 0, 0, in, 4, 0), 0);
    EXPECT_EQ(lib.libusb_get_device_speed(nullptr), LIBUSB_SPEED_HIGH);
}

TEST(LibusbStatusTest, ErrorCodesMapToStatuses)
{
    // The last two rows reach the fallback: a libusb error without a status of its own, and a
    // positive number, which libusb does not use for errors.
    const std::pair<int, DeviceStatus> cases[] = {
        {0, DeviceStatus::Success},
        {LIBUSB_ERROR_IO, DeviceStatus::IoError},
        {LIBUSB_ERROR_INVALID_PARAM, DeviceStatus::InvalidParameter},
        {LIBUSB_ERROR_ACCESS, DeviceStatus::NotAllowed},
        {LIBUSB_ERROR_NO_DEVICE, DeviceStatus::InvalidDevice},
        {LIBUSB_ERROR_NOT_FOUND, DeviceStatus::EntityNotFound},
        {LIBUSB_ERROR_BUSY, DeviceStatus::ResourceInUse},
        {LIBUSB_ERROR_TIMEOUT, DeviceStatus::Timeout},
        {LIBUSB_ERROR_NO_MEM, DeviceStatus::NoMemory},
        {LIBUSB_ERROR_NOT_SUPPORTED, DeviceStatus::NotSupported},
        {LIBUSB_ERROR_PIPE, DeviceStatus::GenericFailure},
        {5, DeviceStatus::GenericFailure},
    };
    for (const auto& [code, status] : cases)
        EXPECT_EQ(FromLibusbError(code), status) << code;
}

}  // namespace
}  // namespace Velmara::USB
