// velotide-demo-agenda: saves the built-in sample week of the current week as the agenda
// of the shared folder ($XDG_DATA_HOME/<group id>/agenda.json), so that the widget host
// can be shown without a Google account. For demonstrations only: point XDG_DATA_HOME at
// a folder of its own, or it replaces the real agenda.
#include <exception>
#include <iostream>

#include "AgendaCache.h"
#include "AgendaSnapshot.h"

int main()
{
    try {
        AgendaCache::save(AgendaSnapshot::sample(Moment::now()));
        std::cout << AgendaCache::location()->string() << '\n';
        return 0;
    } catch (const std::exception& error) {
        std::cerr << "velotide-demo-agenda: " << error.what() << '\n';
        return 1;
    }
}
