#include "users_desktop.h"

#include <ocidl.h>
#include <olectl.h>

#include "wallpaper_layout.h"

namespace {

typedef HDESK(WINAPI* GetThreadDesktopProc)(DWORD);
typedef BOOL(WINAPI* GetUserObjectInformationAProc)(HANDLE, int, PVOID, DWORD, LPDWORD);
typedef HRESULT(WINAPI* CoInitializeProc)(LPVOID);
typedef void(WINAPI* CoUninitializeProc)();
typedef HRESULT(WINAPI* CreateStreamOnHGlobalProc)(HGLOBAL, BOOL, LPSTREAM*);
typedef HRESULT(WINAPI* OleLoadPictureProc)(LPSTREAM, LONG, BOOL, REFIID, LPVOID*);

// IPicture's interface identifier, {7BF80980-BF32-101A-8BBB-00AA00300CAB}.
const IID kPictureInterface = {0x7BF80980, 0xBF32, 0x101A, {0x8B, 0xBB, 0x00, 0xAA, 0x00, 0x30, 0x0C, 0xAB}};

template <typename Proc>
Proc Lookup(HMODULE module, const char* name)
{
    return module ? reinterpret_cast<Proc>(reinterpret_cast<void*>(GetProcAddress(module, name))) : nullptr;
}

// A wallpaper as a bitmap, whichever way it was read; Free gives back what reading it took.
struct Wallpaper {
    HBITMAP bitmap = nullptr;  // owned by PICTURE where that is set
    int width = 0;
    int height = 0;
    IPicture* picture = nullptr;
    HMODULE ole32 = nullptr;
    HMODULE oleaut32 = nullptr;
    bool comStarted = false;

    void Free()
    {
        if (picture)
            picture->Release();
        else if (bitmap)
            DeleteObject(bitmap);
        if (comStarted)
            Lookup<CoUninitializeProc>(ole32, "CoUninitialize")();
        if (oleaut32)
            FreeLibrary(oleaut32);
        if (ole32)
            FreeLibrary(ole32);
        *this = Wallpaper();
    }
};

bool TakeSize(Wallpaper& wallpaper)
{
    BITMAP info;
    if (!wallpaper.bitmap || !GetObjectA(wallpaper.bitmap, sizeof info, &info) || info.bmWidth <= 0 ||
        info.bmHeight == 0)
        return false;
    wallpaper.width = info.bmWidth;
    wallpaper.height = info.bmHeight < 0 ? -info.bmHeight : info.bmHeight;
    return true;
}

// PATH's bytes in movable global memory, as a stream reads them; null when it cannot be read.
HGLOBAL ReadWholeFile(const char* path, DWORD& size)
{
    HANDLE file = CreateFileA(path, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return nullptr;
    size = GetFileSize(file, nullptr);
    HGLOBAL memory = size != INVALID_FILE_SIZE && size > 0 ? GlobalAlloc(GMEM_MOVEABLE, size) : nullptr;
    DWORD read = 0;
    if (memory) {
        void* bytes = GlobalLock(memory);
        const BOOL ok = bytes && ReadFile(file, bytes, size, &read, nullptr) && read == size;
        GlobalUnlock(memory);
        if (!ok) {
            GlobalFree(memory);
            memory = nullptr;
        }
    }
    CloseHandle(file);
    return memory;
}

// A picture the system's picture loader reads (a JPEG, a GIF, a bitmap), with the system's
// own modules, which a saver loads only here.
bool LoadWithPictureLoader(const char* path, Wallpaper& wallpaper)
{
    wallpaper.ole32 = LoadLibraryA("OLE32.DLL");
    wallpaper.oleaut32 = LoadLibraryA("OLEAUT32.DLL");
    const CoInitializeProc coInitialize = Lookup<CoInitializeProc>(wallpaper.ole32, "CoInitialize");
    const CreateStreamOnHGlobalProc createStream =
        Lookup<CreateStreamOnHGlobalProc>(wallpaper.ole32, "CreateStreamOnHGlobal");
    const OleLoadPictureProc loadPicture = Lookup<OleLoadPictureProc>(wallpaper.oleaut32, "OleLoadPicture");
    if (!coInitialize || !createStream || !loadPicture || !Lookup<CoUninitializeProc>(wallpaper.ole32, "CoUninitialize"))
        return false;
    wallpaper.comStarted = SUCCEEDED(coInitialize(nullptr));
    DWORD size = 0;
    HGLOBAL memory = ReadWholeFile(path, size);
    IStream* stream = nullptr;
    if (!memory)
        return false;
    if (FAILED(createStream(memory, TRUE, &stream))) {
        GlobalFree(memory);
        return false;
    }
    void* loaded = nullptr;
    if (SUCCEEDED(loadPicture(stream, static_cast<LONG>(size), FALSE, kPictureInterface, &loaded)))
        wallpaper.picture = static_cast<IPicture*>(loaded);
    stream->Release();
    SHORT type = PICTYPE_NONE;
    OLE_HANDLE handle = 0;
    if (!wallpaper.picture || FAILED(wallpaper.picture->get_Type(&type)) || type != PICTYPE_BITMAP ||
        FAILED(wallpaper.picture->get_Handle(&handle)))
        return false;
    wallpaper.bitmap = reinterpret_cast<HBITMAP>(static_cast<UINT_PTR>(handle));
    return TakeSize(wallpaper);
}

// The picture at PATH: a bitmap file as the platform loads one, anything else through the
// system's picture loader.
bool LoadPicture(const char* path, Wallpaper& wallpaper)
{
    if (!path[0])
        return false;
    wallpaper.bitmap = static_cast<HBITMAP>(LoadImageA(nullptr, path, IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE | LR_CREATEDIBSECTION));
    if (wallpaper.bitmap && TakeSize(wallpaper))
        return true;
    wallpaper.Free();
    if (LoadWithPictureLoader(path, wallpaper))
        return true;
    wallpaper.Free();
    return false;
}

// The wallpaper the desktop shows: the file the settings name; where that cannot be read (a
// picture the system turned into another format), the copy Windows 7 and later show,
// TranscodedWallpaper among the user's themes. No wallpaper set: none.
bool LoadWallpaper(Wallpaper& wallpaper)
{
    char path[MAX_PATH] = "";
    if (!SystemParametersInfoA(SPI_GETDESKWALLPAPER, sizeof path, path, 0) || !path[0])
        return false;
    if (LoadPicture(path, wallpaper))
        return true;
    const char kTranscoded[] = "\\Microsoft\\Windows\\Themes\\TranscodedWallpaper";
    const DWORD length = GetEnvironmentVariableA("APPDATA", path, sizeof path);
    if (length == 0 || length + sizeof kTranscoded > sizeof path)
        return false;
    lstrcatA(path, kTranscoded);
    return LoadPicture(path, wallpaper);
}

// A value of the desktop's settings as text, cut to CAPACITY - 1 characters; empty when it is
// not there.
void ReadDesktopSetting(const char* name, char* value, DWORD capacity)
{
    value[0] = 0;
    HKEY key;
    if (RegOpenKeyA(HKEY_CURRENT_USER, "Control Panel\\Desktop", &key) != ERROR_SUCCESS)
        return;
    DWORD type = 0;
    DWORD size = capacity - 1;
    if (RegQueryValueExA(key, name, nullptr, &type, reinterpret_cast<BYTE*>(value), &size) != ERROR_SUCCESS ||
        type != REG_SZ)
        size = 0;
    value[size] = 0;
    RegCloseKey(key);
}

WallpaperStyle UsersWallpaperStyle()
{
    char style[16];
    char tile[16];
    ReadDesktopSetting("WallpaperStyle", style, sizeof style);
    ReadDesktopSetting("TileWallpaper", tile, sizeof tile);
    return WallpaperStyleOf(style, tile);
}

}  // namespace

bool OnADesktopOfItsOwn()
{
    HMODULE user32 = GetModuleHandleA("USER32.DLL");
    const GetThreadDesktopProc threadDesktop = Lookup<GetThreadDesktopProc>(user32, "GetThreadDesktop");
    const GetUserObjectInformationAProc objectInformation =
        Lookup<GetUserObjectInformationAProc>(user32, "GetUserObjectInformationA");
    if (!threadDesktop || !objectInformation)
        return false;
    HDESK desktop = threadDesktop(GetCurrentThreadId());
    char name[64];
    DWORD needed = 0;
    if (!desktop || !objectInformation(desktop, UOI_NAME, name, sizeof name, &needed))
        return false;
    return lstrcmpiA(name, "Default") != 0;
}

void DrawUsersDesktop(HDC dc, int left, int top, int width, int height)
{
    const RECT all = {0, 0, width, height};
    HBRUSH colour = CreateSolidBrush(GetSysColor(COLOR_DESKTOP));
    FillRect(dc, &all, colour);
    DeleteObject(colour);

    Wallpaper wallpaper;
    if (!LoadWallpaper(wallpaper))
        return;
    const ScreenRect monitor = {left, top, left + width, top + height};
    const int virtualLeft = GetSystemMetrics(SM_XVIRTUALSCREEN);
    const int virtualTop = GetSystemMetrics(SM_YVIRTUALSCREEN);
    const ScreenRect virtualScreen = {virtualLeft, virtualTop, virtualLeft + GetSystemMetrics(SM_CXVIRTUALSCREEN),
                                      virtualTop + GetSystemMetrics(SM_CYVIRTUALSCREEN)};
    const WallpaperPlacement placed =
        PlaceWallpaper(UsersWallpaperStyle(), wallpaper.width, wallpaper.height, monitor, virtualScreen);
    const ScreenRect& at = placed.picture;
    const int w = at.right - at.left;
    const int h = at.bottom - at.top;

    HDC pictureDC = CreateCompatibleDC(dc);
    HGDIOBJ previousBitmap = SelectObject(pictureDC, wallpaper.bitmap);
    if (placed.tiled) {
        for (int y = at.top; y < height; y += h) {
            for (int x = at.left; x < width; x += w)
                BitBlt(dc, x, y, w, h, pictureDC, 0, 0, SRCCOPY);
        }
    } else if (w == wallpaper.width && h == wallpaper.height) {
        BitBlt(dc, at.left, at.top, w, h, pictureDC, 0, 0, SRCCOPY);
    } else if (w > 0 && h > 0) {
        // Each pixel of the scaled picture is the source pixel it falls on: the same on every
        // Windows, where the desktop's own filter is each version's.
        const int previousMode = SetStretchBltMode(dc, COLORONCOLOR);
        StretchBlt(dc, at.left, at.top, w, h, pictureDC, 0, 0, wallpaper.width, wallpaper.height, SRCCOPY);
        SetStretchBltMode(dc, previousMode);
    }
    SelectObject(pictureDC, previousBitmap);
    DeleteDC(pictureDC);
    wallpaper.Free();
}
