#pragma once

// Requests to the loopback server sent as another user of the machine (the test must run as root).

#include "server/src/testing/RawHttpClient.h"

#include <grp.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstddef>
#include <string>

namespace Velmara::Companion::Testing {

// A user who is not the one running the tests ("nobody").
inline constexpr uid_t kOtherUid = 65534;

// The head of the answer (and the body of a refusal) to the request, sent from a child process
// running as the user (with the group of the same number); "(no answer)" when none came.
inline std::string AnswerAsUser(uid_t user, int port, const std::string& request)
{
    int pipe[2];
    if (::pipe(pipe) != 0)
        return "(no pipe)";
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(pipe[0]);
        if (::setgroups(0, nullptr) != 0 || ::setgid(user) != 0 || ::setuid(user) != 0)
            ::_exit(1);
        RawHttpClient client(port, std::chrono::seconds(5));
        std::string answer = "(no answer)";
        if (client.Send(request))
            if (const auto head = client.ReadHead())
                // A refusal's body is one JSON object; an event stream's never ends.
                answer = *head + (head->starts_with("HTTP/1.1 403") ? client.ReadAll() : "");
        const bool written = ::write(pipe[1], answer.data(), answer.size()) ==
                             static_cast<ssize_t>(answer.size());
        ::_exit(written ? 0 : 1);
    }
    ::close(pipe[1]);
    std::string answer;
    char buffer[4096];
    for (ssize_t n; (n = ::read(pipe[0], buffer, sizeof(buffer))) > 0;)
        answer.append(buffer, static_cast<std::size_t>(n));
    ::close(pipe[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? answer : "(the child failed)";
}

}  // namespace Velmara::Companion::Testing
