/*
 * Brings a folder whose files are replaced as a set back to a consistent state before they are
 * read. The constructor of VerrouEnsemble takes the folder lock, then calls
 * TermineEnsembleInterrompu, which reads the marker, performs the renames still due and removes
 * the marker last. That order lets a run that stops midway be repeated. Failures travel through
 * errno into an EchecFichier, and the state and failure kept by the object are what texte()
 * reports.
 */
#include "libs/store/verrou_ensemble.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <sstream>
#include <utility>
#include <vector>

#include "platform/cp1252.h"
#include "platform/fichier_octets.h"
#include "libs/store/remplace_par_renommage.h"
#include "libs/store/textes.h"

namespace fs = std::filesystem;

namespace {

// A name the marker may hold: a plain file name of the folder, nothing that leaves it.
bool nomSimple(const std::string& nom)
{
    return !nom.empty() && nom != "." && nom != ".." && nom.find('/') == std::string::npos;
}

// The temporary files of a stopped commit that are still there, and their targets.
std::vector<std::pair<fs::path, fs::path>> renommagesRestants(const fs::path& dossier, const std::string& marqueur)
{
    std::vector<std::pair<fs::path, fs::path>> restants;
    std::istringstream lignes(marqueur);
    for (std::string ligne; std::getline(lignes, ligne);) {
        // getline leaves the CR of a CR LF line end, which would otherwise become part of the
        // target name.
        if (!ligne.empty() && ligne.back() == '\r')
            ligne.pop_back();
        const auto tab = ligne.find('\t');
        if (tab == std::string::npos)
            continue;
        // For example "a.ini.x1Y2z3", tab, "a.ini" is accepted, because the first name starts with
        // "a.ini."; a pair without that prefix is ignored.
        const std::string temporaire = ligne.substr(0, tab), cible = ligne.substr(tab + 1);
        // A temporary file is named after its target: "<target>.XXXXXX".
        if (!nomSimple(temporaire) || !nomSimple(cible) || temporaire.rfind(cible + ".", 0) != 0)
            continue;
        std::error_code ec;
        // A temporary file that is gone was already renamed, so repeating an interrupted run
        // handles only the rest.
        if (fs::is_regular_file(dossier / temporaire, ec))
            restants.emplace_back(dossier / temporaire, dossier / cible);
    }
    return restants;
}

// True when the marker does not exist; false, errno set, when it cannot be examined.
bool marqueurAbsent(const fs::path& marqueur)
{
    std::error_code ec;
    if (!fs::exists(marqueur, ec) && !ec)
        return true;
    errno = ec ? ec.value() : errno;
    return false;
}

// Reads errno, so call it straight after the failing step; EIO stands in when no reason was
// recorded.
Terminaison echoue(EchecFichier& echec, const fs::path& fichier)
{
    echec = {fichier, errno != 0 ? errno : EIO};
    return Terminaison::Echec;
}

} // namespace

fs::path MarqueurEnsemble(const fs::path& dossier) { return dossier / "envoi_en_cours.lst"; }

Terminaison TermineEnsembleInterrompu(const fs::path& dossier, EchecFichier& echec)
{
    const fs::path marqueur = MarqueurEnsemble(dossier);
    // Cleared so that echoue cannot report an error left by an earlier call.
    errno = 0;
    if (marqueurAbsent(marqueur))
        return Terminaison::Aucune;
    const auto lignes = zr8::readFileBytes(marqueur);
    if (!lignes)
        return echoue(echec, marqueur);
    for (const auto& [temporaire, cible] : renommagesRestants(dossier, *lignes))
        if (std::rename(temporaire.c_str(), cible.c_str()) != 0)
            return echoue(echec, cible); // the marker stays: the next load tries again
    // The renames must reach the disk before the marker goes; otherwise a crash could lose both a
    // rename and the record that it was due.
    if (!SynchroniseDossier(dossier))
        return echoue(echec, dossier);
    std::error_code ec;
    // remove also returns false when the marker is already gone; only an error code counts as a
    // failure.
    if (!fs::remove(marqueur, ec) && ec) {
        errno = ec.value();
        return echoue(echec, marqueur);
    }
    // The result can be ignored: if the marker came back after a crash, its temporary files would
    // be gone and the next run would just remove it.
    SynchroniseDossier(dossier);
    return Terminaison::Terminee;
}

// The wait is raised to at least 1 ms because VerrouFichier takes a limit of 0 as a wait without
// end.
VerrouEnsemble::VerrouEnsemble(const fs::path& dossier, std::chrono::milliseconds attente)
    : verrou_(dossier, AttenteVerrou{.limite = std::max(attente, std::chrono::milliseconds(1))}, CibleVerrou::Dossier)
{
    if (!verrou_.tenu()) {
        // errno still holds the reason from VerrouFichier. ENOENT, a folder that does not exist,
        // leaves the state at Entier.
        if (errno != ENOENT) {
            etat_ = EtatEnsemble::Occupe;
            echec_ = {dossier, errno != 0 ? errno : EIO};
        }
        return;
    }
    // Reached only with the lock held, as TermineEnsembleInterrompu requires.
    switch (TermineEnsembleInterrompu(dossier, echec_)) {
    case Terminaison::Aucune:
        break;
    case Terminaison::Terminee:
        etat_ = EtatEnsemble::Termine;
        break;
    case Terminaison::Echec:
        etat_ = EtatEnsemble::NonTermine;
        break;
    }
}

std::string VerrouEnsemble::texte() const
{
    switch (etat_) {
    case EtatEnsemble::Entier:
        return {};
    case EtatEnsemble::Termine:
        return zr8::ansi("Sauvegarde interrompue de la configuration terminée");
    case EtatEnsemble::NonTermine:
        return zr8::ansi("Sauvegarde interrompue de la configuration non terminée : ") + TexteEchecFichier(echec_);
    case EtatEnsemble::Occupe:
        return zr8::ansi("Sauvegarde de la configuration toujours en cours, fichiers lus sans l'attendre : ") +
               TexteEchecFichier(echec_);
    }
    return {};
}

std::string TexteEchecFichier(const EchecFichier& echec)
{
    // The path is converted from UTF-8 so that the whole text has a single encoding.
    return zr8::utf8ToCp1252(echec.fichier.string()) + " " + TexteErreurSysteme(echec.erreur);
}
