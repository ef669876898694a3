#include "platform/Controles.h"

#include <QAbstractItemView>
#include <QAccessibleWidget>
#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScreen>
#include <QShowEvent>
#include <QWheelEvent>
#include <QWindow>

#include "platform/Cadre.h"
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
    const TGlyphe& image = Glyphe(glyphe);
    if (!image.Icone.isNull()) {
        setIcon(image.Icone);
        setIconSize(image.Taille);
    }
}

void TSpeedButton::SetDown(bool bas)
{
    const QSignalBlocker bloque(this);
    setChecked(bas);
}

void TSpeedButton::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const QPalette& pal = palette();
    const bool enfonce = isDown() || isChecked();
    const QRect r = rect();

    // A two-pixel bevel lit from the top left: outer and inner colours of the top and
    // left sides, then of the bottom and right sides. The lit inner line is the face
    // itself, as on the desktop, since some palettes make Midlight darker than the face.
    const QColor face = pal.color(QPalette::Button);
    const QColor hautOut = pal.color(enfonce ? QPalette::Dark : QPalette::Light);
    const QColor hautIn = enfonce ? pal.color(QPalette::Shadow) : face;
    const QColor basOut = pal.color(enfonce ? QPalette::Light : QPalette::Shadow);
    const QColor basIn = enfonce ? face : pal.color(QPalette::Dark);

    const QRect dedans = r.adjusted(2, 2, -2, -2);
    p.fillRect(dedans, face);
    // A toggle left down shows a dithered, lighter face.
    if (isChecked() && !isDown())
        p.fillRect(dedans, QBrush(pal.color(QPalette::Light), Qt::Dense4Pattern));

    auto cote = [&p](const QRect& b, const QColor& haut, const QColor& bas) {
        p.fillRect(QRect(b.left(), b.bottom(), b.width(), 1), bas);
        p.fillRect(QRect(b.right(), b.top(), 1, b.height()), bas);
        p.fillRect(QRect(b.left(), b.top(), b.width() - 1, 1), haut);
        p.fillRect(QRect(b.left(), b.top(), 1, b.height() - 1), haut);
    };
    cote(r, hautOut, basOut);
    cote(r.adjusted(1, 1, -1, -1), hautIn, basIn);

    const QPixmap glyphe = icon().pixmap(iconSize(), devicePixelRatio(), isEnabled() ? QIcon::Normal : QIcon::Disabled);
    if (glyphe.isNull())
        return;
    const QSize taille = glyphe.deviceIndependentSize().toSize();
    QPoint coin((width() - taille.width()) / 2, (height() - taille.height()) / 2);
    if (enfonce)
        coin += QPoint(1, 1);
    p.drawPixmap(coin, glyphe);
}

namespace {
// Qt names a drop-down list after its current item on Linux, as GTK does,
// whatever name it was given, so a screen reader said " 10 ips" and never
// what it sets. Here the name is the one given (the item without one), the
// item is the value, and the list opens and closes as Qt's own does.
class TListeAccessible : public QAccessibleWidget {
public:
    explicit TListeAccessible(QComboBox* liste) : QAccessibleWidget(liste, QAccessible::ComboBox) {}

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Value)
            return Liste()->currentText();
        const QString texte = QAccessibleWidget::text(t);
        return t == QAccessible::Name && texte.isEmpty() ? Liste()->currentText() : texte;
    }
    // Its items, in the list that drops down.
    int childCount() const override { return 1; }
    QAccessibleInterface* child(int i) const override
    {
        return i == 0 ? QAccessible::queryAccessibleInterface(Liste()->view()) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* enfant) const override
    {
        return enfant && enfant->object() == Liste()->view() ? 0 : -1;
    }
    QAccessible::State state() const override
    {
        QAccessible::State etat = QAccessibleWidget::state();
        etat.expandable = true;
        etat.expanded = Liste()->view()->isVisible();
        etat.collapsed = !etat.expanded;
        return etat;
    }
    QStringList actionNames() const override { return {showMenuAction(), pressAction()}; }
    void doAction(const QString& action) override
    {
        if (action != showMenuAction() && action != pressAction())
            return QAccessibleWidget::doAction(action);
        if (Liste()->view()->isVisible())
            Liste()->hidePopup();
        else
            Liste()->showPopup();
    }

private:
    QComboBox* Liste() const { return static_cast<QComboBox*>(widget()); }
};

QAccessibleInterface* FabriqueListe(const QString& classe, QObject* objet)
{
    if (classe == QLatin1String(TComboBox::staticMetaObject.className()) && objet && objet->isWidgetType())
        return new TListeAccessible(static_cast<QComboBox*>(objet));
    return nullptr;
}
}  // namespace

TComboBox::TComboBox(const QString& nom, QWidget* parent) : QComboBox(parent)
{
    static const bool accessible = (QAccessible::installFactory(FabriqueListe), true);
    Q_UNUSED(accessible);
    setObjectName(nom);
    // The wheel alone must not give it the focus.
    setFocusPolicy(Qt::StrongFocus);
}

void TComboBox::wheelEvent(QWheelEvent* e)
{
    if (hasFocus())
        QComboBox::wheelEvent(e);
    else
        e->ignore();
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
    // A module's colour square, which the trace lock fills with the panel's
    // colour, vanishes into the panel, outline included; the options dialog's
    // rounded swatches keep their outline whatever their colour.
    if (forme_ == Carre && couleur_ == clBtnFace)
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

void TPaintBox::paintEvent(QPaintEvent* e)
{
    zone_ = e->region();
    if (OnPaint)
        OnPaint();
    // As the style shows every control's focus: once the keyboard has moved
    // it in this window, not for a click or the window's first focus.
    if (hasFocus() && window()->testAttribute(Qt::WA_KeyboardFocusChange))
        DessineAnneau();
}

// Over what the owner drew, inside the picture's frame: the picture itself,
// as copied, saved or printed, never holds it. A dotted line of black and
// white pixels shows on any picture (Fusion's own focus frame tints all it
// surrounds). A widget's focus change repaints it whole (QWidget's own focus
// events), which draws or removes the ring.
void TPaintBox::DessineAnneau()
{
    QPainter p(this);
    const QRect r = rect().adjusted(2, 2, -3, -3);
    p.setPen(QPen(Qt::white, 1));
    p.drawRect(r);
    QPen points(Qt::black, 1);
    points.setDashPattern({1.0, 1.0});
    p.setPen(points);
    p.drawRect(r);
}

void TPaintBox::keyPressEvent(QKeyEvent* e)
{
    if (OnKeyDown && OnKeyDown(*e))
        e->accept();
    else
        QWidget::keyPressEvent(e);
}

// The mouse is reported and goes on as before, to the window under the box
// (a click on the about box's picture is a click on the box).
void TPaintBox::mousePressEvent(QMouseEvent* e)
{
    emit MouseDown(e->button(), e->buttons(), e->position().toPoint());
    QWidget::mousePressEvent(e);
}

void TPaintBox::mouseMoveEvent(QMouseEvent* e)
{
    emit MouseMove(e->buttons(), e->position().toPoint());
    QWidget::mouseMoveEvent(e);
}

void TPaintBox::mouseReleaseEvent(QMouseEvent* e)
{
    emit MouseUp(e->button(), e->buttons(), e->position().toPoint());
    QWidget::mouseReleaseEvent(e);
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
    // By the frame its window manager declares for it, the client inside.
    const QMargins m = CadreConnu(forme).value_or(QMargins());
    const QSize taille = forme->size().grownBy(m);
    const QPoint coin(zone.x() + (zone.width() - taille.width()) / 2, zone.y() + (zone.height() - taille.height()) / 2);
    forme->setGeometry(QRect(coin + QPoint(m.left(), m.top()), forme->size()));
}

TDialogue::TDialogue(const QString& nom, const QString& titre, int largeur, int hauteur)
{
    ConcoitForme(this, nom, titre, largeur, hauteur);
    // Neither resized nor maximised: the window manager is told min = max.
    setFixedSize(largeur, hauteur);
}

void TDialogue::showEvent(QShowEvent* e)
{
    if (!e->spontaneous()) {
        // A frame not known yet is asked for: the dialog is centred again by it.
        centreSansCadre_ = !CadreConnu(this);
        if (centreSansCadre_)
            DemandeCadre(this);
        Centre();
        // Transient for its opener rather than for the whole program, so that a
        // window manager minimises them together: the opener, blocked while
        // the dialog is up, is never left on screen without it.
        QWidget* ouvreur = ouvreur_ && ouvreur_->isVisible() ? ouvreur_.data() : QApplication::activeWindow();
        if (windowHandle())
            windowHandle()->setTransientParent(ouvreur && ouvreur != this ? ouvreur->windowHandle() : nullptr);
    }
    QDialog::showEvent(e);
}

// Centred by the frame known now, and again if the window manager frames it
// otherwise once it has it in hand.
void TDialogue::Centre()
{
    CentreEcran(this);
    if (const std::optional<QMargins> m = CadreConnu(this))
        SuitCadre(this, *m, [this](QMargins) { CentreEcran(this); });
}

bool TDialogue::event(QEvent* e)
{
    if (e->type() == EvenementCadre() && centreSansCadre_ && isVisible() && CadreConnu(this)) {
        centreSansCadre_ = false;
        Centre();
    }
    return QDialog::event(e);
}

TEdit::TEdit(const QString& nom, int longueurMax, QWidget* parent) : QLineEdit(parent)
{
    setObjectName(nom);
    setMaxLength(longueurMax);
}

void TEdit::AppliqueSaisie()
{
    // Writing the box (setText) clears the mark that typing sets.
    if (isModified())
        emit Sortie();
}

void TEdit::keyPressEvent(QKeyEvent* e)
{
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        e->accept();
        emit Sortie();
        return;
    }
    QLineEdit::keyPressEvent(e);
}

void TEdit::focusOutEvent(QFocusEvent* e)
{
    QLineEdit::focusOutEvent(e);
    // Leaving the box is the focus going to another control of its window.
    // The box's own menu or another window coming to the front leave it in
    // the box as far as its window is concerned, and a window that closes or
    // is destroyed reads nothing more from its boxes.
    const QWidget* suivant = QApplication::focusWidget();
    if (e->reason() != Qt::PopupFocusReason && suivant && suivant != this && suivant->window() == window())
        emit Sortie();
}

TSpinButton::TSpinButton(const QString& nom, QWidget* parent) : QWidget(parent)
{
    setObjectName(nom);
    auto moitie = [this](const char* nomMoitie, Qt::ArrowType fleche) {
        auto* b = new QToolButton(this);
        b->setObjectName(QLatin1String(nomMoitie));
        b->setArrowType(fleche);
        b->setAutoRepeat(true);
        b->setFocusPolicy(Qt::NoFocus);
        return b;
    };
    haut_ = moitie("Haut", Qt::UpArrow);
    bas_ = moitie("Bas", Qt::DownArrow);
    connect(haut_, &QToolButton::clicked, this, [this] {
        if (boite_)
            boite_->AppliqueSaisie();
        emit UpClick();
    });
    connect(bas_, &QToolButton::clicked, this, [this] {
        if (boite_)
            boite_->AppliqueSaisie();
        emit DownClick();
    });
}

void TSpinButton::SetGrandeur(const QString& grandeur)
{
    setAccessibleName(QStringLiteral("Réglage de ") + grandeur);
    haut_->setAccessibleName(QStringLiteral("Augmenter ") + grandeur);
    bas_->setAccessibleName(QStringLiteral("Diminuer ") + grandeur);
}

void TSpinButton::resizeEvent(QResizeEvent*)
{
    const int moitie = height() / 2;
    haut_->setGeometry(0, 0, width(), moitie);
    bas_->setGeometry(0, moitie, width(), height() - moitie);
}
