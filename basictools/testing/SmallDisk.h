#pragma once

// Test support: a small disk that a test fills up for real, without privileges.

#include "basictools/testing/RunningProgram.h"
#include "basictools/testing/TestEnvironment.h"

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <system_error>
#include <vector>

namespace Velmara::Testing {

// A file system of a few KiB: a tmpfs that `unshare` mounts on a folder of the test's, in a user
// and mount namespace of its own, and keeps while this object lives. The test reaches it at Path()
// (through /proc/<pid>/root), where a write that passes its size fails as on a full disk
// (ENOSPC). Not available where user namespaces are not allowed (Why() says why): the test then
// skips.
class SmallDisk {
public:
    explicit SmallDisk(std::size_t kibibytes = 16)
    {
        const std::string folder = mMountPoint.MakeFolder("disk");
        const std::string unshare = "/usr/bin/unshare";
        if (!std::filesystem::exists(unshare)) {
            mWhy = unshare + " is missing";
            return;
        }
        mHolder = std::make_unique<RunningProgram>(
            unshare, std::vector<std::string>{"--user", "--map-root-user", "--mount", "/bin/sh", "-c",
                                              "mount -t tmpfs -o size=" + std::to_string(kibibytes) +
                                                  "k tmpfs \"$0\" && echo mounted && exec sleep infinity",
                                              folder});
        if (mHolder->ReadUntil("mounted\n"))
            mPath = "/proc/" + std::to_string(mHolder->Pid()) + "/root" + folder;
        else
            mWhy = "no tmpfs in a namespace of its own: " + mHolder->Text();
    }

    bool IsAvailable() const { return !mPath.empty(); }
    const std::string& Why() const { return mWhy; }
    const std::filesystem::path& Path() const { return mPath; }

    // Fills the free space with the file "filler"; true once not one more byte fits in a new file.
    bool Fill() const
    {
        {
            std::ofstream filler(mPath / "filler", std::ios::binary);
            const std::string block(4096, '\0');
            while (filler.write(block.data(), static_cast<std::streamsize>(block.size())) && filler.flush()) {
            }
        }
        bool full = false;
        {
            std::ofstream probe(mPath / "probe", std::ios::binary);
            full = !(probe << 'x' && probe.flush());
        }
        std::error_code ignored;
        std::filesystem::remove(mPath / "probe", ignored);
        return full;
    }
    // Frees what Fill took.
    void Empty() const
    {
        std::error_code ignored;
        std::filesystem::remove(mPath / "filler", ignored);
    }

private:
    TempFolder mMountPoint;
    std::unique_ptr<RunningProgram> mHolder;  // ends before its mount point goes
    std::filesystem::path mPath;
    std::string mWhy;
};

}  // namespace Velmara::Testing
