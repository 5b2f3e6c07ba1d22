// The drawn scenes' shapes taken during a step and drawn after it, with the screen updated
// part by part (GdiCanvas), against the same shapes drawn at once with the calls each scene's
// description gives: the same ticks from the same random draws, compared pixel for pixel
// after every tick.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gdi_canvas.h"
#include "immediate_canvas.h"
#include "random.h"
#include "saver_registry.h"
#include "window_picture.h"

namespace {

const int kWidth = 640;
const int kHeight = 480;
const int kTicks = 80;

struct SceneSteps {
    const char* name;
    void (*reset)();
    void (*step)(SceneCanvas&);
};

// The items of the scene whose logic is SCENE, kept from its clear to its last step.
template <typename Item, int count>
Item (&ItemsOf(const SceneLogic<Item, count>&))[count]
{
    static Item items[count];
    return items;
}

// Every drawn scene of the list.
const SceneSteps kScenes[] = {
#define SCENE_STEPS(Name)                                                      \
    {#Name, [] { k##Name##Scene.clear(ItemsOf(k##Name##Scene)); },             \
     [](SceneCanvas& canvas) { k##Name##Scene.step(canvas, ItemsOf(k##Name##Scene)); }},
    SAVER_SCENES(SCENE_STEPS)
#undef SCENE_STEPS
};

void Blacken(HDC dc)
{
    const RECT all = {0, 0, kWidth, kHeight};
    FillRect(dc, &all, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
}

// Every tick as a window shows it when GdiCanvas draws the scene into it.
std::vector<Picture> PlannedTicks(const SceneSteps& scene, uint32_t seed)
{
    WNDCLASSA windowClass = {};
    windowClass.lpfnWndProc = DefWindowProcA;
    windowClass.hInstance = GetModuleHandleA(nullptr);
    windowClass.lpszClassName = "ScenePathsWindow";
    RegisterClassA(&windowClass);
    HWND window = CreateWindowExA(0, "ScenePathsWindow", "", WS_POPUP | WS_VISIBLE, 0, 0, kWidth, kHeight,
                                  nullptr, nullptr, windowClass.hInstance, nullptr);
    HDC dc = GetDC(window);
    Blacken(dc);
    ReleaseDC(window, dc);
    SeedRand15(seed);
    scene.reset();
    std::vector<Picture> ticks;
    for (int tick = 0; tick < kTicks; ++tick) {
        dc = GetDC(window);
        GdiCanvas canvas(dc, window);
        scene.step(canvas);
        canvas.Draw();
        ReleaseDC(window, dc);
        ticks.push_back(CaptureClient(window));
    }
    DestroyWindow(window);
    return ticks;
}

class ScenePaths : public ::testing::TestWithParam<SceneSteps> {};

TEST_P(ScenePaths, PlannedDrawingShowsWhatImmediateDrawingShows)
{
    const SceneSteps& scene = GetParam();
    const uint32_t seed = 20261212;
    const std::vector<Picture> planned = PlannedTicks(scene, seed);

    HDC screen = GetDC(nullptr);
    HDC memoryDC = CreateCompatibleDC(screen);
    HBITMAP bitmap = CreateCompatibleBitmap(screen, kWidth, kHeight);
    ReleaseDC(nullptr, screen);
    HGDIOBJ previousBitmap = SelectObject(memoryDC, bitmap);
    Blacken(memoryDC);
    SeedRand15(seed);
    scene.reset();
    int differentTicks = 0;
    int busyTicks = 0;
    for (int tick = 0; tick < kTicks; ++tick) {
        ImmediateCanvas canvas(memoryDC, {kWidth, kHeight});
        scene.step(canvas);
        const Picture expected = CaptureDC(memoryDC, kWidth, kHeight);
        busyTicks += expected.ColourCounts().size() > 1;
        ::testing::AssertionResult same = SamePicture(planned[tick], expected);
        if (!same && ++differentTicks <= 3)
            ADD_FAILURE() << scene.name << ", tick " << tick << ": " << same.message();
    }
    EXPECT_EQ(differentTicks, 0) << scene.name;
    EXPECT_GT(busyTicks, kTicks / 2) << scene.name << " drew on too few ticks to compare";
    SelectObject(memoryDC, previousBitmap);
    DeleteObject(bitmap);
    DeleteDC(memoryDC);
}

INSTANTIATE_TEST_SUITE_P(Scenes, ScenePaths, ::testing::ValuesIn(kScenes),
                         [](const ::testing::TestParamInfo<SceneSteps>& info) { return std::string(info.param.name); });

}  // namespace
