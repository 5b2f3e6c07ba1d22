/*
 * Logs each SceneCanvas request as one text line in call order, so tests can compare whole scenes
 * as string vectors. Boxes print as left,top,right,bottom and colours as eight lowercase hex
 * digits.
 */
#pragma once
// A canvas that writes down what a scene asks for, in order, one line per request.
#include <string>
#include <cstdio>
#include <vector>

#include "scene_canvas.h"

class RecordingCanvas : public SceneCanvas {
public:
    explicit RecordingCanvas(ClientArea area) : area(area) {}

    ClientArea ReadClientArea() override
    {
        // Drawing() drops exactly this line to keep only requests that paint.
        log.push_back("client");
        return area;
    }

    void FillDisc(const EllipseBox& box, Colour brushColour) override
    {
        log.push_back("disc " + Box(box) + " brush " + Hex(brushColour));
    }

    void OutlineRing(const EllipseBox& box, Colour penColour) override
    {
        log.push_back("ring " + Box(box) + " pen " + Hex(penColour));
    }

    void EraseDisc(const EllipseBox& box) override
    {
        log.push_back("erase sphere " + Box(box));
    }

    void ShadeDisc(const EllipseBox& box, Colour colour) override
    {
        log.push_back("shade " + Box(box) + " colour " + Hex(colour));
    }

    void Cross(int32_t x, int32_t y, int32_t halfLength, Colour penColour) override
    {
        log.push_back("cross " + std::to_string(x) + "," + std::to_string(y) + " half " + std::to_string(halfLength) +
                      " pen " + Hex(penColour));
    }

    // The requests that drew something, without the client-rectangle reads.
    std::vector<std::string> Drawing() const
    {
        std::vector<std::string> drawn;
        for (const std::string& line : log)
            if (line != "client")
                drawn.push_back(line);
        return drawn;
    }

    ClientArea area;
    std::vector<std::string> log;

    // For example, a box from 156,56 to 165,65 prints as "156,56,165,65".
    static std::string Box(const EllipseBox& b)
    {
        return std::to_string(b.left) + "," + std::to_string(b.top) + "," + std::to_string(b.right) + "," +
               std::to_string(b.bottom);
    }

    // Zero-padded to eight digits, so black prints as 00000000.
    static std::string Hex(Colour c)
    {
        char text[16];
        std::snprintf(text, sizeof text, "%08x", c);
        return text;
    }
};
