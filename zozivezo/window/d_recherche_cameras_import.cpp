// The discovery dialog's import into the camera table and its pick for the camera page.
#include <QListWidget>
#include <cstdio>

#include "platform/boite_message.h"
#include "platform/cp1252.h"
#include "platform/lines.h"
#include "libs/store/liste_modeles.h"
#include "libs/store/tables/tables_parametres.h"
#include "zozivezo/window/d_recherche_cameras.h"
#include "zozivezo/window/decouverte/choix_pour_fiche.h"
#include "zozivezo/window/decouverte/import_cameras.h"
#include "zozivezo/window/form_reglage.h"

// Reads the texts and the check marks by the same index, so list item i and Lignes()[i] must
// describe the same camera. The result keeps list order, which later decides the numbering of the
// imported cameras.
std::vector<std::string> TDRechercheCameras::LignesCochees() const
{
    std::vector<std::string> cochees;
    const std::vector<std::string> lignes = Lignes();
    for (int i = 0; i < Liste->count() && std::size_t(i) < lignes.size(); ++i)
        if (Liste->item(i)->checkState() == Qt::Checked)
            cochees.push_back(lignes[std::size_t(i)]);
    return cochees;
}

std::vector<std::string> TDRechercheCameras::LstModeles() const
{
    // The main window's list is used when that window exists. Otherwise modeles.lst is read again
    // on each call, and a missing or unreadable file gives an empty list, in which no model can be
    // found.
    if (const TFormReglage* f = FormReglage())
        return f->LstModelesSeq;
    std::vector<std::string> lst;
    const std::filesystem::path liste = FichierDevices("modeles.lst");
    if (!liste.empty())
        if (auto lignes = zr8::readTextLines(liste))
            for (zr8::TextLine& l : *lignes)
                lst.push_back(std::move(l.text));
    return lst;
}

int TDRechercheCameras::Boite(const std::string& texte, int style) const
{
    // Qt holds the title as Unicode while the box takes Windows-1252 text, hence the conversion.
    return zr8::Boite(texte, zr8::utf8ToCp1252(windowTitle().toStdString()), style);
}

bool TDRechercheCameras::Demande(const std::string& texte) const
{
    return Boite(texte, zr8::BoiteOuiNon | zr8::BoiteIconeQuestion) == zr8::ReponseOui;
}

void TDRechercheCameras::BoutonImportClick()
{
    const std::vector<std::string> cochees = LignesCochees();
    // This count only serves the empty check and the question. The whole selection goes to
    // ImporteCamerasTrouvees, which applies MaxCamerasImport itself and stops earlier if the first
    // recorder has fewer channels.
    const int nombre = int(std::min<std::size_t>(cochees.size(), std::size_t(MaxCamerasImport)));
    if (nombre == 0) {
        Boite(zr8::ansi("Veuillez sélectionner au moins une caméra"), zr8::BoiteOk);
        return;
    }
    char question[256];
    std::snprintf(question, sizeof question,
                  "Attention la configuration de vos caméras va être écrasée.\nVous avez sélectionné %d %.20s.\n"
                  "Voulez-vous continuer ?",
                  nombre, nombre == 1 ? "caméra" : "caméras");
    if (!Demande(zr8::ansi(question)))
        return;
    // Empties the camera table before adding anything, so it must stay behind the confirmation.
    ImporteCamerasTrouvees(cochees, LstModeles(), MarqueBrenvik != 0);
    // The table was replaced in memory: the save question must not let it go unsaved.
    Tables().ConfigModifiee = 1;
    // Without a main window there is no tree to refill; the import itself is already done at this
    // point.
    if (TFormReglage* f = FormReglage())
        f->RemplitArbre(0);
    accept();
}

void TDRechercheCameras::ChoisitCameraPourFiche()
{
    const std::string ligne = LigneChoisie();
    // Picking one camera only makes sense in pick mode (0); in full mode, or with no line
    // selected, the call does nothing.
    if (RechercheComplete != 0 || ligne.empty())
        return;
    if (!Demande(zr8::ansi("Voulez-vous initialiser l'écran avec cette caméra ?")))
        return;
    const auto fichier = FichierChoixCamera();
    // The choice travels through a file. CameraChoisie is set and the dialog accepted only once
    // that file is written, so a failure leaves the dialog open with no pick announced.
    if (!fichier || !EcritChoixCamera(*fichier, ChoixDepuisLigne(ligne, LstModeles(), MarqueBrenvik != 0)))
        return;
    CameraChoisie = 1;
    accept();
}
