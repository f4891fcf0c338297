/*
 * Runs external programs and spreads work over threads. run_program joins a child's output and
 * errors in one pipe, reads that to its end and then checks how the child ended. in_parallel hands
 * out indices to workers and gathers their failures. Jobs may themselves call run_program, so
 * several threads can be starting programs at once.
 */
#include "asset_build/jobs.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <thread>

namespace qx::asset_build {
namespace {

/// The child's id, or 0 if it could not be started.
pid_t start(const std::vector<std::string>& command, int output) {
    std::vector<char*> arguments;
    arguments.reserve(command.size() + 1);
    for (const std::string& word : command) arguments.push_back(const_cast<char*>(word.c_str()));
    arguments.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, output, STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, output, STDERR_FILENO);
    pid_t child = 0;
    const int error = posix_spawnp(&child, arguments[0], &actions, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    return error ? 0 : child;
}

std::string read_to_end(int input) {
    std::string text;
    std::array<char, 4096> buffer{};
    for (ssize_t got = 0; (got = read(input, buffer.data(), buffer.size())) > 0;) text.append(buffer.data(), got);
    return text;
}

}  // namespace

std::string run_program(const std::vector<std::string>& command, const fs::path& source) {
    int ends[2];
    // Close-on-exec keeps this pipe out of children that other threads start meanwhile; one that
    // held the write end would delay the end of the output. The copies that dup2 makes in `start`
    // stay open in the child.
    if (pipe2(ends, O_CLOEXEC) != 0) throw AssetError(source, "no pipe to " + command[0]);
    const pid_t child = start(command, ends[1]);
    // While the parent holds a write end, the read below cannot come to an end. Reading goes
    // before waiting, as a child that fills the pipe stops until it is emptied.
    close(ends[1]);
    std::string output = read_to_end(ends[0]);
    close(ends[0]);

    if (!child) throw AssetError(source, "cannot start " + command[0]);
    int status = 0;
    if (waitpid(child, &status, 0) != child || status != 0) throw AssetError(source, command[0] + " failed\n" + output);
    return output;
}

void in_parallel(std::size_t count, const std::function<void(std::size_t)>& job) {
    // Each index has a slot of its own, so workers need no lock, and the report is in index order
    // whichever job fails first.
    std::vector<std::string> faults(count);
    std::atomic<std::size_t> next = 0;
    const auto work = [&] {
        for (std::size_t index = 0; (index = next++) < count;) {
            // An exception that left the thread's function would end the whole program.
            try {
                job(index);
            } catch (const std::exception& error) {
                faults[index] = error.what();
            }
        }
    };
    // The number of cores may be given as 0 if it is unknown, and without a worker no job would
    // run.
    std::vector<std::thread> workers(std::max(1U, std::thread::hardware_concurrency()));
    for (std::thread& worker : workers) worker = std::thread(work);
    for (std::thread& worker : workers) worker.join();

    std::string report;
    for (const std::string& fault : faults) {
        if (!fault.empty()) report += (report.empty() ? "" : "\n") + fault;
    }
    if (!report.empty()) throw std::runtime_error(report);
}

}  // namespace qx::asset_build
