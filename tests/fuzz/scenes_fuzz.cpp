// Any window size and any run of the random generator through the drawn scenes. A scene
// measures the window afresh every tick (a preview's parent may be of any size, nothing at all
// included, and may change), and the generator may give any value of its range in any order:
// every tick must stay defined and ask only for shapes that can be drawn, in colours of the
// scene's kind.
//
// Input: the scene (one byte), the first window size and the one it changes to (16-bit
// widths and heights), the tick of the change and the ticks in all (up to 63), then the
// generator's values, 15 bits from each two bytes, over again when they run out.
#include "fuzz_input.h"
#include "random.h"
#include "saver_registry.h"

#include <map>
#include <vector>

namespace {

std::vector<int> generatorValues;
size_t nextValue;

// Asks for nothing that the platform could not draw: boxes that are not turned inside out
// (an empty one draws nothing, as a sphere's innermost shades do), colours that are plain
// COLORREFs, or palette-relative ones where the scene asks for those.
class CheckingCanvas : public SceneCanvas {
public:
    CheckingCanvas(ClientArea first, ClientArea second, int changeTick, bool paletteColours)
        : first_(first), second_(second), changeTick_(changeTick), paletteColours_(paletteColours)
    {
    }

    void NextTick() { ++tick_; }

    ClientArea ReadClientArea() override { return tick_ < changeTick_ ? first_ : second_; }
    void FillDisc(const EllipseBox& box, Colour colour) override { Check(box, colour); }
    void OutlineRing(const EllipseBox& box, Colour colour) override { Check(box, colour); }
    void EraseDisc(const EllipseBox& box) override { Check(box, 0); }
    void ShadeDisc(const EllipseBox& box, Colour colour) override { Check(box, colour); }
    void Cross(int32_t, int32_t, int32_t halfLength, Colour colour) override
    {
        FUZZ_CHECK(halfLength >= 0);
        CheckColour(colour);
    }
    // A stamp's key stands for the same discs every time it comes: the saver draws a key's
    // picture once and copies it from then on.
    void Stamp(int32_t x, int32_t y, const DiscStamp& stamp) override
    {
        FUZZ_CHECK(stamp.key >= 0 && stamp.discCount >= 1 && stamp.discCount <= kMostStampDiscs);
        auto seen = stamps_.emplace(stamp.key, stamp);
        if (!seen.second)
            FUZZ_CHECK(SameDiscs(seen.first->second, stamp));
        SceneCanvas::Stamp(x, y, stamp);
    }

private:
    static bool SameDiscs(const DiscStamp& a, const DiscStamp& b)
    {
        if (a.erases != b.erases || a.discCount != b.discCount)
            return false;
        for (int i = 0; i < a.discCount; ++i)
            if (!(a.discs[i] == b.discs[i]) || a.colours[i] != b.colours[i])
                return false;
        return true;
    }

    void Check(const EllipseBox& box, Colour colour)
    {
        FUZZ_CHECK(box.left <= box.right && box.top <= box.bottom);
        CheckColour(colour);
    }

    void CheckColour(Colour colour)
    {
        const uint32_t kind = colour >> 24;
        FUZZ_CHECK(kind == 0 || (paletteColours_ && kind == 0x02));
    }

    ClientArea first_;
    ClientArea second_;
    int changeTick_;
    bool paletteColours_;
    int tick_ = 0;
    std::map<int, DiscStamp> stamps_;
};

template <typename Item, int count>
void Run(const SceneLogic<Item, count>& scene, CheckingCanvas& canvas, int ticks)
{
    Item items[count] = {};
    scene.clear(items);
    for (int i = 0; i < ticks; ++i) {
        scene.step(canvas, items);
        canvas.NextTick();
    }
}

// Every drawn scene of the list, and whether it may ask for palette-relative colours.
struct FuzzedScene {
    void (*run)(CheckingCanvas& canvas, int ticks);
    bool paletteColours;
};

const FuzzedScene kScenes[] = {
#define FUZZED_SCENE(Name)                                                              \
    {[](CheckingCanvas& canvas, int ticks) { Run(k##Name##Scene, canvas, ticks); },     \
     k##Name##Scene.colours == SceneColours::PaletteRelative},
    SAVER_SCENES(FUZZED_SCENE)
#undef FUZZED_SCENE
};

}  // namespace

int Rand15()
{
    if (generatorValues.empty())
        return 0;
    const int value = generatorValues[nextValue];
    nextValue = (nextValue + 1) % generatorValues.size();
    return value;
}

void SeedRand15(uint32_t) {}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzInput input(data, size);
    const FuzzedScene& scene = kScenes[input.Byte() % (sizeof kScenes / sizeof kScenes[0])];
    const auto half = [&input] { return static_cast<int32_t>(input.Byte() << 8 | input.Byte()); };
    const ClientArea first = {half(), half()};
    const ClientArea second = {half(), half()};
    const int changeTick = half() % 512;
    const int ticks = half() % 64;

    generatorValues.clear();
    nextValue = 0;
    while (input.restSize() >= 2)
        generatorValues.push_back((input.Byte() << 8 | input.Byte()) & kRand15Max);

    CheckingCanvas canvas(first, second, changeTick, scene.paletteColours);
    scene.run(canvas, ticks);
    return 0;
}
