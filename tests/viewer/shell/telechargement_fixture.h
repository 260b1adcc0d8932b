#pragma once
// The site data download against the recorder stand-in on loopback: a server root whose
// DONNEES the stand-in serves, a client root the download fills, scripted boxes.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

#include "platform/fichier_octets.h"
#include "platform/numbers.h"
#include "services/recorder/serveur_enregistreur.h"
#include "support/scripted_messages.h"
#include "support/temp_folder.h"
#include "viewer/shell/telechargement/telechargement_site.h"
#include "libs/store/enregistrements/enregistrements.h"
#include "libs/store/look.h"

namespace telechargement_test {

namespace fs = std::filesystem;

// Takes E::Taille bytes by explicit length, so the zero bytes inside a record are kept; a plain C
// string conversion would stop at the first one.
template <class E> std::string Octets(const E& e)
{
    return std::string(reinterpret_cast<const char*>(e.octets()), E::Taille);
}

// A stand-in serving the DONNEES of `racine`.
struct StandIn {
    StandIn(const fs::path& racine, const fs::path& journalFichier) : journal(journalFichier)
    {
        ParametresServeur p;
        p.donnees = racine / "DONNEES";
        p.disques = racine / "drives";
        serveur = std::make_unique<ServeurEnregistreur>(p, std::vector<CameraServie>{}, journal, zr8::clock());
    }
    // Declared before the server, so it is built first and destroyed last: the server is handed
    // this journal and must not outlive it.
    JournalEnregistreur journal;
    std::unique_ptr<ServeurEnregistreur> serveur;
};

class TelechargementFixture : public ::testing::Test {
protected:
    zr8::test::TempFolder dossier;
    zr8::test::ScopedEnv execution{"ZR8_RUNTIME_DIR", (dossier.path() / "run").string()};
    fs::path serveur = dossier.path() / "serveur";
    fs::path client = dossier.path() / "client";
    fs::path journalFichier = dossier.path() / "enregistreur.log";
    std::unique_ptr<StandIn> standIn;
    zr8::test::ScriptedMessages boites;

    void SetUp() override
    {
        fs::create_directories(serveur / "DONNEES");
        fs::create_directories(client / "DONNEES");
        standIn = std::make_unique<StandIn>(serveur, journalFichier);
        ASSERT_TRUE(standIn->serveur->Demarre());
    }
    int32_t Port() const { return standIn->serveur->Port(); }
    // A file of the server's root ("DONNEES/x.dat", "leo.txt").
    void Serveur(const std::string& relatif, const std::string& octets)
    {
        fs::create_directories((serveur / relatif).parent_path());
        zr8::test::writeFile(serveur / relatif, octets);
    }
    void Client(const std::string& relatif, const std::string& octets)
    {
        fs::create_directories((client / relatif).parent_path());
        zr8::test::writeFile(client / relatif, octets);
    }
    bool ChezClient(const std::string& relatif) const { return fs::exists(client / relatif); }
    std::string LuChezClient(const std::string& relatif) const { return zr8::test::readFile(client / relatif); }
    // Reads the journal afresh at each call; a journal that cannot be read counts as empty text.
    std::string Journal() const { return zr8::readFileBytes(journalFichier).value_or(""); }

    DossiersSite Dossiers() const
    {
        const fs::path donnees = client / "DONNEES";
        return {client, donnees, donnees / "PLANS", donnees / "CONSIGNES"};
    }
    LienTelechargement Lien(int32_t port) const
    {
        LienTelechargement lien;
        lien.hote = "127.0.0.1";
        lien.port = port;
        return lien;
    }
    // The look's logo as the dialog reads it after fetching the look.
    std::function<std::string()> LogoDuLook() const
    {
        // The look file is opened when the function is called, not here, so it sees what the
        // download has just written. The function holds this and must not outlive the fixture.
        return [this] {
            Apparence look;
            LitLignesLook(client / "DONNEES" / "visualisateur.lck", look, LignesBaseLook);
            return look.FichierLogo;
        };
    }
    // The recorder record: byte 3093 as given.
    void Enregistreur(bool interdit = false)
    {
        ParametresEnregistreur e;
        e.FixeId(1);
        e.FixeAdresseServeur("10.0.0.9");
        e.FixeInterdireNonHeberges(interdit ? 1 : 0);
        Serveur("DONNEES/enregistreurs_v1.dat", Octets(e));
    }
    void Look(const std::string& logo)
    {
        // The logo is the fourth of five lines, each ended by CR LF; moving it would leave
        // FichierLogo with another line's text.
        Serveur("DONNEES/visualisateur.lck", "0\r\n0\r\nSite\r\n" + logo + "\r\n0\r\n");
    }
    void Camera(const std::string& libelle, const std::string& relatif = "DONNEES/cameras_v1.dat")
    {
        ParametresCamera c;
        c.FixeLibelle(libelle);
        Serveur(relatif, Octets(c));
    }
    void Peripherique(const std::string& libelle)
    {
        ParametresPeripherique p;
        p.FixeLibelle(libelle);
        Serveur("DONNEES/peripheriques_v2.dat", Octets(p));
    }
    void Plan(const std::string& image, const std::string& bouton, const std::string& icone)
    {
        ParametresPlan p;
        p.FixeImagePlan(image);
        p.Boutons().fixeCompte(1);
        // Writes the name straight into the first button of the table, whose count was just set to
        // 1. Only the characters are copied and nothing cuts them, so the name must fit its field.
        std::memcpy(p.octets() + ParametresPlan::ChampBoutons.offset + ParametresPlan::BoutonTexte, bouton.data(),
                    bouton.size());
        p.IconesCameras().fixeCompte(1);
        std::memcpy(p.octets() + ParametresPlan::ChampIconesCameras.offset + ParametresPlan::IconeLibelle,
                    icone.data(), icone.size());
        Serveur("DONNEES/plans_v1.dat", Octets(p));
    }
};

} // namespace telechargement_test
