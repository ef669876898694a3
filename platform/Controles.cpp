#include "platform/Controles.h"

#include <QMouseEvent>
#include <QShowEvent>
#include <QPainter>
#include <QScreen>

#include "platform/Couleurs.h"
#include "platform/Ressources.h"

TLabel::TLabel(const QString& texte, QWidget* parent) : QLabel(texte, parent)
{
    setAttribute(Qt::WA_TranslucentBackground);
    SetCouleur(0);
}

void TLabel::SetCouleur(TColor couleur)
{
    couleur_ = couleur;
    QPalette p = palette();
    p.setColor(QPalette::WindowText, VersQColor(couleur));
    setPalette(p);
}

void TLabel::mousePressEvent(QMouseEvent* e)
{
    if (e->button() == Qt::LeftButton)
        appuye_ = true;
    QLabel::mousePressEvent(e);
}

void TLabel::mouseReleaseEvent(QMouseEvent* e)
{
    const bool clic = appuye_ && e->button() == Qt::LeftButton && rect().contains(e->position().toPoint());
    appuye_ = false;
    QLabel::mouseReleaseEvent(e);
    if (clic)
        emit Click();
}

void TLabel::mouseMoveEvent(QMouseEvent* e)
{
    emit MouseMove();
    e->accept();
}

TSpeedButton::TSpeedButton(const QString& nom, const QString& glyphe, QWidget* parent, bool bascule)
    : QToolButton(parent)
{
    setObjectName(nom);
    setAutoRaise(false);
    setFocusPolicy(Qt::NoFocus);
    setCheckable(bascule);
    const QImage image = ChargeBitmap(QStringLiteral("glyphes/") + glyphe);
    if (!image.isNull()) {
        setIcon(QIcon(QPixmap::fromImage(image)));
        setIconSize(image.size());
    }
}

void TSpeedButton::SetDown(bool bas)
{
    const QSignalBlocker bloque(this);
    setChecked(bas);
}

TBevel::TBevel(const QString& nom, Forme forme, bool sureleve, QWidget* parent) : QFrame(parent)
{
    setObjectName(nom);
    setFrameShape(forme == LigneHaut ? QFrame::HLine : QFrame::VLine);
    setFrameShadow(sureleve ? QFrame::Raised : QFrame::Sunken);
}

TShape::TShape(const QString& nom, Forme forme, QWidget* parent) : QWidget(parent), forme_(forme)
{
    setObjectName(nom);
}

void TShape::SetCouleur(TColor couleur)
{
    couleur_ = couleur;
    update();
}

void TShape::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    // A square in the panel's own colour vanishes into it, outline included.
    if (couleur_ == clBtnFace)
        p.setPen(Qt::NoPen);
    else
        p.setPen(QColor(Qt::black));
    p.setBrush(VersQColor(couleur_));
    if (forme_ == Carre) {
        const int cote = qMin(width(), height());
        p.drawRect(QRect((width() - cote) / 2, (height() - cote) / 2, cote - 1, cote - 1));
    } else {
        p.drawRoundedRect(rect().adjusted(0, 0, -1, -1), 3, 3);
    }
}

TPaintBox::TPaintBox(const QString& nom, QWidget* parent) : QWidget(parent)
{
    setObjectName(nom);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void TPaintBox::paintEvent(QPaintEvent*)
{
    if (OnPaint)
        OnPaint();
}

void ConcoitForme(QWidget* forme, const QString& nom, const QString& titre, int largeur, int hauteur)
{
    forme->setObjectName(nom);
    forme->setWindowTitle(titre);
    forme->setFont(Police(QStringLiteral("Arial"), 11));
    forme->setWindowIcon(IconeProgramme());
    forme->resize(largeur, hauteur);
}

void CentreEcran(QWidget* forme)
{
    const QScreen* ecran = forme->screen();
    if (!ecran)
        return;
    const QRect zone = ecran->availableGeometry();
    const QSize taille = forme->frameGeometry().size();
    forme->move(zone.x() + (zone.width() - taille.width()) / 2, zone.y() + (zone.height() - taille.height()) / 2);
}

TDialogue::TDialogue(const QString& nom, const QString& titre, int largeur, int hauteur)
{
    ConcoitForme(this, nom, titre, largeur, hauteur);
}

void TDialogue::showEvent(QShowEvent* e)
{
    if (!e->spontaneous())
        CentreEcran(this);
    QDialog::showEvent(e);
}
