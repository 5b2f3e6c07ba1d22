/*
 * Keeps a running record of the device contexts and GDI objects a test program obtains, creates,
 * releases and deletes, by pointing its USER32 and GDI32 imports at counting wrappers. Each
 * wrapper calls the real function through a pointer that Install fills from the import slot, then
 * notes the result in shared maps of DCs and objects, a list of fault lines and a tally. The DC
 * map remembers what each DC held when first seen, so giving it back with anything else selected
 * is a fault. The object map lets DeleteObject tell our objects from stock or unknown handles.
 */
#include "gdi_count.h"

#include "import_patch.h"

#include <cstdio>
#include <cstring>
#include <map>

// Sums the per-kind creation counts without subtracting deletions, so this is how many were made,
// not how many are alive.
int GdiTally::CreatedTotal() const
{
    int total = 0;
    for (int count : created)
        total += count;
    return total;
}

namespace {

// Indexed by the GdiKind value, so the order must match the enum's.
const char* const kKindNames[kGdiKindCount] = {"pen", "brush", "bitmap", "region", "font", "palette"};

// What a device context has selected when we receive it; it must hold the same when given back.
const UINT kSelectableTypes[] = {OBJ_PEN, OBJ_BRUSH, OBJ_FONT, OBJ_BITMAP, OBJ_PAL};
// Parallel to kSelectableTypes, naming each entry in fault lines.
const char* const kSelectableNames[] = {"pen", "brush", "font", "bitmap", "palette"};
constexpr int kSelectableCount = 5;

// One record per DC handle. A window DC's record stays after its last release, so a later GetDC on
// the same handle is compared with the first snapshot.
struct DcRecord {
    int held = 0;          // acquisitions not yet given back; a class DC can be fetched twice
    bool created = false;  // a DC of our own (CreateCompatibleDC, CreateDCA): DeleteDC ends it
    HGDIOBJ received[kSelectableCount] = {};  // what it held when first seen
};

struct ObjectRecord {
    GdiKind kind;
    const char* creator;
};

// Keyed by handle and cleared only by Reset, apart from the erases in NoteReceived,
// CountingDeleteDC and CountingDeleteObject.
std::map<HDC, DcRecord> dcs;
std::map<HGDIOBJ, ObjectRecord> objects;
std::vector<std::string> faults;
// Counts since the last Reset or TakeTally; the maps above are the live state and outlast
// TakeTally.
GdiTally tally;

std::string Hex(const void* handle)
{
    char text[24];
    snprintf(text, sizeof text, "%p", handle);
    return text;
}

void Fault(const std::string& what)
{
    faults.push_back(what);
}

bool IsStockObject(HGDIOBJ object)
{
    // Stock handles are fixed for the process; the range covers every index the platform knows.
    for (int index = 0; index < 32; ++index) {
        if (GetStockObject(index) == object)
            return true;
    }
    return false;
}

void NoteReceived(HDC dc, bool created)
{
    // A failed call returns null and is neither counted nor tracked.
    if (!dc)
        return;
    ++tally.dcsObtained;
    auto found = dcs.find(dc);
    // A new DC of our own may carry the handle of a window DC that has gone with its window.
    if (found != dcs.end() && created && found->second.held == 0) {
        // Dropping the stale record gives the new DC a fresh snapshot and its own created flag. A
        // record still held is kept, so a repeated handle only raises its count.
        dcs.erase(found);
        found = dcs.end();
    }
    if (found == dcs.end()) {
        // A class DC keeps what is selected into it from one GetDC to the next, so what it held
        // when first seen is what it must hold whenever it is given back.
        DcRecord record;
        record.created = created;
        for (int i = 0; i < kSelectableCount; ++i)
            record.received[i] = GetCurrentObject(dc, kSelectableTypes[i]);
        found = dcs.emplace(dc, record).first;
    }
    // Every acquisition, new or repeated, raises the hold: a class DC fetched twice reaches 2 and
    // needs two releases.
    ++found->second.held;
}

void CheckSelectionsBack(HDC dc, const DcRecord& record, const char* how)
{
    // Compares all five selectable types against the snapshot, and each mismatch becomes its own
    // fault line.
    for (int i = 0; i < kSelectableCount; ++i) {
        HGDIOBJ now = GetCurrentObject(dc, kSelectableTypes[i]);
        if (now != record.received[i]) {
            Fault(std::string(how) + " of DC " + Hex(dc) + " with " + kSelectableNames[i] + " " + Hex(now) +
                  " selected instead of its own " + Hex(record.received[i]));
        }
    }
}

// A window DC given back with ReleaseDC or EndPaint.
void NoteGivenBack(HDC dc, const char* how)
{
    auto found = dcs.find(dc);
    // This covers unknown handles and a second release of a DC already brought to zero; neither
    // changes the tally.
    if (found == dcs.end() || found->second.held == 0) {
        Fault(std::string(how) + " of DC " + Hex(dc) + ", which is not held");
        return;
    }
    // A DC we created but gave back as a window DC is faulted and left held, so it also shows as
    // still held at the end.
    if (found->second.created) {
        Fault(std::string(how) + " of DC " + Hex(dc) + ", which must be deleted with DeleteDC");
        return;
    }
    ++tally.dcsReleased;
    // Only the last release checks selections. With held at 2, the first ReleaseDC brings it to 1
    // and checks nothing; the second brings it to 0 and compares against the snapshot.
    if (--found->second.held == 0)
        CheckSelectionsBack(dc, found->second, how);
}

void NoteCreated(HGDIOBJ object, GdiKind kind, const char* creator)
{
    // A failed creation returns null and is not counted.
    if (!object)
        return;
    ++tally.created[static_cast<int>(kind)];
    // This assigns rather than inserts, so a handle the platform reuses after a deletion takes the
    // new kind and creator.
    objects[object] = {kind, creator};
}

// Where the object is still selected, if anywhere, in a DC that still exists.
HDC DcSelecting(HGDIOBJ object)
{
    UINT type = GetObjectType(object);
    // GetCurrentObject has no extended-pen type, so an extended pen is looked up as a pen.
    if (type == OBJ_EXTPEN)
        type = OBJ_PEN;
    for (const auto& entry : dcs) {
        HDC dc = entry.first;
        // A window DC's record outlives its window. GetObjectType returning 0 marks a handle that
        // no longer names a DC, and such a handle is skipped.
        if (GetObjectType(dc) != 0 && GetCurrentObject(dc, type) == object)
            return dc;
    }
    return nullptr;
}

// --- the stand-ins ------------------------------------------------------------------------

// Each stand-in calls the function its import slot held before.
#define REAL(name) decltype(&::name) real##name

// Each pointer starts null and is set by Install from the import slot it replaces.
REAL(GetDC);
REAL(GetDCEx);
REAL(GetWindowDC);
REAL(ReleaseDC);
REAL(BeginPaint);
REAL(EndPaint);
REAL(CreateCompatibleDC);
REAL(CreateDCA);
REAL(DeleteDC);
REAL(SelectObject);
REAL(DeleteObject);

HDC WINAPI CountingGetDC(HWND window)
{
    HDC dc = realGetDC(window);
    NoteReceived(dc, false);
    return dc;
}

HDC WINAPI CountingGetDCEx(HWND window, HRGN clip, DWORD flags)
{
    HDC dc = realGetDCEx(window, clip, flags);
    NoteReceived(dc, false);
    return dc;
}

HDC WINAPI CountingGetWindowDC(HWND window)
{
    HDC dc = realGetWindowDC(window);
    NoteReceived(dc, false);
    return dc;
}

int WINAPI CountingReleaseDC(HWND window, HDC dc)
{
    // Noted before the real call, so the selections are read while the DC is still ours.
    NoteGivenBack(dc, "ReleaseDC");
    return realReleaseDC(window, dc);
}

HDC WINAPI CountingBeginPaint(HWND window, PAINTSTRUCT* paint)
{
    HDC dc = realBeginPaint(window, paint);
    NoteReceived(dc, false);
    return dc;
}

BOOL WINAPI CountingEndPaint(HWND window, const PAINTSTRUCT* paint)
{
    // The DC comes from the PAINTSTRUCT that BeginPaint filled.
    NoteGivenBack(paint->hdc, "EndPaint");
    return realEndPaint(window, paint);
}

HDC WINAPI CountingCreateCompatibleDC(HDC model)
{
    HDC dc = realCreateCompatibleDC(model);
    NoteReceived(dc, true);
    return dc;
}

HDC WINAPI CountingCreateDCA(LPCSTR driver, LPCSTR device, LPCSTR port, const DEVMODEA* mode)
{
    HDC dc = realCreateDCA(driver, device, port, mode);
    NoteReceived(dc, true);
    return dc;
}

BOOL WINAPI CountingDeleteDC(HDC dc)
{
    // As with ReleaseDC, the checks and the snapshot comparison run before the real delete makes
    // the handle unreadable. A faulted call still reaches the platform.
    auto found = dcs.find(dc);
    if (found == dcs.end() || found->second.held == 0)
        Fault("DeleteDC of DC " + Hex(dc) + ", which is not held");
    else if (!found->second.created)
        Fault("DeleteDC of window DC " + Hex(dc) + ", which must be given back with ReleaseDC");
    else {
        ++tally.dcsReleased;
        CheckSelectionsBack(dc, found->second, "DeleteDC");
        // Only DCs we created leave the map; a window DC's record stays for its next acquisition.
        dcs.erase(found);
    }
    return realDeleteDC(dc);
}

HGDIOBJ WINAPI CountingSelectObject(HDC dc, HGDIOBJ object)
{
    // The previous object is returned unchanged whether or not the call is faulted.
    HGDIOBJ previous = realSelectObject(dc, object);
    // A region is copied, not selected: its answer is the region's complexity.
    if (!previous || previous == HGDI_ERROR)
        Fault("SelectObject of " + Hex(object) + " into DC " + Hex(dc) + " failed");
    return previous;
}

BOOL WINAPI CountingDeleteObject(HGDIOBJ object)
{
    auto found = objects.find(object);
    // Stock objects are never among ours, so the search through them waits for an unknown one.
    if (found == objects.end() && IsStockObject(object)) {
        Fault("DeleteObject of stock object " + Hex(object));
    } else if (found == objects.end()) {
        Fault("DeleteObject of " + Hex(object) + ", which is not a live object of ours");
    } else if (HDC dc = DcSelecting(object)) {
        Fault(std::string("DeleteObject of ") + kKindNames[static_cast<int>(found->second.kind)] + " " +
              Hex(object) + " (" + found->second.creator + ") while selected into DC " + Hex(dc));
    }
    BOOL deleted = realDeleteObject(object);
    // An object the platform would not delete is still alive.
    if (deleted && found != objects.end()) {
        ++tally.deleted;
        objects.erase(found);
    }
    return deleted;
}

// Creators: each passes its arguments through and notes the new object under its kind.
#define CREATOR(type, name, kind, params, args)         \
    REAL(name);                                         \
    type WINAPI Counting##name params                   \
    {                                                   \
        type object = real##name args;                  \
        NoteCreated(object, GdiKind::kind, #name);      \
        return object;                                  \
    }

// Each line defines realName and CountingName; the quoted name becomes the creator shown in leak
// and fault lines.
CREATOR(HPEN, CreatePen, Pen, (int style, int width, COLORREF colour), (style, width, colour))
CREATOR(HPEN, CreatePenIndirect, Pen, (const LOGPEN* pen), (pen))
CREATOR(HPEN, ExtCreatePen, Pen,
        (DWORD style, DWORD width, const LOGBRUSH* brush, DWORD count, const DWORD* dashes),
        (style, width, brush, count, dashes))
CREATOR(HBRUSH, CreateSolidBrush, Brush, (COLORREF colour), (colour))
CREATOR(HBRUSH, CreateHatchBrush, Brush, (int hatch, COLORREF colour), (hatch, colour))
CREATOR(HBRUSH, CreatePatternBrush, Brush, (HBITMAP pattern), (pattern))
CREATOR(HBRUSH, CreateBrushIndirect, Brush, (const LOGBRUSH* brush), (brush))
CREATOR(HBRUSH, CreateDIBPatternBrushPt, Brush, (const VOID* pattern, UINT usage), (pattern, usage))
CREATOR(HBITMAP, CreateCompatibleBitmap, Bitmap, (HDC dc, int width, int height), (dc, width, height))
CREATOR(HBITMAP, CreateBitmap, Bitmap, (int width, int height, UINT planes, UINT bits, const VOID* data),
        (width, height, planes, bits, data))
CREATOR(HBITMAP, CreateBitmapIndirect, Bitmap, (const BITMAP* bitmap), (bitmap))
CREATOR(HBITMAP, CreateDIBSection, Bitmap,
        (HDC dc, const BITMAPINFO* info, UINT usage, VOID** bits, HANDLE section, DWORD offset),
        (dc, info, usage, bits, section, offset))
CREATOR(HBITMAP, CreateDIBitmap, Bitmap,
        (HDC dc, const BITMAPINFOHEADER* header, DWORD init, const VOID* bits, const BITMAPINFO* info, UINT usage),
        (dc, header, init, bits, info, usage))
CREATOR(HBITMAP, CreateDiscardableBitmap, Bitmap, (HDC dc, int width, int height), (dc, width, height))
CREATOR(HRGN, CreateEllipticRgn, Region, (int left, int top, int right, int bottom), (left, top, right, bottom))
CREATOR(HRGN, CreateEllipticRgnIndirect, Region, (const RECT* box), (box))
CREATOR(HRGN, CreateRectRgn, Region, (int left, int top, int right, int bottom), (left, top, right, bottom))
CREATOR(HRGN, CreateRectRgnIndirect, Region, (const RECT* box), (box))
CREATOR(HRGN, CreateRoundRectRgn, Region, (int left, int top, int right, int bottom, int width, int height),
        (left, top, right, bottom, width, height))
CREATOR(HRGN, CreatePolygonRgn, Region, (const POINT* points, int count, int mode), (points, count, mode))
CREATOR(HRGN, ExtCreateRegion, Region, (const XFORM* transform, DWORD size, const RGNDATA* data),
        (transform, size, data))
CREATOR(HFONT, CreateFontIndirectA, Font, (const LOGFONTA* font), (font))
CREATOR(HPALETTE, CreatePalette, Palette, (const LOGPALETTE* palette), (palette))

struct Hook {
    // The name looked up in the program's import table.
    const char* name;
    void* standIn;
    // Filled with the slot's previous function when the replacement succeeds.
    void** real;
};

#define HOOK(name) {#name, reinterpret_cast<void*>(Counting##name), reinterpret_cast<void**>(&real##name)}

const Hook kHooks[] = {
    HOOK(GetDC),
    HOOK(GetDCEx),
    HOOK(GetWindowDC),
    HOOK(ReleaseDC),
    HOOK(BeginPaint),
    HOOK(EndPaint),
    HOOK(CreateCompatibleDC),
    HOOK(CreateDCA),
    HOOK(DeleteDC),
    HOOK(SelectObject),
    HOOK(DeleteObject),
    HOOK(CreatePen),
    HOOK(CreatePenIndirect),
    HOOK(ExtCreatePen),
    HOOK(CreateSolidBrush),
    HOOK(CreateHatchBrush),
    HOOK(CreatePatternBrush),
    HOOK(CreateBrushIndirect),
    HOOK(CreateDIBPatternBrushPt),
    HOOK(CreateCompatibleBitmap),
    HOOK(CreateBitmap),
    HOOK(CreateBitmapIndirect),
    HOOK(CreateDIBSection),
    HOOK(CreateDIBitmap),
    HOOK(CreateDiscardableBitmap),
    HOOK(CreateEllipticRgn),
    HOOK(CreateEllipticRgnIndirect),
    HOOK(CreateRectRgn),
    HOOK(CreateRectRgnIndirect),
    HOOK(CreateRoundRectRgn),
    HOOK(CreatePolygonRgn),
    HOOK(ExtCreateRegion),
    HOOK(CreateFontIndirectA),
    HOOK(CreatePalette),
};

}  // namespace

namespace gdi_count {

void Install()
{
    // A second pass would find the wrappers in the slots and record them as the real functions, so
    // each wrapper would end up calling itself.
    static bool installed;
    if (installed)
        return;
    installed = true;

    for (const Hook& hook : kHooks) {
        // When the lookup gives back null, the real pointer is left as it was.
        if (void* original = ReplaceImport(hook.name, hook.standIn))
            *hook.real = original;
    }
}

void Reset()
{
    // Objects and DCs still live are forgotten, so deleting one of them later is reported as an
    // unknown object.
    dcs.clear();
    objects.clear();
    faults.clear();
    tally = GdiTally();
}

GdiTally Tally()
{
    return tally;
}

GdiTally TakeTally()
{
    GdiTally taken = tally;
    // Only the counts start again; dcs, objects and faults are kept.
    tally = GdiTally();
    return taken;
}

int LiveDCs()
{
    int live = 0;
    // Sums holds, not records, so window DC records left at zero count for nothing.
    for (const auto& entry : dcs)
        live += entry.second.held;
    return live;
}

int LiveObjects()
{
    // Every entry is live, since each deletion erases its own entry.
    return static_cast<int>(objects.size());
}

int LiveObjects(GdiKind kind)
{
    int live = 0;
    for (const auto& entry : objects)
        live += entry.second.kind == kind;
    return live;
}

std::vector<std::string> Faults()
{
    return faults;
}

::testing::AssertionResult LeftNothingBehind()
{
    std::string problems;
    // Only DCs still held are listed; records at zero are not problems.
    for (const auto& entry : dcs) {
        if (entry.second.held)
            problems += "\n  DC " + Hex(entry.first) + " still held";
    }
    // Every entry left in the map is an undeleted object, listed with the function that made it.
    for (const auto& entry : objects) {
        problems += std::string("\n  ") + kKindNames[static_cast<int>(entry.second.kind)] + " " +
                    Hex(entry.first) + " from " + entry.second.creator + " never deleted";
    }
    for (const std::string& fault : faults)
        problems += "\n  " + fault;
    if (problems.empty())
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "left behind:" << problems;
}

}  // namespace gdi_count
