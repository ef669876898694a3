/*
 * Writes a looping GIF to a QIODevice, one image at a time. The constructor writes the header and
 * the loop block, Ajoute reduces each image to the box that changed and has Ecrit encode it, and
 * Termine closes the file. A null gif_ means closed or failed: Ajoute and Termine then return
 * false. The device must outlive the object, since even the destructor may still write to it
 * through giflib.
 */
#include "platform/AnimationGif.h"

#include <QHash>
#include <QIODevice>
#include <algorithm>
#include <gif_lib.h>
#include <vector>

namespace {

// giflib compares the count returned with the count it asked for, so a partial write is reported
// as 0, a failure.
int Sortie(GifFileType* gif, const GifByteType* octets, int taille)
{
    // The device keeps its own refusal; giflib only hears that the write failed.
    auto* sortie = static_cast<QIODevice*>(gif->UserData);
    return sortie->write(reinterpret_cast<const char*>(octets), taille) == taille ? taille : 0;
}

// The box where two images of one size differ; empty when they are alike.
QRect Difference(const QImage& a, const QImage& b)
{
    // These starting values lie outside the image, so the first differing row replaces them; haut
    // stays at -1 when no row differs.
    int gauche = a.width(), droite = -1, haut = -1, bas = -1;
    for (int y = 0; y < a.height(); ++y) {
        const auto* la = reinterpret_cast<const QRgb*>(a.constScanLine(y));
        const auto* lb = reinterpret_cast<const QRgb*>(b.constScanLine(y));
        int x0 = 0;
        while (x0 < a.width() && la[x0] == lb[x0])
            ++x0;
        if (x0 == a.width())
            continue;
        int x1 = a.width() - 1;
        // Needs no bound: the pixel at x0 differs, so the scan stops there at the latest.
        while (la[x1] == lb[x1])
            --x1;
        gauche = std::min(gauche, x0);
        droite = std::max(droite, x1);
        if (haut < 0)
            haut = y;
        bas = y;
    }
    return haut < 0 ? QRect() : QRect(QPoint(gauche, haut), QPoint(droite, bas));
}

// A palette of 2, 4 ... 256 entries, as GIF wants, and each pixel's index in it.
struct TIndexee {
    std::vector<GifColorType> Couleurs;
    std::vector<GifByteType> Pixels;
};

// The pictures are flat colours: their own, exactly, when they are 256 at most.
bool ParSesCouleurs(const QImage& image, QRect zone, TIndexee& sortie)
{
    // Maps a colour to its rank in Couleurs; both grow together, so the size before an insertion
    // is the new colour's index.
    QHash<QRgb, GifByteType> index;
    sortie.Pixels.resize(size_t(zone.width()) * zone.height());
    GifByteType* p = sortie.Pixels.data();
    QRgb derniere = 0;
    GifByteType dernierIndex = 0;
    // derniere starts at 0, which is also black once masked; without this flag a black first pixel
    // would never enter the palette.
    bool premiere = true;
    for (int y = zone.top(); y <= zone.bottom(); ++y) {
        const auto* ligne = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = zone.left(); x <= zone.right(); ++x) {
            // The top byte of an RGB32 pixel is no part of its colour; left in, it could count one
            // colour twice.
            const QRgb c = ligne[x] & RGB_MASK;
            if (premiere || c != derniere) {
                auto trouve = index.constFind(c);
                if (trouve == index.constEnd()) {
                    // Tested before inserting, so the last index given is 255 and fits a byte; a
                    // 257th colour gives up.
                    if (index.size() == 256)
                        return false;
                    trouve = index.insert(c, GifByteType(index.size()));
                    sortie.Couleurs.push_back(
                        {GifByteType(qRed(c)), GifByteType(qGreen(c)), GifByteType(qBlue(c))});
                }
                derniere = c;
                dernierIndex = *trouve;
                premiere = false;
            }
            *p++ = dernierIndex;
        }
    }
    return true;
}

// More colours (smoothed text, say): giflib's own median cut.
bool Quantifiee(const QImage& image, QRect zone, TIndexee& sortie)
{
    const size_t n = size_t(zone.width()) * zone.height();
    std::vector<GifByteType> rouge(n), vert(n), bleu(n);
    size_t i = 0;
    for (int y = zone.top(); y <= zone.bottom(); ++y) {
        const auto* ligne = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = zone.left(); x <= zone.right(); ++x, ++i) {
            rouge[i] = GifByteType(qRed(ligne[x]));
            vert[i] = GifByteType(qGreen(ligne[x]));
            bleu[i] = GifByteType(qBlue(ligne[x]));
        }
    }
    // Goes in as the most colours allowed and comes back as the number giflib kept, hence the
    // resize below.
    int taille = 256;
    // ParSesCouleurs may have left a partial palette here when it gave up; assign replaces it
    // entirely.
    sortie.Couleurs.assign(256, {});
    sortie.Pixels.resize(n);
    if (GifQuantizeBuffer(unsigned(zone.width()), unsigned(zone.height()), &taille, rouge.data(), vert.data(),
                          bleu.data(), sortie.Pixels.data(), sortie.Couleurs.data()) != GIF_OK)
        return false;
    sortie.Couleurs.resize(size_t(taille));
    return true;
}

}  // namespace

// The delay is held in 16 bits in the file, hence the upper bound; the lower one keeps a zero
// delay out.
TAnimationGif::TAnimationGif(QIODevice& sortie, QSize taille, int centiemes)
    : taille_(taille), centiemes_(std::clamp(centiemes, 1, 65535))
{
    int erreur = 0;
    gif_ = EGifOpen(&sortie, Sortie, &erreur);
    if (!gif_)
        return;
    // Selects GIF89a, the version that has the extension blocks used for the loop and the delays.
    EGifSetGifVersion(gif_, true);
    // The slide plays in a loop: NETSCAPE2.0, sub-block 1, repeated forever (0).
    static const GifByteType application[] = {'N', 'E', 'T', 'S', 'C', 'A', 'P', 'E', '2', '.', '0'};
    static const GifByteType boucle[] = {1, 0, 0};
    // The screen gets no global palette, as each image brings its own. The calls run in file order
    // and stop at the first failure.
    if (EGifPutScreenDesc(gif_, taille.width(), taille.height(), 8, 0, nullptr) == GIF_ERROR ||
        EGifPutExtensionLeader(gif_, APPLICATION_EXT_FUNC_CODE) == GIF_ERROR ||
        EGifPutExtensionBlock(gif_, sizeof application, application) == GIF_ERROR ||
        EGifPutExtensionBlock(gif_, sizeof boucle, boucle) == GIF_ERROR ||
        EGifPutExtensionTrailer(gif_) == GIF_ERROR) {
        EGifCloseFile(gif_, &erreur);
        gif_ = nullptr;
    }
}

TAnimationGif::~TAnimationGif()
{
    // Reached with an open file when Termine was not called; closing also frees giflib's memory.
    if (gif_) {
        int erreur = 0;
        EGifCloseFile(gif_, &erreur);
    }
}

bool TAnimationGif::Ajoute(const QImage& image)
{
    if (!gif_)
        return false;
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    // Difference reads both images with the first one's dimensions, so a single size must hold
    // throughout.
    if (rgb.size() != taille_)
        return false;
    // After the first image, only the box that changed: the rest stays on the screen.
    QRect zone = precedente_.isNull() ? rgb.rect() : Difference(precedente_, rgb);
    // An image identical to the last still needs a frame to carry its delay, so one pixel is
    // written again.
    if (zone.isEmpty())
        zone = QRect(0, 0, 1, 1);
    precedente_ = rgb;
    if (Ecrit(rgb, zone))
        return true;
    int erreur = 0;
    EGifCloseFile(gif_, &erreur);
    gif_ = nullptr;
    return false;
}

bool TAnimationGif::Ecrit(const QImage& image, QRect zone)
{
    TIndexee indexee;
    // When the first attempt finds too many colours, the second one refills indexee from the
    // start.
    if (!ParSesCouleurs(image, zone, indexee) && !Quantifiee(image, zone, indexee))
        return false;
    // Finds the smallest power of two that holds the colours, at least 2: 5 colours give 3 bits,
    // so 8 entries, the last three black and used by no pixel.
    int bits = 1;
    while ((1 << bits) < int(indexee.Couleurs.size()))
        ++bits;
    indexee.Couleurs.resize(size_t(1) << bits);
    ColorMapObject* palette = GifMakeMapObject(1 << bits, indexee.Couleurs.data());
    if (!palette)
        return false;
    GraphicsControlBlock controle{};
    // Leaves the earlier images on the screen, which the partial boxes rely on.
    controle.DisposalMode = DISPOSE_DO_NOT;
    controle.DelayTime = centiemes_;
    controle.TransparentColor = NO_TRANSPARENT_COLOR;
    GifByteType extension[4];
    const int longueur = EGifGCBToExtension(&controle, extension);
    // The control block applies to the image that follows it, so it must go out before the image's
    // descriptor.
    bool fait = EGifPutExtension(gif_, GRAPHICS_EXT_FUNC_CODE, longueur, extension) != GIF_ERROR &&
                EGifPutImageDesc(gif_, zone.x(), zone.y(), zone.width(), zone.height(), false, palette) != GIF_ERROR;
    for (int y = 0; fait && y < zone.height(); ++y)
        fait = EGifPutLine(gif_, indexee.Pixels.data() + size_t(y) * zone.width(), zone.width()) != GIF_ERROR;
    // Reached on success and failure alike, as the steps above only clear fait instead of
    // returning.
    GifFreeMapObject(palette);
    return fait;
}

bool TAnimationGif::Termine()
{
    if (!gif_)
        return false;
    int erreur = 0;
    const bool fait = EGifCloseFile(gif_, &erreur) == GIF_OK;
    // Cleared even if closing failed, so that the destructor does not close the file a second
    // time.
    gif_ = nullptr;
    return fait;
}
