// The record side of the page binding on byte fixtures: capped texts with their NUL, int32
// truncation, bytes, the two compares, the lower-case load, and the bytes no binding names.
#include <gtest/gtest.h>

#include <cstring>
#include <random>

#include "tests/support/octets_enregistrement.h"
#include "zozivezo/pages/frame/liaison_champs.h"
#include "libs/store/enregistrements/parametres_camera.h"

namespace {

using namespace zr8;
using test::LitEntier;
using test::PoseEntier;
using test::PoseTexte;

constexpr std::size_t Taille = ParametresCamera::Taille;
const ChampLie Libelle = champLie(ParametresCamera::ChampLibelle); // 20 characters
const ChampLie Adresse = champLie(ParametresCamera::ChampAdresse); // 39 characters
// The width counts the NUL: 201 bytes from 156 put the last character at 355 and the terminator at
// 356.
const ChampLie Chemin200{156, 201, GenreChamp::Texte};              // 200 characters
const ChampLie PortHttp = champLie(ParametresCamera::ChampPortHttp);
const ChampLie Pilotable = champLie(ParametresCamera::ChampPilotable);

ValeurChamp texte(std::string t) { return {std::move(t), 0}; }
ValeurChamp nombre(int64_t n) { return {{}, n}; }
// Gives the string's own storage, so ecritChamp changes r in place; the pointer is good only until
// r is resized or destroyed.
uint8_t* octets(std::string& r) { return reinterpret_cast<uint8_t*>(r.data()); }

TEST(LiaisonChamps, TextsAreCappedToTheirWidthWithTheirNul)
{
    struct Cas {
        ChampLie champ;
        std::size_t largeurTexte;
    };
    // Each record starts full of 0x5A, neither an x nor a NUL, so a missing terminator or a write
    // past the field shows up. The text is 7 characters too long for its field. For Libelle, 27
    // characters come in, 20 are kept, the NUL takes the 21st byte and the byte after it must
    // still be 0x5A.
    for (const Cas& c : {Cas{Libelle, 20}, Cas{Adresse, 39}, Cas{Chemin200, 200}}) {
        std::string r(Taille, char(0x5A));
        ecritChamp(octets(r), Taille, c.champ, texte(std::string(c.largeurTexte + 7, 'x')));
        EXPECT_EQ(r.substr(c.champ.offset, c.largeurTexte), std::string(c.largeurTexte, 'x'));
        EXPECT_EQ(r[c.champ.offset + c.largeurTexte], '\0') << c.largeurTexte;
        EXPECT_EQ(r[c.champ.offset + c.champ.largeur], char(0x5A)) << "the next field is untouched";
        EXPECT_EQ(lisChamp(octets(r), Taille, c.champ).texte, std::string(c.largeurTexte, 'x'));

        // A shorter text keeps the old bytes after its NUL, as a capped copy does.
        ecritChamp(octets(r), Taille, c.champ, texte("ab"));
        // The length 4 is explicit because the literal contains a NUL. Bytes 0 and 1 are the new
        // text, byte 2 its terminator, and byte 3 is still an x from the long write above.
        EXPECT_EQ(r.substr(c.champ.offset, 4), std::string("ab\0x", 4));
        EXPECT_EQ(lisChamp(octets(r), Taille, c.champ).texte, "ab");
    }
}

TEST(LiaisonChamps, NumbersAreTruncatedToInt32AndBytesKeepTheirLowBits)
{
    struct Cas {
        int64_t valeur;
        int32_t stocke;
    };
    // Only the low 32 bits survive: 2^32 + 5 is stored as 5, and 0x80000000, positive as an int64,
    // comes back as INT32_MIN.
    for (const Cas& c : {Cas{554, 554}, Cas{-1, -1}, Cas{(int64_t(1) << 32) + 5, 5}, Cas{int64_t(0x80000000), INT32_MIN}}) {
        std::string r(Taille, '\0');
        ecritChamp(octets(r), Taille, PortHttp, nombre(c.valeur));
        // Reads the bytes at a literal offset, without lisChamp, so a mistake made alike in
        // writing and reading cannot cancel itself out.
        EXPECT_EQ(LitEntier(r, 134), c.stocke) << c.valeur;
        EXPECT_EQ(lisChamp(octets(r), Taille, PortHttp).nombre, c.stocke);
        EXPECT_TRUE(egalChamp(octets(r), Taille, PortHttp, nombre(c.valeur))) << "compared as it would be written";
    }
    std::string r(Taille, '\0');
    for (int64_t v : {1, 0}) {
        ecritChamp(octets(r), Taille, Pilotable, nombre(v));
        EXPECT_EQ(uint8_t(r[412]), v);
        EXPECT_EQ(lisChamp(octets(r), Taille, Pilotable).nombre, v);
    }
}

TEST(LiaisonChamps, Int16FieldsKeepTheirLowSixteenBitsAndTheNextByte)
{
    const ChampLie heure{300, 2, GenreChamp::Entier16};
    struct Cas {
        int64_t valeur;
        int16_t stocke;
        uint8_t bas, haut;
    };
    // 70000 is 65536 + 4464, and 4464 is 0x1170, hence 0x70 then 0x11. 32768 is 0x8000, which
    // reads back as the lowest int16.
    for (const Cas& c : {Cas{8, 8, 8, 0}, Cas{-2, -2, 0xFE, 0xFF}, Cas{70000, 4464, 0x70, 0x11},
                         Cas{32768, INT16_MIN, 0, 0x80}}) {
        std::string r(Taille, char(0x5A));
        ecritChamp(octets(r), Taille, heure, nombre(c.valeur));
        EXPECT_EQ(uint8_t(r[300]), c.bas) << c.valeur;
        EXPECT_EQ(uint8_t(r[301]), c.haut) << "little-endian";
        EXPECT_EQ(r[302], char(0x5A)) << "the next byte is untouched";
        EXPECT_EQ(lisChamp(octets(r), Taille, heure).nombre, c.stocke);
        EXPECT_TRUE(egalChamp(octets(r), Taille, heure, nombre(c.valeur))) << "compared as it would be written";
        // One more always changes the low 16 bits, so the truncating compare must still see a
        // difference: 32769 would be stored as -32767, not -32768.
        EXPECT_FALSE(egalChamp(octets(r), Taille, heure, nombre(c.valeur + 1)));
    }
}

TEST(LiaisonChamps, CompareExactOrIgnoringCaseAndLowerCaseLoad)
{
    std::string r(Taille, '\0');
    PoseTexte(r, 8, "Cam\xC9RA Nord"); // "CamÉRA Nord" in Windows-1252
    EXPECT_FALSE(egalChamp(octets(r), Taille, Libelle, texte("cam\xE9ra nord"), Comparaison::Exacte));
    // Folding has to reach past ASCII: the stored É is 0xC9 and the é compared with it is 0xE9, so
    // a fold limited to A to Z would fail here.
    EXPECT_TRUE(egalChamp(octets(r), Taille, Libelle, texte("cam\xE9ra nord"), Comparaison::SansCasse));
    EXPECT_FALSE(egalChamp(octets(r), Taille, Libelle, texte("cam\xE9ra sud"), Comparaison::SansCasse));
    EXPECT_EQ(lisChamp(octets(r), Taille, Libelle, Chargement::Minuscules).texte, "cam\xE9ra nord");
    // Read again without the option, the text has its capitals: the lower-case load changes the
    // value returned, not the record.
    EXPECT_EQ(lisChamp(octets(r), Taille, Libelle).texte, "Cam\xC9RA Nord");
}

TEST(LiaisonChamps, AWriteCapLeavesTheRestOfAWiderFieldAsLoaded)
{
    const ChampLie chemin256{156, 256, GenreChamp::Texte};
    std::string r(Taille, char(0x5A));
    // 250 characters would fit in the 256-byte field, so the cut comes from the cap alone. 200
    // characters and a NUL fill bytes 156 to 356, and everything from 357 on keeps its 0x5A.
    ecritChamp(octets(r), Taille, chemin256, texte(std::string(250, 'x')), 200);
    EXPECT_EQ(lisChamp(octets(r), Taille, chemin256).texte, std::string(200, 'x'));
    EXPECT_EQ(r.substr(156 + 201), std::string(Taille - 156 - 201, char(0x5A)));
    // The smaller limit wins: Libelle still stops at 20 characters, since a cap can shorten a
    // write but never widen the field.
    ecritChamp(octets(r), Taille, Libelle, texte(std::string(30, 'y')), 200); // a cap past the width
    EXPECT_EQ(lisChamp(octets(r), Taille, Libelle).texte, std::string(20, 'y'));
}

TEST(LiaisonChamps, ALowerCaseLoadIsComparedWithTheStoredTextAsShown)
{
    std::string r(Taille, '\0');
    PoseTexte(r, 8, "D:\\Rec");
    EXPECT_TRUE(egalChamp(octets(r), Taille, Libelle, texte("d:\\rec"), Comparaison::Exacte, Chargement::Minuscules));
    // Only the stored side is lowered before the exact compare, so a value with capitals differs
    // even from the very text in the record.
    EXPECT_FALSE(egalChamp(octets(r), Taille, Libelle, texte("D:\\Rec"), Comparaison::Exacte, Chargement::Minuscules));
    const std::vector<LiaisonChamp> liaisons = {{Libelle, Comparaison::Exacte, Chargement::Minuscules}};
    // With the same options in the binding, a text shown in lower case and left alone does not
    // count as a modification.
    EXPECT_TRUE(champsDifferents(octets(r), Taille, liaisons, {texte("d:\\rec")}).empty());
}

TEST(LiaisonChamps, DifferencesAreListedByBindingAndOtherBytesStayAsLoaded)
{
    // A fixed seed gives the same record on each run, so a failure can be reproduced. Random bytes
    // outside the bound fields make a stray write far more likely to show than zeros would.
    std::mt19937 alea(46);
    std::string r = test::RecordAleatoire(Taille, alea);
    PoseTexte(r, 8, "QUAI");
    PoseEntier(r, 134, 80);
    const std::string avant = r;
    const std::vector<LiaisonChamp> liaisons = {{Libelle}, {PortHttp}, {Adresse}};
    const std::string adresse(lisChamp(octets(r), Taille, Adresse).texte);

    EXPECT_TRUE(champsDifferents(octets(r), Taille, liaisons, {texte("QUAI"), nombre(80), texte(adresse)}).empty());
    // The result holds positions in liaisons, not offsets: 1 is the port, 2 the address, and the
    // unchanged label at 0 is left out.
    EXPECT_EQ(champsDifferents(octets(r), Taille, liaisons, {texte("QUAI"), nombre(81), texte("10.0.0.1")}),
              (std::vector<std::size_t>{1, 2}));

    ecritChamp(octets(r), Taille, Libelle, texte("DOCK"));
    ecritChamp(octets(r), Taille, PortHttp, nombre(8080));
    for (std::size_t i = 0; i < Taille; ++i) {
        // Only five of the label's bytes may change, 8 to 12. The rest of the field is not padded
        // or cleared, so it is checked like any foreign byte.
        const bool libelle = i >= 8 && i < 8 + 5; // "DOCK" and its NUL
        const bool port = i >= 134 && i < 138;
        if (!libelle && !port) {
            ASSERT_EQ(r[i], avant[i]) << "byte " << i;
        }
    }
}

TEST(LiaisonChamps, AFieldPastTheRecordIsRefused)
{
    // 64 bytes are enough for the label, which ends at byte 28, but not for the port at 134. The
    // bound is checked per field, so a short record still accepts the fields that fit.
    std::string r(64, '\0');
    EXPECT_THROW(lisChamp(octets(r), r.size(), PortHttp), std::out_of_range);
    EXPECT_THROW(ecritChamp(octets(r), r.size(), Adresse, texte("x")), std::out_of_range);
    EXPECT_NO_THROW(ecritChamp(octets(r), r.size(), Libelle, texte("x")));
    // One binding with no value gives invalid_argument although the port also lies past the
    // record, so the count mismatch is reported before the field is reached.
    EXPECT_THROW(champsDifferents(octets(r), r.size(), {{PortHttp}}, {}), std::invalid_argument);
}

} // namespace
