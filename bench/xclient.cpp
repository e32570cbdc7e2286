// SPDX-License-Identifier: GPL-3.0-or-later
// The benchmarks' X client.
//
//   torvelin-bench-x launch [--paint] [--settle MS] [--keep] [--log FILE]
//                           [--timeout S] -- PROGRAM [ARGS...]
//       Starts PROGRAM and prints, on one line, the milliseconds from exec to
//       its first top-level window being mapped (map_ms) and, with --paint,
//       to its first paint as the first-paint probe reports it (paint_ms),
//       and the CPU time all its threads had used by then (cpu_ms); then,
//       after MS more milliseconds, its peak and current resident
//       memory (hwm_kb, rss_kb), the mapped window's id and the process id.
//       The program is ended afterwards, unless --keep leaves it running.
//   torvelin-bench-x close WINDOW
//       Asks a window to close as a window manager would
//       (WM_DELETE_WINDOW): there is no window manager under the benchmarks.
//
// The launcher sleeps in poll() on the X connection and the probe's pipe, so
// watching costs the program under test nothing on this small machine.
#include "XClient.h"

#include <cerrno>
#include <cinttypes>
#include <dirent.h>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <poll.h>
#include <string>
#include <string_view>
#include <sys/wait.h>
#include <unistd.h>

namespace {

constexpr int ProbeFd = 3;

int64_t monotonicNs()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return int64_t(now.tv_sec) * 1000000000 + now.tv_nsec;
}

[[noreturn]] void fail(const char *what)
{
    std::fprintf(stderr, "torvelin-bench-x: %s\n", what);
    std::exit(2);
}

// The peak and current resident set of a process, in kB.
void residentMemory(pid_t pid, long *peak, long *current)
{
    *peak = *current = -1;
    const std::string path = "/proc/" + std::to_string(pid) + "/status";
    FILE *status = std::fopen(path.c_str(), "r");
    if (!status)
        return;
    char line[256];
    while (std::fgets(line, sizeof line, status)) {
        std::sscanf(line, "VmHWM: %ld", peak);
        std::sscanf(line, "VmRSS: %ld", current);
    }
    std::fclose(status);
}

// The CPU time every thread of a process has used so far, in ms: the
// scheduler's own count, in nanoseconds, so it stays exact on a busy machine.
double cpuMs(pid_t pid)
{
    const std::string tasks = "/proc/" + std::to_string(pid) + "/task";
    DIR *dir = opendir(tasks.c_str());
    if (!dir)
        return -1;
    unsigned long long totalNs = 0;
    while (const dirent *entry = readdir(dir)) {
        if (entry->d_name[0] == '.')
            continue;
        FILE *stat = std::fopen((tasks + "/" + entry->d_name + "/schedstat").c_str(), "r");
        if (!stat)
            continue;
        unsigned long long ns = 0;
        if (std::fscanf(stat, "%llu", &ns) == 1)
            totalNs += ns;
        std::fclose(stat);
    }
    closedir(dir);
    return double(totalNs) / 1e6;
}

struct LaunchOptions
{
    bool paint = false;
    bool keep = false;
    int settleMs = 0;
    int timeoutS = 20;
    const char *log = "/dev/null";
    char **program = nullptr;
};

LaunchOptions parseLaunch(int argc, char **argv)
{
    LaunchOptions options;
    int i = 0;
    for (; i < argc; ++i) {
        const std::string_view arg = argv[i];
        const bool hasValue = i + 1 < argc;
        if (arg == "--paint")
            options.paint = true;
        else if (arg == "--keep")
            options.keep = true;
        else if (arg == "--settle" && hasValue)
            options.settleMs = std::atoi(argv[++i]);
        else if (arg == "--timeout" && hasValue)
            options.timeoutS = std::atoi(argv[++i]);
        else if (arg == "--log" && hasValue)
            options.log = argv[++i];
        else if (arg == "--")
            break;
        else
            fail("usage: launch [--paint] [--settle MS] [--keep] [--log FILE] [--timeout S] -- PROGRAM [ARGS...]");
    }
    if (i + 1 >= argc)
        fail("launch: no program given after --");
    options.program = argv + i + 1;
    return options;
}

pid_t startProgram(const LaunchOptions &options, int probeWriteEnd)
{
    const int log = open(options.log, O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    if (log < 0)
        fail("cannot open the log file");
    const pid_t pid = fork();
    if (pid < 0)
        fail("fork failed");
    if (pid == 0) {
        dup2(log, STDOUT_FILENO);
        dup2(log, STDERR_FILENO);
        if (probeWriteEnd >= 0) {
            if (probeWriteEnd == ProbeFd)
                fcntl(ProbeFd, F_SETFD, 0);
            else
                dup2(probeWriteEnd, ProbeFd);
        }
        execvp(options.program[0], options.program);
        _exit(127);
    }
    close(log);
    return pid;
}

int launch(int argc, char **argv)
{
    const LaunchOptions options = parseLaunch(argc, argv);

    const XClient display;
    if (!display.isOpen())
        fail("cannot open the display named by DISPLAY");
    xcb_connection_t *connection = display.connection();
    const xcb_window_t root = display.root();
    // Every window a client maps on the root raises MapNotify here.
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    if (xcb_generic_error_t *error = xcb_request_check(
                connection, xcb_change_window_attributes_checked(connection, root, XCB_CW_EVENT_MASK, &mask))) {
        std::free(error);
        fail("cannot watch the root window");
    }

    int probe[2] = {-1, -1};
    if (options.paint) {
        if (pipe2(probe, O_CLOEXEC) != 0)
            fail("pipe failed");
        setenv("TORVELIN_BENCH_PAINT_FD", std::to_string(ProbeFd).c_str(), 1);
    }

    const int64_t startNs = monotonicNs();
    const pid_t pid = startProgram(options, probe[1]);
    if (probe[1] >= 0)
        close(probe[1]);

    int64_t mapNs = -1;
    int64_t paintNs = -1;
    xcb_window_t mapped = 0;
    std::string probeText;
    const int64_t deadlineNs = startNs + int64_t(options.timeoutS) * 1000000000;

    while (mapNs < 0 || (options.paint && paintNs < 0)) {
        while (xcb_generic_event_t *event = xcb_poll_for_event(connection)) {
            if ((event->response_type & 0x7f) == XCB_MAP_NOTIFY) {
                const auto *map = reinterpret_cast<xcb_map_notify_event_t *>(event);
                // Menus and tool tips are override-redirect: not a window.
                if (mapNs < 0 && map->event == root && !map->override_redirect) {
                    mapNs = monotonicNs();
                    mapped = map->window;
                }
            }
            std::free(event);
        }
        if (xcb_connection_has_error(connection))
            fail("lost the display");
        if (waitpid(pid, nullptr, WNOHANG) == pid) {
            std::fprintf(stderr, "torvelin-bench-x: %s ended before it showed a window\n", options.program[0]);
            return 1;
        }
        if (mapNs >= 0 && (!options.paint || paintNs >= 0))
            break;

        const int64_t leftNs = deadlineNs - monotonicNs();
        if (leftNs <= 0) {
            kill(pid, SIGKILL);
            waitpid(pid, nullptr, 0);
            std::fprintf(stderr, "torvelin-bench-x: %s showed no %s within %d s\n", options.program[0],
                         mapNs < 0 ? "window" : "paint", options.timeoutS);
            return 1;
        }
        pollfd fds[2] = {{xcb_get_file_descriptor(connection), POLLIN, 0}, {probe[0], POLLIN, 0}};
        const int ready = poll(fds, probe[0] >= 0 ? 2 : 1, int(leftNs / 1000000) + 1);
        if (ready < 0 && errno != EINTR)
            fail("poll failed");
        if (probe[0] >= 0 && (fds[1].revents & (POLLIN | POLLHUP))) {
            char buffer[128];
            const ssize_t n = read(probe[0], buffer, sizeof buffer);
            if (n > 0)
                probeText.append(buffer, size_t(n));
            long long ns = 0;
            if (paintNs < 0 && std::sscanf(probeText.c_str(), "paint %lld", &ns) == 1
                && probeText.find('\n') != std::string::npos)
                paintNs = ns;
            if (n <= 0) { // the program closed the pipe without a word
                close(probe[0]);
                probe[0] = -1;
                if (paintNs < 0)
                    fail("the program has no first-paint probe (a build without TORVELIN_BENCH_HOOKS?)");
            }
        }
    }

    const double startupCpuMs = cpuMs(pid);
    if (options.settleMs > 0) {
        const timespec settle{options.settleMs / 1000, long(options.settleMs % 1000) * 1000000};
        nanosleep(&settle, nullptr);
    }
    long peakKb = -1;
    long currentKb = -1;
    residentMemory(pid, &peakKb, &currentKb);

    std::printf("map_ms=%.2f paint_ms=", double(mapNs - startNs) / 1e6);
    if (paintNs >= 0)
        std::printf("%.2f", double(paintNs - startNs) / 1e6);
    else
        std::printf("-");
    std::printf(" cpu_ms=%.2f hwm_kb=%ld rss_kb=%ld window=%" PRIu32 " pid=%d\n", startupCpuMs, peakKb,
                currentKb, mapped, int(pid));
    std::fflush(stdout);

    if (!options.keep) {
        kill(pid, SIGTERM);
        waitpid(pid, nullptr, 0);
    }
    return 0;
}

int closeWindow(int argc, char **argv)
{
    if (argc != 1)
        fail("usage: close WINDOW");
    if (const char *error = XClient::closeWindow(argv[0]))
        fail(error);
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    const std::string_view command = argc > 1 ? argv[1] : "";
    if (command == "launch")
        return launch(argc - 2, argv + 2);
    if (command == "close")
        return closeWindow(argc - 2, argv + 2);
    fail("usage: torvelin-bench-x launch ... | close WINDOW");
}
