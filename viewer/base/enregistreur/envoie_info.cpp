/*
 * Joins the fixed word and two fields into one notice, the event before the user although the
 * parameters come the other way round, and turns sendNotice's result into 0 or -1.
 */
#include "viewer/base/enregistreur/envoie_info.h"

#include "platform/tcp_io.h"
#include "libs/recordings/genres_transfert.h"

int EnvoieInfo(const std::string& adresse, int32_t port, const std::string& utilisateur, const std::string& evenement,
               const ReglagesInfo& r)
{
    const std::string notice =
        std::string(MotInfoZr8) + ChampRequete(evenement, LargeurChampInfo) + ChampRequete(utilisateur, LargeurChampInfo);
    return zr8::sendNotice(adresse, port, notice, r.delaiFluxMs, r.attenteMs, r.horloge ? *r.horloge : zr8::clock())
               ? 0
               : -1;
}
