#pragma once
#include <QDialog>

class TAboutF : public QDialog {
    Q_OBJECT
public:
    TAboutF();

protected:
    void showEvent(QShowEvent* e) override;
};

extern TAboutF* AboutF;
