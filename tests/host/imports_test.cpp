// Every built saver must start on the first Windows 95 and on NT 4.0 with nothing installed
// beside it. Wine exports every function of every Windows, so only the import table tells: it
// is read here straight from each .scr and held against windows_functions.txt, the functions
// the savers may use with the first Windows of each family that has them. Also no other DLL
// (no C runtime), the subsystem version those systems accept, and a saver's small size.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct Import {
    std::string dll;
    std::string function;  // "#N" for an import by ordinal
};

// An empty problem means the image was read; SetUp asserts exactly that.
struct PortableExecutable {
    std::string problem;  // why the file could not be read, if it could not
    size_t size = 0;
    unsigned subsystemMajor = 0, subsystemMinor = 0;
    std::vector<Import> imports;
};

class ImageReader {
public:
    explicit ImageReader(std::vector<uint8_t> bytes) : bytes(std::move(bytes)) {}

    // Assembles up to four bytes little-endian. A read out of range sets failed and returns 0, so
    // each later read based on that 0 also stays within the buffer.
    uint32_t Read(size_t offset, size_t size)
    {
        // The second test catches offset + size wrapping around size_t.
        if (offset + size > bytes.size() || offset + size < offset) {
            failed = true;
            return 0;
        }
        uint32_t value = 0;
        for (size_t i = 0; i < size; ++i)
            value |= static_cast<uint32_t>(bytes[offset + i]) << (8 * i);
        return value;
    }

    std::string Text(size_t offset)
    {
        std::string text;
        while (offset < bytes.size() && bytes[offset] != 0)
            text += static_cast<char>(bytes[offset++]);
        // Reaching the end of the buffer without a terminating zero counts as a failure; an
        // earlier failure is kept.
        failed = failed || offset >= bytes.size();
        return text;
    }

    std::vector<uint8_t> bytes;
    bool failed = false;
};

// The file offset of a relative virtual address, through the section table.
struct Section {
    // Virtual address, size of raw data and file pointer from the section header, so only bytes
    // present in the file map to an offset.
    uint32_t address, size, fileOffset;
};

PortableExecutable ReadImage(const std::string& path)
{
    PortableExecutable image;
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        image.problem = "not built (./run --build)";
        return image;
    }
    ImageReader r(std::vector<uint8_t>(std::istreambuf_iterator<char>(file), {}));
    image.size = r.bytes.size();
    // The PE header's offset sits at 0x3C. If that read fails it gives 0, and the signature check
    // then reads the file's first bytes and refuses them.
    const uint32_t pe = r.Read(0x3C, 4);
    if (r.Read(pe, 4) != 0x4550 || r.Read(pe + 24, 2) != 0x10B) {
        image.problem = "not a 32-bit PE image";
        return image;
    }
    const uint32_t sectionCount = r.Read(pe + 6, 2);
    // The optional header follows the 4-byte signature and the 20-byte file header.
    const uint32_t optional = pe + 24;
    image.subsystemMajor = r.Read(optional + 48, 2);
    image.subsystemMinor = r.Read(optional + 50, 2);
    // The first data directory entry after the export table: the import table's relative address.
    const uint32_t importTable = r.Read(optional + 104, 4);

    std::vector<Section> sections;
    // The section table follows the optional header, whose size is given at pe + 20. Each section
    // header is 40 bytes.
    const uint32_t sectionTable = optional + r.Read(pe + 20, 2);
    for (uint32_t i = 0; i < sectionCount; ++i) {
        const uint32_t at = sectionTable + 40 * i;
        sections.push_back({r.Read(at + 12, 4), r.Read(at + 16, 4), r.Read(at + 20, 4)});
    }
    auto fileOffset = [&](uint32_t address) -> size_t {
        for (const Section& s : sections) {
            // Comparing address - s.address avoids the overflow that s.address + s.size could
            // cause.
            if (address >= s.address && address - s.address < s.size)
                return s.fileOffset + (address - s.address);
        }
        r.failed = true;
        return 0;
    };

    // Import descriptors are 20 bytes long. The list ends at one whose name address is 0. An image
    // with no import table yields no imports, and the other test reports that.
    for (uint32_t descriptor = importTable; importTable != 0 && !r.failed; descriptor += 20) {
        const size_t at = fileOffset(descriptor);
        const uint32_t names = r.Read(at, 4), nameAddress = r.Read(at + 12, 4), addresses = r.Read(at + 16, 4);
        if (nameAddress == 0)
            break;
        const std::string dll = r.Text(fileOffset(nameAddress));
        // Uses the lookup table, or the address table when the lookup table's address is 0. A zero
        // entry ends each DLL's list.
        for (size_t thunk = fileOffset(names ? names : addresses); !r.failed; thunk += 4) {
            const uint32_t entry = r.Read(thunk, 4);
            if (entry == 0)
                break;
            // The high bit marks an import by ordinal, held in the low 16 bits. Otherwise the
            // entry addresses a two-byte hint followed by the name, hence the + 2.
            image.imports.push_back({dll, entry & 0x80000000u ? "#" + std::to_string(entry & 0xFFFF)
                                                              : r.Text(fileOffset(entry) + 2)});
        }
    }
    if (r.failed)
        image.problem = "its import table runs outside the file";
    return image;
}

struct FirstWindows {
    std::string family95;  // "95", "98", ...
    std::string familyNt;  // "NT 3.1", "NT 4.0", "NT 5.0", ...
};

// DLL -> function -> the first Windows of each family that exports it.
std::map<std::string, std::map<std::string, FirstWindows>> AllowedFunctions()
{
    std::map<std::string, std::map<std::string, FirstWindows>> allowed;
    std::ifstream table(std::string(SAVERS_SOURCE_DIR) + "/tests/host/windows_functions.txt");
    std::string line;
    while (std::getline(table, line)) {
        std::istringstream fields(line);
        std::string dll, function, family95, nt, ntVersion;
        // Lines with fewer than five fields are skipped. The fourth and fifth fields are joined
        // with a space, so "NT" and "4.0" become "NT 4.0". A later line for the same function
        // replaces an earlier one.
        if (line.empty() || line[0] == '#' || !(fields >> dll >> function >> family95 >> nt >> ntVersion))
            continue;
        allowed[dll][function] = {family95, nt + " " + ntVersion};
    }
    return allowed;
}

// Runs on the first Windows 95 and on NT 4.0.
bool OnBothFirstSystems(const FirstWindows& first)
{
    // Exact string matches: a family95 of "98" or a familyNt of "NT 5.0" fails.
    return first.family95 == "95" &&
           (first.familyNt == "NT 3.1" || first.familyNt == "NT 3.5" || first.familyNt == "NT 3.51" ||
            first.familyNt == "NT 4.0");
}

std::string Upper(std::string text)
{
    for (char& c : text)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

// The first word of each line that is neither empty nor a comment. A line of only spaces yields
// nothing, because the extraction fails.
std::vector<std::string> SaverNames()
{
    std::vector<std::string> names;
    std::ifstream list(std::string(SAVERS_SOURCE_DIR) + "/savers.list");
    std::string line, name;
    while (std::getline(list, line)) {
        if (!line.empty() && line[0] != '#' && std::istringstream(line) >> name)
            names.push_back(name);
    }
    return names;
}

class SaverImports : public testing::TestWithParam<std::string> {
protected:
    void SetUp() override
    {
        // An ASSERT in SetUp stops the test before its body runs, so an unreadable image is
        // reported once.
        image = ReadImage(std::string(SAVERS_DIST_DIR) + "/" + GetParam() + ".scr");
        ASSERT_EQ(image.problem, "") << GetParam() << ".scr";
    }

    PortableExecutable image;
};

TEST_P(SaverImports, OnlySystemFunctionsThatWindows95AndNt4Have)
{
    const auto allowed = AllowedFunctions();
    ASSERT_FALSE(allowed.empty()) << "windows_functions.txt is missing";
    // DLL names match regardless of case; function names must match exactly, and ordinal imports
    // only match a "#N" entry in the table.
    std::map<std::string, std::string> dllsByUpperName;
    for (const auto& [dll, functions] : allowed)
        dllsByUpperName[Upper(dll)] = dll;
    EXPECT_FALSE(image.imports.empty());
    for (const Import& import : image.imports) {
        const auto dll = dllsByUpperName.find(Upper(import.dll));
        if (dll == dllsByUpperName.end()) {
            ADD_FAILURE() << GetParam() << " imports " << import.function << " from " << import.dll
                          << ", which is not a DLL of the system the savers may use";
            continue;
        }
        const auto& functions = allowed.at(dll->second);
        const auto function = functions.find(import.function);
        if (function == functions.end()) {
            ADD_FAILURE() << GetParam() << " imports " << import.function << " from " << import.dll
                          << ", which is not in windows_functions.txt";
        } else if (!OnBothFirstSystems(function->second)) {
            ADD_FAILURE() << GetParam() << " imports " << import.function << " from " << import.dll
                          << ", which the loader of Windows " << function->second.family95 << " or "
                          << function->second.familyNt << " refuses: first in Windows "
                          << function->second.family95 << " and " << function->second.familyNt;
        }
    }
}

TEST_P(SaverImports, AskForSubsystemVersionFourAndStaySmall)
{
    EXPECT_EQ(image.subsystemMajor, 4u) << GetParam();
    EXPECT_EQ(image.subsystemMinor, 0u) << GetParam();
    // 40 KB here is 40960 bytes.
    EXPECT_LE(image.size, 40u * 1024) << GetParam() << ".scr has grown past 40 KB: what does it link?";
}

// Each instance is named after its saver, so saver names must be usable as test names: letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Savers, SaverImports, testing::ValuesIn(SaverNames()),
                         [](const testing::TestParamInfo<std::string>& info) { return info.param; });

}  // namespace
