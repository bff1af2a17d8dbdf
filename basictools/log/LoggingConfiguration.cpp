/*
 * Finds log.conf, starts CLog with it and makes its folder the resources folder; without the file
 * it changes nothing. For a program with its own log name, the configuration is read once
 * beforehand to derive that program's file.
 */
#include "basictools/log/LoggingConfiguration.h"

#include "basictools/log/CLog.h"
#include "basictools/log/CLogConfig.h"
#include "basictools/system/PathTools.h"
#include "basictools/system/Resources.h"

#include <filesystem>

namespace Velmara {

std::string LogFileNamed(const std::string& outputFile, const std::string& logName)
{
    if (outputFile.empty() || logName.empty())
        return outputFile;
    std::filesystem::path file(outputFile);
    // replace_filename drops the old extension too, so it is appended to the new name:
    // TessaroCenter.log with TessaroAgent gives TessaroAgent.log.
    file.replace_filename(logName + file.extension().string());
    return file.string();
}

void LoadLoggingConfiguration(const std::string& logName)
{
    std::string folder;
    if (!Resources::GetInstance()->FindFile("log.conf", folder))
        return;
    const std::string path = folder + "log.conf";
    const std::string outputFile =
        logName.empty() ? std::string()
                        : LogFileNamed(CLogConfig::ReadWithUserConfig(path).outputFile, logName);
    CLog::GetInstance()->InitLog(path, outputFile);
    Resources::GetInstance()->SetResourcesFolder(PathTools::GetParentFolder(path));
}

}  // namespace Velmara
