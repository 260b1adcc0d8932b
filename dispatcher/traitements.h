#pragma once
// The keyword handlers: each reads its fields behind its keyword and posts its message,
// after writing its hand-off file where the event carries data.
#include "dispatcher/contexte_dispatch.h"
#include "dispatcher/datagramme.h"

using Traitement = void (*)(ContexteDispatch&, const Datagramme&);

// The handler of the keyword stops: a field it needs has no ";" behind it.
inline void NoteChampIncomplet(ContexteDispatch& contexte, std::string_view motCle)
{
    contexte.NoteForme(motCle, "champ sans \";\" final");
}

// Data-source relays.
void TraitePlaque(ContexteDispatch& contexte, const Datagramme& datagramme);
void TraiteCaisse(ContexteDispatch& contexte, const Datagramme& datagramme);
void TraiteStrator(ContexteDispatch& contexte, const Datagramme& datagramme);
void TraiteOmc(ContexteDispatch& contexte, const Datagramme& datagramme);
void TraiteClavier(ContexteDispatch& contexte, const Datagramme& datagramme);
void TraiteMesures(ContexteDispatch& contexte, const Datagramme& datagramme);
void TraiteRecoFace(ContexteDispatch& contexte, const Datagramme& datagramme);

// Camera notifications.
void TraiteMvt(ContexteDispatch& contexte, const Datagramme& datagramme);
void TraiteObj(ContexteDispatch& contexte, const Datagramme& datagramme);
void TraiteSns(ContexteDispatch& contexte, const Datagramme& datagramme);
void TraiteIss(ContexteDispatch& contexte, const Datagramme& datagramme);
void TraiteCpt(ContexteDispatch& contexte, const Datagramme& datagramme);
void TraiteDef(ContexteDispatch& contexte, const Datagramme& datagramme);
void TraiteAlext(ContexteDispatch& contexte, const Datagramme& datagramme);
void TraiteEnreg(ContexteDispatch& contexte, const Datagramme& datagramme);
void TraiteBip(ContexteDispatch& contexte, const Datagramme& datagramme);

// Notifications by camera or input name, sounds and instructions.
void TraiteEcran(ContexteDispatch& contexte, const Datagramme& datagramme);
void TraitePlanIo(ContexteDispatch& contexte, const Datagramme& datagramme);
void TraitePlan(ContexteDispatch& contexte, const Datagramme& datagramme);
void TraiteWav(ContexteDispatch& contexte, const Datagramme& datagramme);
void TraiteCns(ContexteDispatch& contexte, const Datagramme& datagramme);

// Banner alarms.
void TraiteAlCamNetio(ContexteDispatch& contexte, const Datagramme& datagramme);
void TraiteFinCamNetio(ContexteDispatch& contexte, const Datagramme& datagramme);

// Zoom request and the plain messages.
void TraiteZoNum(ContexteDispatch& contexte, const Datagramme& datagramme);
void TraiteReload(ContexteDispatch& contexte, const Datagramme& datagramme);
void TraiteArretDemande(ContexteDispatch& contexte, const Datagramme& datagramme);
void TraiteDisplay(ContexteDispatch& contexte, const Datagramme& datagramme);
void TraiteNetio(ContexteDispatch& contexte, const Datagramme& datagramme);
