/*
 * Prepares letters to tenants with late bills, then merges one into a model. GeraTrabalhoCarta()
 * goes through the tenants, writes a row for each of their open bills to a work table made anew,
 * and leaves one tenant's row in carta. mesclaCarta() puts the values of such a row in place of
 * the WOR_2 fields in the model's text.
 */
#include "reports/rules/gera_trabalho_carta.h"

#include "base/clock.h"
#include "base/progress.h"
#include "base/text.h"
#include "core/lookups.h"
#include "core/tables/ledger.h"
#include "store/batches.h"

#include <QRegularExpression>
#include <QTextCursor>
#include <QTextDocument>

namespace varenso {
namespace {

// The order matters: place 0 is debito_1, and both functions below pick a member by its place.
constexpr std::array debitos{&Work2::debito_1,  &Work2::debito_2,  &Work2::debito_3,  &Work2::debito_4,
                             &Work2::debito_5,  &Work2::debito_6,  &Work2::debito_7,  &Work2::debito_8,
                             &Work2::debito_9,  &Work2::debito_10, &Work2::debito_11, &Work2::debito_12,
                             &Work2::debito_13, &Work2::debito_14, &Work2::debito_15, &Work2::debito_16,
                             &Work2::debito_17, &Work2::debito_18, &Work2::debito_19, &Work2::debito_20};
constexpr int larguraDaAdministradora = 40;

/// Rows are written a batch at a time, and those in hand also when the run is cancelled.
class Linhas {
public:
    // The old rows are gone from here on, even when the run is cancelled later.
    explicit Linhas(Store& work) : work_{work} {
        Transaction transaction{work_};
        work_.drop(WOR_2::table);
        work_.create(WOR_2::table);
        transaction.commit();
    }

    // Rows short of a full batch stay in memory until write() is called, so whoever adds rows must
    // call it at the end.
    void add(const Work2& linha) {
        pending_.push_back(linha);
        if (std::ssize(pending_) >= batches::size)
            write();
    }

    void write() {
        Transaction transaction{work_};
        for (Work2& linha : pending_)
            work_.insert(linha);
        transaction.commit();
        pending_.clear();
    }

private:
    Store& work_;
    std::vector<Work2> pending_;
};

} // namespace

void GeraTrabalhoCarta(Store& store, int diasDeAtraso, Store& work, Work2& carta, Progress& progress) {
    // With 10 days on 30 June, bills due up to 20 June are late. A date whose number is 0 lies
    // outside the range.
    const Range<Date> vencidos{Date::fromNumber(1), today() - diasDeAtraso};
    const QString administradora = agency(store).usuarioempresa.left(larguraDaAdministradora);
    carta = {};
    Linhas linhas{work};
    try {
        for (const Locatario& locatario : progress.over(store.select(LOCT::chave_01))) {
            const std::vector<Inadimplente> boletos =
                store.select(INA::chave_02, Date{}, locatario.codigoimov).all();
            if (boletos.empty())
                continue;
            Work2 linha{.nomelocata = locatario.nomelocata,
                        .enderecoim = enderecoDoImovel(store, locatario.codigoimov),
                        .administradora = administradora};
            std::size_t atrasados = 0;
            for (const Inadimplente& boleto : boletos) {
                // Late dates beyond the twentieth find no place and are left out, but their bills
                // still get a row.
                if (vencidos.contains(boleto.data_vencim) && atrasados < debitos.size())
                    linha.*debitos[atrasados++] = boleto.data_vencim.toString();
                // The row is copied as it stands: with three late bills, the first row holds one
                // date and the third all three.
                linhas.add(linha);
            }
            // Each tenant with late bills replaces the one before, so carta ends with the last of
            // them, or empty when there is none.
            if (atrasados > 0)
                carta = linha;
        }
    } catch (const Cancelled&) {
        linhas.write();
        throw;
    }
    linhas.write();
}

// The field must not touch other letters or digits, so DEBITO_12 is not taken for DEBITO_1, and
// DEBITO_21 stays as text. False means that no field was found; a field replaced by an empty value
// counts.
bool mesclaCarta(QTextDocument& modelo, const Work2& carta) {
    // One pass, so that a value which holds a field's name is never taken for a field itself.
    static const QRegularExpression campo{
        R"((?<![\p{L}\p{N}])WOR_2:(NOMELOCATA|ENDERECOIM|ADMINISTRADORA|DEBITO_([1-9]|1[0-9]|20))(?![\p{L}\p{N}]))",
        QRegularExpression::CaseInsensitiveOption};
    const auto valor = [&](const QString& nome) -> QString {
        if (nome == "NOMELOCATA")
            return carta.nomelocata;
        if (nome == "ENDERECOIM")
            return carta.enderecoim;
        if (nome == "ADMINISTRADORA")
            return carta.administradora;
        // DEBITO_12 gives 12 and so place 11, which is debito_12. The pattern lets through 1 to
        // 20, so the subtraction cannot wrap and at() stays in range.
        return carta.*debitos.at(nome.sliced(QString{"DEBITO_"}.size()).toUInt() - 1);
    };
    int trocas = 0;
    // One "Desfaz" brings the whole model back.
    QTextCursor step{&modelo};
    step.beginEditBlock();
    for (QTextCursor found = modelo.find(campo); !found.isNull(); found = modelo.find(campo, found)) {
        // The pattern ignores case, while valor() compares with capitals.
        found.insertText(clipped(valor(found.selectedText().sliced(QString{"WOR_2:"}.size()).toUpper())));
        ++trocas;
    }
    step.endEditBlock();
    return trocas > 0;
}

} // namespace varenso
