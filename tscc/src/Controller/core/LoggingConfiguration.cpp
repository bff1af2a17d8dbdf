/*
 * Starts the log from the log.conf found in the resources; without that file, log and resources
 * folder stay as they were.
 */
#include "tscc/src/Controller/core/LoggingConfiguration.h"

#include "basictools/log/CLog.h"
#include "basictools/system/PathTools.h"
#include "basictools/system/Resources.h"

namespace Velmara::Tessaro {

void LoadLoggingConfiguration()
{
    std::string folder;
    if (!Resources::GetInstance()->FindFile("log.conf", folder))
        return;
    // No separator is added here, so folder must end in one.
    const std::string path = folder + "log.conf";
    CLog::GetInstance()->InitLog(path, "");
    Resources::GetInstance()->SetResourcesFolder(PathTools::GetParentFolder(path));
}

}  // namespace Velmara::Tessaro
