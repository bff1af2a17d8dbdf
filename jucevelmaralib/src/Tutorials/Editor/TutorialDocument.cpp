#include "jucevelmaralib/src/Tutorials/Editor/TutorialDocument.h"

#include "basictools/log/CLog.h"
#include "basictools/xml/xml_tools.h"

#include <algorithm>
#include <filesystem>

namespace Velmara::JuceVelmaraLib::TutoEditor {

struct TutorialDocument::Parsed {
    xml_tools::Document document;
    std::string text;  // the parsed names and values point into it
};

TutorialDocument::TutorialDocument() : mParsed(std::make_unique<Parsed>()) {}

TutorialDocument::~TutorialDocument() = default;

XmlDocument& TutorialDocument::GetXml()
{
    return mParsed->document;
}

void TutorialDocument::Clear()
{
    mSteps.clear();
    mCurrent.reset();
    mParsed = std::make_unique<Parsed>();
    mRoot = nullptr;
    mPath.clear();
    mReadError.clear();
    mLoaded = false;
}

bool TutorialDocument::Load(const std::string& path, float scale)
{
    mPath = path;
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error))
        return false;
    mSteps.clear();
    mCurrent.reset();
    mParsed = std::make_unique<Parsed>();
    mRoot = nullptr;
    mReadError.clear();
    try {
        // Comments and the declaration are kept: the file is saved with everything it held.
        mParsed->text = xml_tools::ReadFileContent(path);
        if (!mParsed->text.empty())
            xml_tools::ParseContent(mParsed->document, mParsed->text, path, true);
        mRoot = mParsed->document.first_node("rootnode");
    } catch (const std::exception& failure) {
        LOG_ERROR("gui", "[LoadTutoFromPath] Failed to load tutorial", path, " : ", failure.what());
        mParsed = std::make_unique<Parsed>();
        mReadError = failure.what();
    }
    ReadScreens(scale);
    mLoaded = true;
    mCurrent = mSteps.empty() ? std::nullopt : std::optional<std::size_t>(0);
    return true;
}

void TutorialDocument::ReadScreens(float scale)
{
    if (mRoot == nullptr)
        return;
    int stepId = 0;
    for (XmlNode* screen = mRoot->first_node("screen"); screen != nullptr;
         screen = screen->next_sibling("screen"), ++stepId) {
        try {
            mSteps.emplace_back(stepId, *screen, scale);
        } catch (const std::exception& failure) {
            LOG_ERROR("gui", "[LoadTutoFromPath] Failed to load tutorial", mPath, " : ", failure.what());
        }
    }
}

StepController* TutorialDocument::FindStep(int stepId)
{
    const auto found =
        std::find_if(mSteps.begin(), mSteps.end(), [stepId](const auto& s) { return s.id == stepId; });
    return found == mSteps.end() ? nullptr : &*found;
}

bool TutorialDocument::Select(int stepId)
{
    StepController* step = FindStep(stepId);
    if (step == nullptr)
        return false;
    mCurrent = static_cast<std::size_t>(step - mSteps.data());
    return true;
}

XmlNode& TutorialDocument::Root()
{
    if (mRoot == nullptr)
        mRoot = xml_tools::AppendNode(mParsed->document, &mParsed->document, "rootnode");
    return *mRoot;
}

void TutorialDocument::AddStep()
{
    if (!mLoaded)
        return;
    const std::size_t position = mCurrent ? *mCurrent + 1 : mSteps.size();
    const int stepId = static_cast<int>(mSteps.size());
    mSteps.insert(mSteps.begin() + static_cast<std::ptrdiff_t>(position), StepController(stepId, GetXml()));
    LinkNewStep(position);
    mCurrent = position;
}

void TutorialDocument::LinkNewStep(std::size_t position)
{
    XmlNode& root = Root();
    XmlNode* element = mSteps[position].node;
    if (position + 1 == mSteps.size())
        root.append_node(element);
    else
        root.insert_node(mSteps[position + 1].node, element);
}

bool TutorialDocument::RemoveStep(int stepId)
{
    StepController* step = FindStep(stepId);
    if (step == nullptr)
        return false;
    const auto position = static_cast<std::size_t>(step - mSteps.data());
    if (step->node->parent() != nullptr)
        step->node->parent()->remove_node(step->node);
    mSteps.erase(mSteps.begin() + static_cast<std::ptrdiff_t>(position));
    if (mSteps.empty())
        mCurrent.reset();
    else if (mCurrent && *mCurrent == position)
        mCurrent = position == 0 ? 0 : position - 1;
    else if (mCurrent && *mCurrent > position)
        mCurrent = *mCurrent - 1;
    return true;
}

void TutorialDocument::MoveCurrent(int direction)
{
    if (!mCurrent)
        return;
    const std::size_t from = *mCurrent;
    if ((direction < 0 && from == 0) || (direction > 0 && from + 1 >= mSteps.size()))
        return;
    const std::size_t to = direction < 0 ? from - 1 : from + 1;
    const std::size_t first = std::min(from, to);
    XmlNode* earlier = mSteps[first].node;
    XmlNode* later = mSteps[first + 1].node;
    XmlNode& root = Root();
    root.remove_node(later);
    root.insert_node(earlier, later);
    std::swap(mSteps[from], mSteps[to]);
    mCurrent = to;
}

std::string TutorialDocument::Print(float scale)
{
    for (const auto& step : mSteps)
        step.WriteTo(GetXml(), scale);
    std::string text;
    xml_tools::PrintNode(text, mParsed->document);
    return text;
}

StepController* TutorialDocument::GetCurrent()
{
    return mCurrent ? &mSteps[*mCurrent] : nullptr;
}

const StepController* TutorialDocument::GetCurrent() const
{
    return mCurrent ? &mSteps[*mCurrent] : nullptr;
}

}  // namespace Velmara::JuceVelmaraLib::TutoEditor
