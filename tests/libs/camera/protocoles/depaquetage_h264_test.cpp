// H.264 depacketisation into Annex B: the rules of the three readers, parameter sets, FU-A
// fragments, losses, aggregation and the bounded output.
#include <gtest/gtest.h>

#include "tests/libs/camera/protocoles/paquets_rtp.h"
#include "libs/camera/protocoles/rtp/depaquetage_h264.h"

using namespace zr8::test;

namespace {

// The low five bits of a NAL header are its type and the two above them its NRI: 0x67 is type 7
// (SPS) and 0x68 type 8 (PPS), both with NRI 3.
const Octets Sps = {0x67, 0x42, 0xC0, 0x1E, 0xDA};
const Octets Pps = {0x68, 0xCE, 0x3C, 0x80};
const Octets BlocSps = Suite({{0, 0, 0, 1}, Sps});
// The cached PPS block ends with a start code and an IDR header, so the payload of a fragmented
// IDR can be written straight behind it. A whole IDR unit brings its own header, which is why some
// tests take off the last 5 bytes.
const Octets BlocPps = Suite({{0, 0, 0, 1}, Pps, {0, 0, 0, 1, 0x65}});
const Octets DebutNal = {0, 0, 0, 1};

// An RTP payload without its header. Regle copies the sequence number and marker into the header
// structure given to the depacketiser.
struct Paquet {
    Octets charge;
    uint16_t sequence;
    bool marqueur = false;
};

// The cached blocks and the output last for a whole test. Passe returns everything written since
// the last sortie.Vide(), so a test that compares several runs empties the output between them.
class Depaquetage : public ::testing::Test {
protected:
    // Runs the payloads through one reader's rules; the Annex B output.
    Octets Passe(LecteurRtp lecteur, const std::vector<Paquet>& paquets, bool rtsp2400 = false)
    {
        ContexteH264 c{lecteur, rtsp2400, Blocs(), etat};
        for (const Paquet& p : paquets)
            Regle(c, p);
        return Octets(sortieOctets.begin(), sortieOctets.begin() + sortie.Longueur());
    }

    RegleH264 Regle(ContexteH264& c, const Paquet& p)
    {
        EnteteRtp e;
        e.sequence = p.sequence;
        e.marqueur = p.marqueur;
        return DepaquetiseH264(c, p.charge.data(), int32_t(p.charge.size()), e, sortie);
    }

    // Gives one payload its own sequence number, one above the last, so that consecutive calls
    // never look like a loss. It returns the rule applied, and the caller reads the output itself.
    RegleH264 Une(LecteurRtp lecteur, const Octets& charge)
    {
        ContexteH264 c{lecteur, false, Blocs(), etat};
        return Regle(c, {charge, sequenceSuivante++});
    }

    BlocsH264 Blocs() { return blocs.Vue(); }
    Octets Bloc(const OctetsBloc& b, int32_t n) const { return Octets(b.begin(), b.begin() + n); }

    // Fills the cache with Sps and Pps, then clears the output and the state, so that sequence
    // numbers 1 and 2 used here do not affect the numbers a test chooses.
    void ParametresConnus()
    {
        Passe(LecteurRtp::Entrelace, {{Sps, 1}, {Pps, 2}});
        sortie.Vide();
        etat = {};
    }

    BlocsH264Propres blocs;
    EtatH264 etat;
    std::vector<uint8_t> sortieOctets = std::vector<uint8_t>(4096);
    // Built on the data of sortieOctets, so it must stay declared after it.
    SortieLecture sortie{sortieOctets.data(), int32_t(sortieOctets.size())};
    uint16_t sequenceSuivante = 100;
};

} // namespace

TEST_F(Depaquetage, ParameterSetsAreCachedNotEmitted)
{
    EXPECT_TRUE(Passe(LecteurRtp::Entrelace, {{Sps, 1}, {Pps, 2}}).empty());
    EXPECT_EQ(Bloc(blocs.sps, blocs.longueurSps), BlocSps);
    EXPECT_EQ(Bloc(blocs.pps, blocs.longueurPps), BlocPps);
    // 0x28 is also type 8, with NRI 1: a second PPS, which must not replace the first.
    Passe(LecteurRtp::Entrelace, {{{0x28, 7}, 3}});
    EXPECT_EQ(Bloc(blocs.pps, blocs.longueurPps), BlocPps) << "the first set of the session stays";
}

// The IDR header at the end takes its NRI from the PPS: 0x28 & 0x60 = 0x20, and with type 5 that
// makes 0x25.
TEST_F(Depaquetage, PpsBlockEndsWithTheIdrHeaderOfItsNri)
{
    Passe(LecteurRtp::Udp, {{{0x28, 7, 8}, 1}});
    EXPECT_EQ(Bloc(blocs.pps, blocs.longueurPps), Octets({0, 0, 0, 1, 0x28, 7, 8, 0, 0, 0, 1, 0x25}));
}

TEST_F(Depaquetage, StreamSetsReplaceCachedOnesOnlyInterleavedWith2400)
{
    const Octets autreSps = {0x27, 9, 9};
    struct Cas {
        LecteurRtp lecteur;
        bool rtsp2400;
        bool remplace;
    };
    for (const Cas c : {Cas{LecteurRtp::Entrelace, true, true}, Cas{LecteurRtp::Entrelace, false, false},
                        Cas{LecteurRtp::Udp, true, false}, Cas{LecteurRtp::Evenement, true, false}}) {
        // A zero length empties the SPS cache, so each case starts with Sps as the first set seen.
        blocs.longueurSps = 0;
        Passe(c.lecteur, {{Sps, 1}, {autreSps, 2}}, c.rtsp2400);
        EXPECT_EQ(Bloc(blocs.sps, blocs.longueurSps), Suite({DebutNal, c.remplace ? autreSps : Sps}))
            << int(c.lecteur) << " " << c.rtsp2400;
    }
}

TEST_F(Depaquetage, LongParameterSetsAreCut)
{
    Octets longSps = Charge(300, 0);
    longSps[0] = 0x67;
    Passe(LecteurRtp::Entrelace, {{longSps, 1}});
    // 4 bytes of start code and the first 200 bytes of the SPS.
    EXPECT_EQ(blocs.longueurSps, 204);
    Octets longPps = Charge(300, 0);
    longPps[0] = 0x68;
    Passe(LecteurRtp::Entrelace, {{longPps, 2}});
    // 4 bytes of start code, the first 100 bytes of the PPS, and 5 for the start code and IDR
    // header at the end.
    EXPECT_EQ(blocs.longueurPps, 109);
}

// The first slices the readers recognise by their bytes, then what standard encoders send that
// those bytes leave out: every unit of type 1 to 23 behind its start code, in every reader.
TEST_F(Depaquetage, SingleUnitsByReader)
{
    struct Cas {
        Octets charge;
        bool pris;
    };
    // 0x9A and 0x9B have the forbidden bit set and would be types 26 and 27, yet they are taken as
    // first bytes. So the forbidden bit alone does not refuse a unit, as it does for 0xC1 0x40. A
    // 0x9A in second place does not rescue types 0 and 30.
    const Cas cas[] = {
        {{0x9A, 1}, true},       {{0x9B}, true},          {{0x41, 0x9A, 1}, true}, {{0x41, 0x9B, 1}, true},
        {{0x41, 0xE0, 1}, true}, {{0x41, 0xE2, 1}, true}, {{0x41, 0x00, 1}, true}, {{0x21, 0x9A, 1}, true},
        {{0x61, 0x9B, 1}, true}, {{0x61, 0xE1, 1}, true},
        {{0x41, 0x40, 1}, true}, // not the first slice of its picture
        {{0x01, 0x9A, 1}, true}, // a slice of a non-reference picture
        {{0x06, 0x05, 1}, true}, // SEI
        {{0x09, 0xF0}, true},    // access unit delimiter
        {{0x00, 0x9A}, false},   // type 0
        {{0x1E, 0x9A}, false},   // type 30
        {{0xC1, 0x40}, false},   // forbidden bit
    };
    for (const Cas& c : cas) {
        for (const LecteurRtp lecteur : {LecteurRtp::Entrelace, LecteurRtp::Udp, LecteurRtp::Evenement}) {
            sortie.Vide();
            const RegleH264 regle = Une(lecteur, c.charge);
            const Octets attendu = c.pris ? Suite({DebutNal, c.charge}) : Octets{};
            EXPECT_EQ(Octets(sortieOctets.begin(), sortieOctets.begin() + sortie.Longueur()), attendu)
                << std::hex << int(c.charge[0]) << " reader " << int(lecteur);
            EXPECT_EQ(regle, c.pris ? RegleH264::Unite : RegleH264::Aucune);
        }
    }
}

// FU-A by its type, NRI 0 to 3: NRI 0, the non-reference pictures, keeps its header.
TEST_F(Depaquetage, FragmentsOfEveryNri)
{
    // The indicators are type 28 with NRI 0, 1, 2 and 3. In the second byte 0x80 marks the start,
    // 0x40 the end, and the low bits give the type: 0x81, 0x01 and 0x41 are the start, middle and
    // end of a type 1 unit.
    const struct {
        uint8_t indicateur;
        uint8_t entete; // the NAL header a first fragment of a type-1 slice gets
    } cas[] = {{0x1C, 0x01}, {0x3C, 0x41}, {0x5C, 0x41}, {0x7C, 0x41}};
    for (const auto& c : cas) {
        for (const LecteurRtp lecteur : {LecteurRtp::Entrelace, LecteurRtp::Udp, LecteurRtp::Evenement}) {
            sortie.Vide();
            etat = {};
            EXPECT_EQ(Passe(lecteur, {{{c.indicateur, 0x81, 0x9A, 7}, 1}, {{c.indicateur, 0x01, 8}, 2},
                                      {{c.indicateur, 0x41, 9}, 3, true}}),
                      Octets({0, 0, 0, 1, c.entete, 0x9A, 7, 8, 9}))
                << std::hex << int(c.indicateur) << " reader " << int(lecteur);
        }
    }
}

// A picture of 8 slices sent as single NAL units (as x264 with slices=8 sends them): all kept,
// the parameter sets only in front of the first slice of an IDR picture.
TEST_F(Depaquetage, EverySliceOfAMultiSlicePicture)
{
    for (const uint8_t type : {0x65, 0x41, 0x01}) {
        ParametresConnus();
        std::vector<Paquet> paquets;
        // Only type 5 expects the parameter sets, once in front of all eight slices. The 5 bytes
        // left out are the start code and header that each slice gets for itself.
        Octets attendu = type == 0x65 ? Suite({BlocSps, Octets(BlocPps.begin(), BlocPps.end() - 5)}) : Octets{};
        for (uint8_t i = 0; i < 8; ++i) {
            // first_mb_in_slice: 0 for the first slice (ue "1"), then a later macroblock
            const Octets tranche = {type, uint8_t(i == 0 ? 0x88 : 0x10 + i), 0x84, i};
            // Numbers 10 to 17 follow without a gap, and the marker is on the last slice only.
            paquets.push_back({tranche, uint16_t(10 + i), i == 7});
            attendu = Suite({attendu, DebutNal, tranche});
        }
        for (const LecteurRtp lecteur : {LecteurRtp::Entrelace, LecteurRtp::Udp, LecteurRtp::Evenement}) {
            sortie.Vide();
            EXPECT_EQ(Passe(lecteur, paquets), attendu) << std::hex << int(type) << " reader " << int(lecteur);
        }
    }
}

// The FU headers 0x85, 0x05 and 0x45 are the start, middle and end of a type 5 unit. The payload
// follows the PPS block directly, since that block already ends with the 0x65 header.
TEST_F(Depaquetage, FragmentedIdrGetsTheParameterSetsInFront)
{
    ParametresConnus();
    const Octets sortieAttendue = Suite({BlocSps, BlocPps, {0x88, 1, 2}, {3, 4}, {5, 6}});
    EXPECT_EQ(Passe(LecteurRtp::Udp, {{{0x7C, 0x85, 0x88, 1, 2}, 10},
                                      {{0x7C, 0x05, 3, 4}, 11},
                                      {{0x7C, 0x45, 5, 6}, 12, true}}),
              sortieAttendue);

    // A later slice of the same picture: behind its start code alone, so it stays in the picture.
    sortie.Vide();
    // The first payload byte tells the slices apart: 0x88 has its top bit set, so the slice begins
    // at macroblock 0 and gets the parameter sets, while 0x10 has it clear and gets a start code
    // and the header 0x65.
    EXPECT_EQ(Passe(LecteurRtp::Udp, {{{0x7C, 0x85, 0x88, 1}, 13}, {{0x7C, 0x45, 2}, 14},
                                      {{0x7C, 0x85, 0x10, 3}, 15}, {{0x7C, 0x45, 4}, 16, true}}),
              Suite({BlocSps, BlocPps, {0x88, 1, 2}, {0, 0, 0, 1, 0x65, 0x10, 3, 4}}));
}

// The header is fixed and not rebuilt from the indicator: 0x7C with type 1 would give 0x61, but
// 0x41 is expected for all three NRI values.
TEST_F(Depaquetage, NonIdrFirstFragmentAlwaysGetsHeader41)
{
    for (const uint8_t indicateur : {0x7C, 0x5C, 0x3C}) {
        sortie.Vide();
        etat = {};
        EXPECT_EQ(Passe(LecteurRtp::Entrelace, {{{indicateur, 0x81, 0x9A, 7}, 1}, {{indicateur, 0x41, 8}, 2}}),
                  Octets({0, 0, 0, 1, 0x41, 0x9A, 7, 8}))
            << int(indicateur);
    }
}

// 0x87 is a start of type 7. Two readers treat it as an IDR start and put the cached sets in
// front, whereas the event reader rebuilds the header from indicator and type: 0x60 | 7 = 0x67.
TEST_F(Depaquetage, FuHeader87IsAnIdrStartExceptForTheEventHandler)
{
    ParametresConnus();
    for (const LecteurRtp lecteur : {LecteurRtp::Entrelace, LecteurRtp::Udp}) {
        sortie.Vide();
        EXPECT_EQ(Passe(lecteur, {{{0x7C, 0x87, 0x88}, 1}}), Suite({BlocSps, BlocPps, {0x88}}));
    }
    sortie.Vide();
    EXPECT_EQ(Passe(LecteurRtp::Evenement, {{{0x7C, 0x87, 0x88}, 1}, {{0x7C, 0x07, 9}, 2}}),
              Octets({0, 0, 0, 1, 0x67, 0x88, 9}))
        << "a fragmented parameter set, by its type";
}

// With nothing cached, the header is the NRI of the indicator with type 5: 0x7C gives 0x65, 0x3C
// gives 0x25 and 0x5C gives 0x45.
TEST_F(Depaquetage, IdrFirstFragmentWithoutParameterSetsGetsStartCodeAndRebuiltHeader)
{
    EXPECT_EQ(Passe(LecteurRtp::Entrelace, {{{0x7C, 0x85, 0x88, 1}, 1}}), Octets({0, 0, 0, 1, 0x65, 0x88, 1}));
    sortie.Vide();
    EXPECT_EQ(Passe(LecteurRtp::Udp, {{{0x3C, 0x85, 0x88}, 5}}), Octets({0, 0, 0, 1, 0x25, 0x88}));
    sortie.Vide();
    // With only the SPS cached, its block still goes in front, but there is no PPS block to supply
    // the IDR header, so the start code and 0x45 are written separately.
    Passe(LecteurRtp::Udp, {{Sps, 6}});
    EXPECT_EQ(Passe(LecteurRtp::Udp, {{{0x5C, 0x85, 0x88}, 7}}), Suite({BlocSps, {0, 0, 0, 1, 0x45, 0x88}}))
        << "an SPS without PPS";
}

TEST_F(Depaquetage, FragmentsWithoutTheirStartAreDropped)
{
    struct Cas {
        const char* nom;
        std::vector<Paquet> paquets;
        Octets attendu;
    };
    // What was written before a loss stays in the output; only the later fragments are dropped. In
    // the second case number 3 follows 1, so payloads 2 and 3 are both refused, even though the
    // end fragment directly follows the one before it. Type 6 gets its rebuilt header 0x66, unlike
    // type 1 with its fixed 0x41. After 65535 comes 0, which is no gap.
    const Cas cas[] = {
        {"middle and end without a start", {{{0x7C, 0x05, 1}, 1}, {{0x7C, 0x45, 2}, 2}}, {}},
        {"a lost middle fragment ends the unit",
         {{{0x7C, 0x81, 1}, 1}, {{0x7C, 0x01, 2}, 3}, {{0x7C, 0x41, 3}, 4}},
         {0, 0, 0, 1, 0x41, 1}},
        {"marker without an end fragment closes the unit",
         {{{0x7C, 0x81, 1}, 1, true}, {{0x7C, 0x01, 2}, 2}, {{0x41, 0x9A}, 3}},
         {0, 0, 0, 1, 0x41, 1, 0, 0, 0, 1, 0x41, 0x9A}},
        {"an end fragment closes the unit", {{{0x7C, 0x81, 1}, 1}, {{0x7C, 0x41, 2}, 2}, {{0x7C, 0x01, 3}, 3}},
         {0, 0, 0, 1, 0x41, 1, 2}},
        {"a start of another type, its header rebuilt", {{{0x7C, 0x86, 1}, 1}, {{0x7C, 0x46, 2}, 2}},
         {0, 0, 0, 1, 0x66, 1, 2}},
        {"a new start ends the previous unit", {{{0x7C, 0x81, 1}, 1}, {{0x7C, 0x81, 2}, 2}, {{0x7C, 0x41, 3}, 3}},
         {0, 0, 0, 1, 0x41, 1, 0, 0, 0, 1, 0x41, 2, 3}},
        {"sequence numbers wrap", {{{0x7C, 0x81, 1}, 65535}, {{0x7C, 0x01, 2}, 0}, {{0x7C, 0x41, 3}, 1}},
         {0, 0, 0, 1, 0x41, 1, 2, 3}},
    };
    for (const Cas& c : cas) {
        sortie.Vide();
        // Each case numbers its packets afresh, so a unit left open by the previous case must not
        // carry over.
        etat = {};
        EXPECT_EQ(Passe(LecteurRtp::Entrelace, c.paquets), c.attendu) << c.nom;
    }
}

// 0x7C and 0x1C announce a fragment but lack the second byte that holds its type and start or end
// bits. 0x0A is type 10, complete with its header alone.
TEST_F(Depaquetage, EmptyAndOneBytePayloads)
{
    EXPECT_EQ(Une(LecteurRtp::Entrelace, {}), RegleH264::Aucune);
    EXPECT_EQ(Une(LecteurRtp::Entrelace, {0x7C}), RegleH264::Aucune);
    EXPECT_EQ(Une(LecteurRtp::Entrelace, {0x1C}), RegleH264::Aucune);
    EXPECT_EQ(Une(LecteurRtp::Entrelace, {0x80}), RegleH264::Aucune);
    EXPECT_EQ(sortie.Longueur(), 0);
    EXPECT_EQ(Une(LecteurRtp::Entrelace, {0x0A}), RegleH264::Unite) << "end of sequence: a header alone";
}

TEST_F(Depaquetage, SingleNalIdrPassesWholeWithTheParameterSets)
{
    ParametresConnus();
    const Octets idr = {0x65, 0x88, 0x84, 1};
    // The second byte 0x08 has its top bit clear, so this slice is not the first of its picture
    // and the parameter sets are not repeated.
    const Octets suite = {0x65, 0x08, 0x84, 2}; // a later slice of the same picture
    EXPECT_EQ(Passe(LecteurRtp::Evenement, {{idr, 1}, {suite, 2}}),
              Suite({BlocSps, Octets(BlocPps.begin(), BlocPps.end() - 5), DebutNal, idr, DebutNal, suite}));
}

TEST_F(Depaquetage, AggregatedUnitsGoThroughTheSameRules)
{
    const Octets idr = {0x65, 0x88, 7};
    // Each unit in the aggregate has a two-byte length in front, high byte first. The helper
    // writes 0 for the high byte, so it only suits units under 256 bytes.
    const auto taille = [](const Octets& u) { return Octets{0, uint8_t(u.size())}; };
    // 0x78 is type 24, an aggregate. Its sets go to the cache and come back out because of the IDR
    // slice that follows them in the same packet.
    const Octets stap = Suite({{0x78}, taille(Sps), Sps, taille(Pps), Pps, taille(idr), idr});
    EXPECT_EQ(Une(LecteurRtp::Udp, stap), RegleH264::Agregat);
    EXPECT_EQ(Octets(sortieOctets.begin(), sortieOctets.begin() + sortie.Longueur()),
              Suite({BlocSps, Octets(BlocPps.begin(), BlocPps.end() - 5), DebutNal, idr}));

    // SPS, PPS and a later slice of a non-reference picture
    sortie.Vide();
    // The slice is not an IDR, so the sets carried with it stay out of the output.
    const Octets tranche = {0x01, 0x10, 0x84};
    const Octets autre = Suite({{0x18}, taille(Sps), Sps, taille(Pps), Pps, taille(tranche), tranche});
    EXPECT_EQ(Une(LecteurRtp::Entrelace, autre), RegleH264::Agregat);
    EXPECT_EQ(Octets(sortieOctets.begin(), sortieOctets.begin() + sortie.Longueur()), Suite({DebutNal, tranche}));

    sortie.Vide();
    // The second length announces 40 bytes where 2 remain. The SPS before it writes nothing by
    // itself, so the output stays empty.
    const Octets coupe = Suite({{0x78}, taille(Sps), Sps, {0, 40}, {0x41, 0x9A}});
    EXPECT_EQ(Une(LecteurRtp::Udp, coupe), RegleH264::Aucune) << "a unit longer than the packet ends the list";
    EXPECT_EQ(sortie.Longueur(), 0);
}

TEST_F(Depaquetage, MakerFramingHandsOnTheFragmentTail)
{
    // Behind the maker's bytes stands an ordinary end fragment, 0x7C 0x45. Only its payload is
    // written, with no start code, and it passes although no start fragment came before it.
    const Octets charge = {0x10, 0x0F, 0xAA, 0x7C, 0x45, 1, 2, 3};
    EXPECT_EQ(Une(LecteurRtp::Udp, charge), RegleH264::Encapsule);
    EXPECT_EQ(Octets(sortieOctets.begin(), sortieOctets.begin() + sortie.Longueur()), Octets({1, 2, 3}));
    sortie.Vide();
    // Here the fragment bytes 0x3C 0x41 come right after the two-byte prefix, with no third byte
    // between as in the first payload.
    const Octets variante = {0x09, 0x0F, 0x3C, 0x41, 4};
    Une(LecteurRtp::Udp, variante);
    EXPECT_EQ(sortie.Longueur(), 0) << "0x09 0x0F is the interleaved reader's";
    Une(LecteurRtp::Entrelace, variante);
    EXPECT_EQ(Octets(sortieOctets.begin(), sortieOctets.begin() + sortie.Longueur()), Octets({4}));
}

TEST_F(Depaquetage, OutputThatDoesNotFitIsTakenBackWhole)
{
    ParametresConnus();
    // The sets and the payload need 9 + 13 + 4 = 26 bytes and only 20 are there. The SPS block
    // alone would fit, so a length of 0 shows that partial writing is undone.
    std::vector<uint8_t> petit(20);
    SortieLecture etroite(petit.data(), int32_t(petit.size()));
    ContexteH264 c{LecteurRtp::Entrelace, false, Blocs(), etat};
    const Octets debut = {0x7C, 0x85, 0x88, 1, 2, 3};
    EnteteRtp e;
    e.sequence = 1;
    EXPECT_EQ(DepaquetiseH264(c, debut.data(), int32_t(debut.size()), e, etroite), RegleH264::Aucune);
    EXPECT_EQ(etroite.Longueur(), 0);
    // This single payload byte would fit and its number follows on from 1, so the refusal comes
    // neither from lack of room nor from a gap.
    const Octets fin = {0x7C, 0x45, 4};
    e.sequence = 2;
    EXPECT_EQ(DepaquetiseH264(c, fin.data(), int32_t(fin.size()), e, etroite), RegleH264::Aucune)
        << "the unit whose start was not taken is closed";
}
