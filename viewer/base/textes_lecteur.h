#pragma once
// The language texts the main window puts on its controls at start; a control whose text is
// missing from the table keeps its built-in text.
#include <array>
#include <utility>

class QString;
class QWidget;

// Text number and control name.
inline constexpr std::array<std::pair<int, const char*>, 38> TextesLecteur{{
    {2, "PanelMosaiques"}, {3, "FlagAutoRemplissage"}, {4, "PanelApparence"}, {5, "CaseAjuster"},
    {6, "CaseTailleReelle"}, {7, "FlagCycle"}, {8, "LabelSecondes"}, {9, "FlagMasquerBandeaux"},
    {10, "CbToujoursVisible"}, {11, "LabelQ"}, {12, "LabelF"}, {13, "LabelOpaciteLEO"}, {14, "PanelAudio"},
    {15, "CaseSonTempsReel"}, {16, "BoutonLive"}, {17, "BoutonRecherche"}, {18, "BoutonComparer"},
    {19, "BoutonCalendrier"}, {20, "BoutonAlarme"}, {21, "BoutonAffichage"}, {22, "BoutonHistorique"},
    {23, "BoutonEtatCam"}, {24, "BoutonAcquitter"}, {26, "BoutonLogon"}, {28, "BoutonMagneto"},
    {29, "BoutonMasquer"}, {30, "BoutonZozivezo"}, {31, "BoutonChoixEcran"}, {32, "BoutonSauveEcran"},
    {33, "Label6"}, {34, "Label3"}, {35, "Label7"}, {36, "GroupBox1"}, {37, "FlagDessinerReperageBlanc"},
    {38, "FlagDessinerReperageNoir"}, {39, "BoutonToutEffacer"}, {194, "GroupBox2"}, {207, "cbFlagGestionJoystick"},
}};

// Puts every text of the table that exists on its control under `fenetre`.
void PoseTextesLecteur(QWidget& fenetre);
// Puts one text on a control: a button's or panel's caption, a label's or box's text, a group's title.
void PoseTexteControle(QWidget& controle, const QString& texte);
// Language text `numero` on a control, when the table has it.
void PoseTexteLangue(QWidget& controle, int numero);
