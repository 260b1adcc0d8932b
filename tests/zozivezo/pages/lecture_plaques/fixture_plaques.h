#pragma once
// The plate reading page of CAM1 (id 10) in a page panel away from the screen's corner, with
// both zone pickers created as the program creates them, and two I/O devices: "PORTAIL"
// (model 0: 8 inputs; 4 outputs) and "BARRIERE" (another model: input 1 alone; 2 outputs).
#include <memory>

#include "tests/support/souris.h"
#include "tests/zozivezo/pages/cameras/fixture_pages.h"
#include "zozivezo/pages/d_rectangle.h"
#include "zozivezo/pages/lecture_plaques/form_plaques.h"
#include "zozivezo/pages/rectangle2.h"
#include "libs/store/nouveaux_enregistrements.h"
#include "libs/store/tables/recherche.h"

namespace zr8::test {

class PagePlaques : public PageCameras {
protected:
    static constexpr QPoint CoinPanneau{300, 200};

    void SetUp() override
    {
        PageCameras::SetUp();
        panelForm.resize(1100, 700);
        panelForm.move(CoinPanneau);
        for (int i = 0; i < 2; ++i) {
            ASSERT_GT(InitialisePeripherique(i), 0);
            ++Tables().NbPeripheriques;
        }
        Periph(0).FixeLibelle("PORTAIL");
        Periph(0).FixeTypePeripherique(0);
        Periph(0).FixeNbSorties(4);
        Periph(1).FixeLibelle("BARRIERE");
        Periph(1).FixeTypePeripherique(3);
        Periph(1).FixeNbSorties(2);
        rouge = std::make_unique<TDRectangle>();
        vert = std::make_unique<TRectangle2>();
    }
    void TearDown() override
    {
        delete page;
        page = nullptr;
        rouge.reset();
        vert.reset();
        PageCameras::TearDown();
    }
    void Ouvre(int32_t id = 10)
    {
        delete page;
        page = new TFormPlaques(&panelForm);
        page->resize(panelForm.size());
        page->IdDonnees = id;
        panelForm.show();
        page->show();
        page->AfficheDonnees();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&panelForm));
    }
    // The live picture's size as the preview writes it, and the timer's next tick.
    void ImageArrive(int32_t largeur, int32_t hauteur)
    {
        page->LargeurImage = largeur;
        page->HauteurImage = hauteur;
        page->TimerInitTimer();
    }
    ParametresPeripherique& Periph(int i) { return Tables().ParametresPeripheriques[std::size_t(i)]; }
    ParametresCamera& Cam(int32_t id = 10) { return Tables().ParametresCameras[std::size_t(ChercheCamera(id))]; }
    QPoint OrigineImage() const { return page->PanelImage->mapToGlobal(QPoint(0, 0)); }

    std::unique_ptr<TDRectangle> rouge;
    std::unique_ptr<TRectangle2> vert;
    TFormPlaques* page = nullptr;
};

} // namespace zr8::test
