// Runs a program and writes its peak resident memory, in KiB, to a file.
// Usage: peak_memory REPORT PROGRAM [ARGUMENT]...
//
// A process keeps the peak it had before `exec`, so a large parent would count in the figure. This program is small,
// and its child starts from a fresh fork of it.

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>

int main(int count, char** given) {
    if (count < 3) return 2;
    const pid_t child = fork();
    if (child == 0) {
        execv(given[2], given + 2);
        _exit(127);
    }
    int status = 0;
    rusage usage{};
    if (child < 0 || wait4(child, &status, 0, &usage) < 0) return 1;
    FILE* report = std::fopen(given[1], "w");
    if (!report || std::fprintf(report, "%ld\n", usage.ru_maxrss) < 0 || std::fclose(report)) return 1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : 1;
}
