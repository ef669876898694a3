/*
 * Runs the about box from opening to closing. Each opening loads the text and composes the bezel
 * once in DecorBmp; then every 30 ms a tick advances Animation_ and redraws the whole frame in
 * EcranBmp, which the paint handler only copies to Affiche. The order in FormShow matters: the
 * text must be loaded and EcranBmp made before the lines are measured, and lh_ known before the
 * first frame. Closing stops the timer and lets the text and bitmaps go.
 */
#include "accessory/AboutU.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QShowEvent>
#include <algorithm>

#include "accessory/Plume.h"
#include "platform/Couleurs.h"
#include "platform/Ressources.h"
#include "settings/Settings.h"

TReferenceForme<TAboutF> AboutF;

namespace {

constexpr TColor Bleu = RGBCouleur(0, 0x80, 0x80);  // the screen's teal
constexpr TColor Vert = RGBCouleur(0, 0xFF, 0);
constexpr TColor Gris = RGBCouleur(0x80, 0x80, 0x80);
constexpr TColor Blanc = RGBCouleur(0xFF, 0xFF, 0xFF);

// Fills with the brush every pixel of the bitmap where `dedans` holds, a row's run at a time.
template <typename F>
void RemplitOu(TCanvas& c, int largeur, int hauteur, F dedans)
{
    for (int y = 0; y < hauteur; ++y)
        for (int x = 0; x < largeur;) {
            // x moves only in the body: if pixels 3 to 6 of a row match, they become one rectangle
            // at 3, 4 wide.
            if (!dedans(x, y)) {
                ++x;
                continue;
            }
            const int debut = x;
            while (x < largeur && dedans(x, y))
                ++x;
            c.FillRect(QRect(debut, y, x - debut, 1));
        }
}

}  // namespace

TAboutF::TAboutF() : TDialogue(QStringLiteral("AboutF"), QStringLiteral(" A propos de Kinovex..."), 393, 258)
{
    Affiche = new TPaintBox(QStringLiteral("Affiche"), this);
    Affiche->setGeometry(6, 3, 382, 248);
    Affiche->OnPaint = [this] {
        TCanvas c(Affiche);
        c.Draw(0, 0, EcranBmp);
    };
    Temps.setTimerType(Qt::PreciseTimer);
    Temps.setInterval(30);
    connect(&Temps, &QTimer::timeout, this, &TAboutF::TempsTimer);
}

QFont TAboutF::PoliceEcran() const
{
    // Liberation Mono has the metrics of the terminal's Courier New.
    QFont police = Police(QStringLiteral("Liberation Mono"), PointsVersPixels(8));
    police.setFamilies({QStringLiteral("Liberation Mono"), QStringLiteral("Courier New")});
    police.setStyleHint(QFont::TypeWriter);
    police.setFixedPitch(true);
    return police;
}

void TAboutF::showEvent(QShowEvent* e)
{
    // Spontaneous show events come from the window system, as when a minimised window returns;
    // they must not restart the text.
    if (!e->spontaneous())
        FormShow();
    TDialogue::showEvent(e);
}

void TAboutF::done(int r)
{
    // Tested before the base class closes the box, while isVisible still tells an open box from a
    // closed one.
    if (isVisible())
        FormClose();
    TDialogue::done(r);
}

void TAboutF::FormShow()
{
    ChargeAbout();
    PrepareDecor();
    // The widest line centred on the screen, every line from its left edge;
    // the first, empty, is not measured.
    const int w = TailleLogique(EcranBmp).width();
    // Starts at the full width and keeps the smallest margin, that of the widest line: for w = 382
    // and a line of 250, (382 - 250 - 32) / 2 + 16 = 66.
    XTexte_ = w;
    {
        TCanvas c(&EcranBmp);
        c.Font = PoliceEcran();
        lh_ = c.TextHeight(QStringLiteral("|"));
        const auto& lignes = Animation_.Lignes();
        for (std::size_t i = 1; i < lignes.size(); ++i)
            XTexte_ = std::min(XTexte_, (w - c.TextWidth(QString::fromStdString(lignes[i])) - 32) / 2 + 16);
    }
    Animation_.Demarre();
    DessineAbout();
    Temps.start();
}

void TAboutF::FormClose()
{
    // Stopped first, so that no tick comes for a text and bitmaps already dropped.
    Temps.stop();
    Animation_ = TAnimationAbout();
    EcranBmp = TBitmap();
    DecorBmp = TBitmap();
    LogoBmp = TBitmap();
}

void TAboutF::ChargeAbout()
{
    std::vector<std::string> lignes = ChargeLignes(QStringLiteral("ABOUT"));
    CompteMinutes();
    // The text needs at least 13 entries to receive the usage line; a shorter one is shown
    // unchanged.
    if (lignes.size() > IndexUsage)
        lignes[IndexUsage] = LigneUsage(Settings.Minutes);
    Animation_ = TAnimationAbout(std::move(lignes));
}

void TAboutF::PrepareDecor()
{
    const int ratio = RatioBitmap(this);
    LogoBmp = ChargeBitmap(QStringLiteral("LogoB"), ratio);
    RemplaceFond(LogoBmp, Bleu);
    const int w = Affiche->width();
    const int h = Affiche->height();
    EcranBmp = NouveauBitmap(w, h, ratio);
    DecorBmp = NouveauBitmap(w, h, ratio);
    TBitmap masque = NouveauBitmap(w, h, ratio);
    const TRectangleArrondi dehors{0, 0, w, h, 10, 10};
    const TRectangleArrondi dedans{6, 6, w - 6, h - 6, 15, 15};

    // White only in the band between the two rounded outlines.
    {
        TCanvas c(&masque);
        c.Brush.Color = clBlack;
        c.FillRect(QRect(0, 0, w, h));
        c.Brush.Color = Blanc;
        RemplitOu(c, w, h, [&](int x, int y) {
            return dehors.Contient(x, y) && !dehors.Contour(x, y) && !dedans.Contient(x, y);
        });
    }
    TCanvas c(&DecorBmp);
    c.Brush.Color = clBtnFace;
    c.FillRect(QRect(0, 0, w, h));
    // Shadowed on the top left, lit on the bottom right, round the screen.
    c.Brush.Color = Gris;
    RemplitOu(c, w, h, [&](int x, int y) { return DansTriangle(x, y, 6, 6, w - 6, h - 6); });
    c.Pen.Color = clBlack;
    c.Brush.Color = Bleu;
    c.Rectangle(15, 12, w - 14, h - 12);
    // SrcPaint combines by OR: the mask's black leaves the decor as it is, its white takes over in
    // the band.
    c.CopyRect(QRect(0, 0, w, h), masque, QRect(0, 0, w, h), TCopyMode::SrcPaint);
    // The outlines come after the grey triangle, which would cover part of the inner one.
    c.Brush.Color = clBlack;
    RemplitOu(c, w, h, [&](int x, int y) { return dehors.Contour(x, y) || dedans.Contour(x, y); });
}

void TAboutF::DessineAbout()
{
    if (EcranBmp.isNull())
        return;
    TCanvas c(&EcranBmp);
    // Wipes the previous frame, letters and logo included.
    c.Draw(0, 0, DecorBmp);
    if (Animation_.Premier < 10) {
        // The logo shows between the letters, rising as the text scrolls.
        c.BkMode = TBkMode::Transparent;
        const QSize logo = TailleLogique(LogoBmp);
        // Only the bottom v rows are copied, to a fixed top: with a logo of 100 and lh_ of 14,
        // three scrolled lines leave v = 58, read from row 42.
        const int v = Animation_.RangsLogo(lh_, logo.height());
        if (v > 0)
            c.CopyRect(QRect(19, 14, logo.width(), v), LogoBmp, QRect(0, logo.height() - v, logo.width(), v));
    } else {
        c.BkMode = TBkMode::Opaque;
        c.BkColor = Bleu;
    }
    // Comes before Ecran, so that a finished entry gives way to the next within the same frame.
    Animation_.Avance(lh_, TailleLogique(EcranBmp).height());
    c.Font = PoliceEcran();
    c.TextColor = Vert;
    int y = 16;
    for (const std::string& ligne : Animation_.Ecran()) {
        c.TextOut(XTexte_, y, QString::fromStdString(ligne));
        y += lh_;
    }
    Affiche->update();
}

void TAboutF::TempsTimer()
{
    Animation_.Tic();
    DessineAbout();
}

void TAboutF::keyPressEvent(QKeyEvent* e)
{
    if (e->key() == Qt::Key_Control) {
        // The thanks window comes up above; the typing goes on behind it.
        if (PlumeF)
            PlumeF->exec();
        return;
    }
    close();
}

void TAboutF::mousePressEvent(QMouseEvent* e)
{
    appuye_ = true;
    e->accept();
}

void TAboutF::mouseReleaseEvent(QMouseEvent* e)
{
    // The press must have come here too and the pointer still be inside; dragging out before
    // letting go cancels the click.
    if (appuye_ && rect().contains(e->position().toPoint()))
        close();
    appuye_ = false;
}
