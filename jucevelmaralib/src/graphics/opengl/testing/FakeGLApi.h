/*
 * Lets code that draws through IGLApi run without an OpenGL context. The caller owns the Journal
 * and the fake only refers to it, so a test can queue errors or set the build log at any time and
 * read the calls even after the fake is gone. The journal must outlive the fake.
 */
#pragma once

#include "jucevelmaralib/src/graphics/opengl/GLApi.h"

#include <deque>
#include <memory>
#include <string>
#include <vector>

namespace Velmara::JuceVelmaraLib::Testing {

// Records the render state's GL calls as text; builds programs numbered from 1 whose log is
// `buildLog` (an empty log means it linked); GetError returns the queued codes, then 0.
class FakeGLApi : public IGLApi {
public:
    struct Journal {
        std::vector<std::string> calls;
        std::vector<std::string> builtSources;
        std::deque<unsigned> errors;
        std::string buildLog;
    };

    explicit FakeGLApi(Journal& journal) : mJournal(journal) {}

    std::unique_ptr<IShaderProgram> BuildProgram(const std::string& vertex, const std::string& fragment,
                                                 std::string& log) override
    {
        // Stored before the program is made, because the new size of the list is its number: the
        // third build gets 3. A program comes back even with a non-empty log, so the caller has to
        // tell a failure by the log.
        mJournal.builtSources.push_back(vertex + "|" + fragment);
        log = mJournal.buildLog;
        return std::make_unique<Program>(static_cast<unsigned>(mJournal.builtSources.size()));
    }
    void UseProgram(unsigned id) override { mJournal.calls.push_back("use " + std::to_string(id)); }
    unsigned GetError() override
    {
        if (mJournal.errors.empty())
            return 0;
        // Copied before pop_front, which destroys the element the reference points to.
        const unsigned code = mJournal.errors.front();
        mJournal.errors.pop_front();
        return code;
    }
    void EnableScissor() override { mJournal.calls.push_back("scissor on"); }
    void Scissor(juce::Rectangle<int> r) override { mJournal.calls.push_back("scissor " + Text(r)); }
    void Viewport(juce::Rectangle<int> r) override { mJournal.calls.push_back("viewport " + Text(r)); }

    // Gives x, y, width and height: a scissor of 30 x 40 at 1, 2 is noted as "scissor 1,2,30,40".
    static std::string Text(juce::Rectangle<int> r)
    {
        return std::to_string(r.getX()) + "," + std::to_string(r.getY()) + "," +
               std::to_string(r.getWidth()) + "," + std::to_string(r.getHeight());
    }

private:
    // Carries only its number; uniforms set on it are dropped and leave no trace in the journal.
    class Program : public IShaderProgram {
    public:
        explicit Program(unsigned id) : mId(id) {}
        unsigned GetId() const override { return mId; }
        void SetUniform(const char*, float) override {}
        void SetUniform(const char*, int) override {}
        void SetUniform(const char*, const float*, int) override {}
        void SetUniform(const char*, float, float, float, float) override {}

    private:
        unsigned mId;
    };

    Journal& mJournal;
};

}  // namespace Velmara::JuceVelmaraLib::Testing
