/*
 * Holds the decode thread in a polling loop until FenetrePrete is set, then hands over to the base
 * class's Execute. A stop request during the wait ends the thread without entering it.
 */
#include "viewer/live/th_decode_client.h"

#include "platform/clock.h"
#include "viewer/live/etat_live.h"
#include "viewer/live/transports_voies.h"

TH_DecodeClient::TH_DecodeClient(bool createSuspended, int voie) : Voie(voie) { Demarre(createSuspended); }
TH_DecodeClient::~TH_DecodeClient() { Arrete(); }

TH_TransportClient* TH_DecodeClient::Transport() const
{
    return TransportVoie(Voie);
}

void TH_DecodeClient::Execute()
{
    while (!FenetrePrete.load()) {
        if (ArretDemande())
            return;
        zr8::clock().sleepMs(AttenteLiberationMs);
    }
    ThreadVisu::Execute();
}
