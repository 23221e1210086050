/*
 * Starts a program with one end of a socket pair as both its standard input and output, and keeps
 * the other end to talk to it line by line. Lines go out through the raw socket and come back
 * through a buffered stream over the same descriptor, while standard error goes to a file in the
 * scratch folder. The exit status is collected once and kept, and the later calls rely on that.
 */
#include "support/child_process.h"

#include <csignal>

#include <fcntl.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

namespace Testing {
namespace {
constexpr const char* ERROR_FILE = "stderr";
}

ChildProcess::ChildProcess(const std::vector<std::string>& command) {
    // A socket rather than pipes: writing to a child that has ended must not raise SIGPIPE in the test.
    int ends[2];
    socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends);
    _socket = ends[0];
    _output = fdopen(_socket, "r");

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The copies made by dup2 lack the close-on-exec flag, so they outlive the exec while both
    // original ends are closed in the child.
    posix_spawn_file_actions_adddup2(&actions, ends[1], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, (_scratch.Path() / ERROR_FILE).c_str(),
                                     O_WRONLY | O_CREAT, 0644);

    std::vector<char*> arguments;
    for (const std::string& argument : command)
        arguments.push_back(const_cast<char*>(argument.c_str()));
    arguments.push_back(nullptr);

    const int error = posix_spawnp(&_id, arguments.front(), &actions, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // With this copy left open, ReadLine would never see the end of the output after the child has
    // gone.
    close(ends[1]);
    if (error != 0) {
        std::fclose(_output);
        throw std::system_error(error, std::generic_category(), command.front());
    }
}

ChildProcess::~ChildProcess() {
    Signal(SIGKILL);
    Wait();
    // This closes _socket too, since the stream owns that descriptor.
    std::fclose(_output);
}

void ChildProcess::WriteLine(const std::string& line) {
    const std::string text = line + '\n';
    send(_socket, text.data(), text.size(), MSG_NOSIGNAL);
}

std::optional<std::string> ChildProcess::ReadLine() {
    std::string line;
    for (int letter = 0; (letter = std::fgetc(_output)) != '\n'; line += static_cast<char>(letter)) {
        // Text after the last newline is dropped when the output ends.
        if (letter == EOF)
            return std::nullopt;
    }
    return line;
}

std::string ChildProcess::ErrorOutput() const {
    return _scratch.Read(ERROR_FILE);
}

void ChildProcess::Signal(int number) const {
    // Once the child has been waited for, its id may belong to another process.
    if (!_status)
        kill(_id, number);
}

int ChildProcess::Wait() {
    if (!_status) {
        int status = 0;
        waitpid(_id, &status, 0);
        // A child killed by SIGKILL, signal 9, gives 137.
        _status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }
    return *_status;
}

int ChildProcess::Finish() {
    // Only the sending half is shut: the child reads end of file, and what it still writes can be
    // read.
    shutdown(_socket, SHUT_WR);
    return Wait();
}

} // namespace Testing
