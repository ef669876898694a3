/*
 * Pages through the tips, with Settings.TipIndex as the one record of the current position.
 * Opening loads the list and sets the check box from Settings.TipFlag; the two paging buttons move
 * the index and call AfficheAstuce, which corrects it and fills both labels. Closing moves the
 * index on for the next opening, stores the check box and empties the list. The bulb is not stored
 * apart: each paint reads the check box.
 */
#include "accessory/Tipu.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>

#include "platform/Couleurs.h"
#include "platform/Ressources.h"
#include "settings/Settings.h"

TReferenceForme<TTipF> TipF;

namespace {

constexpr TColor JauneBoite = 0xE2FFFF;  // red FF, green FF, blue E2
constexpr TColor GrisBord = 0x808080;

QLabel* Etiquette(const char* nom, QWidget* parent, const QRect& place, int pixels)
{
    auto* l = new QLabel(parent);
    l->setObjectName(QLatin1String(nom));
    l->setGeometry(place);
    l->setFont(Police(QStringLiteral("Arial"), pixels));
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Without this the label would not paint the yellow set in its palette.
    l->setAutoFillBackground(true);
    QPalette p = l->palette();
    p.setColor(QPalette::Window, VersQColor(JauneBoite));
    p.setColor(QPalette::WindowText, Qt::black);
    l->setPalette(p);
    return l;
}

QPushButton* Bouton(const char* nom, const char* texte, QWidget* parent, const QRect& place)
{
    // The captions hold accented letters in UTF-8; the & marks the shortcut letter.
    auto* b = new QPushButton(QString::fromUtf8(texte), parent);
    b->setObjectName(QLatin1String(nom));
    b->setGeometry(place);
    return b;
}

}  // namespace

TTipF::TTipF() : TDialogue(QStringLiteral("TipF"), QStringLiteral(" Astuce du jour"), 328, 173)
{
    setWindowFlag(Qt::WindowStaysOnTopHint);
    tipBox = new TPaintBox(QStringLiteral("tipBox"), this);
    tipBox->setGeometry(14, 8, 300, 107);
    tipBox->OnPaint = [this] { tipBoxPaint(); };
    // Created after tipBox with the same parent, so the labels are stacked above it and its
    // painting does not hide them.
    TipLab = Etiquette("TipLab", this, QRect(23, 35, 281, 70), 11);
    TipLab->setWordWrap(true);
    NumeroLab = Etiquette("NumeroLab", this, QRect(220, 19, 48, 12), 9);
    TipCroix = new QCheckBox(QStringLiteral(" Toujours afficher cette boîte de dialogue au démarrage."), this);
    TipCroix->setObjectName(QStringLiteral("TipCroix"));
    TipCroix->setGeometry(12, 120, 305, 17);
    CloseBout = Bouton("CloseBout", "&Quitter", this, QRect(11, 144, 65, 25));
    PredBout = Bouton("PredBout", "Astuce &précédente", this, QRect(83, 144, 113, 25));
    Nextbout = Bouton("Nextbout", "Astuce &suivante", this, QRect(203, 144, 113, 25));
    // The bulb follows the box at once, whoever ticks it.
    connect(TipCroix, &QCheckBox::toggled, tipBox, qOverload<>(&QWidget::update));
    connect(CloseBout, &QPushButton::clicked, this, &TTipF::CloseBoutClick);
    connect(PredBout, &QPushButton::clicked, this, &TTipF::PredBoutClick);
    connect(Nextbout, &QPushButton::clicked, this, &TTipF::NextboutClick);

    // Loaded once for the life of the dialog, unlike the list, which comes and goes with each
    // opening.
    TipCache = ChargeBitmap(QStringLiteral("TipCache"), RatioBitmap(this));
    RemplaceFond(TipCache, JauneBoite);
}

void TTipF::showEvent(QShowEvent* e)
{
    if (!e->spontaneous())
        FormShow();
    TDialogue::showEvent(e);
}

void TTipF::done(int r)
{
    // On a dialog already closed, FormClose would still copy the check box over Settings.TipFlag.
    if (isVisible())
        FormClose();
    TDialogue::done(r);
}

void TTipF::FormShow()
{
    // The list must be filled before AfficheAstuce, since with an empty one Valide would reset the
    // saved index to 0.
    Astuces_.Liste = ChargeLignes(QStringLiteral("TIPS"));
    TipCroix->setChecked(Settings.TipFlag);
    AfficheAstuce();
    Nextbout->setFocus();
}

void TTipF::FormClose()
{
    // Needs the list, so it precedes the clear: closing on the last of 18 tips, index 17, stores
    // 0.
    if (Astuces_.Nombre() > 0)
        Settings.TipIndex = Astuces_.Suivante(Settings.TipIndex);
    Settings.TipFlag = TipCroix->isChecked();
    Astuces_.Liste.clear();
}

void TTipF::AfficheAstuce()
{
    // The settings file may hold an index the list does not.
    Settings.TipIndex = Astuces_.Valide(Settings.TipIndex);
    const int16_t i = Settings.TipIndex;
    // After Valide the test fails only for an empty list, where index 0 has no tip and the label
    // is left blank.
    TipLab->setText(i < Astuces_.Nombre() ? QString::fromStdString(Astuces_.Liste[std::size_t(i)]) : QString());
    NumeroLab->setText(QString::fromStdString(Astuces_.Numero(i)));
    // The number's text varies in length, so the label is fitted to it each time.
    NumeroLab->adjustSize();
}

void TTipF::NextboutClick()
{
    Settings.TipIndex = Astuces_.Suivante(Settings.TipIndex);
    AfficheAstuce();
}

void TTipF::PredBoutClick()
{
    Settings.TipIndex = Astuces_.Precedente(Settings.TipIndex);
    AfficheAstuce();
}

void TTipF::CloseBoutClick()
{
    close();
}

void TTipF::tipBoxPaint()
{
    TCanvas c(tipBox);
    c.Pen.Color = GrisBord;
    c.Brush.Color = JauneBoite;
    // The same 300 × 107 as the geometry given to tipBox in the constructor.
    c.Rectangle(0, 0, 300, 107);
    DessineAmpoule(c);
    c.Font = Police(QStringLiteral("Arial"), PointsVersPixels(12), true);
    c.TextColor = clBlack;
    c.BkMode = TBkMode::Transparent;
    c.TextOut(26, 5, QStringLiteral("Le saviez vous..."));
}

void TTipF::DessineAmpoule(TCanvas& c)
{
    // Lit: the dialog opens at start-up; unlit: it does not.
    const int x = TipCroix->isChecked() ? 0 : 19;
    // TipCache holds two pictures of 19 × 17 side by side, so x picks one.
    c.CopyRect(QRect(4, 4, 19, 17), TipCache, QRect(x, 0, 19, 17));
}
