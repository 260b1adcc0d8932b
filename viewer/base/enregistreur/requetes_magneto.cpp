/*
 * Answers the viewer's playback queries either from the local recording tree or from a recorder.
 * Most queries test ModeLocal first; in remote mode they build a request text, send it on the
 * shared control connection and check the reply before using it. Numbers pass through nombre, rows
 * of flags through drapeaux, and listings end up in the caller's FichierTransfert. The two
 * summaries use no control connection: recapitulatif opens a socket for each call and reads until
 * silence.
 */
#include "viewer/base/enregistreur/requetes_magneto.h"

#include <algorithm>
#include <cctype>
#include <string_view>

#include "platform/numbers.h"
#include "platform/tcp_io.h"
#include "libs/recordings/requetes_controle.h"
#include "viewer/base/trace_visu.h"

namespace {

JourLocal local(const ConnexionControle& c, const JourCamera& jour) { return {c.Disques(), jour.racine, jour.date}; }

// Whether the reply begins with a number (blanks and a sign first), as a recorder writes it.
bool commenceParNombre(std::string_view reponse)
{
    // A reply that is empty or all blanks gives npos, which min turns into the size so that the
    // tests below fail cleanly. "  -12" is accepted, while "-" alone is not.
    std::size_t i = std::min(reponse.find_first_not_of(" \t"), reponse.size());
    if (i < reponse.size() && (reponse[i] == '-' || reponse[i] == '+'))
        ++i;
    return i < reponse.size() && std::isdigit(static_cast<unsigned char>(reponse[i]));
}

// The reply's number, or 0 when no reply came; a reply that is no number is 0 and marks the
// connection failed.
int32_t nombre(ConnexionControle& c, GenreControle genre, const std::vector<ChampControle>& champs)
{
    // A failed request returns 0 without MarqueEchec; only a reply that arrived but is no number
    // is marked here. The caller cannot tell either case from a real 0 by the result alone.
    if (c.DemandeControle(TexteControle(genre, champs)) != 0)
        return 0;
    if (!commenceParNombre(c.Reponse())) {
        c.MarqueEchec();
        return 0;
    }
    return zr8::atol32(c.Reponse());
}

// A value outside 0..plusGrand becomes 0, not the nearest bound: with a limit of 5, both 6 and -1
// give 0. The connection is not marked failed for it.
int32_t dansIntervalle(int32_t valeur, int32_t plusGrand) { return valeur >= 0 && valeur <= plusGrand ? valeur : 0; }

// Character i '1' marks i as recorded, '2' as an event; a reply too short, or not made of digits,
// marks nothing and the connection failed.
template <typename Drapeaux>
Drapeaux drapeaux(ConnexionControle& c, GenreControle genre, const std::vector<ChampControle>& champs)
{
    Drapeaux d;
    // The length expected of the reply comes from the flag type itself, so one template serves
    // both the hours and the minutes.
    const std::size_t n = d.evenement.size();
    if (c.DemandeControle(TexteControle(genre, champs)) != 0)
        return d;
    // Characters past n are ignored, but a shorter reply is refused whole: with n = 24, 30
    // characters are cut to 24 and 23 fail.
    const std::string_view chiffres = std::string_view(c.Reponse()).substr(0, n);
    if (chiffres.size() < n || chiffres.find_first_not_of("0123456789") != std::string_view::npos) {
        c.MarqueEchec();
        return d;
    }
    for (std::size_t i = 0; i < n; ++i) {
        // The two flags exclude each other, and any other digit sets neither: "0120" marks index 1
        // as recorded and index 2 as an event.
        d.enregistrement[i] = c.Reponse()[i] == '1';
        d.evenement[i] = c.Reponse()[i] == '2';
    }
    return d;
}

Lecture reponseSeule(int32_t reponse)
{
    // The recorder answers with a number only, so the other members of Lecture keep their initial
    // values.
    Lecture l;
    l.reponse = reponse;
    return l;
}

// A listing made here, written into its file.
int ecritListe(const std::string& texte, FichierTransfert& liste)
{
    std::string erreur;
    if (!liste.Cree(FamilleListe, &erreur)) {
        EcritLog("Liste locale : fichier impossible (" + erreur + ")", 0);
        return -1;
    }
    // The file is closed whether or not the write succeeded. An empty text is not refused here,
    // whereas recapitulatif needs at least one byte.
    const bool ok = liste.Ecrit(texte);
    liste.Ferme();
    return ok ? 0 : -1;
}

// A summary on a connection of its own, read until `silenceMs` of silence.
int recapitulatif(const ReglagesControle& r, const RecorderControle& e, const std::string& texte, int64_t silenceMs,
                  FichierTransfert& liste)
{
    zr8::TcpClient socket;
    // Preset because a bad port stops the condition below before connect can fill in a reason.
    std::string erreur = "port invalide";
    // The range test must come before the cast: 65537 cut to 16 bits would become port 1.
    if (e.port <= 0 || e.port > 65535 || !socket.connect(e.adresse, uint16_t(e.port), r.delaiFluxMs, &erreur)) {
        EcritLog("Recapitulatif : connexion impossible a " + e.adresse + " (" + erreur + ")", 0);
        return -1;
    }
    // The listing file is created only once the request has gone out, so a failed send creates
    // none.
    if (!zr8::sendAll(socket, texte.data(), texte.size(), r.delaiFluxMs) || !liste.Cree(FamilleListe, &erreur))
        return -1;
    int64_t ecrits = 0;
    const bool ok = ListeRecue(RecoitListe(socket, liste, silenceMs, r, r.horloge ? *r.horloge : zr8::clock(), ecrits));
    liste.Ferme();
    // A reply that ended normally but brought no bytes is reported as a failure.
    return ok && ecrits > 0 ? 0 : -1;
}

} // namespace

int AlarmesHeure(ConnexionControle& c, const JourCamera& jour, int heure, int codec)
{
    if (c.ModeLocal())
        return AlarmesHeureLocale(local(c, jour), heure, codec);
    // Only the recorder's number is limited to 0..Mouvement; the local answer is returned as it
    // is.
    return dansIntervalle(nombre(c, GenreControle::AlarmesHeure, {jour.racine, jour.date, heure, codec}), Mouvement);
}

Drapeaux24 Alarmes24Heures(ConnexionControle& c, const JourCamera& jour, int codec)
{
    if (c.ModeLocal())
        return Alarmes24HeuresLocales(local(c, jour), codec);
    return drapeaux<Drapeaux24>(c, GenreControle::Alarmes24Heures, {jour.racine, jour.date, codec});
}

Drapeaux60 AlarmesMinutes(ConnexionControle& c, const JourCamera& jour, int heure, int codec, bool detail)
{
    // `detail` has no part in the local answer; it is only sent to the recorder, as 0 or 1.
    if (c.ModeLocal())
        return AlarmesMinutesLocales(local(c, jour), heure, codec);
    return drapeaux<Drapeaux60>(c, GenreControle::AlarmesMinutes, {jour.racine, jour.date, heure, codec, int(detail)});
}

int AlarmeMinute(ConnexionControle& c, const JourCamera& jour, int heure, int minute, int codec, bool detail)
{
    if (c.ModeLocal())
        return AlarmeMinuteLocale(local(c, jour), heure, minute, codec, detail);
    return dansIntervalle(
        nombre(c, GenreControle::AlarmeMinute, {jour.racine, jour.date, heure, minute, codec, int(detail)}), Visage);
}

int32_t DensiteMinute(ConnexionControle& c, const JourCamera& jour, int heure, int minute)
{
    if (c.ModeLocal())
        return DensiteMinuteLocale(local(c, jour), heure, minute);
    // No range is applied here, so a negative number from the recorder reaches the caller.
    return nombre(c, GenreControle::DensiteMinute, {jour.racine, jour.date, heure, minute});
}

int32_t ComptageMinute(ConnexionControle& c, const JourCamera& jour, int heure, int minute)
{
    if (c.ModeLocal())
        return ComptageMinuteLocale(local(c, jour), heure, minute);
    return nombre(c, GenreControle::ComptageMinute, {jour.racine, jour.date, heure, minute});
}

Lecture PlaqueMinute(ConnexionControle& c, const JourCamera& jour, int heure, int minute, const std::string& filtre,
                     int debut)
{
    if (c.ModeLocal())
        return PlaqueMinuteLocale(local(c, jour), heure, minute, filtre, debut);
    // `debut` is not sent, so asking again with a larger value changes the result in local mode
    // only.
    return reponseSeule(nombre(c, GenreControle::PlaqueMinute, {jour.racine, jour.date, heure, minute, filtre}));
}

Lecture VisageMinute(ConnexionControle& c, const JourCamera& jour, int heure, int minute, const std::string& filtre,
                     int debut)
{
    if (c.ModeLocal())
        return VisageMinuteLocale(local(c, jour), heure, minute, filtre, debut);
    return reponseSeule(nombre(c, GenreControle::VisageMinute, {jour.racine, jour.date, heure, minute, filtre}));
}

int AlarmesJournee(ConnexionControle& c, const JourCamera& jour, int codec, const std::string& camera,
                   FichierTransfert& liste)
{
    // The local listing is built whole in memory and then written; the remote one is left to
    // DemandeRecap. Both leave their result in `liste`.
    if (c.ModeLocal())
        return ecritListe(AlarmesJourneeLocale(local(c, jour), codec, camera), liste);
    return c.DemandeRecap(TexteControle(GenreControle::AlarmesJournee, {jour.racine, jour.date, codec, camera}), liste);
}

int JourneePlaques(ConnexionControle& c, const JourCamera& jour, const std::string& camera,
                   const std::string& filtre, FichierTransfert& liste)
{
    if (c.ModeLocal())
        return ecritListe(JourneePlaquesLocale(local(c, jour), camera, filtre), liste);
    return c.DemandeRecap(TexteControle(GenreControle::JourneePlaques, {jour.racine, jour.date, camera, filtre}),
                          liste);
}

int JourneeVisages(ConnexionControle& c, const JourCamera& jour, const std::string& camera,
                   const std::string& filtre, FichierTransfert& liste)
{
    if (c.ModeLocal())
        return ecritListe(JourneeVisagesLocale(local(c, jour), camera, filtre), liste);
    return c.DemandeRecap(TexteControle(GenreControle::JourneeVisages, {jour.racine, jour.date, camera, filtre}),
                          liste);
}

int DemandeRecapCrd(ConnexionControle& c, const std::string& camera, const std::string& date, int heure, int minute,
                    FichierTransfert& liste)
{
    // There is no local branch: the request goes to the connection whatever the mode, and it names
    // the camera and date directly instead of through a JourCamera.
    return c.DemandeRecapDonnees(TexteControle(GenreControle::RecapCrd, {camera, date, heure, minute}), liste);
}

int RecapCaisse(const ReglagesControle& r, const RecorderControle& e, const std::string& camera, int premierJour,
                int dernierJour, int caisse, FichierTransfert& liste)
{
    const std::string texte = TexteControle(GenreControle::RecapCaisse, {camera, premierJour, dernierJour, caisse});
    // The silence that ends the reply has its own setting for each summary; here it is
    // silenceCaisseMs.
    return recapitulatif(r, e, texte, r.silenceCaisseMs, liste);
}

int RecapControleAcces(const ReglagesControle& r, const RecorderControle& e, const std::string& camera,
                       int premierJour, int dernierJour, FichierTransfert& liste)
{
    const std::string texte = TexteControle(GenreControle::RecapControleAcces, {camera, premierJour, dernierJour});
    return recapitulatif(r, e, texte, r.silenceAccesMs, liste);
}
