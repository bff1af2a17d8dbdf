/*
 * Reads the version record out of an ELF file without loading it: the ELF header leads to the
 * section headers, their name table identifies the wanted section, and the record there counts
 * only if its magic matches. Any failed step gives no version.
 */
#include "basictools/platform/FileVersion.h"

#include <elf.h>

#include <cstring>
#include <fstream>
#include <vector>

namespace Velmara::Platform {

namespace {

template <typename T>
bool ReadAt(std::ifstream& file, std::uint64_t offset, T& value)
{
    // A short read leaves the stream failed, and nothing here clears that, so later reads fail
    // too.
    file.seekg(static_cast<std::streamoff>(offset));
    file.read(reinterpret_cast<char*>(&value), sizeof value);
    return static_cast<bool>(file);
}

std::optional<Elf64_Shdr> FindSection(std::ifstream& file, const char* wanted)
{
    Elf64_Ehdr header{};
    // The entry size must match because sectionAt steps through the table by sizeof(Elf64_Shdr).
    if (!ReadAt(file, 0, header) || std::memcmp(header.e_ident, ELFMAG, SELFMAG) != 0 ||
        header.e_ident[EI_CLASS] != ELFCLASS64 || header.e_shentsize != sizeof(Elf64_Shdr) ||
        header.e_shnum == 0 || header.e_shstrndx >= header.e_shnum)
        return std::nullopt;
    auto sectionAt = [&](unsigned index) -> std::optional<Elf64_Shdr> {
        Elf64_Shdr section{};
        if (!ReadAt(file, header.e_shoff + std::uint64_t{index} * sizeof section, section))
            return std::nullopt;
        return section;
    };
    const auto names = sectionAt(header.e_shstrndx);
    // Caps the allocation below at 16 MiB, whatever size the file claims.
    if (!names || names->sh_size > (1u << 24))
        return std::nullopt;
    // The extra zero byte ends the last name, so strcmp stays inside the buffer.
    std::vector<char> nameTable(names->sh_size + 1, '\0');
    file.seekg(static_cast<std::streamoff>(names->sh_offset));
    if (!file.read(nameTable.data(), static_cast<std::streamsize>(names->sh_size)))
        return std::nullopt;
    for (unsigned index = 0; index < header.e_shnum; ++index) {
        const auto section = sectionAt(index);
        if (!section)
            return std::nullopt;
        if (section->sh_name < names->sh_size &&
            std::strcmp(nameTable.data() + section->sh_name, wanted) == 0)
            return section;
    }
    return std::nullopt;
}

}  // namespace

std::optional<FileVersionWords> ReadFileVersion(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    if (!file)
        return std::nullopt;
    const auto section = FindSection(file, kFileVersionSection);
    FileVersionRecord record{};
    // A SHT_NOBITS section has a size but no bytes in the file.
    if (!section || section->sh_type == SHT_NOBITS || section->sh_size < sizeof record ||
        !ReadAt(file, section->sh_offset, record) ||
        std::memcmp(record.magic, kFileVersionMagic, sizeof kFileVersionMagic) != 0)
        return std::nullopt;
    return FileVersionWords{record.mostSignificant, record.leastSignificant};
}

}  // namespace Velmara::Platform
