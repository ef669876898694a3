#pragma once
#include <QDialog>

class TTipF : public QDialog {
    Q_OBJECT
public:
    TTipF();

protected:
    void showEvent(QShowEvent* e) override;
};

extern TTipF* TipF;
