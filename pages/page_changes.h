#pragma once
#include <cstdint>
#include <vector>

#include "pages/page_conversion.h"

// What changed on the page since the one shown last: rows are compared in
// spans of 64 pixels, a span's changed rows gathered into runs, and runs of
// neighbouring spans over the same rows joined into one rectangle.
class PageChanges {
public:
    PageChanges();

    // The areas where `page` differs from the page passed last (the whole page
    // the first time and after `forgetShown`); `page` becomes the one shown.
    const std::vector<PageArea>& find(const uint8_t* page);
    // The next `find` reports the whole page.
    void forgetShown() { known_ = false; }

    static constexpr int SpanWidth = 64;

private:
    std::vector<uint8_t> shown_;
    std::vector<PageArea> areas_;
    bool known_ = false;
};
