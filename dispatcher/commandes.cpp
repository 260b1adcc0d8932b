// The zoom request and the messages without parameters.
#include "dispatcher/notification.h"
#include "dispatcher/traitements.h"

void TraiteZoNum(ContexteDispatch& contexte, const Datagramme& datagramme)
{
    auto champs = LecteurChamps::ApresMotCle(datagramme.texte, "ZO_NUM;");
    auto camera = champs.Nombre(30);
    auto point = camera ? champs.Nombre(30) : std::nullopt;
    if (!point)
        return NoteChampIncomplet(contexte, "ZO_NUM;");
    contexte.Diffuse(MessageZr8::DISPATCH_ZOOM_NUM, static_cast<uint32_t>(*point), static_cast<uint32_t>(*camera));
}

void TraiteReload(ContexteDispatch& contexte, const Datagramme&)
{
    contexte.Diffuse(MessageZr8::RELOAD, 0, 0);
}

// The viewers decide themselves whether to stop; the dispatcher ends once this datagram's
// routing is over (the handlers after this one still run).
void TraiteArretDemande(ContexteDispatch& contexte, const Datagramme&)
{
    contexte.Diffuse(MessageZr8::ARRET_DEMANDE, 0, 0);
    contexte.Attend(100);
    contexte.etat.FinDemandee = true;
}

void TraiteDisplay(ContexteDispatch& contexte, const Datagramme&)
{
    contexte.Diffuse(MessageZr8::DISPLAY, 0, 0);
}

// "NETIO;" device ";" input ";" state ";": kind 14 with the device in the high word of wParam and
// the state and input packed in lParam, the viewer's input/output notification. The same pair
// twice in a row is posted once.
void TraiteNetio(ContexteDispatch& contexte, const Datagramme& datagramme)
{
    auto champs = LecteurChamps::ApresMotCle(datagramme.texte, "NETIO;");
    const auto peripherique = champs.Nombre(30);
    const auto entree = peripherique ? champs.Nombre(30) : std::nullopt;
    const auto etat = entree ? champs.Nombre(30) : std::nullopt;
    if (!etat)
        return NoteChampIncomplet(contexte, "NETIO;");
    const uint32_t w = (static_cast<uint32_t>(*peripherique) << 16) + GenreEntreeSortie;
    const uint32_t l = PaireCompacte(*entree, *etat);
    EtatDispatch& e = contexte.etat;
    if (w == e.DernierNetioW && l == e.DernierNetioL)
        return;
    e.DernierNetioW = w, e.DernierNetioL = l;
    contexte.Diffuse(MessageZr8::DISPATCH_AL, w, l);
}
