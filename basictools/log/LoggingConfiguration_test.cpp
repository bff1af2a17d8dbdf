/*
 * Checks how LogFileNamed swaps the file name while keeping folder and extension, using a table of
 * inputs and expected paths.
 */
#include "basictools/log/LoggingConfiguration.h"

#include <gtest/gtest.h>

namespace Velmara {
namespace {

TEST(LoggingConfiguration, AnotherProgramsLogTakesTheConfiguredFilesPlace)
{
    const struct {
        const char* outputFile;
        const char* logName;
        const char* expected;
    } cases[] = {
        {"/data/logs/TessaroCenter.log", "TessaroAgent", "/data/logs/TessaroAgent.log"},
        {"/data/logs/center", "TessaroAgent", "/data/logs/TessaroAgent"},
        {"/data/logs/TessaroCenter.log", "", "/data/logs/TessaroCenter.log"},
        {"", "TessaroAgent", ""},
    };
    // The four cases are a file with an extension, one without, an empty log name and an empty
    // output file.
    for (const auto& entry : cases)
        EXPECT_EQ(LogFileNamed(entry.outputFile, entry.logName), entry.expected) << entry.outputFile;
}

}  // namespace
}  // namespace Velmara
