/*
 * Simulates twelve months of billing on one store and checks the books after each step. A month
 * runs through charges, manual lines, totals, slips, settlement, expenses, fees and balances, and
 * from March on it also closes the month two before. The order matters: each step reads what
 * earlier ones stored, and settlement takes its file layout from the bank that the slips step
 * saved in the agency's row. The choices come from one seeded generator, so a failure can be
 * repeated. Long processes are also stopped midway, completed, and run again to show that a repeat
 * changes nothing.
 */
#include "bank/pages/bloquetes_plano.h"
#include "bank/rules/codigo_boleto.h"
#include "bank/rules/pix.h"
#include "bank/rules/processa_retorno_cnab.h"
#include "bank/rules/remessa.h"
#include "base/clock.h"
#include "base/code_page.h"
#include "base/picture.h"
#include "billing/rules/atualiza_saldos.h"
#include "billing/rules/exclusao_cobranca.h"
#include "billing/rules/fechamento_mes.h"
#include "billing/rules/gera_cobranca.h"
#include "billing/rules/pesquisa_recibos.h"
#include "billing/rules/reconstitui_inadimplentes.h"
#include "billing/rules/transfere_lancamentos_bala.h"
#include "core/lookups.h"
#include "core/tables/properties.h"
#include "ledger/rules/cadastra_balancete.h"
#include "ledger/rules/calculo_taxa_adm_iss.h"
#include "print/report.h"
#include "sample/chapters.h"
#include "support/data_test.h"
#include "support/pdf.h"
#include "support/worked_month.h"

#include <QDir>
#include <QRegularExpression>

#include <map>
#include <random>

namespace varenso {
namespace {

using testing::Contains;

constexpr Range<int> everyone{1, 65535};
constexpr int year = 2026;
/// Every bank whose slips we number; the year goes through them in turn.
const char* const banks[] = {"237", "341", "033", "001", "104", "041", "756", "356", "399", "409"};

/// Where a bank's return file of 400 positions says which slip was paid, and when.
struct Retorno {
    const char* codigo;
    BancoRetorno banco;
    // Both are positions counted from 1, as bank manuals give them; settle() subtracts 1 when it
    // writes the field.
    int imovelAt, creditoAt;
    QByteArray paid;
    const char* detail;
    /// How the bank's trailer begins.
    QByteArray trailer;
};

// The entry for 237 must stay first, because retornoDe() falls back on it.
const Retorno retornos[] = {
    {"237", BancoRetorno::Bradesco, 38, 296, "06", "1", "9201237"},
    {"341", BancoRetorno::Itau, 38, 296, "06", "1", "9201341"},
    {"104", BancoRetorno::Cef, 32, 294, "21", "1", "9201104"},
    {"001", BancoRetorno::BancoDoBrasil, 39, 176, "05", "7", "9201001"},
    {"041", BancoRetorno::Banrisul, 38, 296, "06", "1", "9"},
    {"756", BancoRetorno::Sicoob, 38, 176, "05", "1", "902756"},
};

/// The agency's bank's own layout; that of 237 for a bank whose files are not read.
const Retorno& retornoDe(const QString& banco) {
    const auto* found = std::ranges::find_if(retornos, [&](const Retorno& r) { return banco == r.codigo; });
    return found == std::end(retornos) ? retornos[0] : *found;
}

/// The value of a top-level field of a PIX payload.
QString pixField(const QString& payload, const QString& id) {
    // A field is two digits of id, two of length and then the value: "5406123.45" is field 54, six
    // characters long, "123.45". The condition makes sure that the four leading digits are there
    // before they are read.
    for (qsizetype at = 0; at + 4 <= payload.size();) {
        const qsizetype length = payload.mid(at + 2, 2).toInt();
        if (payload.mid(at, 2) == id)
            return payload.mid(at + 4, length);
        // Skipping the whole value keeps digits inside it from being taken for an id. The step is
        // at least 4, so the loop ends even on a length that does not parse.
        at += 4 + length;
    }
    return {};
}

QString digitsOf(QString text) {
    // Capital letters are kept beside the digits, so a check character that is a letter still
    // takes part in the comparison.
    return text.remove(QRegularExpression{"[^0-9A-Z]"});
}

Decimal centsIn(const QString& digits) {
    // The text holds cents without a separator: "0000150250" is 1502.50. Text that is not a
    // number, the empty string included, reads as zero.
    return Decimal::fromCents(digits.toLongLong());
}

/// A year of the agency's work on nine properties, each step chosen by a seeded generator, and after each
/// step the books are read for what must always hold.
class BooksTest : public DataTest {
protected:
    // The office and the registers are committed together before the leased properties are read
    // back. The vector holds copies from before the year starts, so later steps use it for codes
    // and billing days and ask the store for the rest.
    BooksTest() {
        Transaction transaction{store};
        sample::writeOffice(store, {Month{1, year}, Month{12, year}});
        sample::writeRegisters(store, 9, Month{1, year});
        transaction.commit();
        for (const Imovel& imovel : store.select(IMO::chave_01).where(IMO::ocupacao == "LOCADO"))
            leased.push_back(imovel);
    }

    // Gives 0 to n - 1, and n must be positive. Each call advances the shared generator, so adding
    // or removing a draw anywhere changes every later choice of the year.
    int pick(int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); }
    bool chance(int oneIn) { return pick(oneIn) == 0; }
    // The bounds are in reais and the upper one is excluded: amount(40, 400) gives 4000 plus 0 to
    // 35999 cents, hence 40.00 to 399.99.
    Decimal amount(int from, int to) { return Decimal::fromCents(100 * from + pick(100 * (to - from))); }

    Date dueDate(const Imovel& imovel, Month month) const {
        // Days are added to the first of the month, so a billing day beyond the month's end runs
        // into the next one: day 31 in a February of 28 days is 3 March.
        return month.firstDay() + (imovel.dia_cobranca - 1);
    }

    /// The step, and the books after it.
    void step(const char* what, const std::function<void()>& run) {
        SCOPED_TRACE(what);
        try {
            run();
        } catch (const Error& error) {
            // The error's own text is recorded before the rethrow. The rethrow ends the year here,
            // since later steps would only report consequences of this one.
            ADD_FAILURE() << error.text().toStdString();
            throw;
        }
        expectBooksBalance();
    }

    /// Runs a process stopped at a random row first. A stop of an all-or-nothing run leaves the books as they
    /// were; any other stop leaves them consistent, and the full run after it completes the work.
    void runStoppedFirst(const std::function<void(Progress&)>& run, bool allOrNothing) {
        // The snapshot is taken only where it will be compared; for other runs a stop may leave
        // part of the work done.
        const auto before = allOrNothing ? booksOf(store) : std::vector<QString>{};
        Progress stopped;
        // The stop falls at 1 to 12. A run with less work than that simply finishes, and the full
        // run below is then a repeat, which must do no harm either.
        stopped.cancelAfter(1 + pick(12));
        try {
            run(stopped);
        } catch (const Cancelled&) {
            if (allOrNothing)
                EXPECT_EQ(booksOf(store), before) << "a stopped run changed the books";
            expectBooksBalance();
        }
        // The full run gets a new Progress, because the first one still carries its order to
        // cancel.
        Progress progress;
        run(progress);
    }

    void expectUnchanged(const std::function<void()>& run) {
        // The whole books are compared, not just the rows that the step is meant to touch. An
        // exception from the step passes through, so a refusal that is expected must be caught
        // inside it.
        const auto before = booksOf(store);
        run();
        EXPECT_EQ(booksOf(store), before) << "a repeated step changed the books";
    }

    void expectBooksBalance() {
        expectTotalsMatchLines();
        expectBalancesFollow();
    }

    void expectTotalsMatchLines() {
        // The sums are built from the lines alone, so they are independent of the stored totals
        // they are compared with.
        std::map<Recibo, Decimal> lines;
        for (const Lancamento& line : store.select(BAL::chave_01).where(onSlip()))
            lines[reciboOf(line)] += signedValue(line);
        // A total whose slip has no lines left finds a fresh zero in the map, so it must itself be
        // zero. Lines without any total are not noticed here; the totals step of the year looks
        // for those.
        std::set<Recibo> seen;
        for (const Inadimplente& total : store.select(INA::chave_01)) {
            // The first total of a slip is the one in use.
            if (seen.insert(reciboOf(total)).second)
                EXPECT_EQ(total.valor_recibo, lines[reciboOf(total)])
                    << "slip of " << total.codigo_adm << " due "
                    << total.data_vencim.toString().toStdString();
        }
    }

    /// Every landlord's balance is the one before, plus the credits paid since, less the debits paid.
    void expectBalancesFollow() {
        // Payments are grouped by landlord and day, so the loop below can take a stretch of days.
        // Lines without a payment date are left out, and balance lines are kept apart so that they
        // are not counted as payments.
        std::map<int, std::map<Date, Decimal>> paid;
        std::map<int, std::vector<Lancamento>> balances;
        for (const Lancamento& line : store.select(BAL::chave_01).all()) {
            if (line.flagsaldo == flagSaldo)
                balances[line.codigocliente].push_back(line);
            else if (line.datapagamento)
                paid[line.codigocliente][line.datapagamento] += signedValue(line);
        }
        for (auto& [landlord, lines] : balances) {
            // The walk below needs the balances in date order, and the key they were read by does
            // not promise it.
            std::ranges::sort(lines, {}, &Lancamento::datapagamento);
            Decimal expected;
            Date since;
            for (const Lancamento& balance : lines) {
                const auto& days = paid[landlord];
                // The day of the previous balance is excluded and the day of this one included.
                // With balances on 31 January and 28 February, the second takes the payments of 1
                // to 28 February, and no payment counts twice.
                for (auto day = days.upper_bound(since);
                     day != days.end() && day->first <= balance.datapagamento; ++day)
                    expected += day->second;
                EXPECT_EQ(balance.saldoatual, expected)
                    << "landlord " << landlord << " on " << balance.datapagamento.toString().toStdString();
                // The next balance is judged from the stored one, not from the expected one, so a
                // single wrong balance is reported once instead of in every later month.
                expected = balance.saldoatual;
                since = balance.datapagamento;
            }
        }
    }

    /// A property has one line of an account on a day.
    bool isBooked(int imovel, Date day, CodigoConta conta) {
        return store.find(BAL::chave_01, imovel, day, conta.grupo, conta.numero).has_value();
    }

    /// The lines that a clerk types onto some of the month's slips, and changes or takes back.
    void chargeByHand(Month month) {
        for (const Imovel& imovel : leased) {
            // A property without a selection for its due date gets no manual lines this month.
            const auto selecao = selecionaBalancete(store, imovel.codigoimov, dueDate(imovel, month));
            if (!selecao)
                continue;
            const EdicaoDeRecibos editor{.selecao = *selecao};
            const auto charge = [&](CodigoConta conta, Decimal valor) {
                // A second line of the same account on the same day would collide with the first
                // on the key, so the charge is dropped. The amount has been drawn by then, which
                // keeps the generator's sequence the same either way.
                if (isBooked(imovel.codigoimov, selecao->data, conta))
                    return;
                Lancamento line = selecao->newLine();
                line.codigoconta_1 = conta.grupo;
                line.codigoconta_2 = conta.numero;
                line.valor = valor;
                line.periodo = month.monthFirst();
                editor.grava(store, line);
            };
            if (chance(3))
                charge(sample::accounts::iptu, amount(40, 400));
            if (chance(6))
                charge(sample::accounts::discount, amount(10, 90));
            if (chance(8))
                charge(sample::accounts::condominium, amount(200, 900));

            // The rows are read in full before the loop, since the body changes and deletes them.
            // Lines charged just above are among them.
            for (Lancamento line : linesOf(store, {imovel.codigoimov, selecao->data}).all()) {
                // Paid lines and the rent stay as they are; only open extra charges are edited.
                if (line.datapagamento || contaOf(line) == contaAluguel)
                    continue;
                // One line in five gets a new amount. One in six of the rest is deleted, which is
                // 4/5 of 1/6, or about 13 in 100.
                if (chance(5)) {
                    line.valor = amount(20, 300);
                    AlteraRecibo(store, line);
                } else if (chance(6)) {
                    ExcluiRecibo(store, line);
                }
            }
        }
    }

    void useBank(const QString& banco) {
        Usuario agencia = agency(store);
        agencia.codigobancocedente = banco;
        agencia.codigocedente = banco == "399" ? "567890" : "67890";
        agencia.codigocedente_dv = "1";
        agencia.codigocarteira = banco == "341" || banco == "033" ? "109"
                                 : banco == "041"                 ? "1"
                                 : banco == "001"                 ? "17-019"
                                                                  : "17";
        agencia.codigoconvenio = banco == "104" ? "765432" : banco == "756" ? "98765-4" : "7654321";
        // The bank is stored, not just returned: numbering, slips, remittance and the later
        // settlement read it from the agency's row.
        store.update(agencia);
    }

    /// The slips printed for the month, their codes and the remittance all carry the amount of the stored
    /// total. Once for each bank the first page is read as a scanner would.
    void issueSlips(Month month, const QString& banco) {
        // The bank has to be in place before the slips are numbered, because the stored numbers
        // are compared below with codes computed from this same agency.
        useBank(banco);
        Progress progress;
        GravaNossoNumero(store, FaixaDeBoletos{month.days(), everyone}, progress);

        Report report;
        std::vector<Boleto> boletos;
        // Each call prints the slips of one priority, so the two results are joined before they
        // are checked.
        for (const int prioridade : {1, 2}) {
            Emitidos emitidos = BloquetesPlano_1(
                store, {.faixa = {month.days(), everyone}, .prioridade = prioridade}, report, progress);
            EXPECT_TRUE(emitidos.semCodigo.empty()) << "bank " << banco.toStdString();
            std::ranges::move(emitidos.impressos, std::back_inserter(boletos));
        }
        // This leaves only issueSlips(); the year goes on to its next step.
        ASSERT_FALSE(boletos.empty());
        const Usuario agencia = agency(store);
        const Convenio convenio = convenioDe(agencia);
        // A multiset, because two slips due on one day may have the same amount and both must
        // reach the bank.
        std::map<Date, std::multiset<Decimal>> toRegister;
        for (const Boleto& boleto : boletos) {
            SCOPED_TRACE(testing::Message() << "slip of " << boleto.imovel);
            const Inadimplente total = totalsOf(store, {boleto.imovel, boleto.vencimento}).first().value();
            EXPECT_EQ(boleto.total, total.valor_recibo);

            const CodigoBoleto codigo =
                codigoBoleto(convenio, boleto.imovel, boleto.vencimento, boleto.total);
            // The bar code carries the amount in cents in its 10th to 19th digits, and the typed
            // line in its last ten: 1502.50 is "0000150250" in both.
            EXPECT_EQ(centsIn(codigo.codigoBarras.mid(9, 10)), total.valor_recibo);
            EXPECT_EQ(centsIn(codigo.linhaDigitavel.right(10)), total.valor_recibo);
            // Punctuation is dropped on both sides, so only the characters of the number have to
            // agree, not the way each is formatted.
            EXPECT_EQ(digitsOf(codigo.nossoNumero), digitsOf(total.nossonumero));

            const auto pix =
                codigoPix(recebedorPix(agencia),
                          {.descricao = descricaoPix(boleto.cliente, boleto.imovel, boleto.vencimento),
                           .valor = boleto.total});
            // Field 54 is the amount, and it is compared only for slips that ask for money.
            if (total.valor_recibo > 0)
                EXPECT_EQ(Decimal::parse(pixField(pix.value(), "54")), total.valor_recibo);
            toRegister[boleto.vencimento].insert(total.valor_recibo);
        }

        // The page is read for these banks only, and the random slip is drawn only then, so
        // changing the set also changes the later draws.
        if (scannedBanks.contains(banco))
            expectScanned(boletos[pick(static_cast<int>(boletos.size()))], convenio);
        for (const auto& [vencimento, valores] : toRegister)
            expectRemitted(vencimento, valores);
    }

    /// A scanner reads on the printed page the bar code and the PIX code of the slip's amount.
    void expectScanned(const Boleto& boleto, const Convenio& convenio) {
        // The slip is printed again alone, which puts it on page 1. The property's own priority is
        // needed, or the selection would not find it.
        const Imovel imovel = store.find(IMO::chave_01, boleto.imovel).value();
        const CriteriosBoletos one{.faixa = {Month{boleto.vencimento}.days(), {boleto.imovel, boleto.imovel}},
                                   .prioridade = imovel.prioridade};
        Report report;
        BloquetesPlano_1(store, one, report, progress);
        const PdfReader pdf{report.finish()};
        const QStringList scanned = pdf.barCodes(1);
        EXPECT_THAT(
            scanned,
            Contains(codigoBoleto(convenio, boleto.imovel, boleto.vencimento, boleto.total).codigoBarras))
            << "bank " << convenio.banco.toStdString();
        // A PIX payload opens with field 00, length 02, value 01, which sets it apart from the
        // slip's numeric bar code among the codes read.
        const auto pix =
            std::ranges::find_if(scanned, [](const QString& code) { return code.startsWith("000201"); });
        // Ends the check before the iterator is read when the page shows no PIX code.
        ASSERT_NE(pix, scanned.end());
        EXPECT_EQ(Decimal::parse(pixField(*pix, "54")), boleto.total);
        EXPECT_THAT(pdf.lines(1).join(u' ').toStdString(),
                    testing::HasSubstr(Picture{"@n-15.`2"}.show(boleto.total).toStdString()));
    }

    void expectRemitted(Date vencimento, const std::multiset<Decimal>& valores) {
        // Sent some days before the slips fall due, as the banks ask.
        const FixedClock clock{vencimento - 3};
        Progress progress;
        const auto path =
            GravaRemessa(store, {everyone, {vencimento, vencimento}, "123400006789012"}, progress).caminho;
        const QString banco = agency(store).codigobancocedente;
        const bool cnab240 = banco == "033" || banco == "756";
        const bool hasLayout = cnab240 || QStringList{"001", "041", "104", "237", "341"}.contains(banco);
        // A bank without a remittance layout must yield no path at all, and a bank with one must
        // yield a file.
        ASSERT_EQ(path.has_value(), hasLayout) << banco.toStdString();
        if (!path)
            return;
        std::multiset<Decimal> registered;
        for (const QString& record : cp1252::decode(readFile(*path)).split("\r\n")) {
            // In the 240 layout a slip is a detail record (3 in position 8) of segment P (position
            // 14), with 15 digits of cents from position 86. In the 400 layout it begins with 1 or
            // 7, has a due date from position 121, and 13 digits of cents from 127. The date test
            // passes over records that start alike but describe no slip.
            if (cnab240 && record.mid(7, 1) == "3" && record.mid(13, 1) == "P")
                registered.insert(centsIn(record.mid(85, 15)));
            else if (!cnab240 && (record.startsWith('1') || record.startsWith('7')) &&
                     !record.mid(120, 6).trimmed().isEmpty())
                registered.insert(centsIn(record.mid(126, 13)));
        }
        EXPECT_EQ(registered, valores)
            << "remittance of " << banco.toStdString() << " due " << vencimento.toString().toStdString();
        QFile::remove(*path);
    }

    /// Half the slips come back in the bank's file, some are paid at the counter, and some wait. A payment at
    /// the counter is at times taken back and made again.
    void settle(Month month) {
        // Taken from the stored agency, so the file has the layout of the bank whose slips were
        // just issued.
        const Retorno& layout = retornoDe(agency(store).codigobancocedente);
        QByteArray file;
        std::map<Recibo, Date> returned;
        // There is no lower bound on the due date, so slips left open in earlier months come up
        // again. The rows are read in full first, because settling them writes to the same table.
        for (Inadimplente total :
             store.select(INA::chave_01).where(INA::data_vencim <= month.lastDay()).all()) {
            if (total.data_pagamento || total.valor_recibo <= 0)
                continue;
            const bool late = total.data_vencim < month.firstDay();
            const int way = pick(10);
            // A late slip is paid on the 20th of the current month, after last month's balance,
            // which therefore still holds. Other slips are paid from two days before to three days
            // after they fall due.
            const Date paid = late ? month.firstDay() + 19 : total.data_vencim + (pick(6) - 2);
            // Of ten slips on time, five go to the file, three to the counter and two wait. Late
            // ones never go to the file: eight in ten are paid at the counter.
            if (!late && way < 5) {
                QByteArray line(400, ' ');
                const auto put = [&](int at, const QByteArray& text) {
                    // Replaces as many blanks as the text is long, so the record keeps its 400
                    // positions.
                    line.replace(at - 1, text.size(), text);
                };
                put(1, layout.detail);
                put(layout.imovelAt, QByteArray::number(total.codigo_adm).rightJustified(5, '0'));
                // The amount is in cents, padded with zeros to the 13 positions of the field:
                // 1502.50 becomes "0000000150250".
                put(254, QByteArray::number(total.valor_recibo.cents()).rightJustified(13, '0'));
                put(109, layout.paid);
                put(147, total.data_vencim.toQDate().toString("ddMMyy").toLatin1());
                put(layout.creditoAt, paid.toQDate().toString("ddMMyy").toLatin1());
                file += line + "\r\n";
                returned[reciboOf(total)] = paid;
            } else if (way < 8) {
                const bool takenBack = chance(5);
                const auto before = takenBack ? booksOf(store) : std::vector<QString>{};
                // Keeps the values from before the payment, since the record itself is overwritten
                // next.
                const Inadimplente read = total;
                total.valor_pago = total.valor_recibo;
                total.data_pagamento = paid;
                GravaBaixaRecibos(store, total);
                if (takenBack) {
                    // The undo starts from the row as it is stored after the payment, as a clerk
                    // would open it, and not from the old copy.
                    Inadimplente undo = totalsOf(store, reciboOf(read)).first().value();
                    undo.valor_pago = read.valor_pago;
                    undo.data_pagamento = {};
                    GravaBaixaRecibos(store, undo);
                    EXPECT_EQ(booksOf(store), before) << "a settlement taken back left a trace";
                    // Paid once more, so the slip ends the month settled just like those that were
                    // never taken back.
                    undo.valor_pago = undo.valor_recibo;
                    undo.data_pagamento = paid;
                    GravaBaixaRecibos(store, undo);
                }
            }
        }
        if (file.isEmpty())
            return;
        // The bank writes its file a few days after the month's last payments.
        const Date written = month.lastDay() + 5;
        QByteArray header(400, ' '), trailer(400, ' ');
        header.replace(0, 2, "02").replace(76, 3, layout.codigo);
        header.replace(94, 6, written.toQDate().toString("ddMMyy").toLatin1());
        trailer.replace(0, layout.trailer.size(), layout.trailer);
        const QString path = QDir{sandbox.path("data")}.filePath("RETORNO.RET");
        writeFile(path, header + "\r\n" + file + trailer + "\r\n");
        // The file is processed on the day it bears in its header, not on the day the test happens
        // to run.
        const FixedClock clock{written};
        Progress progress;
        ProcessaRetornoCNAB(store, {path, layout.banco}, progress);
        expectUnchanged([&] { ProcessaRetornoCNAB(store, {path, layout.banco}, progress); });
        // The stored date must be the credit date from the detail record; the file's own date is
        // later and must not replace it.
        for (const auto& [recibo, paid] : returned)
            EXPECT_EQ(totalsOf(store, recibo).first()->data_pagamento, paid)
                << "returned slip of " << recibo.imovel << " in the layout of " << layout.codigo;
    }

    void spend(const Imovel& imovel, Date day, CodigoConta conta, Decimal valor) {
        const auto selecao = selecionaBalancete(store, imovel.codigoimov, day);
        if (!selecao || isBooked(imovel.codigoimov, day, conta))
            return;
        Lancamento line = selecao->newLine();
        line.codigoconta_1 = conta.grupo;
        line.codigoconta_2 = conta.numero;
        line.valor = valor;
        line.periodo = Month{day}.monthFirst();
        // The line is paid on the day it is booked, so it counts towards the landlord's next
        // balance at once.
        line.datapagamento = day;
        gravaBalancete(store, line);
    }

    /// Repairs paid for the owners, and last month's balance handed to each landlord on the 8th.
    void spendForOwners(Month month) {
        std::set<int> handed;
        for (const Imovel& imovel : leased) {
            if (chance(6))
                spend(imovel, month.firstDay() + pick(24), sample::accounts::repair, amount(80, 600));
            const int landlord = currentTenant(store, imovel.codigoimov).value().cliente;
            const auto balance = saldoAnterior(store, landlord, month.firstDay());
            // The landlord is marked before the balance is looked at, so one with several
            // properties is paid out once, through the first of them. A missing or non-positive
            // balance leads to no payout.
            if (handed.insert(landlord).second && balance && balance->saldoatual > 0)
                spend(imovel, month.firstDay() + 7, sample::accounts::payout, balance->saldoatual);
        }
    }

    void close(Month month) {
        // Each landlord gets a mark of his own for the month; there is no single mark for the
        // whole office.
        for (const Locador& locador : store.select(LOCD::chave_01)) {
            Fecha mark = novoFechamento();
            mark.empresa = locador.codigoloca;
            mark.periodo = month.monthFirst();
            gravaFechamento(store, mark);
        }
    }

    // The standard fixes the sequence of this generator, and pick() takes a plain remainder
    // instead of a library distribution, whose results may differ between implementations. The
    // same year therefore unfolds everywhere.
    std::mt19937 random{20260101};
    /// A layout of 400 positions, one of 240, and a bank without remittances.
    const std::set<QString> scannedBanks{"237", "033", "356"};
    Progress progress;
    std::vector<Imovel> leased;
};

TEST_F(BooksTest, AYearOfWorkKeepsTheBooksBalanced) {
    int carried = 0;
    for (int m = 1; m <= 12; ++m) {
        const Month month{m, year};
        SCOPED_TRACE(qPrintable(month.monthFirst()));

        step("charges", [&] {
            const auto generate = [&](Month from) {
                runStoppedFirst([&](Progress& p) { GeraCobrancaProcesso(store, {everyone, from}, p); },
                                false);
                expectUnchanged([&] { GeraCobrancaProcesso(store, {everyone, from}, progress); });
            };
            if (m == 1) {
                // January's run books the rents up to the contracts' end, so later months need a
                // new run only after their charges were dropped.
                generate(month);
            } else if (chance(3)) {
                // The clerk drops the month's charges and carries last month's over instead.
                ++carried;
                runStoppedFirst([&](Progress& p) { ExcluiCobrancaProcesso(store, {everyone, month}, p); },
                                false);
                const TransferenciaDeMes transfer{month - 1, month};
                // Passes while the month is empty; once the lines have been carried over, the same
                // check must refuse, which is what prevents a second transfer.
                VerificaTransporteBalancete(store, month, progress);
                runStoppedFirst([&](Progress& p) { TransfereBalancete(store, transfer, p); }, true);
                expectUnchanged(
                    [&] { EXPECT_THROW(VerificaTransporteBalancete(store, month, progress), Error); });
                // Charges are generated again from the following month only, so the carried ones
                // stay as they are. After December there is no month of this year left.
                if (m < 12)
                    generate(month + 1);
            }
        });
        step("manual charges", [&] { chargeByHand(month); });
        step("totals", [&] {
            // Removes the totals first, so the rebuild has to recreate them from the lines.
            ExcluiInadimplentesProcesso(store, {everyone, month}, progress);
            runStoppedFirst(
                [&](Progress& p) { ReconstituiInadimplentesProcesso(store, {everyone, month}, p); }, true);
            expectUnchanged([&] { ReconstituiInadimplentesProcesso(store, {everyone, month}, progress); });
            for (const Lancamento& line :
                 store.select(BAL::chave_01).where(within(BAL::datareceita, month.days())))
                if (isOnSlip(line))
                    EXPECT_TRUE(totalsOf(store, reciboOf(line)).exists()) << line.codigoimovel;
        });
        // Ten banks serve twelve months, so November and December use the first two again: for
        // month 11 the index is 10 % 10 = 0.
        step("slips", [&] { issueSlips(month, banks[(m - 1) % std::size(banks)]); });
        step("settlement", [&] { settle(month); });
        step("expenses", [&] { spendForOwners(month); });
        step("fees", [&] {
            const CalculoDeTaxas fees{everyone, month.days(), month.lastDay()};
            runStoppedFirst([&](Progress& p) { CalculaTaxas(store, fees, p); }, true);
            expectUnchanged([&] { CalculaTaxas(store, fees, progress); });
        });
        step("balances", [&] {
            // Comes after settlement, expenses and fees, so the balance takes in what they paid up
            // to the month's last day.
            const AtualizacaoDeSaldos balances{everyone, month.days()};
            runStoppedFirst([&](Progress& p) { AtualizaSaldosProcesso(store, balances, p); }, true);
            expectUnchanged([&] { AtualizaSaldosProcesso(store, balances, progress); });
        });
        if (m >= 3)
            step("closing", [&] {
                // March closes January and December closes October. Later steps work on newer
                // months, and a closed one must refuse to have its balances recomputed and stay
                // unchanged.
                close(month - 2);
                expectUnchanged([&] {
                    EXPECT_THROW(AtualizaSaldosProcesso(store, {everyone, (month - 2).days()}, progress),
                                 Error);
                });
            });
    }
    // Guards the test itself: with another seed or order of draws the carry-over could hardly
    // occur, and its checks would pass without having run.
    EXPECT_GT(carried, 1) << "the seed carries too few months over";
    EXPECT_TRUE(store.select(BAL::chave_07, flagSaldo).where(BAL::anomes == "202612").exists());
}

} // namespace
} // namespace varenso
