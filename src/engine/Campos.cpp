#include "engine/Campos.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

#include "base/Redondeo.h"

std::string FormaNumero(long valor, Escritura escritura, int cifras) {
    switch (escritura) {
        case Escritura::Bandera:
            return valor != 0 ? "-1" : "0";
        case Escritura::Alineado: {
            std::string t = std::to_string(valor);
            return t.size() < 2 ? std::string(2 - t.size(), ' ') + t : t;
        }
        case Escritura::Cifras: {
            std::string digitos = std::to_string(valor < 0 ? -valor : valor);
            if (static_cast<int>(digitos.size()) < cifras)
                digitos.insert(0, static_cast<size_t>(cifras) - digitos.size(), '0');
            return valor < 0 ? "-" + digitos : digitos;
        }
        case Escritura::Numero:
        case Escritura::Texto:
            break;
    }
    return std::to_string(valor);
}

void PonCampo(std::string& registro, int posicion, int ancho, std::string_view texto) {
    size_t inicio = static_cast<size_t>(posicion - 1);
    size_t n = std::min(texto.size(), static_cast<size_t>(ancho));
    if (registro.size() < inicio + n) registro.resize(inicio + n, ' ');
    registro.replace(inicio, n, texto.substr(0, n));
}

std::string_view TomaCampo(std::string_view registro, int posicion, int ancho) {
    size_t inicio = static_cast<size_t>(posicion - 1);
    if (inicio >= registro.size()) return {};
    return registro.substr(inicio, static_cast<size_t>(ancho));
}

std::string Recorta(std::string_view texto) {
    size_t a = texto.find_first_not_of(' ');
    if (a == std::string_view::npos) return {};
    size_t b = texto.find_last_not_of(' ');
    return std::string(texto.substr(a, b - a + 1));
}

bool LeeEnteroEstricto(std::string_view texto, long& valor) {
    // Trimmed in place: every field of every snapshot load comes through here.
    const size_t a = texto.find_first_not_of(' ');
    if (a == std::string_view::npos) return false;
    const std::string_view t = texto.substr(a, texto.find_last_not_of(' ') - a + 1);
    size_t i = 0;
    bool negativo = false;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) negativo = t[i++] == '-';
    if (i == t.size()) return false;
    long v = 0;
    for (; i < t.size(); ++i) {
        if (t[i] < '0' || t[i] > '9') return false;
        if (v > (std::numeric_limits<long>::max() - 9) / 10) return false;
        v = v * 10 + (t[i] - '0');
    }
    valor = negativo ? -v : v;
    return true;
}

double ValorNumerico(std::string_view texto) {
    std::string limpio;
    for (char c : texto) {
        if (c != ' ' && c != '\t' && c != '\n' && c != '\r') limpio += c;
    }
    // The longest numeric start: sign, digits, point, digits, exponent with its own sign.
    size_t i = 0;
    auto digitos = [&] {
        size_t desde = i;
        while (i < limpio.size() && limpio[i] >= '0' && limpio[i] <= '9') ++i;
        return i > desde;
    };
    if (i < limpio.size() && (limpio[i] == '+' || limpio[i] == '-')) ++i;
    bool hay = digitos();
    if (i < limpio.size() && limpio[i] == '.') {
        ++i;
        hay = digitos() || hay;
    }
    if (!hay) return 0.0;
    size_t finMantisa = i;
    if (i < limpio.size() &&
        (limpio[i] == 'e' || limpio[i] == 'E' || limpio[i] == 'd' || limpio[i] == 'D')) {
        ++i;
        if (i < limpio.size() && (limpio[i] == '+' || limpio[i] == '-')) ++i;
        if (!digitos()) i = finMantisa;
    }
    // from_chars, not strtod: the C library follows the user's locale once the window library
    // has started, and a Spanish one would stop at the point.
    const size_t desde = limpio[0] == '+' ? 1 : 0;  // from_chars takes no plus sign
    std::string numero = limpio.substr(desde, i - desde);
    for (char& c : numero) {
        if (c == 'd' || c == 'D') c = 'e';
    }
    double valor = 0.0;
    const auto leido = std::from_chars(numero.data(), numero.data() + numero.size(), valor);
    if (leido.ec == std::errc::result_out_of_range) {
        // Too large in either direction, or too small to be told from 0.
        const size_t e = numero.find('e');
        const bool diminuto = e != std::string::npos && numero[e + 1] == '-';
        const bool negativo = numero[0] == '-';
        valor = diminuto ? 0.0 : (negativo ? -HUGE_VAL : HUGE_VAL);
    }
    return valor;
}

namespace {

long Potencia10(int n) {
    long p = 1;
    while (n-- > 0) p *= 10;
    return p;
}

// The nearest value to `valor` whose written form fits the field and that a load keeps as it
// is (inside the setting's range and the range the game can stand on): a number cut to its
// width would read back as another one.
long ValorQueCabe(const Formato& f, long valor) {
    // Digits the field has room for, and for a negative number after its sign.
    long alto = Potencia10(f.ancho) - 1;
    const int cifrasNegativo = f.ancho - 1;
    long bajo =
        cifrasNegativo >= (f.escritura == Escritura::Cifras ? f.cifras : 1) && cifrasNegativo > 0
            ? -(Potencia10(cifrasNegativo) - 1)
            : 0;
    long minimo = std::max<long>(f.validoMin, f.control != Control::Ninguno ? f.minimo : INT16_MIN);
    long maximo = std::min<long>(f.validoMax, f.control != Control::Ninguno ? f.maximo : INT16_MAX);
    if (std::max(bajo, minimo) <= std::min(alto, maximo)) {
        bajo = std::max(bajo, minimo);
        alto = std::min(alto, maximo);
    }
    return std::clamp(valor, bajo, alto);
}

}  // namespace

void EscritorCampos::operator()(const Formato& f, Entero valor) const {
    std::string forma = FormaNumero(valor, f.escritura, f.cifras);
    if (f.escritura != Escritura::Bandera && static_cast<int>(forma.size()) > f.ancho)
        forma = FormaNumero(ValorQueCabe(f, valor), f.escritura, f.cifras);
    PonCampo(registro, f.posicion, f.ancho, forma);
}

void EscritorCampos::operator()(const Formato& f, const std::string& texto) const {
    PonCampo(registro, f.posicion, f.ancho, texto);
}

void LectorCampos::operator()(const Formato& f, Entero& valor) {
    if (error) return;
    std::string_view campo = TomaCampo(registro, f.posicion, f.ancho);
    long v = 0;
    if (f.lectura == Lectura::Valor) {
        double d = ValorNumerico(campo);
        if (!(d > INT16_MIN - 0.5 && d < INT16_MAX + 0.5)) {
            error = ErrorDesbordamiento;
            return;
        }
        v = RedondeaPar(d);
    } else if (!LeeEnteroEstricto(campo, v)) {
        error = ErrorTipo;
        return;
    }
    if (v < INT16_MIN || v > INT16_MAX) {
        error = ErrorDesbordamiento;
        return;
    }
    valor = f.lectura == Lectura::Bandera ? Bandera(v != 0) : static_cast<Entero>(v);
}

void LectorCampos::operator()(const Formato& f, std::string& texto) {
    if (error) return;
    std::string_view campo = TomaCampo(registro, f.posicion, f.ancho);
    texto = f.lectura == Lectura::Recortado ? Recorta(campo) : std::string(campo);
}
