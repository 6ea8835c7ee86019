// velotide-demo-agenda: saves the built-in sample week of the current week as the agenda
// of the shared folder ($XDG_DATA_HOME/<group id>/agenda.json), so that the widget host
// can be shown without a Google account; an agenda already there (perhaps edited by
// hand) is kept. Prints the agenda's location. For demonstrations only: point
// XDG_DATA_HOME at a folder of its own.
#include <exception>
#include <filesystem>
#include <iostream>

#include "AgendaCache.h"
#include "AgendaSnapshot.h"

int main()
{
    try {
        const auto location = AgendaCache::location();
        std::error_code ec;
        if (location && std::filesystem::exists(std::filesystem::symlink_status(*location, ec))) {
            std::cout << location->string() << '\n';
            return 0;
        }
        AgendaCache::save(AgendaSnapshot::sample(Moment::now()));
        std::cout << AgendaCache::location()->string() << '\n';
        return 0;
    } catch (const std::exception& error) {
        std::cerr << "velotide-demo-agenda: " << error.what() << '\n';
        return 1;
    }
}
