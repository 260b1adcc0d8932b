// What the HTTP clients take from the bytes they receive: vendor headers removed, the end of a
// snapshot, the session values of the log-in answers.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "zozivezo/acquisition/http/entetes_fournisseur.h"
#include "zozivezo/acquisition/http/fin_photo.h"
#include "zozivezo/acquisition/http/reponses_camera.h"

namespace {

// The pointer is valid only as long as the string is alive and unchanged.
const uint8_t* Octets(const std::string& s)
{
    return reinterpret_cast<const uint8_t*>(s.data());
}

// A 48-byte header: "MJPG" then 44 bytes of its own.
std::string EnteteMjpg()
{
    return "MJPG" + std::string(44, '\x07');
}

// A 20-byte header ("3297", the byte 20, 15 more bytes) before its start code.
std::string EnteteH264()
{
    return std::string("3297\x14", 5) + std::string(15, '\x09');
}

// The explicit length keeps the zero bytes; a plain C string would end at the first one.
const std::string CodeDebut("\0\0\0\x01", 4);

// What a run gives: the bytes handed on, and those still held back when the input ends.
struct Flux {
    std::string remis;
    std::string tenus;
};

// Feeds the chunks through the 48-byte header mode with a work buffer of the given capacity.
Flux PasseMjpg(const std::vector<std::string>& morceaux, int capacite = 4096)
{
    std::vector<uint8_t> travail(static_cast<std::size_t>(capacite));
    Flux f;
    // Each call returns how many bytes it holds at the front of the work buffer, and the next call
    // must be given that number.
    int tenus = 0;
    for (const std::string& m : morceaux)
        tenus = TraiteMorceauMjpg(travail.data(), capacite, tenus, Octets(m), int(m.size()),
                                  [&](const uint8_t* o, int n) { f.remis.append(reinterpret_cast<const char*>(o), n); });
    f.tenus.assign(reinterpret_cast<const char*>(travail.data()), std::size_t(tenus));
    return f;
}

// Feeds the chunks through the 20-byte header mode, each read appended to the held bytes.
Flux PasseH264(const std::vector<std::string>& morceaux)
{
    // Held bytes and the next chunk must fit together in this buffer, as the copy below does not
    // check its size.
    std::vector<uint8_t> tampon(4096);
    Flux f;
    int tenus = 0;
    for (const std::string& m : morceaux) {
        // Unlike the 48-byte mode, this one takes no separate chunk: the new bytes go right behind
        // the held ones and the call gets the total length.
        std::copy(m.begin(), m.end(), tampon.begin() + tenus);
        tenus = TraiteMorceauH264(tampon.data(), tenus + int(m.size()),
                                  [&](const uint8_t* o, int n) { f.remis.append(reinterpret_cast<const char*>(o), n); });
    }
    f.tenus.assign(reinterpret_cast<const char*>(tampon.data()), std::size_t(tenus));
    return f;
}

// However the stream is cut into reads, the result must be the same pictures without headers. 48
// bytes stay held at the end, because a header could still begin among them.
TEST(EntetesFournisseur, MjpgHeadersRemovedAcrossReads)
{
    // 104 bytes. The letters are added as a separate string because an "a" right after \xD8 would
    // be read as part of the hex escape.
    const std::string image1 = "\xFF\xD8" + std::string(100, 'a') + "\xFF\xD9";
    const std::string image2 = "\xFF\xD8" + std::string(70, 'b') + "\xFF\xD9";
    const std::string flux = EnteteMjpg() + image1 + EnteteMjpg() + image2 + EnteteMjpg() + image1;
    const std::string sansEntetes = image1 + image2 + image1;
    struct Cas {
        const char* nom;
        std::vector<std::string> morceaux;
    };
    // 48 + 104 + 20 = 172, which is 20 bytes into the header that starts at 152. The marker case
    // cuts at 154, between "MJ" and "PG".
    const std::size_t milieu2 = 48 + image1.size() + 20; // inside the second header
    const Cas cas[] = {
        {"all in one read (three headers)", {flux}},
        {"second header split across reads", {flux.substr(0, milieu2), flux.substr(milieu2)}},
        {"marker itself split", {flux.substr(0, 48 + image1.size() + 2), flux.substr(48 + image1.size() + 2)}},
        {"byte by byte", [&] {
             std::vector<std::string> m;
             for (char c : flux)
                 m.emplace_back(1, c);
             return m;
         }()},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        const Flux f = PasseMjpg(c.morceaux);
        EXPECT_EQ(f.remis + f.tenus, sansEntetes);
        EXPECT_EQ(f.tenus.size(), 48u);
    }
}

TEST(EntetesFournisseur, MjpgWithoutMarkerKeepsItsLast48Bytes)
{
    const std::string flux(300, 'x');
    // The first 30 bytes are fewer than 48 and are only held; with the other 270 there are 300, of
    // which 252 go out.
    const Flux f = PasseMjpg({flux.substr(0, 30), flux.substr(30)});
    EXPECT_EQ(f.remis, flux.substr(0, 252));
    EXPECT_EQ(f.tenus, flux.substr(252));
    // A marker nearer than 48 bytes to the end stays for the next read.
    const Flux g = PasseMjpg({std::string(100, 'y') + "MJPG" + std::string(10, 'z')});
    // The marker starts 14 bytes before the end. The 48 held bytes are therefore 34 "y" and those
    // 14, and 66 "y" have gone out.
    EXPECT_EQ(g.tenus, std::string(34, 'y') + "MJPG" + std::string(10, 'z'));
}

TEST(EntetesFournisseur, MjpgWorkBufferEmptiedWhenAChunkDoesNotFit)
{
    // 40 held and 90 new bytes exceed 100, so the held "a" are dropped. The 90 "b" then start
    // afresh: 42 go out and 48 stay.
    const Flux f = PasseMjpg({std::string(40, 'a'), std::string(90, 'b')}, 100);
    EXPECT_EQ(f.remis, std::string(42, 'b'));
    EXPECT_EQ(f.tenus, std::string(48, 'b'));
    // A chunk larger than the whole buffer yields nothing.
    EXPECT_EQ(PasseMjpg({std::string(120, 'c')}, 100).remis, "");
}

// The start code after a header belongs to the stream and must survive; only the 20 bytes before
// it are removed.
TEST(EntetesFournisseur, H264HeadersRemovedWhereverTheyOccur)
{
    const std::string nal1 = CodeDebut + std::string("\x67", 1) + std::string(40, 's');
    const std::string nal2 = CodeDebut + std::string("\x65", 1) + std::string(60, 'i');
    // The second and third headers come in a row: only a bare start code lies between them.
    const std::string flux = EnteteH264() + nal1 + EnteteH264() + CodeDebut + EnteteH264() + nal2 + EnteteH264() + nal1;
    const std::string sansEntetes = nal1 + CodeDebut + nal2 + nal1;
    struct Cas {
        const char* nom;
        std::vector<std::string> morceaux;
    };
    // 20 + 45 + 10 = 75, the middle of the second header, which covers bytes 65 to 84. The short
    // reads end at 12, 29 and 69, the last one right after that header's "3297".
    const std::size_t coupe = 20 + nal1.size() + 10;
    const Cas cas[] = {
        {"one read", {flux}},
        {"a header split across reads", {flux.substr(0, coupe), flux.substr(coupe)}},
        {"short reads", {flux.substr(0, 12), flux.substr(12, 17), flux.substr(29, 40), flux.substr(69)}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        const Flux f = PasseH264(c.morceaux);
        EXPECT_EQ(f.remis + f.tenus, sansEntetes);
        EXPECT_EQ(f.tenus.size(), 30u);
    }
    // Fewer than 30 bytes are only held.
    EXPECT_EQ(PasseH264({std::string(29, 'k')}).remis, "");
}

TEST(FinPhoto, EndMarkerAnywhereInARead)
{
    struct Cas {
        const char* nom;
        std::vector<std::string> lectures;
        std::vector<bool> fins;
    };
    const Cas cas[] = {
        {"marker at the end of a read", {"\xFF\xD8...\xFF\xD9"}, {true}},
        {"marker at the start of a read", {"\xFF\xD8...", "\xFF\xD9HTTP/1.1 200"}, {false, true}},
        {"marker split between two reads", {"\xFF\xD8...\xFF", "\xD9"}, {false, true}},
        {"marker in the middle", {"ab\xFF\xD9" "cd"}, {true}},
        {"no marker, FF elsewhere", {"\xFF\xD8\xFF\xE0", "\xD8\xFF"}, {false, false}},
        {"lone D9 after a read not ending with FF", {"abc", "\xD9"}, {false, false}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        // One object serves the reads of a case, since it must remember a closing FF until the
        // next read. A new one per case keeps that memory from passing to the next.
        FinPhoto fin;
        for (std::size_t i = 0; i < c.lectures.size(); ++i)
            EXPECT_EQ(fin.Examine(Octets(c.lectures[i]), int(c.lectures[i].size())), c.fins[i]) << i;
    }
}

// The search text is exact, spaces included, and the value must be closed by a quote on its line.
// A longer id is cut to 50 characters.
TEST(ReponsesCamera, SessionIdOfTheJsonLogIn)
{
    struct Cas {
        std::string reponse;
        std::string sid;
    };
    const Cas cas[] = {
        {"HTTP/1.1 200 OK\r\n\r\n{ \"sid\" : \"9f86d081\", \"ok\" : true }", "9f86d081"},
        {"{\"sid\":\"9f86d081\"}", ""},                      // not the nine characters
        {"{ \"sid\" : \"9f86", ""},                          // not closed
        {"{ \"sid\" : \"ab\r\nX: 1\" }", ""},                // not closed on its line
        {"{ \"sid\" : \"" + std::string(70, 'z') + "\" }", std::string(50, 'z')},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(ExtraitIdentifiantSession(c.reponse), c.sid) << c.reponse;
}

// In contrast to the JSON id, the value needs no closing mark: it runs to the line end or the end
// of the data, and is cut to 80 characters.
TEST(ReponsesCamera, SessionValueOfTheSessionKind)
{
    struct Cas {
        std::string reponse;
        std::string ligne;
    };
    const Cas cas[] = {
        {"HTTP/1.1 200 OK\r\nSet: x\r\n\r\nSession=AB12CD\r\nOther=1\r\n", "AB12CD"},
        {"Session=AB12", "AB12"},
        {"Session=AB\nX: 1", "AB"},
        {"Session=" + std::string(90, 'q') + "\r\n", std::string(80, 'q')},
        {"no value here", ""},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(ExtraitLigneSession(c.reponse), c.ligne) << c.reponse;
}

} // namespace
