#pragma once

#include "engine/core/Geometry.h"

#include <map>
#include <string>

// Where one thing of the table lies: in viewport coordinates, with Euler angles in degrees.
struct TLayoutObject {
    engine::Vec3 position{0}, rotation{0}, scale{1};
    int depth = 0;
};

// Reads a table's layout file: a line "screen=W;H" for the screen that it was made for, and a line
// "name|p=x;y;z|r=x;y;z|s=x;y;z|d=n" for each thing. A line with "//" is a comment.
class CLayoutLoader {
public:
    std::map<std::string, TLayoutObject> layoutData;
    engine::Vec2 ScreenSize{1, 1};

    void LoadLayout(std::string_view fileName);
    void ProcessData(std::string_view textData);

    static engine::Vec3 String2Vector(std::string_view field, float defaultZ);
    static int String2Int(std::string_view field, int defaultV);
};
