/*
 * Finds helper programs, starts them and keeps their process objects in the state returned by
 * Lecteur(). Both launchers go through LanceProgrammeVisu: LanceProgrammeLibre adds the process to
 * a list, LanceDispatcheur puts it in a slot of its own, which ArreteDispatcheur empties.
 */
#include "viewer/base/programmes_lecteur.h"

#include <cstdio>
#include <unistd.h>

#include "platform/folders.h"
#include "platform/parent_lifetime.h"
#include "viewer/base/etat_lecteur.h"
#include "libs/store/historique.h"

namespace fs = std::filesystem;

namespace {

std::optional<fs::path> TrouveProgramme(const fs::path& base, const std::string& nom)
{
    // A program found outside `base` itself is not taken here; the search is then made again
    // without `base`.
    if (auto programme = zr8::findProgram(nom, base); programme && programme->parent_path() == base)
        return programme;
    return zr8::findProgram(nom);
}

} // namespace

std::unique_ptr<zr8::ChildProgram> LanceProgrammeVisu(const fs::path& base, const std::string& nom,
                                                      const std::vector<std::string>& arguments, int* erreur,
                                                      const std::vector<std::string>& environnement)
{
    const auto programme = TrouveProgramme(base, nom);
    if (!programme) {
        if (erreur)
            *erreur = ENOENT;
        return nullptr;
    }
    // Cleared so that an error left by an earlier call is not reported as this start's; EIO stands
    // in when a failed start sets none.
    errno = 0;
    const auto travail = zr8::workFolder();
    auto processus = std::make_unique<zr8::ChildProgram>(*programme, arguments, travail ? *travail : fs::path(), environnement);
    if (!processus->started()) {
        if (erreur)
            *erreur = errno != 0 ? errno : EIO;
        return nullptr;
    }
    return processus;
}

void LanceProgrammeLibre(const fs::path& base, const std::string& nom, const std::vector<std::string>& arguments)
{
    EtatLecteur& lecteur = Lecteur();
    // Programs that have ended are dropped at the next launch, which keeps the list from growing
    // over a long run.
    std::erase_if(lecteur.ProgrammesLances, [](const auto& p) { return !p->running(); });
    if (auto processus = LanceProgrammeVisu(base, nom, arguments))
        lecteur.ProgrammesLances.push_back(std::move(processus));
}

void LanceDispatcheur(const fs::path& base, bool monitoringLocal, bool multiSites)
{
    if (monitoringLocal)
        return;
    int erreur = 0;
    // The dispatcher ends with this viewer however it ends, so that no stale one keeps its port.
    Lecteur().ProcessusDispatcheur =
        LanceProgrammeVisu(base, "zr8_dis", multiSites ? std::vector<std::string>{"MULTI"} : std::vector<std::string>{},
                           &erreur, {zr8::parentLifetimeEntry(::getpid())});
    if (Lecteur().ProcessusDispatcheur)
        return;
    char utilisateur[64];
    // The error appears in decimal, then in hexadecimal: EACCES, 13, gives "ERREUR 13 (d)".
    std::snprintf(utilisateur, sizeof utilisateur, "ERREUR %d (%x)", erreur, static_cast<unsigned>(erreur));
    EcritHistorique("Dispatcheur", 'V', utilisateur, 0, "", "");
}

void ArreteDispatcheur()
{
    // Taken by reference, so the reset empties the slot itself and a second call finds nothing to
    // end.
    if (auto& processus = Lecteur().ProcessusDispatcheur) {
        processus->terminate();
        processus.reset();
    }
}
