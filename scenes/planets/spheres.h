#pragma once
// Six shaded spheres that enter at the edges, pull on one another, drift across and leave;
// two that overlap vanish together.
#include <cstdint>

#include "scene_logic.h"

// A planet's state. A free one is spawned at the next tick; a collided one is erased where it
// is in this tick's drawing, and is then free.
constexpr int32_t kPlanetFree = 0;
constexpr int32_t kPlanetMoving = 1;
constexpr int32_t kPlanetCollided = 2;

struct Planet {
    double x;
    double y;
    double vx;
    double vy;
    double stepX;  // this tick's move: the velocity from before this tick's pull
    double stepY;
    double radius;        // a whole number, 3..25
    int32_t state;        // kPlanetFree, kPlanetMoving or kPlanetCollided
    int32_t colourIndex;  // into planetColours
};

constexpr int kPlanetCount = 6;
constexpr int kPlanetColourCount = 6;
constexpr int32_t kLeastPlanetRadius = 3;
constexpr int32_t kMostPlanetRadius = 25;

// The stamps a planet is drawn and erased with: a shaded sphere for each radius and colour,
// then an erase for each radius. Every disc of them lies within kMostPlanetRadius pixels of
// the planet's centre pixel.
constexpr int kRadiusCount = kMostPlanetRadius - kLeastPlanetRadius + 1;
constexpr int kPlanetStampCount = kRadiusCount * kPlanetColourCount + kRadiusCount;

// Base colours as 0x00RRGGBB, red in the high byte: not the COLORREF order.
constexpr uint32_t planetColours[kPlanetColourCount] = {
    0x00FF0000, 0x0000FF00, 0x00FFFF00, 0x00FF00FF, 0x0000FFFF, 0x000000FF,
};

// Everything but colourIndex back to zero: all planets free, spawned at the next tick.
void ClearPlanets(Planet (&planets)[kPlanetCount]);
void SpawnPlanet(SceneCanvas& canvas, Planet& planet);
void ApplyGravity(Planet (&planets)[kPlanetCount]);
void EraseSphere(SceneCanvas& canvas, const Planet& planet);
void MoveAndDrawPlanet(SceneCanvas& canvas, Planet& planet);

// One tick: spawn the free planets, pull, then move and draw (or erase the collided) in order.
void StepPlanets(SceneCanvas& canvas, Planet (&planets)[kPlanetCount]);

// Planets as a scene: what its window procedure and the tests of every scene run.
constexpr SceneLogic<Planet, kPlanetCount> kPlanetsScene = {ClearPlanets, StepPlanets, SceneColours::Plain};
