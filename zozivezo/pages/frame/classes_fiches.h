#pragma once
// The form classes that keep an open flag and a page pointer in FichesOuvertes: the settings
// pages the window hosts, then the pickers and dialogs that keep a flag of their own, then the
// settings window's own dialogs, which the modal runner tells apart by their class.
#include <array>
#include <cstddef>
#include <string_view>

enum class ClasseFiche {
    // Hosted settings pages.
    TFormUtilisateur,
    TFormFerie,
    TFormRecord,
    TFormRecordVoies,
    TFormStockage,
    TFormCamera,
    TFormSensor,
    TFormCirculation,
    TFormObjet,
    TFormPlaques,
    TFormTracking,
    TFormPlanning,
    TFormRonde,
    TFormPlanningPtz,
    TFormPeriphIO,
    TFormTelecommande,
    TFormMonitoring,
    TFormPlan,
    TFormDestinataire,
    TFormEnvoiAlarmeGene,
    TFormEnvoiAlarme,
    TFormPlaque,
    TFormCaisse,
    TFormAcces,
    TFormMesures,
    TFormRecoFace,
    TFormBackup,
    // Pickers and dialogs.
    TFormListe,
    TFormListeCams,
    TFormListePlans,
    TFormDupliquer,
    TFormSkinGen,
    TFormAProposDe,
    TFormListeFic,
    TDParamTourelle,
    TDRechercheCameras,
    TDChoixDossier,
    TFormMsgAudio,
    TD_LibellesES,
    TFormDlgCommande,
    TFormDlgEtat,
    TDParamIpCamera,
    TDTestMails,
};

inline constexpr size_t NbClassesFiches = size_t(ClasseFiche::TDTestMails) + 1;
// The hosted pages come first: one of them at a time fills the window's page area.
inline constexpr size_t NbPagesHotes = size_t(ClasseFiche::TFormBackup) + 1;

constexpr bool EstPageHote(ClasseFiche c) { return size_t(c) < NbPagesHotes; }

constexpr std::string_view NomClasseFiche(ClasseFiche c)
{
    constexpr std::array<std::string_view, NbClassesFiches> noms = {
        "TFormUtilisateur", "TFormFerie",        "TFormRecord",       "TFormRecordVoies",     "TFormStockage",
        "TFormCamera",      "TFormSensor",       "TFormCirculation",  "TFormObjet",           "TFormPlaques",
        "TFormTracking",    "TFormPlanning",     "TFormRonde",        "TFormPlanningPtz",     "TFormPeriphIO",
        "TFormTelecommande", "TFormMonitoring",  "TFormPlan",         "TFormDestinataire",    "TFormEnvoiAlarmeGene",
        "TFormEnvoiAlarme", "TFormPlaque",       "TFormCaisse",       "TFormAcces",           "TFormMesures",
        "TFormRecoFace",    "TFormBackup",
        "TFormListe",       "TFormListeCams",    "TFormListePlans",   "TFormDupliquer",
        "TFormSkinGen",     "TFormAProposDe",    "TFormListeFic",       "TDParamTourelle",
        "TDRechercheCameras", "TDChoixDossier",
        "TFormMsgAudio",    "TD_LibellesES",
        "TFormDlgCommande", "TFormDlgEtat",
        "TDParamIpCamera",  "TDTestMails",
    };
    return noms[size_t(c)];
}
