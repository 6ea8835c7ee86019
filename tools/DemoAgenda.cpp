// velotide-demo-agenda DATA_HOME: saves the built-in sample week of the current week as
// the agenda of the shared folder under DATA_HOME (DATA_HOME/<group id>/agenda.json), so
// that the widget host can be shown without a Google account; an agenda already there
// (perhaps edited by hand) is kept. Prints the agenda's location. It writes nowhere else:
// the folder is always given, never taken from the user's own data home.
#include <cstdlib>
#include <stdexcept>
#include <exception>
#include <filesystem>
#include <iostream>
#include <string_view>

#include "AgendaCache.h"
#include "AgendaSnapshot.h"

namespace {

void usage(std::ostream& out)
{
    out << "Usage: velotide-demo-agenda DATA_HOME\n"
           "\n"
           "Saves the sample week of the current week as the agenda that Velotide's widgets show,\n"
           "in the shared folder under DATA_HOME (the folder that XDG_DATA_HOME names for the\n"
           "widget host you demonstrate with), unless an agenda is there already. Prints the\n"
           "agenda file's location.\n"
           "\n"
           "  -h, --help  Shows this help and writes nothing.\n";
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc == 2 && (std::string_view(argv[1]) == "--help" || std::string_view(argv[1]) == "-h")) {
        usage(std::cout);
        return 0;
    }
    if (argc != 2 || std::string_view(argv[1]).empty() || argv[1][0] == '-') {
        usage(std::cerr);
        return 2;
    }
    try {
        // The agenda's folder follows the data home: this run's is the one given.
        const auto dataHome = std::filesystem::absolute(argv[1]);
        ::setenv("XDG_DATA_HOME", dataHome.c_str(), 1);
        const auto location = AgendaCache::location();
        if (!location)
            throw std::runtime_error("no folder for the agenda under " + dataHome.string());
        std::error_code ec;
        if (!std::filesystem::exists(std::filesystem::symlink_status(*location, ec)))
            AgendaCache::save(AgendaSnapshot::sample(Moment::now()));
        std::cout << location->string() << '\n';
        return 0;
    } catch (const std::exception& error) {
        std::cerr << "velotide-demo-agenda: " << error.what() << '\n';
        return 1;
    }
}
