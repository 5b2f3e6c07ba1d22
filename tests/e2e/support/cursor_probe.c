/* Reads the pointer as the X server shows it: the number of its pixels that are not fully
 * transparent. A saver that hides the cursor shows opaque=0.
 *   cursor_probe                  one reading: "WIDTHxHEIGHT opaque=N"
 *   cursor_probe TITLE SECONDS    waits up to SECONDS for a window titled TITLE to show, then
 *                                 reads every 20 ms for SECONDS: "shown MS" when it shows, then
 *                                 "MS opaque=N" a reading, MS in milliseconds of the epoch;
 *                                 "never shown" if it does not */
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>

#include <X11/Xlib.h>
#include <X11/extensions/Xfixes.h>

static const long kReadingGapMs = 20;
static const long kSearchGapMs = 5;

/* -1 when the server gives no cursor image. */
static int OpaquePixels(Display* display, int* width, int* height)
{
    XFixesCursorImage* cursor = XFixesGetCursorImage(display);
    if (!cursor)
        return -1;
    int opaque = 0;
    for (int i = 0; i < cursor->width * cursor->height; ++i)
        if ((cursor->pixels[i] >> 24) & 0xFF)
            ++opaque;
    *width = cursor->width;
    *height = cursor->height;
    XFree(cursor);
    return opaque;
}

static long long NowMs(void)
{
    struct timespec now;
    clock_gettime(CLOCK_REALTIME, &now);
    return (long long)now.tv_sec * 1000 + now.tv_nsec / 1000000;
}

static void SleepMs(long ms)
{
    struct timespec gap = {ms / 1000, (ms % 1000) * 1000000};
    nanosleep(&gap, NULL);
}

/* Windows come and go while the tree is walked; a window gone meanwhile is no error. */
static int IgnoreErrors(Display* display, XErrorEvent* error)
{
    (void)display;
    (void)error;
    return 0;
}

/* Whether a viewable window titled TITLE lies at or under WINDOW. */
static int ShowsWindow(Display* display, Window window, const char* title)
{
    char* name = NULL;
    if (XFetchName(display, window, &name) && name) {
        int same = strcmp(name, title) == 0;
        XFree(name);
        XWindowAttributes attributes;
        if (same && XGetWindowAttributes(display, window, &attributes) && attributes.map_state == IsViewable)
            return 1;
    }
    Window root, parent, *children = NULL;
    unsigned count = 0;
    int found = 0;
    if (XQueryTree(display, window, &root, &parent, &children, &count)) {
        for (unsigned i = 0; i < count && !found; ++i)
            found = ShowsWindow(display, children[i], title);
        if (children)
            XFree(children);
    }
    return found;
}

static int Watch(Display* display, const char* title, long seconds)
{
    XSetErrorHandler(IgnoreErrors);
    long long deadline = NowMs() + seconds * 1000;
    while (!ShowsWindow(display, DefaultRootWindow(display), title)) {
        if (NowMs() > deadline) {
            printf("never shown\n");
            return 1;
        }
        SleepMs(kSearchGapMs);
    }
    long long shown = NowMs();
    printf("shown %lld\n", shown);
    for (long long now = shown; now < shown + seconds * 1000; now = NowMs()) {
        int width, height;
        printf("%lld opaque=%d\n", now, OpaquePixels(display, &width, &height));
        fflush(stdout);
        SleepMs(kReadingGapMs);
    }
    return 0;
}

int main(int argc, char** argv)
{
    if (argc != 1 && argc != 3) {
        fprintf(stderr, "usage: cursor_probe [TITLE SECONDS]\n");
        return 2;
    }
    Display* display = XOpenDisplay(NULL);
    if (!display) {
        fprintf(stderr, "cursor_probe: no display\n");
        return 2;
    }
    int status = 0;
    if (argc == 3) {
        status = Watch(display, argv[1], atol(argv[2]));
    } else {
        int width = 0, height = 0;
        int opaque = OpaquePixels(display, &width, &height);
        if (opaque < 0) {
            fprintf(stderr, "cursor_probe: no cursor image\n");
            status = 2;
        } else {
            printf("%dx%d opaque=%d\n", width, height, opaque);
        }
    }
    XCloseDisplay(display);
    return status;
}
