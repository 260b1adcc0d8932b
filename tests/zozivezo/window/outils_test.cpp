// The tool nodes start the suite's tools found beside the executable, in the work folder,
// without waiting; a tool that is missing is not reported.
#include <filesystem>

#include "hote_test.h"
#include "tests/support/attente.h"
#include "platform/folders.h"

namespace fs = std::filesystem;

namespace {

using zr8::test::HoteTest;

const fs::path Dossier = fs::path(ZR8_TEST_BIN_DIR);

std::vector<std::string> lignes(const fs::path& fichier)
{
    std::vector<std::string> l;
    std::istringstream flux(zr8::test::readFile(fichier));
    for (std::string ligne; std::getline(flux, ligne);)
        l.push_back(ligne);
    return l;
}

struct Outils {
    const char* noms[3] = {"Caldrinor", "Plantoril", "Sondavix"};
    Outils() { retire(); }
    ~Outils() { retire(); }
    void retire()
    {
        for (const char* n : noms)
            fs::remove(Dossier / n);
    }
    // Every tool is the same recording program under another name; it writes to the file named by
    // ZR8_RECORD_FILE.
    void place(const char* nom)
    {
        fs::copy_file(Dossier / "zr8_record_args", Dossier / nom, fs::copy_options::overwrite_existing);
    }
};

} // namespace

TEST_F(HoteTest, ToolNodesStartTheirProgramInTheWorkFolder)
{
    zr8::test::ScriptedMessages boites;
    const fs::path enregistrement = racine / "appels.txt";
    zr8::test::ScopedEnv fichier{"ZR8_RECORD_FILE", enregistrement.string()};
    Outils outils;
    // Symbolic links are resolved so that the path can equal the working folder the tool reports.
    const std::string travail = fs::canonical(zr8::workFolder().value()).string();

    ASSERT_TRUE(choisit("GENPLAN", "0", "SETUP"));
    EXPECT_TRUE(boites.shown.empty()) << "a missing tool is not reported";
    EXPECT_EQ(hote().FicheCourante(), nullptr);

    int attendues = 0;
    for (auto [objet, nom] : {std::pair{"CALOBJ", "Caldrinor"}, {"GENPLAN", "Plantoril"}, {"ONVIF", "Sondavix"}}) {
        SCOPED_TRACE(nom);
        outils.place(nom);
        // Moves the selection away first, so that choosing the tool's node is a real change.
        ASSERT_TRUE(choisit("PLAN", "0", "ROOT"));
        ASSERT_TRUE(choisit(objet, "0", "SETUP"));
        ++attendues;
        // The start is not waited for. Each run adds one line, so the count goes 1, 2, 3, and a
        // second start would overshoot it.
        ASSERT_TRUE(zr8::test::waitUntil([&] { return int(lignes(enregistrement).size()) == attendues; }));
        EXPECT_EQ(lignes(enregistrement).back(), travail) << "no argument, the work folder as working folder";
    }
    EXPECT_TRUE(boites.shown.empty());
}
