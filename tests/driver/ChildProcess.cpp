/*
 * Starts a program beside the running one and exchanges lines with it over a socket pair, whose
 * other end is the child's standard input and output. ReadLine blocks until a line or the end
 * arrives; Stop collects the exit status, and the destructor calls it with SIGKILL.
 */
#include "driver/ChildProcess.h"

#include <csignal>
#include <filesystem>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>
#include <utility>

ChildProcess::ChildProcess(const std::string& program, std::vector<std::string> arguments)
{
    arguments.insert(arguments.begin(),
                     std::filesystem::read_symlink("/proc/self/exe").replace_filename(program));
    std::vector<char*> argv;
    // These pointers lead into the strings of arguments, which must not change before the spawn.
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);

    int ends[2];
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0)
        throw std::runtime_error("no socket pair");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, ends[1], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
    const int error = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // While this copy stayed open, reading would never report the end of the child.
    close(ends[1]);
    socket = ends[0];
    if (error != 0) throw std::runtime_error("cannot start " + program);
}

ChildProcess::~ChildProcess()
{
    Stop(SIGKILL);
    close(socket);
}

void ChildProcess::WriteLine(const std::string& line)
{
    const std::string bytes = line + '\n';
    // Writing to a child that has ended must not raise SIGPIPE here.
    send(socket, bytes.data(), bytes.size(), MSG_NOSIGNAL);
}

std::optional<std::string> ChildProcess::ReadLine()
{
    std::size_t end = 0;
    while ((end = received.find('\n')) == received.npos) {
        char buffer[16384];
        const ssize_t count = read(socket, buffer, sizeof buffer);
        if (count <= 0) return std::nullopt;
        received.append(buffer, count);
    }
    const std::string line = received.substr(0, end);
    // Bytes after the line break stay for the next call.
    received.erase(0, end + 1);
    return line;
}

int ChildProcess::Stop(int signal)
{
    if (pid == 0) return -1;
    kill(pid, signal);
    int status = 0;
    // Clearing pid makes a second Stop return -1 instead of signalling a process that may have
    // taken the number.
    waitpid(std::exchange(pid, 0), &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}
