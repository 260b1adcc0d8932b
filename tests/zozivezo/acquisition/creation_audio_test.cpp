// Which acquisition objects start an audio pull, and the settings program's preview pipeline
// (stream variant 0) starting none.
#include <gtest/gtest.h>

#include "fixture_audio.h"
#include "zozivezo/acquisition/th_recupaudio.h"
#include "zozivezo/analysis/pipeline_apercu.h"
#include "zozivezo/entree.h"
#include "libs/store/etat_programme.h"

using namespace zr8::test;

// Checks the rule for starting an audio pull: stream variant 1, plus either local sound or camera
// sound with a path in the model. The first test builds one object per settings row and looks at
// ThreadAudio; the second builds a whole preview pipeline and looks at the objects it registers in
// the engine.
TEST(ThreadAudioCreation, OnlyTheMainStreamWithCameraOrLocalSound)
{
    struct Cas {
        const char* nom;
        ReglagesAudio reglages;
        bool thread;
    };
    const Cas cas[] = {
        {"camera sound with a path", {.variante = 1, .audioActif = 1}, true},
        {"local sound", {.variante = 1, .audioLocal = 1, .modele = ModeleSansAudio}, true},
        {"variant 0", {.variante = 0, .audioActif = 1, .audioLocal = 1}, false},
        {"variant 2", {.variante = 2, .audioActif = 1}, false},
        {"camera sound without a path", {.variante = 1, .audioActif = 1, .modele = ModeleSansAudio}, false},
        {"sound off", {.variante = 1}, false},
    };
    DossierAudio dossier;
    for (const Cas& c : cas) {
        auto objet = dossier.Objet(c.reglages);
        // Compares presence with the row's expectation, so an unwanted pull fails just as a
        // missing one does.
        EXPECT_EQ(objet->ThreadAudio != nullptr, c.thread) << c.nom;
        if (objet->ThreadAudio) {
            EXPECT_EQ(objet->ThreadAudio->IndexCamera, 3) << c.nom;
        }
    }
}

TEST(ThreadAudioCreation, ThePreviewPipelineStartsNone)
{
    DossierAudio dossier;
    ParametresCamera camera{};
    camera.FixeId(7);
    camera.ecrit(zr8::ChampOctet<413>{}, 1); // the camera's sound is wanted
    PipelineApercu pipeline(camera);
    MoteurAcquisition& m = Moteur();
    ASSERT_NE(m.ThreadsRecupVideo[0].load(), nullptr);
    // This check and the next show that sound is on and has a path, so the null ThreadAudio comes
    // from the variant and not from missing settings.
    EXPECT_EQ(m.ThreadsRecupVideo[0].load()->AudioActif.load(), 1);
    EXPECT_FALSE(m.ThreadsRecupVideo[0].load()->CheminCgiAudio.vue().empty());
    EXPECT_EQ(m.ThreadsRecupVideo[0].load()->ThreadAudio, nullptr);
    ASSERT_NE(m.ThreadRecupVideoReglage.load(), nullptr);
    EXPECT_EQ(m.ThreadRecupVideoReglage.load()->ThreadAudio, nullptr);
    // Stops the pipeline's threads before the pipeline and the folder go.
    ArreteThreads(pipeline.Threads(), 5000);
}
