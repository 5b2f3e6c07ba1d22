// The savers' floating-point results for a fixed set of inputs, one line each, the doubles bit
// for bit: the colour functions, Blur's kernel, Turn's sine and pace, the random draws and
// Planets' physics. Built natively it prints what the host build computes; built as the savers
// are and run under Wine, it must print the same lines (precision_test.sh). With --extended
// the Windows build keeps the C runtime's 64-bit x87 precision instead of the savers' 53 bits,
// which shows that the comparison sees the difference.
#include <cinttypes>
#include <cstdio>
#include <cstring>
#include <random>

#include "blur_kernel.h"
#include "double_precision.h"
#include "edge_pixel.h"
#include "emboss_pixel.h"
#include "random.h"
#include "sepia_color.h"
#include "sine.h"
#include "spheres.h"
#include "turn_motion.h"

namespace {

// Drawn at random with a fixed seed; the Mersenne twister's raw output is the same everywhere.
std::mt19937 draw(20261213);

uint32_t AnyColour()
{
    return draw() & 0xFFFFFF;
}

int32_t Below(int32_t bound)
{
    return static_cast<int32_t>(draw() % static_cast<uint32_t>(bound));
}

void PrintDouble(double value)
{
    uint64_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    std::printf(" %08" PRIx32 "%08" PRIx32, static_cast<uint32_t>(bits >> 32), static_cast<uint32_t>(bits));
}

void ColourFunctions()
{
    // Every channel sum Sepia can see, then colours at random.
    for (uint32_t sum = 0; sum <= 765; ++sum) {
        const uint32_t red = sum < 255 ? sum : 255, green = sum - red < 255 ? sum - red : 255;
        const uint32_t colour = ColourOf(red, green, sum - red - green);
        std::printf("sepia %06" PRIx32 " -> %06" PRIx32 "\n", colour, SepiaColor(colour));
    }
    for (int i = 0; i < 3000; ++i) {
        const uint32_t colour = AnyColour();
        std::printf("sepia %06" PRIx32 " -> %06" PRIx32 "\n", colour, SepiaColor(colour));
    }
    for (int i = 0; i < 3000; ++i) {
        const uint32_t centre = AnyColour(), left = AnyColour(), up = AnyColour();
        std::printf("edge %06" PRIx32 " %06" PRIx32 " %06" PRIx32 " -> %06" PRIx32 "\n", centre, left, up,
                    EdgeColor(centre, left, up));
        std::printf("emboss %06" PRIx32 " %06" PRIx32 " %06" PRIx32 " -> %06" PRIx32 "\n", centre, left, up,
                    EmbossColor(centre, left, up));
    }
    // Edges lie where a channel differs from its neighbours' mean by about 16: near it, often.
    for (int i = 0; i < 3000; ++i) {
        const uint32_t left = AnyColour(), up = AnyColour();
        const uint32_t near = (left & 0xFEFEFE) / 2 + (up & 0xFEFEFE) / 2 + 0x0F0F0F + (draw() & 0x030303);
        std::printf("edge %06" PRIx32 " %06" PRIx32 " %06" PRIx32 " -> %06" PRIx32 "\n", near & 0xFFFFFF, left, up,
                    EdgeColor(near & 0xFFFFFF, left, up));
    }
    for (int i = 0; i < 3000; ++i) {
        const uint32_t centre = AnyColour(), left = AnyColour(), right = AnyColour(), up = AnyColour(),
                       down = AnyColour();
        std::printf("blur %06" PRIx32 " %06" PRIx32 " %06" PRIx32 " %06" PRIx32 " %06" PRIx32 " -> %06" PRIx32 "\n",
                    centre, left, right, up, down, BlurColor(centre, left, right, up, down));
    }
}

void TurnPace()
{
    for (int i = 0; i < 3000; ++i) {
        const double angle = static_cast<double>(draw()) / 4294967296.0 * 3.2;
        std::printf("sine");
        PrintDouble(angle);
        std::printf(" ->");
        PrintDouble(Sine(angle));
        std::printf("\n");
    }
    for (int i = 0; i < 3000; ++i) {
        const int32_t width = 1 + Below(7680);
        const int32_t inset = Below(width / 2 + 1), position = Below(2 * width);
        std::printf("turn %" PRId32 " %" PRId32 " %" PRId32 " -> %" PRId32 "\n", position, inset, width,
                    NextTurnPosition(position, inset, width));
    }
}

void RandomDraws()
{
    SeedRand15(20261213);
    for (int i = 0; i < 3000; ++i) {
        const int32_t n = Below(8000) - 2000;
        std::printf("random-up-to %" PRId32 " -> %d\n", n, RandomUpTo(n));
    }
}

// A canvas of a fixed size that draws nothing: the physics alone is compared.
class BlankCanvas : public SceneCanvas {
public:
    BlankCanvas(int32_t width, int32_t height) : area{width, height} {}
    ClientArea ReadClientArea() override { return area; }
    void FillDisc(const EllipseBox&, Colour) override {}
    void OutlineRing(const EllipseBox&, Colour) override {}
    void EraseDisc(const EllipseBox&) override {}
    void ShadeDisc(const EllipseBox&, Colour) override {}
    void Cross(int32_t, int32_t, int32_t, Colour) override {}

private:
    ClientArea area;
};

void PrintPlanets(const char* what, int tick, const Planet (&planets)[kPlanetCount])
{
    std::printf("%s %d ->", what, tick);
    for (const Planet& planet : planets) {
        for (double value : {planet.x, planet.y, planet.vx, planet.vy, planet.radius})
            PrintDouble(value);
        std::printf(" %" PRId32, planet.state);
    }
    std::printf("\n");
}

void PlanetsPhysics()
{
    // The saver's own course, spawns, pulls, merges and restarts, at two sizes.
    for (const auto& [width, height] : {std::pair{1920, 1080}, {152, 112}}) {
        SeedRand15(static_cast<uint32_t>(width));
        BlankCanvas canvas(width, height);
        Planet planets[kPlanetCount] = {};
        ClearPlanets(planets);
        for (int tick = 0; tick < 2000; ++tick) {
            StepPlanets(canvas, planets);
            PrintPlanets(width > 200 ? "planets-full" : "planets-preview", tick, planets);
        }
    }
    // Pulls between planets placed at random.
    for (int i = 0; i < 3000; ++i) {
        Planet planets[kPlanetCount] = {};
        for (Planet& planet : planets) {
            planet.x = static_cast<double>(Below(200000)) / 97.0;
            planet.y = static_cast<double>(Below(200000)) / 89.0;
            planet.vx = static_cast<double>(Below(2001) - 1000) / 113.0;
            planet.vy = static_cast<double>(Below(2001) - 1000) / 127.0;
            planet.radius = 3 + Below(23);
            planet.state = 1;
        }
        ApplyGravity(planets);
        PrintPlanets("gravity", i, planets);
    }
}

}  // namespace

int main(int argc, char** argv)
{
    if (!(argc > 1 && std::strcmp(argv[1], "--extended") == 0))
        UseDoublePrecision();
    ColourFunctions();
    TurnPace();
    RandomDraws();
    PlanetsPhysics();
    return 0;
}
