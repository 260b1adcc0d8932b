#include "services/recorder/envoi_flux.h"

#include <algorithm>

#include "services/recorder/sortie_client.h"

namespace {

// The longest a connection waits before it looks at its stop byte and the clock again.
constexpr int64_t PasAttenteEnvoiMs = 20;

bool arrete(const ReglagesFlux& r) { return r.arret && r.arret->load(); }

// A camera that sends nothing: the connection stays open until the client closes it.
void silence(SortieClient& sortie, const ReglagesFlux& r)
{
    while (!arrete(r) && sortie.Attend(PasAttenteEnvoiMs)) {
    }
}

int64_t derniereCle(const ImagesServies& images, int64_t position)
{
    for (int64_t p = position; p > position - images.Gardees(); --p) {
        const auto i = images.Image(p);
        if (!i)
            break;
        if (i->cle)
            return p;
    }
    return position;
}

// The stream's state for one client.
class Flux {
public:
    Flux(SortieClient& sortie, const CameraServie& camera, const ImagesServies& images, bool reduit)
        : sortie_(sortie), camera_(camera), images_(images), reduit_(reduit)
    {
    }
    int64_t suivante = 0;

    // Queues picture `suivante` or drops it; false once the connection is broken.
    bool Prend()
    {
        const std::optional<ImageServie> i = images_.Image(suivante++);
        if (!i) {
            attendCle_ = true; // gone before it was sent: start again at a key picture
            return true;
        }
        if (camera_.gardeSeule || (reduit_ && !i->cle))
            return true;
        if (!sortie_.Vide()) {
            attendCle_ = true; // the client is behind: start again at a key picture
            return true;
        }
        if (attendCle_ && !i->cle)
            return true;
        attendCle_ = false;
        if (camera_.marqueur && i->cle)
            sortie_.Ajoute(MarqueurH264);
        sortie_.Ajoute(i->octets);
        ecrit = true;
        return sortie_.Pousse();
    }
    bool ecrit = false;

private:
    SortieClient& sortie_;
    const CameraServie& camera_;
    const ImagesServies& images_;
    bool reduit_;
    bool attendCle_ = false;
};

} // namespace

void ServeFlux(int fd, const CameraServie* camera, GenreRequete genre, const ImagesServies* images, int64_t jointe,
               zr8::Clock& horloge, const ReglagesFlux& r)
{
    SortieClient sortie(fd);
    if (!camera || !images || camera->muette)
        return silence(sortie, r);
    Flux flux(sortie, *camera, *images, genre == GenreRequete::FluxReduit);
    flux.suivante = derniereCle(*images, jointe - 1);
    int64_t derniereEcriture = horloge.nowMs();
    while (!arrete(r)) {
        const int64_t dues = images->Position();
        if (dues - flux.suivante > images->Gardees())
            flux.suivante = dues - 1; // far behind: join the stream where it is
        flux.ecrit = false;
        while (flux.suivante < dues)
            if (!flux.Prend())
                return;
        const int64_t maintenant = horloge.nowMs();
        if (flux.ecrit)
            derniereEcriture = maintenant;
        if (!sortie.Pousse())
            return;
        if (sortie.Vide() && maintenant - derniereEcriture >= r.gardeMs) {
            sortie.Ajoute(GardeFlux); // its own write, after a gap
            if (!sortie.Pousse())
                return;
            derniereEcriture = maintenant;
        }
        const int64_t attente = std::min({images->AttenteMs(flux.suivante),
                                          r.gardeMs - (maintenant - derniereEcriture), PasAttenteEnvoiMs});
        if (!sortie.Attend(std::max<int64_t>(attente, 1)))
            return;
    }
}

void ServeSon(int fd, const CameraServie* camera, const Cadence& octets, int64_t jointe, const ReglagesFlux& r)
{
    SortieClient sortie(fd);
    if (!camera || !camera->son || camera->son->empty() || camera->muette)
        return silence(sortie, r);
    const std::string_view son = *camera->son;
    const auto taille = int64_t(son.size());
    int64_t envoyes = jointe;
    int64_t total = 0;
    while (!arrete(r)) {
        int64_t dus = octets.Position();
        if (!sortie.Vide())
            envoyes = dus; // the client is behind: the sound it did not take is lost
        envoyes = std::max(envoyes, dus - taille);
        if (r.coupureSon > 0)
            dus = std::min(dus, envoyes + r.coupureSon - total);
        while (envoyes < dus) {
            const int64_t debut = envoyes % taille;
            const int64_t longueur = std::min(dus - envoyes, taille - debut);
            sortie.Ajoute(son.substr(std::size_t(debut), std::size_t(longueur)));
            envoyes += longueur;
            total += longueur;
        }
        if (!sortie.Pousse())
            return;
        if (r.coupureSon > 0 && total >= r.coupureSon) {
            while (!sortie.Vide() && !arrete(r) && sortie.Attend(PasAttenteEnvoiMs) && sortie.Pousse()) {
            }
            return; // the fault asked for: the connection ends here
        }
        if (!sortie.Attend(PasAttenteEnvoiMs))
            return;
    }
}
