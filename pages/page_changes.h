#pragma once
#include <cstdint>
#include <vector>

#include "pages/page_conversion.h"

// What changed on the page since the one shown last. Rows are compared in
// chunks of 8 pixels; a row's changed chunks, with short gaps between them,
// become runs, and runs on following rows grow a rectangle for as long as the
// unchanged pixels it takes in cost less than one more rectangle would.
// Rectangles start and end on chunk edges, so they convert at full speed.
class PageChanges {
public:
    PageChanges();

    // The areas where `page` differs from the page passed last (the whole page
    // the first time and after `forgetShown`); `page` becomes the one shown.
    const std::vector<PageArea>& find(const uint8_t* page);
    // As `find`, for a page that differs from the one shown only inside `within`
    // (what was drawn since): only the chunks those areas touch are compared.
    const std::vector<PageArea>& findWithin(const uint8_t* page, const std::vector<PageArea>& within);
    // The next `find` reports the whole page.
    void forgetShown() { known_ = false; }

    // What one more rectangle costs, in page pixels sent. The display server
    // spends on each rectangle about what copying RectangleCost pixels of the
    // screen takes (measured on Xvfb), so the larger the page is shown, the
    // fewer page pixels a rectangle is worth.
    void setAreaCost(int pagePixels) { areaCost_ = pagePixels; }
    static constexpr int RectangleCost = 448;

    static constexpr int ChunkWidth = 8;

private:
    struct Run {
        int left, right;   // in chunks, right exclusive
    };
    // `looked`, when given, says for each chunk of each row whether to compare it.
    const std::vector<PageArea>& compare(const uint8_t* page, const std::vector<uint8_t>* looked);
    // The changed runs of row `y`, into runs_; the row becomes the one shown.
    void findRuns(const uint8_t* page, int y, const uint8_t* looked);
    // Takes the run on row `y` into an open rectangle, or opens one for it.
    void growWith(int y, const Run& run);
    // Joins rectangles whose bounding box sends fewer pixels in vain than a rectangle costs.
    void joinNeighbours();

    std::vector<uint8_t> shown_;
    std::vector<uint8_t> looked_;
    std::vector<uint8_t> lookedRows_;   // whether any chunk of the row is looked at
    std::vector<Run> runs_;
    std::vector<PageArea> open_;   // rectangles that the next row may still grow
    std::vector<PageArea> areas_;
    int areaCost_ = RectangleCost;
    bool known_ = false;
};
