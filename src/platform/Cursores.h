#pragma once
// The program's own mouse pointers and the three of the platform it uses, by name.
//
// The thirteen own pointers are 32 by 32 pictures in the resources,
// ":/cursores/<RECURSO>.png", with their hot spots here. Callers ask by the names of the
// second column ("ManoIndice"); a name is matched without regard to case, so the resource
// name ("MANOINDICE") serves as well.
#include <QCursor>
#include <optional>
#include <span>
#include <string>
#include <string_view>

class QWidget;

struct DatosCursor {
    const char* recurso;  // resource name, upper case
    const char* nombre;   // the name callers use
    int x, y;             // hot spot
};

// The platform's pointers: the default arrow, the hourglass, the no-drop sign. An empty
// name is the arrow too.
inline constexpr const char* CursorFlecha = "Flecha";
inline constexpr const char* CursorRelojArena = "RelojArena";
inline constexpr const char* CursorProhibido = "Prohibido";

// The own pointers, in the order of their kinds: hands, closed hands, dice.
std::span<const DatosCursor> TablaCursores();

// The entry or platform pointer a name stands for, as its canonical name ("ManoIndice",
// "Flecha"...); nothing for an unknown name.
std::optional<std::string> NombreCanonicoCursor(std::string_view nombre);
// The pointer of a name; nothing for an unknown name.
std::optional<QCursor> CursorPorNombre(std::string_view nombre);

// Gives a control (a window, a button, a picture area) a pointer that it keeps, while the
// mouse is over it, until it is given another. An unknown name changes nothing.
void PonCursor(QWidget* control, std::string_view nombre);
// The canonical name of the pointer last given to a control with PonCursor; "Flecha" for a
// control never given one. The button bar tells a disabled button by it.
std::string CursorDe(const QWidget* control);
