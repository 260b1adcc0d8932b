/*
 * Packs camera states and number pairs into 32-bit words and posts notifications to the viewers as
 * DISPATCH_AL messages. In single-site mode the kind goes out unchanged. In multi-site mode the
 * site-aware functions first look the sender up in the site list, then pass the message to one
 * helper that folds a site number into wParam.
 */
#include "dispatcher/notification.h"

uint32_t CameraEtEtat(int32_t camera, bool oui)
{
    // The mask keeps a negative camera number out of the state bit: camera 5 on gives 0x10005,
    // camera -1 off gives 0xFFFF.
    return (static_cast<uint32_t>(camera) & 0xFFFFu) | (oui ? 0x10000u : 0u);
}

uint32_t PaireCompacte(int32_t premier, int32_t second)
{
    return (static_cast<uint32_t>(second) << 16) | (static_cast<uint32_t>(premier) & 0xFFFFu);
}

std::optional<int> IndiceSite(const EtatDispatch& etat, std::string_view expediteur)
{
    for (std::size_t i = 0; i < etat.SitesDispatch.size(); ++i)
        if (etat.SitesDispatch[i].Adresse == expediteur)
            return static_cast<int>(i);
    return std::nullopt;
}

std::optional<int> SiteExpediteur(const EtatDispatch& etat, std::string_view expediteur)
{
    return etat.ModeMultiSites ? IndiceSite(etat, expediteur) : std::nullopt;
}

void DiffuseNotification(ContexteDispatch& contexte, GenreNotification genre, uint32_t lParam)
{
    contexte.Diffuse(MessageZr8::DISPATCH_AL, genre, lParam);
}

namespace {

void DiffuseAuSite(ContexteDispatch& contexte, int site, GenreNotification genre, uint32_t lParam)
{
    // Sites count from 1 here, so site 0 with kind 4 gives 1004 and site 2 with kind 18 gives
    // 3018. Kinds must stay below 1000 for the two parts to remain separable.
    uint32_t wParam = 1000u * static_cast<uint32_t>(site + 1) + genre;
    contexte.Diffuse(MessageZr8::DISPATCH_AL, wParam, lParam);
}

} // namespace

bool DiffuseNotificationSite(ContexteDispatch& contexte, const Datagramme& datagramme,
                             GenreNotification genre, uint32_t lParam)
{
    if (!contexte.etat.ModeMultiSites) {
        DiffuseNotification(contexte, genre, lParam);
        return true;
    }
    auto site = IndiceSite(contexte.etat, datagramme.expediteur);
    if (!site)
        return false;
    DiffuseAuSite(contexte, *site, genre, lParam);
    return true;
}

bool DiffuseNotificationCamera(ContexteDispatch& contexte, const Datagramme& datagramme,
                               GenreNotification genre, const CameraDispatch& camera, uint32_t lParam)
{
    if (!contexte.etat.ModeMultiSites) {
        DiffuseNotification(contexte, genre, lParam);
        return true;
    }
    if (!IndiceSite(contexte.etat, datagramme.expediteur))
        return false;
    DiffuseAuSite(contexte, camera.Site, genre, lParam);
    return true;
}
