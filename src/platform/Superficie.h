#pragma once
// The drawing surface of a picture area and the widget that shows it.
//
// A Superficie is a persistent RGB32 image: what is drawn on it stays until it is drawn
// over or cleared back to its background picture, and the widget only paints from it.
// Nothing is antialiased, so every pixel is exactly one of the colours drawn and pixel
// reads, flood fills and copies behave the same on every machine.
//
// Conventions of every routine below:
// - Coordinates are pixels, origin at the top left, x to the right and y downwards.
//   Integer coordinates address pixels; fractional ones (circle centres and radii) are
//   measured on the same grid, pixel (x, y) having its centre at (x, y).
// - Colours are Windows colour numbers (0x00BBGGRR, platform/Colores.h); they are turned
//   into Qt pixels only in here.
// - Everything is clipped to the picture: drawing partly or wholly outside it is no error.
// - Texts are Windows-1252 bytes, as everywhere in the program.
// - No routine refreshes a widget; AreaDibujo::Refresca shows what was drawn.
#include <QImage>
#include <QString>
#include <QWidget>
#include <string>

#include "platform/Colores.h"
#include "platform/Fuentes.h"

class Superficie {
  public:
    // An empty picture (0 by 0); draw calls on it do nothing.
    Superficie() = default;
    // A picture of the given size painted in the background colour.
    Superficie(int ancho, int alto, ColorWin fondo = kBlanco);

    int Ancho() const { return imagen_.width(); }
    int Alto() const { return imagen_.height(); }

    // New size. What is drawn stays at the top left; new pixels get the background colour.
    // The background picture (FijaFondo) is kept as it is and used where it reaches.
    void Redimensiona(int ancho, int alto);

    // Background colour: what Borra paints where there is no background picture, and what
    // new pixels get on a resize. Changing it repaints nothing.
    ColorWin ColorFondo() const { return fondo_; }
    void PonColorFondo(ColorWin color) { fondo_ = color; }

    // Background picture: FijaFondo makes the present image the picture that Borra puts
    // back (a window cleared shows its stored board); QuitaFondo forgets it.
    void FijaFondo();
    void QuitaFondo();
    // Clears the picture to its background picture, and to the background colour where
    // there is none (or where the picture is larger than it).
    void Borra();
    // Paints the whole picture in one colour (the background picture is not touched).
    void Pinta(ColorWin color);

    // Pixels. Punto answers kColorInvalido outside the picture; PonPunto outside does
    // nothing.
    ColorWin Punto(int x, int y) const;
    void PonPunto(int x, int y, ColorWin color);

    // A one-pixel line from (x1, y1) towards (x2, y2). As with the Windows line, the last
    // point is not drawn, so that lines joined end to start draw each pixel once and a
    // closed path ends where it began; a line of no length draws nothing. The pixels
    // chosen are 8-connected, which a 4-connected flood fill cannot cross.
    void Linea(int x1, int y1, int x2, int y2, ColorWin color);

    // Boxes with two opposite corners (in any order); both corners and every edge pixel
    // are part of the box. Caja draws the outline only; CajaLlena fills the inside with
    // relleno and then draws the outline in borde (pass the same colour twice for a solid
    // box).
    void Caja(int x1, int y1, int x2, int y2, ColorWin borde);
    void CajaLlena(int x1, int y1, int x2, int y2, ColorWin borde, ColorWin relleno);

    // Circles centred at (cx, cy) with radius r, fractions kept. The disc is every pixel
    // whose centre lies strictly closer than r; the outline is the disc's pixels that have
    // a 4-neighbour outside it (a closed 8-connected ring, which holds a 4-connected fill).
    // A radius of 0 or below draws nothing.
    void Circulo(double cx, double cy, double r, ColorWin borde);
    void CirculoLleno(double cx, double cy, double r, ColorWin borde, ColorWin relleno);
    // The part of the outline of that circle from angle desde to angle hasta, in radians
    // counted anticlockwise (as seen on the screen) from the positive x axis; the arc runs
    // anticlockwise from desde to hasta and the pixels are exactly those of Circulo.
    void Arco(double cx, double cy, double r, double desde, double hasta, ColorWin color);

    // Text. The font is the surface's own, kept until it is changed (8.25-point Arial to
    // start with). Texto prints with its top-left corner at (x, y) on a transparent
    // background; TextoOpaco first fills the text's cell (AnchoTexto by AltoTexto) with
    // fondo. A text may hold line breaks (CR LF, or LF alone): each line starts again at x
    // one line height lower.
    const Fuente& FuenteActual() const { return fuente_; }
    void PonFuente(const Fuente& fuente);
    void Texto(int x, int y, const std::string& texto, ColorWin color);
    void TextoOpaco(int x, int y, const std::string& texto, ColorWin color, ColorWin fondo);
    // Width of the widest line and height of all lines (line count times the font's line
    // height, ascent plus descent) in the present font; an empty text is one line high.
    int AnchoTexto(const std::string& texto) const;
    int AltoTexto(const std::string& texto) const;

    // Plain pixel copy: the ancho by alto block whose top-left is (xOrigen, yOrigen) of
    // origen lands with its top-left at (xDestino, yDestino) here. Clipped to both
    // pictures; origen may be this same surface, also with the two blocks overlapping.
    void Copia(int xDestino, int yDestino, int ancho, int alto, const Superficie& origen,
               int xOrigen, int yOrigen);

    // Flood fills, 4-connected (a fill never passes between two pixels that touch only at
    // a corner, so a one-pixel diagonal line holds it).
    // RellenaHastaBorde paints relleno over the area around (x, y) bounded by pixels of
    // colour borde. RellenaSuperficie paints relleno over the pixels of colour superficie
    // connected to (x, y). Both answer false and paint nothing when the seed is outside the
    // picture, is of the border colour (border fill) or is not of the surface colour
    // (surface fill).
    bool RellenaHastaBorde(int x, int y, ColorWin borde, ColorWin relleno);
    bool RellenaSuperficie(int x, int y, ColorWin superficie, ColorWin relleno);

    // Quarter turn clockwise: the pixel at (x, y) of a w by h picture lands at (h-1-y, x) of
    // an h by w one; four turns give the picture back. The background picture is not
    // turned.
    void GiraCuartoDeVuelta();

    // The image itself (RGB32), for painting and for tests.
    const QImage& Imagen() const { return imagen_; }
    // Replaces the picture by a copy of an image (converted to RGB32), e.g. a picture sheet
    // from the resources; its size becomes the picture's size.
    void PonImagen(const QImage& imagen);
    // Loads an image file or resource (":/..."); false, and the picture unchanged, when it
    // cannot be read.
    bool CargaImagen(const QString& ruta);

  private:
    // Fills the pixels of row y from x1 to x2 inclusive, clipped; nothing when x1 > x2.
    void Tramo(int y, int x1, int x2, QRgb pixel);
    void DibujaCirculo(double cx, double cy, double r, bool relleno, ColorWin borde,
                       ColorWin colorRelleno);
    void EscribeTexto(int x, int y, const std::string& texto, ColorWin color, bool opaco,
                      ColorWin fondo);

    QImage imagen_;
    QImage fondoImagen_;
    ColorWin fondo_ = kBlanco;
    Fuente fuente_;
};

// A picture area: a widget that paints itself from its Superficie and reports the mouse
// and the keyboard the way the table's handlers want them. Its surface follows its size
// (Superficie::Redimensiona), so what was drawn stays when it is resized.
class AreaDibujo : public QWidget {
    Q_OBJECT

  public:
    explicit AreaDibujo(QWidget* padre = nullptr);

    // The surface, at the widget's present size.
    Superficie& Lienzo();

    // Shows what was drawn at once (a synchronous repaint): loops that let no events run
    // call it to make a frame reach the screen.
    void Refresca();

    // Mouse buttons and shift state as the handlers count them.
    static constexpr int kBotonIzquierdo = 1;
    static constexpr int kBotonDerecho = 2;
    static constexpr int kBotonCentral = 4;
    static constexpr int kMayusculas = 1;
    static constexpr int kControl = 2;
    static constexpr int kAlt = 4;

  signals:
    // boton: the button that went down or up (for a move, the buttons held, OR-ed);
    // shift: the keys held; x, y: the pointer in pixels of the picture.
    void RatonPulsado(int boton, int shift, double x, double y);
    void RatonMovido(int boton, int shift, double x, double y);
    void RatonSoltado(int boton, int shift, double x, double y);
    // After RatonSoltado, when the press and the release were both on this area.
    void Pulsado();
    // A character key: its Windows-1252 code (13 Enter, 27 Esc, 8 Backspace); keys with no
    // character raise nothing.
    void TeclaPulsada(int codigo);

  protected:
    void paintEvent(QPaintEvent* evento) override;
    void resizeEvent(QResizeEvent* evento) override;
    void mousePressEvent(QMouseEvent* evento) override;
    void mouseMoveEvent(QMouseEvent* evento) override;
    void mouseReleaseEvent(QMouseEvent* evento) override;
    void keyPressEvent(QKeyEvent* evento) override;

  private:
    Superficie lienzo_;
    bool pulsadoDentro_ = false;
};
