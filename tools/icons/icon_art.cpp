#include "icon_art.h"

#include <cstring>

// One DrawNAMEIcon per saver of the list, each in the saver's own folder.
#define ICON_ART(name) void Draw##name##Icon(IconPixels& pixels);
#include "icon_table.inc"
#undef ICON_ART

bool DrawIcon(const char* name, IconPixels& pixels)
{
    struct Art {
        const char* name;
        void (*draw)(IconPixels&);
    };
    static const Art arts[] = {
#define ICON_ART(name) {#name, Draw##name##Icon},
#include "icon_table.inc"
#undef ICON_ART
    };
    for (const Art& art : arts) {
        if (std::strcmp(art.name, name) == 0) {
            art.draw(pixels);
            return true;
        }
    }
    return false;
}
