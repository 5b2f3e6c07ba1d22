// Tells a test what a user reads in the About box that is up: its title, and whether each
// line of text fits its control in the dialog's own font. Shows no window of its own.
//   about_probe SAVER.scr
// Prints, in UTF-8, one fact a line:
//   title TEXT                     the dialog's caption
//   font FAMILY HEIGHT             the font that serves the dialog's face here, its cell height
//   fits|cut W H in CW CH TEXT     a static text, the W x H it needs in the CW x CH it has
// or "none" when no About box is up.
#include <windows.h>

#include <cstdio>
#include <string>

static const int kAboutDialogId = 2003;

static std::string Utf8(const wchar_t* text)
{
    int size = WideCharToMultiByte(CP_UTF8, 0, text, -1, nullptr, 0, nullptr, nullptr);
    std::string bytes(size > 0 ? size - 1 : 0, '\0');
    if (size > 1)
        WideCharToMultiByte(CP_UTF8, 0, text, -1, &bytes[0], size, nullptr, nullptr);
    return bytes;
}

// A string or ordinal field of a dialog template: skipped, whatever its form.
static const WORD* SkipField(const WORD* field)
{
    if (*field == 0xFFFF)
        return field + 2;
    while (*field)
        ++field;
    return field + 1;
}

// The font the dialog manager makes from the saver's template (a classic DIALOG with
// DS_SETFONT): its point size, its face, the system's default character set.
static HFONT CreateTemplateFont(const char* saverPath)
{
    HMODULE saver = LoadLibraryExA(saverPath, nullptr, LOAD_LIBRARY_AS_DATAFILE);
    if (!saver)
        return nullptr;
    HFONT font = nullptr;
    HRSRC found = FindResourceW(saver, MAKEINTRESOURCEW(kAboutDialogId), MAKEINTRESOURCEW(5) /* RT_DIALOG */);
    const DLGTEMPLATE* dialog = found ? static_cast<const DLGTEMPLATE*>(LockResource(LoadResource(saver, found)))
                                      : nullptr;
    if (dialog && (dialog->style & DS_SETFONT)) {
        const WORD* field = reinterpret_cast<const WORD*>(dialog + 1);
        field = SkipField(SkipField(SkipField(field)));  // menu, class, caption
        WORD points = *field++;
        HDC screen = GetDC(nullptr);
        LOGFONTW look = {};
        look.lfHeight = -MulDiv(points, GetDeviceCaps(screen, LOGPIXELSY), 72);
        look.lfCharSet = DEFAULT_CHARSET;
        lstrcpynW(look.lfFaceName, reinterpret_cast<const wchar_t*>(field), LF_FACESIZE);
        ReleaseDC(nullptr, screen);
        font = CreateFontIndirectW(&look);
    }
    FreeLibrary(saver);
    return font;
}

// The family of the font that serves the face: a stand-in that the prefix names for the face
// goes by the face's own name, a font that the platform falls back on by its own.
static void ReportFont(HDC dc)
{
    UINT size = GetOutlineTextMetricsW(dc, 0, nullptr);
    std::string family = "(not an outline font)";
    TEXTMETRICW metrics;
    GetTextMetricsW(dc, &metrics);
    if (size) {
        std::string buffer(size, '\0');
        auto* outline = reinterpret_cast<OUTLINETEXTMETRICW*>(&buffer[0]);
        GetOutlineTextMetricsW(dc, size, outline);
        family = Utf8(reinterpret_cast<const wchar_t*>(&buffer[0] + reinterpret_cast<UINT_PTR>(outline->otmpFamilyName)));
    }
    std::printf("font %s %ld\n", family.c_str(), metrics.tmHeight);
}

// A static text control lays its text out as DrawText does with word breaks: what that
// needs beyond the control's client area is what the user does not see.
static BOOL CALLBACK ReportText(HWND control, LPARAM dcParam)
{
    wchar_t className[16] = L"";
    GetClassNameW(control, className, 16);
    LONG style = GetWindowLongW(control, GWL_STYLE);
    if (lstrcmpiW(className, L"Static") != 0 || (style & SS_TYPEMASK) != SS_LEFT)
        return TRUE;
    wchar_t text[256] = L"";
    GetWindowTextW(control, text, 256);
    RECT has;
    GetClientRect(control, &has);
    RECT needs = {0, 0, has.right, 0};
    UINT format = DT_CALCRECT | DT_WORDBREAK | DT_EXPANDTABS | ((style & SS_NOPREFIX) ? DT_NOPREFIX : 0);
    DrawTextW(reinterpret_cast<HDC>(dcParam), text, -1, &needs, format);
    bool fits = needs.right <= has.right && needs.bottom <= has.bottom;
    std::printf("%s %ld %ld in %ld %ld %s\n", fits ? "fits" : "cut", needs.right, needs.bottom, has.right,
                has.bottom, Utf8(text).c_str());
    return TRUE;
}

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: about_probe SAVER.scr\n");
        return 2;
    }
    HWND dialog = FindWindowW(L"#32770", nullptr);
    if (!dialog) {
        std::printf("none\n");
        return 1;
    }
    wchar_t title[256] = L"";
    GetWindowTextW(dialog, title, 256);
    std::printf("title %s\n", Utf8(title).c_str());

    HFONT font = CreateTemplateFont(argv[1]);
    if (!font) {
        std::printf("no font in the template of %s\n", argv[1]);
        return 1;
    }
    HDC dc = GetDC(nullptr);
    HFONT before = static_cast<HFONT>(SelectObject(dc, font));
    ReportFont(dc);
    EnumChildWindows(dialog, ReportText, reinterpret_cast<LPARAM>(dc));
    SelectObject(dc, before);
    ReleaseDC(nullptr, dc);
    DeleteObject(font);
    return 0;
}
