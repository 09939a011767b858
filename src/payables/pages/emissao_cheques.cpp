/*
 * Prints cheques on a form of 8.5 by 3 inches, starting a page for each. Folha gathers the texts
 * of one cheque in a band, at positions looked up by field name, and the finished band is printed
 * at the page's own origin. The run leaves the bills unmarked: AtualizaChequesEmitidos does that
 * from the same chequesAEmitir list.
 */
#include "payables/pages/emissao_cheques.h"

#include "base/text.h"
#include "base/words.h"
#include "core/tables/financial.h"
#include "payables/rules/cheques.h"
#include "payables/rules/formulario_de_cheque.h"

namespace varenso {
namespace {

/// The point of the paper from which the calibrated positions count.
constexpr Posicao origem{1000, 198};

/// A cheque being filled in.
class Folha {
public:
    Folha(const Report& report, const Posicoes& posicoes)
        : band_{report.band(0, BandUnit::Mils)}, posicoes_{posicoes} {}

    /// Nothing on a cheque may be cut short. Without a width the text may reach the paper's edge.
    void escreve(const QString& campo, const QString& texto, int largura = 0) {
        // The name must be one of those that formularioDeCheque lists.
        const auto [x, y] = posicoes_.campos.at(campo);
        // Calibrated positions are offsets: a field at 500, 100 is printed at 1500, 298 mils.
        band_.text({origem.x + x, origem.y + y, largura}, texto, arial(8).whole());
    }
    const Band& band() const { return band_; }

private:
    Band band_;
    // Held by reference, so the positions must outlive the sheet; EmissaoCheques_1 keeps them for
    // the whole run.
    const Posicoes& posicoes_;
};

void escreveLocalEData(Folha& folha, const QString& local, Date emissao) {
    folha.escreve("Local", local.left(30), 1927);
    // Without a date the place is still written, and day, month and year stay blank.
    if (!emissao)
        return;
    folha.escreve("Dia", zeroPadded(emissao.day(), 2));
    folha.escreve("Mes", monthName(emissao.month()).toLower(), 833);
    folha.escreve("Ano", QString::number(emissao.year()));
}

void escreveValor(Folha& folha, Decimal valor) {
    const auto [primeira, segunda] = linhasDoExtenso(extenso(valor));
    folha.escreve("Valor", Picture{"@n-*15.`2b"}.show(valor));
    folha.escreve("Extenso_1", primeira, 6406);
    folha.escreve("Extenso_2", segunda, 5156);
}

} // namespace

void EmissaoCheques_1(Store& store, const CriteriosDeContas& criteria, Report& report, Progress& progress) {
    const Posicoes posicoes = posicoesEmVigor(formularioDeCheque());
    report.setPaper(Paper::inches(8.5, 3), {});
    for (const Cheque& cheque : progress.over(chequesAEmitir(store, criteria.datas))) {
        Folha folha{report, posicoes};
        escreveValor(folha, cheque.total());
        // A payee missing from the register leaves the name blank, and the cheque is printed all
        // the same.
        folha.escreve("Favorecido",
                      store.find(FAV::chave_01, cheque.favorecido()).value_or(Favorecido{}).nome_favore,
                      2604);
        escreveLocalEData(folha, criteria.local, criteria.emissao);
        report.newPage();
        report.printAt({}, folha.band());
    }
}

} // namespace varenso
