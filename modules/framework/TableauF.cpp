/*
 * Shows a table of positions in a modal dialog, as a grid and as a graph, and copies or saves
 * either. TModeleTableau holds the current table with the headings, cells and row count drawn from
 * it; the grid, the copy and the CSV file read it, while the graph is handed the table separately.
 * A new duration therefore has to reach the model first, then the graph, the list of curves and
 * the verdicts. The limit on the last image changes the model's row count and what is copied or
 * saved as text, without changing the table. The last folder a table was saved in is shared by all
 * the dialogs of a run.
 */
#include "modules/framework/TableauF.h"

#include <QApplication>
#include <QBoxLayout>
#include <QButtonGroup>
#include <QClipboard>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QScrollBar>
#include <QStandardPaths>
#include <QTableView>
#include <algorithm>
#include <utility>

#include "modules/framework/DureeImages.h"
#include "modules/framework/Enregistrement.h"
#include "modules/framework/GraphiqueVitesse.h"
#include "modules/framework/Verdict.h"
#include "platform/Avertissement.h"
#include "platform/FichierEcrit.h"

namespace {

// The folder of the last table saved in this run, offered again for the next
// while it is still there (a USB key may have gone meanwhile).
QString& DernierDossier()
{
    // Returned by reference, so that a successful save can assign the new folder through the call.
    static QString dossier;
    return dossier;
}

QString DossierPropose()
{
    if (!DernierDossier().isEmpty() && QDir(DernierDossier()).exists())
        return DernierDossier();
    // Qt may name a documents folder that does not exist, hence the fall back to the home folder.
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return QDir(documents).exists() ? documents : QDir::homePath();
}

}  // namespace

// Members are initialised in the order the class declares them, whatever the order here: tableau_
// has to come before the headings and cells computed from it, and derniere_, which takes its value
// from its declaration, before lignes_.
TModeleTableau::TModeleTableau(TTableauPositions tableau, QObject* parent)
    : QAbstractTableModel(parent),
      tableau_(std::move(tableau)),
      colonnes_(Colonnes(tableau_)),
      cellules_(CellulesTableau(tableau_)),
      lignes_(NbLignes(tableau_, derniere_))
{
}

// The headings, cells and row count are all computed again between the begin and end of the reset,
// so a view never reads new headings over old cells. The limit on the last image is kept and
// applied to the new table.
void TModeleTableau::Remplace(TTableauPositions tableau)
{
    beginResetModel();
    tableau_ = std::move(tableau);
    colonnes_ = Colonnes(tableau_);
    cellules_ = CellulesTableau(tableau_);
    lignes_ = NbLignes(tableau_, derniere_);
    endResetModel();
}

// Only the number of rows shown changes; the cells stay computed for the whole table. Row i of the
// view is row i of the cells, so the limit cuts off the end and relies on rows in image order.
void TModeleTableau::Limite(int derniereImage)
{
    beginResetModel();
    derniere_ = derniereImage;
    lignes_ = NbLignes(tableau_, derniere_);
    endResetModel();
}

int TModeleTableau::rowCount(const QModelIndex& parent) const
{
    // A valid parent is a cell, and cells have no children in a flat table; Qt asks for this
    // answer of 0.
    return parent.isValid() ? 0 : lignes_;
}

int TModeleTableau::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(colonnes_.size());
}

QVariant TModeleTableau::data(const QModelIndex& index, int role) const
{
    // The bound is lignes_, not the number of cells: rows past the limit still exist in cellules_
    // but are not to be shown.
    if (!index.isValid() || index.row() >= lignes_)
        return {};
    if (role == Qt::TextAlignmentRole)
        return QVariant::fromValue(Qt::Alignment(Qt::AlignRight | Qt::AlignVCenter));
    if (role != Qt::DisplayRole)
        return {};
    const std::vector<std::string>& cellules = cellules_[static_cast<std::size_t>(index.row())];
    const auto colonne = static_cast<std::size_t>(index.column());
    // A row with fewer cells than there are headings shows blanks at its end instead of reading
    // past them.
    return colonne < cellules.size() ? QString::fromStdString(cellules[colonne]) : QString();
}

QVariant TModeleTableau::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    return section >= 0 && section < static_cast<int>(colonnes_.size())
               ? QString::fromStdString(colonnes_[static_cast<std::size_t>(section)])
               : QString();
}

// The model comes first, since the grid and RemplitCourbes read it; then the widgets, their
// starting values, the layouts and last the connections. duree may be null, and the dialog then
// has no duration controls. It is kept as a plain pointer, so what it points to must outlive the
// dialog.
TTableauF::TTableauF(const QString& titre, const std::string& nomFichier, const TTableauPositions& tableau,
                     int imageAffichee, QWidget* parent, const std::vector<TColor>& couleurs,
                     TDureeImages* duree)
    : TDialogue(QStringLiteral("TableauF"), QStringLiteral("Tableau des positions — ") + titre.trimmed(), 400, 420),
      imageAffichee_(imageAffichee),
      duree_(duree),
      nomFichier_(QString::fromStdString(nomFichier))
{
    // Passing the flags again keeps this a window: setParent with the parent alone would clear
    // them and embed the dialog in its parent.
    if (parent)
        setParent(parent, windowFlags());
    modele_ = new TModeleTableau(tableau, this);

    // The origin, the axes and, where it matters, who watches (the wheel: the road or the bicycle).
    const QString note = QString::fromStdString(tableau.Repere);
    RepereLab = new QLabel(note.trimmed(), this);
    RepereLab->setObjectName(QStringLiteral("RepereLab"));
    RepereLab->setWordWrap(true);
    RepereLab->setVisible(!note.isEmpty());

    // Ticked with the module's duration; unticked, the speeds are per interval as the images alone give them.
    QHBoxLayout* ligneDuree = nullptr;
    if (duree_) {
        DureeCheck = new QCheckBox(QStringLiteral("&Durée entre deux images :"), this);
        DureeCheck->setObjectName(QStringLiteral("DureeCheck"));
        DureeCheck->setToolTip(QStringLiteral("Décochée, les vitesses sont données par intervalle entre deux images"));
        DureeSpin = new QDoubleSpinBox(this);
        DureeSpin->setObjectName(QStringLiteral("DureeSpin"));
        DureeSpin->setAccessibleName(QStringLiteral("Durée entre deux images"));
        DureeSpin->setLocale(QLocale(QLocale::French, QLocale::France));
        // The decimals have to be set before the range, because the spin box rounds its bounds to
        // them: with Qt's two by default, 0.001 would become 0.
        DureeSpin->setDecimals(3);
        DureeSpin->setRange(0.001, 10);
        DureeSpin->setSingleStep(0.005);
        DureeSpin->setSuffix(QStringLiteral(" s"));
        // A value of 0 means that no duration is chosen: the box then shows the module's default,
        // greyed, ready for when the check box is ticked.
        DureeSpin->setValue(duree_->Valeur() > 0 ? duree_->Valeur() : duree_->Defaut());
        DureeCheck->setChecked(duree_->Valeur() > 0);
        DureeSpin->setEnabled(DureeCheck->isChecked());
        ligneDuree = new QHBoxLayout;
        ligneDuree->addWidget(DureeCheck);
        ligneDuree->addWidget(DureeSpin);
        ligneDuree->addStretch();
    }

    Grille = new QTableView(this);
    Grille->setObjectName(QStringLiteral("Grille"));
    Grille->setModel(modele_);
    Grille->verticalHeader()->hide();
    Grille->verticalHeader()->setDefaultSectionSize(Grille->fontMetrics().height() + 6);
    Grille->setAlternatingRowColors(true);

    AfficheeRadio = new QRadioButton(QStringLiteral("Jusqu'à l'image &affichée"), this);
    AfficheeRadio->setObjectName(QStringLiteral("AfficheeRadio"));
    ToutesRadio = new QRadioButton(QStringLiteral("&Toutes les images"), this);
    ToutesRadio->setObjectName(QStringLiteral("ToutesRadio"));
    // The whole motion unless asked: a module opens on image 1, whose table would be one row.
    ToutesRadio->setChecked(true);

    CopierBout = new QPushButton(QStringLiteral("&Copier"), this);
    CopierBout->setObjectName(QStringLiteral("CopierBout"));
    CopierBout->setToolTip(QStringLiteral("Copier le tableau pour le coller dans un tableur"));
    EnregistrerBout = new QPushButton(QStringLiteral("&Enregistrer…"), this);
    EnregistrerBout->setObjectName(QStringLiteral("EnregistrerBout"));
    EnregistrerBout->setToolTip(QStringLiteral("Enregistrer le tableau dans un fichier CSV"));
    FermerBout = new QPushButton(QStringLiteral("&Fermer"), this);
    FermerBout->setObjectName(QStringLiteral("FermerBout"));
    FermerBout->setDefault(true);

    Graphique = new TGraphiqueVitesse(tableau, couleurs, this);
    CourbeCombo = new QComboBox(this);
    CourbeCombo->setObjectName(QStringLiteral("CourbeCombo"));
    // Needs modele_ and CourbeCombo to exist already, as it picks the wording of the curves by
    // whether the table has a time.
    RemplitCourbes();
    auto* courbeLab = new QLabel(QStringLiteral("C&ourbe :"), this);
    courbeLab->setBuddy(CourbeCombo);
    VRadio = new QRadioButton(QStringLiteral("&v"), this);
    VRadio->setObjectName(QStringLiteral("VRadio"));
    VxRadio = new QRadioButton(QStringLiteral("v&x"), this);
    VxRadio->setObjectName(QStringLiteral("VxRadio"));
    VyRadio = new QRadioButton(QStringLiteral("v&y"), this);
    VyRadio->setObjectName(QStringLiteral("VyRadio"));
    // Two choices in one window: each its own group.
    auto* groupeImages = new QButtonGroup(this);
    groupeImages->addButton(AfficheeRadio);
    groupeImages->addButton(ToutesRadio);
    auto* groupeComposante = new QButtonGroup(this);
    for (QRadioButton* r : {VRadio, VxRadio, VyRadio})
        groupeComposante->addButton(r);
    VRadio->setChecked(true);
    ToutesRadio->setChecked(true);
    VerdictLab = new QLabel(this);
    VerdictLab->setObjectName(QStringLiteral("VerdictLab"));
    VerdictLab->setTextInteractionFlags(Qt::TextSelectableByMouse);
    CopierGraphiqueBout = new QPushButton(QStringLiteral("Co&pier le graphique"), this);
    CopierGraphiqueBout->setObjectName(QStringLiteral("CopierGraphiqueBout"));
    CopierGraphiqueBout->setToolTip(QStringLiteral("Copier le graphique pour le coller comme une image"));
    EnregistrerGraphiqueBout = new QPushButton(QStringLiteral("En&registrer le graphique…"), this);
    EnregistrerGraphiqueBout->setObjectName(QStringLiteral("EnregistrerGraphiqueBout"));
    EnregistrerGraphiqueBout->setToolTip(QStringLiteral("Enregistrer le graphique dans un fichier PNG"));

    // The components apart only where the point moves along both axes: the
    // projectile and the slope, not the free fall nor the turning points.
    bool bougeX = false, bougeY = false;
    // An axis counts as moving as soon as one row differs from the first. A fall with x constant
    // leaves bougeX false, so the choice of component is not offered; nor is it without a time or
    // with several points.
    if (ATemps(tableau) && tableau.Points.size() == 1)
        for (const TLignePositions& l : tableau.Lignes)
            if (l.Valeurs.size() >= 2) {
                bougeX = bougeX || l.Valeurs[0] != tableau.Lignes.front().Valeurs[0];
                bougeY = bougeY || l.Valeurs[1] != tableau.Lignes.front().Valeurs[1];
            }
    const bool composantes = bougeX && bougeY;

    auto* choix = new QHBoxLayout;
    choix->addWidget(AfficheeRadio);
    choix->addWidget(ToutesRadio);
    choix->addStretch();
    auto* boutons = new QHBoxLayout;
    boutons->addWidget(CopierBout);
    boutons->addWidget(EnregistrerBout);
    boutons->addStretch();
    auto* pageTableau = new QWidget(this);
    auto* colonneTableau = new QVBoxLayout(pageTableau);
    colonneTableau->addWidget(Grille, 1);
    colonneTableau->addLayout(choix);
    colonneTableau->addLayout(boutons);

    // Hidden, the buttons still exist and VRadio stays ticked, so ComposanteClick goes on choosing
    // the norm.
    for (QRadioButton* r : {VRadio, VxRadio, VyRadio})
        r->setVisible(composantes);
    auto* boutonsGraphique = new QHBoxLayout;
    boutonsGraphique->addWidget(CopierGraphiqueBout);
    boutonsGraphique->addWidget(EnregistrerGraphiqueBout);
    boutonsGraphique->addStretch();
    auto* choixCourbe = new QHBoxLayout;
    choixCourbe->addWidget(courbeLab);
    choixCourbe->addWidget(CourbeCombo);
    choixCourbe->addStretch();
    auto* pageGraphique = new QWidget(this);
    auto* colonneGraphique = new QVBoxLayout(pageGraphique);
    colonneGraphique->addLayout(choixCourbe);
    colonneGraphique->addWidget(Graphique, 1);
    // A layout is owned once it is added: the choice is only built where it shows.
    if (composantes) {
        auto* choixComposante = new QHBoxLayout;
        choixComposante->addWidget(VRadio);
        choixComposante->addWidget(VxRadio);
        choixComposante->addWidget(VyRadio);
        choixComposante->addStretch();
        colonneGraphique->addLayout(choixComposante);
    }
    colonneGraphique->addWidget(VerdictLab);
    colonneGraphique->addLayout(boutonsGraphique);

    Onglets = new QTabWidget(this);
    Onglets->setObjectName(QStringLiteral("Onglets"));
    Onglets->addTab(pageTableau, QStringLiteral("Tableau"));
    Onglets->addTab(pageGraphique, QStringLiteral("Graphique"));

    auto* bas = new QHBoxLayout;
    bas->addStretch();
    bas->addWidget(FermerBout);
    auto* colonne = new QVBoxLayout(this);
    colonne->addWidget(RepereLab);
    if (ligneDuree)
        colonne->addLayout(ligneDuree);
    colonne->addWidget(Onglets, 1);
    colonne->addLayout(bas);

    // One button is enough: the two exclude each other, so each change of choice toggles this one.
    connect(AfficheeRadio, &QRadioButton::toggled, this, &TTableauF::ChoixClick);
    // Connected after the starting values are set, so that opening the dialog does not itself
    // count as a change of duration.
    if (duree_) {
        connect(DureeCheck, &QCheckBox::toggled, this, &TTableauF::DureeChange);
        connect(DureeSpin, &QDoubleSpinBox::valueChanged, this, &TTableauF::DureeChange);
    }
    connect(CopierBout, &QPushButton::clicked, this, &TTableauF::CopierBoutClick);
    connect(EnregistrerBout, &QPushButton::clicked, this, &TTableauF::EnregistrerBoutClick);
    connect(FermerBout, &QPushButton::clicked, this, &QDialog::reject);
    connect(CourbeCombo, &QComboBox::currentIndexChanged, this, &TTableauF::CourbeChange);
    // A change toggles two buttons, the one released and the one ticked, so the slot runs twice.
    // It reads the buttons' state and computes everything afresh, so the repeat does no harm.
    for (QRadioButton* r : {VRadio, VxRadio, VyRadio})
        connect(r, &QRadioButton::toggled, this, &TTableauF::ComposanteClick);
    connect(CopierGraphiqueBout, &QPushButton::clicked, this, &TTableauF::CopierGraphiqueBoutClick);
    connect(EnregistrerGraphiqueBout, &QPushButton::clicked, this, &TTableauF::EnregistrerGraphiqueBoutClick);
    // No button has been toggled since the connections were made, so the first verdicts and the
    // graph's component are set by hand.
    ComposanteClick();

    // Wide enough for every column, as dialogs are of a fixed size.
    Grille->resizeColumnsToContents();
    // The width of the columns, the scroll bar, the grid's frame and the margins of both nested
    // layouts, with 8 pixels to spare.
    const int largeur = Grille->horizontalHeader()->length() + Grille->verticalScrollBar()->sizeHint().width() +
                        2 * Grille->frameWidth() + colonne->contentsMargins().left() +
                        colonne->contentsMargins().right() + colonneTableau->contentsMargins().left() +
                        colonneTableau->contentsMargins().right() + 8;
    // A table needing 380 pixels gets 440, and PartageColonnes spreads the excess; one needing
    // 1200 gets 980, and the grid scrolls sideways.
    setFixedSize(std::clamp(largeur, 440, 980), 480);
}

// The columns are shared out here because the grid's viewport has its real width only once the
// dialog is laid out, not in the constructor.
void TTableauF::showEvent(QShowEvent* e)
{
    TDialogue::showEvent(e);
    PartageColonnes();
}

void TTableauF::PartageColonnes()
{
    // The room the columns leave, shared among them.
    Grille->resizeColumnsToContents();
    const int colonnes = modele_->columnCount();
    // Measured once, before any column is widened, so that each gets the same share. The division
    // is whole: 50 pixels over 4 columns add 12 to each and leave 2 unused. Columns already wider
    // than the viewport give a negative rest and keep the width of their contents.
    const int reste = Grille->viewport()->width() - Grille->horizontalHeader()->length();
    for (int c = 0; colonnes > 0 && reste > 0 && c < colonnes; ++c)
        Grille->setColumnWidth(c, Grille->columnWidth(c) + reste / colonnes);
}

QString TTableauF::CheminPropose() const
{
    return QDir(DossierPropose()).filePath(nomFichier_ + QStringLiteral("-positions.csv"));
}

// Affects the grid, the copy and the CSV file, which all go by the model's limit; the graph is not
// told.
void TTableauF::ChoixClick()
{
    modele_->Limite(AfficheeRadio->isChecked() ? imageAffichee_ : ToutesLesImages);
}

// Serves both the check box and the spin box. An unticked box is passed on as 0, the value that
// stands for no duration, while the spin box keeps its figure for the next tick.
void TTableauF::DureeChange()
{
    DureeSpin->setEnabled(DureeCheck->isChecked());
    duree_->Choisit(DureeCheck->isChecked() ? DureeSpin->value() : 0);
    // A table of its own, so replacing the model's does not alter what the graph is given next.
    const TTableauPositions t = duree_->Applique(modele_->Tableau());
    modele_->Remplace(t);
    Graphique->ChoisitTableau(t);
    // Has to follow Remplace, since it asks the model's table whether there is a time.
    RemplitCourbes();
    ComposanteClick();  // the verdicts give the speed in m/s with a time
    // Once the view has laid out its new rows and its scroll bar.
    QMetaObject::invokeMethod(this, &TTableauF::PartageColonnes, Qt::QueuedConnection);
}

// Rewrites the wording of the list and keeps the curve chosen. On the first call the list is empty
// and its index is -1, which max turns into 0, the speed.
void TTableauF::RemplitCourbes()
{
    // In the order of TCourbe; each against the image where there is no time.
    const int courbe = std::max(CourbeCombo->currentIndex(), 0);
    // Clearing the list would otherwise signal an index of -1, which CourbeChange would cast to a
    // TCourbe. As the same index is put back before the signals resume, the graph's curve needs no
    // update.
    const QSignalBlocker bloque(CourbeCombo);
    CourbeCombo->clear();
    if (ATemps(modele_->Tableau()))
        CourbeCombo->addItems({QStringLiteral("v(t) : vitesse"), QStringLiteral("x(t) : abscisse"),
                               QStringLiteral("y(t) : ordonnée"), QStringLiteral("y(x) : trajectoire")});
    else
        CourbeCombo->addItems({QStringLiteral("v : vitesse, image par image"),
                               QStringLiteral("x : abscisse, image par image"),
                               QStringLiteral("y : ordonnée, image par image"), QStringLiteral("y(x) : trajectoire")});
    CourbeCombo->setCurrentIndex(courbe);
}

void TTableauF::CopierBoutClick()
{
    // Uses the model's limit, so the clipboard holds the same rows as the grid.
    QApplication::clipboard()->setText(
        QString::fromStdString(EcritTableau(modele_->Tableau(), TFormatTableau::Tsv, modele_->Derniere())));
}

void TTableauF::EnregistrerBoutClick()
{
    QFileDialog boite(this, QStringLiteral("Enregistrer le tableau des positions"), DossierPropose(),
                      QStringLiteral("Fichiers CSV (*.csv)"));
    boite.setObjectName(QStringLiteral("EnregistrerDialogue"));
    boite.setAcceptMode(QFileDialog::AcceptSave);
    boite.setDefaultSuffix(QStringLiteral("csv"));
    boite.selectFile(CheminPropose());
    const QString chemin = ChoisitNom(boite);
    // An empty name means that no file was chosen: nothing is written and no message is shown.
    if (chemin.isEmpty())
        return;
    QString erreur;
    // The folder is remembered only after a successful write, so one that refused the file is not
    // offered because of that attempt.
    if (EnregistreCSV(chemin, modele_->Tableau(), modele_->Derniere(), &erreur))
        DernierDossier() = QFileInfo(chemin).absolutePath();
    else
        Avertissement(erreur, this);
}

// The list's index is used directly as a TCourbe, so the entries and the enumeration must stay in
// the same order. The component buttons are greyed but not reset: going back to the speed finds
// the earlier choice again.
void TTableauF::CourbeChange()
{
    const auto courbe = static_cast<TCourbe>(CourbeCombo->currentIndex());
    Graphique->ChoisitCourbe(courbe);
    // The components are the speed's.
    for (QRadioButton* r : {VRadio, VxRadio, VyRadio})
        r->setEnabled(courbe == TCourbe::Vitesse);
}

// Brings the graph and the verdicts into line with the buttons and the model's current table. It
// therefore runs after a change of duration as well as after a click.
void TTableauF::ComposanteClick()
{
    // Neither vx nor vy ticked means the norm, which also covers the case where the buttons are
    // hidden.
    const TComposante c = VxRadio->isChecked()   ? TComposante::X
                          : VyRadio->isChecked() ? TComposante::Y
                                                 : TComposante::Norme;
    Graphique->ChoisitComposante(c);
    QStringList lignes;
    const TTableauPositions& t = modele_->Tableau();
    for (std::size_t p = 0; p < t.Points.size(); ++p)
        lignes << QString::fromStdString(PhraseVerdict(t, p, c)) + QLatin1Char('.');
    // The table's own SansMouvement sentence, when there is one, replaces the verdicts of all the
    // points; otherwise there is one line per point.
    VerdictLab->setText(t.SansMouvement.empty() ? lignes.join(QLatin1Char('\n'))
                                                : QString::fromStdString(t.SansMouvement));
}

void TTableauF::CopierGraphiqueBoutClick()
{
    QApplication::clipboard()->setImage(Graphique->Image());
}

void TTableauF::EnregistrerGraphiqueBoutClick()
{
    // Indexed by TCourbe, in the order of the list of curves: the second curve, x, gives a name
    // ending in "-x.png". A new curve needs its suffix here, or the index would run past the
    // array.
    const char* suffixes[] = {"-vitesses.png", "-x.png", "-y.png", "-trajectoire.png"};
    const QString chemin = DemandeFichier(
        this, QStringLiteral("Enregistrer le graphique"), QStandardPaths::PicturesLocation,
        nomFichier_ + QLatin1String(suffixes[static_cast<int>(Graphique->Courbe())]),
        QStringLiteral("Images PNG (*.png)"), QStringLiteral("png"));
    if (chemin.isEmpty())
        return;
    const QImage image = Graphique->Image();
    // The result of save is passed back, so that EcritFichier learns whether the image could be
    // encoded and written.
    EcritFichier(chemin, [&](QIODevice& d) { return image.save(&d, "PNG"); }, this);
}

// For callers with no colours of their own: the empty list selects the overload below.
void MontreTableau(QWidget* parent, const QString& titre, const std::string& nomFichier,
                   const TTableauPositions& tableau, int imageAffichee)
{
    MontreTableau(parent, titre, nomFichier, tableau, imageAffichee, {});
}

// Blocks until the dialog is closed, and the dialog is destroyed on return. The duration comes
// from the parent through DureeDe; a null one simply leaves the duration controls out.
void MontreTableau(QWidget* parent, const QString& titre, const std::string& nomFichier,
                   const TTableauPositions& tableau, int imageAffichee, const std::vector<TColor>& couleurs)
{
    TTableauF fenetre(titre, nomFichier, tableau, imageAffichee, parent, couleurs, DureeDe(parent));
    fenetre.exec();
}

// Returns true once the text is written. On failure it returns false and, if erreur is not null,
// puts the reason there for the caller to show; it opens no message box itself.
bool EnregistreCSV(const QString& chemin, const TTableauPositions& tableau, int derniere, QString* erreur)
{
    const std::string texte = EcritTableau(tableau, TFormatTableau::Csv, derniere);
    QString refus;
    // A write counts as done only if it took as many bytes as the text holds; a partial one is
    // reported as a failure.
    if (EcritParQt(
            chemin, [&](QIODevice& d) { return d.write(texte.data(), static_cast<qint64>(texte.size())) == qint64(texte.size()); },
            refus))
        return true;
    if (erreur)
        *erreur = refus + QStringLiteral("\rLe tableau n'a pas été enregistré.");
    return false;
}
