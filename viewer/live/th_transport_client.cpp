/*
 * The constructor starts the thread and the destructor stops it.
 */
#include "viewer/live/th_transport_client.h"

TH_TransportClient::TH_TransportClient(bool createSuspended, int voie) : Voie(voie) { Demarre(createSuspended); }
TH_TransportClient::~TH_TransportClient() { Arrete(); }
