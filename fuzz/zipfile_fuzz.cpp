// Fuzz target of the zip reader: any bytes read as an archive or throw CException. An archive that
// reads writes one that reads back with the same contents.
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
    out << zip;
    std::istringstream again(out.str());
    Velmara::zip::ZipFile reread;
    reread.Open(again);
    if (reread.mDatas != zip.mDatas)
        std::abort();
    return 0;
}
