/*
 * Turns one PTZ action into the text of a request. ConstruitCommandePTZ chooses the credentials
 * and the kind, finds the command family in Genres by that number and calls it with a ContextePtz.
 * The family answers with a path, a complete request or nothing, and EnveloppeRequete puts the
 * answer into its final form. The pulse methods write to the acquisition object, so their effect
 * outlasts the call.
 */
#include "zozivezo/acquisition/ptz/commande_ptz.h"

#include <algorithm>
#include <array>

#include "platform/clock.h"
#include "libs/camera/protocoles/base64.h"
#include "zozivezo/acquisition/ptz/action_ptz.h"
#include "zozivezo/acquisition/ptz/direction_ptz.h"
#include "zozivezo/acquisition/ptz/enveloppe_ptz.h"
#include "zozivezo/acquisition/ptz/genres_ptz.h"
#include "zozivezo/acquisition/ptz/texte_ptz.h"
#include "zozivezo/acquisition/requete_camera.h"
#include "zozivezo/acquisition/th_recupvideo.h"

namespace {

using FonctionGenre = ResultatPtz (*)(const ContextePtz&);

// Command family of each kind, indexed by the kind.
constexpr std::array<FonctionGenre, 30> Genres = {
    nullptr,          CommandeAxis,   CommandeAxis,   CommandeSony,  CommandeSony,      CommandeSony,
    CommandeJvc,      CommandeSanyo,  CommandePanasonic, CommandePanasonic, CommandeVivotek, CommandeDigitus,
    CommandeZzzz,     CommandeHikvision, CommandeTrendnet, CommandeVivotek, CommandeVivotek, CommandeDyn,
    CommandeDyn,      CommandeDyn,    CommandeDyn,    CommandeDyn,   CommandeIvs,       CommandeDlink,
    CommandeDahuaSdk, CommandeDahuaHttp, CommandeGanz, CommandeF9821, CommandeUniview,  CommandeZel,
};

// Kinds whose move is their point command at the point (x + 30, y + 30).
bool deplacementDecale(int32_t genre)
{
    // The list goes by kind, not by family: 10, 15 and 16 share CommandeVivotek, but only 10 is
    // shifted, so that function still receives ActionDeplacement for the other two.
    return genre == 5 || genre == 6 || genre == 7 || genre == 9 || genre == 10 || genre == 11;
}

int32_t plus30(int32_t v)
{
    // The sum is made in 64 bits and capped, so a value near INT32_MAX does not overflow.
    return int32_t(std::min<int64_t>(int64_t(v) + 30, INT32_MAX));
}

} // namespace

void ContextePtz::pulse() const
{
    objet.DemandePTZ.ArretDeplacementAttendu = 1;
}

void ContextePtz::pulseZoom() const
{
    // While a continuous zoom runs, no automatic stop is requested, as it would cut that zoom
    // short.
    if (!objet.ZoomContinuEnCours)
        objet.DemandePTZ.ArretZoomAttendu = 1;
}

void ContextePtz::debutZoom() const
{
    pulseZoom();
    // The time is taken even when pulseZoom left the flag alone.
    objet.HorlogeArretZoom = zr8::clock().nowMs();
}

ResultatPtz Complete(std::string requete)
{
    return CommandePtz{EnveloppePtz::Complete, {}, std::move(requete)};
}

ResultatPtz Chemin(std::string chemin, EnveloppePtz enveloppe)
{
    return CommandePtz{enveloppe, std::move(chemin), {}};
}

const char* Parmi(Direction4 d, const char* const (&chemins)[4])
{
    // Aucune is 0, so direction minus 1 is the index; the paths must follow the enum order Gauche,
    // Droite, Haut, Bas.
    return d == Direction4::Aucune ? nullptr : chemins[int(d) - 1];
}

const char* Parmi(Direction8 d, const char* const (&chemins)[8])
{
    return d == Direction8::Aucune ? nullptr : chemins[int(d) - 1];
}

ResultatPtz CheminDirection(const ContextePtz& c, const char* const (&chemins)[4], int32_t valeur,
                            EnveloppePtz enveloppe)
{
    Direction4 d = Direction4::Aucune;
    // A point is judged by the dead zone around the centre, a move by its signs alone. Other
    // actions leave Aucune and so give no command.
    if (c.action == ActionZoomZone)
        d = ZoneMorte(c.x, c.y, c.largeur, c.hauteur).Quatre();
    else if (c.action == ActionDeplacement && c.tailleValide())
        d = DirectionSignee4(c.x, c.y);
    if (const char* format = Parmi(d, chemins))
        return Chemin(FormatePtz(format, valeur), enveloppe);
    return {};
}

void ConstruitCommandePTZ(TH_RecupVideo* objet, bool viaServeur, int32_t action, int32_t x, int32_t y,
                          int32_t largeur, int32_t hauteur, int32_t preset, std::string& requete,
                          int32_t& longueur)
{
    // Cleared first, so that each early return below leaves the empty request that means no
    // command.
    requete.clear();
    longueur = 0;
    TH_RecupVideo& o = *objet;
    // The credentials follow the destination: the PTZ server has its own login, and the camera's
    // is not sent to it.
    const std::string identifiants =
        viaServeur ? TexteIdentifiants(TexteCamera(o, o.UtilisateurServeurPtz), TexteCamera(o, o.MotDePasseServeurPtz))
                   : IdentifiantsCamera(o);
    const ValeursEnveloppe valeurs{Encode64Texte(identifiants), TexteCamera(o, o.AdresseCamera),
                                   TexteCamera(o, o.TexteCookie)};
    // Through the server the kind is forced to TypePtzAxis, whatever the camera's own kind. The
    // Basic value and address are cut here for families that write whole requests;
    // EnveloppeRequete cuts its own copies.
    ContextePtz c{o,
                  viaServeur ? TypePtzAxis : o.TypePtz.load(),
                  action,
                  x,
                  y,
                  largeur,
                  hauteur,
                  preset,
                  ChampRequete(valeurs.basic, LargeurEncodageRequete),
                  ChampRequete(valeurs.adresse, LargeurAdresseRequete)};
    if (c.genre < 0 || c.genre >= int32_t(Genres.size()) || !Genres[std::size_t(c.genre)])
        return;
    // A move of (-10, 0) becomes the point (20, 30), which ZoneMorte places left of centre in a 60
    // x 60 picture. The size is passed on unchanged.
    if (c.action == ActionDeplacement && deplacementDecale(c.genre)) {
        c.action = ActionZoomZone;
        c.x = plus30(x);
        c.y = plus30(y);
    }
    const ResultatPtz commande = Genres[std::size_t(c.genre)](c);
    if (!commande)
        return;
    requete = EnveloppeRequete(*commande, valeurs);
    longueur = int32_t(requete.size());
}
