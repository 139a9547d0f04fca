// Systems other than Windows: posix_spawn with the standard streams on pipes, both read until
// the program closes them.
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>

#include "RunProgram.h"

extern char** environ;

namespace test_process {

namespace {

class Fd {
  public:
    Fd() = default;
    ~Fd() { Close(); }
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    int get() const { return fd_; }
    void Reset(int fd) {
        Close();
        fd_ = fd;
    }
    void Close() {
        if (fd_ >= 0) {
            ::close(fd_);
            fd_ = -1;
        }
    }

  private:
    int fd_ = -1;
};

// A pipe whose ends are not handed on to programs started later.
bool MakePipe(Fd* read_end, Fd* write_end) {
    int fds[2];
    if (::pipe(fds) != 0) {
        return false;
    }
    ::fcntl(fds[0], F_SETFD, FD_CLOEXEC);
    ::fcntl(fds[1], F_SETFD, FD_CLOEXEC);
    read_end->Reset(fds[0]);
    write_end->Reset(fds[1]);
    return true;
}

std::string NameOf(const std::string& assignment) {
    return assignment.substr(0, assignment.find('='));
}

// This process's environment with the assignments on top.
std::vector<std::string> Environment(const std::vector<std::string>& assignments) {
    std::vector<std::string> env;
    for (char** entry = environ; entry != nullptr && *entry != nullptr; ++entry) {
        const std::string current = *entry;
        bool replaced = false;
        for (const std::string& a : assignments) {
            replaced = replaced || NameOf(a) == NameOf(current);
        }
        if (!replaced) {
            env.push_back(current);
        }
    }
    env.insert(env.end(), assignments.begin(), assignments.end());
    return env;
}

std::vector<char*> Pointers(std::vector<std::string>& texts) {
    std::vector<char*> pointers;
    for (std::string& text : texts) {
        pointers.push_back(&text[0]);
    }
    pointers.push_back(nullptr);
    return pointers;
}

class FileActions {
  public:
    FileActions() { posix_spawn_file_actions_init(&actions_); }
    ~FileActions() { posix_spawn_file_actions_destroy(&actions_); }
    FileActions(const FileActions&) = delete;
    FileActions& operator=(const FileActions&) = delete;
    posix_spawn_file_actions_t* get() { return &actions_; }

  private:
    posix_spawn_file_actions_t actions_;
};

// The emulator's command line the build names (KARVOS_TEST_EMULATOR, words separated by
// blanks), or nothing for a test program the system runs by itself.
std::vector<std::string> EmulatorWords() {
    std::vector<std::string> words;
    std::string word;
    for (const char* c = KARVOS_TEST_EMULATOR; *c != '\0'; ++c) {
        if (*c == ' ') {
            if (!word.empty()) {
                words.push_back(word);
            }
            word.clear();
        } else {
            word += *c;
        }
    }
    if (!word.empty()) {
        words.push_back(word);
    }
    return words;
}

// Lowers a limit of this process for as long as it lives: posix_spawn hands the limits on,
// and a limit can be given no other way to the program it starts.
class LoweredLimit {
  public:
    LoweredLimit(int resource, long long value) : resource_(resource) {
        if (value < 0 || ::getrlimit(resource, &saved_) != 0) {
            return;
        }
        rlimit lowered = saved_;
        lowered.rlim_cur = static_cast<rlim_t>(value);
        active_ = ::setrlimit(resource, &lowered) == 0;
    }
    ~LoweredLimit() {
        if (active_) {
            ::setrlimit(resource_, &saved_);
        }
    }
    LoweredLimit(const LoweredLimit&) = delete;
    LoweredLimit& operator=(const LoweredLimit&) = delete;

  private:
    int resource_;
    rlimit saved_{};
    bool active_ = false;
};

ProgramRun Run(const std::string& program, const std::vector<std::string>& args,
               const std::vector<std::string>& environment, const RunLimits& limits);

}  // namespace

ProgramRun RunProgram(const std::string& program, const std::vector<std::string>& args,
                      const std::vector<std::string>& environment) {
    return Run(program, args, environment, RunLimits());
}

ProgramRun RunLimited(const std::string& program, const std::vector<std::string>& args,
                      const RunLimits& limits) {
    return Run(program, args, {}, limits);
}

namespace {

ProgramRun Run(const std::string& program, const std::vector<std::string>& args,
               const std::vector<std::string>& environment, const RunLimits& limits) {
    ProgramRun run;
    Fd out_read, out_write, err_read, err_write;
    if (!MakePipe(&out_read, &out_write) || !MakePipe(&err_read, &err_write)) {
        run.err = std::string("cannot make a pipe: ") + std::strerror(errno);
        return run;
    }
    FileActions actions;
    posix_spawn_file_actions_addopen(actions.get(), 0, "/dev/null", O_RDONLY, 0);
    if (limits.stdout_file.empty()) {
        posix_spawn_file_actions_adddup2(actions.get(), out_write.get(), 1);
    } else {
        posix_spawn_file_actions_addopen(actions.get(), 1, limits.stdout_file.c_str(),
                                         O_WRONLY | O_CREAT | O_TRUNC, 0644);
    }
    posix_spawn_file_actions_adddup2(actions.get(), err_write.get(), 2);

    // A cross-built test program runs under an emulator (qemu-user), which the programs it
    // starts need as well: the system cannot run them by itself.
    std::vector<std::string> argv_texts = EmulatorWords();
    argv_texts.push_back(program);
    argv_texts.insert(argv_texts.end(), args.begin(), args.end());
    std::vector<std::string> env_texts = Environment(environment);
    std::vector<char*> argv = Pointers(argv_texts);
    std::vector<char*> envp = Pointers(env_texts);
    pid_t pid = 0;
    int spawned = 0;
    {
        // An ignored signal stays ignored in the program started.
        struct sigaction ignore {};
        struct sigaction saved {};
        ignore.sa_handler = SIG_IGN;
        const bool xfsz = limits.file_size_bytes >= 0;
        if (xfsz) {
            ::sigaction(SIGXFSZ, &ignore, &saved);
        }
        LoweredLimit size(RLIMIT_FSIZE, limits.file_size_bytes);
        LoweredLimit files(RLIMIT_NOFILE, limits.open_files);
        LoweredLimit memory(RLIMIT_AS, limits.address_space_bytes);
        spawned = posix_spawn(&pid, argv_texts.front().c_str(), actions.get(), nullptr, argv.data(),
                              envp.data());
        if (xfsz) {
            ::sigaction(SIGXFSZ, &saved, nullptr);
        }
    }
    out_write.Close();
    err_write.Close();
    if (spawned != 0) {
        run.err = "cannot start " + program + ": " + std::strerror(spawned);
        return run;
    }

    // Both pipes at once: a program filling one while the other is read would stall.
    pollfd fds[2] = {{out_read.get(), POLLIN, 0}, {err_read.get(), POLLIN, 0}};
    std::string* sinks[2] = {&run.out, &run.err};
    int open = 2;
    while (open > 0) {
        if (::poll(fds, 2, -1) < 0) {
            if (errno == EINTR) {
                continue;
            }
            break;
        }
        for (int i = 0; i < 2; ++i) {
            if (fds[i].fd < 0 || fds[i].revents == 0) {
                continue;
            }
            char buffer[65536];
            const ssize_t n = ::read(fds[i].fd, buffer, sizeof buffer);
            if (n > 0) {
                sinks[i]->append(buffer, static_cast<std::size_t>(n));
            } else if (n == 0 || errno != EINTR) {
                fds[i].fd = -1;
                --open;
            }
        }
    }
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    run.exit_code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

}  // namespace

}  // namespace test_process
