#pragma once
// The home window: launcher labels, menu bar, status line, background pattern.
#include <QImage>
#include <QMainWindow>
#include <QTimer>
#include <utility>
#include <vector>

#include "app/Affichage.h"
#include "platform/IniFile.h"
#include "settings/Settings.h"

class QAction;
class QLabel;
class QMenu;
class QPushButton;
class TBevel;
class TLabel;
struct TModule;

class TMainF : public QMainWindow {
    Q_OBJECT
public:
    TMainF();
    ~TMainF() override;
    static QFont Police();  // the window's, its menus' and status line's
    static constexpr const char* Section = "MainF";  // its name, and its place's in the settings

    // A module's line of the launcher list, its bullet and its item, built from its row
    // under the names l<n>, b<n> and m<n>.
    struct TLanceur {
        const TModule* Module;
        TLabel* Ligne;
        QLabel* Puce;
        QAction* Item;
    };
    std::vector<TLanceur> Lanceurs;  // in the table's order
    const TLanceur& LanceurDe(const TModule& module) const;
    // The launcher's other labels and their bullets, by their design names.
    TLabel *l5, *l6, *l11, *l12;
    QLabel *b5, *b6, *b11, *b12;
    QLabel *bgris, *brouge, *bbleu;
    TBevel *Bevel1, *Bevel2;
    QWidget* Panel1;
    QLabel *ModeLab, *WarningLab;
    QPushButton* Button1;
    QTimer TipTimer;
    QMenu *Utilise1, *Edition1, *Options1, *Aide1;
    QAction *m5, *CalcMenu, *ClearMenu, *Option1Menu, *Option2Menu, *Option3Menu,
        *ImportMenu, *ExportMenu, *m6, *Aproposde1, *Astucedujour1, *Lisezmoi1;

    // Window state.
    bool PremierAffichage = true;
    // Closed by a signal (a logout): nobody is there to answer a box, so a
    // refused save is said on stderr and the run ends with 1.
    bool FinParSignal = false;
    // Closed to start again (a new display size): the run ends as a close does, then starts anew.
    bool Redemarrage = false;
    void Redemarre();
    QObject* DernierSurvol = nullptr;
    TAffichage Affichage;  // the display check: its text, its verdict, the number of colours
    TEtatFichier EtatOptions{};  // what the start-up found at the settings file's name
    // The background pattern, FOND with its ground in the button face.
    const QImage& Motif();
    // The remembered places of the module windows not built at the first show, as they were then.
    std::vector<std::pair<const TModule*, TPlacement>> PlacesPromises;

    // The labels that show the pointing hand and turn blue under it: the
    // modules' lines, " Autres logiciels de physique ", the options, help and quit.
    std::vector<TLabel*> Actifs() const;

    void l1MouseMove(TLabel* sender);
    void FormMouseMove();
    void l1Click(TLabel* sender);
    void l11Click();
    void OuvreDepuisLanceur(const TModule& module);  // a module's item
    void m5Click();
    void m6Click();
    void Option1MenuClick(QAction* sender);
    void Aproposde1Click();
    void Astucedujour1Click();
    void Lisezmoi1Click();
    void Edition1Click();
    void CalcMenuClick();
    void ClearMenuClick();
    void ImportMenuClick();
    void ExportMenuClick();
    void TipTimerTimer();
    void Button1Click();

    // The display check from the screen; tests give their own mode.
    void VerifieEcran();
    void AfficheEtat();  // fills ModeLab and WarningLab from Affichage

    // A module window built after the first show takes the place promised to it then.
    void PlaceFenetre(QWidget* module);
    // Shows a module window and hides this one.
    void OuvreModule(QWidget* module);

protected:
    void showEvent(QShowEvent* e) override;    // FormShow
    void closeEvent(QCloseEvent* e) override;  // FormClose
    void resizeEvent(QResizeEvent* e) override;  // FormResize

private:
    void FormCreate();
    QImage motif_;
    bool motifCharge_ = false;
    std::vector<QLabel*> nonUtilises_;  // the bullets of the grey lines
    void FormPaint(QWidget* surface);
    friend class TSurface;
};

extern TMainF* MainF;
