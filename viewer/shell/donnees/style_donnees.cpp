#include "viewer/shell/donnees/style_donnees.h"

QColor CouleurWindows(int32_t bgr)
{
    return QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF);
}

void ColoreControle(QWidget* controle, int32_t bgr)
{
    controle->setAutoFillBackground(true);
    QPalette palette = controle->palette();
    palette.setColor(QPalette::Window, CouleurWindows(bgr));
    palette.setColor(QPalette::Base, CouleurWindows(bgr));
    controle->setPalette(palette);
}

QPlainTextEdit* MemoDonnees(QWidget* parent, const char* nom, int32_t fond)
{
    auto* memo = new QPlainTextEdit(parent);
    memo->setObjectName(nom);
    memo->setReadOnly(true);
    memo->setFrameShape(QFrame::NoFrame);
    QFont police("Courier New");
    police.setPointSize(13);
    police.setBold(true);
    memo->setFont(police);
    ColoreControle(memo, fond);
    return memo;
}
