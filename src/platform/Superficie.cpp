/*
 * Draws shapes, text, copies and flood fills straight into the 32-bit rows of an image, and shows
 * that image in a widget that turns Qt input into plain numbers. Lines, boxes, circles and arcs
 * end in PonPunto or Tramo, which do the clipping; text goes through QPainter, while copies and
 * fills work on whole rows after their own bounds checks. Circles come from row spans of a disc,
 * and an arc is a circle drawn on a scratch surface and filtered by angle. The widget brings its
 * surface to its own size before handing it out or painting, so drawing and display share one
 * pixel grid.
 */
#include "platform/Superficie.h"

#include <QFontMetrics>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <vector>

#include "platform/TextoQt.h"

namespace {

// Lines of a text, split at CR LF or a lone LF (a lone CR is kept as a character).
std::vector<std::string> Lineas(const std::string& texto) {
    // Starting with one empty line makes an empty text count as one line, and gives back()
    // something to append to. A break at the end opens a last empty line: "a\r\nb\n" gives "a",
    // "b" and "".
    std::vector<std::string> lineas(1);
    for (size_t i = 0; i < texto.size(); ++i) {
        char c = texto[i];
        if (c == '\r' && i + 1 < texto.size() && texto[i + 1] == '\n') {
            lineas.emplace_back();
            ++i;
        } else if (c == '\n') {
            lineas.emplace_back();
        } else {
            lineas.back() += c;
        }
    }
    return lineas;
}

// Span [desde, hasta] of the pixels of one row inside a disc; desde > hasta when the row
// misses it.
struct Franja {
    // The defaults 1 and 0 already form an empty span, so returning {} means that the row misses
    // the disc.
    int desde = 1;
    int hasta = 0;
    bool Vacio() const { return desde > hasta; }
};

// A tiny tolerance so that pixels exactly on the circle are told from those inside it
// despite the rounding of the square root.
constexpr double kHolgura = 1e-9;

// The pixels of row y whose centres lie strictly inside the circle. A pixel exactly on it
// is left out: kept, it would stand alone at the top, bottom and sides of every circle
// with a whole radius, a nub the shape should not have.
Franja TramoDeDisco(double cx, double cy, double r, int y) {
    double dy = y - cy;
    double resto = r * r - dy * dy;
    if (resto <= kHolgura) return {};
    double h = std::sqrt(resto);
    // With cx = 10, r = 5 and y = cy, h is 5 and the span is 6 to 14: columns 5 and 15 lie on the
    // circle and drop out. A small disc between pixel centres can still give an empty span here:
    // cx = 0.5 and h = 0.3 give 1 to 0.
    return {static_cast<int>(std::floor(cx - h + kHolgura)) + 1,
            static_cast<int>(std::ceil(cx + h - kHolgura)) - 1};
}

double AnguloNormalizado(double a) {
    constexpr double vuelta = 2 * std::numbers::pi;
    // fmod keeps the sign of its argument, so a negative angle needs one turn added: -π/2 becomes
    // 3π/2. A whole turn comes back as 0.
    a = std::fmod(a, vuelta);
    return a < 0 ? a + vuelta : a;
}

int BotonDe(Qt::MouseButton boton) {
    switch (boton) {
        case Qt::LeftButton:
            return AreaDibujo::kBotonIzquierdo;
        case Qt::RightButton:
            return AreaDibujo::kBotonDerecho;
        case Qt::MiddleButton:
            return AreaDibujo::kBotonCentral;
        default:
            // Buttons other than these three are still reported by the mouse handlers, with the
            // number 0.
            return 0;
    }
}

// Unlike BotonDe, this combines all the buttons held: left and right together give 1 | 2 = 3.
int BotonesDe(Qt::MouseButtons botones) {
    int b = 0;
    if (botones & Qt::LeftButton) b |= AreaDibujo::kBotonIzquierdo;
    if (botones & Qt::RightButton) b |= AreaDibujo::kBotonDerecho;
    if (botones & Qt::MiddleButton) b |= AreaDibujo::kBotonCentral;
    return b;
}

int ShiftDe(Qt::KeyboardModifiers m) {
    int s = 0;
    if (m & Qt::ShiftModifier) s |= AreaDibujo::kMayusculas;
    if (m & Qt::ControlModifier) s |= AreaDibujo::kControl;
    if (m & Qt::AltModifier) s |= AreaDibujo::kAlt;
    return s;
}

}  // namespace

// ---- Superficie ---------------------------------------------------------------------------

Superficie::Superficie(int ancho, int alto, ColorWin fondo) : fondo_(fondo) {
    Redimensiona(ancho, alto);
}

void Superficie::Redimensiona(int ancho, int alto) {
    ancho = std::max(0, ancho);
    alto = std::max(0, alto);
    // Lienzo calls this at every use, so an unchanged size must cost nothing and leave the pixels
    // alone.
    if (ancho == Ancho() && alto == Alto() && !imagen_.isNull()) return;
    QImage nueva(ancho, alto, QImage::Format_RGB32);
    // A new QImage holds undefined pixels, so it is filled before the old part is copied over it.
    // Pixels cut off by shrinking are gone: growing again shows the background colour in their
    // place.
    nueva.fill(QRgbDe(fondo_));
    if (!imagen_.isNull()) {
        int w = std::min(ancho, Ancho());
        int h = std::min(alto, Alto());
        for (int y = 0; y < h; ++y)
            std::copy_n(reinterpret_cast<const QRgb*>(imagen_.constScanLine(y)), w,
                        reinterpret_cast<QRgb*>(nueva.scanLine(y)));
    }
    imagen_ = std::move(nueva);
}

// The stored picture keeps the size it has now, whatever Redimensiona does later; Borra copes with
// the difference. Calling this on an empty picture leaves no background picture.
void Superficie::FijaFondo() { fondoImagen_ = imagen_.copy(); }

void Superficie::QuitaFondo() { fondoImagen_ = QImage(); }

void Superficie::Borra() {
    // The colour goes down first because the background picture may be smaller. With a picture 100
    // wide and a background 60 wide, columns 60 to 99 keep the colour.
    imagen_.fill(QRgbDe(fondo_));
    if (fondoImagen_.isNull()) return;
    int w = std::min(Ancho(), fondoImagen_.width());
    int h = std::min(Alto(), fondoImagen_.height());
    for (int y = 0; y < h; ++y)
        std::copy_n(reinterpret_cast<const QRgb*>(fondoImagen_.constScanLine(y)), w,
                    reinterpret_cast<QRgb*>(imagen_.scanLine(y)));
}

void Superficie::Pinta(ColorWin color) {
    if (!imagen_.isNull()) imagen_.fill(QRgbDe(color));
}

ColorWin Superficie::Punto(int x, int y) const {
    // On an empty picture the width and height are 0, so this test also keeps the row access below
    // from touching a null image. The fills rely on this answer to reject seeds outside.
    if (x < 0 || y < 0 || x >= Ancho() || y >= Alto()) return kColorInvalido;
    return ColorWinDe(reinterpret_cast<const QRgb*>(imagen_.constScanLine(y))[x]);
}

void Superficie::PonPunto(int x, int y, ColorWin color) {
    if (x < 0 || y < 0 || x >= Ancho() || y >= Alto()) return;
    reinterpret_cast<QRgb*>(imagen_.scanLine(y))[x] = QRgbDe(color);
}

void Superficie::Tramo(int y, int x1, int x2, QRgb pixel) {
    if (y < 0 || y >= Alto()) return;
    x1 = std::max(x1, 0);
    // Both ends are inclusive, hence the last column here and the + 1 in the fill. A span wholly
    // to the left, -5 to -1, becomes 0 to -1 and is dropped by the next test.
    x2 = std::min(x2, Ancho() - 1);
    if (x1 > x2) return;
    QRgb* fila = reinterpret_cast<QRgb*>(imagen_.scanLine(y));
    std::fill(fila + x1, fila + x2 + 1, pixel);
}

void Superficie::Linea(int x1, int y1, int x2, int y2, ColorWin color) {
    // Bresenham: one pixel per step of the longer axis, so the line is 8-connected.
    int dx = std::abs(x2 - x1), dy = std::abs(y2 - y1);
    int sx = x1 < x2 ? 1 : -1, sy = y1 < y2 ? 1 : -1;
    // The error term weighs steps in x against steps in y. From (0, 0) to (3, 1) it starts at 3 -
    // 1 = 2 and the pixels drawn are (0, 0), (1, 0) and (2, 1); the loop stops on reaching (3, 1).
    int error = dx - dy;
    int x = x1, y = y1;
    while (x != x2 || y != y2) {
        PonPunto(x, y, color);
        // Both tests must use the value from before either step; a diagonal move is the case where
        // both hold.
        int doble = 2 * error;
        if (doble > -dy) {
            error -= dy;
            x += sx;
        }
        if (doble < dx) {
            error += dx;
            y += sy;
        }
    }
}

void Superficie::Caja(int x1, int y1, int x2, int y2, ColorWin borde) {
    if (x1 > x2) std::swap(x1, x2);
    if (y1 > y2) std::swap(y1, y2);
    QRgb p = QRgbDe(borde);
    Tramo(y1, x1, x2, p);
    Tramo(y2, x1, x2, p);
    // The rows above already drew the corners, so the sides run only between them. A box one row
    // high skips this loop.
    for (int y = y1 + 1; y < y2; ++y) {
        PonPunto(x1, y, borde);
        PonPunto(x2, y, borde);
    }
}

void Superficie::CajaLlena(int x1, int y1, int x2, int y2, ColorWin borde, ColorWin relleno) {
    if (x1 > x2) std::swap(x1, x2);
    if (y1 > y2) std::swap(y1, y2);
    QRgb p = QRgbDe(relleno);
    // Only the inside is filled, and the loop is cut to the picture so that a huge box costs no
    // more than the visible rows. Corners (2, 2) and (5, 4) fill row 3, columns 3 to 4; a box two
    // pixels wide has no inside and Tramo draws nothing.
    for (int y = std::max(y1 + 1, 0); y < y2 && y < Alto(); ++y) Tramo(y, x1 + 1, x2 - 1, p);
    Caja(x1, y1, x2, y2, borde);
}

// Goes row by row, comparing each row's disc span with those of the rows above and below. The
// filling is painted first so that the outline overwrites it. A radius of 0 passes the first test,
// but every row then comes out empty.
void Superficie::DibujaCirculo(double cx, double cy, double r, bool relleno, ColorWin borde,
                               ColorWin colorRelleno) {
    if (r < 0 || imagen_.isNull()) return;
    int arriba = static_cast<int>(std::floor(cy - r));
    int abajo = static_cast<int>(std::ceil(cy + r));
    QRgb pBorde = QRgbDe(borde), pRelleno = QRgbDe(colorRelleno);
    for (int y = arriba; y <= abajo; ++y) {
        Franja fila = TramoDeDisco(cx, cy, r, y);
        if (fila.Vacio()) continue;
        Franja sobre = TramoDeDisco(cx, cy, r, y - 1);
        Franja bajo = TramoDeDisco(cx, cy, r, y + 1);
        if (relleno) Tramo(y, fila.desde, fila.hasta, pRelleno);
        // The first and last rows of the disc have nothing beyond them, so all their pixels belong
        // to the outline.
        if (sobre.Vacio() || bajo.Vacio()) {
            Tramo(y, fila.desde, fila.hasta, pBorde);
            continue;
        }
        // A pixel is on the outline when its neighbour above or below is outside the disc,
        // or it ends its own row.
        int izquierda = std::max(sobre.desde, bajo.desde);
        // Columns izquierda to derecha are inside the disc in both neighbouring rows. For r = 5
        // around (0, 0), row 3 spans -3 to 3 and its neighbours -4 to 4 and -2 to 2, so the common
        // part is -2 to 2 and the outline gets -3 and 3.
        int derecha = std::min(sobre.hasta, bajo.hasta);
        // The clamps keep each piece inside the row and at least one pixel long. In row 0 of that
        // circle the neighbours also start at -4, izquierda - 1 is -5, and max brings it back to
        // the row's end pixel -4.
        Tramo(y, fila.desde, std::min(fila.hasta, std::max(fila.desde, izquierda - 1)), pBorde);
        Tramo(y, std::max(fila.desde, std::min(fila.hasta, derecha + 1)), fila.hasta, pBorde);
    }
}

void Superficie::Circulo(double cx, double cy, double r, ColorWin borde) {
    DibujaCirculo(cx, cy, r, false, borde, borde);
}

void Superficie::CirculoLleno(double cx, double cy, double r, ColorWin borde, ColorWin relleno) {
    DibujaCirculo(cx, cy, r, true, borde, relleno);
}

void Superficie::Arco(double cx, double cy, double r, double desde, double hasta, ColorWin color) {
    if (r < 0 || imagen_.isNull()) return;
    // Draw the whole outline on a scratch surface of the circle's size, then keep the
    // pixels whose angle lies on the arc: the arc is then exactly a part of Circulo.
    int x0 = static_cast<int>(std::floor(cx - r)) - 1;
    // The offsets are whole numbers, so the shifted centre keeps its fraction and the ring has the
    // same pixels as in place. With cy = 10 and r = 5, y0 is 4 and lado 13, covering rows 4 to 16
    // with a margin all round.
    int y0 = static_cast<int>(std::floor(cy - r)) - 1;
    int lado = static_cast<int>(std::ceil(2 * r)) + 3;
    Superficie anillo(lado, lado, kNegro);
    anillo.Circulo(cx - x0, cy - y0, r, kBlanco);
    double a = AnguloNormalizado(desde), b = AnguloNormalizado(hasta);
    for (int y = 0; y < lado; ++y)
        for (int x = 0; x < lado; ++x) {
            if (anillo.Punto(x, y) != kBlanco) continue;
            double px = x0 + x - cx, py = y0 + y - cy;
            // The centre pixel has no direction, so no angle could place it on the arc.
            if (px == 0 && py == 0) continue;
            // Rows grow downwards while angles grow anticlockwise, hence -py: a pixel straight
            // above the centre gets π/2.
            double t = AnguloNormalizado(std::atan2(-py, px));
            // When a > b the arc passes through angle 0. From 3π/2 to π/2 it takes angles from
            // 3π/2 up or up to π/2, the right half of the circle.
            bool dentro = a <= b ? (t >= a && t <= b) : (t >= a || t <= b);
            if (dentro) PonPunto(x0 + x, y0 + y, color);
        }
}

void Superficie::PonFuente(const Fuente& fuente) { fuente_ = fuente; }

int Superficie::AnchoTexto(const std::string& texto) const {
    QFontMetrics m(QFontDe(fuente_));
    int ancho = 0;
    for (const std::string& l : Lineas(texto))
        ancho = std::max(ancho, m.horizontalAdvance(QTextoDe(l)));
    return ancho;
}

int Superficie::AltoTexto(const std::string& texto) const {
    QFontMetrics m(QFontDe(fuente_));
    // Leading is left out, as in EscribeTexto, so the measured height matches the rows used there.
    return static_cast<int>(Lineas(texto).size()) * (m.ascent() + m.descent());
}

void Superficie::EscribeTexto(int x, int y, const std::string& texto, ColorWin color, bool opaco,
                              ColorWin fondo) {
    if (imagen_.isNull()) return;
    QFont font = QFontDe(fuente_);
    QFontMetrics m(font);
    int alto = m.ascent() + m.descent();
    QPainter p(&imagen_);
    p.setRenderHint(QPainter::Antialiasing, false);
    // Smoothed glyph edges would add blended colours that the exact colour tests of Punto and the
    // fills do not expect.
    p.setRenderHint(QPainter::TextAntialiasing, false);
    p.setFont(font);
    p.setPen(QColorDe(color));
    int yLinea = y;
    for (const std::string& l : Lineas(texto)) {
        QString q = QTextoDe(l);
        // The cell is filled line by line, each as wide as its own text, before that line is
        // drawn.
        if (opaco) p.fillRect(x, yLinea, m.horizontalAdvance(q), alto, QColorDe(fondo));
        // drawText takes the baseline, so the ascent is added to make y the top of the line.
        p.drawText(x, yLinea + m.ascent(), q);
        yLinea += alto;
    }
}

void Superficie::Texto(int x, int y, const std::string& texto, ColorWin color) {
    // The background colour is only a filler here, since opaco is false.
    EscribeTexto(x, y, texto, color, false, kNegro);
}

void Superficie::TextoOpaco(int x, int y, const std::string& texto, ColorWin color,
                            ColorWin fondo) {
    EscribeTexto(x, y, texto, color, true, fondo);
}

void Superficie::Copia(int xDestino, int yDestino, int ancho, int alto, const Superficie& origen,
                       int xOrigen, int yOrigen) {
    // Clip the block against the source, then against this picture, moving both corners.
    auto recorta = [&](int& xd, int& xo, int& n, int limiteOrigen, int limiteDestino) {
        // A block starting before the source loses that part and lands further on: xo = -3, xd =
        // 2, n = 10 become 0, 5 and 7. The second test does the same for the destination, and
        // neither correction can make the other start negative.
        if (xo < 0) {
            n += xo;
            xd -= xo;
            xo = 0;
        }
        if (xd < 0) {
            n += xd;
            xo -= xd;
            xd = 0;
        }
        n = std::min({n, limiteOrigen - xo, limiteDestino - xd});
    };
    recorta(xDestino, xOrigen, ancho, origen.Ancho(), Ancho());
    recorta(yDestino, yOrigen, alto, origen.Alto(), Alto());
    // A block wholly outside either picture leaves a length of zero or less, which must not reach
    // copy() or copy_n.
    if (ancho <= 0 || alto <= 0) return;
    // copy() detaches the block, so a copy within one picture reads the old pixels.
    QImage bloque = origen.imagen_.copy(xOrigen, yOrigen, ancho, alto);
    for (int y = 0; y < alto; ++y)
        std::copy_n(reinterpret_cast<const QRgb*>(bloque.constScanLine(y)), ancho,
                    reinterpret_cast<QRgb*>(imagen_.scanLine(yDestino + y)) + xDestino);
}

namespace {

// Scanline flood fill, 4-connected, over the pixels for which `entra` holds. Each pixel is
// visited once, so a fill colour that also passes the test cannot make it loop.
template <typename Entra>
void Inunda(QImage& imagen, int x, int y, QRgb relleno, Entra entra) {
    const int ancho = imagen.width(), alto = imagen.height();
    std::vector<std::uint8_t> visto(static_cast<size_t>(ancho) * alto, 0);
    auto fila = [&](int py) { return reinterpret_cast<QRgb*>(imagen.scanLine(py)); };
    auto vistos = [&](int py) { return visto.data() + static_cast<size_t>(py) * ancho; };
    std::vector<std::pair<int, int>> pendientes{{x, y}};
    while (!pendientes.empty()) {
        auto [px, py] = pendientes.back();
        pendientes.pop_back();
        QRgb* pixeles = fila(py);
        std::uint8_t* v = vistos(py);
        // A run may have been queued from several neighbouring runs, so a seed can already be
        // painted when its turn comes.
        if (v[px] || !entra(pixeles[px])) continue;
        int izq = px, der = px;
        while (izq > 0 && !v[izq - 1] && entra(pixeles[izq - 1])) --izq;
        while (der < ancho - 1 && !v[der + 1] && entra(pixeles[der + 1])) ++der;
        std::fill(v + izq, v + der + 1, 1);
        std::fill(pixeles + izq, pixeles + der + 1, relleno);
        for (int vecina : {py - 1, py + 1}) {
            if (vecina < 0 || vecina >= alto) continue;
            const QRgb* otra = fila(vecina);
            const std::uint8_t* otraVista = vistos(vecina);
            bool enTramo = false;
            for (int i = izq; i <= der; ++i) {
                bool libre = !otraVista[i] && entra(otra[i]);
                // One seed per free stretch is enough, since it widens by itself, also beyond izq
                // and der. If columns 3, 4 and 7 are free, only 3 and 7 are queued.
                if (libre && !enTramo) pendientes.emplace_back(i, vecina);
                enTramo = libre;
            }
        }
    }
}

}  // namespace

bool Superficie::RellenaHastaBorde(int x, int y, ColorWin borde, ColorWin relleno) {
    ColorWin semilla = Punto(x, y);
    // The high byte of borde is masked off so that it compares with the colour read by Punto.
    // Testing for kColorInvalido first also covers an empty picture.
    if (semilla == kColorInvalido || semilla == (borde & 0xFFFFFF)) return false;
    QRgb pBorde = QRgbDe(borde);
    // Pixels already in the fill colour are passed through like any other; only borde stops the
    // fill.
    Inunda(imagen_, x, y, QRgbDe(relleno), [pBorde](QRgb p) { return p != pBorde; });
    return true;
}

bool Superficie::RellenaSuperficie(int x, int y, ColorWin superficie, ColorWin relleno) {
    ColorWin semilla = Punto(x, y);
    if (semilla == kColorInvalido || semilla != (superficie & 0xFFFFFF)) return false;
    QRgb pSuperficie = QRgbDe(superficie);
    Inunda(imagen_, x, y, QRgbDe(relleno), [pSuperficie](QRgb p) { return p == pSuperficie; });
    return true;
}

void Superficie::GiraCuartoDeVuelta() {
    const int w = Ancho(), h = Alto();
    // Width and height change places. Each source row y becomes column h - 1 - y: in a picture 3
    // by 2, (0, 0) goes to (1, 0) and (2, 1) to (0, 2).
    QImage girada(h, w, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y) {
        const QRgb* fila = reinterpret_cast<const QRgb*>(imagen_.constScanLine(y));
        for (int x = 0; x < w; ++x)
            reinterpret_cast<QRgb*>(girada.scanLine(x))[h - 1 - y] = fila[x];
    }
    imagen_ = std::move(girada);
}

void Superficie::PonImagen(const QImage& imagen) {
    // The pixel routines read rows as 32-bit values, so every image has to be in this format
    // before it becomes the picture. The background picture, background colour and font stay as
    // they were.
    imagen_ = imagen.convertToFormat(QImage::Format_RGB32);
}

bool Superficie::CargaImagen(const QString& ruta) {
    // Loading into a local image is what leaves the present picture intact on failure.
    QImage leida(ruta);
    if (leida.isNull()) return false;
    PonImagen(leida);
    return true;
}

// ---- AreaDibujo ---------------------------------------------------------------------------

AreaDibujo::AreaDibujo(QWidget* padre) : QWidget(padre) {
    // The whole widget is painted from the surface: Qt need not clear it first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Without tracking, Qt sends moves only while a button is held; with it RatonMovido also comes
    // with button value 0.
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
}

Superficie& AreaDibujo::Lienzo() {
    // A widget resized while hidden gets its resize event only when shown; drawing before
    // that must already find the surface at the new size.
    lienzo_.Redimensiona(width(), height());
    return lienzo_;
}

void AreaDibujo::Refresca() { repaint(); }

void AreaDibujo::paintEvent(QPaintEvent* evento) {
    QPainter p(this);
    // Going through Lienzo guarantees that the surface covers the widget, which the opaque paint
    // attribute requires. Only the exposed rectangle is copied, from the same place in the image.
    const QImage& imagen = Lienzo().Imagen();
    p.drawImage(evento->rect(), imagen, evento->rect());
}

void AreaDibujo::resizeEvent(QResizeEvent* evento) {
    lienzo_.Redimensiona(width(), height());
    QWidget::resizeEvent(evento);
}

void AreaDibujo::mousePressEvent(QMouseEvent* evento) {
    // Remembered until all buttons are up, so that a release can tell whether its press began
    // here. Qt's default double-click handling calls this method too, so the second press is also
    // reported.
    pulsadoDentro_ = true;
    emit RatonPulsado(BotonDe(evento->button()), ShiftDe(evento->modifiers()),
                      evento->position().x(), evento->position().y());
}

void AreaDibujo::mouseMoveEvent(QMouseEvent* evento) {
    emit RatonMovido(BotonesDe(evento->buttons()), ShiftDe(evento->modifiers()),
                     evento->position().x(), evento->position().y());
}

void AreaDibujo::mouseReleaseEvent(QMouseEvent* evento) {
    emit RatonSoltado(BotonDe(evento->button()), ShiftDe(evento->modifiers()),
                      evento->position().x(), evento->position().y());
    bool dentro = rect().contains(evento->position().toPoint());
    // buttons() no longer includes the one just released, so Pulsado waits for the last. With left
    // and right down, releasing left gives only RatonSoltado; releasing right inside then gives
    // Pulsado once.
    if (pulsadoDentro_ && dentro && evento->buttons() == Qt::NoButton) {
        // Cleared before the signal, so a handler that runs an event loop does not find the old
        // press still set.
        pulsadoDentro_ = false;
        emit Pulsado();
    }
    // Also forgets a press whose last release fell outside the area, which raises no Pulsado.
    if (evento->buttons() == Qt::NoButton) pulsadoDentro_ = false;
}

void AreaDibujo::keyPressEvent(QKeyEvent* evento) {
    // -1 stands for no character, since 0 is a possible byte value.
    int codigo = -1;
    switch (evento->key()) {
        case Qt::Key_Escape:
            codigo = 27;
            break;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            codigo = 13;
            break;
        case Qt::Key_Backspace:
            codigo = 8;
            break;
        case Qt::Key_Tab:
            codigo = 9;
            break;
        default: {
            std::string bytes = TextoDe(evento->text());
            // The cast keeps bytes above 127 positive: 0xF1 must give 241, whereas a signed char
            // would give -15 and look like no character.
            if (bytes.size() == 1) codigo = static_cast<unsigned char>(bytes[0]);
        }
    }
    if (codigo < 0) {
        // Keys without a single-byte character, such as the arrows, go to the base class, which
        // lets the parent widget have them.
        QWidget::keyPressEvent(evento);
        return;
    }
    emit TeclaPulsada(codigo);
}
