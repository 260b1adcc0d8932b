#pragma once
// The storage page tests' fixture: a program root in a temporary folder, empty tables, scripted
// boxes, today fixed, and the page loaded on recorder 1 of a record built byte by byte.
#include <QTest>
#include <bit>
#include <gtest/gtest.h>
#include <memory>
#include <random>

#include "tests/support/gui_app.h"
#include "tests/support/octets_enregistrement.h"
#include "tests/support/scripted_messages.h"
#include "tests/support/souris.h"
#include "tests/support/temp_folder.h"
#include "zozivezo/pages/storage/form_stockage.h"
#include "libs/store/etat_programme.h"
#include "libs/store/tables/tables_parametres.h"

namespace stockage_test {

using namespace zr8::test;

// Offsets as stored in the recorder record.
constexpr std::size_t Id = 4, Racine = 2483, DisqueMin = 2739, Jours = 2819, PoolingFtp = 2837;
constexpr std::size_t EncodeVolee = 3107, Fermeture = 3332, Debut = 3333, Fin = 3341, DetectionSimplifiee = 3349;
constexpr std::size_t ForceExport = 3373, Export = 3374, Snapshots = 3581, Videos = 3837, Crypter = 4093;
constexpr std::size_t MotDePasse = 4094, UsbExterne = 4141, Redemarrage = 4142, HeurePurge = 4147;
constexpr std::size_t TransformerAvi = 4167, Avi = 4168;

// An OLE date: the IEEE double, little-endian.
inline void PoseDate(std::string& r, std::size_t offset, double date)
{
    const uint64_t bits = std::bit_cast<uint64_t>(date);
    for (std::size_t i = 0; i < 8; ++i)
        r[offset + i] = char(uint8_t(bits >> (8 * i)));
}

// A recorder record of random bytes whose storage fields hold values their controls can show.
inline std::string StockageComplet()
{
    std::mt19937 alea(125);
    std::string r = RecordAleatoire(ParametresEnregistreur::Taille, alea);
    PoseEntier(r, Id, 1);
    PoseTexte(r, Racine, "d:\\enregistrements");
    PoseTexte(r, PoolingFtp, "d:\\ftp");
    PoseTexte(r, Export, "d:\\export");
    PoseTexte(r, Snapshots, "d:\\snapshots");
    PoseTexte(r, Videos, "d:\\videos");
    PoseTexte(r, MotDePasse, "secret");
    PoseEntier(r, DisqueMin, 15);
    PoseEntier(r, Jours, 30);
    PoseEntier(r, HeurePurge, 3);
    PoseEntier(r, Avi, 1);
    PoseDate(r, Debut, 46235.25); // 1 August 2026, 6 o'clock
    PoseDate(r, Fin, 46255.0);    // 21 August 2026
    const std::size_t octets[] = {EncodeVolee, Fermeture, DetectionSimplifiee, ForceExport, Crypter, UsbExterne,
                                  Redemarrage, TransformerAvi};
    for (std::size_t k = 0; k < std::size(octets); ++k)
        PoseOctet(r, octets[k], uint8_t(k % 2));
    return r;
}

inline std::string OctetsEnregistreur()
{
    const auto& e = Tables().ParametresEnregistreurs[0];
    return {reinterpret_cast<const char*>(e.octets()), ParametresEnregistreur::Taille};
}

inline void PoseEnregistreur(const std::string& r)
{
    Tables().NbEnregistreurs = 1;
    std::copy(r.begin(), r.end(), Tables().ParametresEnregistreurs[0].octets());
}

class PageStockage : public ::testing::Test {
protected:
    void SetUp() override
    {
        guiApp();
        VideTables();
        Etat().MemoMessagesCible = [this](const std::string& ligne) { journal.push_back(ligne); };
    }
    void TearDown() override
    {
        page.reset();
        Etat().MemoMessagesCible = {};
        VideTables();
    }
    TFormStockage& charge(const std::string& enregistreur)
    {
        PoseEnregistreur(enregistreur);
        page = std::make_unique<TFormStockage>(nullptr);
        page->Aujourdhui = [] { return QDate(2026, 7, 14); };
        page->resize(1100, 700);
        EXPECT_TRUE(montre(*page)); // the host shows this page before its load
        page->IdDonnees = 1;
        EXPECT_TRUE(page->AfficheDonnees());
        Tables().ConfigModifiee = 0;
        return *page;
    }
    bool okVisible() const { return page->ButtonOk->isVisibleTo(page.get()); }

    TempFolder racine;
    ScopedEnv root{"ZR8_ROOT", racine.path().string()};
    ScriptedMessages boites;
    std::vector<std::string> journal;
    std::unique_ptr<TFormStockage> page;
};

} // namespace stockage_test
