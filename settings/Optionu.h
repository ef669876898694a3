#pragma once
#include <QDialog>

class QTabWidget;

// The options dialog: a notebook of three pages, "Générales", "Modules", "Couleurs".
class TOptionF : public QDialog {
    Q_OBJECT
public:
    TOptionF();
    QTabWidget* Classeur;

protected:
    void showEvent(QShowEvent* e) override;
};

extern TOptionF* OptionF;
