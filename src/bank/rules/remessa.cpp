#include "bank/rules/remessa.h"

#include "bank/rules/boleto.h"
#include "bank/rules/cnab/arquivo.h"
#include "bank/rules/codigo_boleto.h"
#include "bank/rules/grava_nosso_numero.h"
#include "base/clock.h"
#include "base/folders.h"
#include "base/ini_file.h"
#include "base/picture.h"
#include "base/tax_number.h"
#include "base/text.h"
#include "base/text_file.h"
#include "billing/rules/recibos.h"
#include "core/lookups.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <filesystem>
#include <map>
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

/// Whether the file is one of Bradesco's, of this agreement, whose header carries this remittance number. One
/// that cannot be read may be, so the run stops with why and what to do; a pipe or a device is no remittance,
/// nor is a file too short for a header. Only the header is read: a share may hold years of files, and the
/// lock is held meanwhile.
bool arquivoBradescoDoNumero(const QFileInfo& arquivo, const cnab::RemessaBradesco& remessa) {
    if (!arquivo.isFile())
        return false;
    try {
        // Opened as it is listed, which is quicker on a folder of years of files; one that does not open,
        // or whose reading fails, is read again to say why, unless it is too short to be one.
        QFile file{arquivo.filePath()};
        if (file.open(QFile::ReadOnly | QFile::Unbuffered))
            if (const QByteArray inicio = file.read(cnab::RemessaBradesco::cabecalho);
                file.error() == QFile::NoError)
                return remessa.doNumero(inicio);
        if (arquivo.size() < cnab::RemessaBradesco::cabecalho)
            return false;
        return remessa.doNumero(readFileStart(arquivo.filePath(), cnab::RemessaBradesco::cabecalho));
    } catch (const Error& error) {
        throw Error{error.fault(), error.text() +
                                       "|Deixe que este usuário o leia, ou mova-o para fora da pasta "
                                       "de dados, e gere a remessa outra vez."};
    }
}

/// Where the system has no file without a name to write in, the writer writes a file under its name with
/// a dot and six letters after it, and only then gives it its own: a write killed before that leaves it.
/// `arquivo` is a pattern of the names written.
bool nomeDaGravacao(const QString& nome, const QString& arquivo) {
    const QRegularExpression emGravacao{"^" + arquivo + R"(\.[A-Za-z]{6}$)",
                                        QRegularExpression::CaseInsensitiveOption};
    return emGravacao.match(nome).hasMatch();
}

/// The Bradesco files of the folder that a run has read and found of another agreement or number, each as it
/// was listed. No run writes such a file again while the number stays (a file takes a name of its own, or
/// that of a file of the number), so the run's second look reads only the files that are new or have changed
/// since (one moved away and its name taken), and every one when the number to write has moved on.
struct ArquivosVistos {
    struct Visto {
        std::filesystem::file_time_type modificado;
        qint64 tamanho = 0;
        friend bool operator==(const Visto&, const Visto&) = default;
    };
    /// Its time as the system keeps it, which is quicker to take than a local time for years of files. None
    /// for one whose time cannot be taken, which is read again.
    static std::optional<Visto> deArquivo(const QFileInfo& arquivo) {
        std::error_code erro;
        const auto modificado = std::filesystem::last_write_time(arquivo.filesystemFilePath(), erro);
        if (erro)
            return {};
        return Visto{modificado, arquivo.size()};
    }

    std::int64_t numero = 0;
    std::map<QString, Visto> outros;

    bool jaLido(const QFileInfo& arquivo) const {
        const auto visto = outros.find(arquivo.fileName());
        return visto != outros.end() && deArquivo(arquivo) == visto->second;
    }
    void leu(const QFileInfo& arquivo) {
        if (const auto visto = deArquivo(arquivo))
            outros.insert_or_assign(arquivo.fileName(), *visto);
    }
};

/// A run killed after its file was in place but before it raised the number left a file of the number that
/// the agency's record still holds for the next one, of that day or of another; so does a run killed on
/// another workstation, and a run killed while it wrote may leave its file under the writer's name. Such a
/// file goes, so that no file lies in the folder whose number the record does not hold, and no two files of
/// the folder carry one number. A file of another agreement is never this one's.
void apagaArquivosSemRegistro(const QString& pasta, const Convenio& convenio, std::int64_t numero,
                              ArquivosVistos& vistos) {
    if (vistos.numero != numero)
        vistos = {.numero = numero};
    const QStringList nomes{"CB??????.REM", "CB??????.REM.??????"};
    const cnab::RemessaBradesco remessa{convenio, numero};
    for (const QFileInfo& arquivo :
         QDir{pasta}.entryInfoList(nomes, QDir::Files | QDir::Hidden | QDir::System, QDir::NoSort)) {
        const bool daRemessa = arquivo.suffix().compare("REM", Qt::CaseInsensitive) == 0 ||
                               nomeDaGravacao(arquivo.fileName(), R"(CB[0-9]{4}[0-9A-Z]{2}\.REM)");
        if (!daRemessa)
            continue;
        if (vistos.jaLido(arquivo))
            continue;
        if (arquivoBradescoDoNumero(arquivo, remessa))
            DeleteFileByName(arquivo.filePath());
        else
            vistos.leu(arquivo);
    }
}

/// The file that takes the last one's place, and what writes of it killed on a share left beside it, which
/// may carry the number that the next file carries too.
void apagaOUltimo(const QString& caminho) {
    DeleteFileByName(caminho);
    const QFileInfo ultimo{caminho};
    for (const QFileInfo& arquivo : QDir{ultimo.absolutePath()}.entryInfoList(
             {ultimo.fileName() + ".??????"}, QDir::Files | QDir::Hidden | QDir::System))
        if (nomeDaGravacao(arquivo.fileName(), QRegularExpression::escape(ultimo.fileName())))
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

/// A property whose code does not fit the bank's slip number: only the bank's site can register its slip.
const cnab::Recusa semLugarNoNossoNumero{"o número do imóvel não cabe no Nosso Número do banco",
                                         "Registre e imprima o boleto desse imóvel no site do banco."};

/// Why the bank's bar code does not take a charge, once the agreement is known to give slips one: its
/// amount, or else its due date. Its slip would not be printed, nor its number be a slip's.
std::optional<cnab::Recusa> recusaDoCodigoDeBarras(const Convenio& convenio, const Inadimplente& cobranca) {
    const auto recusado = [&](Decimal valor) {
        try {
            codigoBoleto(convenio, cobranca.codigo_adm, cobranca.data_vencim, valor);
            return false;
        } catch (const Error&) {
            return true;
        }
    };
    if (!recusado(cobranca.valor_recibo))
        return {};
    if (recusado(Decimal{1}))
        return cnab::Recusa{"o código de barras do banco não leva o vencimento do boleto",
                            cnab::remedioDoVencimento};
    return cnab::Recusa{"o código de barras do banco não leva o valor do boleto",
                        "Corrija os lançamentos desse vencimento em \"Lançamento Manual de Cobrança\" e "
                        "gere a remessa outra vez."};
}

bool temNumero(const Inadimplente& cobranca) {
    return !cobranca.nossonumero.mid(3, 8).trimmed().isEmpty();
}

/// A charge left out for a reason of the program's rather than the bank's. The rebuild of the totals takes
/// the slips that have a line booked in the month that it is given, whatever their due date, and totals each
/// slip from all of its lines, so the clerk is told the first month of the slip's lines: a rent of 12/2026
/// due on 10/01/2027 is rebuilt under 12/2026, and so is a slip with lines of 12/2026 and 01/2027.
cnab::Recusa semTotal(Store& store, const Recibo& recibo) {
    std::optional<Month> primeiro;
    for (const Lancamento& linha :
         linhasDoRecibo(store, recibo.imovel, {recibo.vencimento, recibo.vencimento}))
        if (const Month mes = Month::fromYearFirst(linha.anomes);
            mes.isValid() && (!primeiro || mes < *primeiro))
            primeiro = mes;
    const QString comPeriodo =
        primeiro ? QString{" para os imóveis acima, com \"Período:\" %1,"}.arg(primeiro->toString())
                 : QString{};
    return {"ainda não têm o total do seu boleto",
            QString{"Rode \"Reconstitui Arquivo de Baixas\", em \"Outras Rotinas\",%1 e gere a remessa outra "
                    "vez."}
                .arg(comPeriodo)};
}

const cnab::Recusa semNossoNumero{"não têm Nosso Número, que só recebe a cobrança com aluguel lançado no "
                                  "balancete",
                                  "Lance o aluguel do imóvel nesse vencimento e gere a remessa outra vez."};

struct Titulos {
    std::vector<cnab::Lote> lotes;
    std::vector<ForaDaRemessa> foraDoArquivo;

    void deixaFora(const Inadimplente& cobranca, const cnab::Recusa& recusa) {
        foraDoArquivo.push_back({cobranca, recusa.motivo, recusa.remedio});
    }
};

/// A property's charges of the day, each to be registered or named with why not. A due date may have
/// several totals, but a bank takes each slip number once: the others are the same slip.
void titulosDoImovel(Store& store, const Convenio& convenio, const Locatario& pagador, Date vencimento,
                     Date entrada, std::vector<cnab::Titulo>& doLocador, Titulos& titulos) {
    const Recibo recibo{pagador.codigoimov, vencimento};
    auto totais = totalsOf(store, recibo).all();
    if (totais.empty()) {
        // Generated rents have lines, but no slip until their totals are rebuilt.
        Inadimplente cobranca{.codigo_adm = recibo.imovel, .data_vencim = vencimento};
        if (linhasDoRecibo(store, recibo.imovel, {vencimento, vencimento}).exists()) {
            cobranca.valor_recibo = valorPedido(store, cobranca);
            titulos.deixaFora(cobranca, semTotal(store, recibo));
        }
        return;
    }
    std::set<QString> numeros;
    for (Inadimplente& cobranca : totais) {
        // A bank collects the amount registered, so that must be the one printed.
        cobranca.valor_recibo = valorPedido(store, cobranca);
        // Else it would be named as one without a number, or be registered under an old one.
        if (!nossoNumero(convenio, cobranca.codigo_adm, cobranca.data_vencim)) {
            titulos.deixaFora(cobranca, semLugarNoNossoNumero);
            continue;
        }
        if (!temNumero(cobranca)) {
            titulos.deixaFora(cobranca, semNossoNumero);
            continue;
        }
        if (!numeros.insert(cobranca.nossonumero).second)
            continue;
        cnab::Titulo titulo{std::move(cobranca), pagador};
        std::vector<cnab::Recusa> recusas = cnab::recusasDoTitulo(convenio, titulo);
        if (auto recusa = cnab::recusaDoVencimento(convenio, titulo.cobranca.data_vencim, entrada))
            recusas.insert(recusas.begin(), std::move(*recusa));
        if (auto recusa = recusaDoCodigoDeBarras(convenio, titulo.cobranca))
            recusas.insert(recusas.begin(), std::move(*recusa));
        for (const cnab::Recusa& recusa : recusas)
            titulos.deixaFora(titulo.cobranca, recusa);
        if (recusas.empty())
            doLocador.push_back(std::move(titulo));
    }
}

/// The charges that the bank takes on the day that the file enters its collection, each landlord's a batch.
Titulos titulosDe(Store& store, const Convenio& convenio, const std::vector<Carteira>& carteiras,
                  Date vencimento, Date entrada) {
    Titulos titulos;
    for (const auto& [locador, pagadores] : carteiras) {
        std::vector<cnab::Titulo> doLocador;
        for (const Locatario& pagador : pagadores)
            titulosDoImovel(store, convenio, pagador, vencimento, entrada, doLocador, titulos);
        if (!doLocador.empty())
            titulos.lotes.push_back({locador, std::move(doLocador)});
    }
    return titulos;
}

/// Banco do Brasil's manuals of the remittance describe only agreements of seven digits, whose layout the
/// bank refuses for one of six, so none is written for it; its slips are printed all the same.
void exigeLeiauteDoConvenio(const Convenio& convenio) {
    if (convenio.banco == "001" && convenio.numero.size() == 6)
        throw Error::refusal(
            QString{
                "Arquivo remessa do Banco do Brasil de convênio de 6 posições (%1): leiaute não escrito.|O "
                "leiaute escrito é o dos convênios de 7 posições, que o banco recusa para este. Nada foi "
                "gravado. Registre os boletos desse convênio no site do banco; eles são impressos como "
                "sempre."}
                .arg(convenio.numero),
            "Interrupção");
}

/// The files that the next file replaces: Bradesco's of its number, which a killed run left, or the last
/// `REMESSA.REM`. Only under the lock, which another workstation holds from writing its file to recording its
/// number, so that no file goes whose number is about to be recorded.
void apagaOsSubstituidos(Store& store, const BancoRemessa& banco, const Convenio& convenio,
                         const QString& pasta, Date dia, ArquivosVistos& vistos) {
    if (banco.umNomePorArquivo)
        apagaArquivosSemRegistro(pasta, convenio, banco.numeroDoArquivo(agency(store)), vistos);
    else
        apagaOUltimo(banco.caminho(pasta, dia));
}

/// What refuses a whole file is of the agency's record or of the window, never of a charge (a portfolio, a
/// variation or a transmission code that the bank gives, a field that does not fit): the file is written
/// without its titles, and thrown away, before anything changes.
void exigeOArquivo(const BancoRemessa& banco, const cnab::Arquivo& semTitulos) {
    banco.conteudo(semTitulos);
}

/// Before anything else, so that a run that writes no file leaves none that could be sent by mistake.
void apagaNoInicio(Store& store, const BancoRemessa& banco, const Convenio& convenio, const QString& pasta,
                   Date dia, ArquivosVistos& vistos) {
    Transaction transaction{store};
    apagaOsSubstituidos(store, banco, convenio, pasta, dia, vistos);
    transaction.commit();
}

/// Reads and raises the remittance number, and takes the file's name, under one lock, so that no two
/// workstations send the same number or write one file. The file is whole in its place before the number is
/// raised; a run killed in between leaves a file whose place the next run's file takes.
QString gravaArquivo(Store& store, const BancoRemessa& banco, cnab::Arquivo arquivo, const QString& pasta,
                     ArquivosVistos& vistos) {
    Transaction transaction{store};
    Usuario agencia = agency(store);
    arquivo.numero = banco.numeroDoArquivo(agencia);
    apagaOsSubstituidos(store, banco, arquivo.convenio, pasta, arquivo.data, vistos);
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
    if (banco) {
        exigeLeiauteDoConvenio(convenio);
        cnab::exigeInscricaoDaEmpresa(convenio, agencia);
        // No charge could have a number: `semRemessa` says why.
        if (!temRegraDeBoleto(convenio))
            return {};
        // Nor a slip, whatever its property, due date and amount: the fault is the agency's record.
        exigeCodigoDeBarras(convenio);
    }
    const QString pasta = pastaDeDados(store);
    const Date hoje = today();
    std::optional<cnab::Empresa> empresa;
    ArquivosVistos vistos;
    if (banco) {
        // A refusal leaves the last file where it was.
        empresa = cnab::empresaDe(agencia);
        exigeOArquivo(*banco, {.convenio = convenio,
                               .empresa = *empresa,
                               .numero = banco->numeroDoArquivo(agencia),
                               .codigoTransmissao = criterios.codigoTransmissao,
                               .data = hoje,
                               .hora = now().time()});
        apagaNoInicio(store, *banco, convenio, pasta, hoje, vistos);
    }

    const auto carteiras = carteirasDe(store, criterios.locadores);
    // The day remitted is numbered even when the range's end was left behind it.
    const auto [vencimento, ate] = criterios.vencimentos;
    GravaNossoNumero(store, cobrancasDe(store, carteiras, {vencimento, std::max(vencimento, ate)}), progress);
    if (!banco)
        return {};
    auto [lotes, foraDoArquivo] = titulosDe(store, convenio, carteiras, vencimento, hoje);
    Remessa remessa{.foraDoArquivo = std::move(foraDoArquivo)};
    if (ate > vencimento) {
        remessa.deOutrosDias = cobrancasDe(store, carteiras, {vencimento + 1, ate});
        std::erase_if(remessa.deOutrosDias,
                      [](const Inadimplente& cobranca) { return !temNumero(cobranca); });
        // One slip's several totals are one charge.
        const auto [fim, _] = std::ranges::unique(
            remessa.deOutrosDias, {}, [](const Inadimplente& cobranca) { return reciboOf(cobranca); });
        remessa.deOutrosDias.erase(fim, remessa.deOutrosDias.end());
    }
    if (lotes.empty())
        return remessa;

    for (const cnab::Lote& lote : lotes)
        remessa.titulos += lote.titulos.size();
    remessa.caminho = gravaArquivo(store, *banco,
                                   {.convenio = convenio,
                                    .empresa = *empresa,
                                    .codigoTransmissao = criterios.codigoTransmissao,
                                    .data = hoje,
                                    .hora = now().time(),
                                    .lotes = std::move(lotes)},
                                   pasta, vistos);
    return remessa;
}

QString titulosNoArquivo(std::size_t titulos) {
    return titulos == 1 ? QString{"1 título no arquivo."} : QString{"%1 títulos no arquivo."}.arg(titulos);
}

namespace {

/// A message stays on the screen, so it names only so many charges.
constexpr std::size_t nomeadasNaMensagem = 10;

/// The account, naming `nomeadas` charges at most: the rest are only counted. Each reason, and what to do
/// about it, is given whatever the number of charges before it.
QStringList linhasDaConta(const Remessa& remessa, std::size_t nomeadas) {
    struct Grupo {
        const ForaDaRemessa* primeira;
        std::vector<const Inadimplente*> cobrancas;
    };
    std::vector<Grupo> grupos;
    for (const ForaDaRemessa& fora : remessa.foraDoArquivo) {
        auto grupo = std::ranges::find_if(grupos, [&](const Grupo& g) {
            return g.primeira->motivo == fora.motivo && g.primeira->remedio == fora.remedio;
        });
        if (grupo == grupos.end())
            grupo = grupos.insert(grupos.end(), {&fora, {}});
        grupo->cobrancas.push_back(&fora.cobranca);
    }

    QStringList linhas;
    std::size_t restam = nomeadas;
    for (const auto& [primeira, cobrancas] : grupos) {
        linhas << QString{"Ficaram fora do arquivo, pois %1:"}.arg(primeira->motivo);
        const std::size_t vistas = std::min(restam, cobrancas.size());
        for (const Inadimplente* cobranca : cobrancas | std::views::take(vistas))
            linhas << QString{"Imóvel %1, vencimento %2, valor %3"}.arg(
                zeroPadded(cobranca->codigo_adm, 6), cobranca->data_vencim.toString(),
                pictures::money.show(cobranca->valor_recibo).trimmed());
        if (const std::size_t outras = cobrancas.size() - vistas; outras > 0)
            linhas << (vistas > 0    ? QString{"E mais %1."}.arg(outras)
                       : outras == 1 ? QString{"1 cobrança."}
                                     : QString{"%1 cobranças."}.arg(outras));
        restam -= vistas;
        if (!primeira->remedio.isEmpty())
            linhas << primeira->remedio;
    }

    if (!remessa.deOutrosDias.empty()) {
        const auto [primeira, ultima] =
            std::ranges::minmax(remessa.deOutrosDias | std::views::transform(&Inadimplente::data_vencim));
        const std::size_t quantas = remessa.deOutrosDias.size();
        const QString dias = primeira == ultima
                                 ? QString{"em %1"}.arg(primeira.toString())
                                 : QString{"de %1 a %2"}.arg(primeira.toString(), ultima.toString());
        linhas << (quantas == 1
                       ? QString{"A cobrança com vencimento %1 recebeu o Nosso Número, e vai no arquivo "
                                 "remessa do seu dia: gere-o com esse dia em \"Data do Vencimento, de:\"."}
                             .arg(dias)
                       : QString{"As %1 cobranças com vencimento %2 receberam o Nosso Número, e cada uma vai "
                                 "no arquivo remessa do seu dia: gere-o com esse dia em \"Data do "
                                 "Vencimento, de:\"."}
                             .arg(quantas)
                             .arg(dias));
    }
    return linhas;
}

} // namespace

QString contaDaRemessa(const Remessa& remessa) {
    QStringList linhas = linhasDaConta(remessa, nomeadasNaMensagem);
    if (remessa.foraDoArquivo.size() > nomeadasNaMensagem)
        linhas << "A lista completa das cobranças que ficaram fora do arquivo é mostrada a seguir, onde pode "
                  "ser impressa.";
    return linhas.join(u'|');
}

QStringList contaCompletaDaRemessa(const Remessa& remessa) {
    if (remessa.foraDoArquivo.size() <= nomeadasNaMensagem)
        return {};
    return linhasDaConta(remessa, remessa.foraDoArquivo.size());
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
    return QString{"Nenhuma cobrança dos imóveis dos locadores de %1 a %2 vence em %3."}
        .arg(primeiro)
        .arg(ultimo)
        .arg(criterios.vencimentos.first.toString());
}

QString ultimoCodigoTransmissao() {
    return IniFile{arquivoIni}.text(secaoIni, chaveIni, "0");
}

} // namespace varenso
