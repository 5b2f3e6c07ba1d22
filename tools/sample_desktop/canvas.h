#pragma once
// A 24-bit picture to paint the sample desktop on: colours as doubles so that gradients and
// soft edges blend without steps, stored as bytes as the picture file will hold them. Every
// drawing call clips to the picture, so a layout made for one size may spill at another.
#include <cstdint>
#include <string>
#include <vector>

struct Rgb {
    double r, g, b;  // 0 .. 255
};

Rgb Mix(Rgb from, Rgb to, double t);

class Canvas {
public:
    Canvas(int width, int height);

    int Width() const { return width_; }
    int Height() const { return height_; }
    // Red, green, blue per pixel, rows from the top.
    const std::vector<uint8_t>& Bytes() const { return bytes_; }

    Rgb At(int x, int y) const;
    void Put(int x, int y, Rgb colour, double alpha = 1.0);
    void Fill(int left, int top, int width, int height, Rgb colour);
    // A raised frame one pixel wide, LIGHT on the top and left, DARK on the bottom and right;
    // swap the two for a sunken one.
    void Frame(int left, int top, int width, int height, Rgb light, Rgb dark);
    // Capital letters, digits and a little punctuation in a 3x5 font, SCALE pixels a dot.
    void Text(int left, int top, const std::string& text, Rgb colour, int scale);
    static int TextWidth(const std::string& text, int scale);

private:
    int width_;
    int height_;
    std::vector<uint8_t> bytes_;
};
