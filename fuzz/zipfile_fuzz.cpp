// Fuzz target of the zip reader: any bytes read as an archive or throw CException. An archive that
// reads and writes gives one that reads back with the same contents.
#include "basictools/core/CException.h"
#include "ziptool/src/ZipFile.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
    Velmara::zip::ZipFile zip;
    try {
        zip.Open(in);
    } catch (const Velmara::CException&) {
        return 0;  // a refused archive is an expected outcome
    }
    std::ostringstream out;
    try {
        out << zip;
    } catch (const Velmara::CException&) {
        return 0;  // entries whose records do not describe the content kept are not written
    }
    std::istringstream again(out.str());
    Velmara::zip::ZipFile reread;
    reread.Open(again);
    if (reread.mDatas != zip.mDatas)
        std::abort();
    return 0;
}
