/* Prints the X server's current cursor as "WIDTHxHEIGHT opaque=N": the number of its pixels
 * that are not fully transparent. A saver that hides the cursor shows opaque=0. */
#include <stdio.h>

#include <X11/Xlib.h>
#include <X11/extensions/Xfixes.h>

int main(void)
{
    Display* display = XOpenDisplay(NULL);
    if (!display) {
        fprintf(stderr, "cursor_probe: no display\n");
        return 2;
    }
    XFixesCursorImage* cursor = XFixesGetCursorImage(display);
    if (!cursor) {
        fprintf(stderr, "cursor_probe: no cursor image\n");
        return 2;
    }
    int opaque = 0;
    for (int i = 0; i < cursor->width * cursor->height; ++i)
        if ((cursor->pixels[i] >> 24) & 0xFF)
            ++opaque;
    printf("%dx%d opaque=%d\n", cursor->width, cursor->height, opaque);
    XFree(cursor);
    XCloseDisplay(display);
    return 0;
}
