/*
 * Names the recorder's minute files, reads their headers and computes how playback paces and seeks
 * them. A header goes from LitEnteteMinute to MinutePleine, which stretches a short minute to a
 * full one; PositionSeconde then adjusts that same MinuteLecture for a start within the minute,
 * and AvancementMinute turns its counts into a percentage. Seeking changes the picture count it is
 * given, so it must run once, after MinutePleine and before progress is computed.
 */
#include "libs/recordings/fichier_minute.h"

#include <algorithm>
#include <cstdio>
#include <fstream>

namespace {

uint32_t Lit32(std::string_view d, std::size_t pos)
{
    auto o = [&](std::size_t i) { return static_cast<uint32_t>(static_cast<uint8_t>(d[pos + i])); };
    return o(0) | o(1) << 8 | o(2) << 16 | o(3) << 24;
}

std::string Formate(const char* format, auto... valeurs)
{
    char texte[512];
    std::snprintf(texte, sizeof texte, format, valeurs...);
    return texte;
}

} // namespace

const char* ExtensionMinute(CodecEnregistre codec, bool reduit)
{
    switch (codec) {
    case CodecEnregistre::Mpeg4: return ".mp4";
    case CodecEnregistre::Mjpeg: return ".mjp";
    case CodecEnregistre::H264: break;
    }
    // Only H.264 has a reduced form; the other two codecs have returned already and ignore
    // `reduit`.
    return reduit ? ".364" : ".264";
}

std::string NomMinuteLecture(std::string_view racine, std::string_view date, int heure, int minute,
                             std::string_view extension)
{
    const std::string r(racine), d(date);
    // The precision limits keep the formatted part well within Formate's 512 bytes: a longer root
    // is cut at 200 characters. The extension is appended afterwards, outside that buffer.
    return Formate("%.200s\\%.20s\\%02d\\%.20s-%02d-%02d", r.c_str(), d.c_str(), heure, d.c_str(), heure, minute)
        + std::string(extension);
}

std::string NomMinuteExport(std::string_view racine, int jour, int mois, int annee, int heure, int minute,
                            std::string_view extension)
{
    const std::string r(racine);
    return Formate("%.200s\\%02d-%02d-%04d\\%02d\\%02d-%02d-%04d-%02d-%02d", r.c_str(), jour, mois, annee, heure,
                   jour, mois, annee, heure, minute)
        + std::string(extension);
}

std::optional<EnteteMinute> LitEnteteMinute(std::string_view donnees)
{
    if (donnees.size() < TailleEnteteMinute)
        return std::nullopt;
    EnteteMinute e{Lit32(donnees, 0), std::min(Lit32(donnees, 4), DureeMinuteMs)};
    if (e.NbImg == 0 || e.Duree == 0)
        return std::nullopt;
    return e;
}

std::optional<InfoBloc> LitInfoBloc(std::string_view donnees)
{
    // The total length occupies bytes 8 to 11, so 12 bytes are needed before it is read.
    if (donnees.size() < TailleEnteteMinute + 4)
        return std::nullopt;
    const auto entete = LitEnteteMinute(donnees);
    if (!entete)
        return std::nullopt;
    return InfoBloc{*entete, static_cast<int32_t>(Lit32(donnees, 8))};
}

MinuteLecture MinutePleine(const EnteteMinute& entete)
{
    MinuteLecture m{entete.NbImg, entete.Duree, 0, 0};
    // The test for 0 also protects the division below, for a header that did not come through
    // LitEnteteMinute.
    if (entete.Duree >= SeuilMinutePleineMs || entete.Duree == 0)
        return m;
    // Computed in 64 bits: a few pictures over a few ms would scale past 32 bits.
    const uint64_t k = static_cast<uint64_t>(entete.NbImg * (double(DureeMinuteMs) / entete.Duree));
    const uint32_t scaled = static_cast<uint32_t>(std::min<uint64_t>(k, UINT32_MAX));
    // 300 pictures over 20,000 ms scale to 900, so 600 count as shown before the file's first one
    // and 40,000 ms are missing.
    m.imagesAvant = scaled - std::min(scaled, entete.NbImg);
    m.tempsManquant = DureeMinuteMs - entete.Duree;
    m.NbImg = scaled;
    m.Duree = DureeMinuteMs;
    return m;
}

uint64_t PositionSeconde(MinuteLecture& minute, uint64_t longueurFichier, int seconde)
{
    if (longueurFichier <= TailleEnteteMinute || seconde <= 0 || seconde >= 60)
        return 0;
    const auto s = static_cast<uint64_t>(seconde);
    if (minute.tempsManquant == 0) {
        // Starting a full minute of 1500 pictures at second 30 counts 750 as passed and reads from
        // half of the file. The offset is proportional, so it need not fall on a picture boundary.
        minute.imagesAvant += static_cast<uint32_t>(uint64_t{minute.NbImg} * s / 60);
        return longueurFichier * s / 60;
    }
    // The recorded part: its ms and its pictures (those not counted before its first one).
    const uint64_t enregistre = DureeMinuteMs - std::min(minute.tempsManquant, DureeMinuteMs);
    // Also keeps the unsigned subtraction of 1000 below from wrapping. As with the other returns
    // of 0, the picture count is left untouched.
    if (enregistre <= 1000)
        return 0;
    // With 20,000 ms recorded, 300 pictures in the file and 600 counted before it, second 15 adds
    // 225 and reads from 75% of the file; second 50 is held at 19,000 ms, adds 285 and reads from
    // 95%.
    const uint64_t ms = std::min(s * 1000, enregistre - 1000);
    const uint64_t images = minute.NbImg - std::min(minute.imagesAvant, minute.NbImg);
    minute.imagesAvant += static_cast<uint32_t>(images * ms / enregistre);
    return longueurFichier * ms / enregistre;
}

uint32_t AvancementMinute(const MinuteLecture& minute, uint32_t imagesLues)
{
    if (minute.NbImg == 0)
        return 0;
    // The sum and product are made in 64 bits to avoid overflow. 150 pictures read after 600
    // counted ones, out of 900, give 83. The result is not capped at 100.
    return static_cast<uint32_t>((uint64_t{imagesLues} + minute.imagesAvant) * 100 / minute.NbImg);
}

SourceMinute ChoisitSourceMinute(bool modeLocal, std::string_view adresseEnregistreur, std::string_view adresseLocale)
{
    // The addresses are compared as text, so two spellings of the same machine count as different
    // and lead to a transfer.
    return modeLocal || adresseEnregistreur == adresseLocale ? SourceMinute::EnPlace : SourceMinute::Transfert;
}

std::filesystem::path FichierTransfertVideo(int voie)
{
    return Formate("magneto_video_%d.tmp", voie);
}

MinuteStockee LitMinuteStockee(const std::filesystem::path& fichier)
{
    MinuteStockee m;
    std::ifstream f(fichier, std::ios::binary | std::ios::ate);
    if (!f)
        return m;
    // The file was opened at its end, so this position is its length; reading the header needs the
    // seek back to 0. A file shorter than 8 bytes keeps its length but gets no header.
    const auto fin = f.tellg();
    if (fin < 0)
        return m;
    m.longueur = static_cast<uint64_t>(fin);
    char entete[TailleEnteteMinute];
    f.seekg(0);
    if (f.read(entete, sizeof entete))
        m.entete = LitEnteteMinute({entete, sizeof entete});
    return m;
}
