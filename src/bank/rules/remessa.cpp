#include "bank/rules/remessa.h"

#include "bank/rules/boleto.h"
#include "bank/rules/cnab/arquivo.h"
#include "bank/rules/codigo_boleto.h"
#include "bank/rules/grava_nosso_numero.h"
#include "base/clock.h"
#include "base/folders.h"
#include "base/ini_file.h"
#include "base/picture.h"
#include "base/text.h"
#include "base/text_file.h"
#include "billing/rules/recibos.h"
#include "core/lookups.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <ranges>
#include <set>

namespace varenso {
namespace {

/// The variables of Bradesco's file names in the order that they are taken: 01 to 99, then those with
/// letters, 0A to ZZ.
const QStringList& variaveisBradesco() {
    static const QStringList variaveis = [] {
        const QString simbolos = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";
        QStringList digitos, letras;
        for (const QChar a : simbolos)
            for (const QChar b : simbolos)
                (a.isLetter() || b.isLetter() ? letras : digitos) << QString{a} + b;
        digitos.removeFirst(); // 00
        return digitos + letras;
    }();
    return variaveis;
}

/// Bradesco takes no two files of one day under one name: "CB", the day and the month, and a variable of two
/// digits or capitals, which its manual leaves to the company. A file takes the variable after that of the
/// day's last file in the folder, whatever the case of its name: a gap that a file moved away left may be a
/// name that the bank has received already.
QString caminhoBradesco(const QString& pasta, Date dia) {
    const QString inicio = "CB" + dia.toQDate().toString("ddMM");
    const QStringList& variaveis = variaveisBradesco();
    qsizetype proxima = 0;
    for (const QString& nome :
         QDir{pasta}.entryList({inicio + "??.REM"}, QDir::AllEntries | QDir::Hidden | QDir::System))
        proxima = std::max(proxima, variaveis.indexOf(nome.mid(6, 2).toUpper()) + 1);
    if (proxima == variaveis.size())
        throw Error::refusal(
            QString{"A pasta de dados já tem o último nome que o Bradesco aceita para os arquivos remessa de "
                    "%1, %2.|Mova para outra pasta os que já foram enviados ao banco."}
                .arg(dia.toString(), inicio + variaveis.last() + ".REM"),
            "Interrupção");
    return QDir{pasta}.filePath(inicio + variaveis.at(proxima) + ".REM");
}

/// The remittance number in the header of one of Bradesco's files; none when the file is not such a file.
std::optional<std::int64_t> numeroNoArquivoBradesco(const QString& caminho) {
    QFile arquivo{caminho};
    if (!isRegularFile(caminho) || !arquivo.open(QFile::ReadOnly))
        return std::nullopt;
    const QByteArray header = arquivo.read(117);
    const QByteArray digitos = header.mid(110, 7);
    if (header.size() < 117 || header.mid(76, 3) != "237" || header.mid(108, 2) != "MX" ||
        !std::ranges::all_of(digitos, [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    return digitos.toLongLong();
}

/// A run killed after its file was in place but before it raised the number left a file of the number that
/// the agency's record still holds for the next one, of that day or of another. The next file carries that
/// number again, and takes that file's place, so that no two files of the folder carry one number.
void apagaArquivoSemRegistro(const QString& pasta, std::int64_t numero) {
    for (const QFileInfo& arquivo :
         QDir{pasta}.entryInfoList({"CB??????.REM"}, QDir::Files | QDir::Hidden | QDir::System))
        if (numeroNoArquivoBradesco(arquivo.filePath()) == numero)
            DeleteFileByName(arquivo.filePath());
}

/// Each file carries the number after the previous file's, whatever the number of landlords in it: the banks
/// refuse a file out of sequence. The first one carries 1, never 0.
struct BancoRemessa {
    const char* codigo;
    QByteArray (*conteudo)(const cnab::Arquivo&);
    /// The agency's record holds the number of the last file sent, but for Bradesco, where it has always held
    /// the number of the next.
    bool guardaOProximo = false;
    /// Whether each file of a day has a name of its own. Otherwise the file takes the place of the last one,
    /// which a run deletes first, so that no old file is sent by mistake.
    bool umNomePorArquivo = false;

    QString caminho(const QString& pasta, Date dia) const {
        return umNomePorArquivo ? caminhoBradesco(pasta, dia) : resolvePath(pasta, "REMESSA.REM");
    }
    std::int64_t numeroDoArquivo(const Usuario& agencia) const {
        const std::int64_t guardado = agencia.numeroremessa;
        return guardaOProximo ? std::max<std::int64_t>(guardado, 1) : std::max<std::int64_t>(guardado, 0) + 1;
    }
    std::int64_t aGuardar(std::int64_t numeroDoArquivo) const {
        return guardaOProximo ? numeroDoArquivo + 1 : numeroDoArquivo;
    }
};

constexpr BancoRemessa bancosComRemessa[] = {
    {"001", cnab::remessa001},
    {"033", cnab::remessa033},
    {"041", cnab::remessa041},
    {"104", cnab::remessa104},
    {"237", cnab::remessa237, true, true},
    {"341", cnab::remessa341},
    {"756", cnab::remessa756},
};

constexpr const char *arquivoIni = "VARENSO.INI", *secaoIni = "Santander", *chaveIni = "Transmissão";

const BancoRemessa* bancoDe(const Convenio& convenio) {
    const auto* found = std::ranges::find(bancosComRemessa, convenio.banco, &BancoRemessa::codigo);
    return found == std::end(bancosComRemessa) ? nullptr : found;
}

QString pastaDeDados(const Store& store) {
    return QFileInfo{store.database().path()}.absolutePath();
}

/// A landlord, and the current tenant of each of their properties.
struct Carteira {
    Locador locador;
    std::vector<Locatario> pagadores;
};

std::vector<Carteira> carteirasDe(Store& store, Range<int> locadores) {
    std::vector<Carteira> carteiras;
    for (const Locador& locador : store.select(LOCD::chave_01).where(within(LOCD::codigoloca, locadores))) {
        Carteira& carteira = carteiras.emplace_back(Carteira{locador});
        for (const Locatario& locatario : store.select(LOCT::chave_01, locador.codigoloca)) {
            const auto atual = currentTenant(store, locatario.codigoimov);
            if (atual && atual->origin.id == locatario.origin.id)
                carteira.pagadores.push_back(locatario);
        }
    }
    return carteiras;
}

std::vector<Inadimplente> cobrancasDe(Store& store, const std::vector<Carteira>& carteiras,
                                      Range<Date> dias) {
    std::set<int> imoveis;
    for (const Carteira& carteira : carteiras)
        for (const Locatario& pagador : carteira.pagadores)
            imoveis.insert(pagador.codigoimov);
    auto cobrancas = store.select(INA::chave_01).where(within(INA::data_vencim, dias)).all();
    std::erase_if(cobrancas,
                  [&](const Inadimplente& cobranca) { return !imoveis.contains(cobranca.codigo_adm); });
    return cobrancas;
}

QString doImovel(const Inadimplente& cobranca, const QString& text) {
    return QString{"Imóvel %1: %2"}.arg(cobranca.codigo_adm).arg(text);
}

/// A charge that cannot be numbered would miss the file unseen, or be registered under an old number.
void exigeNumeravel(const Convenio& convenio, const Inadimplente& cobranca) {
    if (temRegraDeBoleto(convenio) && !nossoNumero(convenio, cobranca.codigo_adm, cobranca.data_vencim))
        throw Error{Fault::OutOfRange, doImovel(cobranca, "o Nosso Número não cabe no leiaute do banco")};
}

/// Nor is a charge registered whose slip no bank would take: its number would not be a slip's.
void exigeBoletoPagavel(const Convenio& convenio, const Inadimplente& cobranca) {
    try {
        if (temRegraDeBoleto(convenio))
            codigoBoleto(convenio, cobranca.codigo_adm, cobranca.data_vencim, cobranca.valor_recibo);
    } catch (const Error& error) {
        throw Error{error.fault(), doImovel(cobranca, error.text())};
    }
}

bool temNumero(const Inadimplente& cobranca) {
    return !cobranca.nossonumero.mid(3, 8).trimmed().isEmpty();
}

/// A due date may have several totals, but a bank takes each slip number once.
std::vector<Inadimplente> cobrancasARegistrar(Store& store, const Convenio& convenio, Recibo recibo) {
    std::vector<Inadimplente> cobrancas;
    std::set<QString> numeros;
    for (Inadimplente& cobranca : totalsOf(store, recibo).all()) {
        exigeNumeravel(convenio, cobranca);
        if (!temNumero(cobranca) || !numeros.insert(cobranca.nossonumero).second)
            continue;
        // A bank collects the amount registered, so that must be the one printed.
        cobranca.valor_recibo = valorPedido(store, cobranca);
        exigeBoletoPagavel(convenio, cobranca);
        cobrancas.push_back(std::move(cobranca));
    }
    return cobrancas;
}

struct Titulos {
    std::vector<cnab::Lote> lotes;
    std::vector<ForaDaRemessa> foraDoArquivo;
};

/// The charges that the bank takes on the day that the file enters its collection, each landlord's a batch.
Titulos titulosDe(Store& store, const Convenio& convenio, const std::vector<Carteira>& carteiras,
                  Date vencimento, Date entrada) {
    Titulos titulos;
    for (const auto& [locador, pagadores] : carteiras) {
        std::vector<cnab::Titulo> doLocador;
        for (const Locatario& pagador : pagadores)
            for (Inadimplente& cobranca :
                 cobrancasARegistrar(store, convenio, {pagador.codigoimov, vencimento}))
                if (auto motivo = cnab::recusaDoVencimento(convenio, cobranca.data_vencim, entrada))
                    titulos.foraDoArquivo.push_back({std::move(cobranca), std::move(*motivo)});
                else
                    doLocador.push_back({std::move(cobranca), pagador});
        if (!doLocador.empty())
            titulos.lotes.push_back({locador, std::move(doLocador)});
    }
    return titulos;
}

/// Reads and raises the remittance number, and takes the file's name, under one lock, so that no two
/// workstations send the same number or write one file. The file is whole in its place before the number is
/// raised; a run killed in between leaves a file whose place the next run's file takes.
QString gravaArquivo(Store& store, const BancoRemessa& banco, cnab::Arquivo arquivo, const QString& pasta) {
    Transaction transaction{store};
    Usuario agencia = agency(store);
    arquivo.numero = banco.numeroDoArquivo(agencia);
    if (banco.umNomePorArquivo)
        apagaArquivoSemRegistro(pasta, arquivo.numero);
    const QString caminho = banco.caminho(pasta, arquivo.data);
    writeWholeFile(caminho, banco.conteudo(arquivo));
    try {
        if (arquivo.convenio.banco == "033")
            IniFile{arquivoIni}.set(secaoIni, chaveIni, arquivo.codigoTransmissao);
        store.set(agencia, USU::numeroremessa, banco.aGuardar(arquivo.numero));
        transaction.commit();
    } catch (const Error&) {
        DeleteFileByName(caminho);
        throw;
    }
    return caminho;
}

} // namespace

Remessa GravaRemessa(Store& store, const CriteriosRemessa& criterios, Progress& progress) {
    const Usuario agencia = agency(store);
    const Convenio convenio = convenioDe(agencia);
    const BancoRemessa* banco = bancoDe(convenio);
    const QString pasta = pastaDeDados(store);
    const Date hoje = today();
    std::optional<cnab::Empresa> empresa;
    if (banco) {
        if (!banco->umNomePorArquivo)
            DeleteFileByName(banco->caminho(pasta, hoje));
        empresa = cnab::empresaDe(agencia);
    }

    const auto carteiras = carteirasDe(store, criterios.locadores);
    // The day remitted is numbered even when the range's end was left behind it.
    const auto [vencimento, ate] = criterios.vencimentos;
    GravaNossoNumero(store, cobrancasDe(store, carteiras, {vencimento, std::max(vencimento, ate)}), progress);
    if (!banco)
        return {};
    auto [lotes, foraDoArquivo] = titulosDe(store, convenio, carteiras, vencimento, hoje);
    Remessa remessa{.foraDoArquivo = std::move(foraDoArquivo)};
    if (lotes.empty())
        return remessa;

    remessa.caminho = gravaArquivo(store, *banco,
                                   {.convenio = convenio,
                                    .empresa = *empresa,
                                    .codigoTransmissao = criterios.codigoTransmissao,
                                    .data = hoje,
                                    .hora = now().time(),
                                    .lotes = std::move(lotes)},
                                   pasta);
    return remessa;
}

QString contaDoQueFicouFora(const std::vector<ForaDaRemessa>& foraDoArquivo) {
    // A message stays on the screen: the rest are only counted.
    constexpr std::size_t nomeadas = 10;
    QStringList linhas;
    QString motivoAnterior;
    for (const auto& [cobranca, motivo] : foraDoArquivo | std::views::take(nomeadas)) {
        if (motivo != std::exchange(motivoAnterior, motivo))
            linhas << QString{"Ficaram fora do arquivo, pois %1:"}.arg(motivo);
        linhas << QString{"Imóvel %1, vencimento %2, valor %3"}.arg(
            zeroPadded(cobranca.codigo_adm, 6), cobranca.data_vencim.toString(),
            pictures::money.show(cobranca.valor_recibo).trimmed());
    }
    if (foraDoArquivo.size() > nomeadas)
        linhas << QString{"E mais %1."}.arg(foraDoArquivo.size() - nomeadas);
    return linhas.join(u'|');
}

QString semRemessa(Store& store, const CriteriosRemessa& criterios) {
    const Convenio convenio = convenioDe(agency(store));
    if (!bancoDe(convenio))
        return QString{"O banco \"%1\" não tem leiaute de arquivo remessa."}.arg(convenio.banco);
    if (!temRegraDeBoleto(convenio))
        return "O Código do Convênio do banco 001 deve ter 6 ou 7 caracteres.";

    const auto [primeiro, ultimo] = criterios.locadores;
    const auto carteiras = carteirasDe(store, criterios.locadores);
    if (carteiras.empty())
        return QString{"Nenhum locador tem código de %1 a %2."}.arg(primeiro).arg(ultimo);
    if (std::ranges::all_of(carteiras, [](const Carteira& carteira) { return carteira.pagadores.empty(); }))
        return QString{"Os locadores de %1 a %2 não têm imóvel com locatário."}.arg(primeiro).arg(ultimo);

    const Date dia = criterios.vencimentos.first;
    if (cobrancasDe(store, carteiras, {dia, dia}).empty()) {
        const bool temAluguel = std::ranges::any_of(carteiras, [&](const Carteira& carteira) {
            return std::ranges::any_of(carteira.pagadores, [&](const Locatario& pagador) {
                return linhasDoRecibo(store, pagador.codigoimov, {dia, dia}).exists();
            });
        });
        return temAluguel ? QString{"Os aluguéis com vencimento em %1 ainda não têm os totais dos seus "
                                    "boletos.|Faça-os em \"Outras Rotinas\", \"Reconstitui Arquivo de "
                                    "Baixas\", e gere a remessa outra vez."}
                                .arg(dia.toString())
                          : QString{"Nenhuma cobrança dos imóveis dos locadores de %1 a %2 vence em %3."}
                                .arg(primeiro)
                                .arg(ultimo)
                                .arg(dia.toString());
    }
    return QString{
        "As cobranças com vencimento em %1 não têm Nosso Número: só o têm as que têm aluguel lançado "
        "no balancete."}
        .arg(dia.toString());
}

QString ultimoCodigoTransmissao() {
    return IniFile{arquivoIni}.text(secaoIni, chaveIni, "0");
}

} // namespace varenso
