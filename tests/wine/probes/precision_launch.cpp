// Starts a program suspended, sets its first thread's x87 control word to CONTROL-WORD (hex)
// before it runs a single instruction, lets it run, waits for it and prints its exit code:
// what a program does with the precision it is started with, whatever the platform's own
// start gives a thread.
//   precision_launch PROGRAM CONTROL-WORD [ARGUMENTS]
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <string>

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: precision_launch PROGRAM CONTROL-WORD [ARGUMENTS]\n");
        return 2;
    }
    std::string commandLine = std::string("\"") + argv[1] + "\"";
    for (int i = 3; i < argc; ++i)
        commandLine += std::string(" ") + argv[i];

    STARTUPINFOA startup = {};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process = {};
    if (!CreateProcessA(argv[1], &commandLine[0], nullptr, nullptr, FALSE, CREATE_SUSPENDED, nullptr, nullptr,
                        &startup, &process)) {
        std::fprintf(stderr, "cannot start %s: error %lu\n", argv[1], GetLastError());
        return 2;
    }
    CONTEXT context = {};
    context.ContextFlags = CONTEXT_FLOATING_POINT;
    const bool set = GetThreadContext(process.hThread, &context) &&
                     (context.FloatSave.ControlWord = std::strtoul(argv[2], nullptr, 16),
                      SetThreadContext(process.hThread, &context));
    if (!set) {
        std::fprintf(stderr, "cannot set the thread's control word: error %lu\n", GetLastError());
        TerminateProcess(process.hProcess, 2);
        return 2;
    }
    ResumeThread(process.hThread);
    WaitForSingleObject(process.hProcess, INFINITE);
    DWORD exitCode = 0;
    GetExitCodeProcess(process.hProcess, &exitCode);
    std::printf("%ld\n", static_cast<long>(exitCode));
    return 0;
}
