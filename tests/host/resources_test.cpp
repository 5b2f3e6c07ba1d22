// Reads each built saver's resources back (the MinGW resource compiler writes them out as
// .rc text) and compares them with what every saver must carry: the About box template laid
// out as the table below says, one 32 x 32 16-colour icon, and the version block, all in
// Japanese (0x0411), and the manifest that names the saver and declares it aware of the
// screen's DPI.
// The expected values are written out here, not read from the savers' own resource tables,
// so that a slip in a table reaches no saver unseen.
#include <gtest/gtest.h>

#include <algorithm>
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

struct Size {
    int width, height;
};

struct Point {
    int x, y;
};

struct SaverResources {
    const char* name;
    const char* title;  // UTF-8
    Size dialog;
    Point ok;
    int iconId;
    unsigned iconStyle;
    Place icon;
    const char* nameLine;
    Place nameAt;
    Place noticeAt;
    const char* fileDescription;
    const char* internalName;
    const char* originalFilename;
    const char* productName;
};

void PrintTo(const SaverResources& r, std::ostream* out)
{
    *out << r.name;
}

constexpr unsigned kPlainIcon = 0x50000003;   // WS_CHILD | WS_VISIBLE | SS_ICON
constexpr unsigned kBorderedIcon = 0x50800003;  // and WS_BORDER
constexpr unsigned kSunkenIcon = 0x50001003;    // and SS_SUNKEN

// Each saver as it was made: its About box's title, size, button, icon and name line with
// their places, where its notice lies, and its version block's names.
const SaverResources kSavers[] = {
    {"Planets", "PLANETS", {151, 77}, {50, 56}, 101, kPlainIcon, {19, 19, 18, 21}, "Planets ScreenSaver",
     {47, 21, 68, 8}, {47, 35, 74, 8}, "Planets ScreenSaver", "Planets", "Planets.scr", "Planets"},
    // The title is the half-width katakana word for "dialog".
    {"Railpane", "ﾀﾞｲｱﾛｸﾞ", {154, 77}, {52, 56}, 101, kBorderedIcon, {19, 17, 18, 20}, "Railpane ScreenSaver",
     {49, 17, 71, 8}, {49, 34, 74, 8}, "Railpane", "Railpane", "Railpane.scr", "Railpane"},
    {"Turn", "TURN", {155, 75}, {53, 54}, 101, kPlainIcon, {22, 21, 18, 21}, "Turn ScreenSaver", {54, 21, 84, 11},
     {54, 33, 74, 8}, "Turn", "Turn ScreenSaver", "ScreenSaver.Scr", "Turn"},
    {"Star", "STAR", {170, 75}, {59, 54}, 102, kPlainIcon, {20, 21, 18, 20}, "Star ScreenSaver", {54, 20, 52, 8},
     {54, 32, 74, 8}, "Star", "Star", "Star.Scr", "Star"},
    {"Snow", "SNOW", {167, 75}, {59, 54}, 101, kPlainIcon, {17, 19, 18, 21}, "Snow ScreenSaver", {46, 18, 55, 8},
     {46, 32, 74, 8}, "Snow", "Snow", "Snow.scr", "Snow"},
    {"Rain", "RAIN", {158, 77}, {53, 56}, 103, kPlainIcon, {19, 18, 18, 21}, "Rain ScreenSaver", {56, 17, 53, 8},
     {57, 36, 74, 8}, "Rain ScreenSaver", "Rain", "Rain.scr", "Rain"},
    {"Edge", "EDGE", {155, 71}, {52, 49}, 101, kSunkenIcon, {21, 15, 18, 20}, "Edge ScreenSaver", {55, 18, 75, 9},
     {55, 32, 74, 8}, "Edge", "Edge ScreenSaver", "Edge.scr", "Edge"},
    {"Emboss", "EMBOSS", {155, 71}, {52, 49}, 101, kSunkenIcon, {21, 15, 18, 20}, "Emboss ScreenSaver",
     {50, 15, 75, 9}, {51, 27, 74, 11}, "Emboss", "Emboss ScreenSaver", "Emboss.scr", "Emboss"},
    {"Sepia", "SEPIA", {162, 77}, {56, 56}, 101, kPlainIcon, {17, 18, 18, 20}, "Sepia ScreenSaver", {47, 19, 56, 8},
     {46, 35, 74, 8}, "Sepia ScreenSaver", "Sepia", "Sepia.scr", "Sepia"},
    {"Blur", "BLUR", {155, 81}, {53, 58}, 101, kPlainIcon, {19, 20, 18, 21}, "Blur ScreenSaver", {47, 19, 57, 8},
     {47, 35, 74, 8}, "Blur ScreenSaver", "Blur", "Blur.scr", "Blur"},
    {"Scale", "SCALE", {159, 69}, {55, 44}, 101, kPlainIcon, {19, 13, 18, 21}, "Scale ScreenSaver", {58, 15, 85, 11},
     {58, 28, 74, 8}, "Scale ScreenSaver", "Scale", "Scale.scr", "Scale"},
    {"Mosaic", "MOSAIC", {155, 71}, {52, 49}, 101, kSunkenIcon, {21, 15, 18, 21}, "Mosaic ScreenSaver",
     {55, 15, 75, 12}, {55, 31, 74, 8}, "Mosaic ScreenSaver", "Mosaic", "Mosaic.scr", "Mosaic"},
    {"Beamspot", "BEAMSPOT", {165, 75}, {57, 54}, 101, kPlainIcon, {21, 19, 18, 20}, "Beamspot ScreenSaver",
     {51, 19, 76, 8}, {50, 33, 74, 8}, "Beamspot", "Beamspot", "Beamspot.Scr", "Beamspot"},
    {"Overflip", "OVERFLIP", {167, 77}, {59, 56}, 101, kPlainIcon, {19, 18, 18, 20}, "Overflip ScreenSaver",
     {51, 19, 76, 8}, {51, 36, 74, 8}, "Overflip ScreenSaver", "Overflip", "Overflip.scr", "Overflip"},
    {"Scroll", "SCROLL", {143, 73}, {45, 50}, 101, kPlainIcon, {15, 14, 18, 21}, "Scroll ScreenSaver",
     {52, 17, 66, 11}, {52, 29, 74, 8}, "Scroll ScreenSaver", "Scroll", "Scroll.Scr", "Scroll"},
};

// The maker's own words, the same in every saver: the About box's notice and the version
// block's strings that no saver has of its own.
const char kNotice[] = "Free to copy and share";
const char kCompanyName[] = "Savers";
const char kVersionText[] = "1, 1, 0, 1";
const char kVersionDotted[] = "1.1.0.1";

// The savers of the list, which the build makes.
std::vector<std::string> ListedSavers()
{
    std::vector<std::string> names;
    std::ifstream list(std::string(SAVERS_SOURCE_DIR) + "/savers.list");
    std::string line;
    while (std::getline(list, line)) {
        std::istringstream fields(line);
        std::string name, folder;
        if (line.empty() || line[0] == '#' || !(fields >> name >> folder))
            continue;
        names.push_back(name);
    }
    return names;
}

// A saver added to the list without a row here would be checked by nothing.
TEST(SaverResourcesTable, HoldsEverySaverOfTheList)
{
    std::vector<std::string> listed = ListedSavers(), tabled;
    for (const SaverResources& r : kSavers)
        tabled.push_back(r.name);
    std::sort(listed.begin(), listed.end());
    std::sort(tabled.begin(), tabled.end());
    EXPECT_EQ(tabled, listed);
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
        program = std::string(SAVERS_DIST_DIR) + "/" + GetParam().name + ".scr";
        FILE* file = std::fopen(program.c_str(), "rb");
        ASSERT_NE(file, nullptr) << program << " is not built (./run --build)";
        std::fclose(file);
        rc = Decompile(program);
    }

    // The lines between BEGIN and END of the first block whose heading matches HEADING (a block
    // without blocks inside), without their indent: all of them, so that one too many shows too.
    std::vector<std::string> BlockLines(const std::string& heading) const
    {
        std::smatch match;
        if (!std::regex_search(rc, match, std::regex(heading)))
            return {"(no block " + heading + ")"};
        std::istringstream block(rc.substr(static_cast<size_t>(match.position(0))));
        auto trimmed = [](const std::string& line) {
            size_t from = line.find_first_not_of(" \t");
            return from == std::string::npos ? std::string() : line.substr(from);
        };
        std::vector<std::string> lines;
        std::string line;
        while (std::getline(block, line) && trimmed(line) != "BEGIN") {
        }
        while (std::getline(block, line) && trimmed(line) != "END")
            lines.push_back(trimmed(line));
        return lines;
    }

    std::string program;
    std::string rc;
};

TEST_P(SaverResourcesTest, AboutBoxTemplateIsExactlyAsDesigned)
{
    const SaverResources& r = GetParam();
    EXPECT_EQ(Find(rc, R"re(\n(2003 DIALOG [^\n]*))re"),
              "2003 DIALOG 0, 0, " + std::to_string(r.dialog.width) + ", " + std::to_string(r.dialog.height));
    EXPECT_EQ(Find(rc, R"re(2003 DIALOG[^\n]*\nSTYLE ([^\n]*))re"), "0x80c808c0");
    EXPECT_EQ(DecodeRcString(Find(rc, R"re(\nCAPTION ([^\n]*))re")), r.title);
    EXPECT_EQ(Find(rc, R"re(\nFONT (\d+),)re"), "9");
    EXPECT_EQ(DecodeRcString(Find(rc, R"re(\nFONT \d+, ([^\n]*))re")), "ＭＳ Ｐゴシック");
    EXPECT_EQ(rc.find("\nEXSTYLE"), std::string::npos);
    EXPECT_EQ(rc.find("\nMENU"), std::string::npos);
    EXPECT_EQ(rc.find("\nCLASS"), std::string::npos);

    const std::vector<std::string> controls = {
        ControlLine("\"OK\"", 1, "BUTTON", 0x50010001, {r.ok.x, r.ok.y, 50, 14}),
        ControlLine(std::to_string(r.iconId), 65535, "STATIC", r.iconStyle, r.icon),
        ControlLine(std::string("\"") + r.nameLine + "\"", 65535, "STATIC", 0x50020000, r.nameAt),
        ControlLine(std::string("\"") + kNotice + "\"", 65535, "STATIC", 0x50020000, r.noticeAt),
    };
    EXPECT_EQ(BlockLines(R"re(\n2003 DIALOG )re"), controls);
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
    EXPECT_EQ(Find(rc, R"re(FILEVERSION ([^\n]*))re"), kVersionText);
    EXPECT_EQ(Find(rc, R"re(PRODUCTVERSION ([^\n]*))re"), kVersionText);
    EXPECT_EQ(Find(rc, R"re(FILEFLAGSMASK ([^\n]*))re"), "0x3f");
    EXPECT_EQ(rc.find("FILEFLAGS "), std::string::npos) << "no flags";
    EXPECT_EQ(Find(rc, R"re(FILEOS ([^\n]*))re"), "0x40004");
    EXPECT_EQ(Find(rc, R"re(FILETYPE ([^\n]*))re"), "0x1");
    EXPECT_EQ(Find(rc, R"re(BLOCK "StringFileInfo"\s*BEGIN\s*BLOCK "([^"]*)")re"), "041104b0");
    EXPECT_EQ(Find(rc, R"re(VALUE "Translation", ([^\n]*))re"), "0x411, 1200");
    // The order of the strings means nothing; each one and no other does.
    std::vector<std::string> strings = BlockLines(R"re(\n *BLOCK "041104b0")re");
    std::sort(strings.begin(), strings.end());
    auto value = [](const char* key, const std::string& text) {
        return std::string("VALUE \"") + key + "\", \"" + text + "\"";
    };
    const std::vector<std::string> expected = {
        value("CompanyName", kCompanyName),
        value("FileDescription", r.fileDescription),
        value("FileVersion", kVersionText),
        value("InternalName", r.internalName),
        value("LegalCopyright", kNotice),
        value("OriginalFilename", r.originalFilename),
        value("ProductName", r.productName),
        value("ProductVersion", kVersionText),
    };
    EXPECT_EQ(strings, expected);
}

// With display scaling, a program that does not declare itself DPI-aware is drawn at a virtual
// resolution and stretched, and its screen captures come back scaled down. Per monitor: over
// monitors of different scales each pane covers its monitor pixel for pixel; Windows 10 reads
// dpiAwareness (PerMonitorV2 from 1703, PerMonitor before), 8.1 "true/pm" in dpiAware, Vista to
// 8 read that as system-aware. Nothing else may be declared, or the saver would change in other
// ways (a newer look of the About box's button, another way of being run).
// The platform's documentation requires an application manifest to name its program first
// (assemblyIdentity), and Windows XP, whose reading of manifests is the strictest, may refuse
// one that does not.
TEST_P(SaverResourcesTest, ManifestNamesTheSaverAndDeclaresDpiAwarenessAndNothingElse)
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
        std::string(R"(assemblyIdentity type="win32" name=")") + GetParam().name + R"(" version=")" +
            kVersionDotted + R"(" processorArchitecture="x86")",
        "asmv3:application",
        R"(asmv3:windowsSettings xmlns="http://schemas.microsoft.com/SMI/2005/WindowsSettings")",
        "dpiAware",
        R"(dpiAwareness xmlns="http://schemas.microsoft.com/SMI/2016/WindowsSettings")",
    };
    EXPECT_EQ(xml.elements, expected);
    EXPECT_EQ(xml.texts["dpiAware"], "true/pm");
    EXPECT_EQ(xml.texts["dpiAwareness"], "PerMonitorV2, PerMonitor");
}

INSTANTIATE_TEST_SUITE_P(Savers, SaverResourcesTest, testing::ValuesIn(kSavers),
                         [](const testing::TestParamInfo<SaverResources>& info) { return info.param.name; });

}  // namespace
