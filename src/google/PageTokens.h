#pragma once

#include <optional>
#include <set>
#include <string>

// Keeps a paged read finite. Google hands out a next-page token while more pages follow;
// a token that comes back a second time, or more pages than any real calendar or account
// needs, would otherwise page on forever, so the read fails instead.
class PageTokens {
public:
    explicit PageTokens(int maximumPages) : maximumPages_(maximumPages) {}

    // Takes the token that came with the page just read. True when another page is to be
    // read with `next`; false when reading is done (no token). Throws `failure` as an
    // AgendaError when the token was seen before or the page limit is reached.
    bool advance(const std::optional<std::string>& next, const char* failure);

private:
    int maximumPages_;
    int pagesRead_ = 0;
    std::set<std::string> seen_;
};
