#pragma once
// The table of positions window, shared by every module: the rows up to the
// image shown or all of them, copied for a spreadsheet or saved as a file.
#include <QAbstractTableModel>
#include <QString>
#include <string>
#include <vector>

#include "modules/framework/Positions.h"
#include "platform/Controles.h"
#include "platform/Couleur.h"

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class TDureeImages;
class QLabel;
class QTabWidget;
class TGraphiqueVitesse;
class QPushButton;
class QRadioButton;
class QTableView;

// The rows of a table up to an image, as the writer writes their cells.
class TModeleTableau : public QAbstractTableModel {
    Q_OBJECT
public:
    TModeleTableau(TTableauPositions tableau, QObject* parent);
    void Limite(int derniereImage);
    // The same rows timed otherwise: their columns and cells again.
    void Remplace(TTableauPositions tableau);
    int Derniere() const { return derniere_; }
    const TTableauPositions& Tableau() const { return tableau_; }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    TTableauPositions tableau_;
    std::vector<std::string> colonnes_;
    std::vector<std::vector<std::string>> cellules_;
    int derniere_ = ToutesLesImages;
    int lignes_ = 0;
};

// Modal: while it is up the module stays at the image it was opened on, so
// "Jusqu'à l'image affichée" keeps its meaning.
class TTableauF : public TDialogue {
    Q_OBJECT
public:
    // `titre` is the module's caption; `nomFichier` the first word of the
    // file's default name, "projectile" for "projectile-positions.csv";
    // `couleurs` the trace colour of each point, for the graph; `duree` the
    // module's time between two images where its images have none of their
    // own (the wheel, the disk): the window then offers to change it.
    TTableauF(const QString& titre, const std::string& nomFichier, const TTableauPositions& tableau,
              int imageAffichee, QWidget* parent = nullptr, const std::vector<TColor>& couleurs = {},
              TDureeImages* duree = nullptr);

    QLabel* RepereLab;
    // "Durée entre deux images", unticked for speeds per interval; null
    // where the module times its images itself.
    QCheckBox* DureeCheck = nullptr;
    QDoubleSpinBox* DureeSpin = nullptr;
    QTableView* Grille;
    QRadioButton* AfficheeRadio;
    QRadioButton* ToutesRadio;
    QPushButton* CopierBout;
    QPushButton* EnregistrerBout;
    QPushButton* FermerBout;
    QTabWidget* Onglets;
    // The "Graphique" tab: the curve (v, x or y against the time, or the path
    // y(x)), the speed's component where the motion has two, a verdict a
    // point, and the graph's own copy and file.
    QComboBox* CourbeCombo;
    TGraphiqueVitesse* Graphique;
    QRadioButton* VRadio;
    QRadioButton* VxRadio;
    QRadioButton* VyRadio;
    QLabel* VerdictLab;
    QPushButton* CopierGraphiqueBout;
    QPushButton* EnregistrerGraphiqueBout;

    const TModeleTableau& Modele() const { return *modele_; }
    // The default path the save dialog offers: the documents folder.
    QString CheminPropose() const;

protected:
    void showEvent(QShowEvent* e) override;

private:
    void ChoixClick();
    void DureeChange();
    void RemplitCourbes();  // the curves' names, against the time or the image
    void PartageColonnes();
    void CopierBoutClick();
    void EnregistrerBoutClick();
    void CourbeChange();
    void ComposanteClick();
    void CopierGraphiqueBoutClick();
    void EnregistrerGraphiqueBoutClick();

    TModeleTableau* modele_;
    int imageAffichee_;
    TDureeImages* duree_;
    QString nomFichier_;
};

// Shows the table of a module, modal, above `parent`, until it is closed;
// its graph in the usual colours, or in the points' trace colours.
void MontreTableau(QWidget* parent, const QString& titre, const std::string& nomFichier,
                   const TTableauPositions& tableau, int imageAffichee);
void MontreTableau(QWidget* parent, const QString& titre, const std::string& nomFichier,
                   const TTableauPositions& tableau, int imageAffichee, const std::vector<TColor>& couleurs);

// Writes the rows up to image `derniere` as the CSV file at `chemin`, through
// a temporary file renamed over it: a refused write (a folder that is missing
// or read-only, a full disk) leaves the folder as it was and says why, in
// French, in `erreur`.
bool EnregistreCSV(const QString& chemin, const TTableauPositions& tableau, int derniere, QString* erreur);
