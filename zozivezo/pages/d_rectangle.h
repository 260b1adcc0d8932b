#pragma once
// The zone rectangle picker, created hidden at start and kept for the whole run.
#include <QDialog>

class TDRectangle final : public QDialog {
public:
    explicit TDRectangle(QWidget* parent = nullptr);
};
