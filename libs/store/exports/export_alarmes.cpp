/*
 * Builds the alarm list in memory from the shared tables, then replaces the file in one go. The
 * rules hold only ids, so each trigger and recipient is looked up in its own table before its
 * fields are written. The helpers return complete fields with their closing tabs, or an empty
 * string when a lookup fails, which lets ligneAlarme simply join the results.
 */
#include "libs/store/exports/export_alarmes.h"

#include <cstdio>

#include "platform/cp1252.h"
#include "libs/store/fichier_atomique.h"
#include "libs/store/tables/recherche.h"
#include "libs/store/tables/tables_parametres.h"
#include "libs/store/textes.h"

namespace fs = std::filesystem;

namespace {

constexpr int Largeur = 20;
constexpr char Tab = '\t';

std::string champ(const std::string& texte) { return ExtraitGauche(texte, Largeur) + Tab; }

// "label(address)" of a device or a camera.
std::string libelleEtAdresse(const std::string& libelle, const std::string& adresse)
{
    return ExtraitGauche(libelle, Largeur) + '(' + ExtraitGauche(adresse, Largeur) + ')' + Tab;
}

// The device, input number and input label of a trigger; empty when the device or the input
// no longer exists.
std::string champsDeclencheur(int32_t idPeripherique, int32_t entree)
{
    const int32_t index = CherchePeripherique(idPeripherique);
    if (index < 0)
        return {};
    const ParametresPeripherique& p = Tables().ParametresPeripheriques[size_t(index)];
    // Inputs count from 1 but MessageTexte from 0: input 1 reads text 0. The last test keeps a
    // stored NbEntrees above 136 from taking the index out of range.
    if (entree <= 0 || entree > p.NbEntrees() || size_t(entree) > ParametresPeripherique::NbEntreesMax)
        return {};
    return libelleEtAdresse(p.Libelle(), p.AdresseIp()) + std::to_string(entree) + Tab +
           champ(p.MessageTexte(size_t(entree - 1)));
}

// The recipient, its camera and its colour; empty when either no longer exists.
std::string champsDestinataire(int32_t idDestinataire)
{
    const int32_t index = ChercheDestinataire(idDestinataire);
    if (index < 0)
        return {};
    const ParametresDestinataire& d = Tables().ParametresDestinataires[size_t(index)];
    // The camera is resolved before anything is written, so a recipient without one loses its
    // label too, not just the camera fields.
    const int32_t indexCamera = ChercheCamera(d.IdCameraPreset());
    if (indexCamera < 0)
        return {};
    const ParametresCamera& c = Tables().ParametresCameras[size_t(indexCamera)];
    char couleur[16];
    // Zero padding gives at least six digits: 255 becomes "0000ff". A 32-bit value needs at most
    // eight, which fits the buffer.
    std::snprintf(couleur, sizeof couleur, "%06x", static_cast<unsigned>(d.CouleurCamera()));
    return champ(d.Libelle()) + libelleEtAdresse(c.Libelle(), c.Adresse()) + couleur + Tab;
}

// Each trigger and each recipient found adds three fields, so two triggers and one recipient give
// 1 + 6 + 3 = 10 fields.
std::string ligneAlarme(const ParametresAlarme& alarme)
{
    std::string ligne = champ(alarme.Libelle());
    const auto entrees = alarme.ListeEntrees();
    // In a trigger row the device id is at byte 0 and the input number at byte 4.
    for (std::size_t j = 0; j < entrees.nbEntrees(); ++j)
        ligne += champsDeclencheur(entrees.entier(j, 0), entrees.entier(j, 4));
    const auto destinataires = alarme.ListeDestinataires();
    for (std::size_t j = 0; j < destinataires.nbEntrees(); ++j)
        ligne += champsDestinataire(destinataires.entier(j));
    return ligne + "\r\n";
}

} // namespace

std::string ContenuExportAlarmes()
{
    std::string contenu =
        zr8::ansi("Action\tPériph\tNo entrée\tTexte entrée\tDestinataire\tCaméra\tCouleur\r\n\r\n");
    const TablesParametres& t = Tables();
    for (int32_t i = 0; i < t.NbAlarmes; ++i)
        contenu += ligneAlarme(t.ParametresAlarmes[size_t(i)]);
    return contenu;
}

ResultatExport ExporteAlarmes(const fs::path& donnees)
{
    if (!RemplaceFichier(donnees / "export_alarmes.txt", ContenuExportAlarmes()))
        return EchecCreationFichier();
    return {true, "Le fichier " + CheminPourBoite(donnees, 200) + zr8::ansi("/export_alarmes.txt a été généré"),
            "Export des alarmes"};
}
