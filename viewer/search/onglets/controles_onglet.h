#pragma once
// Small builders shared by the search tabs: named controls placed on
// their parent, the dialog's OK box, and the result lines added with an unticked check box.
#include <QRect>
#include <QString>
#include <string>
#include <vector>

class QCheckBox;
class QDateEdit;
class QGroupBox;
class QLabel;
class QListWidget;
class QRadioButton;
class QWidget;
class TQJBouton;

QGroupBox* BoiteOnglet(QWidget* parent, const char* nom, const char* titre, QRect place);
QLabel* LibelleOnglet(QWidget* parent, const char* nom, const char* texte, QRect place);
QCheckBox* CaseOnglet(QWidget* parent, const char* nom, const char* texte, QRect place);
QRadioButton* RadioOnglet(QWidget* parent, const char* nom, const char* texte, QRect place);
TQJBouton* BoutonOnglet(QWidget* parent, const char* nom, const char* legende, QRect place);
QDateEdit* DateOnglet(QWidget* parent, const char* nom, QRect place);
// Today with its calendar, in the locale's short date format.
QDateEdit* DateLocaleOnglet(QWidget* parent, const char* nom, QRect place);
// The two-line "Recherche en cours," label, blue on a pale ground of its own, hidden.
QLabel* LabelRechercheOnglet(QWidget* parent, const char* nom, QRect place);

// The message (UTF-8 literal) in an OK box titled "quelvoZR8".
void MessageOnglet(const char* texte);
// A Windows-1252 text in an OK box with that Windows-1252 title.
void MessageTitre(const std::string& texte, const std::string& titre);

// The list holds exactly those Windows-1252 lines.
void RemplitListe(QListWidget& liste, const std::vector<std::string>& lignes);
// Appends each Windows-1252 line, unticked.
void AjouteLignesResultat(QListWidget& liste, const std::vector<std::string>& lignes);
// The selected lines from the top, at most `maximum`, each cut to `largeur` Windows-1252 bytes.
std::vector<std::string> LignesChoisies(const QListWidget& liste, int maximum, std::size_t largeur);
