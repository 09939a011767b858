#include "bank/pages/pagina_plana.h"

#include "base/tax_number.h"

namespace varenso {
namespace {

constexpr double reciboTop = 86, compensacaoTop = 179;
constexpr double bankHeadingHeight = 10;

const Ficha::Terms terms{"Agência/Código Beneficiário", "Pagador", "@p#####-###p"};

/// Where the first two rows of the payer's receipt put the beneficiary and the landlord's address. The
/// front-and-back page moves them by a millimetre here and there, and its state a little less, for Arial is
/// wider than the font that it was drawn for. It moves nothing that would spoil the receipt: its frame stays
/// closed at the lower right corner, the "CNPJ/CPF" caption on the line of the row's other caption, clear of
/// the number under it, and the captions of the right column in line, clear of its rule.
struct Recibo {
    double nomeWidth, cnpjCaption, cnpj, enderecoDrop, cidade, estado, cep;
};

constexpr Recibo reciboPlano{.nomeWidth = 66,
                             .cnpjCaption = 81,
                             .cnpj = 74,
                             .enderecoDrop = 0,
                             .cidade = 93,
                             .estado = 117,
                             .cep = 121};
constexpr Recibo reciboFrenteEVerso{.nomeWidth = 65,
                                    .cnpjCaption = 75,
                                    .cnpj = 73,
                                    .enderecoDrop = 0.3,
                                    .cidade = 94,
                                    .estado = 119,
                                    .cep = 123};

void mensagens(Band& page, const Emissao& emissao) {
    page.box({Ficha::left, 0, Ficha::right - Ficha::left, 73});
    page.image({Ficha::indent, 1.5, 49, 23}, emissao.logo);
    const double x = emissao.logo.isNull() ? 7 : 59;
    page.text({x, 17, 177 - x}, emissao.agencia.usuarioempresa, arial(14).bold().whole());
    page.line({Ficha::left, 26, Ficha::right - Ficha::left});
    page.text({7, 26.5}, "Mensagens:", arial(10));
    page.paragraph({7, 31.5, 169, 41}, emissao.agencia.mensarecibosacado);
}

/// The logos of these banks spell their names, and take the name's place.
std::optional<double> wideLogo(const Emissao& emissao) {
    static const std::map<QString, double> widths{{"104", 40}, {"399", 32}};
    const auto found = widths.find(emissao.agencia.codigobancocedente);
    return found == widths.end() || emissao.logoDoBanco.isNull() ? std::nullopt
                                                                 : std::optional{found->second};
}

Band bankHeading(const Impresso& impresso) {
    const Emissao& emissao = impresso.emissao;
    Band band{Ficha::right};
    const std::optional<double> wide = wideLogo(emissao);
    band.image({5, 0.3, wide.value_or(9), 9}, emissao.logoDoBanco);
    if (!wide) {
        const double x = emissao.logoDoBanco.isNull() ? Ficha::indent : 15;
        band.text({x, 5, 53 - x}, emissao.agencia.bancocedente, arial(10).whole());
    }
    for (const int x : {54, 68})
        band.line({x, 0.5, 0, bankHeadingHeight - 0.5}, {.width = 0.4});
    band.text({54, 0.7, 14}, "Banco", arial(8).centred());
    band.text({54, 4.4, 14}, impresso.codigo.banco, arial(12).bold().centred().whole());
    // Clear of the frame's right edge, which runs down through the heading.
    band.text({69, 5, Ficha::right - Ficha::inset - 69}, impresso.codigo.linhaDigitavel.trimmed(),
              arial(10).bold().right());
    return band;
}

void instrucoes(Band& band, const Impresso& impresso) {
    double y = Ficha::instructionsTop + 3.6;
    for (bool navy = true; const ItemDoBoleto& item : impresso.boleto.itens) {
        const TextStyle style = arial(8).colored(std::exchange(navy, !navy) ? ink::navy : ink::black);
        band.text({Ficha::indent, y, 45}, item.descricao, style);
        band.text({52, y, 12}, item.referencia, style);
        band.text({65, y, 50}, item.complemento, style);
        band.field({115, y, 21}, item.valor, valorDoItem, style);
        y += 3;
    }
    // Without a due date in the bar code, the bank cannot apply what these lines ask for.
    const Usuario& agencia = impresso.emissao.agencia;
    if (agencia.fator_vencimento == 1) {
        band.text({Ficha::indent, 52.3, 130}, agencia.mensagem_2, arial(8).bold());
        band.text({Ficha::indent, 55.4, 130}, agencia.mensagem_3, arial(8).bold());
    }
}

Ficha fichaDoBanco(const Impresso& impresso, const Ficha::Terms& words) {
    Ficha ficha{impresso, words};
    ficha.band.insert({0, -bankHeadingHeight}, bankHeading(impresso));
    ficha.numeroDocumento(impresso.boleto.cliente, impresso.boleto.imovel);
    ficha.dadosDoBanco(impresso);
    instrucoes(ficha.band, impresso);
    ficha.band.text({114, Ficha::bottom + 1}, "AUTENTICAÇÃO MECÂNICA", arial(5));
    return ficha;
}

void title(Band& band, double y, const QString& text) {
    band.text({Ficha::right, y + 1.2}, text, arial(8).bold().right());
}

/// The beneficiary is the agency, who holds the agreement with the bank; the address is the landlord's, who
/// stands behind it as drawer.
Band recibo(const Impresso& impresso, const Recibo& at) {
    const Usuario& agencia = impresso.emissao.agencia;
    const Locador& locador = impresso.boleto.locador;
    Ficha ficha = fichaDoBanco(impresso, terms);
    ficha.box(0, Ficha::indent, at.nomeWidth, "Beneficiário", agencia.usuarioempresa);
    ficha.box(0, at.cnpjCaption, 15, "CNPJ/CPF");
    ficha.box(0, at.cnpj, Ficha::column - Ficha::inset - at.cnpj, {}, formattedTaxNumber(agencia.usuariocgc));
    ficha.box(1, Ficha::indent, 62, "Endereço do Beneficiário / Sacador  Avalista");
    const auto endereco = [&](double x, double width, const QString& text) {
        ficha.band.text({x, Ficha::rowHeight + 2.7 + at.enderecoDrop, width}, text);
    };
    endereco(Ficha::indent, 63, locador.endereco);
    endereco(70, at.cidade - 70.5, locador.bairro);
    endereco(at.cidade, at.estado - at.cidade - 0.5, locador.cidade);
    // Two capitals are wider than the columns allow them: they shrink, so as not to run into the postcode.
    endereco(at.estado, at.cep - at.estado - 0.5, locador.estado);
    endereco(at.cep, Ficha::column - Ficha::inset - at.cep,
             locador.cep != 0 ? terms.cep.show(locador.cep) : "");
    ficha.close();
    title(ficha.band, Ficha::bottom, "RECIBO DO PAGADOR");
    return ficha.band;
}

/// The frame goes round the QR code, which needs white paper on every side.
void closeRoundPix(Ficha& ficha, const BarCode& pix) {
    constexpr double margin = 2, side = qrSide + 2 * margin;
    constexpr double x = Ficha::right - side, bottom = Ficha::payerTop + side;
    ficha.close(x);
    ficha.band.line({x, Ficha::payerTop, 0, side});
    ficha.band.line({Ficha::right, Ficha::bottom, 0, bottom - Ficha::bottom});
    ficha.band.line({x, bottom, side});
    ficha.band.barCode({x + margin, Ficha::payerTop + margin, qrSide, qrSide}, pix);
    title(ficha.band, bottom, "FICHA DE COMPENSAÇÃO");
}

Band compensacao(const Impresso& impresso, const Ficha::Terms& words) {
    const Usuario& agencia = impresso.emissao.agencia;
    Ficha ficha = fichaDoBanco(impresso, words);
    ficha.wideBox(0, "Local de Pagamento", agencia.mensagem_1);
    ficha.beneficiario(1, "Beneficiário", agencia, Ficha::column - Ficha::indent - Ficha::inset);
    if (impresso.pix.isNull()) {
        ficha.close();
        title(ficha.band, Ficha::bottom, "FICHA DE COMPENSAÇÃO");
    } else {
        closeRoundPix(ficha, impresso.pix);
    }
    ficha.band.barCode({Ficha::indent, 77, 103, 13}, BarCode::interleaved2of5(impresso.codigo.codigoBarras));
    chavePix(ficha.band, Ficha::indent, 91, agencia);
    return ficha.band;
}

Band frente(const Impresso& impresso, const Ficha::Terms& words, const Recibo& at) {
    Band page{Ficha::right};
    mensagens(page, impresso.emissao);
    cutLine(page, 75);
    // The frame of the messages runs on round the receipt's bank heading.
    for (const double x : {Ficha::left, Ficha::right})
        page.line({x, 73, 0, reciboTop - 73});
    page.insert({0, reciboTop}, recibo(impresso, at));
    cutLine(page, 167.5);
    page.insert({0, compensacaoTop}, compensacao(impresso, words));
    return page;
}

Band verso(const Report& report, const Locatario& locatario, const Usuario& agencia) {
    Band page = report.band();
    for (const int x : {5, 203})
        page.line({x, 0, 0, 289});

    page.box({14, 11, 100, 21});
    page.text({16, 12}, "Destinatário:", arial(10).bold());
    page.text({16, 17, 96}, locatario.nomelocata);
    page.text({16, 21.5, 96}, locatario.endereco);
    page.text({16, 26, 28}, locatario.bairro);
    page.text({45, 26, 26}, locatario.cidade);
    page.text({72, 26}, locatario.estado);
    if (locatario.cep != 0)
        page.field({82, 26}, locatario.cep, terms.cep);

    page.box({71, 96, 100, 21});
    page.text({74, 97}, "Remetente:", arial(10).bold());
    page.text({74, 102, 95}, agencia.usuarioempresa);
    page.text({74, 106.5, 95}, agencia.usuarioendereco);
    page.text({74, 111, 28}, agencia.usuariobairro);
    page.text({103, 111, 26}, agencia.usuariocidade);
    page.text({130, 111}, agencia.usuarioestado);
    page.text({141, 111}, agencia.usuariocep);
    return page;
}

} // namespace

void printPaginaPlana(Report& report, const Impresso& impresso) {
    report.printAt({}, frente(impresso, terms, reciboPlano));
}

void printFrenteEVerso(Report& report, const Impresso& impresso) {
    report.printAt({10, 0}, frente(impresso, {"Agência/Código Beneficiáio", terms.pagador, terms.cep},
                                   reciboFrenteEVerso));
    report.newPage();
    report.printAt({}, verso(report, impresso.boleto.locatario, impresso.emissao.agencia));
}

} // namespace varenso
