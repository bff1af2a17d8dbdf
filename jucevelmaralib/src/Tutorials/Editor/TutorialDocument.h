#pragma once

#include "jucevelmaralib/src/Tutorials/Editor/TutoEditorRecords.h"

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Velmara::JuceVelmaraLib::TutoEditor {

// One tutorial file parsed for editing and its steps in display order, with the current step.
// The document keeps every element and attribute the steps do not edit. No JUCE.
class TutorialDocument {
public:
    // The content of a new tutorial file.
    static constexpr const char* kNewTutorialText =
        "<rootnode>\n\t<screen cond=\"next\" title=\"Empty Title\">\n\t</screen>\n</rootnode>";

    TutorialDocument();
    ~TutorialDocument();
    TutorialDocument(const TutorialDocument&) = delete;
    TutorialDocument& operator=(const TutorialDocument&) = delete;

    // Replaces everything by the file's steps (zones scaled by `scale`). A screen that cannot be
    // read is logged on "gui" and left out, its id used up. False (nothing changed) for a missing
    // file; a file that does not parse is logged and loads with no step (see GetReadError).
    bool Load(const std::string& path, float scale);
    // Back to nothing loaded.
    void Clear();

    // The first step of that id.
    StepController* FindStep(int stepId);
    // Makes the first step of that id current; false when there is none.
    bool Select(int stepId);
    // A new step after the current one (at the end without one), made current; nothing before a
    // load. A document without "rootnode" gets one.
    void AddStep();
    // Removes the first step of that id; the next (for the first) or previous step becomes current.
    bool RemoveStep(int stepId);
    // Swaps the current step with the one before (-1) or after (+1), in the list and the file.
    void MoveCurrent(int direction);

    // Writes every step into the document and answers its text.
    std::string Print(float scale);

    bool IsLoaded() const { return mLoaded; }
    // Why the loaded file did not parse; empty when it did. Such a file must not be saved over.
    const std::string& GetReadError() const { return mReadError; }
    const std::string& GetPath() const { return mPath; }
    void SetPath(std::string path) { mPath = std::move(path); }
    std::vector<StepController>& GetSteps() { return mSteps; }
    const std::vector<StepController>& GetSteps() const { return mSteps; }
    StepController* GetCurrent();
    const StepController* GetCurrent() const;
    std::optional<std::size_t> GetCurrentPosition() const { return mCurrent; }
    XmlDocument& GetXml();

private:
    XmlNode& Root();
    void ReadScreens(float scale);
    void LinkNewStep(std::size_t position);

    struct Parsed;
    std::unique_ptr<Parsed> mParsed;
    XmlNode* mRoot = nullptr;
    std::vector<StepController> mSteps;
    std::optional<std::size_t> mCurrent;
    std::string mPath;
    std::string mReadError;
    bool mLoaded = false;
};

}  // namespace Velmara::JuceVelmaraLib::TutoEditor
