#pragma once
#include <QWidget>

class TBlocF : public QWidget {
    Q_OBJECT
public:
    TBlocF();

protected:
    void closeEvent(QCloseEvent* e) override;
};

extern TBlocF* BlocF;
