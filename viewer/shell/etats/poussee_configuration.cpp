/*
 * Sends changed parameter files to the recorder one by one, then tells it that the transfer is
 * over. PousseConfiguration compares the files on disk with the caller's record of what was sent,
 * hands each changed one to EnvoieFichierConfiguration and ends with EnvoieFinTransfert. The
 * record is updated after each file sent, so a push that follows a failed file skips those already
 * through and unchanged. The caller must keep that record from one push to the next.
 */
#include "viewer/shell/etats/poussee_configuration.h"

#include <cstdio>
#include <fstream>
#include <new>
#include <system_error>

#include "platform/boite_message.h"
#include "platform/tcp_io.h"
#include "viewer/base/langues.h"
#include "viewer/base/langues_message.h"
#include "libs/store/historique.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* UtilisateurTransfert = "Tranfert";

zr8::Clock& HorlogeDe(const PousseeConfiguration& p)
{
    return p.Horloge ? *p.Horloge : zr8::clock();
}

void Etape(const char* action, const std::string& nom)
{
    EcritHistorique(action, 'V', UtilisateurTransfert, 1, nom, "");
}

void Appelle(const std::function<void()>& f)
{
    if (f)
        f();
}

// Appends the file's bytes; false when it exists but cannot be read whole. A missing file adds
// nothing: the recorder takes the header alone as an empty file.
bool AjouteContenu(const fs::path& fichier, std::string& tampon)
{
    std::error_code ec;
    const fs::file_status etat = fs::status(fichier, ec);
    // Tested before ec, because a missing path can set the error code too and would otherwise
    // count as a failure.
    if (etat.type() == fs::file_type::not_found)
        return true;
    if (ec || !fs::is_regular_file(etat))
        return false;
    std::ifstream entree(fichier, std::ios::binary);
    if (!entree)
        return false;
    const uintmax_t taille = fs::file_size(fichier, ec);
    if (ec)
        return false;
    tampon.reserve(tampon.size() + taille);
    tampon.append(std::istreambuf_iterator<char>(entree), std::istreambuf_iterator<char>());
    return !entree.bad();
}

// Writes the buffer in slices, pausing after each; false when a write sends nothing in time.
bool EnvoieTampon(zr8::TcpClient& client, std::string_view tampon, const PousseeConfiguration& p)
{
    // A TailleEcriture of 0 means one write for the whole buffer. With 65536, 150000 bytes go as
    // 65536, 65536 and 18928, with a pause after the last slice as well.
    const std::size_t tranche = p.TailleEcriture > 0 ? p.TailleEcriture : tampon.size();
    for (std::size_t position = 0; position < tampon.size(); position += tranche) {
        const std::string_view morceau = tampon.substr(position, tranche);
        if (!zr8::sendAll(client, morceau.data(), morceau.size(), p.DelaiConnexionMs))
            return false;
        HorlogeDe(p).sleepMs(p.PauseEcritureMs);
    }
    return true;
}

bool EnvoieConnexion(std::string_view tampon, const std::string& nom, const PousseeConfiguration& p)
{
    // Checked before the cast to 16 bits, which would turn 65536 into port 0.
    if (p.PortServeur <= 0 || p.PortServeur > 65535)
        return false;
    zr8::TcpClient client;
    if (!client.connect(p.AdresseServeur, uint16_t(p.PortServeur), p.DelaiConnexionMs))
        return false;
    Etape("Etape 3", nom);
    if (!EnvoieTampon(client, tampon, p))
        return false;
    Etape("Etape 4", nom);
    HorlogeDe(p).sleepMs(p.AttenteFichierMs);
    return true;
}

// The file's bytes as a push would send them ("" when it is absent); none when it cannot be
// read.
std::optional<std::string> LitFichier(const fs::path& fichier)
{
    std::string contenu;
    try {
        if (AjouteContenu(fichier, contenu))
            return contenu;
    } catch (const std::bad_alloc&) {
    }
    return std::nullopt;
}

// Fills the buffer with the header and the file; false when the file cannot be had.
bool PrepareTampon(const std::string& nom, const PousseeConfiguration& p, std::string& tampon)
{
    try {
        char entete[64];
        // At most 8 + 50 + 1 characters and the NUL, 60 bytes, so the 64-byte buffer holds the
        // longest header.
        std::snprintf(entete, sizeof entete, "TRF_BDD;%.50s;", nom.c_str());
        tampon = entete;
        return AjouteContenu(p.DossierDonnees / nom, tampon);
    } catch (const std::bad_alloc&) {
        return false;
    }
}

} // namespace

bool EstOrdreRechargement(std::string_view datagramme)
{
    std::string_view texte = datagramme.substr(0, TailleMaxDatagrammeConfiguration);
    // Without a NUL, find returns npos and the text stays whole.
    texte = texte.substr(0, texte.find('\0'));
    if (texte.size() != 6)
        return false;
    // Clearing bit 0x20 makes a lower-case ASCII letter upper case: 'r' 0x72 becomes 'R' 0x52. The
    // length test above keeps the index inside the literal.
    for (std::size_t i = 0; i < texte.size(); ++i)
        if ((texte[i] & ~0x20) != "RELOAD"[i])
            return false;
    return true;
}

// The journal steps show how far a file got: 1 then 5 means it could not be read, 1, 2, 5 that no
// connection was made, 1, 2, 3, 5 that a write failed. Step 5 and the wait before it come on
// failure too.
int EnvoieFichierConfiguration(const std::string& nom, const PousseeConfiguration& p)
{
    Etape("Etape 1", nom);
    std::string tampon;
    bool reussi = PrepareTampon(nom, p, tampon);
    if (reussi) {
        Etape("Etape 2", nom);
        reussi = EnvoieConnexion(tampon, nom, p);
    }
    if (!reussi) {
        Appelle(p.RemetCurseur);
        MessageLangue(TexteErreurTransfert, zr8::BoiteOk);
    }
    HorlogeDe(p).sleepMs(p.AttenteFichierMs);
    Etape("Etape 5", nom);
    return reussi ? 0 : -1;
}

int EnvoieFinTransfert(const PousseeConfiguration& p)
{
    const bool envoye = p.PortServeur > 0 && p.PortServeur <= 65535 &&
                        zr8::sendNotice(p.AdresseServeur, p.PortServeur, MessageFinTransfert, p.DelaiConnexionMs,
                                        p.AttenteFinMs, HorlogeDe(p));
    if (envoye)
        return 0;
    Appelle(p.RemetCurseur);
    std::string texte;
    if (TexteLangue(TexteErreurTransfert, texte) == 0) {
        zr8::Boite("Erreur de communication", TitreBoitesVisualisateur);
    }
    return -1;
}

IssuePoussee PousseConfiguration(const PousseeConfiguration& p, ContenusPousses& envoyes)
{
    ContenusPousses actuels;
    bool change = false;
    for (std::size_t i = 0; i < FichiersPousses.size(); ++i) {
        actuels[i] = LitFichier(p.DossierDonnees / FichiersPousses[i]);
        // An unreadable file counts as changed. Without that test, on a first push, its empty
        // optional would equal the empty record and the failure would pass for no change.
        change = change || !actuels[i] || actuels[i] != envoyes[i];
    }
    if (!change)
        return IssuePoussee::SansChangement;
    Appelle(p.Sablier);
    for (std::size_t i = 0; i < FichiersPousses.size(); ++i) {
        if (actuels[i] && actuels[i] == envoyes[i])
            continue;
        // Numbered from 1: cameras_v1.dat, at index 1, gives "Erreur 2". The end message takes 17,
        // the number after the 16 files.
        const std::string erreur = "Erreur " + std::to_string(i + 1);
        try {
            if (EnvoieFichierConfiguration(FichiersPousses[i], p) != 0) {
                EcritHistorique(erreur, 'V', UtilisateurTransfert, 1, "", "");
                return IssuePoussee::Echec;
            }
            // These are the bytes read before the loop, while the send reads the file again. A
            // file that changed in between and stays so differs from the record and goes again at
            // the next push.
            envoyes[i] = actuels[i];
        } catch (const std::exception& e) {
            char motif[104];
            std::snprintf(motif, sizeof motif, "%.100s", e.what());
            EcritHistorique(erreur, 'V', UtilisateurTransfert, 1, motif, "");
        }
    }
    HorlogeDe(p).sleepMs(p.AttenteFinMs);
    if (EnvoieFinTransfert(p) != 0) {
        EcritHistorique("Erreur 17", 'V', UtilisateurTransfert, 1, "", "");
        return IssuePoussee::Echec;
    }
    // filemanager.txt's deferred folder actions now belong to the recorder.
    std::error_code ec;
    fs::remove(p.DossierDonnees / "filemanager.txt", ec);
    // The last entry is filemanager.txt. An empty string is what LitFichier returns for an absent
    // file, so its deletion does not look like a change next time; if the removal failed and the
    // file has content, it is sent again.
    envoyes.back() = std::string();
    Appelle(p.RemetCurseur);
    HorlogeDe(p).sleepMs(p.AttenteAnnonceMs);
    // The settings program that ordered the push has the focus: the box comes in front of it.
    MessageLangue(TexteTransfertTermine, zr8::BoiteOk, true);
    return IssuePoussee::Envoyee;
}
