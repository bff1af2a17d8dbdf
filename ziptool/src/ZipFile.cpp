/*
 * Builds, reads and writes zip archives of stored entries, wholly in memory. Contents sit in a map
 * by name and their records in a list; AddFile and Open fill both, and the output operator joins
 * them again. Open walks the local records to find the directory, has ArchiveRefusal judge it, and
 * then reads and verifies the contents; the members change only after all of that has passed.
 * Broken input ends in Fail, which logs and throws, while AddFile reports a refusal by returning
 * false.
 */
#include "ziptool/src/ZipFile.h"

#include "basictools/core/CException.h"
#include "basictools/log/CLog.h"
#include "ziptool/src/ArchiveSafety.h"

#include <boost/crc.hpp>

#include <ctime>
#include <iterator>
#include <limits>
#include <sstream>

namespace Velmara::zip {

namespace {

// Signatures are compared as little-endian numbers: 0x04034B50 stands in the file as the bytes 50
// 4B 03 04.
constexpr std::uint32_t kLocalSignature = 0x04034B50;
constexpr std::uint32_t kCentralSignature = 0x02014B50;
constexpr std::uint32_t kEndSignature = 0x06054B50;
// The fixed part before the name: a 4-byte signature, five 16-bit fields, three 32-bit fields and
// two 16-bit lengths, 4 + 10 + 12 + 4 = 30. AddFile predicts offsets with it.
constexpr std::uint64_t kLocalHeaderSize = 30;
constexpr std::uint64_t kCentralHeaderSize = 46;
// Sizes and offsets are written in 32 bits, counts and field lengths in 16. Larger values must be
// stopped before the casts, which would cut them silently.
constexpr std::uint64_t kMaxSize = std::numeric_limits<std::uint32_t>::max();
constexpr std::size_t kMaxEntries = std::numeric_limits<std::uint16_t>::max();
constexpr std::size_t kMaxFieldLength = std::numeric_limits<std::uint16_t>::max();
// What a bundle may hold: it is read whole into memory.
constexpr ArchiveLimits kLimits{std::uint64_t{1} << 30};

[[noreturn]] void Fail(const std::string& message)
{
    LOG_ERROR("common", message);
    VELMARA_THROW(message);
}

std::uint32_t Crc32(const std::string& bytes)
{
    boost::crc_32_type crc;
    crc.process_bytes(bytes.data(), bytes.size());
    return crc.checksum();
}

// Little-endian reads with bounds: a read past the end of the input is a truncated archive.
class Reader {
public:
    // Reads through its own istream, so the error flags of the caller's stream stay untouched, but
    // the shared buffer's position moves. A buffer that cannot seek reports a negative end and
    // counts as empty.
    explicit Reader(std::streambuf* buffer) : mIn(buffer)
    {
        mIn.seekg(0, std::ios::end);
        const std::streamoff end = mIn.tellg();
        mSize = end < 0 ? 0 : static_cast<std::uint64_t>(end);
        mIn.clear();
        Seek(0);
    }

    std::uint64_t Position() const { return mPosition; }
    // Subtracting cannot wrap because mPosition never passes mSize, whereas mPosition + count
    // could wrap for a huge count.
    bool Has(std::uint64_t count) const { return count <= mSize - mPosition; }

    void Seek(std::uint64_t position)
    {
        // The end itself is a valid position; only a read from there fails.
        if (position > mSize)
            Fail("truncated zip archive");
        mIn.clear();
        mIn.seekg(static_cast<std::streamoff>(position));
        mPosition = position;
    }
    void Skip(std::uint64_t count) { Seek(mPosition + count); }

    std::string Bytes(std::uint64_t count)
    {
        // Checked before the string is allocated, so a wrong length of gigabytes in a short file
        // fails without claiming the memory.
        if (!Has(count))
            Fail("truncated zip archive");
        std::string bytes(static_cast<std::size_t>(count), '\0');
        if (count > 0 && !mIn.read(bytes.data(), static_cast<std::streamsize>(count)))
            Fail("truncated zip archive");
        mPosition += count;
        return bytes;
    }
    std::uint16_t U16() { return static_cast<std::uint16_t>(Number(2)); }
    std::uint32_t U32() { return static_cast<std::uint32_t>(Number(4)); }

private:
    std::uint64_t Number(int width)
    {
        const std::string bytes = Bytes(static_cast<std::uint64_t>(width));
        std::uint64_t value = 0;
        // Starts at the last byte, the most significant one: 50 4B 03 04 grows from 0x04 over
        // 0x0403 and 0x04034B to 0x04034B50.
        for (int i = width - 1; i >= 0; --i)
            value = (value << 8) | static_cast<unsigned char>(bytes[static_cast<std::size_t>(i)]);
        return value;
    }

    std::istream mIn;
    std::uint64_t mSize = 0;
    std::uint64_t mPosition = 0;
};

class Writer {
public:
    explicit Writer(std::ostream& out) : mOut(out) {}

    void U16(std::uint16_t value) { Number(value, 2); }
    void U32(std::uint32_t value) { Number(value, 4); }
    void Bytes(const std::string& bytes)
    {
        mOut.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }

private:
    void Number(std::uint32_t value, int width)
    {
        // Lowest byte first, the reverse of Reader::Number: 0x0403 goes out as 03 04.
        for (int i = 0; i < width; ++i)
            mOut.put(static_cast<char>((value >> (8 * i)) & 0xFF));
    }

    std::ostream& mOut;
};

// The calls must stay in the order of the record. The three lengths come before the attributes,
// but the name, extra field and comment they measure follow only after the offset.
void ReadDirectoryEntry(DirectoryEntry& entry, Reader& in)
{
    const std::uint32_t signature = in.U32();
    if (signature != kCentralSignature)
        Fail("incorrect file format, signature of dir central in zip file is " + std::to_string(signature));
    entry.versionMadeBy = in.U16();
    entry.versionNeeded = in.U16();
    entry.flags = in.U16();
    entry.compressionMethod = in.U16();
    entry.lastModificationTime = in.U16();
    entry.lastModificationDate = in.U16();
    entry.crc32 = in.U32();
    entry.compressedSize = in.U32();
    entry.uncompressedSize = in.U32();
    const std::uint16_t nameLength = in.U16();
    const std::uint16_t extraLength = in.U16();
    const std::uint16_t commentLength = in.U16();
    entry.diskNumberStart = in.U16();
    entry.internalAttributes = in.U16();
    entry.externalAttributes = in.U32();
    entry.localHeaderOffset = in.U32();
    entry.fileName = in.Bytes(nameLength);
    entry.extraField = in.Bytes(extraLength);
    entry.fileComment = in.Bytes(commentLength);
}

template <typename Value>
std::string ComparedLine(const Value& local, const Value& directory)
{
    std::ostringstream line;
    line << local << "[" << directory << "]\n";
    return line.str();
}

// Returns the content of one entry after comparing its local header with the directory.
// ArchiveRefusal judged the directory's values only, so a local header that disagreed on name or
// size would bring in something that was not judged.
std::string CheckLocalHeader(const DirectoryEntry& entry, Reader& in)
{
    in.Seek(entry.localHeaderOffset);
    const std::uint32_t signature = in.U32();
    if (signature != kLocalSignature)
        Fail("incorrect file format, signature of local header in zip file is " + std::to_string(signature));
    // Read only to move on: differences in these fields are accepted.
    in.U16();  // version needed
    in.U16();  // flags
    const std::uint16_t method = in.U16();
    in.U16();  // time
    in.U16();  // date
    const std::uint32_t crc = in.U32();
    const std::uint32_t compressedSize = in.U32();
    const std::uint32_t uncompressedSize = in.U32();
    const std::uint16_t nameLength = in.U16();
    const std::uint16_t extraLength = in.U16();
    const std::string name = in.Bytes(nameLength);
    in.Skip(extraLength);
    if (crc != entry.crc32 || compressedSize != entry.compressedSize ||
        uncompressedSize != entry.uncompressedSize || method != entry.compressionMethod ||
        name != entry.fileName) {
        Fail("incorrect local header always <local value>[<directory value>]\n"
             "crc32, compressedsize, uncompressed, compressmethod, filename \n" +
             ComparedLine(crc, entry.crc32) + ComparedLine(compressedSize, entry.compressedSize) +
             ComparedLine(uncompressedSize, entry.uncompressedSize) +
             ComparedLine(+method, +entry.compressionMethod) + ComparedLine(name, entry.fileName));
    }
    // Only stored entries are read; their bytes must match the recorded size and CRC-32.
    if (method != 0)
        Fail("unsupported compression method " + std::to_string(method) + " for " + name);
    if (compressedSize != uncompressedSize)
        Fail("stored entry " + name + " has different compressed and uncompressed sizes");
    std::string content = in.Bytes(compressedSize);
    if (Crc32(content) != crc)
        Fail("CRC-32 mismatch for " + name);
    return content;
}

// The fields from "version needed to extract" to "uncompressed size", shared by both headers.
void WriteCommonFields(Writer& out, const DirectoryEntry& entry)
{
    out.U16(entry.versionNeeded);
    out.U16(entry.flags);
    out.U16(entry.compressionMethod);
    out.U16(entry.lastModificationTime);
    out.U16(entry.lastModificationDate);
    out.U32(entry.crc32);
    out.U32(entry.compressedSize);
    out.U32(entry.uncompressedSize);
}

void WriteLocalHeader(Writer& out, const DirectoryEntry& entry)
{
    out.U32(kLocalSignature);
    WriteCommonFields(out, entry);
    out.U16(static_cast<std::uint16_t>(entry.fileName.size()));
    // No extra field is written, which keeps the header at 30 bytes plus the name, as AddFile
    // assumes.
    out.U16(0);
    out.Bytes(entry.fileName);
}

// The offset is where the local header was written: a header read with an extra field is written
// without it, so the stored offset may be stale.
void WriteDirectoryEntry(Writer& out, const DirectoryEntry& entry, std::uint32_t localHeaderOffset)
{
    out.U32(kCentralSignature);
    out.U16(entry.versionMadeBy);
    WriteCommonFields(out, entry);
    out.U16(static_cast<std::uint16_t>(entry.fileName.size()));
    out.U16(static_cast<std::uint16_t>(entry.extraField.size()));
    out.U16(static_cast<std::uint16_t>(entry.fileComment.size()));
    out.U16(entry.diskNumberStart);
    out.U16(entry.internalAttributes);
    out.U32(entry.externalAttributes);
    out.U32(localHeaderOffset);
    out.Bytes(entry.fileName);
    out.Bytes(entry.extraField);
    out.Bytes(entry.fileComment);
}

// The writers cast these lengths to 16 bits. A name of 65536 bytes would be recorded with length
// 0, and a reader would take its bytes for the next fields.
bool Fits(const DirectoryEntry& entry)
{
    return entry.fileName.size() <= kMaxFieldLength && entry.extraField.size() <= kMaxFieldLength &&
           entry.fileComment.size() <= kMaxFieldLength;
}

}  // namespace

bool ZipFile::AddFile(const std::string& name, std::istream& content)
{
    if (mDatas.count(name) > 0) {
        LOG_WARNING("common", "This file ", name, " is already in the ZipFile");
        return false;
    }
    std::uint64_t offset = 0;
    // Adds up where the new local header will start: one entry "a.txt" with 10 bytes puts the next
    // at 30 + 5 + 10 = 45. Every earlier record needs its content for this, so a missing one ends
    // the call.
    for (const DirectoryEntry& entry : mDirectoryEntries) {
        const auto data = mDatas.find(entry.fileName);
        if (data == mDatas.end()) {
            LOG_WARNING("common", "This file ", entry.fileName,
                        " is in the directories entry but not in the data map");
            return false;
        }
        offset += kLocalHeaderSize + entry.fileName.size() + data->second.size();
    }
    // The whole stream is taken, wherever the caller left it. The clear comes first because a seek
    // fails on a stream that has its fail bit set.
    content.clear();
    content.seekg(0, std::ios::beg);
    std::string bytes{std::istreambuf_iterator<char>(content), std::istreambuf_iterator<char>()};
    if (mDirectoryEntries.size() >= kMaxEntries || name.size() > kMaxFieldLength || bytes.size() > kMaxSize ||
        offset > kMaxSize) {
        LOG_WARNING("common", "This file ", name, " does not fit in the ZipFile");
        return false;
    }

    DirectoryEntry entry;
    entry.crc32 = Crc32(bytes);
    entry.compressedSize = static_cast<std::uint32_t>(bytes.size());
    entry.uncompressedSize = entry.compressedSize;
    entry.localHeaderOffset = static_cast<std::uint32_t>(offset);
    entry.fileName = name;
    // The bytes are moved away here, so the CRC and sizes had to be taken before.
    mDatas.emplace(name, std::move(bytes));

    const std::time_t now = std::time(nullptr);
    std::tm local{};
    if (localtime_r(&now, &local) == nullptr) {
        LOG_LOCATED(::ELogLevel::error, "internal", "error retrieving localtime ");
        return false;
    }
    // Hours start at bit 11, minutes at bit 5, and seconds are kept in steps of two: 13:45:30
    // gives 26624 + 1440 + 15 = 28079.
    entry.lastModificationTime =
        static_cast<std::uint16_t>(local.tm_hour * 2048 + local.tm_min * 32 + local.tm_sec / 2);
    // Years count from 1980 at bit 9 and months from bit 5. tm_year counts from 1900 and tm_mon
    // from 0, hence the corrections. Year 44, month 3, day 15 gives 22528 + 96 + 15 = 22639.
    entry.lastModificationDate = static_cast<std::uint16_t>((local.tm_year + 1900 - 1980) * 512 +
                                                            (local.tm_mon + 1) * 32 + local.tm_mday);
    mDirectoryEntries.push_back(std::move(entry));
    return true;
}

// Adds the archive to what the object already holds instead of replacing it.
ZipFile& ZipFile::Open(std::istream& input)
{
    Reader in(input.rdbuf());
    // An input under four bytes reads as signature 0. An archive without entries begins with its
    // end record, so it also leaves here, with a warning and no exception.
    std::uint32_t signature = in.Has(4) ? in.U32() : 0;
    if (signature != kLocalSignature) {
        LOG_WARNING("common", "there is no data in this zip, or it is corrupted");
        return *this;
    }
    // Steps from one local record to the next. The 14 bytes are version, flags, method, time, date
    // and CRC; the later 4 are the uncompressed size. The stored size has to be in this header: a
    // zero there with content behind it makes the next signature come out of the content.
    while (signature == kLocalSignature) {
        in.Skip(14);
        const std::uint32_t compressedSize = in.U32();
        in.Skip(4);
        const std::uint16_t nameLength = in.U16();
        const std::uint16_t extraLength = in.U16();
        in.Skip(std::uint64_t{nameLength} + extraLength + compressedSize);
        signature = in.U32();
    }
    // The signature that ended the loop is already consumed, so the directory begins 4 bytes back.
    const std::uint64_t directoryStart = in.Position() - 4;
    // This pass only looks for the end record; the fields are read in a second pass once the entry
    // count is known. It skips 24 bytes up to the lengths, then the 12 bytes of disk number,
    // attributes and offset along with the variable fields.
    while (signature == kCentralSignature) {
        in.Skip(24);
        const std::uint16_t nameLength = in.U16();
        const std::uint16_t extraLength = in.U16();
        const std::uint16_t commentLength = in.U16();
        in.Skip(12 + std::uint64_t{nameLength} + extraLength + commentLength);
        signature = in.U32();
    }
    if (signature != kEndSignature)
        Fail("incorrect file format, signature of end dir central in zip file is " +
             std::to_string(signature));
    const std::uint16_t thisDisk = in.U16();
    const std::uint16_t directoryDisk = in.U16();
    if (thisDisk != 0 || directoryDisk != 0)
        Fail("We dont support more than one disk, this disk id is " + std::to_string(thisDisk) +
             "the central dir records start on disk " + std::to_string(directoryDisk));
    const std::uint16_t entries = in.U16();
    // The count for this disk must equal the total for the archive.
    if (entries != in.U16())
        Fail("We dont support more than one disk, this disk id is ");
    in.U32();  // central directory size
    // A mismatch is only logged, and reading goes on from the position the walk found.
    if (in.U32() != directoryStart)
        LOG_ERROR("common",
                  "the position of the central directory computed by parsing the file and the one using "
                  "the end central dir are different");

    in.Seek(directoryStart);
    // Sized by the end record's count, at most 65535. If it exceeds the records present,
    // ReadDirectoryEntry meets another signature and fails.
    std::vector<DirectoryEntry> read(entries);
    for (DirectoryEntry& entry : read)
        ReadDirectoryEntry(entry, in);
    std::vector<ArchiveEntry> checked;
    // Entries already held are judged along with the new ones, so duplicate names and the total
    // size are checked across everything opened or added so far.
    for (const auto* list : {&mDirectoryEntries, &read})
        for (const DirectoryEntry& entry : *list)
            checked.push_back(
                {entry.fileName, entry.externalAttributes, entry.compressedSize, entry.uncompressedSize});
    if (const auto refusal = ArchiveRefusal(checked, kLimits))
        Fail("refused zip archive: " + *refusal);
    // Collected in a local map first: a bad header or CRC in a later entry throws while mDatas and
    // mDirectoryEntries are still as before.
    std::map<std::string, std::string> contents;
    for (const DirectoryEntry& entry : read)
        contents.emplace(entry.fileName, CheckLocalHeader(entry, in));
    // merge relinks the map's nodes, so the contents are not copied.
    mDatas.merge(contents);
    mDirectoryEntries.insert(mDirectoryEntries.end(), read.begin(), read.end());
    return *this;
}

// Writes every local record with its content, then the directory, then the end record. It starts
// at the beginning of the stream and measures offsets with tellp, so the stream must be seekable.
// A failure midway throws with the earlier records already written.
std::ostream& operator<<(std::ostream& out, const ZipFile& zip)
{
    if (zip.mDirectoryEntries.size() > kMaxEntries)
        Fail("ZipFile has too many entries");
    Writer writer(out);
    out.seekp(0);
    const std::streamoff base = out.tellp() < 0 ? 0 : static_cast<std::streamoff>(out.tellp());
    std::vector<std::uint64_t> localOffsets;
    for (const DirectoryEntry& entry : zip.mDirectoryEntries) {
        localOffsets.push_back(static_cast<std::uint64_t>(out.tellp() - base));
        const auto data = zip.mDatas.find(entry.fileName);
        if (data == zip.mDatas.end())
            Fail("ZipFile is corrupted, a directory entry does not exist in datas");
        if (!Fits(entry))
            Fail("ZipFile entry " + entry.fileName + " does not fit in a zip file");
        // A name read twice keeps its first content, which the second record need not describe.
        if (data->second.size() != entry.compressedSize || Crc32(data->second) != entry.crc32)
            Fail("ZipFile is corrupted, the content of " + entry.fileName +
                 " does not match its directory entry");
        WriteLocalHeader(writer, entry);
        writer.Bytes(data->second);
    }
    const auto directoryStart = static_cast<std::uint64_t>(out.tellp() - base);
    // No local header starts after the directory, so this one check also covers the cast of every
    // local offset below.
    if (directoryStart > kMaxSize)
        Fail("ZipFile is too large for a zip file");
    for (std::size_t i = 0; i < zip.mDirectoryEntries.size(); ++i)
        WriteDirectoryEntry(writer, zip.mDirectoryEntries[i], static_cast<std::uint32_t>(localOffsets[i]));
    const auto directoryEnd = static_cast<std::uint64_t>(out.tellp() - base);
    // Bounds the directory size as well, which is at most its end position.
    if (directoryEnd > kMaxSize)
        Fail("ZipFile is too large for a zip file");
    const auto count = static_cast<std::uint16_t>(zip.mDirectoryEntries.size());
    writer.U32(kEndSignature);
    writer.U16(0);
    writer.U16(0);
    // Entries on this disk and in total, equal because there is just one disk.
    writer.U16(count);
    writer.U16(count);
    writer.U32(static_cast<std::uint32_t>(directoryEnd - directoryStart));
    writer.U32(static_cast<std::uint32_t>(directoryStart));
    // A zero comment length, the last field of the archive.
    writer.U16(0);
    return out;
}

}  // namespace Velmara::zip
