// Reads each built saver's resources back (the MinGW resource compiler writes them out as
// .rc text) and compares them with what every saver must carry: the About box template laid
// out as the saver's own resource table says, one 32 x 32 16-colour icon, and the version
// block, all in Japanese (0x0411), and the manifest that declares the saver aware of the
// screen's DPI. The savers and their tables come from the list.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct Place {
    int x, y, width, height;
};

struct SaverResources {
    std::string name;
    std::string title;  // UTF-8
    int dialogWidth, dialogHeight;
    int okX, okY;
    int iconId;
    unsigned iconStyle;
    Place icon;
    std::string nameLine;
    Place nameAt;
    Place noticeAt;
    std::string fileDescription;
    std::string internalName;
    std::string originalFilename;
    std::string productName;
    std::string tableProblem;  // what the saver's table lacks, if anything
};

void PrintTo(const SaverResources& r, std::ostream* out)
{
    *out << r.name;
}

// The "#define KEY value" lines of a saver's resource table.
std::map<std::string, std::string> ReadTable(const std::string& path)
{
    std::map<std::string, std::string> table;
    std::ifstream file(path);
    std::string line;
    std::regex define(R"re(^#define\s+(\w+)\s+(.*?)\s*$)re");
    std::smatch match;
    while (std::getline(file, line)) {
        if (std::regex_match(line, match, define))
            table[match[1].str()] = match[2].str();
    }
    return table;
}

std::vector<int> Numbers(const std::string& text)
{
    std::vector<int> numbers;
    std::regex number(R"re(0x[0-9a-fA-F]+|\d+)re");
    for (std::sregex_iterator it(text.begin(), text.end(), number), last; it != last; ++it)
        numbers.push_back(static_cast<int>(std::stoul(it->str(), nullptr, 0)));
    return numbers;
}

SaverResources FromTable(const std::string& name, const std::map<std::string, std::string>& table)
{
    SaverResources r = {};
    r.name = name;
    auto text = [&](const char* key) {
        auto found = table.find(key);
        if (found == table.end()) {
            r.tableProblem += std::string(" ") + key;
            return std::string();
        }
        return found->second;
    };
    auto quoted = [&](const char* key) {
        std::string value = text(key);
        return value.size() >= 2 ? value.substr(1, value.size() - 2) : value;
    };
    auto numbers = [&](const char* key, size_t count) {
        std::vector<int> values = Numbers(text(key));
        values.resize(count, -1);
        return values;
    };
    auto place = [&](const char* at, const char* size) {
        std::vector<int> a = numbers(at, 2), s = numbers(size, 2);
        return Place{a[0], a[1], s[0], s[1]};
    };
    r.title = quoted("DIALOG_TITLE");
    std::vector<int> dialog = numbers("DIALOG_SIZE", 2), ok = numbers("OK_AT", 2);
    r.dialogWidth = dialog[0];
    r.dialogHeight = dialog[1];
    r.okX = ok[0];
    r.okY = ok[1];
    r.iconId = numbers("SAVER_ICON_ID", 1)[0];
    r.iconStyle = static_cast<unsigned>(numbers("ICON_STYLE", 1)[0]);
    r.icon = place("ICON_AT", "ICON_SIZE");
    r.nameLine = quoted("NAME_TEXT");
    r.nameAt = place("NAME_AT", "NAME_SIZE");
    r.noticeAt = place("NOTICE_AT", "NOTICE_SIZE");
    r.fileDescription = quoted("FILE_DESCRIPTION");
    r.internalName = quoted("INTERNAL_NAME");
    r.originalFilename = quoted("ORIGINAL_FILENAME");
    r.productName = quoted("PRODUCT_NAME");
    return r;
}

// Every saver of the list with what its table says it carries.
std::vector<SaverResources> Savers()
{
    std::vector<SaverResources> savers;
    std::ifstream list(std::string(SAVERS_SOURCE_DIR) + "/savers.list");
    std::string line;
    while (std::getline(list, line)) {
        std::istringstream fields(line);
        std::string name, folder;
        if (line.empty() || line[0] == '#' || !(fields >> name >> folder))
            continue;
        std::string lower = name;
        for (char& c : lower)
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        savers.push_back(FromTable(name, ReadTable(std::string(SAVERS_SOURCE_DIR) + "/" + folder + "/" + lower + ".rc")));
    }
    return savers;
}

std::string AppendUtf8(std::string out, unsigned codePoint)
{
    if (codePoint < 0x80) {
        out += static_cast<char>(codePoint);
    } else if (codePoint < 0x800) {
        out += static_cast<char>(0xC0 | codePoint >> 6);
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | codePoint >> 12);
        out += static_cast<char>(0x80 | (codePoint >> 6 & 0x3F));
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    }
    return out;
}

// The resource compiler writes wide strings as L"..." with \xNNNN escapes.
std::string DecodeRcString(const std::string& quoted)
{
    std::string text;
    size_t i = quoted.find('"') + 1;
    while (i < quoted.size() && quoted[i] != '"') {
        if (quoted.compare(i, 2, "\\x") == 0) {
            size_t end = i + 2;
            while (end < quoted.size() && std::isxdigit(static_cast<unsigned char>(quoted[end])))
                ++end;
            text = AppendUtf8(text, static_cast<unsigned>(std::stoul(quoted.substr(i + 2, end - i - 2), nullptr, 16)));
            i = end;
        } else {
            text += quoted[i++];
        }
    }
    return text;
}

std::string Decompile(const std::string& program)
{
    std::string command = "i686-w64-mingw32-windres -i '" + program + "' -O rc 2>&1";
    std::string text;
    if (FILE* pipe = popen(command.c_str(), "r")) {
        char buffer[4096];
        size_t n;
        while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0)
            text.append(buffer, n);
        pclose(pipe);
    }
    return text;
}

std::string Find(const std::string& text, const std::string& pattern)
{
    std::smatch match;
    std::regex re(pattern);
    return std::regex_search(text, match, re) ? match[1].str() : std::string("(missing)");
}

// The resource compiler writes a manifest as lines of "..." text, quotes doubled.
std::string DecodeRcLines(const std::string& block)
{
    std::string text;
    std::regex line(R"re(\n\s*"((?:[^"]|"")*)")re");
    for (std::sregex_iterator it(block.begin(), block.end(), line), last; it != last; ++it) {
        const std::string part = (*it)[1].str();
        for (size_t i = 0; i < part.size(); ++i) {
            if (part[i] == '"') {
                ++i;  // the second of a doubled quote
                text += '"';
            } else if (part[i] == '\\' && i + 1 < part.size()) {
                char escaped = part[++i];
                text += escaped == 'n' ? '\n' : escaped == 't' ? '\t' : escaped == 'r' ? '\r' : escaped;
            } else {
                text += part[i];
            }
        }
    }
    return text;
}

// The elements of an XML text in document order, "name attributes" each, the text of each
// element that holds nothing but text, and what makes the text ill-formed, if anything:
// Windows refuses to start a program whose manifest is.
struct XmlReading {
    std::vector<std::string> elements;
    std::map<std::string, std::string> texts;
    std::string problem;
};

XmlReading ReadXml(const std::string& xml)
{
    XmlReading read;
    std::vector<std::string> open;
    std::regex tag(R"re(<(/?)([A-Za-z][\w:.-]*)((?:\s+[\w:.-]+="[^"]*")*)\s*(/?)>)re");
    std::string::const_iterator from = xml.begin();
    if (xml.compare(0, 5, "<?xml") == 0)
        from += static_cast<long>(xml.find("?>") + 2);
    std::string::const_iterator lastTagEnd = from;
    for (std::sregex_iterator it(from, xml.end(), tag), last; it != last; ++it) {
        const std::smatch& m = *it;
        std::string name = m[2].str();
        std::string before(lastTagEnd, m[0].first);
        if (m[1].length() > 0) {
            if (open.empty() || open.back() != name) {
                read.problem = "</" + name + "> closes nothing open";
                return read;
            }
            if (std::regex_search(before, std::regex(R"re(\S)re")))
                read.texts[name] = before;
            open.pop_back();
        } else {
            read.elements.push_back(name + std::regex_replace(m[3].str(), std::regex(R"re(\s+)re"), " "));
            if (m[4].length() == 0)
                open.push_back(name);
        }
        lastTagEnd = m[0].second;
    }
    if (!open.empty())
        read.problem = "<" + open.back() + "> is never closed";
    return read;
}

std::string ControlLine(const std::string& textPart, int id, const char* cls, unsigned style, const Place& p)
{
    char line[256];
    std::snprintf(line, sizeof line, "CONTROL %s, %d, \"%s\", 0x%x, %d, %d, %d, %d", textPart.c_str(), id, cls, style,
                  p.x, p.y, p.width, p.height);
    return line;
}

class SaverResourcesTest : public testing::TestWithParam<SaverResources> {
protected:
    void SetUp() override
    {
        ASSERT_EQ(GetParam().tableProblem, "") << "the resource table lacks these values";
        program = std::string(SAVERS_DIST_DIR) + "/" + GetParam().name + ".scr";
        FILE* file = std::fopen(program.c_str(), "rb");
        ASSERT_NE(file, nullptr) << program << " is not built (./run --build)";
        std::fclose(file);
        rc = Decompile(program);
    }

    std::vector<std::string> DialogControls() const
    {
        std::vector<std::string> controls;
        std::regex re(R"re(\n  (CONTROL [^\n]*))re");
        size_t start = rc.find("2003 DIALOG");
        size_t end = rc.find("\nEND", start);
        std::string dialog = rc.substr(start, end - start);
        for (std::sregex_iterator it(dialog.begin(), dialog.end(), re), last; it != last; ++it)
            controls.push_back((*it)[1].str());
        return controls;
    }

    std::string program;
    std::string rc;
};

TEST_P(SaverResourcesTest, AboutBoxTemplateIsExactlyAsDesigned)
{
    const SaverResources& r = GetParam();
    EXPECT_EQ(Find(rc, R"re(\n(2003 DIALOG [^\n]*))re"),
              "2003 DIALOG 0, 0, " + std::to_string(r.dialogWidth) + ", " + std::to_string(r.dialogHeight));
    EXPECT_EQ(Find(rc, R"re(2003 DIALOG[^\n]*\nSTYLE ([^\n]*))re"), "0x80c808c0");
    EXPECT_EQ(DecodeRcString(Find(rc, R"re(\nCAPTION ([^\n]*))re")), r.title);
    EXPECT_EQ(Find(rc, R"re(\nFONT (\d+),)re"), "9");
    EXPECT_EQ(DecodeRcString(Find(rc, R"re(\nFONT \d+, ([^\n]*))re")), "ＭＳ Ｐゴシック");
    EXPECT_EQ(rc.find("\nEXSTYLE"), std::string::npos);
    EXPECT_EQ(rc.find("\nMENU"), std::string::npos);
    EXPECT_EQ(rc.find("\nCLASS"), std::string::npos);

    std::vector<std::string> controls = DialogControls();
    ASSERT_EQ(controls.size(), 4u);
    EXPECT_EQ(controls[0], ControlLine("\"OK\"", 1, "BUTTON", 0x50010001, {r.okX, r.okY, 50, 14}));
    EXPECT_EQ(controls[1], ControlLine(std::to_string(r.iconId), 65535, "STATIC", r.iconStyle, r.icon));
    EXPECT_EQ(controls[2], ControlLine("\"" + r.nameLine + "\"", 65535, "STATIC", 0x50020000, r.nameAt));
    // The notice's words are the maker's own; its place and style are fixed.
    std::string notice = controls[3];
    std::string tail = ControlLine("", 65535, "STATIC", 0x50020000, r.noticeAt).substr(std::string("CONTROL ").size());
    EXPECT_EQ(notice.compare(0, 9, "CONTROL \""), 0) << notice;
    EXPECT_GE(notice.size(), tail.size());
    EXPECT_EQ(notice.substr(notice.size() - tail.size()), tail);
}

TEST_P(SaverResourcesTest, CarriesOneSixteenColourIconUnderItsId)
{
    const SaverResources& r = GetParam();
    std::regex groups(R"re(\n\d+ 14 /\* RT_GROUP_ICON \*/)re");
    EXPECT_EQ(std::distance(std::sregex_iterator(rc.begin(), rc.end(), groups), std::sregex_iterator()), 1);
    size_t groupAt = rc.find("\n" + std::to_string(r.iconId) + " 14 /* RT_GROUP_ICON */");
    ASSERT_NE(groupAt, std::string::npos) << "no icon group " << r.iconId;
    std::string group = rc.substr(groupAt);
    EXPECT_EQ(Find(group, R"re(Has (\d+) elements)re"), "1");
    // 32 x 32, 16 colours, one plane, 4 bits per pixel.
    EXPECT_EQ(Find(group, R"re(\n\s*("[^"]*", \d+, \d+),)re"), R"re("\040\040\020\000", 1, 4)re");
}

TEST_P(SaverResourcesTest, VersionBlockIsOneOneZeroOneInJapanese)
{
    const SaverResources& r = GetParam();
    EXPECT_EQ(Find(rc, R"re(\n(LANGUAGE [^\n]*))re"), "LANGUAGE 17, 1");
    EXPECT_EQ(rc.find("LANGUAGE", rc.find("LANGUAGE") + 1), std::string::npos) << "every resource in 0x0411";
    EXPECT_EQ(Find(rc, R"re(FILEVERSION ([^\n]*))re"), "1, 1, 0, 1");
    EXPECT_EQ(Find(rc, R"re(PRODUCTVERSION ([^\n]*))re"), "1, 1, 0, 1");
    EXPECT_EQ(Find(rc, R"re(FILEFLAGSMASK ([^\n]*))re"), "0x3f");
    EXPECT_EQ(rc.find("FILEFLAGS "), std::string::npos) << "no flags";
    EXPECT_EQ(Find(rc, R"re(FILEOS ([^\n]*))re"), "0x40004");
    EXPECT_EQ(Find(rc, R"re(FILETYPE ([^\n]*))re"), "0x1");
    EXPECT_EQ(Find(rc, R"re(BLOCK "StringFileInfo"\s*BEGIN\s*BLOCK "([^"]*)")re"), "041104b0");
    EXPECT_EQ(Find(rc, R"re(VALUE "Translation", ([^\n]*))re"), "0x411, 1200");
    const std::pair<const char*, std::string> strings[] = {
        {"FileDescription", r.fileDescription}, {"InternalName", r.internalName},
        {"OriginalFilename", r.originalFilename}, {"ProductName", r.productName},
        {"FileVersion", "1, 1, 0, 1"},          {"ProductVersion", "1, 1, 0, 1"},
    };
    for (const auto& [key, value] : strings)
        EXPECT_EQ(Find(rc, std::string("VALUE \"") + key + R"re(", "([^"]*)")re"), value) << key;
}

// With display scaling, a program that does not declare itself DPI-aware is drawn at a virtual
// resolution and stretched, and its screen captures come back scaled down. System-aware is
// enough: a saver covers the primary screen. Nothing else may be declared, or the saver would
// change in other ways (a newer look of the About box's button, another way of being run).
TEST_P(SaverResourcesTest, ManifestDeclaresDpiAwarenessAndNothingElse)
{
    std::regex manifests(R"re(\n\d+ 24 /\* RT_MANIFEST \*/)re");
    EXPECT_EQ(std::distance(std::sregex_iterator(rc.begin(), rc.end(), manifests), std::sregex_iterator()), 1);
    size_t at = rc.find("\n1 24 /* RT_MANIFEST */");
    ASSERT_NE(at, std::string::npos) << "no manifest under id 1, the one the platform reads when the program starts";
    std::string manifest = DecodeRcLines(rc.substr(at, rc.find("\nEND", at) - at));

    EXPECT_EQ(manifest.compare(0, 5, "<?xml"), 0) << manifest;
    XmlReading xml = ReadXml(manifest);
    ASSERT_EQ(xml.problem, "") << manifest;
    const std::vector<std::string> expected = {
        R"(assembly xmlns="urn:schemas-microsoft-com:asm.v1" manifestVersion="1.0" )"
        R"(xmlns:asmv3="urn:schemas-microsoft-com:asm.v3")",
        "asmv3:application",
        R"(asmv3:windowsSettings xmlns="http://schemas.microsoft.com/SMI/2005/WindowsSettings")",
        "dpiAware",
    };
    EXPECT_EQ(xml.elements, expected);
    EXPECT_EQ(xml.texts["dpiAware"], "true");
}

INSTANTIATE_TEST_SUITE_P(Savers, SaverResourcesTest, testing::ValuesIn(Savers()),
                         [](const testing::TestParamInfo<SaverResources>& info) { return info.param.name; });

}  // namespace
