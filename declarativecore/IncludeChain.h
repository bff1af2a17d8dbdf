#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace Velmara::JuceVelmaraLib::DeclarativeUI {

// The files of a build being read through includes, outermost first. A file that is already on
// the chain (it includes itself, directly or through others), a chain deeper than kMaxDepth, or
// more than kMaxEntries files entered while the outermost one is read (files that each include
// the next several times), is refused with a CException whose text names the chain
// ("a.xml -> b.xml -> a.xml"). Paths are compared in their canonical form; the text shows them
// as they were given.
class IncludeChain {
public:
    static constexpr std::size_t kMaxDepth = 16;
    static constexpr std::size_t kMaxEntries = 1024;

    // Keeps its file on the chain while it lives.
    class Link {
    public:
        ~Link() { mChain.Leave(); }
        Link(const Link&) = delete;
        Link& operator=(const Link&) = delete;

    private:
        friend class IncludeChain;
        explicit Link(IncludeChain& chain) : mChain(chain) {}
        IncludeChain& mChain;
    };

    // Puts the file on the chain; throws when it is already there or the chain is full.
    [[nodiscard]] Link Enter(const std::string& path);

private:
    struct File {
        std::string shown;
        std::string canonical;
    };
    void Leave() { mFiles.pop_back(); }
    std::string Describe(const std::string& next) const;

    std::vector<File> mFiles;
    // Files entered since the chain was last empty, the outermost one included.
    std::size_t mEntries = 0;
};

}  // namespace Velmara::JuceVelmaraLib::DeclarativeUI
