#pragma once

#include <cstdio>
#include <optional>
#include <string>
#include <sys/types.h>
#include <vector>

// One of the project's programs, talked to in lines. It is killed with this object.
class ChildProcess {
public:
    // `program` lies beside the running one.
    ChildProcess(const std::string& program, std::vector<std::string> arguments);
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;
    ~ChildProcess();

    void WriteLine(const std::string& line);
    // Nothing once the program has closed its output.
    std::optional<std::string> ReadLine();

    // Sends `signal` (0 for none), waits for the end and returns the exit code, or -1 after a fatal signal.
    int Stop(int signal);

private:
    pid_t pid = 0;
    int socket = -1;
    std::string received;
};
