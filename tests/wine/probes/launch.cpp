// Starts a program with a command line taken byte for byte from a file, waits for it and
// prints its exit code. Arguments given from the Unix side are rewritten on their way into
// Wine (tabs quoted, high bytes replaced); this keeps every byte as the test wrote it.
//   launch PROGRAM COMMAND-LINE-FILE
#include <windows.h>

#include <cstdio>
#include <vector>

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: launch PROGRAM COMMAND-LINE-FILE\n");
        return 2;
    }
    FILE* file = std::fopen(argv[2], "rb");
    if (!file) {
        std::perror(argv[2]);
        return 2;
    }
    std::vector<char> commandLine;
    int c;
    while ((c = std::fgetc(file)) != EOF)
        commandLine.push_back(static_cast<char>(c));
    std::fclose(file);
    commandLine.push_back('\0');

    STARTUPINFOA startup = {};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process = {};
    if (!CreateProcessA(argv[1], commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                        &process)) {
        std::fprintf(stderr, "launch: cannot start %s (error %lu)\n", argv[1], GetLastError());
        return 2;
    }
    WaitForSingleObject(process.hProcess, INFINITE);
    DWORD exitCode = 0;
    GetExitCodeProcess(process.hProcess, &exitCode);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    std::printf("%ld\n", static_cast<long>(exitCode));
    std::fflush(stdout);
    return static_cast<int>(exitCode);
}
