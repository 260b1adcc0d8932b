#pragma once
// The Logon button's two ways: logging the user off (screen saved, panes stopped, notice, record
// cleared) and logging a user on through the dialog, or open access when no users exist.
#include <functional>
#include <string_view>

class TLecteurPrincipale;
class TDIdentification;

// Runs the modal log-on dialog; its exec() unless a test replaces it.
using ExecuteurIdentification = std::function<void(TDIdentification&)>;
void ChoisitExecuteurIdentification(ExecuteurIdentification executeur);

// One interactive log-on: 0 when a user logged on or open access was chosen, -1 when nothing changed.
// A non-empty `nomPropose` is put in the name box in place of the last name typed.
int DemandeIdentification(TLecteurPrincipale& form, std::string_view nomPropose = {});
// The hosted client's log-on before its download: the current user and open access cleared,
// the dialog in its hosted form (the recorder checks the pair the download presents). True when
// the user pressed OK: the name is then shown in LabelUser.
bool IdentificationHebergee(TLecteurPrincipale& form);
// The message that no users are defined (texts 182 to 186).
void AfficheAucunUtilisateur(TLecteurPrincipale& form);
// Log-off when a user is logged on, else log-on.
void BasculeLogon(TLecteurPrincipale& form);
// The log-off state: panes stopped, record and name cleared, mosaic 2, Logon button text 26.
void EtatDeconnecte(TLecteurPrincipale& form);
