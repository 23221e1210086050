#pragma once

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "support/temporary_folder.h"

namespace Testing {

// One of our programs, running for real, with its standard input and output at hand. It is killed if it is still
// running at the end of the test.
class ChildProcess {
public:
    // `command` is a program and its arguments; start it with "env" to change the environment.
    explicit ChildProcess(const std::vector<std::string>& command);
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    void WriteLine(const std::string& line);
    // No value once the program has closed its output.
    std::optional<std::string> ReadLine();
    // All it has written to standard error so far.
    std::string ErrorOutput() const;

    void Signal(int number) const;
    // Waits for the end and gives the exit status, or 128 + the signal that ended it.
    int Wait();
    // Closes its input, then waits.
    int Finish();

private:
    TemporaryFolder _scratch;
    int _id = 0;
    int _socket = -1;
    std::FILE* _output = nullptr;
    std::optional<int> _status;
};

} // namespace Testing
