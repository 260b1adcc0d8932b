/*
 * Works out which minutes, codec and file extension a film export uses, and gets each minute's
 * files. In MinutesExport, Nom builds the recorder's name for a file, and Protegee and Lit take
 * such a name: in local mode they turn it into a path on this PC, otherwise they ask the camera's
 * recorder for the file. Debrouille is for the bytes of a minute that Protegee answered true for.
 */
#include "viewer/export/minutes_export.h"

#include <cstdio>

#include "platform/fichier_octets.h"
#include "platform/recorder_path.h"
#include "libs/recordings/protection_minutes.h"
#include "libs/recordings/fichier_minute.h"
#include "viewer/base/enregistreur/fichier_transfert.h"

namespace ch = std::chrono;

int32_t CodecExportCamera(int32_t codecEnregistre, uint8_t enregistreEnMpeg4)
{
    // Only codec 1 is ever changed: (1, 1) gives 0, while (2, 1) stays 2.
    return codecEnregistre == 1 && enregistreEnMpeg4 != 0 ? 0 : codecEnregistre;
}

std::optional<std::string> ExtensionExport(int32_t codecExport)
{
    // Tested before the cast, so that ExtensionMinute receives only the values 0 to 2.
    if (codecExport < 0 || codecExport > 2)
        return std::nullopt;
    return ExtensionMinute(static_cast<CodecEnregistre>(codecExport));
}

std::vector<MinuteFilm> MinutesDuFilm(const PeriodeFilm& p)
{
    const int jour = static_cast<int>(static_cast<unsigned>(p.Date.day()));
    const int mois = static_cast<int>(static_cast<unsigned>(p.Date.month()));
    const int annee = static_cast<int>(p.Date.year());
    std::vector<MinuteFilm> minutes;
    // Counts in minutes of the day: 10:58 to 11:01 gives four entries. The second limit stops at
    // 23:59, so the list never leaves the period's date.
    for (int t = p.HeureDeb * 60 + p.MinuteDeb; t <= p.HeureFin * 60 + p.MinuteFin && t < 24 * 60; ++t)
        minutes.push_back({jour, mois, annee, t / 60, t % 60});
    return minutes;
}

MinuteFilm MinutePrecedente(const MinuteFilm& m)
{
    if (const int t = m.Heure * 60 + m.Minute - 1; t >= 0)
        return {m.Jour, m.Mois, m.Annee, t / 60, t % 60};
    // Going through a day count carries over month and year ends: 00:00 on 1 March 2024 gives
    // 23:59 on 29 February 2024.
    const ch::year_month_day veille{ch::sys_days(ch::year{m.Annee} / m.Mois / m.Jour) - ch::days{1}};
    return {static_cast<int>(static_cast<unsigned>(veille.day())), static_cast<int>(static_cast<unsigned>(veille.month())),
            static_cast<int>(veille.year()), 23, 59};
}

// Noon on 1 January 1900 gives 2.5: two whole days since the origin and half a day.
double DateHeureFilm(ch::year_month_day date, int heure, int minute)
{
    constexpr ch::sys_days origine = ch::year{1899} / ch::December / 30;
    const double jours = static_cast<double>((ch::sys_days(date) - origine).count());
    return jours + heure / 24.0 + minute / 1440.0;
}

std::string DateTexteFilm(ch::year_month_day date)
{
    char texte[16];
    std::snprintf(texte, sizeof texte, "%02u/%02u/%04d", static_cast<unsigned>(date.day()),
                  static_cast<unsigned>(date.month()), static_cast<int>(date.year()));
    return texte;
}

// The camera is kept by reference, so it must outlive this object; the access settings and the
// journal are held by value.
MinutesExport::MinutesExport(const CameraFilm& camera, AccesExport acces, Journal journal)
    : camera_(camera), acces_(std::move(acces)), journal_(std::move(journal))
{
}

std::string MinutesExport::Nom(const MinuteFilm& m, std::string_view extension) const
{
    return NomMinuteExport(camera_.RacineEnregistrement, m.Jour, m.Mois, m.Annee, m.Heure, m.Minute, extension);
}

bool MinutesExport::Protegee(const MinuteFilm& m, std::string_view nomVideo)
{
    const std::string mdp = acces_.MotDePasse;
    if (acces_.ModeLocal) {
        const auto local = zr8::localPathOfRecorderPath(nomVideo);
        return local && ProtectionMinute(*local, mdp) == 1;
    }
    // The ".mdp" name is logged even when the recorder does not protect its recordings; the file
    // itself is fetched only when it does.
    const std::string annexe = Nom(m, ".mdp");
    journal_(annexe + "\r\n");
    if (!acces_.Protection)
        return false;
    DemandeTransfert d;
    d.chemin = annexe;
    d.genre = TransfertVideo;
    d.hote = camera_.AdresseEnregistreur;
    d.port = camera_.PortEnregistreur;
    // Must stay alive until ProtectionFichier returns, since that check is given its path.
    FichierTransfert copie;
    TransfertMagneto(d, copie, acces_.Transfert);
    return ProtectionFichier(nomVideo, copie.Chemin(), mdp) == 1;
}

std::optional<std::string> MinutesExport::Lit(const std::string& nom)
{
    if (acces_.ModeLocal) {
        // A name with no local path gives nothing, just as an unreadable file does.
        const auto local = zr8::localPathOfRecorderPath(nom);
        return local ? zr8::readFileBytes(*local) : std::nullopt;
    }
    DemandeTransfert d;
    d.chemin = nom;
    d.genre = TransfertVideo;
    d.hote = camera_.AdresseEnregistreur;
    d.port = camera_.PortEnregistreur;
    return OctetsMagneto(d, acces_.Transfert);
}

void MinutesExport::Debrouille(std::string& octets) const
{
    // Changes the string's own bytes in place; its length stays the same.
    DebrouilleVideo(reinterpret_cast<uint8_t*>(octets.data()), octets.size());
}
