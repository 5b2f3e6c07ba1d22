// What the platform says of a running program, for tools/soak: one line of figures for the
// first process whose image is PROGRAM (e.g. Star.scr), read from outside it.
//   process_probe PROGRAM
// prints
//   pid P handles H handle-count C threads T gdi G gui-gdi A gui-user B
// handles and threads: the process's handle and thread counts as the process list gives them
//   (under Wine: the handles its server holds for the process: events, threads, files, ...);
// gdi: the live entries of the process's own GDI handle table, stock objects and DCs included;
// gui-gdi, gui-user: what GetGuiResources answers for GDI and USER objects.
// GetProcessHandleCount's answer is printed as handle-count, to show whether the platform keeps
// one. Prints "none" when no such process runs.
#include <windows.h>
#include <winternl.h>

#include <cstdio>
#include <cstring>
#include <vector>

namespace {

struct Found {
    DWORD pid = 0;
    ULONG handles = 0;
    ULONG threads = 0;
};

bool SameImage(const UNICODE_STRING& image, const char* program)
{
    size_t length = image.Length / sizeof(WCHAR);
    if (length != strlen(program))
        return false;
    for (size_t i = 0; i < length; ++i) {
        if (towlower(image.Buffer[i]) != towlower(static_cast<unsigned char>(program[i])))
            return false;
    }
    return true;
}

bool FindProcess(const char* program, Found* found)
{
    std::vector<BYTE> list(1 << 16);
    NTSTATUS status;
    ULONG needed = 0;
    while ((status = NtQuerySystemInformation(SystemProcessInformation, list.data(), list.size(), &needed)) ==
           static_cast<NTSTATUS>(0xC0000004L))  // too small: the list grew meanwhile
        list.resize(list.size() * 2);
    if (status != 0)
        return false;
    for (size_t offset = 0;;) {
        auto* process = reinterpret_cast<SYSTEM_PROCESS_INFORMATION*>(list.data() + offset);
        if (process->ImageName.Buffer && SameImage(process->ImageName, program)) {
            found->pid = static_cast<DWORD>(reinterpret_cast<ULONG_PTR>(process->UniqueProcessId));
            found->handles = process->HandleCount;
            found->threads = process->NumberOfThreads;
            return true;
        }
        if (process->NextEntryOffset == 0)
            return false;
        offset += process->NextEntryOffset;
    }
}

// The process keeps its GDI objects in a table of its own, which its PEB points at; an entry
// in use has a type. A 32-bit process of a 64-bit Wine also has a 64-bit PEB, the page before
// its own, and Wine keeps the table's address there instead.
#pragma pack(push, 1)
struct GdiEntry {
    UINT64 object;
    ULONG owner;
    USHORT unique;
    UCHAR type;
    UCHAR flags;
    UINT64 user;
};
#pragma pack(pop)
constexpr size_t kGdiEntries = 0x10000;
constexpr size_t kPeb32GdiTable = 0x94;
constexpr size_t kPeb64GdiTable = 0xF8;
constexpr size_t kPeb64Before = 0x1000;

UINT64 GdiTableAddress(HANDLE process, BYTE* peb)
{
    DWORD table32 = 0;
    if (ReadProcessMemory(process, peb + kPeb32GdiTable, &table32, sizeof table32, nullptr) && table32)
        return table32;
    UINT64 table64 = 0;
    if (ReadProcessMemory(process, peb - kPeb64Before + kPeb64GdiTable, &table64, sizeof table64, nullptr))
        return table64;
    return 0;
}

long LiveGdiEntries(HANDLE process)
{
    PROCESS_BASIC_INFORMATION basic;
    if (NtQueryInformationProcess(process, ProcessBasicInformation, &basic, sizeof basic, nullptr) != 0)
        return -1;
    UINT64 table = GdiTableAddress(process, reinterpret_cast<BYTE*>(basic.PebBaseAddress));
    if (!table || table > 0xFFFFFFFFu)
        return -1;
std::vector<GdiEntry> entries(kGdiEntries);
    if (!ReadProcessMemory(process, reinterpret_cast<void*>(static_cast<ULONG_PTR>(table)), entries.data(),
                           entries.size() * sizeof(GdiEntry), nullptr))
        return -1;
    long live = 0;
    for (const GdiEntry& entry : entries) {
        if (entry.type)
            ++live;
    }
    return live;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        fprintf(stderr, "usage: process_probe PROGRAM\n");
        return 2;
    }
    Found found;
    if (!FindProcess(argv[1], &found)) {
        printf("none\n");
        return 0;
    }
    HANDLE process = OpenProcess(PROCESS_QUERY_INFORMATION | PROCESS_VM_READ, FALSE, found.pid);
    if (!process) {
        printf("unopened pid %lu\n", found.pid);
        return 1;
    }
    DWORD counted = 0;
    GetProcessHandleCount(process, &counted);
    printf("pid %lu handles %lu handle-count %lu threads %lu gdi %ld gui-gdi %lu gui-user %lu\n", found.pid,
           found.handles, counted, found.threads, LiveGdiEntries(process),
           GetGuiResources(process, GR_GDIOBJECTS), GetGuiResources(process, GR_USEROBJECTS));
    CloseHandle(process);
    return 0;
}
