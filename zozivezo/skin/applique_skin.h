#pragma once
// Dressing the settings program's forms with its skin (Skin()) and the viewer's look values
// (Etat().Look): forms, panels, labels and TQJBouton buttons. Forms call these from their
// creation and resize handlers. Null widgets are skipped.
class QLabel;
class QWidget;
class TQJBouton;
class TPanel;

// The skin's button colours and the button font. The button keeps its enabled state; an
// enabled one shows the new normal pair at once, a disabled one its disabled pair.
void AppliqueSkinBouton(TQJBouton* bouton);
// A menu button of the main window: the look file's button pairs (stored into the skin for
// every later user), the selected pair when `selectionne`; hovering changes nothing visible.
void AppliqueSkinBoutonMenu(TQJBouton* bouton, bool selectionne);
// A skinned button whose face takes the colour of what lies behind it gets an outline that stands
// out there, in the look's hover colour where that shows.
void DetacheBoutonDuFond(TQJBouton* bouton);
// The target takes the model's pairs and fonts (not its disabled ones); it keeps its enabled state.
void CopieStyleBouton(const TQJBouton* modele, TQJBouton* cible);

// The target takes the model's bevels, border and colour.
void CopieStylePanneau(const TPanel* modele, TPanel* cible);
void EffaceBordsPanneau(TPanel* panneau);

// The main window: its colour, the title picture and title colour, and five bare panels
// (plain widgets take the colour only).
void AppliqueSkinFenetrePrincipale(QWidget* fenetre, QLabel* titre, QWidget* panneauBandeau, QWidget* panneauGauche,
                                   QWidget* panneauClient, QWidget* panneauForm, QWidget* panneauLog,
                                   QLabel* imageTitre);

// A standard form: title panel, title label, input panel and button panel with its buttons.
void AppliqueSkinFormulaire(QWidget* form, TPanel* titre, QLabel* labelTitre, TPanel* saisie, TPanel* boutons);
// The same with one or two sub-panels.
void AppliqueSkinFormulaireDetail(QWidget* form, TPanel* titre, QLabel* labelTitre, TPanel* saisie, TPanel* boutons,
                                  TPanel* sousPanneau);
void AppliqueSkinFormulaireUtilisateur(QWidget* form, TPanel* titre, QLabel* labelTitre, TPanel* saisie,
                                       TPanel* boutons, TPanel* sousPanneau1, TPanel* sousPanneau2);

// On every resize of a page form: the input panel and the button panel within the border
// width. A form that has no parent (not placed in the settings window) only gets its input
// panel moved.
void PlacePanneaux(QWidget* form, TPanel* titre, QLabel* labelTitre, TPanel* saisie, TPanel* boutons);
