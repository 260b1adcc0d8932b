#pragma once
// TFormSkinGen: the look editor, modal, owned by the main window and freed by its caller. It
// keeps its open flag in FichesOuvertes, so that the caption table gives it its texts.
#include <QDialog>

class QLabel;
class QPushButton;

class TFormSkinGen final : public QDialog {
public:
    explicit TFormSkinGen(QWidget* owner);
    ~TFormSkinGen() override;

    QLabel* LabelForm = nullptr;
    QPushButton* ButtonOk = nullptr;
    QPushButton* ButtonCancel = nullptr;
};
