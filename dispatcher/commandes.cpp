// The zoom request and the messages without parameters.
#include "dispatcher/traitements.h"

void TraiteZoNum(ContexteDispatch& contexte, const Datagramme& datagramme)
{
    auto champs = LecteurChamps::ApresMotCle(datagramme.texte, "ZO_NUM;");
    auto camera = champs.Nombre(30);
    if (!camera)
        return;
    auto point = champs.Nombre(30);
    if (point)
        contexte.Diffuse(MessageZr8::DISPATCH_ZOOM_NUM, static_cast<uint32_t>(*point),
                         static_cast<uint32_t>(*camera));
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

// Recognised and relayed to nobody: the viewers never receive kind 14.
void TraiteNetio(ContexteDispatch&, const Datagramme&)
{
}
