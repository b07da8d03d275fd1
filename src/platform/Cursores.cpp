/*
 * Finds mouse pointers by name and gives them to widgets. A name is put in upper case and looked
 * up first among the program's own pictures, then among the platform's shapes. PonCursor sets the
 * pointer and also notes its canonical name in a dynamic property of the widget, which is where
 * CursorDe reads it back; a pointer set directly with setCursor is therefore not seen by CursorDe.
 */
#include "platform/Cursores.h"

#include <QHash>
#include <QPixmap>
#include <QVariant>
#include <QWidget>

#include "base/Texto.h"
#include "platform/Recursos.h"

namespace {

// The search compares only the first column, so it must be the second one in upper case: a request
// for "ManoCeVe" is found as "MANOCEVE". The first column also names the picture file.
constexpr DatosCursor kCursores[] = {
    {"MANOINDICE", "ManoIndice", 13, 1}, {"MANOVERDE", "ManoVerde", 13, 1},
    {"MANOROJA", "ManoRoja", 13, 1},     {"MANOBLAN", "ManoBlan", 15, 1},
    {"MANOABIE", "ManoAbie", 15, 1},     {"MANOCEVE", "ManoCeVe", 15, 6},
    {"MANOCERO", "ManoCeRo", 15, 6},     {"MANOCEAZ", "ManoCeAz", 15, 6},
    {"MANOCEAM", "ManoCeAm", 15, 6},     {"DADOVERD", "DadoVerd", 15, 15},
    {"DADOROJO", "DadoRojo", 15, 15},    {"DADOAZUL", "DadoAzul", 15, 15},
    {"DADOAMAR", "DadoAmar", 15, 15},
};

struct CursorPlataforma {
    const char* nombre;
    Qt::CursorShape forma;
};
constexpr CursorPlataforma kPlataforma[] = {
    {CursorFlecha, Qt::ArrowCursor},
    {CursorRelojArena, Qt::WaitCursor},
    {CursorProhibido, Qt::ForbiddenCursor},
};

const char* const kPropiedad = "zudenCursor";

const DatosCursor* BuscaPropio(const std::string& mayusculas) {
    for (const auto& c : kCursores)
        if (mayusculas == c.recurso) return &c;
    return nullptr;
}

const CursorPlataforma* BuscaPlataforma(const std::string& mayusculas) {
    // An empty name takes the first entry, so the arrow must stay at the head of kPlataforma.
    if (mayusculas.empty()) return &kPlataforma[0];
    for (const auto& c : kPlataforma)
        if (mayusculas == Mayusculas(c.nombre)) return &c;
    return nullptr;
}

// Pictures are made once, on first use (a pixmap needs the application object).
const QCursor& CursorPropio(const DatosCursor& c) {
    static QHash<QString, QCursor> hechos;
    const QString clave = QString::fromLatin1(c.recurso);
    auto it = hechos.constFind(clave);
    if (it == hechos.constEnd()) {
        IniciaRecursos();
        const QPixmap dibujo(QStringLiteral(":/cursores/%1.png").arg(clave));
        it = hechos.insert(clave, QCursor(dibujo, c.x, c.y));
    }
    // The reference points into the hash, and a later insertion may move its entries.
    // CursorPorNombre copies the cursor at once; a new caller must do so too.
    return *it;
}

}  // namespace

std::span<const DatosCursor> TablaCursores() { return kCursores; }

std::optional<std::string> NombreCanonicoCursor(std::string_view nombre) {
    const std::string clave = Mayusculas(nombre);
    if (const auto* propio = BuscaPropio(clave)) return std::string(propio->nombre);
    if (const auto* plataforma = BuscaPlataforma(clave)) return std::string(plataforma->nombre);
    return std::nullopt;
}

std::optional<QCursor> CursorPorNombre(std::string_view nombre) {
    const std::string clave = Mayusculas(nombre);
    if (const auto* propio = BuscaPropio(clave)) return CursorPropio(*propio);
    if (const auto* plataforma = BuscaPlataforma(clave)) return QCursor(plataforma->forma);
    return std::nullopt;
}

void PonCursor(QWidget* control, std::string_view nombre) {
    if (!control) return;
    const auto canonico = NombreCanonicoCursor(nombre);
    const auto cursor = CursorPorNombre(nombre);
    // Checked before the widget is touched, so that its pointer and its noted name change together
    // or not at all.
    if (!canonico || !cursor) return;
    control->setCursor(*cursor);
    control->setProperty(kPropiedad, QString::fromLatin1(canonico->c_str()));
}

std::string CursorDe(const QWidget* control) {
    const QVariant valor = control ? control->property(kPropiedad) : QVariant();
    // A null control gives the arrow's name as well, like a control with no property.
    return valor.isValid() ? valor.toString().toStdString() : std::string(CursorFlecha);
}
