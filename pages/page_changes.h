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
    // As `find`, for a page that differs from the one shown only inside `within`
    // (what was drawn since): only the spans those areas touch are compared.
    const std::vector<PageArea>& findWithin(const uint8_t* page, const std::vector<PageArea>& within);
    // The next `find` reports the whole page.
    void forgetShown() { known_ = false; }

    static constexpr int SpanWidth = 64;

private:
    // `looked`, when given, says for each span of each row whether to compare it.
    const std::vector<PageArea>& compare(const uint8_t* page, const std::vector<uint8_t>* looked);

    std::vector<uint8_t> shown_;
    std::vector<uint8_t> looked_;
    std::vector<PageArea> areas_;
    bool known_ = false;
};
