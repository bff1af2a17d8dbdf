/*
 * Writes and reads a text archive of whitespace-separated tokens in which strings carry their byte
 * length, so they may contain spaces. Both constructors deal with the header, which comes before
 * any other value. Values have no names or type marks in the stream, so a reader must make its
 * calls in the order the writer made them. Each side also remembers the types it has met, because
 * class information is present only at a type's first occurrence.
 */
#include "jucevelmaralib/src/Preset/TextArchive.h"

#include <array>
#include <cctype>
#include <charconv>
#include <limits>

namespace Velmara::JuceVelmaraLib {

namespace {

const std::string kSignature = "serialization::archive";
// 268,435,456 bytes; tested before the string is allocated, so a corrupt length fails as an
// archive error instead of requesting that much memory.
constexpr std::size_t kMaxStringLength = 1u << 28;

template <typename T>
T Parse(const std::string& token)
{
    T value{};
    // from_chars ignores the locale and stops at the first character it can't use. Comparing the
    // end pointer therefore matters: "12x" parses as 12 but is refused because the x is left over.
    const auto [end, error] = std::from_chars(token.data(), token.data() + token.size(), value);
    if (error != std::errc() || end != token.data() + token.size())
        throw ArchiveError("invalid number in archive: " + token);
    return value;
}

}  // namespace

TextArchiveWriter::TextArchiveWriter(std::ostream& out) : mOut(out)
{
    String(kSignature);
    Unsigned(TextArchiveReader::kHighestLibraryVersion);
}

void TextArchiveWriter::Token(const std::string& text)
{
    mOut << text << ' ';
}

void TextArchiveWriter::Integer(std::int64_t value)
{
    Token(std::to_string(value));
}

void TextArchiveWriter::Unsigned(std::uint64_t value)
{
    Token(std::to_string(value));
}

void TextArchiveWriter::Float(float value)
{
    std::array<char, 32> buffer{};
    const auto result =
        std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::general, 8);
    Token(std::string(buffer.data(), result.ptr));
}

void TextArchiveWriter::String(const std::string& value)
{
    // The length counts bytes, and the bytes follow unescaped: "Dark" becomes "4 Dark ", while an
    // empty string is just "0 ".
    Unsigned(value.size());
    if (!value.empty())
        mOut << value << ' ';
}

void TextArchiveWriter::ClassInfo(const std::string& type, unsigned version)
{
    // insert reports false for a type already recorded, and then nothing is written, whatever
    // version is passed.
    if (!mTypesSeen.insert(type).second)
        return;
    Unsigned(0);
    Unsigned(version);
}

void TextArchiveWriter::CollectionHeader(std::size_t count, unsigned itemVersion)
{
    Unsigned(count);
    Unsigned(itemVersion);
}

void TextArchiveWriter::Finish()
{
    mOut << '\n';
    // Stream error flags persist once set, so this one test also catches a failure in an earlier
    // write.
    if (!mOut)
        throw ArchiveError("output stream error");
}

TextArchiveReader::TextArchiveReader(std::istream& in) : mIn(in)
{
    if (String() != kSignature)
        throw ArchiveError("invalid signature");
    mLibraryVersion = static_cast<unsigned>(Unsigned());
    if (mLibraryVersion > kHighestLibraryVersion)
        throw ArchiveError("unsupported version");
}

std::string TextArchiveReader::Token()
{
    std::string token;
    // Kept as int so that EOF stays distinct from every character. The loop also consumes the
    // single whitespace character that ends the token.
    int c = mIn.get();
    while (c != EOF && std::isspace(c))
        c = mIn.get();
    while (c != EOF && !std::isspace(c)) {
        token += static_cast<char>(c);
        c = mIn.get();
    }
    if (token.empty())
        throw ArchiveError("input stream error");
    return token;
}

std::int64_t TextArchiveReader::Integer()
{
    return Parse<std::int64_t>(Token());
}

int TextArchiveReader::Int()
{
    const std::int64_t value = Integer();
    if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max())
        throw ArchiveError("integer out of range in archive");
    return static_cast<int>(value);
}

std::uint64_t TextArchiveReader::Unsigned()
{
    return Parse<std::uint64_t>(Token());
}

bool TextArchiveReader::Bool()
{
    const std::uint64_t value = Unsigned();
    if (value > 1)
        throw ArchiveError("invalid bool in archive");
    return value == 1;
}

float TextArchiveReader::Float()
{
    return Parse<float>(Token());
}

std::string TextArchiveReader::String()
{
    // The length token ends with the one space that separates it from the bytes.
    std::string lengthText;
    int c = mIn.get();
    while (c != EOF && std::isspace(c))
        c = mIn.get();
    while (c != EOF && std::isdigit(c)) {
        lengthText += static_cast<char>(c);
        c = mIn.get();
    }
    if (lengthText.empty())
        throw ArchiveError("input stream error");
    const std::uint64_t length = Parse<std::uint64_t>(lengthText);
    // A non-empty string needs exactly one space after its length, since the next byte already
    // belongs to the value: "4 Dark" is accepted and "4x" is not. An empty string may be followed
    // by any whitespace or by the end of input.
    if ((length > 0 && c != ' ') || (c != EOF && !std::isspace(c)))
        throw ArchiveError("input stream error");
    if (length > kMaxStringLength)
        throw ArchiveError("string too long in archive");
    std::string value(length, '\0');
    if (length > 0 && !mIn.read(value.data(), static_cast<std::streamsize>(length)))
        throw ArchiveError("input stream error");
    return value;
}

unsigned TextArchiveReader::ClassInfo(const std::string& type)
{
    // The type name is only a local key and never appears in the stream. If the stream holds "0
    // 6", the first call consumes both tokens and returns 6; later calls for that type consume
    // nothing and return 6 again.
    const auto found = mVersions.find(type);
    if (found != mVersions.end())
        return found->second;
    Unsigned();  // tracking flag
    const std::uint64_t version = Unsigned();
    if (version > std::numeric_limits<unsigned>::max())
        throw ArchiveError("invalid class version in archive");
    mVersions.emplace(type, static_cast<unsigned>(version));
    return static_cast<unsigned>(version);
}

std::size_t TextArchiveReader::CollectionHeader()
{
    const std::uint64_t count = Unsigned();
    // Archives up to library version 3 have only the count here; reading another token from them
    // would swallow the first element.
    if (mLibraryVersion > 3)
        Unsigned();  // item version
    return static_cast<std::size_t>(count);
}

}  // namespace Velmara::JuceVelmaraLib
