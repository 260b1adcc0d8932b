/*
 * Sends a client deliberately broken data of one configured kind. RepondHostile decides from the
 * kind and the request whether an answer is to be spoilt, and ServeHostile then takes over the
 * descriptor and picks the reply. Replies that have an end go on to Silence, so the client meets a
 * stall and not a close. Sending and waiting both give up once the client is gone or the shared
 * stop flag is set; closing the descriptor is left to the caller.
 */
#include "services/recorder/reponses_hostiles.h"

#include <array>
#include <functional>
#include <random>
#include <string>

#include "libs/recordings/fin_transfert.h"
#include "libs/store/enregistrements/octets.h"
#include "services/recorder/sortie_client.h"

namespace {

struct NomKind {
    Hostilite genre;
    std::string_view nom;
};

// Read in both directions, by name and by kind. Aucune has no entry, so LitHostilite("none") gives
// nullopt although NomHostilite returns "none" for it.
constexpr std::array<NomKind, 8> Noms{{{Hostilite::Aleatoire, "random"},
                                       {Hostilite::Coupure, "cut"},
                                       {Hostilite::Geante, "huge"},
                                       {Hostilite::Goutte, "trickle"},
                                       {Hostilite::Fermeture, "close"},
                                       {Hostilite::SansFin, "endless"},
                                       {Hostilite::ControleGeant, "huge-control"},
                                       {Hostilite::Longueurs, "lengths"}}};

constexpr std::size_t TailleMorceau = 65536;
constexpr std::size_t TailleGeante = std::size_t(100) << 20;
constexpr std::size_t TailleControleGeant = std::size_t(10) << 20;
constexpr int64_t PasGoutteMs = 1000;
// The start of an H.264 key picture: what every kind that sends a picture begins with.
constexpr std::string_view DebutImage{"\0\0\0\1\x65\x88\x84\x00", 8};

bool EstFlux(GenreRequete g)
{
    return g == GenreRequete::FluxDirect || g == GenreRequete::FluxEnregistre || g == GenreRequete::FluxReduit;
}

// Keeps the low byte of each number drawn. The generator comes by reference, so the next block
// goes on with the sequence and does not repeat this one.
std::string Aleatoires(std::minstd_rand& generateur, std::size_t n)
{
    std::string octets(n, '\0');
    for (char& c : octets)
        c = char(generateur());
    return octets;
}

// Bytes that never hold a start code: the body of a picture that does not end.
std::string Corps(std::size_t n) { return std::string(n, '\x5a'); }

// Keeps the connection open without sending, until the client closes or the stand-in stops;
// the log tells that the answer went out whole.
void Silence(SortieClient& sortie, Hostilite h, const std::atomic<bool>& arret, JournalEnregistreur& journal)
{
    journal.Ecrit("hostile " + std::string(NomHostilite(h)) + " answer sent whole");
    while (!arret.load() && sortie.Attend(100)) {
    }
}

// Sends what `suite` gives, again and again, as fast as the client takes it.
void SansFin(SortieClient& sortie, const std::atomic<bool>& arret, const std::function<std::string()>& suite)
{
    while (!arret.load() && EnvoieTout(sortie, suite(), arret)) {
    }
}

void Goutte(SortieClient& sortie, const std::atomic<bool>& arret)
{
    // The index wraps, so the eight bytes of the picture start are repeated for as long as the
    // client stays: byte 7 is followed by byte 0.
    for (std::size_t i = 0; !arret.load(); i = (i + 1) % DebutImage.size()) {
        if (!EnvoieTout(sortie, DebutImage.substr(i, 1), arret))
            return;
        // One second is waited as ten steps of 100 ms, so that a stop or a departed client is
        // noticed within about one step.
        for (int64_t attendu = 0; attendu < PasGoutteMs && !arret.load(); attendu += 100)
            if (!sortie.Attend(100))
                return;
    }
}

// A minute file of 4,294,967,295 pictures over 1 ms whose body is one picture cut short.
std::string MinuteFausse()
{
    // Eight header bytes: the picture count in the first four, the duration in the next four.
    // Writing -1 sets all 32 bits, which gives the largest count when read as unsigned.
    std::string minute(8, '\0');
    zr8::ecritEntier32(reinterpret_cast<uint8_t*>(minute.data()), -1);
    zr8::ecritEntier32(reinterpret_cast<uint8_t*>(minute.data()) + 4, 1);
    return minute + std::string(DebutImage) + Corps(1000) + std::string(MarqueurFinTransfert);
}

} // namespace

std::optional<Hostilite> LitHostilite(std::string_view nom)
{
    for (const NomKind& n : Noms)
        if (n.nom == nom)
            return n.genre;
    return std::nullopt;
}

std::string_view NomHostilite(Hostilite h)
{
    for (const NomKind& n : Noms)
        if (n.genre == h)
            return n.nom;
    return "none";
}

bool RepondHostile(Hostilite h, GenreRequete genre)
{
    switch (h) {
    case Hostilite::Aucune:
        return false;
    case Hostilite::Aleatoire:
    case Hostilite::Coupure:
    case Hostilite::Geante:
        return EstFlux(genre);
    case Hostilite::SansFin:
    case Hostilite::Longueurs:
        return genre == GenreRequete::Ponctuelle;
    case Hostilite::ControleGeant:
        return genre == GenreRequete::Controle;
    // Goutte and Fermeture come here. They spoil sound, dropped requests and all the rest, but
    // leave commands and pushes alone, so a configuration can still be pushed.
    default:
        return genre != GenreRequete::Commande && genre != GenreRequete::Poussee;
    }
}

void ServeHostile(int fd, Hostilite h, const std::atomic<bool>& arret, JournalEnregistreur& journal)
{
    SortieClient sortie(fd);
    // Seeded with the descriptor number: two connections that get the same number receive the same
    // bytes.
    std::minstd_rand generateur{static_cast<uint32_t>(fd)};
    switch (h) {
    case Hostilite::Aleatoire:
    case Hostilite::SansFin:
        return SansFin(sortie, arret, [&] { return Aleatoires(generateur, TailleMorceau); });
    case Hostilite::Coupure:
        // 8 + 32,768 bytes go out, with no second start code that would mark the picture as
        // finished.
        if (EnvoieTout(sortie, std::string(DebutImage) + Corps(TailleMorceau / 2), arret))
            Silence(sortie, h, arret, journal);
        return;
    case Hostilite::Geante:
        if (!EnvoieTout(sortie, DebutImage, arret))
            return;
        // 104,857,600 / 65,536 = 1,600 sends, so the whole picture is never held in memory.
        for (std::size_t envoyes = 0; envoyes < TailleGeante; envoyes += TailleMorceau)
            if (!EnvoieTout(sortie, Corps(TailleMorceau), arret))
                return;
        return Silence(sortie, h, arret, journal);
    case Hostilite::ControleGeant:
        if (EnvoieTout(sortie, Corps(TailleControleGeant), arret))
            Silence(sortie, h, arret, journal);
        return;
    case Hostilite::Longueurs:
        if (EnvoieTout(sortie, MinuteFausse(), arret))
            Silence(sortie, h, arret, journal);
        return;
    case Hostilite::Goutte:
        return Goutte(sortie, arret);
    // Fermeture sends nothing: returning lets the caller close the connection.
    default:
        return;
    }
}
