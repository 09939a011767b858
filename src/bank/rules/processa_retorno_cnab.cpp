#include "bank/rules/processa_retorno_cnab.h"

#include "base/picture.h"
#include "base/text.h"
#include "base/text_file.h"
#include "billing/rules/fechamento_mes.h"
#include "core/lookups.h"
#include "core/tables/ledger.h"
#include "store/store.h"

#include <optional>
#include <set>
#include <span>

namespace varenso {
namespace {

QByteArray conteudoDe(const QString& arquivo) {
    try {
        if (arquivo.trimmed().isEmpty())
            throw Error{Fault::FileNotFound, "Nenhum arquivo foi informado"};
        return readWholeFile(arquivo);
    } catch (const Error& error) {
        throw error.as(26, arquivo);
    }
}

/// The owners' statements of a closed month must not change: a payment dated in it would enter them, and one
/// taken out of it would leave them.
bool caiEmMesFechado(Store& store, const Inadimplente& total, Date dia) {
    std::set<int> locadores;
    for (const Lancamento& line : linesOf(store, reciboOf(total)))
        locadores.insert(static_cast<int>(line.codigocliente));
    const Month mes{dia};
    return std::ranges::any_of(
        locadores, [&](int locador) { return hasClosedMonth(store, {locador, locador}, {mes, mes}); });
}

/// A slip that the payer paid in part, or whose full payment was taken back in part, waits for the rest of
/// what it asks, `pedido`.
bool isPagaEmParte(const Inadimplente& total, Decimal pedido) {
    return total.valor_pago > 0 && pagoDoValor(total) < pedido;
}

Decimal soma(Decimal pago, Decimal mais, int linha) {
    const Decimal total = pago + mais;
    if (total.cents() > types::Money.most)
        throw Error::refusal(
            QString{"O arquivo retorno foi recusado, e nada foi baixado.|Linha %1: o valor "
                    "%2, somado ao que já foi pago, é maior do que um valor do programa pode "
                    "ser."}
                .arg(linha)
                .arg(Picture{"@n-20.`2"}.show(mais)),
            "Aviso");
    return total;
}

Decimal menos(Decimal pago, Decimal estornado) {
    return std::max(pago - estornado, Decimal{});
}

/// How a recorded line keeps what it did to its slip.
QString codigoDe(Movimento movimento) {
    return movimento == Movimento::Estorno ? "E" : "P";
}

bool isEstorno(const BaixaDoRetorno& lida) {
    return lida.movimento == codigoDe(Movimento::Estorno);
}

/// Lines recorded before what they did was kept with them take it from their bank's layout, once.
void daMovimentoAsAntigas(Store& store) {
    for (BaixaDoRetorno& lida : store.select(BXR::table).where(BXR::movimento == "").all()) {
        lida.movimento = codigoDe(movimentoDe(lida.banco, lida.ocorrencia));
        store.update(lida);
    }
}

/// The file's line `n`, as it is recorded once it paid or reopened its slip. Lines alike in every field are
/// told apart by their order in the file.
BaixaDoRetorno registroDe(const Retorno& retorno, std::size_t n) {
    const Liquidacao& linha = retorno.liquidacoes.at(n);
    const auto igual = [&](const Liquidacao& outra) {
        return outra.imovel == linha.imovel && outra.vencimento == linha.vencimento &&
               outra.ocorrencia == linha.ocorrencia && outra.credito == linha.credito &&
               outra.lido == linha.lido;
    };
    const auto antes = std::span{retorno.liquidacoes}.first(n);
    BaixaDoRetorno registro;
    registro.codigo_adm = linha.imovel;
    registro.data_vencim = linha.vencimento;
    registro.banco = retorno.banco;
    registro.ocorrencia = linha.ocorrencia;
    registro.data_credito = linha.credito;
    registro.valor = linha.lido;
    registro.vez = static_cast<int>(std::ranges::count_if(antes, igual)) + 1;
    registro.valor_pago = linha.pago;
    registro.valor_creditado = linha.creditado;
    registro.tarifa = linha.tarifa;
    registro.multa = linha.multa;
    registro.juros = linha.juros;
    registro.desconto = linha.desconto;
    registro.movimento = codigoDe(linha.movimento);
    registro.valor_menor = linha.menor;
    return registro;
}

/// Whether the recorded row `lida` is of the file's line `r`. A row recorded before the payer's amounts were
/// kept holds the paid field as the reader took it then, `antigo`, which for a bank may differ from the field
/// as it stands.
bool isMesmaLinha(const BaixaDoRetorno& lida, const BaixaDoRetorno& r, Decimal antigo) {
    const bool valor = lida.valor == r.valor || (lida.valor_pago == 0 && lida.valor == antigo);
    return lida.codigo_adm == r.codigo_adm && lida.data_vencim == r.data_vencim && lida.banco == r.banco &&
           lida.ocorrencia == r.ocorrencia && lida.data_credito == r.data_credito && valor &&
           lida.vez == r.vez;
}

bool isLancada(Store& store, const BaixaDoRetorno& r, Decimal antigo) {
    return std::ranges::any_of(
        store.select(BXR::chave_01, r.codigo_adm, r.data_vencim, r.banco, r.ocorrencia, r.data_credito).all(),
        [&](const BaixaDoRetorno& lancada) { return isMesmaLinha(lancada, r, antigo); });
}

/// A charge settled in part before return lines were recorded: its one part payment is this line's, read
/// again with its file.
bool isLidaAntes(Store& store, const Inadimplente& total, const Liquidacao& linha) {
    const bool semRegistro =
        !store.find(BXR::chave_01, static_cast<int>(total.codigo_adm), total.data_vencim);
    return semRegistro && total.data_pagamento == linha.credito &&
           (total.valor_pago == linha.pago || total.valor_pago == linha.lido);
}

/// A charge settled by a file read before return lines were recorded, dated by its line's credit: no line of
/// the charge was recorded, so that line is known by its credit date.
bool isBaixadaAntes(Store& store, const Inadimplente& total, const Liquidacao& linha) {
    return total.data_pagamento == linha.credito &&
           !store.find(BXR::chave_01, static_cast<int>(total.codigo_adm), total.data_vencim);
}

/// What payments of the bank brought to a slip, or what a reversal takes back of them.
struct Parcela {
    Decimal pago;
    Decimal multa;
    Decimal juros;
    Decimal desconto;
    /// The paid field of its line as it stands, which a bank that nets its fee may repeat in its reversal.
    Decimal lido;
    /// Of a bank that may credit a payment net of its fee: the fee of its line, and what of the fees its
    /// payment counted as the payer's, below zero where it took back fees that earlier lines had counted.
    Decimal tarifa;
    Decimal daTarifa;
    /// What the payment counted beyond the lower reading of its paid field, where that reads two ways.
    Decimal duvida;
    /// Of a line recorded before its fine, interest and discount were kept.
    bool semEncargos = false;
    /// Of one payment, the day of its credit.
    Date credito;

    Parcela& operator+=(const Parcela& outra) {
        pago += outra.pago;
        multa += outra.multa;
        juros += outra.juros;
        desconto += outra.desconto;
        lido += outra.lido;
        tarifa += outra.tarifa;
        daTarifa += outra.daTarifa;
        duvida += outra.duvida;
        semEncargos = semEncargos || outra.semEncargos;
        return *this;
    }
};

/// What a recorded line counted as paid beyond what the lower reading of its paid field pays, where the field
/// reads two ways.
Decimal duvidaDe(const BaixaDoRetorno& lida) {
    return lida.valor_menor > 0 ? std::max(lida.valor_pago - lida.valor_menor, Decimal{}) : Decimal{};
}

/// What a recorded line paid, or took back: lines recorded before the payer's amount was kept apart hold only
/// their paid field. Where the bank may net its fee, the credit is the line's paid amount, and what the
/// payment brought beyond it is the fee that it counted.
Parcela parcelaDe(const BaixaDoRetorno& lida) {
    if (lida.valor_pago == 0)
        return {.pago = lida.valor, .lido = lida.valor, .semEncargos = true, .credito = lida.data_credito};
    return {.pago = lida.valor_pago,
            .multa = lida.multa,
            .juros = lida.juros,
            .desconto = lida.desconto,
            .lido = lida.valor,
            .tarifa = lida.tarifa,
            .daTarifa = lida.valor_pago - lida.valor_creditado,
            .duvida = duvidaDe(lida),
            .credito = lida.data_credito};
}

/// The bank's payments that still stand on a slip, in the order that they came.
class Pagamentos {
public:
    void paga(const Parcela& parcela) { parcelas_.push_back(parcela); }

    /// What they all brought, less what reversals of amounts that no payment made took off.
    Parcela todas() const {
        Parcela soma;
        for (const Parcela& parcela : parcelas_)
            soma += parcela;
        soma.pago = menos(soma.pago, semParcela_);
        return soma;
    }

    Decimal pago() const { return todas().pago; }

    std::size_t size() const { return parcelas_.size(); }

    /// The credit date of the payment with which they reach `pedido`, each judged by what it brought to the
    /// slip's value; none where they fall short of it.
    Date quitadaEm(Decimal pedido) const {
        Decimal valor = -semParcela_;
        for (const Parcela& parcela : parcelas_) {
            valor += parcela.pago - parcela.multa - parcela.juros + parcela.desconto;
            if (valor >= pedido)
                return parcela.credito;
        }
        return {};
    }

    /// Undoes what a reversal of `valor` takes back, and gives the payment that it undid where it undid one.
    /// One that gives no amount, or as much as stands, undoes them all; else the first payment of that very
    /// amount, as the payer paid it or as its line gave it (a bank that credits a payment net of its fee may
    /// take back what it credited). A reversal of an amount that no payment made takes it off what was paid.
    std::optional<Parcela> estorna(Decimal valor) {
        if (valor == 0 || valor >= pago()) {
            parcelas_.clear();
            semParcela_ = {};
            return std::nullopt;
        }
        const auto uma = std::ranges::find_if(parcelas_, [&](const Parcela& parcela) {
            return parcela.pago == valor || parcela.lido == valor;
        });
        if (uma == parcelas_.end()) {
            semParcela_ += valor;
            return std::nullopt;
        }
        const Parcela desfeita = *uma;
        parcelas_.erase(uma);
        return desfeita;
    }

private:
    std::vector<Parcela> parcelas_;
    Decimal semParcela_;
};

/// The lines of the bank recorded on the slip, in the order that they came.
std::vector<BaixaDoRetorno> lidasDe(Store& store, const Inadimplente& total, const QString& banco) {
    std::vector<BaixaDoRetorno> lidas =
        store.select(BXR::chave_01, static_cast<int>(total.codigo_adm), total.data_vencim, banco).all();
    std::ranges::sort(lidas, {}, [](const BaixaDoRetorno& lida) { return lida.origin.id; });
    return lidas;
}

/// The payments of those lines that no reversal among them took back.
Pagamentos pagamentosDe(const std::vector<BaixaDoRetorno>& lidas) {
    Pagamentos pagamentos;
    for (const BaixaDoRetorno& lida : lidas) {
        if (isEstorno(lida))
            pagamentos.estorna(parcelaDe(lida).pago);
        else
            pagamentos.paga(parcelaDe(lida));
    }
    return pagamentos;
}

/// What the line's payer paid, as far as the line alone tells: where the bank may net its fee, its credit
/// and, as far as the slip asks for more, the fee, which never takes a payment beyond what the slip asks.
Decimal pagoPelaLinha(const Liquidacao& linha, Decimal pedido) {
    if (!linha.tarifaEmAberto)
        return linha.pago;
    const Decimal doValor = linha.pago - linha.multa - linha.juros + linha.desconto;
    return linha.pago + std::clamp(pedido - doValor, Decimal{}, linha.tarifa);
}

/// A new line that pays a charge settled already, by an earlier line or by hand: its payer paid twice, and
/// the whole of it is over what the slip asks. It is money on the slip as any payment is, so that a reversal
/// of either payment leaves the slip settled by the other; the slip keeps its date. The line is recorded, so
/// that a file read again lists it only once.
void pagaDeNovo(Store& store, const Inadimplente& total, const Liquidacao& linha, BaixaDoRetorno registro,
                ContaDoRetorno& conta) {
    const Decimal pago = pagoPelaLinha(linha, valorPedido(store, total));
    Inadimplente agora = total;
    agora.valor_pago = soma(total.valor_pago, pago, linha.linha);
    agora.multa = soma(total.multa, linha.multa, linha.linha);
    agora.correcao_monetaria = soma(total.correcao_monetaria, linha.juros, linha.linha);
    agora.desconto = soma(total.desconto, linha.desconto, linha.linha);
    GravaBaixaRecibos(store, agora);
    registro.valor_pago = pago;
    store.insert(registro);
    const bool outroCredito = linha.creditado != pago;
    conta.pagasAMais.push_back({reciboOf(total), pago, pago - duvidaDe(registro),
                                outroCredito ? linha.creditado : Decimal{},
                                outroCredito ? linha.tarifa : Decimal{}, linha.leitura});
}

/// A part payment is money kept on the slip, not a payment of its rent: the slip and its rent lines stay
/// unpaid until the parts reach what the slip asks, less the discount that the bank gave, and the last part
/// dates the payment.
void paga(Store& store, const Inadimplente& total, const Retorno& retorno, std::size_t n,
          ContaDoRetorno& conta) {
    const Liquidacao& linha = retorno.liquidacoes.at(n);
    const BaixaDoRetorno registro = registroDe(retorno, n);
    const bool lida = isLancada(store, registro, linha.antigo);
    const Recibo recibo = reciboOf(total);
    const Decimal pedido = valorPedido(store, total);
    // A payment of the rest adds to what was paid before.
    const bool resto = isPagaEmParte(total, pedido);
    if (total.data_pagamento && !resto) {
        if (lida || isBaixadaAntes(store, total, linha))
            conta.jaBaixadas.push_back(recibo);
        else
            pagaDeNovo(store, total, linha, registro, conta);
        return;
    }
    // A line that paid once never pays again, not even a charge reopened since: after a returned cheque, an
    // old file read again must not show the rent as paid.
    if (lida || (total.data_pagamento && isLidaAntes(store, total, linha))) {
        conta.lidasAntes.push_back(recibo);
        return;
    }
    Inadimplente agora = total;
    const auto novo = [&](Decimal antes, Decimal mais) {
        return resto ? soma(antes, mais, linha.linha) : mais;
    };
    agora.valor_pago = novo(total.valor_pago, linha.pago);
    agora.multa = novo(total.multa, linha.multa);
    agora.correcao_monetaria = novo(total.correcao_monetaria, linha.juros);
    agora.desconto = novo(total.desconto, linha.desconto);
    // What the bank's standing lines brought to the slip before this one.
    const Parcela antes = resto ? pagamentosDe(lidasDe(store, total, retorno.banco)).todas() : Parcela{};
    // A credit that may be net of the bank's fee was paid with the fee, as far as the slip asks for it, and
    // the slip is judged whole: what its standing lines credited, and their fees as far as the credits leave
    // it short, so a fee that an earlier part counted goes when later credits pay the slip without it. Only
    // credits that pass what the slip asks pay it over: each line's payer then paid its credit and its fee as
    // far as that line alone asks.
    Decimal daTarifa;
    Decimal pago = linha.pago;
    if (linha.tarifaEmAberto) {
        const Decimal creditado = pagoDoValor(agora) - antes.daTarifa;
        if (creditado <= pedido) {
            daTarifa = std::min(antes.tarifa + linha.tarifa, pedido - creditado) - antes.daTarifa;
            pago = linha.pago + std::clamp(daTarifa, Decimal{}, linha.tarifa);
        } else {
            pago = pagoPelaLinha(linha, pedido);
            daTarifa = pago - linha.pago;
        }
    }
    agora.valor_pago = soma(agora.valor_pago, daTarifa, linha.linha);
    const Decimal falta = pedido - pagoDoValor(agora);
    agora.data_pagamento = falta > 0 ? Date{} : linha.credito;
    // Neither the date that the slip takes nor the one that it leaves may fall in a closed month.
    if ((agora.data_pagamento && caiEmMesFechado(store, total, agora.data_pagamento)) ||
        (total.data_pagamento && caiEmMesFechado(store, total, total.data_pagamento))) {
        conta.emMesFechado.push_back(recibo);
        return;
    }
    GravaBaixaRecibos(store, agora);
    BaixaDoRetorno lancada = registro;
    lancada.valor_pago = linha.pago + daTarifa;
    store.insert(lancada);
    // The clerk checks the credit against the bank's statement.
    const bool outroCredito = linha.creditado != pago;
    const Decimal creditado = outroCredito ? linha.creditado : Decimal{};
    const Decimal tarifa = outroCredito ? linha.tarifa : Decimal{};
    if (falta > 0) {
        conta.pagasEmParte.push_back({recibo, pago, falta, creditado, tarifa, linha.leitura});
        return;
    }
    // The parts of this file that the slip's settlement completes are listed with it, under the settled.
    const auto partes = std::ranges::stable_partition(
        conta.pagasEmParte, [&](const PagaEmParte& parte) { return parte.recibo != recibo; });
    for (const PagaEmParte& parte : partes)
        conta.baixadas.push_back({recibo, parte.valor, parte.creditado, parte.tarifa,
                                  parte.nota.isEmpty() ? "em parte" : "em parte; " + parte.nota});
    conta.pagasEmParte.erase(partes.begin(), partes.end());
    conta.baixadas.push_back({recibo, pago, creditado, tarifa, linha.leitura});
    // Where a paid field reads two ways, only what the lower readings pay beyond the slip is over: what lies
    // between the readings is no money of the payer's to return.
    const Decimal emDuvida = antes.duvida + duvidaDe(lancada);
    if (-falta > emDuvida)
        conta.pagasAMais.push_back({recibo, pago, -falta - emDuvida, creditado, tarifa, linha.leitura});
}

/// What the bank's payments of the slip that the reversal of line `n` may undo still pay: those that an
/// earlier file, or an earlier line of this one, recorded, and that no reversal took back since. Dates do not
/// tell: a reversal is dated by the day of its event, a payment by the day of its credit, which may come days
/// later. A slip that holds less than these lines paid was settled by hand since, and that settlement stays;
/// so does one that they had paid whole, when it is dated otherwise than by the last one's credit. Where they
/// paid only a part, the clerk's settlement of the rest holds that part, which the reversal takes back. A
/// slip of which no line of this bank was recorded holds no payment of it to undo.
std::optional<Pagamentos> pagoAEstornar(Store& store, const Inadimplente& total, const Retorno& retorno,
                                        std::size_t n) {
    const Liquidacao& linha = retorno.liquidacoes.at(n);
    std::vector<BaixaDoRetorno> lidas = lidasDe(store, total, retorno.banco);

    // The lines that follow this one in the file come after it, though an earlier reading recorded them.
    for (std::size_t m = n + 1; m < retorno.liquidacoes.size(); ++m) {
        const Liquidacao& depois = retorno.liquidacoes[m];
        if (depois.imovel == linha.imovel && depois.vencimento == linha.vencimento)
            std::erase_if(lidas, [&, registro = registroDe(retorno, m)](const BaixaDoRetorno& lida) {
                return isMesmaLinha(lida, registro, depois.antigo);
            });
    }
    Date credito;
    for (const BaixaDoRetorno& lida : lidas)
        if (!isEstorno(lida))
            credito = lida.data_credito;
    const Pagamentos pagamentos = pagamentosDe(lidas);
    const Decimal pago = pagamentos.pago();
    // The slip still holds what these lines paid; a part that an older run kept, before lines were recorded,
    // or the rest that the clerk took, may add to it. A slip paid twice is dated by the payment that settled
    // it, and one that the clerk settled keeps that settlement, whatever lines paid it again.
    const Decimal pedido = valorPedido(store, total);
    const Parcela todas = pagamentos.todas();
    const bool emParte = pago < pedido;
    const bool semOBanco =
        pagoDoValor(total) - (todas.pago - todas.multa - todas.juros + todas.desconto) >= pedido;
    const bool isDoBanco = total.valor_pago >= pago &&
                           (!total.data_pagamento || total.data_pagamento == credito ||
                            total.data_pagamento == pagamentos.quitadaEm(pedido) || emParte || semOBanco);
    if (pago > 0 && isDoBanco)
        return pagamentos;
    return std::nullopt;
}

/// The bank takes back what it reported as paid: the charge is open again, with what was paid before that,
/// unless what still stands pays what the slip asks, as when the payer paid twice. A reversal read before, or
/// one that finds no payment of the bank standing on the slip, has nothing to undo.
void estorna(Store& store, const Inadimplente& total, const Retorno& retorno, std::size_t n,
             const BaixaDoRetorno& registro, ContaDoRetorno& conta) {
    const Liquidacao& linha = retorno.liquidacoes.at(n);
    const Recibo recibo = reciboOf(total);
    const Decimal pedido = valorPedido(store, total);
    const bool temPagamento = total.data_pagamento || isPagaEmParte(total, pedido);
    std::optional<Pagamentos> doBanco = temPagamento && !isLancada(store, registro, linha.antigo)
                                            ? pagoAEstornar(store, total, retorno, n)
                                            : std::nullopt;
    if (!doBanco) {
        conta.estornosSemBaixa.push_back(recibo);
        return;
    }
    // A line that gives no amount takes back what the bank's payments paid, and one of the amount of a
    // payment that payment, each with the fine, interest and discount that it brought; one of another amount,
    // that amount with what the line itself gives, as do the payments recorded without them. One that covers
    // what went to the slip's value reverses the whole settlement, with its fine, interest and discount,
    // which a line may not repeat.
    const Parcela todas = doBanco->todas();
    // A line without an amount, as Itaú's record of a returned cheque, does not say which of several payments
    // it undoes: the clerk is told that it undid them all.
    const QString nota = linha.pago == 0 && doBanco->size() > 1
                             ? QString{"a linha não diz qual dos %1 pagamentos do banco desfaz: todos foram "
                                       "estornados"}
                                   .arg(doBanco->size())
                             : QString{};
    const std::optional<Parcela> uma = doBanco->estorna(linha.pago);
    Parcela desfeita{linha.pago, linha.multa, linha.juros, linha.desconto};
    if (linha.pago == 0)
        desfeita = todas;
    else if (uma)
        desfeita = *uma;
    else if (linha.pago >= todas.pago) {
        desfeita = todas;
        desfeita.pago = linha.pago;
    }
    if (desfeita.semEncargos)
        desfeita = {desfeita.pago, linha.multa, linha.juros, linha.desconto};
    const Decimal devolvido = desfeita.pago;
    const bool tudo = devolvido >= pagoDoValor(total);
    const Decimal estornado = tudo ? total.valor_pago : std::min(devolvido, total.valor_pago);
    Inadimplente agora = total;
    agora.valor_pago = tudo ? Decimal{} : menos(total.valor_pago, devolvido);
    agora.multa = tudo ? Decimal{} : menos(total.multa, desfeita.multa);
    agora.correcao_monetaria = tudo ? Decimal{} : menos(total.correcao_monetaria, desfeita.juros);
    agora.desconto = tudo ? Decimal{} : menos(total.desconto, desfeita.desconto);
    // What still stands is judged as a payment is: where it pays the slip whole, the slip stays settled, on
    // the credit of the payment that completed it, or as it was settled where the clerk's money completes it.
    const bool aindaPaga = !tudo && total.data_pagamento && pagoDoValor(agora) >= pedido;
    agora.data_pagamento = {};
    if (aindaPaga) {
        const Date quitada = doBanco->quitadaEm(pedido);
        agora.data_pagamento = quitada ? quitada : total.data_pagamento;
    }
    // Neither the date that the slip leaves nor the one that it takes may fall in a closed month.
    if ((total.data_pagamento && caiEmMesFechado(store, total, total.data_pagamento)) ||
        (agora.data_pagamento != total.data_pagamento && agora.data_pagamento &&
         caiEmMesFechado(store, total, agora.data_pagamento))) {
        conta.emMesFechado.push_back(recibo);
        return;
    }
    GravaBaixaRecibos(store, agora);
    store.insert(BaixaDoRetorno{registro});
    (aindaPaga ? conta.estornadasAindaPagas : conta.reabertas).push_back({recibo, estornado, {}, {}, nota});
}

/// A line that gives the slip's number at the bank in place of its due date, as Itaú's record of a returned
/// cheque does, names the slip of its property that carries that number.
void achaVencimento(Store& store, Liquidacao& linha) {
    if (linha.vencimento || linha.nossoNumero.trimmed().isEmpty())
        return;
    const auto numero = [](const QString& texto) {
        bool ok = false;
        const qlonglong n = texto.trimmed().toLongLong(&ok);
        return ok ? n : -1;
    };
    for (const Inadimplente& total : store.select(INA::chave_03, linha.imovel).all())
        if (total.nossonumero.trimmed() == linha.nossoNumero.trimmed() ||
            (numero(linha.nossoNumero) > 0 && numero(total.nossonumero) == numero(linha.nossoNumero))) {
            linha.vencimento = total.data_vencim;
            return;
        }
}

void lanca(Store& store, const Retorno& retorno, std::size_t n, ContaDoRetorno& conta) {
    const Liquidacao& linha = retorno.liquidacoes.at(n);
    const Recibo recibo{linha.imovel, linha.vencimento};
    auto total = recibo.vencimento ? totalsOf(store, recibo).first() : std::nullopt;
    if (!total)
        conta.naoEncontradas.push_back(recibo);
    else if (linha.movimento == Movimento::Estorno)
        estorna(store, *total, retorno, n, registroDe(retorno, n), conta);
    else
        paga(store, *total, retorno, n, conta);
}

QString titulo(Recibo recibo) {
    const QString imovel = QString{"    Imóvel %1, "}.arg(zeroPadded(recibo.imovel, 6));
    return imovel + (recibo.vencimento ? "vencimento " + recibo.vencimento.toString() : "sem vencimento");
}

Recibo reciboDe(Recibo recibo) {
    return recibo;
}
template <class Linha>
    requires requires(Linha l) { l.recibo; }
Recibo reciboDe(const Linha& linha) {
    return linha.recibo;
}

/// A heading counts slips, not lines: a slip that two lines name is one.
template <class Linha>
std::size_t cobrancas(const std::vector<Linha>& linhas) {
    std::set<Recibo> recibos;
    for (const Linha& linha : linhas)
        recibos.insert(reciboDe(linha));
    return recibos.size();
}

void lista(QStringList& linhas, const QString& cabeca, const std::vector<Recibo>& recibos) {
    if (recibos.empty())
        return;
    linhas << (cabeca.contains("%1") ? cabeca.arg(cobrancas(recibos)) : cabeca);
    for (const Recibo recibo : recibos)
        linhas << titulo(recibo);
}

/// What the payer paid and, where the bank credited another amount, that amount and its fee: the clerk finds
/// the credit on the statement. Then how the line was read, where that matters.
QString comCredito(Decimal pago, Decimal creditado, Decimal tarifa) {
    if (creditado == 0 && tarifa == 0)
        return pictures::money.show(pago);
    return QString{"%1 (creditado %2, tarifa %3)"}.arg(
        pictures::money.show(pago), pictures::money.show(creditado), pictures::money.show(tarifa));
}

QString comNota(const QString& linha, const QString& nota) {
    return nota.isEmpty() ? linha : linha + "; " + nota;
}

void lista(QStringList& linhas, const QString& cabeca, const std::vector<PagaEmParte>& partes) {
    if (partes.empty())
        return;
    linhas << cabeca;
    for (const auto& [recibo, pago, falta, creditado, tarifa, nota] : partes)
        linhas << comNota(QString{"%1, pago %2, falta %3"}.arg(titulo(recibo),
                                                               comCredito(pago, creditado, tarifa),
                                                               pictures::money.show(falta)),
                          nota);
}

void lista(QStringList& linhas, const QString& cabeca, const std::vector<PagaAMais>& pagas) {
    if (pagas.empty())
        return;
    linhas << cabeca;
    for (const auto& [recibo, pago, aMais, creditado, tarifa, nota] : pagas)
        linhas << comNota(QString{"%1, pago %2, a mais %3"}.arg(titulo(recibo),
                                                                comCredito(pago, creditado, tarifa),
                                                                pictures::money.show(aMais)),
                          nota);
}

void lista(QStringList& linhas, const QString& cabeca, const std::vector<Lancada>& lancadas,
           const char* valor) {
    if (lancadas.empty())
        return;
    linhas << cabeca;
    for (const auto& [recibo, quanto, creditado, tarifa, nota] : lancadas)
        linhas << comNota(
            QString{"%1, %2 %3"}.arg(titulo(recibo), valor, comCredito(quanto, creditado, tarifa)), nota);
}

} // namespace

QStringList ContaDoRetorno::texto() const {
    if (lidas == 0)
        return {"O arquivo não traz nenhum título: não há pagamentos a baixar."};
    QStringList linhas{
        QString{"Linhas de detalhe lidas: %1"}.arg(lidas),
        QString{"Baixadas agora: %1"}.arg(cobrancas(baixadas)),
        QString{"Já estavam baixadas: %1"}.arg(cobrancas(jaBaixadas)),
        QString{"Passadas por não serem pagamentos: %1"}.arg(cobrancas(passadas)),
    };
    if (!pagasEmParte.empty())
        linhas << QString{"Pagas em parte, ainda em aberto: %1"}.arg(cobrancas(pagasEmParte));
    if (!pagasAMais.empty())
        linhas << QString{"Pagas a mais do que pedem: %1"}.arg(cobrancas(pagasAMais));
    if (!reabertas.empty())
        linhas << QString{"Reabertas por estorno: %1"}.arg(cobrancas(reabertas));
    if (!estornadasAindaPagas.empty())
        linhas << QString{"Estornadas em parte, ainda pagas: %1"}.arg(cobrancas(estornadasAindaPagas));
    if (!lidasAntes.empty())
        linhas << QString{"Já lidas antes, nada alterado: %1"}.arg(cobrancas(lidasAntes));
    if (baixadas.empty() && pagasEmParte.empty() && pagasAMais.empty() && jaBaixadas.empty() &&
        lidasAntes.empty() && reabertas.empty() && estornadasAindaPagas.empty() && estornosSemBaixa.empty() &&
        emMesFechado.empty() && naoEncontradas.empty())
        linhas << "O arquivo não traz nenhum pagamento.";
    lista(linhas, "Cobranças baixadas agora:", baixadas, "pago");
    lista(linhas, "Cobranças pagas em parte, ainda em aberto:", pagasEmParte);
    lista(linhas, "Cobranças pagas a mais (pagas duas vezes, ou além do boleto):", pagasAMais);
    lista(linhas, "Cobranças reabertas por estorno:", reabertas, "estornado");
    lista(linhas, "Cobranças estornadas em parte, ainda pagas pelo que resta:", estornadasAindaPagas,
          "estornado");
    lista(linhas, "Cobranças já baixadas pela linha lida outra vez:", jaBaixadas);
    lista(linhas, "Cobranças de pagamentos já lidos antes, nada alterado:", lidasAntes);
    lista(linhas, "Estornos sem baixa a desfazer, nada alterado: %1", estornosSemBaixa);
    lista(linhas, "Em mês fechado, nada alterado: %1", emMesFechado);
    lista(linhas, "Cobranças não encontradas: %1", naoEncontradas);
    lista(linhas, "Cobranças das linhas passadas por não serem pagamentos:", passadas);
    return linhas;
}

Beneficiario beneficiarioDe(const Usuario& agencia) {
    Beneficiario beneficiario{.banco = agencia.codigobancocedente,
                              .agencia = agencia.codigoagenciacedente,
                              .conta = agencia.codigocedente,
                              .codigo = agencia.codigoconvenio};
    // Caixa's beneficiary code and Sicoob's client code are typed as "Conta/Cedente", where the slips and the
    // remittance take them; Sicoob's checking account is typed as the agreement, with its digit after a dash.
    const QString banco = beneficiario.banco.trimmed();
    if (banco == "104" || banco == "756")
        beneficiario.codigo = agencia.codigocedente;
    if (banco == "756")
        beneficiario.conta = agencia.codigoconvenio.section(u'-', 0, 0);
    return beneficiario;
}

ContaDoRetorno ProcessaRetornoCNAB(Store& store, const CriteriosRetorno& criterios, Progress& progress) {
    progress.setText("Baixando Cobrança...");
    progress.ignoreCancel();
    Retorno retorno =
        leRetorno(conteudoDe(criterios.arquivo), criterios.banco, beneficiarioDe(agency(store)));
    ContaDoRetorno conta{.lidas = retorno.detalhes};
    // A day's file is written in one transaction, a moment's work: a run that fails leaves every charge as it
    // was, and the clerk reads the same file again.
    progress.start(std::ssize(retorno.liquidacoes));
    Transaction transaction{store};
    daMovimentoAsAntigas(store);
    for (Liquidacao& linha : retorno.liquidacoes)
        achaVencimento(store, linha);
    for (Liquidacao& passada : retorno.passadas) {
        achaVencimento(store, passada);
        conta.passadas.push_back({passada.imovel, passada.vencimento});
    }
    for (std::size_t n = 0; n < retorno.liquidacoes.size(); ++n) {
        lanca(store, retorno, n, conta);
        progress.step();
    }
    transaction.commit();
    return conta;
}

} // namespace varenso
