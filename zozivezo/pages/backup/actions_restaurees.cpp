/*
 * Rewrites the committed list of deferred actions so that it suits the cameras a restore brings
 * back. FiltreActionsRestaurees gathers the inputs, then ActionsApresRestauration filters the
 * text, drops the renames that touch a restored folder and appends those that bring folders back.
 * The result goes into the list of files to restore, not to disk. This has to run before the
 * restored files are written, since the cameras in place are read from the data folder.
 */
#include "zozivezo/pages/backup/actions_restaurees.h"

#include <optional>
#include <sstream>

#include "libs/store/actions_differees.h"
#include "libs/store/enregistrements/lecture_enregistrements.h"
#include "libs/store/enregistrements/parametres_camera.h"
#include "libs/store/tables/tables_parametres.h"
#include "libs/store/tables/textes_fichiers.h"
#include "libs/store/textes.h"
#include "platform/casefold.h"
#include "platform/fichier_octets.h"
#include "platform/lines.h"

namespace {

// The content the data folder's file `nom` has after the restore; nothing when it has none.
std::optional<std::string> apresRestauration(std::vector<FichierBackup>& fichiers, const std::string& nom)
{
    // The backup's copy wins over the one on disk, which stays as it is when the backup holds
    // none.
    if (const FichierBackup* f = FichierDonnees(fichiers, nom))
        return f->octets;
    return zr8::readFileBytes(RepertoireParametres() / nom);
}

// The cameras in use of a camera file's bytes.
std::vector<DossierCamera> camerasDe(const std::optional<std::string>& octets)
{
    // A missing file is treated as empty bytes, and records with an id of 0 or less are left out.
    std::vector<DossierCamera> cameras;
    for (const ParametresCamera& c : EnregistrementsDe<ParametresCamera>(octets.value_or("")))
        if (c.Id() > 0)
            cameras.push_back({c.Id(), c.DossierStockage()});
    return cameras;
}

// True for a rename from or to one of the restored cameras' folders (the recorder's folders
// ignore case).
bool renommeDossierRestaure(const std::string& ligne, const std::vector<DossierCamera>& restaurees)
{
    // Fields are separated by tabs: the action, then the old folder and the new one. A restored
    // camera with an empty folder is passed over below, as it would otherwise match an empty
    // field.
    if (!zr8::equalsNoCase(ExtraitChamp(ligne, "\t", 1), "renamedir"))
        return false;
    const std::string ancien = ExtraitChamp(ligne, "\t", 2), nouveau = ExtraitChamp(ligne, "\t", 3);
    for (const DossierCamera& c : restaurees)
        if (!c.dossier.empty() && (zr8::equalsNoCase(ancien, c.dossier) || zr8::equalsNoCase(nouveau, c.dossier)))
            return true;
    return false;
}

// The folder changes that bring each restored camera's folder back from where the recorder has it.
std::vector<RenommageDossier> renommagesRestaures(const std::vector<DossierCamera>& restaurees,
                                                  const std::vector<DossierCamera>& enPlace)
{
    // Cameras are paired by id, so one found on a single side asks for no rename. This comparison
    // respects case, unlike the one above: a folder going from cam1 to CAM1 still gets its rename.
    // A pair whose line would not be admitted as a deferred action is skipped.
    std::vector<RenommageDossier> renommages;
    for (const DossierCamera& r : restaurees)
        for (const DossierCamera& p : enPlace)
            if (p.id == r.id && !p.dossier.empty() && !r.dossier.empty() && p.dossier != r.dossier &&
                ActionDiffereeAdmise(LigneRenommageDossier(p.dossier, r.dossier)))
                renommages.push_back({p.dossier, r.dossier});
    return renommages;
}

// Their lines: they take effect together, so cameras that swapped folders go through a
// temporary name.
std::string renommagesInverses(const std::vector<DossierCamera>& restaurees, const std::vector<DossierCamera>& enPlace)
{
    std::string lignes;
    for (const RenommageDossier& r : OrdonneRenommages(renommagesRestaures(restaurees, enPlace)))
        lignes += LigneRenommageDossier(r.ancien, r.nouveau) + "\r\n";
    return lignes;
}

std::vector<std::string> dossiers(const std::vector<DossierCamera>& cameras)
{
    std::vector<std::string> d;
    for (const DossierCamera& c : cameras)
        d.push_back(c.dossier);
    return d;
}

} // namespace

std::string ActionsApresRestauration(const std::string& actions, const std::vector<DossierCamera>& restaurees,
                                     const std::vector<DossierCamera>& enPlace)
{
    std::istringstream flux(FiltreActionsDifferees(actions, dossiers(restaurees)));
    std::string gardees;
    zr8::TextLine ligne;
    while (zr8::readLine(flux, ligne))
        if (!renommeDossierRestaure(ligne.text, restaurees))
            gardees += ligne.text + "\r\n";
    // The inverse renames are added after the loop, which would drop them because each one leads
    // to a restored folder. If camera 5 is in place in B and restored to A, an earlier rename from
    // A to B is dropped and one from B to A ends the text.
    return gardees + renommagesInverses(restaurees, enPlace);
}

std::vector<RenommageDossier> FiltreActionsRestaurees(std::vector<FichierBackup>& fichiers)
{
    const std::string nom = actions_differees::FichierValide({}).filename().string();
    const std::string nomCameras = TextesDe(FichierParametres::Cameras).fichier;
    const std::optional<std::string> enPlace = zr8::readFileBytes(RepertoireParametres() / nom);
    const std::optional<std::string> actions = apresRestauration(fichiers, nom);
    const std::vector<DossierCamera> restaurees = camerasDe(apresRestauration(fichiers, nomCameras));
    // Read straight from disk, not through apresRestauration: with a camera file in the backup,
    // that would return the restored cameras on both sides and no folder would be brought back.
    const std::vector<DossierCamera> camerasEnPlace = camerasDe(zr8::readFileBytes(RepertoireParametres() / nomCameras));
    const std::string apres = ActionsApresRestauration(actions.value_or(""), restaurees, camerasEnPlace);
    // A file from the backup is updated within the list. Otherwise the actions join it only if
    // they changed, a missing file counting as empty, so a restore that alters nothing adds no
    // file.
    if (FichierBackup* f = FichierDonnees(fichiers, nom))
        f->octets = apres;
    else if (apres != enPlace.value_or(""))
        fichiers.push_back({DossierBackup::Donnees, nom, apres});
    return renommagesRestaures(restaurees, camerasEnPlace);
}
