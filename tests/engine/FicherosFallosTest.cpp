// The state files and the history under the faults a player's machine can throw at them:
// something else than a file in a file's place, a file too large, a full or failing disk,
// links, unreadable modes, exhausted memory, and a save killed half-way.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sched.h>
#include <signal.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <fstream>
#include <functional>
#include <optional>
#include <random>
#include <thread>

#include "HistorialDePrueba.h"
#include "RegistroEstadoTestApoyo.h"
#include "engine/Historial.h"
#include "support/FallosDisco.h"

using namespace apoyo_estado;
namespace fs = std::filesystem;

namespace {

// ---- Helpers ----------------------------------------------------------------------------------

void EscribeEnTubo(int fd, const std::string& texto) {
    for (size_t hecho = 0; hecho < texto.size();) {
        const ssize_t n = ::write(fd, texto.data() + hecho, texto.size() - hecho);
        if (n <= 0) return;
        hecho += static_cast<size_t>(n);
    }
}

// Runs `accion` in a child process that an alarm ends after a few seconds, and returns what it
// returned; nothing when the child did not finish (it hung, or died). The hang guard of every
// "returns at once" below.
std::optional<std::string> EnProcesoVigilado(const std::function<std::string()>& accion) {
    int tubo[2];
    if (::pipe(tubo) != 0) return std::nullopt;
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::close(tubo[0]);
        ::alarm(5);
        EscribeEnTubo(tubo[1], accion());
        ::_exit(0);
    }
    ::close(tubo[1]);
    std::string leido;
    char bloque[4096];
    ssize_t n;
    while ((n = ::read(tubo[0], bloque, sizeof bloque)) > 0) leido.append(bloque, n);
    ::close(tubo[0]);
    int estado = 0;
    ::waitpid(pid, &estado, 0);
    if (!WIFEXITED(estado) || WEXITSTATUS(estado) != 0) return std::nullopt;
    return leido;
}

// What stands at `ruta`, as lstat tells it: its type and size.
std::string Clase(const fs::path& ruta) {
    struct stat st {};
    if (::lstat(ruta.c_str(), &st) != 0) return "nada";
    const char* tipo = S_ISREG(st.st_mode)    ? "fichero"
                       : S_ISDIR(st.st_mode)  ? "carpeta"
                       : S_ISLNK(st.st_mode)  ? "enlace"
                       : S_ISFIFO(st.st_mode) ? "tuberia"
                       : S_ISSOCK(st.st_mode) ? "socket"
                                              : "otro";
    return std::string(tipo) + "/" + std::to_string(st.st_size);
}

std::string Historia(int registros) {
    std::string texto;
    for (int d = 1; d <= registros; ++d)
        texto += CodificaHistorial(
            PartidaDeHistorial(static_cast<Entero>(d), static_cast<Entero>(d * 3), false));
    return texto;
}

// ---- Bounded, typed reads ---------------------------------------------------------------------

class FicherosLectura : public PruebaEstado {};

// Something that is not a regular file, or is larger than its kind can be, stands where a
// file is read. Every load returns at once with its error and leaves everything as it was.
TEST_F(FicherosLectura, LoCargaSoloUnFicheroRegularDeTamanoPosible) {
    const struct {
        const char* que;
        std::function<void(const fs::path&)> pon;
        Entero errorConfiguracion;
    } clases[] = {
        {"una tuberia", [](const fs::path& r) { ASSERT_EQ(::mkfifo(r.c_str(), 0600), 0); }, 75},
        {"un enlace a un dispositivo",
         [](const fs::path& r) { fs::create_symlink("/dev/zero", r); }, 75},
        {"una carpeta", [](const fs::path& r) { fs::create_directory(r); }, 75},
        {"un socket",
         [](const fs::path& r) {
             const int s = ::socket(AF_UNIX, SOCK_STREAM, 0);
             sockaddr_un dir{};
             dir.sun_family = AF_UNIX;
             std::strncpy(dir.sun_path, r.c_str(), sizeof dir.sun_path - 1);
             ASSERT_EQ(::bind(s, reinterpret_cast<sockaddr*>(&dir), sizeof dir), 0);
             ::close(s);
         },
         75},
        // Sparse: four gigabytes that take no room, far beyond every bound.
        {"un fichero disperso enorme",
         [](const fs::path& r) {
             EscribeBytes(r, "\"");
             fs::resize_file(r, 4ull << 30);
         },
         13},
    };
    const EstadoPartida partida = EstadoPartidaEnCurso();
    const std::string registroPartida = CodificaRegistroEstado(partida);
    for (const auto& c : clases) {
        SCOPED_TRACE(c.que);
        for (const char* nombre : {"ZUDEN33.INI", "ZUDEN33.SIM", "ZUDEN33.HIS"}) {
            SCOPED_TRACE(nombre);
            const fs::path ruta = carpeta / nombre;
            fs::remove_all(ruta);
            c.pon(ruta);
            const std::string antes = Clase(ruta);
            PonEstadoPartida(partida);
            servicios.mensajes.clear();

            const std::optional<std::string> visto = EnProcesoVigilado([&]() -> std::string {
                const std::string n = nombre;
                if (n == "ZUDEN33.INI") {
                    CargaConfiguracion();
                    return std::to_string(ErrCarga) + " " +
                           (servicios.mensajes.empty() ? "" : servicios.mensajes[0].texto);
                }
                if (n == "ZUDEN33.SIM") {
                    Simulando = Verdadero;
                    const bool cargada = CargaPartida(n);
                    const bool igual =
                        CodificaRegistroEstado(TomaEstadoPartida()) == registroPartida;
                    return std::string(cargada ? "cargada" : "no cargada") +
                           (igual ? " sin cambios" : " cambiada");
                }
                return std::to_string(CargaHistorial().size()) + " registros, " +
                       (AnadeHistorial(PartidaDeHistorial(1, 50, false)) ? "anadido"
                                                                         : "no anadido");
            });
            ASSERT_TRUE(visto.has_value()) << "the load did not return";
            const std::string n = nombre;
            if (n == "ZUDEN33.INI") {
                const std::string numero = std::to_string(c.errorConfiguracion);
                EXPECT_EQ(*visto, numero + " CID ERROR " + numero);
            } else if (n == "ZUDEN33.SIM") {
                EXPECT_EQ(*visto, "no cargada sin cambios");
                EXPECT_EQ(Clase(ruta), antes);
            } else {
                EXPECT_EQ(*visto, "0 registros, no anadido");
                EXPECT_EQ(Clase(ruta), antes) << "the history is left as it was";
            }
        }
    }
}

// The largest state file the game can write (its last possible move counter) is still read;
// one byte more is damaged.
TEST_F(FicherosLectura, ElFicheroDeEstadoMayorPosibleSeCarga) {
    EstadoPartida e = EstadoPartidaEnCurso();
    e.NumJugadas = MaxJugadas;
    PonEstadoPartida(e);
    ASSERT_TRUE(GuardaFichero("larga.den"));
    std::string bytes = LeeBytes(carpeta / "larga.den");
    EXPECT_EQ(bytes.size(), LargoMaximoFicheroEstado);
    PonEstadoPartida(EstadoInicial());
    EXPECT_TRUE(CargaPartida("larga.DEN"));
    EXPECT_EQ(NumJugadas, MaxJugadas);

    EscribeBytes(carpeta / "larga.den", bytes + " ");
    PonEstadoPartida(EstadoInicial());
    EXPECT_FALSE(CargaPartida("larga.DEN"));
    EsperaMismoEstado(TomaEstadoPartida(), EstadoInicial());
}

// ---- Replacing a file ------------------------------------------------------------------------

class FicherosEscritura : public PruebaEstado {};

// Today's save after a settings file nobody could read: the next start reads it.
TEST_F(FicherosEscritura, UnFicheroDeConfiguracionIlegibleSeReescribeLegible) {
    PonEstadoPartida(EstadoPartidaEnCurso());
    ASSERT_TRUE(GuardaConfiguracion());
    fs::permissions(carpeta / "ZUDEN33.INI", fs::perms::none);
    CargaConfiguracion();  // read as root, refused otherwise: either way a save follows
    ASSERT_TRUE(GuardaConfiguracion());
    EXPECT_EQ(Modo(carpeta / "ZUDEN33.INI") & 0600, 0600u);
    servicios.mensajes.clear();
    CargaConfiguracion();
    EXPECT_EQ(ErrCarga, 0);
    EXPECT_TRUE(servicios.mensajes.empty());
}

// A player's save reaches the disk before it is reported: the data is flushed while the old
// file still stands, and the folder once the new one has taken its place. The computer's
// scratch snapshots are never flushed.
TEST_F(FicherosEscritura, LasPartidasDelJugadorLleganAlDiscoYLasInstantaneasNo) {
    struct Paso {
        OperacionDisco operacion;
        std::string contenido;  // of the file being replaced, at that moment
    };
    std::vector<Paso> pasos;
    FalloDisco vigia([&](OperacionDisco o, const fs::path& r, size_t) {
        if (o != OperacionDisco::Escritura) pasos.push_back({o, LeeBytes(r)});
        return 0;
    });
    PonEstadoPartida(EstadoPartidaEnCurso());
    const std::string nuevo = Fixture("partida_en_curso.den");
    const struct {
        const char* que;
        std::string nombre;
        std::function<bool()> guarda;
        bool duradero;
    } casos[] = {
        {"configuracion", "ZUDEN33.INI", [] { return GuardaConfiguracion(); }, true},
        {"partida guardada", "mia.den", [] { return GuardaFichero("mia.den"); }, true},
        {"antes de la red", "ZUDEN33.ARE", [] { return GuardaFichero(FicheroAntesDeRed); }, true},
        {"partida en red", "ZUDEN33.DRE", [] { return GuardaFichero(FicheroPartidaRed); }, true},
        {"instantanea", "ZUDEN33.SIM",
         [] { return GuardaFichero("ZUDEN33.SIM", Reemplazo::EnSitio); }, false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.que);
        for (bool enlace : {false, true}) {
            // A link in the file's place makes even a snapshot take the replacing road.
            fs::remove(carpeta / c.nombre);
            if (enlace) {
                EscribeBytes(carpeta / "viejo", "viejo");
                fs::create_symlink(carpeta / "viejo", carpeta / c.nombre);
            } else {
                EscribeBytes(carpeta / c.nombre, "viejo");
            }
            pasos.clear();
            ASSERT_TRUE(c.guarda());
            EXPECT_EQ(LeeBytes(carpeta / c.nombre), nuevo);
            if (!c.duradero) {
                EXPECT_TRUE(pasos.empty());
                continue;
            }
            ASSERT_EQ(pasos.size(), 2u);
            EXPECT_EQ(pasos[0].operacion, OperacionDisco::SincronizaFichero);
            EXPECT_EQ(pasos[0].contenido, "viejo");
            EXPECT_EQ(pasos[1].operacion, OperacionDisco::SincronizaCarpeta);
            EXPECT_EQ(pasos[1].contenido, nuevo);
        }
    }
}

// A device that fails while the data is written or flushed: the save says so and the old file
// stays whole, with nothing left beside it.
TEST_F(FicherosEscritura, UnDiscoQueFallaDejaElFicheroAnterior) {
    const struct {
        OperacionDisco operacion;
        int error;
    } casos[] = {
        {OperacionDisco::Escritura, ENOSPC},
        {OperacionDisco::Escritura, EIO},
        {OperacionDisco::SincronizaFichero, EIO},
        {OperacionDisco::SincronizaFichero, ENOSPC},
    };
    PonEstadoPartida(EstadoInicial());
    ASSERT_TRUE(GuardaConfiguracion());
    const std::string viejo = LeeBytes(carpeta / "ZUDEN33.INI");
    PonEstadoPartida(EstadoPartidaEnCurso());
    for (const auto& c : casos) {
        FalloDisco fallo([&](OperacionDisco o, const fs::path&, size_t) {
            return o == c.operacion ? c.error : 0;
        });
        EXPECT_FALSE(GuardaConfiguracion()) << c.error;
        EXPECT_FALSE(AnadeHistorial(PartidaDeHistorial(2, 40, false))) << c.error;
        EXPECT_EQ(LeeBytes(carpeta / "ZUDEN33.INI"), viejo);
        EXPECT_EQ(carpeta.Nombres(), std::vector<std::string>{"ZUDEN33.INI"});
    }
}

// ---- The start-up message when the settings file cannot be created ----------------------------

// A full disk, or a folder in which nobody can create a file (not even the superuser).
TEST_F(FicherosEscritura, SinFicheroNiSitioParaCrearloLoDiceYSigueConLosValoresPorDefecto) {
    for (bool discoLleno : {true, false}) {
        SCOPED_TRACE(discoLleno ? "full disk" : "/proc");
        std::optional<FalloDisco> lleno;
        if (discoLleno)
            lleno.emplace([](OperacionDisco, const fs::path&, size_t) { return ENOSPC; });
        else
            PonCarpeta("/proc");
        PonEstadoPartida(ConAjustesDePartida(EstadoInicial()));
        servicios.mensajes.clear();
        CargaConfiguracion();
        EXPECT_EQ(ErrCarga, 53);
        ASSERT_EQ(servicios.mensajes.size(), 1u);
        const auto& m = servicios.mensajes[0];
        EXPECT_EQ(m.titulo, "Error en la carga de datos iniciales");
        EXPECT_EQ(m.texto, W("No se encuentra el fichero de inicialización ZUDEN33.INI y no se "
                             "ha podido crear en la carpeta de trabajo. Se continúa con los "
                             "valores establecidos por defecto."));
        EXPECT_EQ(m.lineas, 3);
        EXPECT_EQ(m.tipo, 1);
        EXPECT_EQ(NombreJugador[2], "Tobal");
        EXPECT_EQ(PartidaEnCurso, Falso);
        EXPECT_FALSE(fs::exists(fs::path(Carpeta) / "ZUDEN33.INI"));
    }
    EXPECT_TRUE(carpeta.Nombres().empty());
}

// ---- The history ------------------------------------------------------------------------------

class HistorialFallos : public PruebaEstado {};

TEST_F(HistorialFallos, UnDiscoLlenoDejaLosRegistrosEnterosYLuegoSeSigueAnadiendo) {
    const fs::path his = carpeta / "ZUDEN33.HIS";
    EscribeBytes(his, Historia(3));
    {
        // The disk takes 100 more bytes: a few records' worth of room, not a whole new file.
        size_t libres = 100;
        FalloDisco lleno([&](OperacionDisco o, const fs::path&, size_t bytes) {
            if (o != OperacionDisco::Escritura) return 0;
            if (bytes > libres) return ENOSPC;
            libres -= bytes;
            return 0;
        });
        EXPECT_FALSE(AnadeHistorial(PartidaDeHistorial(20, 99, false)));
        EXPECT_FALSE(AnadeHistorial(PartidaDeHistorial(21, 98, false)));
    }
    EXPECT_EQ(LeeBytes(his), Historia(3));
    EXPECT_EQ(carpeta.Nombres(), std::vector<std::string>{"ZUDEN33.HIS"});

    ASSERT_TRUE(AnadeHistorial(PartidaDeHistorial(4, 12, false)));
    EXPECT_EQ(LeeBytes(his), Historia(4));
    const auto registros = CargaHistorial();
    ASSERT_EQ(registros.size(), 4u);
    EXPECT_EQ(registros[3].Dia, 4);
    EXPECT_EQ(registros[3].Puntos, 12);
}

// The same on a real full disk: a small memory file system of its own, mounted in a mount
// namespace that only a child process sees. Where the machine allows no such mount the test
// is skipped; the fault injected above covers the same road.
TEST_F(HistorialFallos, EnUnDiscoLlenoDeVerdadLosRegistrosQuedanEnteros) {
    const fs::path punto = carpeta / "disco";
    fs::create_directory(punto);
    const std::optional<std::string> visto = EnProcesoVigilado([&]() -> std::string {
        const uid_t uid = ::getuid();
        const gid_t gid = ::getgid();
        if (::unshare(CLONE_NEWNS) != 0) {
            if (::unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0) return "sin montaje";
            auto escribe = [](const char* f, const std::string& t) {
                const int fd = ::open(f, O_WRONLY);
                if (fd < 0) return;
                EscribeEnTubo(fd, t);
                ::close(fd);
            };
            escribe("/proc/self/setgroups", "deny");
            escribe("/proc/self/uid_map", "0 " + std::to_string(uid) + " 1");
            escribe("/proc/self/gid_map", "0 " + std::to_string(gid) + " 1");
        }
        // Nothing mounted here may reach the machine's own mounts.
        if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
            ::mount("zuden", punto.c_str(), "tmpfs", 0, "size=16k") != 0)
            return "sin montaje";
        PonCarpeta(punto.string());
        std::string r;
        EscribeBytes(punto / "ZUDEN33.HIS", Historia(3));
        // Every free block taken.
        {
            const int fd = ::open((punto / "relleno").c_str(), O_WRONLY | O_CREAT, 0600);
            const std::string bloque(512, 'r');
            while (::write(fd, bloque.data(), bloque.size()) > 0) {
            }
            ::close(fd);
        }
        r += AnadeHistorial(PartidaDeHistorial(20, 99, false)) ? "anadido" : "lleno";
        r += "|" + LeeBytes(punto / "ZUDEN33.HIS");
        r += "|" + std::to_string(Temporales(punto).size());
        fs::remove(punto / "relleno");
        r += AnadeHistorial(PartidaDeHistorial(4, 12, false)) ? "|anadido" : "|lleno";
        r += AnadeHistorial(PartidaDeHistorial(5, 15, false)) ? "|anadido" : "|lleno";
        r += "|" + LeeBytes(punto / "ZUDEN33.HIS");
        r += "|" + std::to_string(CargaHistorial().size());
        return r;
    });
    ASSERT_TRUE(visto.has_value());
    if (*visto == "sin montaje") GTEST_SKIP() << "no file system can be mounted here";
    EXPECT_EQ(*visto, "lleno|" + Historia(3) + "|0|anadido|anadido|" + Historia(5) + "|5");
}

// Memory runs out while a large history is read (a child process with little address space
// left): the load says there are no records and the append leaves the file alone; nothing is
// thrown at the caller. Not under AddressSanitizer, which stops the process on any failed
// allocation instead of letting it fail.
TEST_F(HistorialFallos, SinMemoriaLaCargaNoLanzaNadaYElFicheroQueda) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "AddressSanitizer does not let an allocation fail";
#else
    const fs::path his = carpeta / "ZUDEN33.HIS";
    const size_t largo = size_t{LargoRegistroHistorial} * 800000;  // 45 MB of whole records
    EscribeBytes(his, Historia(1));
    fs::resize_file(his, largo);
    const std::optional<std::string> visto = EnProcesoVigilado([&]() -> std::string {
        // What the process has mapped now, and 8 MB more: not the 45 MB the file needs.
        std::ifstream statm("/proc/self/statm");
        unsigned long paginas = 0;
        statm >> paginas;
        const rlim_t tope = paginas * static_cast<rlim_t>(::sysconf(_SC_PAGESIZE)) + (8u << 20);
        const rlimit limite{tope, tope};
        if (::setrlimit(RLIMIT_AS, &limite) != 0) return "sin limite";
        try {
            std::string prueba;
            prueba.reserve(largo);
            return "la memoria no se agota";
        } catch (const std::bad_alloc&) {
        }
        try {
            std::string r = std::to_string(CargaHistorial().size());
            r += AnadeHistorial(PartidaDeHistorial(2, 20, false)) ? " anadido" : " no anadido";
            return r;
        } catch (...) {
            return "lanzado";
        }
    });
    ASSERT_TRUE(visto.has_value());
    EXPECT_EQ(*visto, "0 no anadido");
    EXPECT_EQ(fs::file_size(his), largo);
    EXPECT_EQ(carpeta.Nombres(), std::vector<std::string>{"ZUDEN33.HIS"});
#endif
}

// A link in the history's place, to a file outside the folder or to none: the new history is
// written in the folder, in the link's place, and nothing outside is touched.
TEST_F(HistorialFallos, UnEnlaceFueraDeLaCarpetaNoSeEscribe) {
    CarpetaTemporal fuera;
    PonCarpeta(carpeta.Ruta().string());  // the history's folder stays the working folder
    const fs::path his = carpeta / "ZUDEN33.HIS";
    const struct {
        const char* que;
        bool destinoExiste;
    } casos[] = {{"a un historial", true}, {"a nada", false}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.que);
        fs::remove(his);
        fs::remove(fuera / "otro.HIS");
        if (c.destinoExiste) EscribeBytes(fuera / "otro.HIS", Historia(2));
        fs::create_symlink(fuera / "otro.HIS", his);
        // The window shows what the link leads to.
        const std::string visto = std::to_string(CargaHistorial().size());
        EXPECT_EQ(visto, c.destinoExiste ? "2" : "0");

        ASSERT_TRUE(AnadeHistorial(PartidaDeHistorial(3, 9, false)));
        EXPECT_FALSE(fs::is_symlink(his));
        EXPECT_EQ(LeeBytes(his), c.destinoExiste
                                     ? Historia(3)
                                     : CodificaHistorial(PartidaDeHistorial(3, 9, false)));
        if (c.destinoExiste)
            EXPECT_EQ(LeeBytes(fuera / "otro.HIS"), Historia(2));
        else
            EXPECT_FALSE(fs::exists(fuera / "otro.HIS"));
        EXPECT_EQ(fuera.Nombres().size(), c.destinoExiste ? 1u : 0u);
    }
}

// A history torn by a writer that did not finish: the records after the tear would all be read
// shifted, so the torn piece goes and the next record follows the last whole one.
TEST_F(HistorialFallos, UnTrozoRotoAlFinalNoDesplazaLosRegistrosSiguientes) {
    const fs::path his = carpeta / "ZUDEN33.HIS";
    EscribeBytes(his, Historia(2) + "2026031");
    ASSERT_TRUE(AnadeHistorial(PartidaDeHistorial(3, 9, false)));
    EXPECT_EQ(LeeBytes(his), Historia(3));
    EXPECT_EQ(CargaHistorial().size(), 3u);
}

// A save killed at any moment, a few hundred times: the file is always the old one or the new
// one whole, and the next start leaves no temporary file.
TEST_F(FicherosEscritura, UnGuardadoInterrumpidoDejaElFicheroViejoOElNuevoEntero) {
    const std::string registro = CodificaHistorial(PartidaDeHistorial(9, 90, false));
    const std::string nuevaConfiguracion = FormaFicheroEstado(
        CodificaRegistroEstado(EstadoInicial()), CodificaRegistroJugadas(EstadoInicial()));
    const struct {
        const char* que;
        std::string nombre;
        std::string viejo;
        std::function<void()> guarda;
        // Whether the bytes left are the old file or a whole new one.
        std::function<int(const std::string&)> estado;  // 0 old, 1 new, -1 neither
    } casos[] = {
        {"configuracion", "ZUDEN33.INI", Fixture("partida_en_curso.den"),
         [] {
             PonEstadoPartida(EstadoInicial());
             GuardaConfiguracion();
         },
         [&](const std::string& b) {
             if (b == Fixture("partida_en_curso.den")) return 0;
             return b == nuevaConfiguracion ? 1 : -1;
         }},
        {"historial", "ZUDEN33.HIS", Historia(3),
         [&] { AnadeHistorial(PartidaDeHistorial(9, 90, false)); },
         [&](const std::string& b) {
             if (b == Historia(3)) return 0;
             if (b.size() <= Historia(3).size() ||
                 b.compare(0, Historia(3).size(), Historia(3)) != 0 ||
                 (b.size() - Historia(3).size()) % 57 != 0)
                 return -1;
             for (size_t i = Historia(3).size(); i < b.size(); i += 57)
                 if (b.compare(i, 57, registro) != 0) return -1;
             return 1;
         }},
    };
    std::mt19937 azar(16);
    for (const auto& c : casos) {
        SCOPED_TRACE(c.que);
        const fs::path ruta = carpeta / c.nombre;
        // How long one save takes here, so that the kills fall before, inside and after it.
        EscribeBytes(ruta, c.viejo);
        const auto t0 = std::chrono::steady_clock::now();
        c.guarda();
        const auto duracion = std::chrono::steady_clock::now() - t0;
        ASSERT_EQ(c.estado(LeeBytes(ruta)), 1);
        const long maximo = std::max<long>(
            50, std::chrono::duration_cast<std::chrono::microseconds>(duracion * 3).count());
        std::uniform_int_distribution<long> espera(0, std::min<long>(maximo, 30000));

        int viejos = 0, nuevos = 0, conTemporal = 0;
        for (int vez = 0; vez < 150; ++vez) {
            EscribeBytes(ruta, c.viejo);
            int tubo[2];
            ASSERT_EQ(::pipe(tubo), 0);
            const pid_t pid = ::fork();
            if (pid == 0) {
                ::close(tubo[0]);
                EscribeEnTubo(tubo[1], "y");
                for (;;) c.guarda();
            }
            ::close(tubo[1]);
            char listo;
            ASSERT_EQ(::read(tubo[0], &listo, 1), 1);
            ::close(tubo[0]);
            std::this_thread::sleep_for(std::chrono::microseconds(espera(azar)));
            ::kill(pid, SIGKILL);
            int estado = 0;
            ::waitpid(pid, &estado, 0);

            const int quedo = c.estado(LeeBytes(ruta));
            ASSERT_NE(quedo, -1) << "a torn file after kill " << vez;
            (quedo == 0 ? viejos : nuevos)++;
            if (!Temporales(carpeta.Ruta()).empty()) ++conTemporal;
            BorraTemporales();
            ASSERT_EQ(carpeta.Nombres(), std::vector<std::string>{c.nombre});
        }
        // The kills did fall on both sides of the rename and inside a save.
        EXPECT_GT(viejos, 0);
        EXPECT_GT(nuevos, 0);
        EXPECT_GT(conTemporal, 0);
        fs::remove(ruta);
    }
}

}  // namespace
