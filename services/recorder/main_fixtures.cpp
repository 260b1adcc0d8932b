// Writes minute recordings for the tests and the demo: a camera's hour described by options,
// or several cameras' hours described one a line in a file (--file=FILE), under a drives root.
#include "platform/folders.h"
#include "services/recorder/options_fixtures.h"
#include "libs/recordings/protection_minutes.h"

#include <cstdio>

namespace {

int Usage(const char* programme, const std::string& erreur)
{
    std::fprintf(stderr, "%s\nusage: %s <drives root> [--file=FILE | options]\n%s", erreur.c_str(), programme,
                 AideOptionsFixture().c_str());
    return 2;
}

} // namespace

int main(int argc, char** argv)
{
    std::vector<std::string> arguments(argv + 1, argv + argc);
    if (arguments.empty())
        return Usage(argv[0], "no drives root");
    const std::filesystem::path racine = arguments[0];
    if (!ChoisitCleProtectionProgramme(zr8::programFolder()))
        std::fprintf(stderr, "invalid [Protection] key in zozivezo.INI: the default key is used\n");
    std::vector<std::vector<std::string>> cameras{{arguments.begin() + 1, arguments.end()}};
    if (arguments.size() == 2 && arguments[1].starts_with("--file="))
        cameras = LitFichierDescriptions(arguments[1].substr(7));
    for (const auto& camera : cameras) {
        DescriptionFixture d;
        std::vector<std::string> restants;
        std::string erreur;
        if (!LitOptionsFixture(camera, d, restants, erreur) || !restants.empty())
            return Usage(argv[0], erreur.empty() ? "unexpected words" : erreur);
        if (!EcritFixture(d, racine, erreur)) {
            std::fprintf(stderr, "%s\n", erreur.c_str());
            return 1;
        }
    }
    return 0;
}
