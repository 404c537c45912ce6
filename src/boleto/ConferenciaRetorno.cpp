// The checks of a whole return file, the same for every bank: a line that lost
// a column, sequence numbers that skip or repeat, records out of place (two
// files joined, a trailer in the middle), a segment U that does not follow its
// own T, and trailer counts and totals that disagree with the details. A file
// that fails any of them is refused naming the line, before anything in it is
// used. A layout relaxes a check only through fpConferencia or its hooks.
#include <cstdint>

#include "EBoleto.h"
#include "Mensagens.h"
#include "TBancoClass.h"
#include "TTitulo.h"
#include "Texto.h"

namespace boleto {

namespace {

[[noreturn]] void recusar(int linha, std::string_view motivo) {
    throw EBoleto(mensagens::registroForaDeLugar(linha, motivo));
}

// A line shorter than the layout is one whose trailing blanks a transfer tool
// trimmed, so it ends in a character that is not a blank; one that still ends
// in a blank lost a column somewhere.
void conferirFormato(const ArquivoRetorno& a) {
    const std::size_t tamanho = a.Layout() == c240 ? 240 : 400;
    for (int i = 0; i < a.Count(); ++i) {
        const std::string_view b = a.Linha(i).bytes();
        if (b.size() < tamanho && !b.empty() && b.back() == ' ')
            throw EBoleto(mensagens::linhaDeslocada(i + 1, b.size(), static_cast<int>(tamanho)));
    }
}

void conferirSequencia(const LinhaRetorno& l, int posicao, int tamanho, long long esperado) {
    const std::string_view lido = l.bruto(posicao, tamanho);
    if (lido != NumeroComZeros(esperado, tamanho))
        throw EBoleto(mensagens::sequenciaErrada(l.numero(), lido, esperado));
}

void conferirContagem(const LinhaRetorno& l, int posicao, int tamanho, std::string_view campo, long long contado) {
    const std::string_view lido = l.bruto(posicao, tamanho);
    const auto n = InteiroDe(lido);
    if (!n || *n != contado) throw EBoleto(mensagens::contagemDoTrailer(l.numero(), campo, lido, contado));
}

void conferirTotais(const TotaisRetorno& t, std::span<const std::unique_ptr<TTitulo>> titulos) {
    if (t.quantidade >= 0 && t.quantidade != static_cast<long long>(titulos.size()))
        throw EBoleto(mensagens::contagemDoTrailer(t.linha, "a quantidade de títulos", t.quantidadeLida,
                                                   static_cast<long long>(titulos.size())));
    if (!t.temValor) return;
    Money soma;
    for (const auto& titulo : titulos) soma += titulo->ValorDocumento();
    if (soma != t.valor) throw EBoleto(mensagens::totalDoTrailer(t.linha, t.valor.formatBR(), soma.formatBR()));
}

}  // namespace

void TBancoClass::ConferirRetorno(const ArquivoRetorno& a) {
    conferirFormato(a);
    const int ultima = a.Count() - 1;
    if (a.Layout() == c400) {
        for (int i = 0; i <= ultima; ++i) {
            const LinhaRetorno l = a.Linha(i);
            if (i > 0 && i < ultima) {
                if (l.caractere(1) == '0')
                    recusar(l.numero(), "um header (registro 0) no meio do arquivo: dois arquivos juntos?");
                if (l.caractere(1) == '9') recusar(l.numero(), "um trailer (registro 9) antes do fim do arquivo");
            }
            if (fpConferencia.sequencia400) conferirSequencia(l, 395, 6, i + 1);
        }
        return;
    }

    if (a.Linha(0).caractere(8) != '0')
        recusar(1, "a primeira linha não é o header do arquivo (registro 0, posição 8)");
    bool loteAberto = false;
    long long registrosLote = 0, lotes = 0, sequencia = 0;
    char segmentoAnterior = 0;
    for (int i = 1; i < ultima; ++i) {
        const LinhaRetorno l = a.Linha(i);
        switch (l.caractere(8)) {
            case '1':
                if (loteAberto) recusar(l.numero(), "header de lote (registro 1) antes do trailer do lote anterior");
                loteAberto = true;
                registrosLote = 1;
                ++lotes;
                sequencia = 0;
                segmentoAnterior = 0;
                break;
            case '3': {
                if (!loteAberto) recusar(l.numero(), "detalhe (registro 3) fora de um lote");
                ++registrosLote;
                const char segmento = l.caractere(14);
                if (fpConferencia.sequencia240) {
                    conferirSequencia(l, 9, 5, ++sequencia);
                    if (segmento == 'U' && segmentoAnterior != 'T')
                        recusar(l.numero(), "segmento U que não vem logo depois do seu segmento T");
                }
                segmentoAnterior = segmento;
                break;
            }
            case '5':
                if (!loteAberto) recusar(l.numero(), "trailer de lote (registro 5) sem lote aberto");
                ++registrosLote;
                if (fpConferencia.trailers240)
                    conferirContagem(l, 18, 6, "a quantidade de registros do lote (posições 18-23)",
                                     RegistrosNoTrailerLote240(registrosLote));
                loteAberto = false;
                break;
            case '0':
                recusar(l.numero(), "um header de arquivo (registro 0) no meio do arquivo: dois arquivos juntos?");
            case '9':
                recusar(l.numero(), "um trailer de arquivo (registro 9) antes do fim do arquivo");
            default:
                recusar(l.numero(),
                        "tipo de registro \"" + std::string(1, l.caractere(8)) + "\" desconhecido (posição 8)");
        }
    }
    const LinhaRetorno trailer = a.Linha(ultima);
    if (loteAberto) recusar(trailer.numero(), "o último lote não tem trailer (registro 5)");
    if (fpConferencia.trailers240) {
        conferirContagem(trailer, 18, 6, "a quantidade de lotes (posições 18-23)", lotes);
        conferirContagem(trailer, 24, 6, "a quantidade de registros do arquivo (posições 24-29)", a.Count());
    }
}

void TBancoClass::ConferirTotaisRetorno(const ArquivoRetorno& a, const RetornoResultado& Resultado) {
    const std::span<const std::unique_ptr<TTitulo>> titulos = Resultado.Titulos();
    if (a.Layout() == c400) {
        if (const auto t = LerTotaisTrailer400(a.Linha(a.Count() - 1))) conferirTotais(*t, titulos);
        return;
    }
    // CNAB 240: the titles of each batch are those of its segments T, in order.
    std::size_t inicio = 0, quantidade = 0;
    for (int i = 1; i < a.Count() - 1; ++i) {
        const LinhaRetorno l = a.Linha(i);
        const char tipo = l.caractere(8);
        if (tipo == '1') quantidade = 0;
        if (tipo == '3' && l.caractere(14) == 'T') ++quantidade;
        if (tipo != '5') continue;
        const std::size_t fim = std::min(inicio + quantidade, titulos.size());
        if (const auto t = LerTotaisTrailerLote240(l)) conferirTotais(*t, titulos.subspan(inicio, fim - inicio));
        inicio = fim;
    }
}

}  // namespace boleto
