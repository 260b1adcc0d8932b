/*
 * Ties the thread's run to the object's life; Execute stays inherited.
 */
#include "viewer/live/th_transp_client_son.h"

TH_TranspClientSon::TH_TranspClientSon(bool createSuspended, int voie) : Voie(voie) { Demarre(createSuspended); }
TH_TranspClientSon::~TH_TranspClientSon() { Arrete(); }
