/*
 * Checks the text protocol of a network game, from writing a message to handing its payload to
 * whoever waits for it. A message is the tag ZUA43, a two-digit code and a payload of the length
 * that code fixes, so RecibeDatos can cut messages out of a stream arriving in pieces. Throws and
 * moves enter the global ColaRed without their tag but with their origin, and TomaDe takes them
 * out; chats and a new game come back in RecepcionRed. RedTest resets the shared state between its
 * tests; loops inside a test empty the queue themselves.
 */
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "engine/Tablero.h"
#include "engine/Valores.h"
#include "network/Protocolo.h"
#include "network/RedPruebas.h"

namespace {

// Tag ZUA43, code 01, then two digits for each die: 06 and 05, eleven characters in all.
const std::string Tirada65 = "ZUA43010605";
// After code 06 come 18 digits: move 0012, dice 6 and 5, count 11, kind 03, piece 2, value index
// 1, and squares 056 and 067.
const std::string Jugada12 = "ZUA4306001265110321056067";

using ProtocoloConstruccion = RedTest;
using ProtocoloTrama = RedTest;
using ProtocoloRecepcion = RedTest;

// The expected strings are written out by hand, so a change of field width or order shows here
// even if writer and reader change together.
TEST_F(ProtocoloConstruccion, MensajesConSusBytesExactos) {
    EXPECT_EQ(MensajeTirada(4, 0), "ZUA43010400");
    EXPECT_EQ(MensajeTirada(6, 5), Tirada65);
    EXPECT_EQ(MensajeJugada(12, 6, 5, 11, 3, 2, 1, 56, 67), Jugada12);
    EXPECT_EQ(MensajeInicio(1), "ZUA43021");
    EXPECT_EQ(MensajeAsiento(3), "ZUA43033");
    EXPECT_EQ(MensajeIdPartida("12340025"), "ZUA430412340025");
    EXPECT_EQ(MensajeNuevaPartida(), "ZUA4308");

    std::string registro(LongitudRegistroEstadoRed, 'x');
    EXPECT_EQ(MensajeConfiguracion(registro), "ZUA4311" + registro);
    // The chat record is 214 characters: a shorter one is blank-filled, a longer one cut.
    EXPECT_EQ(MensajeChat("Ana"), "ZUA4320Ana" + std::string(211, ' '));
    // The seven characters of tag and code plus the 214 of the record make 221, however long the
    // text was.
    EXPECT_EQ(MensajeChat(std::string(300, 'a')).size(), 221u);
}

// A builder answers a value that does not fit with an empty string, never a cut number: 100 needs
// three digits where a die has two, 10000 needs five where the move number has four, and a
// negative has no form at all.
TEST_F(ProtocoloConstruccion, UnCampoQueNoCabeNoSeEnvia) {
    EXPECT_EQ(MensajeTirada(100, 0), "");
    EXPECT_EQ(MensajeTirada(-1, 0), "");
    EXPECT_EQ(MensajeInicio(10), "");
    EXPECT_EQ(MensajeAsiento(-1), "");
    EXPECT_EQ(MensajeJugada(10000, 6, 5, 11, 3, 2, 1, 56, 67), "");
    EXPECT_EQ(MensajeJugada(12, 6, 5, 100, 3, 2, 1, 56, 67), "");
    EXPECT_EQ(MensajeJugada(12, 6, 5, 11, 3, 2, 1, 1000, 67), "");
    EXPECT_EQ(MensajeJugada(12, 6, 5, 11, 3, 2, 1, 56, -3), "");
}

TEST_F(ProtocoloConstruccion, LongitudesSegunElPapelDelReceptor) {
    struct Caso {
        int codigo;
        std::size_t administrador, cliente;
    };
    // Lengths count the seven characters of tag and code, so the 04 with its eight-character id
    // gives 15. Zero means that this role does not take the code, either because only the other
    // side receives it or because the code is unknown.
    const Caso casos[] = {
        {1, 11, 11}, {2, 0, 8}, {3, 0, 8},    {4, 15, 0},     {5, 0, 0},
        {6, 25, 25}, {8, 0, 7}, {11, 0, 918}, {20, 221, 221}, {99, 0, 0},
    };
    for (const Caso& c : casos) {
        EXPECT_EQ(LongitudMensaje(AdministradorRed, c.codigo), c.administrador) << c.codigo;
        EXPECT_EQ(LongitudMensaje(ClienteRed, c.codigo), c.cliente) << c.codigo;
    }
}

TEST_F(ProtocoloTrama, UnaTiradaYUnaJugadaEnUnTrozoQuedanEnLaColaEnOrden) {
    for (Entero modo : {AdministradorRed, ClienteRed}) {
        ColaRed.Vacia();
        BufferRed buffer;
        RecibeDatos(buffer, Tirada65 + Jugada12, modo, 2);
        // The queue keeps code and payload without the tag, and Texto joins the items from head to
        // tail, so this one string checks both content and order.
        EXPECT_EQ(ColaRed.Texto(),
                  "010605"
                  "06001265110321056067")
            << modo;
        EXPECT_EQ(ColaRed.Elementos(), 2u);
        EXPECT_TRUE(buffer.Pendiente().empty());
    }
}

TEST_F(ProtocoloTrama, BlancosInicialesYEtiquetaEnMinusculas) {
    BufferRed buffer;
    RecibeDatos(buffer, "   zua43010400", ClienteRed, OrigenAdministrador);
    EXPECT_EQ(ColaRed.Texto(), "010400");
    // Blanks between two messages end the event: the second is dropped.
    ColaRed.Vacia();
    // The same buffer is used again on purpose: nothing of the first event may be left in it to
    // disturb this one.
    RecibeDatos(buffer, Tirada65 + " " + Tirada65, ClienteRed, OrigenAdministrador);
    EXPECT_EQ(ColaRed.Texto(), "010605");
}

TEST_F(ProtocoloTrama, UnMensajeByteAByteSeGuardaHastaQueEstaEntero) {
    BufferRed buffer;
    const std::string texto = Jugada12 + Tirada65;
    for (std::size_t i = 0; i < texto.size(); ++i) {
        RecibeDatos(buffer, texto.substr(i, 1), AdministradorRed, 1);
        // The move is the longer of the two messages, with 25 characters. Its last byte completes
        // it and it leaves the buffer in the same call, so 24 is the most that can be pending.
        EXPECT_LT(buffer.Pendiente().size(), Jugada12.size());
        // Up to the 24th byte nothing may be queued: a move is handed on whole or not at all.
        if (i + 1 < Jugada12.size()) {
            EXPECT_TRUE(ColaRed.EstaVacia()) << i;
        }
    }
    EXPECT_EQ(ColaRed.Texto(),
              "06001265110321056067"
              "010605");
    EXPECT_TRUE(buffer.Pendiente().empty());
}

TEST_F(ProtocoloTrama, BasuraYCodigosDesconocidosTiranElRestoDelTrozo) {
    // Each entry ends in a good throw that must be lost too: once tag or code fails there is no
    // length to skip by, so the reader cannot tell where the next message starts. The entry with a
    // zero byte gives its size, 11, because a plain literal would end at that byte, and it is
    // split so that the 3 is not read as part of the escape.
    const std::vector<std::string> basura = {
        "hola" + Tirada65,     // no tag
        "ZUA4399" + Tirada65,  // a code no one sends
        "ZUA43X1" + Tirada65,  // not a number
        "ZUA43-1" + Tirada65,  // not a number either
        "ZUA4304" + Tirada65,  // a client never receives 04
        std::string("ZUA\0"
                    "3010605",
                    11),
    };
    for (const std::string& b : basura) {
        ColaRed.Vacia();
        MensajesDescartados = 0;
        BufferRed buffer;
        RecibeDatos(buffer, b, ClienteRed, OrigenAdministrador);
        EXPECT_TRUE(ColaRed.EstaVacia()) << b;
        EXPECT_TRUE(buffer.Pendiente().empty()) << b;
        // At least one, not exactly one: how many discards the dropped rest counts for is left
        // open.
        EXPECT_GE(MensajesDescartados, 1) << b;
    }
    // The administrator does not take what only clients receive.
    BufferRed buffer;
    // Code 08 has length zero for the administrator, so it is treated like an unknown code and the
    // throw behind it goes as well.
    RecibeDatos(buffer, "ZUA4308" + Tirada65, AdministradorRed, 1);
    EXPECT_TRUE(ColaRed.EstaVacia());
}

TEST_F(ProtocoloTrama, ElBufferNoPasaNuncaDeUnMensaje) {
    BufferRed buffer;
    // A cut settings message waits for its rest...
    RecibeDatos(buffer, "ZUA4311" + std::string(900, '0'), ClienteRed, OrigenAdministrador);
    // Seven characters of tag and code plus 900 make 907, eleven short of the 918 of a settings
    // message.
    EXPECT_EQ(buffer.Pendiente().size(), 907u);
    // ...and a flood after it is cut at its length and the rest dropped.
    RecibeDatos(buffer, std::string(100000, '7'), ClienteRed, OrigenAdministrador);
    // Eleven of the sevens complete the message; what follows does not start with a tag, so none
    // of it is kept.
    EXPECT_TRUE(buffer.Pendiente().empty());
    // A cut tag that can no longer become one is dropped at once.
    RecibeDatos(buffer, "ZUB", ClienteRed, OrigenAdministrador);
    EXPECT_TRUE(buffer.Pendiente().empty());
    RecibeDatos(buffer, "ZUA43", ClienteRed, OrigenAdministrador);
    // The whole tag without a code can still become a message, so it is kept. The Q that follows
    // cannot be a digit of the code and empties the buffer.
    EXPECT_EQ(buffer.Pendiente(), "ZUA43");
    RecibeDatos(buffer, "Q", ClienteRed, OrigenAdministrador);
    EXPECT_TRUE(buffer.Pendiente().empty());
}

TEST_F(ProtocoloTrama, CargasFueraDeRangoSeTiranYElSiguienteMensajeSigue) {
    // Here tag and code are good and only the payload is wrong. The code still gives the length,
    // so exactly one message is skipped and the throw behind it is read, unlike after garbage.
    const std::vector<std::string> malos = {
        "ZUA43010000",  // die 1 is always thrown
        "ZUA43010700",  // no die shows 7
        "ZUA43010607",
        "ZUA43010a05",
        "ZUA4306001275110321056067",  // die 7
        "ZUA4306001265251321056067",  // count 25
        "ZUA4306001265111221056067",  // kind 12
        "ZUA4306001265110391056067",  // piece 9
        "ZUA4306001265110326056067",  // value index 6
        "ZUA4306001265110321101067",  // square 101
        "ZUA4306001265110321056 67",
        "ZUA43023",  // neither new nor continue
        "ZUA43024",
        "ZUA43034",  // seats go up to 3
        "ZUA4303x",
    };
    for (const std::string& m : malos) {
        ColaRed.Vacia();
        MensajesDescartados = 0;
        BufferRed buffer;
        RecibeDatos(buffer, m + Tirada65, ClienteRed, OrigenAdministrador);
        EXPECT_EQ(ColaRed.Texto(), "010605") << m;
        EXPECT_EQ(MensajesDescartados, 1) << m;
    }
    // The edges of the ranges pass.
    ColaRed.Vacia();
    BufferRed buffer;
    // Five messages at their limits: throws 1-0 and 6-6, seat 0, start value 2, and a move with
    // number 9999, dice 6 and 6, count 24, kind 11, piece 8, value index 5 and squares 100 and 0.
    RecibeDatos(buffer, "ZUA43010100ZUA43010606ZUA4306999966241185100000ZUA43030ZUA43022",
                ClienteRed, OrigenAdministrador);
    EXPECT_EQ(ColaRed.Elementos(), 5u);
}

TEST_F(ProtocoloRecepcion, CadaElementoGuardaSuOrigenYSoloLoTomaElAsientoEsperado) {
    ModoRed = AdministradorRed;
    BufferRed buffer;
    RecibeDatos(buffer, Tirada65, AdministradorRed, 3);
    std::string carga;
    EXPECT_TRUE(ColaRed.TomaDe("01", OrigenRemoto(3), carga));
    EXPECT_EQ(carga, "0605");

    // Throws from the socket of a seat that is not in turn are dropped, not taken, and do
    // not cost the wait a pass each.
    RecibeDatos(buffer, Tirada65 + Tirada65, AdministradorRed, 1);
    ColaRed.Anade("010403", 3);
    // One call passes over both throws of seat 1, counting each as discarded, and still returns
    // the throw of seat 3 behind them.
    EXPECT_TRUE(ColaRed.TomaDe("01", OrigenRemoto(3), carga));
    EXPECT_EQ(carga, "0403");
    EXPECT_EQ(MensajesDescartados, 2);
    EXPECT_TRUE(ColaRed.EstaVacia());

    // On a client everything comes from the administrator, whatever seat is in turn.
    ModoRed = ClienteRed;
    RecibeDatos(buffer, Jugada12, ClienteRed, OrigenAdministrador);
    EXPECT_TRUE(ColaRed.TomaDe("06", OrigenRemoto(2), carga));
    EXPECT_EQ(carga, "001265110321056067");
}

TEST_F(ProtocoloRecepcion, UnElementoQueLaEsperaNuncaTomaraSeDescartaYSeInforma) {
    // Each wait takes one peer's messages in the order the peer sends them; whatever stands
    // before the awaited item at the head can never be taken and would hold the wait.
    struct Caso {
        const char* que;
        std::vector<std::pair<std::string, Entero>> cola;  // (item, origin), head first
        const char* espera;                                // code awaited from seat 3
        long descartados;
        const char* carga;  // payload taken, "" when nothing is
    };
    ModoRed = AdministradorRed;
    // Dropping the five characters of the tag leaves code and payload, the form in which the queue
    // stores a move.
    const std::string jugada = Jugada12.substr(5);
    const Caso casos[] = {
        {"a second throw of the awaited seat while its move is awaited",
         {{"010605", 3}, {jugada, 3}},
         "06",
         1,
         "001265110321056067"},
        {"a move of the awaited seat while its throw is awaited",
         {{jugada, 3}, {"010403", 3}},
         "01",
         1,
         "0403"},
        {"a stray move of another seat ahead of the awaited throw",
         {{jugada, 1}, {"010605", 3}},
         "01",
         1,
         "0605"},
        {"a flood of extra throws with nothing behind",
         {{"010605", 3}, {"010605", 3}, {"010605", 3}},
         "06",
         3,
         ""},
        {"the awaited item at the head", {{"010605", 3}, {jugada, 1}}, "01", 0, "0605"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        ColaRed.Vacia();
        MensajesDescartados = 0;
        for (const auto& [item, origen] : c.cola) ASSERT_TRUE(ColaRed.Anade(item, origen));
        std::string carga;
        // An empty expected payload stands for a wait that finds nothing, so TomaDe must return
        // false and leave carga empty.
        EXPECT_EQ(ColaRed.TomaDe(c.espera, OrigenRemoto(3), carga), *c.carga != '\0');
        EXPECT_EQ(carga, c.carga);
        EXPECT_EQ(MensajesDescartados, c.descartados);
    }
    // Taking the awaited item leaves what follows it in place.
    EXPECT_EQ(ColaRed.Texto(), jugada);
}

TEST_F(ProtocoloRecepcion, LaColaTieneUnLimitePorOrigen) {
    ModoRed = AdministradorRed;
    BufferRed buffer;
    std::string rafaga;
    for (std::size_t i = 0; i < LimiteColaRedPorOrigen + 10; ++i) rafaga += Tirada65;
    // The burst is ten throws over the limit with a chat at the end. The first throw that finds no
    // room stops the reading, so the chat is not returned and the discard count is 1, not 10.
    RecepcionRed recibido = RecibeDatos(buffer, rafaga + MensajeChat("x"), AdministradorRed, 2);
    EXPECT_TRUE(recibido.colaLlena);
    EXPECT_TRUE(recibido.chats.empty()) << "nothing after the overflow is acted on";
    EXPECT_EQ(ColaRed.DeOrigen(2), LimiteColaRedPorOrigen);
    EXPECT_EQ(MensajesDescartados, 1);
    // Another origin still has its own room; a dropped origin frees its share.
    EXPECT_TRUE(ColaRed.Anade("010605", 1));
    EXPECT_FALSE(ColaRed.Anade("010605", 2));
    ColaRed.QuitaDe(2);
    // The text is the same for both origins; the item left is the one of origin 1, as the count
    // for origin 2 confirms.
    EXPECT_EQ(ColaRed.Texto(), "010605");
    EXPECT_EQ(ColaRed.DeOrigen(2), 0u);
    EXPECT_TRUE(ColaRed.Anade("010605", 2));
    // Taking from the head gives the room back too.
    std::string carga;
    ASSERT_TRUE(ColaRed.TomaDe("01", 1, carga));
    EXPECT_EQ(ColaRed.DeOrigen(1), 0u);
    ColaRed.Vacia();
    EXPECT_EQ(ColaRed.DeOrigen(2), 0u);
}

TEST_F(ProtocoloRecepcion, LaRespuesta04CuentaUnaVezPorAsientoYSoloEnLaFase) {
    ModoRed = AdministradorRed;
    IdPartidaRed = "ab120025";
    MismaPartidaRed = Verdadero;
    BufferRed b1, b2, b3;

    RecibeDatos(b1, "ZUA4304AB120025", AdministradorRed, 1);
    // A reply outside the phase must not use up the seat's one answer: the same reply is counted
    // below once the phase is open.
    EXPECT_EQ(RespuestasRed, 0) << "outside the connection phase";

    FaseConexionRed = Verdadero;
    RecibeDatos(b1, "ZUA4304AB120025", AdministradorRed, 1);
    RecibeDatos(b1, "ZUA4304AB120025", AdministradorRed, 1);
    EXPECT_EQ(RespuestasRed, 1);
    EXPECT_EQ(MismaPartidaRed, Verdadero) << "the ids differ only in case";

    RecibeDatos(b2, "ZUA430400000000", AdministradorRed, 2);
    EXPECT_EQ(RespuestasRed, 2);
    // One different id is enough to clear the flag, although seat 1 had answered with the right
    // one.
    EXPECT_EQ(MismaPartidaRed, Falso);

    // A socket that carries no seat counts for none.
    RecibeDatos(b3, "ZUA4304AB120025", AdministradorRed, -1);
    EXPECT_EQ(RespuestasRed, 2);
    EXPECT_TRUE(ColaRed.EstaVacia());
}

TEST_F(ProtocoloRecepcion, El08VaciaLaColaYDejaLaPartidaParaDespues) {
    ModoRed = ClienteRed;
    ColaRed.Anade("010605");
    RegistroEstado = "algo";
    BufferRed buffer;
    RecepcionRed r = RecibeDatos(buffer, "ZUA4308" + Tirada65, ClienteRed, OrigenAdministrador);
    EXPECT_TRUE(r.nuevaPartida);
    // The old item and the new throw have the same text, so one copy proves the order: without the
    // emptying there would be two, and emptying after the throw would leave none.
    EXPECT_EQ(ColaRed.Texto(), "010605") << "only what came after the 08 is left";
    EXPECT_TRUE(RegistroEstado.empty());

    r = RecibeDatos(buffer, Tirada65, ClienteRed, OrigenAdministrador);
    // The flag belongs to one call, so an event without an 08 does not start the game again.
    EXPECT_FALSE(r.nuevaPartida);
}

TEST_F(ProtocoloRecepcion, El08YEl11EnUnTrozoAplicanLosAjustesAntesDeLaPartida) {
    // The administrator's record: two dice, rule six 2.
    NumDados = 2;
    ReglaSeis = ReglaSeisDoce;
    CodificaPartida();
    const std::string registro = RegistroEstado;
    // The globals now differ from the copied record, so the values 2 and 2 checked below can only
    // come from applying the 11.
    NumDados = 1;
    ReglaSeis = ReglaSeisSiete;
    ModoRed = ClienteRed;
    GiroRed = 1;
    ColaRed.Anade("010605");

    BufferRed buffer;
    RecepcionRed r = RecibeDatos(buffer, MensajeNuevaPartida() + MensajeConfiguracion(registro),
                                 ClienteRed, OrigenAdministrador);
    EXPECT_TRUE(r.nuevaPartida);
    EXPECT_TRUE(ColaRed.EstaVacia());
    EXPECT_EQ(NumDados, 2);
    EXPECT_EQ(ReglaSeis, 2);
    EXPECT_TRUE(RegistroEstado.empty());
}

TEST_F(ProtocoloRecepcion, Un11QueNoPasaLasComprobacionesNoSeAplica) {
    NumDados = 2;
    CodificaPartida();
    std::string registro = RegistroEstado;
    // The index counts from zero, hence 842 for position 843. NumDados is then set to 1, which is
    // neither the 2 first encoded nor this 7, so applying the record would show.
    registro[842] = '7';  // NumDados, position 843
    NumDados = 1;
    ModoRed = ClienteRed;
    GiroRed = 1;
    BufferRed buffer;
    RecibeDatos(buffer, MensajeConfiguracion(registro), ClienteRed, OrigenAdministrador);
    EXPECT_EQ(NumDados, 1);
    EXPECT_EQ(MensajesDescartados, 1);
    EXPECT_TRUE(RegistroEstado.empty());
}

TEST_F(ProtocoloRecepcion, LosChatsSeDevuelvenParaDespuesDelEvento) {
    BufferRed buffer;
    RecepcionRed r = RecibeDatos(buffer, MensajeChat("Ana      12:30hola") + MensajeChat("Luis"),
                                 AdministradorRed, 2);
    // Both records come back in the order sent, without tag and code and filled to their full
    // length, and neither enters the queue.
    ASSERT_EQ(r.chats.size(), 2u);
    EXPECT_EQ(r.chats[0].substr(0, 18), "Ana      12:30hola");
    EXPECT_EQ(r.chats[0].size(), LongitudRegistroChat);
    EXPECT_EQ(r.chats[1].substr(0, 4), "Luis");
    EXPECT_TRUE(ColaRed.EstaVacia());
}

TEST(ProtocoloLectura, LaJugadaLeidaDevuelveCadaCampo) {
    JugadaRed j;
    ASSERT_TRUE(LeeJugadaRed("001265110321056067", j));
    EXPECT_EQ(j.numJugada, 12);
    EXPECT_EQ(j.dado1, 6);
    EXPECT_EQ(j.dado2, 5);
    EXPECT_EQ(j.pasos, 11);
    EXPECT_EQ(j.tipo, 3);
    EXPECT_EQ(j.ficha, 2);
    EXPECT_EQ(j.indiceValor, 1);
    EXPECT_EQ(j.origen, 56);
    EXPECT_EQ(j.destino, 67);
    // Seventeen characters, one short of a move's payload: the length has to match exactly.
    EXPECT_FALSE(LeeJugadaRed("00126511032105606", j));
    Entero d1 = 0, d2 = 0;
    ASSERT_TRUE(LeeTiradaRed("0400", d1, d2));
    EXPECT_EQ(d1, 4);
    EXPECT_EQ(d2, 0);
}

// Writer and reader walk one table: each field at both ends of its range comes back as it was
// written, one past its range is refused by the reader, and a value wider than its place is
// never written.
TEST(ProtocoloLectura, CadaCampoDeLaJugadaVaYVuelveEnSusLimites) {
    for (const auto& c : CamposJugadaRed) {
        SCOPED_TRACE(c.posicion);
        // Only one field is set at a time; the others keep the defaults of JugadaRed, which must
        // themselves be in range for the reading to succeed.
        for (int valor : {c.minimo, c.maximo}) {
            JugadaRed escrita;
            escrita.*c.dato = static_cast<Entero>(valor);
            const std::string carga = FormaJugadaRed(escrita);
            ASSERT_EQ(carga.size(), LargoCargaJugada);
            JugadaRed leida;
            // Starts at -1, so a field the reader forgot to fill cannot pass for a zero that was
            // read.
            leida.*c.dato = -1;
            ASSERT_TRUE(LeeJugadaRed(carga, leida)) << carga;
            EXPECT_EQ(leida.*c.dato, valor);
            EXPECT_EQ(MensajeJugada(escrita.numJugada, escrita.dado1, escrita.dado2, escrita.pasos,
                                    escrita.tipo, escrita.ficha, escrita.indiceValor,
                                    escrita.origen, escrita.destino),
                      "ZUA4306" + carga);
        }
        JugadaRed fuera;
        fuera.*c.dato = static_cast<Entero>(c.maximo + 1);
        const std::string carga = FormaJugadaRed(fuera);
        // One past the range fails in one of two places. Kind 12 still fits its two digits, so it
        // is written and the reader refuses it; move number 10000 needs five digits where there
        // are four, so the writer gives an empty string.
        if (std::to_string(c.maximo + 1).size() > c.ancho) {
            EXPECT_EQ(carga, "");
        } else {
            JugadaRed leida;
            EXPECT_FALSE(LeeJugadaRed(carga, leida)) << carga;
        }
    }
    for (const auto& [d1, d2, carga] : {std::tuple{1, 0, "0100"}, {6, 6, "0606"}}) {
        EXPECT_EQ(FormaTiradaRed(static_cast<Entero>(d1), static_cast<Entero>(d2)), carga);
        Entero l1 = 0, l2 = 0;
        ASSERT_TRUE(LeeTiradaRed(carga, l1, l2));
        EXPECT_EQ(l1, d1);
        EXPECT_EQ(l2, d2);
    }
    Entero l1 = 0, l2 = 0;
    // Neither 0 nor 7 is too wide for two digits, so width alone would let these pairs through;
    // 100 below is stopped by its width.
    EXPECT_FALSE(LeeTiradaRed(FormaTiradaRed(0, 0), l1, l2)) << "die 1 is always thrown";
    EXPECT_FALSE(LeeTiradaRed(FormaTiradaRed(7, 1), l1, l2));
    EXPECT_EQ(FormaTiradaRed(100, 1), "");
}

}  // namespace
