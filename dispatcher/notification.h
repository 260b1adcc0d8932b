#pragma once
// The DISPATCH_AL notification: its kinds, the forms of its lParam and the site numbering of
// its wParam in multi-site mode.
#include <cstdint>
#include <optional>
#include <string_view>

#include "dispatcher/contexte_dispatch.h"
#include "dispatcher/datagramme.h"

enum GenreNotification : uint32_t {
    GenreDefaut = 0,
    GenreMouvement = 1,
    GenreObjet = 2,
    GenreSens = 3,
    GenreIss = 4,
    GenreComptage = 5,
    GenreEnregistrement = 8,
    GenreAlarmeExterne = 9,
    GenreBip = 10,
    GenreEcran = 11,
    GenrePlan = 12,
    GenrePlanEntree = 13,
    GenreEntreeSortie = 14,
    GenreSon = 15,
    GenreConsigne = 16,
    GenreDebutBanniere = 17,
    GenreFinBanniere = 18,
};

// Camera in the low 16 bits, bit 16 set when the state is on.
uint32_t CameraEtEtat(int32_t camera, bool oui);
// Second number in the high 16 bits, first number in the low 16 bits.
uint32_t PaireCompacte(int32_t premier, int32_t second);
// Index of the first site whose address text equals the sender's.
std::optional<int> IndiceSite(const EtatDispatch& etat, std::string_view expediteur);
// The sender's site in multi-site mode; none in single-site mode or for a sender not listed.
std::optional<int> SiteExpediteur(const EtatDispatch& etat, std::string_view expediteur);

// Posts the kind as it is, in both modes.
void DiffuseNotification(ContexteDispatch& contexte, GenreNotification genre, uint32_t lParam);
// Posts the kind, numbered by the sender's site in multi-site mode; false (nothing posted) when
// the sender is not in the site list.
bool DiffuseNotificationSite(ContexteDispatch& contexte, const Datagramme& datagramme,
                             GenreNotification genre, uint32_t lParam);
// Posts the kind about a camera found by its label, numbered in multi-site mode by the camera's
// own site, so that the viewer shows the camera named even when another site sent its name; the
// sender must still be in the site list (false, nothing posted, otherwise).
bool DiffuseNotificationCamera(ContexteDispatch& contexte, const Datagramme& datagramme,
                               GenreNotification genre, const CameraDispatch& camera, uint32_t lParam);
