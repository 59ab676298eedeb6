/*
 * Starts a program with posix_spawn, waits for it to end and returns its exit code or signal with
 * what it wrote. Output goes to temporary files rather than pipes, so a child that writes a lot
 * cannot block on a full pipe. The files are read by path once the child is done, then removed.
 */
#include "RunProcess.h"

#include <cstdio>
#include <fcntl.h>
#include <fstream>
#include <spawn.h>
#include <sstream>
#include <sys/wait.h>
#include <unistd.h>

namespace {

std::string readFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace

ProcessResult runProcess(const std::string& program, const std::vector<std::string>& args, Stdout target)
{
    char outPath[] = "/tmp/vitrana-cli-out-XXXXXX";
    char errPath[] = "/tmp/vitrana-cli-err-XXXXXX";
    const int outFd = mkstemp(outPath);
    const int errFd = mkstemp(errPath);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    int pipeEnds[2] = {-1, -1};
    switch (target) {
    case Stdout::Captured: posix_spawn_file_actions_adddup2(&actions, outFd, STDOUT_FILENO); break;
    case Stdout::DiskFull: posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/full", O_WRONLY, 0); break;
    case Stdout::Closed: posix_spawn_file_actions_addclose(&actions, STDOUT_FILENO); break;
    case Stdout::ClosedPipe:
        // O_CLOEXEC keeps both original ends out of the child; the copy made on descriptor 1 lacks
        // that flag and stays open there. With no reader left, a write raises SIGPIPE or fails
        // with EPIPE.
        if (pipe2(pipeEnds, O_CLOEXEC) == 0) {
            close(pipeEnds[0]);
            posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
        }
        break;
    }
    posix_spawn_file_actions_adddup2(&actions, errFd, STDERR_FILENO);

    // Borrows the strings of program and args, which outlive the spawn call; the closing null
    // marks the end.
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(program.c_str()));
    for (const std::string& arg : args)
        argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);

    ProcessResult result;
    pid_t pid = 0;
    // If the spawn fails, exitCode stays -1 and signal 0.
    if (posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ) == 0) {
        int status = 0;
        waitpid(pid, &status, 0);
        result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        result.signal = WIFSIGNALED(status) ? WTERMSIG(status) : 0;
    }
    if (pipeEnds[1] >= 0)
        close(pipeEnds[1]);
    posix_spawn_file_actions_destroy(&actions);
    close(outFd);
    close(errFd);
    result.out = readFile(outPath);
    result.err = readFile(errPath);
    std::remove(outPath);
    std::remove(errPath);
    return result;
}
