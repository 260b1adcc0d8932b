#pragma once
// Stand-ins for the analysis pages: a widget carrying, by their names, the controls the
// preview drawing looks for, and the page data it reads and writes.
#include <QCheckBox>
#include <QLabel>
#include <QRadioButton>
#include <QWidget>
#include <initializer_list>
#include <string_view>

#include "zozivezo/pages/frame/donnees_pages.h"

// "Image…" and "Label…" are pictures and labels, "cb…" check boxes, "rb…" independent radios.
template <class... Donnees>
class PageAnalyse final : public QWidget, public Donnees... {
public:
    PageAnalyse(std::initializer_list<const char*> controles, QSize tailleImage = {200, 100})
    {
        for (const char* nom : controles) {
            const std::string_view n(nom);
            QWidget* controle;
            if (n.starts_with("cb"))
                controle = new QCheckBox(this);
            else if (n.starts_with("rb")) {
                auto* radio = new QRadioButton(this);
                radio->setAutoExclusive(false);
                controle = radio;
            } else
                controle = new QLabel(this);
            controle->setObjectName(nom);
        }
        if (QLabel* image = findChild<QLabel*>("Image"))
            image->resize(tailleImage);
    }
    QLabel* Label(const char* nom) const { return findChild<QLabel*>(nom); }
    void Coche(const char* nom, bool etat) { findChild<QAbstractButton*>(nom)->setChecked(etat); }
    QImage Image(const char* nom = "Image") const { return Label(nom)->pixmap().toImage(); }
};
