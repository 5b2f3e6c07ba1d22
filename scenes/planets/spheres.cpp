#include "spheres.h"

#include <algorithm>
#include <cmath>

#include "random.h"

void ClearPlanets(Planet (&planets)[kPlanetCount])
{
    for (Planet& planet : planets) {
        planet.x = planet.y = 0.0;
        planet.vx = planet.vy = 0.0;
        planet.stepX = planet.stepY = 0.0;
        planet.radius = 0.0;
        planet.state = kPlanetFree;
    }
}

void SpawnPlanet(SceneCanvas& canvas, Planet& planet)
{
    ClientArea area = canvas.ReadClientArea();
    // The centre starts on the edge line, half the sphere outside. An edge draw of 4 (the
    // generator's maximum) keeps the old place and velocity.
    switch (RandomUpTo(4)) {
    case 0:
        planet.x = 0;
        planet.y = RandomUpTo(area.bottom);
        planet.vx = RandomUpTo(2) + 1;
        planet.vy = RandomUpTo(6) - 3;
        break;
    case 1:
        planet.x = area.right;
        planet.y = RandomUpTo(area.bottom);
        planet.vx = -1 - RandomUpTo(2);
        planet.vy = RandomUpTo(6) - 3;
        break;
    case 2:
        planet.x = RandomUpTo(area.right);
        planet.y = 0;
        planet.vx = RandomUpTo(6) - 3;
        planet.vy = RandomUpTo(2) + 1;
        break;
    case 3:
        planet.x = RandomUpTo(area.right);
        planet.y = area.bottom;
        planet.vx = RandomUpTo(6) - 3;
        planet.vy = -(RandomUpTo(3) + 1) - 1;  // faster upward than the other edges inward
        break;
    }
    planet.radius = RandomUpTo(kMostPlanetRadius - kLeastPlanetRadius) + kLeastPlanetRadius;
    planet.state = kPlanetMoving;
    // The generator's maximum draws 6, one past the table; it takes the last colour instead.
    planet.colourIndex = std::min(RandomUpTo(kPlanetColourCount), kPlanetColourCount - 1);
}

static double Cube(double value)
{
    return value * value * value;
}

void ApplyGravity(Planet (&planets)[kPlanetCount])
{
    for (Planet& planet : planets) {
        planet.stepX = planet.vx;
        planet.stepY = planet.vy;
    }
    for (int i = 0; i < kPlanetCount; ++i) {
        Planet& self = planets[i];
        double sumX = 0.0;
        double sumY = 0.0;
        for (int j = 0; j < kPlanetCount; ++j) {
            if (j == i)
                continue;
            Planet& other = planets[j];
            double dx = other.x - self.x;
            double dy = other.y - self.y;
            double d = std::sqrt(dx * dx + dy * dy);
            if (self.radius + other.radius > d) {
                self.state = kPlanetCollided;
                other.state = kPlanetCollided;
            }
            // Coincident centres give no direction to pull in, and the pair vanishes this tick
            // anyway; a pull here would divide by zero and leave NaN in both velocities.
            if (d == 0.0)
                continue;
            double force = ((10.0 / d) / d) * (Cube(self.radius) + Cube(other.radius));
            sumX += force * dx / d;
            sumY += force * dy / d;
        }
        self.vx += (1.0 / self.radius) * sumX;
        self.vy += (1.0 / self.radius) * sumY;
    }
}

// Truncated toward zero. A planet kept off the screen by edge draws of 4 keeps its velocity
// and the pull of the others, so its place may outgrow 32 bits; it is then drawn at the end of
// the range, as far outside the window as it really is.
static int32_t ClientCoordinate(double value)
{
    if (value >= 2147483648.0)
        return INT32_MAX;
    if (!(value > -2147483649.0))
        return INT32_MIN;
    return static_cast<int32_t>(value);
}

// Whether boxes reaching up to REACH pixels around (x, y), truncated, lie at whole pixels
// around (trunc x, trunc y): right of the left edge and below the top, where truncation rounds
// every corner down alike, and short of the end of the range.
static bool OnWholePixels(double x, double y, int32_t reach)
{
    return x - reach >= 0 && y - reach >= 0 && x + reach + 1 < 2147483648.0 && y + reach + 1 < 2147483648.0;
}

void EraseSphere(SceneCanvas& canvas, const Planet& planet)
{
    const int32_t whole = static_cast<int32_t>(planet.radius);
    if (OnWholePixels(planet.x, planet.y, whole)) {
        DiscStamp erase = {};
        erase.key = kRadiusCount * kPlanetColourCount + whole - kLeastPlanetRadius;
        erase.erases = true;
        erase.discCount = 1;
        erase.discs[0] = DiscAround(0, 0, whole);
        canvas.Stamp(static_cast<int32_t>(planet.x), static_cast<int32_t>(planet.y), erase);
        return;
    }
    canvas.EraseDisc({ClientCoordinate(planet.x - planet.radius), ClientCoordinate(planet.y - planet.radius),
                      ClientCoordinate(planet.x + planet.radius + 1), ClientCoordinate(planet.y + planet.radius + 1)});
}

// On the left and top the disc must cross the edge line; on the right and bottom touching it
// is enough.
static bool ReachesInto(const Planet& planet, const ClientArea& area)
{
    return planet.x + planet.radius > 0 && planet.x - planet.radius <= area.right && planet.y + planet.radius > 0 &&
           planet.y - planet.radius <= area.bottom;
}

// Sixteen filled discs around the centre pixel, each smaller and brighter than the last: black
// at the rim, 240/256 of the base colour at the centre.
static DiscStamp SphereStamp(int32_t whole, int32_t colourIndex)
{
    const uint32_t base = planetColours[colourIndex];
    const int32_t red = base >> 16 & 0xFF;
    const int32_t green = base >> 8 & 0xFF;
    const int32_t blue = base & 0xFF;
    DiscStamp sphere = {};
    sphere.key = (whole - kLeastPlanetRadius) * kPlanetColourCount + colourIndex;
    sphere.discCount = 16;
    for (int32_t i = 0; i <= 240; i += 16) {
        const int32_t ring = whole * (255 - i) / 256;
        sphere.discs[i / 16] = {-ring, -ring, ring, ring};
        sphere.colours[i / 16] = Rgb(red * i / 256, green * i / 256, blue * i / 256);
    }
    return sphere;
}

static void Shade(SceneCanvas& canvas, const Planet& planet)
{
    const int32_t whole = static_cast<int32_t>(planet.radius);
    const DiscStamp sphere = SphereStamp(whole, planet.colourIndex);
    if (OnWholePixels(planet.x, planet.y, whole)) {
        canvas.Stamp(static_cast<int32_t>(planet.x), static_cast<int32_t>(planet.y), sphere);
        return;
    }
    // Where a ring reaches past the left or the top edge, truncation moves its corner there
    // toward the centre, and the ring is not the stamp's: each is drawn where it falls.
    for (int i = 0; i < sphere.discCount; ++i) {
        const int32_t ring = sphere.discs[i].right;
        canvas.ShadeDisc({ClientCoordinate(planet.x - ring), ClientCoordinate(planet.y - ring),
                          ClientCoordinate(planet.x + ring), ClientCoordinate(planet.y + ring)},
                         sphere.colours[i]);
    }
}

void MoveAndDrawPlanet(SceneCanvas& canvas, Planet& planet)
{
    ClientArea area = canvas.ReadClientArea();
    EraseSphere(canvas, planet);
    planet.x += planet.stepX;
    planet.y += planet.stepY;
    if (!ReachesInto(planet, area)) {
        planet.state = kPlanetFree;
        return;
    }
    Shade(canvas, planet);
}

void StepPlanets(SceneCanvas& canvas, Planet (&planets)[kPlanetCount])
{
    for (Planet& planet : planets)
        if (planet.state == kPlanetFree)
            SpawnPlanet(canvas, planet);
    ApplyGravity(planets);
    for (Planet& planet : planets) {
        if (planet.state == kPlanetMoving) {
            MoveAndDrawPlanet(canvas, planet);
        } else if (planet.state == kPlanetCollided) {
            EraseSphere(canvas, planet);
            planet.state = kPlanetFree;
        }
    }
}
