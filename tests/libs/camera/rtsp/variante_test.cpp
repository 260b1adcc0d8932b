// Which RTSP kind a model gives, and what that kind does.
#include <gtest/gtest.h>

#include "libs/camera/rtsp/variante_rtsp.h"

namespace {

using V = VarianteRtsp;
using T = TransportRtp;
using A = ApresPlay;
using D = Demarrage;

// Feeds camera model fields to ProfilRtsp and checks the connection profile that comes back. One
// table row holds the input fields and the expected kind, first request, next state, transport and
// reading mode; the first test walks all rows. The flag that counts empty reads has no column, so
// the second test checks it on its own.
struct CasProfil {
    ChoixModele modele; // family, TypeMp4, TypeMjpeg, TypeH264, RtspSurUdp
    V variante;
    D depart;
    int32_t etat;
    T transport;
    A apresPlay;
    bool limiteVides;
};

// Rows that differ in one field show what that field decides. With types 11 and 8, family 0 gives
// NgMp4 and family 1 NgMjpeg. With H.264 type 5, an MP4 type of 11 turns Images into Flux. For
// Dahua, the last field changes only the transport. The state after the first request is 1 for the
// Options rows and 2 for the Describe rows, except Samsung, which starts with DescribeMpeg4 and
// stays at 1.
const CasProfil TableProfils[] = {
    {{0, 4, 0, 0, false}, V::Brickcom, D::Options, 1, T::Entrelace, A::Images, false},
    {{1, 0, 5, 2, false}, V::Brickcom, D::Options, 1, T::Entrelace, A::Images, false},
    {{2, 0, 0, 2, false}, V::Brickcom, D::Options, 1, T::Entrelace, A::Flux, false},
    {{0, 9, 0, 0, false}, V::Thermovision, D::Options, 1, T::UdpEvenement, A::Flux, false},
    {{1, 0, 8, 0, false}, V::NgMjpeg, D::DescribeMpeg4, 2, T::Entrelace, A::Flux, false},
    {{1, 11, 8, 0, false}, V::NgMjpeg, D::DescribeMpeg4, 2, T::Entrelace, A::Flux, false},
    {{0, 11, 8, 0, false}, V::NgMp4, D::DescribeMpeg4, 2, T::Entrelace, A::Images, false},
    {{1, 2, 4, 0, false}, V::Planet, D::DescribeMpeg4, 2, T::Entrelace, A::Images, false},
    {{0, 3, 0, 0, false}, V::Ttlink, D::DescribeMpeg4, 2, T::UdpBoucle, A::Flux, false},
    {{1, 5, 0, 0, false}, V::Digitus, D::DescribeMpeg4, 2, T::Entrelace, A::Flux, false},
    {{0, 6, 0, 0, false}, V::Vivotek, D::DescribeMpeg4, 2, T::Entrelace, A::Images, false},
    {{0, 7, 0, 0, false}, V::Eneo, D::DescribeMpeg4, 2, T::Entrelace, A::Images, true},
    {{1, 7, 0, 0, false}, V::Eneo, D::DescribeMpeg4, 2, T::Entrelace, A::Images, false},
    {{1, 8, 11, 0, false}, V::EneoV2, D::DescribeMpeg4, 2, T::Entrelace, A::Images, false},
    {{2, 8, 0, 0, false}, V::EneoV2, D::DescribeMpeg4, 2, T::Entrelace, A::Flux, false},
    {{0, 10, 0, 0, false}, V::Ivs, D::DescribeMpeg4, 2, T::Entrelace, A::Flux, true},
    {{0, 14, 0, 0, false}, V::Samsung, D::DescribeMpeg4, 1, T::Entrelace, A::Flux, false},
    {{1, 1, 6, 0, false}, V::AutreMpeg4, D::DescribeMpeg4, 2, T::Entrelace, A::Images, false},
    {{2, 0, 0, 5, false}, V::NgH264, D::DescribeH264, 2, T::Entrelace, A::Images, false},
    {{2, 11, 0, 5, false}, V::NgH264, D::DescribeH264, 2, T::Entrelace, A::Flux, false},
    {{2, 0, 0, 6, false}, V::Dahua, D::DescribeH264, 2, T::Entrelace, A::Resync, false},
    {{2, 0, 0, 6, true}, V::Dahua, D::DescribeH264, 2, T::UdpBoucle, A::Resync, false},
    {{2, 0, 0, 3, false}, V::AutreH264, D::DescribeH264, 2, T::Entrelace, A::Flux, false},
};

TEST(ProfilRtsp, ModelFieldsChooseTheKindAndItsBehaviour)
{
    for (const CasProfil& cas : TableProfils) {
        const ProfilVariante p = ProfilRtsp(cas.modele);
        SCOPED_TRACE(testing::Message() << "family " << cas.modele.Famille << ", mp4 " << cas.modele.TypeMp4
                                        << ", mjpeg " << cas.modele.TypeMjpeg << ", h264 " << cas.modele.TypeH264);
        EXPECT_EQ(p.Variante, cas.variante);
        EXPECT_EQ(p.Depart, cas.depart);
        EXPECT_EQ(p.EtatApresPremiere, cas.etat);
        EXPECT_EQ(p.Transport, cas.transport);
        EXPECT_EQ(p.ApresLecturePlay, cas.apresPlay);
        EXPECT_EQ(p.LimiteLecturesVides, cas.limiteVides);
        // Mjpeg follows the family alone, so it needs no column: Brickcom has it in family 1 and
        // not in families 0 and 2.
        EXPECT_EQ(p.Mjpeg, cas.modele.Famille == 1);
    }
}

// Counting and limiting are separate flags: H.264 type 3 counts its empty reads but sets no limit,
// while Vivotek, family 0 with type 6, does not count them.
TEST(ProfilRtsp, EmptyReadsAreCountedForTheDynlanKindWithoutEndingIt)
{
    const ProfilVariante dynlan = ProfilRtsp({2, 0, 0, 3, false});
    EXPECT_TRUE(dynlan.CompteLecturesVides);
    EXPECT_FALSE(dynlan.LimiteLecturesVides);
    EXPECT_FALSE(ProfilRtsp({0, 6, 0, 0, false}).CompteLecturesVides);
}

} // namespace
