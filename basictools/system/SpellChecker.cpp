#include "basictools/system/SpellChecker.h"

#include "basictools/system/Resources.h"

#include <hunspell.hxx>

#include <filesystem>

namespace Velmara {

namespace {

bool IsFile(const std::string& path)
{
    std::error_code error;
    return std::filesystem::is_regular_file(path, error);
}

std::string FindResource(const std::string& name)
{
    std::string folder;
    if (!Resources::GetInstance()->FindFile(name, folder, false, true))
        return {};
    return folder + name;
}

}  // namespace

std::unique_ptr<SpellChecker> SpellChecker::FromResources()
{
    std::unique_ptr<SpellChecker> checker =
        Open(FindResource("dictionary/en_US.aff"), FindResource("dictionary/en_US.dic"));
    if (checker) {
        const std::string extra = FindResource("dictionary/en_US_velmara.dic");
        if (!extra.empty())
            checker->AddDictionary(extra);
    }
    return checker;
}

std::unique_ptr<SpellChecker> SpellChecker::Open(const std::string& affixPath,
                                                 const std::string& dictionaryPath)
{
    if (!IsFile(affixPath) || !IsFile(dictionaryPath))
        return nullptr;
    return std::unique_ptr<SpellChecker>(
        new SpellChecker(std::make_unique<Hunspell>(affixPath.c_str(), dictionaryPath.c_str())));
}

SpellChecker::SpellChecker(std::unique_ptr<Hunspell> hunspell) : mHunspell(std::move(hunspell)) {}

SpellChecker::~SpellChecker() = default;

bool SpellChecker::AddDictionary(const std::string& path)
{
    if (!IsFile(path) || mHunspell->add_dic(path.c_str()) != 0)
        return false;
    std::lock_guard guard(mSuggestionsMutex);
    mSuggestions.clear();
    return true;
}

bool SpellChecker::IsCorrect(const std::string& word) const
{
    return mHunspell->spell(word);
}

std::vector<std::string> SpellChecker::Suggest(const std::string& word) const
{
    std::lock_guard guard(mSuggestionsMutex);
    const auto found = mSuggestions.find(word);
    if (found != mSuggestions.end())
        return found->second;
    return mSuggestions.emplace(word, mHunspell->suggest(word)).first->second;
}

}  // namespace Velmara
