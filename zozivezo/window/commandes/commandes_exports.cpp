// The exports of the settings window: the data folder archived, the multi-site list and the
// alarm list written; each ends with an OK box.
#include "platform/folders.h"
#include "platform/message_service.h"
#include "libs/store/exports/archive_donnees.h"
#include "libs/store/exports/export_alarmes.h"
#include "libs/store/exports/export_multisites.h"
#include "libs/store/tables/tables_parametres.h"
#include "zozivezo/window/form_reglage.h"

namespace {

void afficheResultat(const ResultatExport& resultat, bool sansProprietaire = false)
{
    zr8::DemandeMessage demande{resultat.texte, resultat.titre, zr8::BoiteOk};
    demande.sansProprietaire = sansProprietaire;
    zr8::messageService().affiche(demande);
}

} // namespace

void TFormReglage::BoutonArchiverClick()
{
    afficheResultat(ArchiveDonneesProgramme(RepertoireParametres(), zr8::programFolder()));
}

// The cameras are those of "cameras_v1.dat": a camera not yet saved is not listed.
void TFormReglage::Exportationmultisites1Click()
{
    afficheResultat(ExporteMultisites(RepertoireParametres(), Tables().ParametresEnregistreurs[0].AdresseServeur()),
                    true);
}

void TFormReglage::Exporter1Click() { afficheResultat(ExporteAlarmes(RepertoireParametres())); }
