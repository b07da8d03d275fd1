// The checks of what is typed in the players-and-settings window and the fitting of the seats'
// controls to the network role.
#include <gtest/gtest.h>

#include "PersonalFixture.h"
#include "engine/Ajustes.h"
#include "engine/EstadoRed.h"
#include "engine/Tablero.h"
#include "base/Texto.h"
#include "windows/ReglasPersonal.h"

namespace {

// Each part is held to both a number of digits and a value: 001 passes as three digits, 0004 fails
// with four although it is worth 4, and 256 fails with three. 65537 must fail too, though cut to
// 16 bits it would read as 1.
TEST(ReglasPersonal, DireccionEsCuatroNumerosDeHastaTresCifrasNoMayoresDe255) {
    struct Caso {
        const char* direccion;
        bool valida;
    } casos[] = {
        {"10.0.0.7", true},     {"0.0.0.0", true},      {"255.255.255.255", true},
        {"001.02.3.004", true}, {"a.b.c.d", false},     {"1.2.3.4x", false},
        {"1..2.3.4", false},    {"1.2.3.65537", false}, {"1.2.3", false},
        {"1.2.3.4.5", false},   {"1.2.300.4", false},   {"1.2.3.256", false},
        {".1.2.3.4", false},    {"1.2.3.4.", false},    {"", false},
        {"1.2.3.0004", false},  {"1.2.-3.4", false},    {"10.0. 0.7", false},
    };
    for (const Caso& c : casos) EXPECT_EQ(DireccionValida(c.direccion), c.valida) << c.direccion;
}

TEST(ReglasPersonal, NombreConMayusculasIniciales1252YEstable) {
    struct Caso {
        const char* tecleado;
        const char* guardado;
    } casos[] = {
        {"PEPA sOL", "Pepa Sol"},   {"   ana", "Ana"}, {"ñandú ÑU", "Ñandú Ñu"},
        {"o'NEIL  x", "O'neil  X"}, {"", ""},          {"   ", ""},
    };
    // The expected text is UTF-8 and the names are kept in the program's own encoding, hence W on
    // the way in and Utf8 on the way out. Leading blanks go but inner ones stay, as the two in
    // O'neil  X show, and a letter after an apostrophe does not start a word.
    for (const Caso& c : casos) {
        const std::string r = CapitalizaNombre(W(c.tecleado));
        EXPECT_EQ(Utf8(r), c.guardado) << c.tecleado;
        EXPECT_EQ(CapitalizaNombre(r), r) << "a second pass changes nothing";
    }
}

// The table takes the edges of the refused ranges: 0x1F is the last control code before the blank,
// and 0x81 and 0x9D have no character in Windows-1252, whereas 0x80 and 0xA0 do.
TEST(ReglasPersonal, SoloCaracteresImprimiblesSinComillas) {
    struct Caso {
        unsigned char c;
        bool admitido;
    } casos[] = {
        {'"', false},  {'\t', false}, {'\r', false}, {0x00, false}, {0x1F, false},
        {0x7F, false}, {0x81, false}, {0x9D, false}, {' ', true},   {'A', true},
        {'\'', true},  {0x80, true},  {0xA0, true},  {0xF1, true},  {0xFF, true},
    };
    // The cast makes a failure print the code as a number; an unprintable character would say
    // nothing.
    for (const Caso& c : casos) EXPECT_EQ(CaracterAdmisible(c.c), c.admitido) << int(c.c);
}

TEST(ReglasPersonal, BlancosQuitadosEnTodasPartesOEnLosExtremos) {
    EXPECT_EQ(SinBlancos(" 10.0. 0.7 "), "10.0.0.7");
    EXPECT_EQ(SinBlancosExtremos("  Ana Sol  "), "Ana Sol");
    EXPECT_EQ(SinBlancosExtremos("   "), "");
}

class ControlesPersonal : public personal::AjustesPersonal {};

TEST_F(ControlesPersonal, NormalizadosParaElModo) {
    struct Caso {
        const char* nombre;
        Entero red, modo, aceptada;
        Entero antes[5];
        Entero despues[5];
        bool tutor;
    } casos[] = {
        {"local: remote seats 1 to 3 go to the computer",
         Falso,
         2,
         Falso,
         {0, ControlRemoto, ControlPersona, ControlRemoto, ControlRemoto},
         {0, ControlOrdenador, ControlPersona, ControlOrdenador, ControlRemoto},
         true},
        {"administrator",
         Verdadero,
         1,
         Falso,
         {0, ControlPersona, ControlRemoto, ControlOrdenador, ControlOrdenador},
         {0, ControlOrdenador, ControlRemoto, ControlOrdenador, ControlPersona},
         false},
        {"accepted client",
         Verdadero,
         2,
         Verdadero,
         {0, ControlPersona, ControlRemoto, ControlOrdenador, ControlOrdenador},
         {0, ControlOrdenador, ControlRemoto, ControlOrdenador, ControlPersona},
         false},
        {"client not accepted yet",
         Verdadero,
         2,
         Falso,
         {0, ControlPersona, ControlRemoto, ControlOrdenador, ControlOrdenador},
         {0, ControlPersona, ControlOrdenador, ControlOrdenador, ControlOrdenador},
         true},
    };
    // Nothing resets the fixture between cases, so each one sets the network state, the controls
    // and the tutor itself. The tutor is on beforehand and stays on unless the machine is
    // administrator or an accepted client. Index 0 of the arrays is filler, as seats count from 1.
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        JugarEnRed = c.red;
        ModoRed = c.modo;
        ConexionAceptada = c.aceptada;
        TutorAutomatico = Verdadero;
        for (Entero j = 1; j <= 4; ++j) ControlJugador[j] = c.antes[j];
        NormalizaControles();
        for (Entero j = 1; j <= 4; ++j) EXPECT_EQ(ControlJugador[j], c.despues[j]) << j;
        EXPECT_EQ(TutorAutomatico != Falso, c.tutor);
    }
}

TEST_F(ControlesPersonal, ControlElegidoSeAjustaAlModo) {
    // Local play: no remote seat.
    EXPECT_EQ(ControlAdmitido(2, ControlRemoto), ControlPersona);
    EXPECT_EQ(ControlAdmitido(2, ControlPersona), ControlPersona);
    // Administrator: no person at this machine for another seat, and its own seat 4 is never
    // remote.
    JugarEnRed = Verdadero;
    ModoRed = 1;
    // The same choice that stood in local play now goes to the computer, because the result
    // depends on the network globals at the time of the call.
    EXPECT_EQ(ControlAdmitido(2, ControlPersona), ControlOrdenador);
    EXPECT_EQ(ControlAdmitido(2, ControlRemoto), ControlRemoto);
    EXPECT_EQ(ControlAdmitido(4, ControlRemoto), ControlPersona);
    // A client's own choice is refused elsewhere; here nothing is turned.
    ModoRed = 2;
    EXPECT_EQ(ControlAdmitido(2, ControlRemoto), ControlRemoto);
}

}  // namespace
