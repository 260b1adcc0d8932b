/*
 * Turns static tables of controls and text recipes into lists of assignments (control, target,
 * text) for the main window and for each class of form. TexteLibelle evaluates a recipe against
 * the language tables, and ajoute and ajouteSiDonnes turn rows into assignments. LibellesFiche
 * looks the class up in listes(), then appends in turn the fixed rows, the numbered controls, the
 * weekday labels and the Ok and Annuler buttons. No widget is touched here: the result is plain
 * data for the caller to apply, and the language tables passed in are only read.
 */
#include "zozivezo/window/logique/table_libelles.h"

#include <cstdio>
#include <map>
#include <span>

namespace {

using C = CibleLibelle;

// One row of the table: a control, what of it, and the recipe of its text (see TexteLibelle).
// A Titre row gives the form's caption and its title label LabelForm.
struct Ligne {
    // Empty in Titre rows, where ajoute supplies the control names itself.
    std::string_view controle;
    CibleLibelle cible;
    // Views a string literal, so it stays valid for the whole run and needs no copy.
    std::string_view recette;
};

// Shared by the forms whose okAnnuler is true. LibellesFiche adds these two rows last.
constexpr Ligne OkAnnuler[] = {{"ButtonOk", C::Texte, "99"}, {"ButtonCancel", C::Texte, "239"}};

// MenuMesures and MenuRecoFaces carry quoted texts, which do not depend on the language file.
// FenetrePrincipaleSiDonnes names both again with labels 399 and 400, and its rows come later in
// the list, so a caller applying the list in order ends with the translated text when there is one
// and keeps the quoted one otherwise.
constexpr Ligne FenetrePrincipale[] = {
    {"MenuFichier", C::Texte, "14"}, {"MenuFichierSauveTempo", C::Texte, "275"}, {"MenuFichierEnvoi", C::Texte, "276"},
    {"MenuUtilisateurs", C::Texte, "93"}, {"MenuUtilAjout", C::Texte, "19"}, {"MenuUtilSuppr", C::Texte, "20"},
    {"MenuUtilisateursAjouter", C::Texte, "19"}, {"MenuUtilisateursSupprimer", C::Texte, "20"},
    {"MenuCamera", C::Texte, "17"}, {"MenuCameraAjout", C::Texte, "19"}, {"MenuCameraSuppr", C::Texte, "20"},
    {"MenuCameraDupliq", C::Texte, "16"}, {"MenuCamAjouter", C::Texte, "19"}, {"MenuCamSupprimer", C::Texte, "20"},
    {"MenuCamDupliquer", C::Texte, "16"}, {"MenuMonitor", C::Texte, "21"}, {"MenuMonitorAjout", C::Texte, "22"},
    {"MenuMonitorSuppr", C::Texte, "23"}, {"MenuPlan", C::Texte, "283"}, {"MenuPlanAjout", C::Texte, "19"},
    {"MenuPlanSuppr", C::Texte, "20"}, {"MenuPlanAjouter", C::Texte, "19"}, {"MenuPlanSupprimer", C::Texte, "20"},
    {"MenuPeriph", C::Texte, "284"}, {"MenuPeriphAjout", C::Texte, "19"}, {"MenuPeriphSuppr", C::Texte, "20"},
    {"MenuPeriphAjouter", C::Texte, "19"}, {"MenuPeriphSupprimer", C::Texte, "20"},
    {"MenuDestinataires", C::Texte, "285"}, {"MenuDestinatairesAjout", C::Texte, "19"},
    {"MenuDestinataireSuppr", C::Texte, "20"}, {"MenuDestAjt", C::Texte, "19"}, {"MenuDestSuppr", C::Texte, "20"},
    {"MenuAlarmes", C::Texte, "56"}, {"MenuAlarmesAjout", C::Texte, "19"}, {"MenuAlarmesSuppr", C::Texte, "20"},
    {"MenuAlarmeAjt", C::Texte, "19"}, {"MenuAlarmeSuppr", C::Texte, "20"}, {"MenuCaisses", C::Texte, "351"},
    {"MenuCaisseAjout", C::Texte, "19"}, {"MenuCaisseSuppr", C::Texte, "20"}, {"MenuAcces", C::Texte, "156"},
    {"MenuAccesAjout", C::Texte, "19"}, {"MenuAccesSuppr", C::Texte, "20"},
    {"MenuMesures", C::Texte, "'Points de mesures'"}, {"MenuMesuresAjouter", C::Texte, "19"},
    {"MenuMesuresSupprimer", C::Texte, "20"}, {"MenuRecoFaces", C::Texte, "'Reconnaissance faciale'"},
    {"MenuRecoFacesAjouter", C::Texte, "19"}, {"MenuRecoFacesSupprimer", C::Texte, "20"},
    {"MenuTCdes", C::Texte, "213"}, {"MenuTCdeAjout", C::Texte, "19"}, {"MenuTCdeSupprimer", C::Texte, "20"},
    {"MenuQuitter", C::Texte, "15"}, {"MenuAideVersion", C::Texte, "250"}, {"MenuAideF1", C::Texte, "348"},
    {"MenuSkinDef", C::Texte, "352"}, {"ButtonHistorique", C::Texte, "278"}, {"ButtonAlarmes", C::Texte, "56"},
    {"ButtonMessages", C::Texte, "28"}, {"ImageDataStatus", C::Bulle, "M40"},
};

// A recipe starting with M reads the messages table instead of the labels: "M108" is message 108,
// while "65" is label 65. The two numberings are independent.
constexpr Ligne RecordVoies[] = {{"", C::Titre, "25"}, {"LabelPanelDroits", C::Texte, "65"}, {"LabelNota", C::Texte, "M108"}};

// These rows are assigned even when the language file leaves their label empty, which blanks the
// caption. Controls that must keep their designed text in that case belong in CameraSiDonnes,
// which ajouteParticuliers adds for this form.
constexpr Ligne Camera[] = {
    {"", C::Titre, "2"}, {"cbActive", C::Texte, "96"}, {"cbDistante", C::Texte, "248"},
    {"LabelLibelle", C::Texte, "89"}, {"LabelAdresseIp", C::Texte, "88"}, {"LabelModeles", C::Texte, "86"},
    {"LabelUser", C::Texte, "90"}, {"LabelMdp", C::Texte, "91"}, {"LabelDaysEnr", C::Texte, "87"},
    {"LabelVoie", C::Texte, "25"}, {"LabelCompression", C::Texte, "44"}, {"LabelPortHttp", C::Texte, "46"},
    {"LabelPortRtsp", C::Texte, "47"}, {"LabelPortRtspUnicast", C::Texte, "210"}, {"cbPtz", C::Texte, "104"},
    {"LabelCheminStockage", C::Texte, "139"}, {"cbAudio", C::Texte, "12"}, {"LabelMsgAudio", C::Texte, "45"},
    {"LabelMiniature", C::Texte, "48"}, {"cbVignetteDynamique", C::Texte, "49"}, {"LabelLive", C::Texte, "38"},
    {"LabelFamillesCam", C::Texte, "385"}, {"cbDoubleFlux", C::Texte, "184"}, {"LabelFpsFixe", C::Texte, "187"},
    {"ImageWarningVoie", C::Bulle, "M41"}, {"ImageWarningStockage", C::Bulle, "M42"},
    {"SpinDaysEnr", C::Bulle, "M101"}, {"cbEncodageVolee", C::Texte, "202"},
};

// Only the single controls are listed. The "DynLabel" controls, 136 for each of five prefixes, are
// generated by ajouteParticuliers.
constexpr Ligne PeriphIO[] = {
    {"", C::Titre, "284"}, {"LabelLibelle", C::Texte, "89"}, {"LabelAdresseIp", C::Texte, "88"},
    {"LabelModele", C::Texte, "86"}, {"LabelInputs", C::Texte, "376"}, {"LabelOutputs", C::Texte, "377"},
    {"cbDistant", C::Texte, "248"}, {"LabelAdresseIpBis", C::Texte, "378"}, {"LabelLibelleCam", C::Texte, "1"},
};

// The twenty "LabelFerie" captions and the twenty "ComboBoxMois" lists of this form come from
// ajouteParticuliers.
constexpr Ligne Ferie[] = {{"", C::Titre, "98"}, {"LabelFeries", C::Texte, "183"}};

// The recipe of cbSortieIo mixes labels and quoted text: if label 292 were "A" and label 101 "B",
// "292+' ('+101+')'" would give "A (B)". The quoted parts are kept even when a label is empty, so
// two empty labels would still give " ()".
constexpr Ligne EnvoiAlarme[] = {
    {"", C::Titre, "114"}, {"LabelLibelle", C::Texte, "89"}, {"MenuGridAjouter", C::Texte, "19"},
    {"MenuGridSupprimer", C::Texte, "20"}, {"LabelAppliquer", C::Texte, "228"}, {"cbTousJours", C::Texte, "214"},
    {"LabelAlarmesCameras", C::Texte, "308"}, {"cbSurAlarmeMvt", C::Texte, "4"}, {"cbSurAlarmeObjet", C::Texte, "279"},
    {"cbSurAlarmeSens", C::Texte, "281"}, {"cbSurDefautVideo", C::Texte, "116"},
    {"cbSurAlarmeSysteme", C::Texte, "212"}, {"cbSurAlarmeFtp", C::Texte, "39"},
    {"rbCamGeneralOn", C::Texte, "306"}, {"rbCamGeneralOff", C::Texte, "307"}, {"cbSurAlarmeIo", C::Texte, "108"},
    {"rbIoGeneralOn", C::Texte, "311"}, {"rbIoGeneralOff", C::Texte, "312"}, {"LabelActions", C::Texte, "313"},
    {"cbEnvoiMail", C::Texte, "153"}, {"cbEnvoiSms", C::Texte, "314"}, {"cbBipSonore", C::Texte, "143"},
    {"cbMonitoringPlan", C::Texte, "144"}, {"cbMonitoringPleinEcran", C::Texte, "66"},
    {"cbPresetCamera", C::Texte, "241"}, {"cbSortieIo", C::Texte, "292+' ('+101+')'"},
    {"cbMsgVocalTel", C::Texte, "122"}, {"cbPrendreInstantane", C::Texte, "110"}, {"cbEnvoiFtp", C::Texte, "145"},
    {"cbMsgHpPc", C::Texte, "373"}, {"cbConsigne", C::Texte, "125"}, {"rbDestGeneralOn", C::Texte, "315"},
    {"rbDestGeneralOff", C::Texte, "316"}, {"cbTaIp", C::Texte, "207"}, {"ButtonAjouter", C::Texte, "201"},
    {"ButtonSuppr", C::Texte, "222"}, {"ButtonLacunes", C::Texte, "317"}, {"BtnPaint", C::Bulle, "19"},
    {"BtnErase", C::Bulle, "20"}, {"BtnCheck", C::Bulle, "218"},
};

// The five modem rows share label 323 and differ by the quoted suffix: with label 323 equal to
// "Init", "323+' 2'" gives "Init 2". The blank inside the quotes is what separates the two. The
// three LabelRepets rows take label 332 with no number.
constexpr Ligne EnvoiAlarmeGene[] = {
    {"", C::Titre, "18"}, {"LabelDelaiAlarmesMn", C::Texte, "161"}, {"LabelMsgAudioAlarme", C::Texte, "117"},
    {"LabelAlarmeIoPort", C::Texte, "318"}, {"LabelMsgAudioDefaut", C::Texte, "116"},
    {"LabelSmtpServeur", C::Texte, "157"}, {"LabelSmtpLogin", C::Texte, "90"}, {"LabelSmtpPassword", C::Texte, "91"},
    {"LabelSmtpExpeNom", C::Texte, "319"}, {"LabelSmtpExpeEmail", C::Texte, "320"},
    {"LabelSmtpRepliEmail", C::Texte, "321"}, {"LabelSmsModemPort", C::Texte, "322"},
    {"LabelSmsModemInit1", C::Texte, "323+' 1'"}, {"LabelSmsModemInit2", C::Texte, "323+' 2'"},
    {"LabelSmsModemInit3", C::Texte, "323+' 3'"}, {"LabelSmsModemInit4", C::Texte, "323+' 4'"},
    {"LabelSmsModemInit5", C::Texte, "323+' 5'"}, {"LabelTelAdresseIpBoitier", C::Texte, "33"},
    {"LabelTelDureeAppelSec", C::Texte, "324"}, {"LabelToucheDecroche", C::Texte, "325"},
    {"cbTelAcquitFlag", C::Texte, "326"}, {"LabelTelAcquitEssais", C::Texte, "327"},
    {"cbTelAcquitArretSiUn", C::Texte, "328"}, {"LabelTelAcquitReiterations", C::Texte, "329"},
    {"LabelTelPrefixeSortant", C::Texte, "330"}, {"LabelTelRepetitions", C::Texte, "331"},
    {"LabelRepets1", C::Texte, "332"}, {"LabelRepets2", C::Texte, "332"}, {"LabelRepets3", C::Texte, "332"},
    {"LabelTelDecrocheMsgInvite", C::Texte, "333"}, {"LabelTelAcquitMsgInvite", C::Texte, "334"},
    {"LabelTelAcquitMsgEchec", C::Texte, "335"}, {"LabelTelAcquitMsgOk", C::Texte, "336"},
    {"LabelTelAcquitMsgNeant", C::Texte, "337"}, {"LabelInhibition", C::Texte, "345"},
    {"LabelPeriphOutput", C::Texte, "293"}, {"RbStable", C::Texte, "339"}, {"RbImpulsion", C::Texte, "340"},
    {"LabelStatus", C::Texte, "346"}, {"LabelSortieDuree", C::Texte, "74"},
};

// One label may serve several controls: 344 is the text of the three "Propr" menu entries, so
// changing it in the language file changes all of them.
constexpr Ligne Plan[] = {
    {"", C::Titre, "283"}, {"LabelLibelle", C::Texte, "89"}, {"LabelCheminImage", C::Texte, "294"},
    {"LabelAide", C::Texte, "M61"}, {"LabelNoCam", C::Texte, "M59"}, {"ImageWarning", C::Bulle, "M60"},
    {"PopUpMenuCam", C::Texte, "17"}, {"PopUpCamAjt", C::Texte, "295"}, {"PopUpCamSuppr", C::Texte, "296"},
    {"PopUpCamModif", C::Texte, "297"}, {"PopUpMenuCde", C::Texte, "341"}, {"PopUpCdeAjt", C::Texte, "342"},
    {"PopUpCdeSuppr", C::Texte, "343"}, {"PopUpCdePropr", C::Texte, "344"}, {"PopUpMenuEtat", C::Texte, "150"},
    {"PopUpEtatAjt", C::Texte, "180"}, {"PopUpEtatSuppr", C::Texte, "181"}, {"PopUpEtatPropr", C::Texte, "344"},
    {"PopUpMenuNav", C::Texte, "182"}, {"PopUpBoutonAjt", C::Texte, "196"}, {"PopUpBoutonSuppr", C::Texte, "197"},
    {"PopUpBoutonPropr", C::Texte, "344"}, {"PopUpMenuIconeFond", C::Texte, "298"},
};

// Message 101 is also the hint of SpinDaysEnr in the Camera table, so the two texts change
// together.
constexpr Ligne Stockage[] = {
    {"", C::Titre, "54"}, {"LabelAlerteDisque", C::Texte, "140"}, {"LabelStockage", C::Texte, "139"},
    {"LabelSpinJoursStock", C::Texte, "148"}, {"LabelLegalWarning", C::Texte, "M101"},
    {"LabelRepPooligFtp", C::Texte, "151"},
};

// Control names are unique only within a form: cbRegion1 is built from label 82 here and from
// label 106 in Circulation. Assignments from two forms must therefore not be mixed in one list.
constexpr Ligne Sensor[] = {
    {"", C::Titre, "4"}, {"cbDetection", C::Texte, "9"}, {"rbGlobale", C::Texte, "80"},
    {"rbParRegions", C::Texte, "81"}, {"cbRegion1", C::Texte, "82+' 1'"}, {"cbRegion2", C::Texte, "82+' 2'"},
    {"cbRegion3", C::Texte, "82+' 3'"}, {"cbRegion4", C::Texte, "82+' 4'"}, {"rbInclusion", C::Texte, "83"},
    {"rbExclusion", C::Texte, "84"}, {"LabelTraceZones", C::Texte, "M43"}, {"LabelAsterisquePtz", C::Texte, "M44"},
    {"LabelAsterisqueRegions", C::Texte, "M45"}, {"LabelSensibilite", C::Texte, "7"}, {"LabelSeuil", C::Texte, "8"},
};

// MemoAide is the one Lignes row: labels 225, 226 and 227 joined by real newline characters, since
// '\n' is converted by C++ before TexteLibelle sees it. With "A", "" and "C" the text is "A", an
// empty line, then "C", because separators do not depend on the labels around them.
constexpr Ligne Planning[] = {
    {"", C::Titre, "200"}, {"LabelAppliquerBis", C::Texte, "228"}, {"cbTousJours", C::Texte, "214"},
    {"LabelPhotosNb", C::Texte, "383"}, {"LabelPhotosTempo", C::Texte, "384"}, {"LabelPermanent", C::Texte, "215"},
    {"LabelAlarmesExternes", C::Texte, "216"}, {"LabelDetectMvt", C::Texte, "4"}, {"LabelDetectObjet", C::Texte, "279"},
    {"LabelDetectSens", C::Texte, "281"}, {"LabelDetectSoft", C::Texte, "107"}, {"LabelPostAlarme", C::Texte, "78"},
    {"LabelVitesseEnrPerm", C::Texte, "94"}, {"LabelVitesseAlarme", C::Texte, "95"}, {"LabelFpsAlarme", C::Texte, "77"},
    {"cbExterne", C::Texte, "108"}, {"cbFtp", C::Texte, "109"}, {"LabelAdresseIp", C::Texte, "292+'/'+30"},
    {"cbToutesCams", C::Texte, "M55"}, {"LabelPrefixeFtp", C::Texte, "211"},
    {"MemoAide", C::Lignes, "225+'\n'+226+'\n'+227"}, {"ButtonAjouter", C::Texte, "201"},
    {"ButtonSuppr", C::Texte, "222"}, {"ButtonLacunes", C::Texte, "223"}, {"MenuGridAjouter", C::Texte, "19"},
    {"MenuGridSupprimer", C::Texte, "20"}, {"BtnPaint", C::Bulle, "19"}, {"BtnErase", C::Bulle, "20"},
    {"BtnCheck", C::Bulle, "218"},
};

// This form is flagged for the weekly grid in listes(), so LabelJour1 to LabelJour7 are added to
// these rows and must not be listed here.
constexpr Ligne Utilisateur[] = {
    {"", C::Titre, "85"}, {"LabelLogin", C::Texte, "90"}, {"LabelPwd", C::Texte, "91"}, {"cbQuit", C::Texte, "132"},
    {"cbAccesDistant", C::Texte, "131"}, {"cbAdministrer", C::Texte, "126"}, {"cbMontrerAlarmes", C::Texte, "235"},
    {"cbMasquerCommandes", C::Texte, "237"}, {"cbHistorique", C::Texte, "382"},
    {"cbVerrouillerMosaiques", C::Texte, "380"}, {"LabelPanelLogin", C::Texte, "92"},
    {"LabelPanelDroits", C::Texte, "2"}, {"ButtonSelect", C::Texte, "229"}, {"ButtonSelectAll", C::Texte, "230"},
    {"ButtonSuppr", C::Texte, "233"}, {"ButtonSupprAll", C::Texte, "234"},
};

// The sixteen "LabelPreset" captions are added by ajouteParticuliers.
constexpr Ligne Ronde[] = {{"", C::Titre, "100"}, {"LabelAide", C::Texte, "240"}};

// The grid's day labels and the Ok and Annuler buttons come from the two flags in listes(), not
// from this table.
constexpr Ligne PlanningPtz[] = {
    {"", C::Titre, "188"}, {"cbTousJours", C::Texte, "214"}, {"LabelAppliquer", C::Texte, "228"},
    {"ButtonAjouter", C::Texte, "201"}, {"ButtonSuppr", C::Texte, "222"}, {"BtnPaint", C::Bulle, "19"},
    {"BtnErase", C::Bulle, "20"}, {"BtnCheck", C::Bulle, "218"},
};

constexpr Ligne Monitoring[] = {
    {"", C::Titre, "61"}, {"LabelLibelle", C::Texte, "89"}, {"LabelPanelDisposition", C::Texte, "67"},
    {"MenuAjtCam", C::Texte, "295"}, {"MenuAjtPlan", C::Texte, "299"}, {"MenuSupprimer", C::Texte, "20"},
};

// Labels 7, 8 and 9 recur in Sensor and Tracking for the same control roles, so a new wording
// reaches these forms as well.
constexpr Ligne Circulation[] = {
    {"", C::Titre, "281"}, {"LabelLibelle", C::Texte, "89"}, {"cbAlSensInterdit", C::Texte, "9"},
    {"cbRegion1", C::Texte, "106+' 1'"}, {"cbRegion2", C::Texte, "106+' 2'"}, {"cbRegion3", C::Texte, "106+' 3'"},
    {"cbRegion4", C::Texte, "106+' 4'"}, {"LabelSensibilite", C::Texte, "7"}, {"LabelSeuil", C::Texte, "8"},
    {"LabelTraceZones", C::Texte, "M52"}, {"LabelAide", C::Texte, "M53"},
};

constexpr Ligne Objet[] = {
    {"", C::Titre, "279"}, {"rbVisuNormale", C::Texte, "287"}, {"rbVisuMontrer", C::Texte, "288"},
    {"LabelSensibilite", C::Texte, "7"}, {"LabelApparition", C::Texte, "289"}, {"LabelDisparition", C::Texte, "290"},
    {"cbAlObjet", C::Texte, "9"}, {"LabelAide", C::Texte, "M54"}, {"BtnImageRef", C::Texte, "124"},
    {"LabelImageReference", C::Texte, "123"},
};

constexpr Ligne Tracking[] = {
    {"", C::Titre, "280"}, {"cbTracking", C::Texte, "9"}, {"LabelSensibilite", C::Texte, "7"},
    {"LabelSeuil", C::Texte, "8"}, {"LabelDuree", C::Texte, "74"}, {"LabelAsterisque", C::Texte, "M58"},
};

// LabelPeriphOutput shows the slash form of a composed recipe: labels 292 and 101 with '/' between
// them and no blanks.
constexpr Ligne Destinataire[] = {
    {"", C::Titre, "285"}, {"LabelLibelle", C::Texte, "89"}, {"LabelEmail", C::Texte, "155"},
    {"LabelTel", C::Texte, "300"}, {"LabelNetAlarm", C::Texte, "301"}, {"LabelPort", C::Texte, "119"},
    {"LabelIpNotif", C::Texte, "88"}, {"LabelMsgNotif", C::Texte, "302"}, {"LabelProtocole", C::Texte, "303"},
    {"LabelPeriphAction", C::Texte, "304"}, {"LabelPeriphOutput", C::Texte, "292+'/'+101"},
    {"LabelStatus", C::Texte, "198"}, {"LabelSortieDuree", C::Texte, "74"}, {"LabelCameraAction", C::Texte, "305"},
    {"LabelCamera", C::Texte, "1"}, {"LabelPresetNo", C::Texte, "241"}, {"LabelPresetDuree", C::Texte, "74"},
    {"LabelActionMonitoring", C::Texte, "147"}, {"LabelEcran", C::Texte, "146"},
};

constexpr Ligne Caisse[] = {
    {"", C::Titre, "350"}, {"LabelLibelle", C::Texte, "89"}, {"LabelAdresseIp", C::Texte, "88"},
    {"LabelNumero", C::Texte, "349"}, {"LabelCameras", C::Texte, "17"}, {"LabelModele", C::Texte, "86"},
    {"LabelNotaBene", C::Texte, "M107"}, {"ButtonSelect", C::Texte, "229"}, {"ButtonSuppr", C::Texte, "233"},
};

constexpr Ligne Acces[] = {
    {"", C::Titre, "156"}, {"LabelLibelle", C::Texte, "89"}, {"LabelCameras", C::Texte, "17"},
    {"LabelNotaBene", C::Texte, "M102"}, {"ButtonSelect", C::Texte, "229"}, {"ButtonSuppr", C::Texte, "233"},
};

// Used by two classes, TFormMesures and TFormRecoFace, so a row added here reaches both. There is
// no Titre row: neither the form's caption nor LabelForm gets an assignment.
constexpr Ligne PointsCameras[] = {
    {"LabelLibelle", C::Texte, "89"}, {"LabelCameras", C::Texte, "17"}, {"ButtonSelect", C::Texte, "229"},
    {"ButtonSuppr", C::Texte, "233"},
};

// LabelForm is an ordinary Texte row here rather than part of a Titre row, so the title label is
// translated but no assignment is made for the form's caption.
constexpr Ligne Telecommande[] = {
    {"LabelForm", C::Texte, "213"}, {"LabelLibelle", C::Texte, "213"}, {"LabelAppliquer", C::Texte, "228"},
    {"cbTousJours", C::Texte, "214"}, {"ButtonAjouter", C::Texte, "201"}, {"ButtonSuppr", C::Texte, "222"},
    {"ButtonLacunes", C::Texte, "223"},
};

// Most colour captions join a group and a property with ': '. With label 360 equal to "N" and
// label 369 equal to "D", "360+': '+369" gives "N: D". LabelForm has its own row with label 353,
// placed after the Titre row that already gave it label 352, so the later one wins when the list
// is applied in order.
constexpr Ligne SkinGen[] = {
    {"", C::Titre, "352"}, {"LabelGrandTitre", C::Texte, "353"}, {"LabelGrandTitre2", C::Texte, "353"},
    {"LabelForm", C::Texte, "353"}, {"LabelFiche", C::Texte, "354"}, {"LabelField1", C::Texte, "355+' 1'"},
    {"LabelField2", C::Texte, "355+' 2'"}, {"LabelField3", C::Texte, "355+' 3'"},
    {"LabelFieldGroup", C::Texte, "356"}, {"LabelButtons", C::Texte, "358"},
    {"LabelButtonsStaticSamples", C::Texte, "359"}, {"BtnTest", C::Texte, "357"},
    {"LabelGrandTitreBitmap", C::Texte, "365"}, {"LabelGrandTitrePolice", C::Texte, "366"},
    {"LabelForms", C::Texte, "367"}, {"LabelFicheCouleurBordure", C::Texte, "367+': '+364"},
    {"LabelFicheCouleurFond", C::Texte, "367+': '+365"}, {"LabelFicheTitrePolice", C::Texte, "368+': '+366"},
    {"LabelFicheTitreFond", C::Texte, "368+': '+365"}, {"LabelGroupeFond", C::Texte, "356+': '+365"},
    {"LabelNormalDegradeDebut", C::Texte, "360+': '+369"}, {"LabelNormalDegradeFin", C::Texte, "360+': '+370"},
    {"LabelSurvolDegradeDebut", C::Texte, "361+': '+369"}, {"LabelSurvolDegradeFin", C::Texte, "361+': '+370"},
    {"LabelGriseDegradeDebut", C::Texte, "362+': '+369"}, {"LabelGriseDegradeFin", C::Texte, "362+': '+370"},
    {"LabelShadow", C::Texte, "371"}, {"QJBoutonNormal", C::Texte, "360"}, {"QJBoutonOver", C::Texte, "361"},
    {"QJBoutonDisabled", C::Texte, "362"}, {"BtnReset", C::Texte, "363"},
};

// Lists its own ButtonOk, which is why listes() turns okAnnuler off for this form: the shared pair
// would assign ButtonOk twice and add a ButtonCancel row.
constexpr Ligne Backup[] = {{"LabelRepertoire", C::Texte, "142"}, {"ButtonOk", C::Texte, "99"}};

// A form's fixed rows, and whether it ends with Ok and Annuler and has the weekly grid's days.
struct ListeFiche {
    // Refers to one of the constexpr arrays above without owning it. Those arrays have static
    // storage, so the span stays valid as long as the map does.
    std::span<const Ligne> lignes;
    // True by default, so a form has to opt out explicitly.
    bool okAnnuler = true;
    bool jours = false;
};

// A form class missing from this map gets an empty list from LibellesFiche, even if it has rows in
// ajouteParticuliers, because the lookup comes first. A new form therefore needs an entry here.
const std::map<ClasseFiche, ListeFiche>& listes()
{
    using F = ClasseFiche;
    // Built once, at the first call, and constant afterwards. The entry for TFormPlaques has an
    // empty span but keeps the default flags, so that form receives just the Ok and Annuler texts.
    // The main window has no entry: its tables are read directly by LibellesFenetrePrincipale.
    static const std::map<ClasseFiche, ListeFiche> l = {
        {F::TFormRecordVoies, {RecordVoies}}, {F::TFormCamera, {Camera}}, {F::TFormPeriphIO, {PeriphIO}},
        {F::TFormFerie, {Ferie}}, {F::TFormEnvoiAlarme, {EnvoiAlarme, true, true}},
        {F::TFormEnvoiAlarmeGene, {EnvoiAlarmeGene}}, {F::TFormPlan, {Plan}}, {F::TFormStockage, {Stockage}},
        {F::TFormSensor, {Sensor}}, {F::TFormPlanning, {Planning, true, true}},
        {F::TFormUtilisateur, {Utilisateur, true, true}}, {F::TFormRonde, {Ronde}},
        {F::TFormPlanningPtz, {PlanningPtz, true, true}}, {F::TFormMonitoring, {Monitoring}},
        {F::TFormCirculation, {Circulation}}, {F::TFormObjet, {Objet}}, {F::TFormPlaques, {{}}},
        {F::TFormTracking, {Tracking}}, {F::TFormDestinataire, {Destinataire}}, {F::TFormCaisse, {Caisse}},
        {F::TFormAcces, {Acces}}, {F::TFormMesures, {PointsCameras}}, {F::TFormRecoFace, {PointsCameras}},
        {F::TFormTelecommande, {Telecommande, true, true}}, {F::TFormSkinGen, {SkinGen}},
        {F::TFormBackup, {Backup, false}},
    };
    return l;
}

// Appends one assignment per row, or two for a Titre row, in table order. Texts are added even
// when empty, unlike in ajouteSiDonnes.
void ajoute(std::vector<AssignationLibelle>& liste, std::span<const Ligne> lignes, const TablesLangue& t)
{
    for (const Ligne& l : lignes) {
        std::string texte = TexteLibelle(l.recette, t);
        if (l.cible == C::Titre) {
            // The empty control name designates the form itself. The same text goes to LabelForm
            // so that the caption and the visible title agree.
            liste.push_back({"", C::Titre, texte});
            liste.push_back({"LabelForm", C::Texte, texte});
        } else {
            liste.push_back({std::string(l.controle), l.cible, texte});
        }
    }
}

// Entries are numbered from 1 in the recipes and stored from 0: number 99 reads table[98]. Zero,
// or a number past `taille`, gives an empty text instead of reading outside the table.
std::string texteEntree(const std::string* table, int taille, int numero)
{
    return numero >= 1 && numero <= taille ? table[numero - 1] : std::string();
}

// Rows of controls named with a number: prefix + the number ("%03d" when asked), text of the
// label, a blank and the number without zeros.
void ajouteRangees(std::vector<AssignationLibelle>& liste, const std::string& prefixe, int nombre, bool troisChiffres,
                   int libelle, const TablesLangue& t)
{
    for (int n = 1; n <= nombre; ++n) {
        char numero[8];
        // The padding affects the control's name only. For prefix "DynLabelEntree", n = 7 and a
        // label "E", the control is "DynLabelEntree007" and its text "E 7"; without padding,
        // "LabelFerie" gives "LabelFerie7". The counts used here go up to 136, well within the
        // eight characters.
        std::snprintf(numero, sizeof numero, troisChiffres ? "%03d" : "%d", n);
        liste.push_back({prefixe + numero, C::Texte,
                         texteEntree(t.LibellesLangue.data(), NbLibellesLangue, libelle) + " " + std::to_string(n)});
    }
}

// Captions taken from the language file only where it gives them: the numbers past those of
// older files, and a label the form shares with another page. A file without them keeps the
// designed texts rather than blank captions.
constexpr Ligne CameraSiDonnes[] = {
    {"LabelEntree", C::Texte, "293"},      {"LabelPortTemperature", C::Texte, "386"}, {"cbTourelle", C::Texte, "387"},
    {"cbStockageBis", C::Texte, "388"},    {"LabelRetardAudio", C::Texte, "389"},
    {"cbUltraRapide", C::Texte, "391"},    {"cbRotation90", C::Texte, "392"},         {"cbCarteSD", C::Texte, "393"},
    {"LabelVarNVG", C::Texte, "394"},      {"cbPrioritaireNVG", C::Texte, "395"},     {"cbRebootDefaut", C::Texte, "396"},
    {"BoutonRechercheCameras", C::Texte, "397"},
};
// Must be applied after FenetrePrincipale, since MenuMesures and MenuRecoFaces are in both tables.
constexpr Ligne FenetrePrincipaleSiDonnes[] = {
    {"MenuPlaques", C::Texte, "390"},
    {"BoutonArchiver", C::Texte, "398"},
    {"MenuMesures", C::Texte, "399"},
    {"MenuRecoFaces", C::Texte, "400"},
};

// Skips a row whose text is empty, so the control gets no assignment at all and keeps what it had.
// The test suits recipes made of a single number, as in both tables used here: a recipe with a
// quoted part is never empty, even when its labels are. Titre rows are not expanded here, so they
// belong in the tables given to ajoute.
void ajouteSiDonnes(std::vector<AssignationLibelle>& liste, std::span<const Ligne> lignes, const TablesLangue& t)
{
    for (const Ligne& l : lignes)
        if (std::string texte = TexteLibelle(l.recette, t); !texte.empty())
            liste.push_back({std::string(l.controle), l.cible, std::move(texte)});
}

// Adds what a fixed table would express badly: optional captions for the camera form and long
// series of numbered controls for three others. Classes not tested here are left unchanged.
void ajouteParticuliers(std::vector<AssignationLibelle>& liste, ClasseFiche classe, const TablesLangue& t)
{
    if (classe == ClasseFiche::TFormCamera)
        ajouteSiDonnes(liste, CameraSiDonnes, t);
    if (classe == ClasseFiche::TFormPeriphIO) {
        // Each pair is a control name prefix and its label number. With 136 controls per prefix,
        // the five series add 680 assignments, numbered 001 to 136 as the padded names require.
        const std::pair<const char*, int> familles[] = {{"DynLabelEntree", 293}, {"DynLabelEtatIn", 120},
                                                        {"DynLabelTxtEntree", 121}, {"DynLabelMsgEntree", 70},
                                                        {"DynLabelConsEntree", 125}};
        for (const auto& [prefixe, libelle] : familles)
            ajouteRangees(liste, prefixe, 136, true, libelle, t);
    } else if (classe == ClasseFiche::TFormFerie) {
        ajouteRangees(liste, "LabelFerie", 20, false, 163, t);
        std::string mois;
        // Joins the thirteen labels 164 to 176, stored at indexes 163 to 175, with a newline
        // between two entries and none before the first. An empty label still takes up a line, so
        // the position of each item in the list does not depend on the language. These reads
        // bypass texteEntree and rely on the table holding at least 176 labels.
        for (int n = 164; n <= 176; ++n)
            mois += (n > 164 ? "\n" : "") + t.LibellesLangue[size_t(n - 1)];
        // The text is built once, and each of the twenty combo boxes receives its own copy.
        for (int n = 1; n <= 20; ++n)
            liste.push_back({"ComboBoxMois" + std::to_string(n), C::Items, mois});
    } else if (classe == ClasseFiche::TFormRonde) {
        ajouteRangees(liste, "LabelPreset", 16, false, 241, t);
    }
}

} // namespace

// Reads the recipe from left to right as terms joined by '+': a quoted text is copied as it is, a
// number takes a label, and M with a number takes a message. For "82+' 3'" with label 82 equal to
// "Zone", the first turn appends "Zone" and skips the '+', the second appends " 3", and the result
// is "Zone 3". An empty recipe gives an empty text.
std::string TexteLibelle(std::string_view recette, const TablesLangue& tables)
{
    std::string texte;
    size_t i = 0;
    while (i < recette.size()) {
        if (recette[i] == '\'') {
            // A quoted text has no escape for the quote itself. Without a closing quote, the rest
            // of the recipe is taken as text and the loop ends.
            const size_t fin = recette.find('\'', i + 1);
            texte += recette.substr(i + 1, fin == std::string_view::npos ? std::string_view::npos : fin - i - 1);
            i = fin == std::string_view::npos ? recette.size() : fin + 1;
        } else {
            const bool message = recette[i] == 'M';
            size_t j = message ? i + 1 : i;
            int numero = 0;
            // The bound on numero stops after six digits at most for a number without leading
            // zeros, so the multiplication cannot overflow an int. A seventh digit is then not a
            // '+' and ends the scan below.
            while (j < recette.size() && recette[j] >= '0' && recette[j] <= '9' && numero < 100000)
                numero = numero * 10 + (recette[j++] - '0');
            // A term with no digits leaves numero at 0, for which texteEntree returns an empty
            // text.
            texte += message ? texteEntree(tables.MessagesLangue.data(), NbMessagesLangue, numero)
                             : texteEntree(tables.LibellesLangue.data(), NbLibellesLangue, numero);
            i = j;
        }
        // This test also guarantees progress: an unknown character consumes nothing above, so
        // without the break the loop would stay on it for ever. The text gathered so far is still
        // returned.
        if (i < recette.size() && recette[i] == '+')
            ++i;
        else if (i < recette.size())
            break; // not a recipe of this table: the rest is ignored
    }
    return texte;
}

// Gives the seven row headings of the weekly grid, LabelJour1 to LabelJour7. It reads the table by
// index: d = 1 uses index 188, which is label 189, and d = 7 uses index 194, label 195. Each name
// is cut to its first three chars, and a shorter or empty one is taken whole.
std::vector<AssignationLibelle> LibellesJours(const TablesLangue& t)
{
    std::vector<AssignationLibelle> liste;
    for (int d = 1; d <= 7; ++d)
        liste.push_back({"LabelJour" + std::to_string(d), C::Texte, t.LibellesLangue[size_t(188 + d - 1)].substr(0, 3)});
    // The last grid row serves Sunday and the holidays: under the day, the holidays' name whole
    // (its first five characters would read "Jours" alone).
    liste.back().Texte += "\r\n" + t.LibellesLangue[98 - 1];
    return liste;
}

// The optional rows come second on purpose: for a control present in both tables, the later
// assignment carries the language file's own text.
std::vector<AssignationLibelle> LibellesFenetrePrincipale(const TablesLangue& tables)
{
    std::vector<AssignationLibelle> liste;
    ajoute(liste, FenetrePrincipale, tables);
    ajouteSiDonnes(liste, FenetrePrincipaleSiDonnes, tables);
    return liste;
}

// Returns the assignments in the order they should be applied. For TFormPlanning that means the
// Planning rows, then the seven days, then Ok and Annuler; TFormBackup gets just its two rows. The
// list holds copies of the texts, so it stays usable after the language tables are loaded again,
// but it does not follow the new language.
std::vector<AssignationLibelle> LibellesFiche(ClasseFiche classe, const TablesLangue& tables)
{
    std::vector<AssignationLibelle> liste;
    const auto it = listes().find(classe);
    // An unlisted class is not an error: the empty list leaves the form's texts as designed.
    if (it == listes().end())
        return liste;
    ajoute(liste, it->second.lignes, tables);
    ajouteParticuliers(liste, classe, tables);
    if (it->second.jours) {
        const std::vector<AssignationLibelle> jours = LibellesJours(tables);
        liste.insert(liste.end(), jours.begin(), jours.end());
    }
    if (it->second.okAnnuler)
        ajoute(liste, OkAnnuler, tables);
    return liste;
}
