/*
 * Paints a fixed desktop scene into a Canvas of any size. Every position is given on a 320x240
 * grid and a Layout scales it, while the landscape works straight in the canvas's own pixels.
 * DrawSampleDesktop builds the Layout and paints back to front: landscape, icons, the notes
 * window, the viewer window that overlaps it, then the taskbar, so each later part covers the
 * earlier ones. All variation comes from Hash of fixed integers and from sines, so the same size
 * gives the same picture.
 */
#include "sample_desktop.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

namespace {

// Positions and sizes are given on a 320x240 screen and scaled to the real one; text keeps
// whole pixels a dot so that it stays crisp.
struct Layout {
    // Pixels per layout unit across: 2.5 on an 800-wide screen.
    double sx;
    double sy;
    // Pixel size of a text dot: the smaller scale rounded down, at least 1, so 800x600 gives 2 and
    // 400x240 gives 1.
    int dot;

    // Rounds to the nearest pixel; boxes round each of their edges this way, never their width.
    int X(double x) const { return static_cast<int>(std::lround(x * sx)); }
    int Y(double y) const { return static_cast<int>(std::lround(y * sy)); }
};

struct Box {
    double left, top, width, height;
};

void FillBox(Canvas& canvas, const Layout& at, Box box, Rgb colour)
{
    // The width is the rounded right edge less the rounded left one, so boxes that share an edge
    // in layout units meet without gap or overlap: at sx 2.5 a box from 1 to 2 covers pixels 3 and
    // 4.
    const int left = at.X(box.left);
    const int top = at.Y(box.top);
    canvas.Fill(left, top, at.X(box.left + box.width) - left, at.Y(box.top + box.height) - top, colour);
}

void FrameBox(Canvas& canvas, const Layout& at, Box box, Rgb light, Rgb dark)
{
    const int left = at.X(box.left);
    const int top = at.Y(box.top);
    canvas.Frame(left, top, at.X(box.left + box.width) - left, at.Y(box.top + box.height) - top, light, dark);
}

const Rgb kWhite{255, 255, 255};
const Rgb kBlack{0, 0, 0};
const Rgb kFace{192, 192, 192};
const Rgb kLight{223, 223, 223};
const Rgb kShade{128, 128, 128};
const Rgb kInk{24, 24, 32};

// Smoothstep: 0 up to EDGE0, 1 from EDGE1 on, an S-curve between; Smooth(0, 1, 0.25) gives
// 0.15625.
double Smooth(double edge0, double edge1, double x)
{
    const double t = std::clamp((x - edge0) / (edge1 - edge0), 0.0, 1.0);
    return t * t * (3.0 - 2.0 * t);
}

// A fixed pseudo-random value in 0 .. 1 for a pair of integers.
double Hash(int32_t x, int32_t y)
{
    uint32_t h = static_cast<uint32_t>(x) * 374761393u + static_cast<uint32_t>(y) * 668265263u;
    h = (h ^ (h >> 13)) * 1274126177u;
    // Only the low 16 bits are kept and divided by 65535, so both 0 and 1 can come out.
    return static_cast<double>((h ^ (h >> 16)) & 0xffffu) / 65535.0;
}

// Smooth noise for grass and rock, in cells of CELL pixels.
double Noise(double x, double y, double cell)
{
    // Value noise: each corner of the CELL-sized square holding (x, y) gets a Hash, blended across
    // the square with Smooth weights, so the result stays in 0 .. 1 and varies continuously;
    // std::floor puts negative coordinates in the right cell.
    const double fx = x / cell;
    const double fy = y / cell;
    const int32_t ix = static_cast<int32_t>(std::floor(fx));
    const int32_t iy = static_cast<int32_t>(std::floor(fy));
    const double tx = Smooth(0.0, 1.0, fx - ix);
    const double ty = Smooth(0.0, 1.0, fy - iy);
    const double top = Hash(ix, iy) + (Hash(ix + 1, iy) - Hash(ix, iy)) * tx;
    const double bottom = Hash(ix, iy + 1) + (Hash(ix + 1, iy + 1) - Hash(ix, iy + 1)) * tx;
    return top + (bottom - top) * ty;
}

Rgb Scaled(Rgb colour, double factor)
{
    return {colour.r * factor, colour.g * factor, colour.b * factor};
}

Rgb Lighten(Rgb colour, Rgb light, double amount)
{
    return {colour.r + light.r * amount, colour.g + light.g * amount, colour.b + light.b * amount};
}

Rgb SkyAt(double v)
{
    struct Stop {
        double at;
        Rgb colour;
    };
    static const Stop kStops[] = {
        {0.00, {22, 34, 88}},   {0.28, {70, 72, 142}},  {0.44, {156, 98, 146}},
        {0.56, {232, 132, 112}}, {0.64, {255, 190, 118}}, {1.00, {255, 214, 150}},
    };
    // V runs from 0 at the top to 1 at the bottom; between two stops the weight follows Smooth, so
    // v 0.36, halfway from 0.28 to 0.44, mixes them at 0.5. Values past 1 keep the last stop.
    for (size_t i = 1; i < std::size(kStops); ++i)
        if (v <= kStops[i].at)
            return Mix(kStops[i - 1].colour, kStops[i].colour,
                       Smooth(kStops[i - 1].at, kStops[i].at, v));
    return kStops[std::size(kStops) - 1].colour;
}

// The far mountains' skyline as a fraction of the screen height from the top, for U across 0 .. 1:
// the three sines together stay within 0.073 of 0.50.
double FarRidge(double u)
{
    return 0.50 + 0.045 * std::sin(6.3 * u + 0.8) + 0.02 * std::sin(15.7 * u + 2.1) +
           0.008 * std::sin(43.0 * u);
}

// The near hill's skyline, within 0.074 of 0.66: its highest point, 0.586, is below the far
// ridge's lowest, 0.573, so it always lies under the mountains.
double NearRidge(double u)
{
    return 0.66 + 0.05 * std::sin(3.1 * u + 2.4) + 0.018 * std::sin(11.9 * u + 0.3) +
           0.006 * std::sin(37.0 * u + 1.0);
}

// The evening landscape behind everything: sky, sun and glow, clouds, far mountains in haze
// and a near hill of grass with a few trees.
void PaintLandscape(Canvas& canvas)
{
    const int width = canvas.Width();
    const int height = canvas.Height();
    // Distances to the sun are in units of the screen height: u offsets are multiplied by the
    // aspect so the sun and its glow stay round on a wide screen.
    const double aspect = static_cast<double>(width) / height;
    const double sunU = 0.84;
    const double sunV = 0.16;
    const double sunRadius = 0.045;
    for (int y = 0; y < height; ++y) {
        // Pixel centres, 0 .. 1 down and across.
        const double v = (y + 0.5) / height;
        for (int x = 0; x < width; ++x) {
            const double u = (x + 0.5) / width;
            const double du = (u - sunU) * aspect;
            const double dv = v - sunV;
            const double sunDistance = std::sqrt(du * du + dv * dv);
            Rgb colour = SkyAt(v);
            // Three soft blobs at u 0.18, 0.45 and 0.72, each lower than the last; the divisors
            // make each ten times wider than tall, and Noise with y stretched threefold streaks
            // them sideways.
            for (int cloud = 0; cloud < 3; ++cloud) {
                const double cu = 0.18 + 0.27 * cloud;
                const double cv = 0.10 + 0.07 * cloud;
                const double spread = (u - cu) * aspect / 0.22;
                const double thick = (v - cv) / 0.022;
                const double amount = 0.55 * std::exp(-(spread * spread + thick * thick)) *
                                      (0.7 + 0.3 * Noise(x, y * 3.0, 6.0));
                colour = Mix(colour, {250, 170, 170}, amount);
            }
            // A warm glow fading with distance from the sun, then the sun's disc, solid inside
            // 0.039 of the height and gone at 0.045.
            colour = Lighten(colour, {255, 150, 70}, 0.5 * std::exp(-std::pow(sunDistance / 0.17, 2.0)));
            colour = Mix(colour, {255, 246, 214}, 1.0 - Smooth(sunRadius - 0.006, sunRadius, sunDistance));

            const double far = FarRidge(u);
            // Below the far skyline the sky is replaced, not blended; the haze darkens over 0.16
            // of the height under the ridge line.
            if (v > far) {
                const Rgb haze = Mix({206, 142, 150}, {84, 74, 124}, Smooth(far, far + 0.16, v));
                // Noise and Hash take pixel coordinates, so the grain keeps its size in pixels
                // whatever the screen size.
                colour = Scaled(haze, 0.92 + 0.16 * Noise(x, y, 5.0));
            }
            // Tested after the far ridge, so the hill covers the mountains wherever both apply.
            const double near = NearRidge(u);
            if (v > near) {
                const Rgb grass = Mix({118, 140, 62}, {26, 54, 30}, Smooth(near, near + 0.32, v));
                colour = Scaled(grass, 0.8 + 0.3 * Noise(x, y, 2.5) + 0.1 * Hash(x, y));
                // A warm rim along the hill's top edge, fading out 0.02 of the height below it.
                colour = Lighten(colour, {120, 70, 20}, 0.6 * (1.0 - Smooth(near, near + 0.02, v)));
            }
            canvas.Put(x, y, colour);
        }
    }
    // Dark cone trees standing on the near hill.
    for (int tree = 0; tree < 9; ++tree) {
        // Nine trees about 0.11 apart across the width, each nudged right by up to 0.04 and 0.07
        // to 0.12 of the height tall; the base sits 0.03 below the skyline so the trees stand in
        // the grass.
        const double u = 0.05 + 0.11 * tree + 0.04 * Hash(tree, 7);
        const double base = NearRidge(u) + 0.03;
        const double tall = 0.07 + 0.05 * Hash(tree, 11);
        const int top = static_cast<int>(std::lround((base - tall) * height));
        const int bottom = static_cast<int>(std::lround(base * height));
        for (int y = top; y < bottom; ++y) {
            // Half the width grows linearly from the top row to 0.3 of the tree's height at its
            // base, measured in pixels of height, so the cone keeps its shape on any aspect; the
            // right half is put at 0.85 strength as a shaded side.
            const double half = (y - top + 1.0) / (bottom - top) * tall * 0.3 * height;
            const int centre = static_cast<int>(std::lround(u * width));
            for (int x = centre - static_cast<int>(half); x <= centre + static_cast<int>(half); ++x)
                canvas.Put(x, y, {18, 40, 26}, x < centre ? 1.0 : 0.85);
        }
    }
}

void PaintShadow(Canvas& canvas, const Layout& at, Box box)
{
    // The box moved 3 units down and right under 35% black; painted before the window, only the
    // strip beyond its right and bottom edges stays in sight.
    for (int y = at.Y(box.top + 3); y < at.Y(box.top + box.height + 3); ++y)
        for (int x = at.X(box.left + 3); x < at.X(box.left + box.width + 3); ++x)
            canvas.Put(x, y, kBlack, 0.35);
}

// A window of the classic kind: a raised grey frame, a title bar that fades from dark to
// light, its caption and three buttons. Gives back the area inside the frame, below the bar.
Box PaintWindow(Canvas& canvas, const Layout& at, Box box, const std::string& caption, bool active)
{
    PaintShadow(canvas, at, box);
    FillBox(canvas, at, box, kFace);
    FrameBox(canvas, at, box, kLight, kBlack);
    // Two nested frames make the bevel: the outer one light over black, the inner one white over
    // grey.
    FrameBox(canvas, at, {box.left + 1, box.top + 1, box.width - 2, box.height - 2}, kWhite, kShade);
    // The title bar: 3 units inside the frame, 11 high.
    const Box bar{box.left + 3, box.top + 3, box.width - 6, 11};
    const Rgb from = active ? Rgb{0, 0, 128} : Rgb{128, 128, 128};
    const Rgb to = active ? Rgb{16, 132, 208} : Rgb{192, 192, 192};
    const int left = at.X(bar.left);
    const int right = at.X(bar.left + bar.width);
    // One column at a time, the weight running from 0 at the left towards 1 at the right edge.
    for (int x = left; x < right; ++x)
        canvas.Fill(x, at.Y(bar.top), 1, at.Y(bar.top + bar.height) - at.Y(bar.top),
                    Mix(from, to, static_cast<double>(x - left) / (right - left)));
    canvas.Text(at.X(bar.left + 3), at.Y(bar.top + 3), caption, active ? kWhite : kLight, at.dot);
    for (int button = 0; button < 3; ++button) {
        // Buttons 9x7 at a pitch of 10 from the right, the last ending 2 units short of the bar's
        // right edge; their glyphs use a dot of 1 so they fit at any scale.
        const Box face{bar.left + bar.width - 10.0 * (3 - button) - 1, bar.top + 2, 9, 7};
        FillBox(canvas, at, face, kFace);
        FrameBox(canvas, at, face, kWhite, kBlack);
        const char* glyphs[] = {"-", "O", "X"};
        canvas.Text(at.X(face.left + 3), at.Y(face.top + 1), glyphs[button], kBlack, 1);
    }
    // The inside starts a unit below the bar and ends 3 units above the window's bottom: from top
    // + 15 to top + height - 3.
    return {box.left + 3, bar.top + bar.height + 1, box.width - 6, box.height - bar.height - 7};
}

// Words across WIDTH, line after line, until the box is full.
void PaintParagraph(Canvas& canvas, const Layout& at, Box box, const std::string& text, Rgb ink)
{
    // Positions are in layout units; word widths are measured in pixels and divided by sx to
    // match.
    const double lineHeight = 8;
    double x = box.left;
    double y = box.top;
    size_t start = 0;
    // A line is begun only while 5 units of it fit in the box.
    while (start < text.size() && y + 5 <= box.top + box.height) {
        size_t end = text.find(' ', start);
        if (end == std::string::npos)
            end = text.size();
        const std::string word = text.substr(start, end - start);
        const double wide = Canvas::TextWidth(word, at.dot) / at.sx;
        // A word that would overflow moves to a new line unless it already starts one; it is then
        // tried again at the line's start, so a word wider than the box is still drawn,
        // overhanging it.
        if (x > box.left && x + wide > box.left + box.width) {
            x = box.left;
            y += lineHeight;
            continue;
        }
        if (y + 5 <= box.top + box.height)
            canvas.Text(at.X(x), at.Y(y), word, ink, at.dot);
        // Words are 4 units apart; two spaces in a row give an empty word and so a double gap.
        // After the last word start passes the end and the loop stops.
        x += wide + 4;
        start = end + 1;
    }
}

void PaintNotesWindow(Canvas& canvas, const Layout& at)
{
    const Box inside = PaintWindow(canvas, at, {54, 14, 148, 118}, "NOTES.TXT - EDIT", false);
    // Menu items 7 units apart, each advanced by its measured width.
    double x = inside.left + 4;
    for (const char* item : {"FILE", "EDIT", "SEARCH", "HELP"}) {
        canvas.Text(at.X(x), at.Y(inside.top + 2), item, kBlack, at.dot);
        x += Canvas::TextWidth(item, at.dot) / at.sx + 7;
    }
    // A white page under the menu, framed with the colours swapped from the window's, with a
    // scroll track along its right side and a thumb in a fixed place.
    const Box page{inside.left, inside.top + 9, inside.width, inside.height - 9};
    FillBox(canvas, at, page, kWhite);
    FrameBox(canvas, at, page, kShade, kLight);
    const Box track{page.left + page.width - 9, page.top + 1, 8, page.height - 2};
    FillBox(canvas, at, track, {224, 224, 224});
    const Box thumb{track.left, track.top + 10, 8, 22};
    FillBox(canvas, at, thumb, kFace);
    FrameBox(canvas, at, thumb, kWhite, kShade);
    canvas.Text(at.X(page.left + 4), at.Y(page.top + 4), "TRIP TO THE LAKE - 14/06", {0, 0, 160}, at.dot);
    // Width less 17 keeps the text clear of the 9-unit track with 4 units of margin on each side.
    PaintParagraph(canvas, at, {page.left + 4, page.top + 14, page.width - 17, page.height - 16},
                   "LEFT AT 6:30 WITH TWO BAGS, THE OLD CAMERA AND A MAP. THE ROAD CLIMBS "
                   "THROUGH PINES FOR 12 KM, THEN THE VALLEY OPENS AND THE HILLS TURN GOLD. "
                   "SUNSET AT 21:04 - THE SKY WENT FROM BLUE TO PINK TO ORANGE IN MINUTES. "
                   "TOOK 36 PHOTOS. BACK HOME BY MIDNIGHT.",
                   kInk);
}

// A photograph of lights out of focus: soft discs of warm and cool colours over a dark
// gradient, for the transforms to smear, tone and break into tiles.
void PaintBokeh(Canvas& canvas, const Layout& at, Box box)
{
    const int left = at.X(box.left);
    const int top = at.Y(box.top);
    const int right = at.X(box.left + box.width);
    const int bottom = at.Y(box.top + box.height);
    for (int y = top; y < bottom; ++y)
        for (int x = left; x < right; ++x) {
            // A left to right gradient, warmed towards the bottom right by 0.45 v² u.
            const double u = static_cast<double>(x - left) / (right - left);
            const double v = static_cast<double>(y - top) / (bottom - top);
            canvas.Put(x, y, Mix(Mix({10, 44, 64}, {70, 22, 60}, u), {200, 90, 40}, 0.45 * v * v * u));
        }
    const Rgb lights[] = {{255, 200, 90}, {255, 120, 80}, {120, 220, 255}, {255, 240, 200}, {200, 120, 255}};
    // Sixteen discs placed and sized by Hash of their index, so they lie in the same places at any
    // size; radii run 3 to 14 units and scale by sy alone, which keeps them round.
    for (int disc = 0; disc < 16; ++disc) {
        const double cx = left + Hash(disc, 1) * (right - left);
        const double cy = top + Hash(disc, 2) * (bottom - top);
        const double radius = (3.0 + 11.0 * Hash(disc, 3)) * at.sy;
        const Rgb colour = lights[disc % std::size(lights)];
        const double strength = 0.35 + 0.45 * Hash(disc, 4);
        // The disc's square plus a pixel each side, clipped to the photo.
        for (int y = static_cast<int>(cy - radius) - 1; y <= static_cast<int>(cy + radius) + 1; ++y)
            for (int x = static_cast<int>(cx - radius) - 1; x <= static_cast<int>(cx + radius) + 1; ++x) {
                if (x < left || x >= right || y < top || y >= bottom)
                    continue;
                const double distance = std::hypot(x + 0.5 - cx, y + 0.5 - cy) / radius;
                // Full out to 0.85 of the radius, then fading to nothing at 1, with a brighter
                // ring from about 0.6 outward; the sum is capped at 1.
                const double edge = 1.0 - Smooth(0.85, 1.0, distance);
                const double rim = 0.25 * Smooth(0.6, 0.92, distance) * edge;
                canvas.Put(x, y, colour, std::min(1.0, strength * edge + rim));
            }
    }
}

void PaintViewerWindow(Canvas& canvas, const Layout& at)
{
    const Box inside = PaintWindow(canvas, at, {150, 70, 160, 124}, "LIGHTS.BMP - VIEWER", true);
    const Rgb swatches[] = {{255, 0, 0},   {255, 128, 0}, {255, 255, 0}, {0, 192, 0},
                            {0, 255, 255}, {0, 64, 255},  {160, 0, 255}, {255, 0, 160},
                            {255, 255, 255}, {128, 128, 128}, {0, 0, 0},  {128, 64, 0}};
    for (size_t i = 0; i < std::size(swatches); ++i) {
        // Twelve 7-unit swatches at a pitch of 8, 97 units in all, inside the 154 available.
        const Box swatch{inside.left + 2 + 8.0 * i, inside.top + 1, 7, 7};
        FillBox(canvas, at, swatch, swatches[i]);
        FrameBox(canvas, at, swatch, kShade, kWhite);
    }
    // Starts 10 units below the inside's top, leaving 9 at the bottom for the status line; its
    // frame lies one unit outside it.
    const Box photo{inside.left + 1, inside.top + 10, inside.width - 2, inside.height - 19};
    FrameBox(canvas, at, {photo.left - 1, photo.top - 1, photo.width + 2, photo.height + 2}, kShade, kWhite);
    PaintBokeh(canvas, at, photo);
    canvas.Text(at.X(inside.left + 3), at.Y(photo.top + photo.height + 2), "640 X 480  24-BIT  100%",
                kBlack, at.dot);
}

void PaintIcon(Canvas& canvas, const Layout& at, int kind, double top, const std::string& label)
{
    // Every icon is 16 units wide at x 16; KIND 0 to 2 pick a picture and any other value the bin.
    const double left = 16;
    switch (kind) {
    case 0:  // a computer: a monitor with a blue screen on a stand
        FillBox(canvas, at, {left, top, 16, 12}, kFace);
        FrameBox(canvas, at, {left, top, 16, 12}, kWhite, kBlack);
        for (int row = 0; row < 8; ++row)
            FillBox(canvas, at, {left + 2, top + 2 + row, 12, 1}, Mix({0, 40, 140}, {40, 160, 220}, row / 7.0));
        FillBox(canvas, at, {left + 5, top + 12, 6, 2}, kShade);
        FillBox(canvas, at, {left + 2, top + 14, 12, 2}, kFace);
        FrameBox(canvas, at, {left + 2, top + 14, 12, 2}, kWhite, kBlack);
        break;
    case 1:  // a folder
        FillBox(canvas, at, {left, top + 2, 7, 3}, {224, 176, 40});
        FillBox(canvas, at, {left, top + 4, 16, 11}, {248, 208, 72});
        FrameBox(canvas, at, {left, top + 4, 16, 11}, {255, 240, 160}, {150, 100, 10});
        break;
    case 2:  // a page of text with its corner turned
        FillBox(canvas, at, {left + 2, top, 12, 16}, kWhite);
        FrameBox(canvas, at, {left + 2, top, 12, 16}, kShade, kBlack);
        FillBox(canvas, at, {left + 10, top, 4, 4}, kLight);
        for (int line = 0; line < 5; ++line)
            FillBox(canvas, at, {left + 4, top + 5 + 2.0 * line, line % 2 ? 6.0 : 8.0, 1}, {40, 40, 120});
        break;
    default:  // a bin with ribs
        FillBox(canvas, at, {left + 2, top + 1, 12, 2}, kShade);
        FillBox(canvas, at, {left + 3, top + 3, 10, 13}, {170, 180, 190});
        for (int rib = 0; rib < 3; ++rib)
            FillBox(canvas, at, {left + 5 + 3.0 * rib, top + 5, 1, 9}, {100, 110, 120});
        FrameBox(canvas, at, {left + 3, top + 3, 10, 13}, kWhite, {60, 60, 70});
        break;
    }
    // The label is centred under the icon, 19 units below its top, drawn first in black one dot
    // down and right, then in white, so it reads on both sky and grass.
    const int textLeft = at.X(left + 8) - Canvas::TextWidth(label, at.dot) / 2;
    canvas.Text(textLeft + at.dot, at.Y(top + 19) + at.dot, label, kBlack, at.dot);
    canvas.Text(textLeft, at.Y(top + 19), label, kWhite, at.dot);
}

void PaintTaskbar(Canvas& canvas, const Layout& at)
{
    // The bar fills the last 14 units, 226 to 240, under a white line.
    const double top = 226;
    FillBox(canvas, at, {0, top, 320, 14}, kFace);
    FillBox(canvas, at, {0, top, 320, 1}, kWhite);
    const Box start{2, top + 2, 34, 11};
    FrameBox(canvas, at, start, kWhite, kBlack);
    const Rgb logo[] = {{240, 60, 30}, {60, 180, 40}, {30, 110, 230}, {250, 200, 20}};
    // A 2x2 grid of 3-unit squares at a pitch of 4.
    for (int square = 0; square < 4; ++square)
        FillBox(canvas, at, {start.left + 3 + 4.0 * (square % 2), start.top + 2 + 4.0 * (square / 2), 3, 3},
                logo[square]);
    canvas.Text(at.X(start.left + 13), at.Y(start.top + 3), "START", kBlack, at.dot);
    const Box notes{40, top + 2, 70, 11};
    FrameBox(canvas, at, notes, kWhite, kBlack);
    canvas.Text(at.X(notes.left + 4), at.Y(notes.top + 3), "NOTES.TXT", kBlack, at.dot);
    const Box viewer{113, top + 2, 70, 11};
    // The viewer's button is drawn pressed, lighter and with its frame colours swapped, its text a
    // unit lower, matching the active viewer window.
    FillBox(canvas, at, viewer, kLight);
    FrameBox(canvas, at, viewer, kBlack, kWhite);
    canvas.Text(at.X(viewer.left + 4), at.Y(viewer.top + 4), "LIGHTS.BMP", kBlack, at.dot);
    const Box tray{284, top + 2, 34, 11};
    FrameBox(canvas, at, tray, kShade, kWhite);
    canvas.Text(at.X(tray.left + 9), at.Y(tray.top + 3), "21:04", kBlack, at.dot);
}

}  // namespace

Canvas DrawSampleDesktop(int width, int height)
{
    Canvas canvas(width, height);
    const double sx = width / 320.0;
    const double sy = height / 240.0;
    // The layout scales separately across and down, but text dots use the smaller scale in whole
    // pixels.
    const Layout at{sx, sy, std::max(1, static_cast<int>(std::min(sx, sy)))};
    // The landscape works in canvas pixels and needs no Layout.
    PaintLandscape(canvas);
    const char* labels[] = {"MY PC", "FILES", "NOTES", "BIN"};
    for (int icon = 0; icon < 4; ++icon)
        PaintIcon(canvas, at, icon, 8 + 38.0 * icon, labels[icon]);
    PaintNotesWindow(canvas, at);
    PaintViewerWindow(canvas, at);
    PaintTaskbar(canvas, at);
    return canvas;
}
