#include "effect.h"
#include "mosaic_tiles.h"
#include "still_transform.h"

// One band of tiles per tick.
static const StillTransform kMosaic = {kTileSize, MosaicBand};

LRESULT CALLBACK EffectProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    return StillTransformProc<kMosaic>(window, message, wParam, lParam);
}
