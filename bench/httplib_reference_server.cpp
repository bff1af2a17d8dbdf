// A bare cpp-httplib server for measuring the agent's HTTP API against it with a load tool
// (scripts/bench-http.sh): answers GET on each given path with the content of its file, as JSON.
// Prints its port on the first line, then serves on 127.0.0.1 until SIGINT or SIGTERM.
//
//     httplib_reference_server <path> <body file> [<path> <body file>...]
#include <httplib.h>

#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>

#include <fstream>
#include <iostream>
#include <iterator>
#include <regex>
#include <string>
#include <thread>

namespace {

// The library listens with a backlog of 5, with which a burst of connections waits for the client's
// SYN retry (a second or more); the agent listens with SOMAXCONN, and so does the reference.
class ReferenceServer final : public httplib::Server {
public:
    void ListenWithTheAgentsBacklog() { ::listen(svr_sock_, SOMAXCONN); }
};

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 3 || argc % 2 == 0) {
        std::cerr << "usage: " << argv[0] << " <path> <body file> [<path> <body file>...]\n";
        return 2;
    }
    ReferenceServer server;
    server.set_tcp_nodelay(true);
    for (int index = 1; index + 1 < argc; index += 2) {
        std::ifstream file(argv[index + 1], std::ios::binary);
        const std::string body{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
        server.Get(std::regex_replace(argv[index], std::regex(R"([.^$|()\[\]{}*+?\\])"), R"(\$&)"),
                   [body](const httplib::Request&, httplib::Response& response) {
                       response.set_content(body, "application/json");
                   });
    }
    // The signals are taken by a thread of their own, which stops the server.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);
    const int port = server.bind_to_any_port("127.0.0.1");
    if (port <= 0)
        return 1;
    server.ListenWithTheAgentsBacklog();
    std::cout << port << std::endl;
    std::thread stopper([&] {
        int signal = 0;
        sigwait(&stopSignals, &signal);
        server.stop();
    });
    server.listen_after_bind();
    // A listen that failed on its own: wake the stopper.
    kill(getpid(), SIGTERM);
    stopper.join();
    return 0;
}
