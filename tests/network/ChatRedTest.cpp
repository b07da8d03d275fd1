/*
 * Checks the chat log from building a record to listing it. A record is one fixed-width text
 * holding sender, time and message. GuardaMensajeRed puts it in the first free slot of MensajesRed
 * and returns the slot number, and TextoMensajesRed turns the stored records into readable text.
 * The log, the player's name and the services are globals, so the fixture sets them before each
 * test and puts them back afterwards.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/Interfaz.h"
#include "engine/Tablero.h"
#include "network/ChatRed.h"
#include "network/Protocolo.h"

namespace {

// Replaces the clock with a value the test sets, so the time written into a record is known
// beforehand.
class RelojFijo : public ServiciosJuego {
  public:
    double SegundosDesdeMedianoche() override { return segundos; }
    double segundos = 0;
};

class ChatRed : public ::testing::Test {
  protected:
    void SetUp() override {
        // Starts with 51 empty entries: slot 0, which is left unused, and slots 1 to 50.
        MensajesRed.assign(CrecimientoMensajesRed + 1, "");
        nombre_ = NombreJugador[4];
        Servicios = &reloj;
    }
    void TearDown() override {
        MensajesRed.assign(CrecimientoMensajesRed + 1, "");
        NombreJugador[4] = nombre_;
        // Servicios points to the fixture's own clock, which is destroyed with the fixture, so it
        // must be pointed elsewhere first.
        InstalaInterfacesPorDefecto();
    }
    RelojFijo reloj;
    std::string nombre_;
};

TEST_F(ChatRed, ElRegistroLlevaCadaCampoEnSuSitioYCortaLoQueNoCabe) {
    struct Caso {
        std::string remitente, texto;
        std::string esperado;  // the 214 characters
    };
    const std::string largo(250, 'x');
    // The widths are 9 for the name, 5 for the time and 200 for the text, 214 in all. Short fields
    // are filled with spaces and long ones cut, so Bartolomeo loses its last letter.
    const Caso casos[] = {
        {"Ana", "hola", "Ana      12:34hola" + std::string(196, ' ')},
        {"Bartolomeo", "hola", "Bartolome12:34hola" + std::string(196, ' ')},
        {"Ana", largo, "Ana      12:34" + std::string(200, 'x')},
        {"", "", "         12:34" + std::string(200, ' ')},
    };
    // The 59.9 seconds must be dropped, not rounded up to 12:35.
    reloj.segundos = 12 * 3600 + 34 * 60 + 59.9;
    for (const Caso& c : casos) {
        NombreJugador[4] = c.remitente;
        const std::string r = RegistroChatPropio(c.texto);
        EXPECT_EQ(r.size(), 214u);
        EXPECT_EQ(r, c.esperado) << c.remitente;
        // It travels whole, as message 20.
        EXPECT_EQ(MensajeChat(r), "ZUA4320" + r);
    }
}

TEST_F(ChatRed, LaHoraEsHhMmDelDia) {
    const std::pair<double, const char*> casos[] = {
        {0, "00:00"},       {59.99, "00:00"}, {60, "00:01"}, {9 * 3600 + 5 * 60, "09:05"},
        {86399.9, "23:59"},
    };
    for (const auto& [segundos, hora] : casos) EXPECT_EQ(HoraChat(segundos), hora) << segundos;
}

TEST_F(ChatRed, ElMensaje50LlenaElUltimoHuecoYHaceSitioParaOtros50) {
    for (int i = 1; i <= 49; ++i)
        ASSERT_EQ(GuardaMensajeRed(RegistroChat("A", "00:00", std::to_string(i))),
                  static_cast<std::size_t>(i));
    // 49 messages leave slot 50 free, so the log has not grown yet; filling that slot is what adds
    // the next 50.
    EXPECT_EQ(MensajesRed.size(), 51u);
    EXPECT_EQ(GuardaMensajeRed(RegistroChat("A", "00:00", "50")), 50u);
    EXPECT_EQ(MensajesRed.size(), 101u) << "bounds 0 to 100 after the 50th";
    EXPECT_EQ(GuardaMensajeRed(RegistroChat("A", "00:00", "51")), 51u);
    for (int i = 52; i <= 100; ++i) GuardaMensajeRed(RegistroChat("A", "00:00", std::to_string(i)));
    // The 100th message fills the last slot again and brings a second growth, from 101 to 151.
    EXPECT_EQ(MensajesRed.size(), 151u);
    EXPECT_EQ(MensajesRedGuardados(), 100u);
    // Nothing stored was lost or moved by the growth.
    for (int i = 1; i <= 100; ++i)
        EXPECT_EQ(MensajesRed[i].substr(14, 3),
                  std::to_string(i) + std::string(3 - std::to_string(i).size(), ' '));
    EXPECT_TRUE(HuecoLibreChat(MensajesRed[0]));
}

TEST_F(ChatRed, UnRegistroEnBlancoNoOcupaHueco) {
    GuardaMensajeRed(RegistroChat("A", "00:00", "uno"));
    // The blank record is given slot 2, but a slot holding only spaces still counts as free, so
    // the next message lands in the same place.
    EXPECT_EQ(GuardaMensajeRed(std::string(214, ' ')), 2u);
    EXPECT_EQ(GuardaMensajeRed(RegistroChat("B", "00:01", "dos")), 2u) << "slot 2 was still free";
    EXPECT_EQ(MensajesRedGuardados(), 2u);
}

TEST_F(ChatRed, DosMensajesSeListanConSuCabeceraYUnaLineaVaciaElUltimoAlFinal) {
    GuardaMensajeRed(RegistroChat("Ana", "09:05", "  hola a todos  "));
    GuardaMensajeRed(RegistroChat(" Berta", "9:07", "adios"));
    // Spaces around the name and the text are trimmed, and the time is shown as it was stored, so
    // 9:07 gets no leading zero.
    EXPECT_EQ(TextoMensajesRed(),
              "<<< Mensaje de Ana a las 09:05 horas. >>>\r\nhola a todos\r\n\r\n"
              "<<< Mensaje de Berta a las 9:07 horas. >>>\r\nadios\r\n\r\n");
    MensajesRed.assign(CrecimientoMensajesRed + 1, "");
    EXPECT_EQ(TextoMensajesRed(), "");
}

}  // namespace
