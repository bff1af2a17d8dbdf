// A small stand-in for libFuzzer's main: runs a fuzz target over its seed corpus, then over a
// fixed number of mutations of the seeds drawn from a seeded generator, so that a run is bounded
// and repeatable. Usage: <target> <corpus folder> [--runs=N] [--seed=S]

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

// Feeds byte strings to the fuzz target linked in under this C name. The corpus is read into
// memory and each seed runs unchanged; after that, each run copies a drawn seed and edits it one
// to four times. One Generator makes every choice of seed, position and edit, so adding or
// reordering draws changes the inputs a given seed number yields.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace {

class Generator {
public:
    // Zero is replaced because the xorshift steps in Next would keep a zero state at zero forever.
    explicit Generator(std::uint64_t seed) : mState(seed ? seed : 1) {}
    std::uint64_t Next()
    {
        mState ^= mState << 13;
        mState ^= mState >> 7;
        mState ^= mState << 17;
        return mState;
    }
    // Gives 0 to bound - 1, and 0 for a zero bound, which would otherwise divide by zero.
    std::size_t Below(std::size_t bound) { return bound ? Next() % bound : 0; }

private:
    std::uint64_t mState;
};

std::vector<std::string> ReadCorpus(const std::filesystem::path& folder)
{
    std::vector<std::string> seeds;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        std::ifstream file(entry.path(), std::ios::binary);
        seeds.emplace_back(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    }
    // A missing or empty folder still yields one empty seed, so callers can index the list and
    // mutations can grow from nothing.
    if (seeds.empty())
        seeds.emplace_back();
    return seeds;
}

// Tokens that steer mutations towards the structures parsers look for.
std::string_view Token(Generator& generator)
{
    // The last token needs its explicit length: built from the literal alone, the view would stop
    // at the NUL and be empty.
    static constexpr std::string_view kTokens[] = {"\n", ":", "source", "reply", "message",
                                                   "notif", "1", "0", "{", "}", "\"", "\\",
                                                   std::string_view("\0", 1)};
    return kTokens[generator.Below(std::size(kTokens))];
}

void Mutate(std::string& input, const std::vector<std::string>& seeds, Generator& generator)
{
    // The + 1 lets insertions land after the last byte and keeps the bound above zero for empty
    // input.
    const std::size_t at = generator.Below(input.size() + 1);
    switch (generator.Below(6)) {
    case 0:
        if (!input.empty())
            input[generator.Below(input.size())] ^= static_cast<char>(1u << generator.Below(8));
        break;
    case 1:
        input.insert(at, 1, static_cast<char>(generator.Below(256)));
        break;
    case 2:
        // Removes up to 15 bytes; erase stops at the end of the string by itself.
        input.erase(at, generator.Below(16));
        break;
    case 3:
        input.insert(at, Token(generator));
        break;
    case 4: {
        const std::string& other = seeds[generator.Below(seeds.size())];
        const std::size_t from = generator.Below(other.size() + 1);
        // Splices in a slice of a seed. With 10 bytes and from at 7, the length is 0 to 3, so it
        // stays inside the seed.
        input.insert(at, other, from, generator.Below(other.size() - from + 1));
        break;
    }
    default:
        input.resize(at);
        break;
    }
}

void Run(const std::string& input)
{
    LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(input.data()), input.size());
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s <corpus folder> [--runs=N] [--seed=S]\n", argv[0]);
        return 2;
    }
    std::size_t runs = 10000;
    std::uint64_t seed = 1;
    for (int i = 2; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (argument.starts_with("--runs="))
            runs = std::strtoull(argv[i] + 7, nullptr, 10);
        else if (argument.starts_with("--seed="))
            seed = std::strtoull(argv[i] + 7, nullptr, 10);
    }

    const std::vector<std::string> seeds = ReadCorpus(argv[1]);
    for (const auto& input : seeds)
        Run(input);
    Generator generator(seed);
    for (std::size_t run = 0; run < runs; ++run) {
        std::string input = seeds[generator.Below(seeds.size())];
        for (std::size_t count = 1 + generator.Below(4); count > 0; --count)
            Mutate(input, seeds, generator);
        Run(input);
    }
    std::printf("%zu seeds and %zu mutations ran\n", seeds.size(), runs);
    return 0;
}
