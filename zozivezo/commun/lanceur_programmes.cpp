#include "zozivezo/commun/lanceur_programmes.h"

#include <filesystem>
#include <memory>
#include <optional>

#include "platform/folders.h"
#include "platform/process.h"

namespace {

// Started programs are kept until they end, so that each is collected. They run in the
// program's work folder.
bool lanceParDefaut(const std::vector<std::string>& argv)
{
    static std::vector<std::unique_ptr<zr8::ChildProgram>> lances;
    std::erase_if(lances, [](const auto& p) { return !p->running(); });
    if (argv.empty())
        return false;
    // A path the settings map onto this machine is started as it is; a name is looked up.
    const std::filesystem::path chemin(argv[0]);
    const auto programme = chemin.is_absolute() ? std::optional(chemin) : zr8::findProgram(argv[0]);
    if (!programme)
        return false;
    auto p = std::make_unique<zr8::ChildProgram>(*programme, std::vector<std::string>(argv.begin() + 1, argv.end()),
                                                 zr8::workFolder().value_or(std::filesystem::path()));
    if (!p->started())
        return false;
    lances.push_back(std::move(p));
    return true;
}

LanceurProgramme& lanceur()
{
    static LanceurProgramme l = lanceParDefaut;
    return l;
}

} // namespace

bool LanceProgramme(const std::vector<std::string>& argv) { return !argv.empty() && lanceur()(argv); }

void FixeLanceurLiens(LanceurProgramme l) { lanceur() = l ? std::move(l) : LanceurProgramme(lanceParDefaut); }
