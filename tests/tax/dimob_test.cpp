/*
 * Checks the yearly DIMOB declaration at two levels: the bytes that GeraRegistrosDIMOB returns,
 * and the file that the GeraDIMOB window leaves in a folder. DimobTest starts with one rented
 * property and an old file, and its tests look at single positions in the records or at what
 * becomes of that file. DeclaracaoTest fills the registers by itself and compares a whole file
 * with a stored one.
 */
#include "billing/rules/plano_de_contas.h"
#include "tax/rules/gera_registros_dimob.h"
#include "tax/rules/registros_dimob.h"
#include "tax/tax_test.h"
#include "tax/windows/gera_dimob.h"

namespace varenso {
namespace {

using testing::ElementsAre;
using testing::SizeIs;

// `foraDoPlano` is an account that addClassifiedAccounts leaves out, for a line that must not
// reach the declared amounts.
constexpr CodigoConta taxaAdm{2, 1}, comissao{2, 2}, irrf{2, 3}, foraDoPlano{2, 99};

// Positions count from 1 and both ends belong to the field, so 273 to 286 is 14 bytes from index
// 272.
std::string at(const std::string& line, int first, int last) {
    return line.substr(first - 1, last - first + 1);
}

/// The accounts of the fee, the commission and the income tax, and then `others`.
void addClassifiedAccounts(Store& store, std::initializer_list<std::pair<CodigoConta, QString>> others = {}) {
    std::vector<std::pair<CodigoConta, QString>> accounts{
        {taxaAdm, Classificacao::taxaAdm}, {comissao, Classificacao::comissao}, {irrf, Classificacao::irrf}};
    accounts.insert(accounts.end(), others);
    for (const auto& [conta, classificacao] : accounts)
        store.insert(Conta{
            .codigoconta_1 = conta.grupo, .codigoconta_2 = conta.numero, .classificacao = classificacao});
}

// Counts bytes and would also cut a longer text. An accented letter has to be given as one byte,
// since in UTF-8 it would take two places.
std::string padded(std::string text, int width) {
    text.resize(width, ' ');
    return text;
}

// Property 7 has a rent of 1.500,00 in March 2026 and no tenant until a test calls lease; property
// 8 has neither and must add no record. The CPF and the CEP lack their leading zeros here and have
// to come out as 01234567890 and 02040020.
struct DimobTest : WindowTest {
    DimobTest() {
        store.insert(Usuario{.usuarioempresa = "Imobiliária São João",
                             .usuarioendereco = "Av. Central, 1",
                             .usuarioestado = "RJ",
                             .usuariocgc = "01.234.567/0001-95",
                             .codigo_municipio = 6001,
                             .cpf_responsavel = "1234567890"});
        addClassifiedAccounts(store);
        store.insert(Imovel{.codigoimov = 7,
                            .enderecoim = "Rua Alfa, 7",
                            .cep = 2040020,
                            .estado = "MG",
                            .codigo_municipio = 41,
                            .tipo_imovel = "U"});
        store.insert(Imovel{.codigoimov = 8});
        store.insert(Locador{.codigoloca = 3, .nomelocado = "Dona Rosa", .cgccpf = "012.345.678-90"});
        charge({10, 3, 2026}, contaAluguel, 1500);
        // Stands for an earlier declaration: a test that still reads this text knows that the file
        // was not replaced.
        writeFile(arquivo, "antigo");
    }

    void charge(Date data, CodigoConta conta, Decimal valor) {
        store.insert(Lancamento{.datareceita = data,
                                .codigoimovel = 7,
                                .codigoconta_1 = conta.grupo,
                                .codigoconta_2 = conta.numero,
                                .valor = valor});
    }

    // Returns the stored row, so that a test can alter it later with store.set.
    Locatario lease(int sequencia, const QString& situacao, const QString& contrato, Date data) {
        Locatario locatario{
            .codigoimov = 7, .cliente = 3, .sequenciai = sequencia, .nomelocata = "Loja Azul"};
        locatario.cgccpf = "02.ABC.345/0001-35";
        locatario.situacao = situacao;
        locatario.numero_contrato = contrato;
        locatario.data_contrato = data;
        return store.insert(locatario);
    }

    /// With their line ends.
    std::vector<std::string> records(int ano = 2026) {
        Progress progress;
        std::vector<std::string> lines;
        for (const QByteArray& line : GeraRegistrosDIMOB(store, ano, progress).split('\n'))
            lines.push_back(line.toStdString() + '\n');
        // The last line end leaves an empty piece behind it. If the file did not end in one, this
        // would drop the T9 record and the counts would fail.
        lines.pop_back();
        return lines;
    }

    // Stops after the year. A negative month or a table that can't be read is already reported
    // here, while a missing agency is told only after the path.
    Clerk& generate() { return clerk.start(GeraDIMOB).fill("Ano-base", "2026").press("OK"); }

    // Both paths are set before the constructor's body, which writes `arquivo`, and `pasta` has to
    // come first because the other is built from it.
    const QString pasta = sandbox.path("user");
    const QString arquivo = pasta + "/DIMOB.TXT";
};

// The sizes include the two bytes of the line end. The sale of 2027 must not add a record.
TEST_F(DimobTest, EveryFieldStandsInItsPosition) {
    lease(2, "A", "45", {1, 2, 2024});
    store.insert(vendaDe(2026, 4));
    store.insert(vendaDe(2027, 1));
    const auto lines = records();
    ASSERT_THAT(lines, ElementsAre(SizeIs(376), SizeIs(272), SizeIs(799), SizeIs(323), SizeIs(104)));

    EXPECT_EQ(lines[0], padded("DIMOB", 374) + "\r\n");
    EXPECT_EQ(lines[1], "R01012345670001952026" + std::string(22, '0') +
                            padded("Imobili\xE1ria S\xE3o Jo\xE3o", 60) + "01234567890" +
                            padded("Av. Central, 1", 120) + padded("RJ6001", 36) + "\r\n");
    // The contract 45 becomes 000045 in 175 to 180, with its date as ddmmyyyy in 181 to 188. A CPF
    // has 11 digits and gets three blanks to fill its 14 places.
    EXPECT_EQ(at(lines[2], 1, 188), "R020123456700019520260000201234567890   " + padded("Dona Rosa", 60) +
                                        "02ABC345000135" + padded("Loja Azul", 60) + "00004501022024");
    // The places between, 189 to 692, hold the twelve months with three amounts of 14 digits each:
    // 12 x 42 = 504.
    EXPECT_EQ(at(lines[2], 693, 799),
              padded("URua Alfa, 7", 61) + padded("020400200041", 32) + padded("MG", 12) + "\r\n");
    // The 1.000,00 and 60,00 of the sale stand in cents. CEP and municipality are joined, 01310100
    // and 0707, with 20 blanks after them.
    EXPECT_EQ(lines[3], "R040123456700019520260000401234567890   " + padded("Ana Lima", 60) +
                            "02ABC345000135" + padded("Construtora Sol", 60) + "00007705032026" +
                            "00000000100000" + "00000000006000" + padded("URua das Flores, 10", 61) +
                            padded("013101000707", 32) + padded("SP", 12) + "\r\n");
    EXPECT_EQ(lines[4], padded("T9", 102) + "\r\n");
}

// A month starts at 189 + 42 x (month - 1), so March at 273 and December at 651, with rent,
// commission and tax side by side. Fee and commission share one amount, 150 + 50 = 200, and the
// two December lines add up to 120. The lines of 999 lie one day outside the year on either side.
TEST_F(DimobTest, AMonthAddsAllItsLinesOfEachClass) {
    charge({10, 3, 2026}, taxaAdm, 150);
    charge({11, 3, 2026}, comissao, 50);
    charge({12, 3, 2026}, irrf, 12.34_dec);
    charge({13, 3, 2026}, foraDoPlano, 99);
    charge({1, 12, 2026}, contaAluguel, 100);
    charge({31, 12, 2026}, contaAluguel, 20);
    charge({31, 12, 2025}, contaAluguel, 999);
    charge({1, 1, 2027}, contaAluguel, 999);

    const std::string r02 = records().at(2);
    EXPECT_EQ(at(r02, 189, 272), std::string(84, '0'));
    EXPECT_EQ(at(r02, 273, 286), "00000000150000");
    EXPECT_EQ(at(r02, 287, 300), "00000000020000");
    EXPECT_EQ(at(r02, 301, 314), "00000000001234");
    EXPECT_EQ(at(r02, 651, 664), "00000000012000");
    // No line is of year 0, so just the header, the agency and the trailer are left.
    EXPECT_THAT(records(0), SizeIs(3));
}

TEST_F(DimobTest, TheYearIsDeclaredUnderTheTenantWhoHadTheLease) {
    // A missing person is 14 zeros and a name of 60 blanks. Without a tenant the landlord is
    // missing too, since the tenant's row holds his number in `cliente`.
    const std::string nobody = padded(std::string(14, '0'), 74);
    EXPECT_EQ(at(records().at(2), 22, 188), "00000" + nobody + nobody + std::string(14, '0'));

    lease(1, "D", "A-1", {});
    // The last day of the year is still early enough for the present tenant to be declared.
    Locatario ativo = lease(2, "A", "2", {31, 12, 2026});
    EXPECT_EQ(at(records().at(2), 175, 188), "00000231122026");
    // One day later the contract begins after the declared year, and the former tenant is taken
    // instead. A contract with a letter is filled with blanks on the right, not with zeros, and a
    // blank date gives eight zeros.
    store.set(ativo, LOCT::data_contrato, Date{1, 1, 2027});
    EXPECT_EQ(at(records().at(2), 175, 188), "A-1   00000000");
}

TEST_F(DimobTest, TheOldFileIsReplacedOnlyByAWholeNewOne) {
    store.insert(vendaDe(2026, 1));
    generate().fill("Caminho", pasta).press("Cancela");
    // DIMOB.TXT is added to whatever path is given, so naming the file itself makes the system
    // refuse it as a folder.
    generate().fill("Caminho", arquivo).press("OK");
    EXPECT_EQ(clerk.message(), "O arquivo não foi gerado. Verifique.\nNão foi possível gravar o arquivo " +
                                   arquivo + "/DIMOB.TXT (Not a directory)");
    clerk.answer("não foi gerado");
    EXPECT_EQ(readFile(arquivo), "antigo");

    // The window is still open after the failure, so the path is corrected without a new start.
    clerk.fill("Caminho", "").pressBeside("Caminho").chooseFile(pasta).press("OK");
    // 376 + 272 + 799 + 323 + 104: a property without a tenant has a record of the same length.
    EXPECT_EQ(readFile(arquivo).size(), 1874);
    EXPECT_EQ(clerk.procedure(), "");
}

// None of the three stops, a cancel, a negative month and a lost table, gets as far as the path,
// so the old file must still be there at the end.
TEST_F(DimobTest, ARunThatStopsGivesNoDeclaration) {
    Progress progress;
    progress.cancelAfter(1);
    EXPECT_THROW(GeraRegistrosDIMOB(store, 2026, progress), Cancelled);

    // April has no other line of tax, so its total is -10,00.
    charge({10, 4, 2026}, irrf, -10);
    EXPECT_THAT(generate().message(), Holds("Imóvel 000007"));
    EXPECT_EQ(clerk.answer("valor negativo: -10,00").procedure(), "");

    // The negative line is still stored, but the failed access is what gets reported now.
    store.drop(BAL::table);
    EXPECT_THAT(generate().title(), Holds("Erro de Acesso ao Registro"));
    EXPECT_EQ(clerk.press("Ok").procedure(), "");
    EXPECT_EQ(readFile(arquivo), "antigo");
}

// This failure comes after the path and leaves no file at all, so the old one has to be gone too.
// The backslash at the end must lead to the same folder.
TEST_F(DimobTest, WithoutAnAgencyNoFileIsLeft) {
    store.select<Usuario>().remove();
    generate().fill("Caminho", pasta + u'\\').press("OK");
    EXPECT_EQ(clerk.message(),
              "O arquivo não foi gerado. Verifique.\nFalta o cadastro da Administradora, que "
              "declara (A-Dados -> 0-Administradora).");
    clerk.answer("não foi gerado");
    EXPECT_FALSE(QFile::exists(arquivo));
    EXPECT_EQ(clerk.procedure(), "");
}

/// A whole declaration, checked byte for byte against a file written by hand from the layout.
struct DeclaracaoTest : WindowTest {
    void lancamento(int imovel, Date data, CodigoConta conta, Decimal valor) {
        store.insert(Lancamento{.datareceita = data,
                                .codigoimovel = imovel,
                                .codigoconta_1 = conta.grupo,
                                .codigoconta_2 = conta.numero,
                                .valor = valor});
    }

    // Only builds the row; the caller inserts it. Property 5 and landlord 3 are fixed and match
    // the rows that the test stores.
    Locatario locatario(int sequencia, const QString& situacao, const QString& nome, const QString& cgccpf,
                        const QString& contrato, Date data) {
        Locatario row{.codigoimov = 5, .cliente = 3, .sequenciai = sequencia, .nomelocata = nome};
        row.cgccpf = cgccpf;
        row.situacao = situacao;
        row.numero_contrato = contrato;
        row.data_contrato = data;
        return row;
    }

    // The contract date stays at 5/3 of `ano`, as vendaDe sets it, so the sales of 2025 and 2027
    // differ from that of 2026 in the year alone.
    Venda venda(int ano, int sequencia) {
        Venda row = vendaDe(ano, sequencia);
        row.nome_comprador = "Ana Lúcia Souza";
        row.cnpj_cpf = "01234567000195";
        row.nome_vendedor = "Construtora Horizonte S.A.";
        row.numero_contrato = "123";
        row.valor_venda = 350000;
        row.valor_comissao = 17500;
        row.codigo_municipio = 7107;
        return row;
    }
};

TEST_F(DeclaracaoTest, TheFileHoldsEveryRecordByteForByte) {
    store.insert(Usuario{.usuarioempresa = "Imobiliária Ipê Ltda",
                         .usuarioendereco = "Rua do Ouvidor, 50 - sala 3",
                         .usuarioestado = "RJ",
                         .usuariocgc = "01.ABC.345/0001-35",
                         .codigo_municipio = 6001,
                         .cpf_responsavel = "01234567890"});
    // Account 3/1 has a class other than the three that fill an amount. Property 9 has no other
    // line in the year.
    addClassifiedAccounts(store, {{CodigoConta{3, 1}, "Condomínio"}});

    // Let, with a former and the present tenant; its lines of the year add up by month.
    store.insert(Imovel{.codigoimov = 5,
                        .enderecoim = "Rua Alfa, 5 - apto 101",
                        .cep = 22041001,
                        .estado = "RJ",
                        .codigo_municipio = 6001,
                        .tipo_imovel = "U"});
    store.insert(locatario(1, "D", "Pedro Antigo", "111.444.777-35", "10", {1, 2, 2020}));
    store.insert(locatario(2, "A", "Padaria Pão Quente Ltda", "12.ABC.345/01DE-35", "A-7", {15, 1, 2026}));
    store.insert(Locador{.codigoloca = 3, .nomelocado = "José Conceição", .cgccpf = "012.345.678-90"});
    // The first row has to name its types: the element type is deduced from it and the other rows
    // convert to it. March gets 1000 + 500,55 = 1.500,55 of rent and 100 + 50,05 = 150,05 of fee
    // and commission.
    for (const auto& [data, conta, valor] : {std::tuple{Date{10, 1, 2026}, contaAluguel, Decimal{1500}},
                                             {Date{10, 1, 2026}, taxaAdm, 150},
                                             {Date{10, 1, 2026}, irrf, 12.34_dec},
                                             {Date{2, 3, 2026}, contaAluguel, 1000},
                                             {Date{20, 3, 2026}, contaAluguel, 500.55_dec},
                                             {Date{2, 3, 2026}, taxaAdm, 100},
                                             {Date{20, 3, 2026}, comissao, 50.05_dec},
                                             {Date{10, 6, 2026}, CodigoConta{3, 1}, 200},
                                             {Date{31, 12, 2026}, contaAluguel, 1500},
                                             {Date{31, 12, 2025}, contaAluguel, 999},
                                             {Date{1, 1, 2027}, contaAluguel, 999}})
        lancamento(5, data, conta, valor);

    // With a tenant but no line of the year: not declared.
    store.insert(Imovel{.codigoimov = 6, .enderecoim = "Rua Beta, 6"});
    lancamento(6, {15, 11, 2025}, contaAluguel, 800);

    // A line of the year and no tenant.
    store.insert(Imovel{.codigoimov = 9,
                        .enderecoim = "Sítio Boa Vista, km 3",
                        .cep = 36010000,
                        .estado = "MG",
                        .codigo_municipio = 4123,
                        .tipo_imovel = "R"});
    lancamento(9, {1, 7, 2026}, CodigoConta{3, 1}, 90);

    // A sale with gaps: no contract date, no commission, and 0 as CEP and municipality. It is
    // number 2 but is inserted before number 1.
    Venda semData = vendaDe(2026, 2, "Comércio Ágil Ltda");
    semData.cgccpf = "12ABC34501DE35";
    semData.cnpj_cpf = "98765432100";
    semData.nome_vendedor = "Rui Gonçalves";
    semData.numero_contrato = "C-12";
    semData.data_contrato = {};
    semData.valor_venda = 1234567.89_dec;
    semData.valor_comissao = 0;
    semData.tipo_imovel = "R";
    semData.endereco = "Fazenda Três Irmãos";
    semData.cep = 0;
    semData.codigo_municipio = 0;
    semData.estado = "GO";
    for (const Venda& row : {semData, venda(2026, 1), venda(2025, 1), venda(2027, 1)})
        store.insert(Venda{row});

    const QString pasta = sandbox.path("user");
    clerk.start(GeraDIMOB).fill("Ano-base", "2026").press("OK").fill("Caminho", pasta).press("OK");
    // Split into lines so that a failure shows the record that differs. Each piece keeps its \r
    // and the last line end leaves an empty piece, so line ends are compared as well.
    const auto recordsOf = [](const QByteArray& file) {
        std::vector<std::string> lines;
        for (const QByteArray& line : file.split('\n'))
            lines.push_back(line.toStdString());
        return lines;
    };
    EXPECT_EQ(recordsOf(readFile(pasta + "/DIMOB.TXT")),
              recordsOf(readFile(testFile("tax/declaracao_2026.txt"))));
}

} // namespace
} // namespace varenso
