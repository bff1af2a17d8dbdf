#include "tscc/src/platform/SingleInstanceLock.h"

#include "ipc/platform/RuntimeDirectory.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>
#include <cerrno>

namespace Velmara::Tessaro::Platform {

SingleInstanceLock::SingleInstanceLock(const std::string& programName)
{
    if (const auto folder = IPC::Platform::RuntimeDirectory())
        Acquire(*folder, programName);
}

SingleInstanceLock::SingleInstanceLock(const std::filesystem::path& folder, const std::string& programName)
{
    Acquire(folder, programName);
}

SingleInstanceLock::~SingleInstanceLock()
{
    if (mFd >= 0)
        ::close(mFd);
}

void SingleInstanceLock::Acquire(const std::filesystem::path& folder, const std::string& programName)
{
    const std::string path = (folder / (programName + ".lock")).string();
    mFd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (mFd < 0)
        return;
    if (::flock(mFd, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK)
        mOnly = false;
}

}  // namespace Velmara::Tessaro::Platform
