#pragma once

#include <cstdint>
#include <istream>
#include <map>
#include <ostream>
#include <set>
#include <stdexcept>
#include <string>

namespace Velmara::JuceVelmaraLib {

// A malformed or unreadable text archive.
class ArchiveError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Writes the text archive form of library presets: "22 serialization::archive 10", then tokens
// separated by one space, then a newline when finished.
class TextArchiveWriter {
public:
    explicit TextArchiveWriter(std::ostream& out);

    void Integer(std::int64_t value);
    void Unsigned(std::uint64_t value);
    void Float(float value);  // classic locale, 8 significant digits, general notation
    void String(const std::string& value);
    // The tracking flag and class version, the first time the archive meets the type.
    void ClassInfo(const std::string& type, unsigned version);
    // Element count and item version of a collection.
    void CollectionHeader(std::size_t count, unsigned itemVersion);
    void Finish();

private:
    void Token(const std::string& text);

    std::ostream& mOut;
    std::set<std::string> mTypesSeen;
};

// Reads what TextArchiveWriter writes; throws ArchiveError on malformed or truncated input.
class TextArchiveReader {
public:
    static constexpr unsigned kHighestLibraryVersion = 10;

    explicit TextArchiveReader(std::istream& in);

    std::int64_t Integer();
    int Int();
    std::uint64_t Unsigned();
    bool Bool();
    float Float();
    std::string String();
    // The class version recorded at the type's first occurrence (read there).
    unsigned ClassInfo(const std::string& type);
    std::size_t CollectionHeader();

private:
    std::string Token();

    std::istream& mIn;
    unsigned mLibraryVersion = 0;
    std::map<std::string, unsigned> mVersions;
};

}  // namespace Velmara::JuceVelmaraLib
