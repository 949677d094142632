#pragma once
// Many levels at a glance: the first frame of each level (or the frame some seconds later, to see the
// moving traps on their way), drawn as the player would see it, laid out in one PNG grid under its level
// number. Levels that do not load get an empty cell saying so.
#include <string>
#include <vector>

namespace levelcheck {

struct SheetLayout {
    int cellWidth = 270;  // one quarter of the game's 1080 x 1920 screen
    int cellHeight = 480;
    int columns = 6;
    int gap = 12;
    int label = 44;  // height of the band with the level number above each cell
    float at = 0;    // seconds after the first frame

    // Smaller cells for long lists, so the sheet stays a picture one can open.
    static SheetLayout For(int levels) {
        if (levels <= 36) return {};
        return {135, 240, 12, 8, 30, 0};
    }
};

class ContactSheet {
  public:
    explicit ContactSheet(SheetLayout layout = {}) : layout_(layout) {}

    // False (after a line on stderr) when the file cannot be written.
    bool Write(const std::vector<int>& levels, const std::string& file) const;

  private:
    SheetLayout layout_;
};

}  // namespace levelcheck
