// The plug-ins the agent opens with dlopen reach their own thread variables in the static TLS block
// that the loader reserves at start-up (the initial-exec model). Through the dynamic model, each
// thread gets a block allocated at its first use, and the leak checker of clang 14's sanitizer
// run-time misreads such a block now and then as an older C library's, scans a made-up range at exit
// and ends the program with "Tracer caught signal 11" after its tests passed.
#include <elf.h>

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

template <typename T>
const T* At(const std::vector<char>& file, std::size_t offset)
{
    return offset + sizeof(T) <= file.size() ? reinterpret_cast<const T*>(file.data() + offset) : nullptr;
}

// The names of the plug-in's own thread variables that a relocation reaches through the dynamic
// model (R_X86_64_DTPMOD64): a relocation without a symbol names the module itself, one with a
// symbol the library defines (undefined ones live in libraries loaded at start-up).
std::vector<std::string> OwnDynamicThreadVariables(const std::vector<char>& file)
{
    std::vector<std::string> names;
    const auto* header = At<Elf64_Ehdr>(file, 0);
    if (header == nullptr || std::memcmp(header->e_ident, ELFMAG, SELFMAG) != 0)
        return {"(not an ELF file)"};
    const auto section = [&](std::size_t index) {
        return At<Elf64_Shdr>(file, header->e_shoff + index * header->e_shentsize);
    };
    for (std::size_t i = 0; i < header->e_shnum; ++i) {
        const Elf64_Shdr* relocations = section(i);
        if (relocations == nullptr || relocations->sh_type != SHT_RELA)
            continue;
        const Elf64_Shdr* symbols = section(relocations->sh_link);
        const Elf64_Shdr* strings = symbols ? section(symbols->sh_link) : nullptr;
        for (std::size_t at = 0; at + sizeof(Elf64_Rela) <= relocations->sh_size; at += sizeof(Elf64_Rela)) {
            const auto* relocation = At<Elf64_Rela>(file, relocations->sh_offset + at);
            if (relocation == nullptr || ELF64_R_TYPE(relocation->r_info) != R_X86_64_DTPMOD64)
                continue;
            const std::size_t index = ELF64_R_SYM(relocation->r_info);
            if (index == 0) {
                names.push_back("(a variable of its own without a name)");
                continue;
            }
            const auto* symbol = symbols ? At<Elf64_Sym>(file, symbols->sh_offset + index * sizeof(Elf64_Sym))
                                         : nullptr;
            if (symbol != nullptr && symbol->st_shndx != SHN_UNDEF && strings != nullptr)
                names.push_back(file.data() + strings->sh_offset + symbol->st_name);
        }
    }
    return names;
}

TEST(PluginThreadVariables, EachPluginReachesItsOwnInTheStaticBlock)
{
    for (const char* plugin : {TESSARO_SERVER_LIBRARY, TESSARO_HTTPWELD_LIBRARY}) {
        SCOPED_TRACE(plugin);
        std::vector<char> file(std::filesystem::file_size(plugin));
        std::ifstream stream(plugin, std::ios::binary);
        ASSERT_TRUE(stream.read(file.data(), static_cast<std::streamsize>(file.size())));
        EXPECT_EQ(OwnDynamicThreadVariables(file), std::vector<std::string>{});
    }
}

}  // namespace
