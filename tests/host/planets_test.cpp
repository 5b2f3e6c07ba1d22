/*
 * Drives the planets effect on a recorded 320 x 240 canvas with scripted 15-bit random draws. It
 * checks spawning on the window's edges, the pull between every pair of the six planets,
 * collisions, leaving the window, and the sixteen shaded rings a live planet is drawn with. State
 * reads 0 when free, 1 while alive and 2 once collided. Within StepPlanets a free planet is
 * respawned and then pulled, but it moves by its velocity from before the pull.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "recording_canvas.h"
#include "scripted_random.h"
#include "spheres.h"

namespace {

constexpr int kEdgeDrawOf4 = 32767;  // the generator's maximum: RandomUpTo(4) = 4

// A planet already on its way, as ApplyGravity leaves it before a move.
Planet Moving(double x, double y, double vx, double vy, double radius, int32_t colourIndex = 0)
{
    return Planet{x, y, vx, vy, vx, vy, radius, 1, colourIndex};
}

size_t CountShading(const std::vector<std::string>& lines)
{
    // Counts log lines starting with "shade"; rfind from position 0 matches only at the start. A
    // planet drawn whole adds 16 of them.
    return std::count_if(lines.begin(), lines.end(), [](const std::string& line) { return line.rfind("shade", 0) == 0; });
}

class PlanetsTest : public testing::Test {
protected:
    // All six planets take part in every pull, so the ones a test does not use are parked far
    // off the screen, apart from each other: they touch nothing and their pull is negligible.
    void SetUp() override
    {
        ScriptRand15({});
        // Any draw a test leaves unscripted is the maximum, which picks no edge, so a respawned
        // parked planet stays far off screen.
        SetRand15Default(kEdgeDrawOf4);  // a respawned planet keeps its parking place
        ClearPlanets(planets);
        for (int i = 0; i < kPlanetCount; ++i)
            planets[i] = Moving(-1e6 - 1000.0 * i, -1e6, 0, 0, 3);
    }

    Planet planets[kPlanetCount];
    RecordingCanvas canvas{{320, 240}};
};

struct SpawnCase {
    int edgeDraw;
    int draw1;  // the row's draws, left to right
    int draw2;
    int draw3;
    double x;
    double y;
    double vx;
    double vy;
};

class PlanetSpawn : public PlanetsTest, public testing::WithParamInterface<SpawnCase> {};

TEST_P(PlanetSpawn, StartsOnTheEdgeLineHeadingInward)
{
    const SpawnCase& c = GetParam();
    planets[0].state = 0;
    // Each spawn reads six draws: the edge, the row's three, then radius and colour, both 0 here,
    // giving radius 3 and colour index 0. For edge 0, draw 16384 places the planet at (0, 120),
    // and draws 0 and 32767 give the heading (1, 3).
    ScriptRand15({c.edgeDraw, c.draw1, c.draw2, c.draw3, 0, 0});
    SpawnPlanet(canvas, planets[0]);
    EXPECT_EQ(planets[0].x, c.x);
    EXPECT_EQ(planets[0].y, c.y);
    EXPECT_EQ(planets[0].vx, c.vx);
    EXPECT_EQ(planets[0].vy, c.vy);
    EXPECT_EQ(planets[0].radius, 3);
    EXPECT_EQ(planets[0].state, 1);
    EXPECT_EQ(planets[0].colourIndex, 0);
    EXPECT_EQ(UnreadRand15(), 0u);
    EXPECT_EQ(canvas.log, (std::vector<std::string>{"client"}));
}

// On 320 x 240: RandomUpTo(4) gives edge k for draws 8192k .. 8192k + 8191.
INSTANTIATE_TEST_SUITE_P(Table, PlanetSpawn, testing::Values(
    SpawnCase{0, 16384, 0, 32767, 0, 120, 1, 3},
    SpawnCase{8191, 32767, 32767, 0, 0, 240, 3, -3},
    SpawnCase{8192, 0, 32767, 16384, 320, 0, -3, 0},
    SpawnCase{16383, 32767, 0, 0, 320, 240, -1, -3},
    SpawnCase{16384, 16384, 32767, 0, 160, 0, 3, 1},
    SpawnCase{24575, 0, 0, 32767, 0, 0, -3, 3},
    SpawnCase{24576, 32767, 0, 0, 320, 240, -3, -2},    // upward from the bottom: 2..5
    SpawnCase{32766, 0, 32767, 32767, 0, 240, 3, -5}));

TEST_F(PlanetsTest, AnEdgeDrawOf4KeepsThePlaceAndVelocity)
{
    planets[0] = Planet{-50, 100, -2, 0.5, 0, 0, 7, 0, 2};
    // Only three draws are read. An edge of 4 skips the row's draws and keeps place and velocity;
    // the next two give radius 25 and colour index 3.
    ScriptRand15({kEdgeDrawOf4, 32767, 16384});
    SpawnPlanet(canvas, planets[0]);
    EXPECT_EQ(planets[0].x, -50);
    EXPECT_EQ(planets[0].y, 100);
    EXPECT_EQ(planets[0].vx, -2);
    EXPECT_EQ(planets[0].vy, 0.5);
    EXPECT_EQ(planets[0].radius, 25);
    EXPECT_EQ(planets[0].state, 1);
    EXPECT_EQ(planets[0].colourIndex, 3);
    EXPECT_EQ(UnreadRand15(), 0u);
}

struct KeptPlaceCase {
    double x;
    double y;
    bool drawn;
};

class PlanetKeptPlace : public PlanetsTest, public testing::WithParamInterface<KeptPlaceCase> {};

TEST_P(PlanetKeptPlace, MovesOnFromWhereItWasFreed)
{
    const KeptPlaceCase& c = GetParam();
    planets[0] = Planet{c.x, c.y, -2, 0, 0, 0, 10, 0, 0};
    // The free planet is respawned by edge 4 with its velocity (-2, 0) and moved once. At -32 its
    // disc lies off screen, so it is freed again and not drawn; at 148 it gets its 16 rings.
    ScriptRand15({kEdgeDrawOf4, 16384, 0});
    StepPlanets(canvas, planets);
    EXPECT_EQ(planets[0].x, c.x - 2);
    EXPECT_EQ(planets[0].state, c.drawn ? 1 : 0);
    EXPECT_EQ(CountShading(canvas.Drawing()), c.drawn ? 16u : 0u);
}

INSTANTIATE_TEST_SUITE_P(Table, PlanetKeptPlace, testing::Values(
    KeptPlaceCase{-30, 100, false},  // had left the screen: removed again at once
    KeptPlaceCase{150, 100, true},   // had collided: comes back where it vanished
    KeptPlaceCase{-6.7e11, 100, false}));  // found by the fuzzer: thrown beyond 32 bits

TEST_F(PlanetsTest, APlaceBeyond32BitsIsErasedAtTheEndOfTheRange)
{
    planets[0] = Moving(-6.7e11, 3e10, -2, 0, 10);
    MoveAndDrawPlanet(canvas, planets[0]);
    // Corners far beyond the 32-bit range are clamped: both x corners to the minimum int, both y
    // corners to the maximum. Being off screen, the planet logs nothing after the erase.
    EXPECT_EQ(canvas.Drawing(), std::vector<std::string>{"erase sphere -2147483648,2147483647,-2147483648,2147483647"});
}

TEST_F(PlanetsTest, RadiiRunFrom3To25)
{
    planets[0].state = 0;
    ScriptRand15({0, 0, 0, 0, 0, 0});
    SpawnPlanet(canvas, planets[0]);
    EXPECT_EQ(planets[0].radius, 3);
    ScriptRand15({0, 0, 0, 0, 32767, 0});
    SpawnPlanet(canvas, planets[0]);
    EXPECT_EQ(planets[0].radius, 25);
}

TEST_F(PlanetsTest, AColourDrawOf6TakesTheLastColour)
{
    planets[0].state = 0;
    // Left edge at (0, 120), heading (1, 0), radius 25. The maximum colour draw, 6, still gives
    // the last index, 5.
    ScriptRand15({0, 16384, 0, 16384, 32767, 32767});
    SpawnPlanet(canvas, planets[0]);
    EXPECT_EQ(planets[0].colourIndex, 5);
    MoveAndDrawPlanet(canvas, planets[0]);
    // The move used the step the planet already had, (0, 0). So the innermost ring, with reach 25
    // * 15 / 256 = 1, is centred on (0, 120).
    EXPECT_EQ(canvas.Drawing().back(), "shade -1,119,1,121 colour 00ef0000");
}

TEST_F(PlanetsTest, ThePullGrowsWithBothRadiiCubedAndFallsWithTheDistanceSquared)
{
    // d = 50: F = 10 / 50 / 50 * (5^3 + 10^3) = 4.5, along (0.6, 0.8), divided by the own radius.
    planets[0] = Moving(100, 100, 1, -1, 5);
    planets[1] = Moving(130, 140, 0, 0, 10);
    ApplyGravity(planets);
    // For the smaller planet, 4.5 * 0.6 / 5 = 0.54 and 4.5 * 0.8 / 5 = 0.72. The larger one gets
    // the same force reversed, divided by its radius 10: 0.27 and 0.36.
    EXPECT_NEAR(planets[0].vx, 1 + 0.54, 1e-8);
    EXPECT_NEAR(planets[0].vy, -1 + 0.72, 1e-8);
    EXPECT_NEAR(planets[1].vx, -0.27, 1e-8);
    EXPECT_NEAR(planets[1].vy, -0.36, 1e-8);
    // This tick's move still uses the velocity from before the pull.
    EXPECT_EQ(planets[0].stepX, 1);
    EXPECT_EQ(planets[0].stepY, -1);
    EXPECT_EQ(planets[0].state, 1);
    EXPECT_EQ(planets[1].state, 1);
}

TEST_F(PlanetsTest, APullShowsFromTheNextTicksMoveOn)
{
    planets[0] = Moving(100, 100, 2, 0, 10);
    planets[1] = Moving(200, 100, 0, 0, 10);
    StepPlanets(canvas, planets);
    EXPECT_EQ(planets[0].x, 102);
    EXPECT_GT(planets[0].vx, 2);
    const double pulled = planets[0].vx;
    StepPlanets(canvas, planets);
    EXPECT_EQ(planets[0].x, 102 + pulled);
}

struct ContactCase {
    double radiusA;
    double radiusB;
    double dx;
    double dy;
    bool collides;
};

class PlanetContact : public PlanetsTest, public testing::WithParamInterface<ContactCase> {};

TEST_P(PlanetContact, OnlyOverlappingDiscsCollideAndBothAreMarked)
{
    const ContactCase& c = GetParam();
    planets[2] = Moving(100, 100, 0, 0, c.radiusA);
    planets[4] = Moving(100 + c.dx, 100 + c.dy, 0, 0, c.radiusB);
    ApplyGravity(planets);
    // ApplyGravity marks both planets of a colliding pair 2, while parked planet 0 stays 1. In the
    // table, a distance of 25 equal to the radii's sum of 25 does not collide: the distance must
    // fall strictly below the sum.
    EXPECT_EQ(planets[2].state, c.collides ? 2 : 1);
    EXPECT_EQ(planets[4].state, c.collides ? 2 : 1);
    EXPECT_EQ(planets[0].state, 1);
}

INSTANTIATE_TEST_SUITE_P(Table, PlanetContact, testing::Values(
    ContactCase{10, 15, 15, 20, false},  // d = 25 exactly: touching is not a collision
    ContactCase{10, 15, 15, 19.9, true},
    ContactCase{3, 3, 6, 0, false},
    ContactCase{3, 3, 0, -5.5, true},
    ContactCase{25, 3, -20, 0, true}));

TEST_F(PlanetsTest, CoincidentCentresCollideWithoutAPullThatBreaksTheNumbers)
{
    planets[0] = Moving(50, 60, 1, 2, 10);
    planets[1] = Moving(50, 60, -3, 0.5, 20);
    StepPlanets(canvas, planets);
    std::vector<std::string> drawn = canvas.Drawing();
    ASSERT_GE(drawn.size(), 2u);
    // An erase box runs from centre minus radius to centre plus radius plus 1: 50 - 10 = 40 to 50
    // + 10 + 1 = 61.
    EXPECT_EQ(drawn[0], "erase sphere 40,50,61,71");
    EXPECT_EQ(drawn[1], "erase sphere 30,40,71,81");
    for (int i : {0, 1}) {
        EXPECT_EQ(planets[i].state, 0);
        EXPECT_EQ(planets[i].x, 50);
        EXPECT_EQ(planets[i].y, 60);
    }
    // Only the parked planets pull, and faintly; an edge draw of 4 would keep these velocities.
    EXPECT_NEAR(planets[0].vx, 1, 1e-6);
    EXPECT_NEAR(planets[0].vy, 2, 1e-6);
    EXPECT_NEAR(planets[1].vx, -3, 1e-6);
    EXPECT_NEAR(planets[1].vy, 0.5, 1e-6);
}

TEST_F(PlanetsTest, CollidedPlanetsAreErasedWhereTheyAreAndFreed)
{
    planets[0] = Moving(100, 100, 5, 0, 10);
    planets[1] = Moving(110, 100, -5, 0, 10);
    StepPlanets(canvas, planets);
    std::vector<std::string> drawn = canvas.Drawing();
    ASSERT_GE(drawn.size(), 2u);
    // Collided planets are erased at their place from before the move, get no rings, and keep x.
    // An edge draw of 4 would later bring them back there.
    EXPECT_EQ(drawn[0], "erase sphere 90,90,111,111");
    EXPECT_EQ(drawn[1], "erase sphere 100,90,121,111");
    EXPECT_EQ(CountShading(drawn), 0u);
    EXPECT_EQ(planets[0].state, 0);
    EXPECT_EQ(planets[1].state, 0);
    EXPECT_EQ(planets[0].x, 100);
    EXPECT_EQ(planets[1].x, 110);
}

struct LivenessCase {
    const char* side;
    double x;  // after the move, which is one pixel toward the edge
    double y;
    double stepX;
    double stepY;
    bool alive;
};

class PlanetLiveness : public PlanetsTest, public testing::WithParamInterface<LivenessCase> {};

TEST_P(PlanetLiveness, LivesWhileItsDiscReachesIntoTheClientArea)
{
    const LivenessCase& c = GetParam();
    // Starting one step back makes the move land exactly on (x, y).
    planets[0] = Moving(c.x - c.stepX, c.y - c.stepY, c.stepX, c.stepY, 10);
    MoveAndDrawPlanet(canvas, planets[0]);
    EXPECT_EQ(planets[0].state, c.alive ? 1 : 0) << c.side;
    // A live planet logs its erase and 16 rings, 17 lines, and one that has left logs the erase
    // alone. On the left and top the disc must cross 0 (x -10 with radius 10 is gone), while on
    // the right and bottom touching 320 or 240 still lives.
    EXPECT_EQ(canvas.Drawing().size(), c.alive ? 17u : 1u) << c.side;
}

INSTANTIATE_TEST_SUITE_P(Table, PlanetLiveness, testing::Values(
    LivenessCase{"left, touching", -10, 100, -1, 0, false},
    LivenessCase{"left, crossing", -9.5, 100, -1, 0, true},
    LivenessCase{"top, touching", 100, -10, 0, -1, false},
    LivenessCase{"top, crossing", 100, -9.5, 0, -1, true},
    LivenessCase{"right, touching", 330, 100, 1, 0, true},
    LivenessCase{"right, beyond", 330.5, 100, 1, 0, false},
    LivenessCase{"bottom, touching", 100, 250, 0, 1, true},
    LivenessCase{"bottom, beyond", 100, 250.5, 0, 1, false}));

TEST_F(PlanetsTest, ShadesFromABlackRimToNearlyTheFullColourInSixteenDiscs)
{
    planets[0] = Moving(98.7, 51.2, 2, -1, 20);  // red, to (100.7, 50.2)
    MoveAndDrawPlanet(canvas, planets[0]);
    // Ring radius and red channel for i = 0, 16, ..., 240 with R = 20.
    const int rings[16][2] = {{19, 0},   {18, 15},  {17, 31},  {16, 47},  {14, 63},  {13, 79},
                              {12, 95},  {11, 111}, {9, 127},  {8, 143},  {7, 159},  {6, 175},
                              {4, 191},  {3, 207},  {2, 223},  {1, 239}};
    std::vector<std::string> expected = {"erase sphere 78,31,119,72"};  // the old place, before the move
    for (const auto& ring : rings) {
        // Ring reach is 20 * (255 - i) / 256 in integers, and red is 255 * i / 256: for i = 16,
        // that is 18 and 15. Here trunc(100.7 - 18) = 82 and trunc(100.7 + 18) = 118, matching 100
        // - r and 100 + r.
        const int r = ring[0];
        char line[64];
        std::snprintf(line, sizeof line, "shade %d,%d,%d,%d colour 000000%02x", 100 - r, 50 - r, 100 + r, 50 + r,
                      ring[1]);
        expected.push_back(line);
    }
    EXPECT_EQ(canvas.log[0], "client");
    EXPECT_EQ(canvas.Drawing(), expected);
}

TEST_F(PlanetsTest, BoxCornersAreTruncatedTowardZero)
{
    planets[0] = Moving(-3.5, 4.25, 9, 0, 20);  // to (5.5, 4.25)
    MoveAndDrawPlanet(canvas, planets[0]);
    std::vector<std::string> drawn = canvas.Drawing();
    ASSERT_EQ(drawn.size(), 17u);
    // The erase is at the old place (-3.5, 4.25). The corners -23.5, -15.75, 17.5 and 25.25
    // truncate toward zero to -23, -15, 17 and 25; flooring would give -24 and -16.
    EXPECT_EQ(drawn[0], "erase sphere -23,-15,17,25");
    EXPECT_EQ(drawn[1], "shade -13,-14,24,23 colour 00000000");
}

// Wherever a planet is, the discs asked for are those whose every corner is truncated toward
// zero on its own: across the left and top edges that is not the same shape moved.
struct PlaceCase {
    const char* name;
    double x;
    double y;
};

class PlanetPlace : public PlanetsTest, public testing::WithParamInterface<PlaceCase> {};

TEST_P(PlanetPlace, EveryDiscHasItsCornersTruncatedTowardZero)
{
    const PlaceCase& c = GetParam();
    const int radius = 20;
    planets[0] = Moving(c.x, c.y, 0, 0, radius, 2);  // yellow, and it stays where it is
    MoveAndDrawPlanet(canvas, planets[0]);
    auto box = [&](double reach, double beyond) {
        return std::to_string(static_cast<int>(std::trunc(c.x - reach))) + "," +
               std::to_string(static_cast<int>(std::trunc(c.y - reach))) + "," +
               std::to_string(static_cast<int>(std::trunc(c.x + reach + beyond))) + "," +
               std::to_string(static_cast<int>(std::trunc(c.y + reach + beyond)));
    };
    std::vector<std::string> expected = {"erase sphere " + box(radius, 1)};
    for (int i = 0; i <= 240; i += 16) {
        char colour[16];
        // Yellow puts 255 * i / 256 in both the low (red) and next (green) byte. Shifts bind
        // looser than arithmetic, so this reads (v << 8) | v.
        std::snprintf(colour, sizeof colour, "%08x", 255 * i / 256 << 8 | 255 * i / 256);
        expected.push_back("shade " + box(radius * (255 - i) / 256, 0) + " colour " + colour);
    }
    EXPECT_EQ(canvas.Drawing(), expected) << c.name;
}

INSTANTIATE_TEST_SUITE_P(Table, PlanetPlace, testing::Values(
    PlaceCase{"in the open", 100.7, 50.2},
    PlaceCase{"its square touching the left edge", 20.0, 100.5},
    PlaceCase{"its square half a pixel across the left edge", 19.5, 100.5},
    PlaceCase{"across the left edge", 12.5, 100.25},
    PlaceCase{"its centre left of the window", -4.75, 100.5},
    PlaceCase{"on a whole pixel across the left edge", 6.0, 100.5},
    PlaceCase{"across the top edge", 100.5, 7.75},
    PlaceCase{"across the top-left corner", 5.5, 4.25},
    PlaceCase{"across the right edge", 315.5, 100.5},
    PlaceCase{"across the bottom edge", 100.5, 235.5}),
    [](const testing::TestParamInfo<PlaceCase>& info) {
        std::string name;
        // Parameter names may hold only letters, digits and underscores, so any other character
        // becomes '_'. The cast keeps isalnum from seeing a negative char.
        for (const char* p = info.param.name; *p; ++p)
            name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
        return name;
    });

struct ColourCase {
    int32_t colourIndex;
    const char* innermost;  // COLORREF, red in the low byte
};

class PlanetColour : public PlanetsTest, public testing::WithParamInterface<ColourCase> {};

TEST_P(PlanetColour, BaseColoursAreReadRedFromTheHighByte)
{
    planets[0] = Moving(100, 100, 0, 0, 25, GetParam().colourIndex);
    MoveAndDrawPlanet(canvas, planets[0]);
    // At radius 25 the innermost reach is 25 * 15 / 256 = 1, giving the box 99..101, and the
    // channel is 255 * 240 / 256 = 239, 0xef.
    EXPECT_EQ(canvas.Drawing().back(), std::string("shade 99,99,101,101 colour ") + GetParam().innermost);
}

INSTANTIATE_TEST_SUITE_P(Table, PlanetColour, testing::Values(
    ColourCase{0, "000000ef"},
    ColourCase{1, "0000ef00"},
    ColourCase{2, "0000efef"},
    ColourCase{3, "00ef00ef"},
    ColourCase{4, "00efef00"},
    ColourCase{5, "00ef0000"}));

TEST_F(PlanetsTest, TheFirstTickSpawnsAllSix)
{
    ClearPlanets(planets);
    // Six left-edge spawns, y = 0, 30, 60, 120, 180, 240, radius 3, velocity (1, 0).
    ScriptRand15({0, 0, 0, 16384, 0, 0,
                  0, 4096, 0, 16384, 0, 0,
                  0, 8192, 0, 16384, 0, 0,
                  0, 16384, 0, 16384, 0, 0,
                  0, 24576, 0, 16384, 0, 0,
                  0, 32767, 0, 16384, 0, 0});
    // Each planet spawns, is pulled, then moves by its spawned velocity (1, 0). So x becomes 1 and
    // y keeps the place its row draw chose.
    StepPlanets(canvas, planets);
    EXPECT_EQ(UnreadRand15(), 0u);
    const double ys[kPlanetCount] = {0, 30, 60, 120, 180, 240};
    for (int i = 0; i < kPlanetCount; ++i) {
        EXPECT_EQ(planets[i].state, 1);
        EXPECT_EQ(planets[i].x, 1);
        EXPECT_EQ(planets[i].y, ys[i]);
    }
    std::vector<std::string> drawn = canvas.Drawing();
    ASSERT_EQ(drawn.size(), 6u * 17u);
    // Each planet logs 17 lines, led by the erase at its spawn place: (0, 0) with radius 3 gives
    // -3..4. The second planet, at (0, 30), starts at index 17.
    EXPECT_EQ(drawn[0], "erase sphere -3,-3,4,4");
    EXPECT_EQ(drawn[17], "erase sphere -3,27,4,34");
}

}  // namespace
