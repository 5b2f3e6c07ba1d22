// What the platform says of a running program, for tools/soak: one line of figures for the
// first process whose image is PROGRAM (e.g. Star.scr), read from outside it.
//   process_probe PROGRAM
// prints
//   pid P handles H handle-table T handle-count C threads N gdi G gui-gdi A gui-user B
//   working-set W private V
// handles: the process's open handles (events, threads, files, sections, ...) in the system's
//   handle list, one entry per handle;
// handle-table and threads: the handle and thread counts of the process list (Wine gives there
//   the size of the handle table its server keeps for the process, which doubles as it fills);
// handle-count: what GetProcessHandleCount answers;
// gdi: the live entries of the process's own GDI handle table, stock objects and DCs included;
// gui-gdi, gui-user: what GetGuiResources answers for GDI and USER objects;
// working-set, private: the process's resident and private memory in KiB, from the process list.
// Prints "none" when no such process runs, "unopened pid P" when it cannot be read.
#include <windows.h>
#include <winternl.h>

#include <cstdio>
#include <cstring>
#include <vector>

namespace {

struct Found {
    DWORD pid = 0;
    ULONG handleTable = 0;
    ULONG threads = 0;
    SIZE_T workingSet = 0;
    SIZE_T privateBytes = 0;
};

constexpr NTSTATUS kTooSmall = static_cast<NTSTATUS>(0xC0000004L);

// A list the system gives whole, into a buffer grown until it fits.
bool QueryList(SYSTEM_INFORMATION_CLASS what, std::vector<BYTE>* list)
{
    list->resize(1 << 16);
    NTSTATUS status;
    ULONG needed = 0;
    while ((status = NtQuerySystemInformation(what, list->data(), list->size(), &needed)) == kTooSmall)
        list->resize(list->size() * 2);
    return status == 0;
}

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
    std::vector<BYTE> list;
    if (!QueryList(SystemProcessInformation, &list))
        return false;
    for (size_t offset = 0;;) {
        auto* process = reinterpret_cast<SYSTEM_PROCESS_INFORMATION*>(list.data() + offset);
        if (process->ImageName.Buffer && SameImage(process->ImageName, program)) {
            found->pid = static_cast<DWORD>(reinterpret_cast<ULONG_PTR>(process->UniqueProcessId));
            found->handleTable = process->HandleCount;
            found->threads = process->NumberOfThreads;
            found->workingSet = process->VirtualMemoryCounters.WorkingSetSize;
            found->privateBytes = process->VirtualMemoryCounters.PagefileUsage;
            return true;
        }
        if (process->NextEntryOffset == 0)
            return false;
        offset += process->NextEntryOffset;
    }
}

// The system's handle list: every open handle of every process, with its owner.
struct HandleEntry {
    ULONG ownerPid;
    BYTE objectType;
    BYTE flags;
    USHORT value;
    void* object;
    ULONG access;
};
struct HandleList {
    ULONG count;
    HandleEntry entries[1];
};
constexpr SYSTEM_INFORMATION_CLASS kSystemHandleInformation = static_cast<SYSTEM_INFORMATION_CLASS>(16);

long OpenHandles(DWORD pid)
{
    std::vector<BYTE> list;
    if (!QueryList(kSystemHandleInformation, &list))
        return -1;
    const auto* handles = reinterpret_cast<const HandleList*>(list.data());
    long open = 0;
    for (ULONG i = 0; i < handles->count; ++i) {
        if (handles->entries[i].ownerPid == pid)
            ++open;
    }
    return open;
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
    printf("pid %lu handles %ld handle-table %lu handle-count %lu threads %lu gdi %ld gui-gdi %lu gui-user %lu "
           "working-set %lu private %lu\n",
           found.pid, OpenHandles(found.pid), found.handleTable, counted, found.threads, LiveGdiEntries(process),
           GetGuiResources(process, GR_GDIOBJECTS), GetGuiResources(process, GR_USEROBJECTS),
           static_cast<unsigned long>(found.workingSet / 1024), static_cast<unsigned long>(found.privateBytes / 1024));
    CloseHandle(process);
    return 0;
}
