/*
 * Exports chosen fields of the landlord table to CSV files and checks the bytes written as well as
 * the refusals. Most tests go through the window, where fields are marked, a file is named and
 * errors are answered; others drive CsvFile, Exportacao and csvField directly. The failures
 * covered are a full disk, targets that are not plain files, and names that lead to the program's
 * own database or settings.
 */
#include "core/tables/people.h"
#include "core/tables/properties.h"
#include "listings/rules/exportacao.h"
#include "listings/windows/exporta_cadastros.h"
#include "support/window_test.h"

#include <sys/resource.h>

#include <csignal>
#include <filesystem>

namespace varenso {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Not;

struct ExportacaoTest : WindowTest {
    // The name has 90 letters, so tests that compare messages also show that a long path is given
    // in full.
    const QString path = sandbox.path(QString{90, u'x'} + ".csv");

    ExportacaoTest() {
        // The quotes and accents in the name try the escaping and the character set, and 1500.50
        // the trailing zero.
        store.insert(Locador{.codigoloca = 7,
                             .nomelocado = "ANA \"NINA\" SÁ",
                             .saldoatual = 1500.50_dec,
                             .nascimento = Date{10, 11, 2011}});
    }

    /// Marks a field of the list on the left, by its position from 1, and adds it.
    Clerk& add(int position) {
        clerk.click("LOCD:CODIGOLOCA");
        for (int row = 1; row < position; ++row)
            clerk.key(Qt::Key_Down);
        // The click marked the first row. For another row, Space marks the one reached, then Home
        // and Space take the mark off the first.
        if (position > 1)
            clerk.key(Qt::Key_Space).key(Qt::Key_Home).key(Qt::Key_Space);
        return clerk.press("Incluir ->");
    }
};

TEST_F(ExportacaoTest, WritesTheChosenFieldsUnderTheirHeader) {
    clerk.start(ExportaLocadores).press("OK").answer("um ou mais campos");
    clerk.key(Qt::SHIFT | Qt::Key_Down).press("Incluir ->");
    add(26);
    add(32);
    // Field 2 is already chosen. The header below has four names, so adding it again does not
    // repeat it.
    add(2).tick("Inclui Cabeçalho com os Nomes dos Campos").press("OK").chooseFile(path);

    // Numbers go out bare; text and dates go in quotes, with inner quotes doubled. Accented
    // letters take one byte (C1 for Á) and lines end in CR LF.
    EXPECT_EQ(readFile(path), R"("LOCD:CODIGOLOCA","LOCD:NOMELOCADO","LOCD:SaldoAtual","LOCD:NASCIMENTO")"
                              "\r\n7,\"ANA \"\"NINA\"\" S\xC1\",1500.5,\"10/11/2011\"\r\n");
    EXPECT_THAT(clerk.processes(), ElementsAre("Processo Completado"));
    EXPECT_EQ(clerk.procedure(), "");
}

TEST_F(ExportacaoTest, FieldsAreMovedRemovedAndGivenAPicture) {
    clerk.start(ExportaLocadores).key(Qt::SHIFT | Qt::Key_Down).key(Qt::SHIFT | Qt::Key_Down);
    clerk.press("Incluir ->").press("Para Cima").press("Para Baixo");
    EXPECT_EQ(clerk.text("Formato#2"), "Numérico");
    // A picture has to begin with @. With @s5 the numeric code becomes text, which is why the 7 is
    // in quotes in the file below.
    clerk.press("Formato").fill("Formato", "s5").answer("deve começar").fill("Formato", "@s5").press("OK");
    EXPECT_EQ(clerk.text("Formato#2"), "Alfa-num");

    clerk.key(Qt::Key_Space).key(Qt::Key_Up).key(Qt::Key_Space).press("Remover").press("OK").chooseFile(path);
    EXPECT_EQ(readFile(path), "\"ANA \"\"NINA\"\" S\xC1\",\"7\"\r\n");
}

/// While it lives, no file of the process grows beyond a few bytes, as on a full disk.
class FullDisk {
public:
    FullDisk() {
        getrlimit(RLIMIT_FSIZE, &usual_);
        // Lowers the soft limit alone. The hard limit stays as it was, since an unprivileged
        // process could not raise it again afterwards.
        const rlimit fiveBytes{5, usual_.rlim_max};
        // By default this signal ends the process. Ignored, it lets the write fail with an error
        // that the program can report.
        std::signal(SIGXFSZ, SIG_IGN);
        setrlimit(RLIMIT_FSIZE, &fiveBytes);
    }
    ~FullDisk() { setrlimit(RLIMIT_FSIZE, &usual_); }
    // A copy would restore the usual limit on its own end while the first object was still relying
    // on five bytes.
    Q_DISABLE_COPY_MOVE(FullDisk)

private:
    rlimit usual_{};
};

TEST_F(ExportacaoTest, AFullDiskIsNeverCalledComplete) {
    clerk.start(ExportaLocadores);
    add(1).tick("Inclui Cabeçalho com os Nomes dos Campos").press("OK");
    {
        // The limit holds for the whole process, so it covers just the step that writes the file
        // and is lifted before the checks.
        const FullDisk full;
        clerk.chooseFile(path);
    }
    EXPECT_EQ(clerk.title(), "Impossível Incluir em " + path) << clerk.message().toStdString();
    EXPECT_EQ(clerk.answer("Erro #", "Abortar").procedure(), "");
    EXPECT_THAT(clerk.processes(), Not(Contains("Processo Completado")));
    // The header is longer than five bytes, so it fails, and no cut-off piece of it may stay in
    // the file.
    EXPECT_EQ(readFile(path), "");
}

TEST_F(ExportacaoTest, WhatIsNoFileIsRefusedBeforeAnythingIsWritten) {
    const std::pair<const char*, void (*)(const QString&)> kinds[] = {{"pipe", makePipe},
                                                                      {"device", linkToEndlessDevice}};
    for (const auto& [kind, make] : kinds) {
        SCOPED_TRACE(kind);
        make(path);
        clerk.start(ExportaLocadores);
        // The name exists, so the dialog first asks about replacing it; the refusal comes even
        // after "Sim".
        add(1).press("OK").chooseFile(path).answer("já existe", "Sim");
        EXPECT_EQ(clerk.title(), "Não Pode ser Aberto " + path);
        EXPECT_EQ(clerk.message(), "Não foi possível gravar o arquivo " + path + " (Não é um arquivo comum)");
        EXPECT_EQ(clerk.press("Ok").procedure(), "");
        EXPECT_THAT(clerk.processes(), Not(Contains("Processo Completado")));
        // Frees the name for the next kind.
        QFile::remove(path);
    }
}

/// An operator who may only export must not replace the agency's database or the installation's settings,
/// whatever he types; an earlier export of his own is replaced after the question.
TEST_F(ExportacaoTest, NoNameReachesTheProgramsOwnFiles) {
    const QString settings = sandbox.path("program/Settings.ini");
    const QByteArray settingsBefore = readFile(settings);
    ASSERT_TRUE(QFile::link(settings, sandbox.path("data/atalho.csv")));
    // A hard link is the same file under a second name with no link to follow, so comparing
    // resolved paths would not recognise it.
    std::filesystem::create_hard_link(settings.toStdString(), sandbox.path("data/gemeo.csv").toStdString());

    // The dialog takes the spelling of a file that is there.
    const std::tuple<QString, QString, QString> cases[] = {
        {database.path(), database.path(), "do banco de dados"},
        {sandbox.path("data/varenso.db"), database.path(), "do banco de dados"},
        {sandbox.path("data/VARENSO.DB-journal"), sandbox.path("data/VARENSO.DB-journal"),
         "do banco de dados"},
        {sandbox.path("data/atalho.csv"), sandbox.path("data/atalho.csv"), "de configuração"},
        {sandbox.path("data/gemeo.csv"), sandbox.path("data/gemeo.csv"), "de configuração"},
    };
    for (const auto& [target, shown, kind] : cases) {
        SCOPED_TRACE(target.toStdString());
        clerk.start(ExportaLocadores);
        add(1).press("OK").chooseFile(target);
        EXPECT_EQ(clerk.message(),
                  "Não foi possível gravar o arquivo " + shown + " (É um arquivo " + kind + " do sistema)");
        clerk.press("Ok").press("Cancela");
        EXPECT_EQ(clerk.procedure(), "");
        EXPECT_THAT(clerk.processes(), Not(Contains("Processo Completado")));
    }
    EXPECT_EQ(readFile(settings), settingsBefore);
    // No such file existed, yet the name was refused; this shows that the attempt did not create
    // it either.
    EXPECT_FALSE(QFile::exists(sandbox.path("data/VARENSO.DB-journal")));
    EXPECT_EQ(store.select(LOCD::chave_01).all().size(), 1U);
    // A name given without the dialog meets the same refusal where the file is opened.
    const Error refused = errorOf([&] { CsvFile{sandbox.path("data/varenso.db")}; });
    EXPECT_EQ(std::tuple(refused.title(), refused.text()),
              std::tuple("Não Pode ser Aberto " + database.path(),
                         "Não foi possível gravar o arquivo " + database.path() +
                             " (É um arquivo do banco de dados do sistema)"));

    writeFile(path, "antigo");
    clerk.start(ExportaLocadores);
    add(1).press("OK").chooseFile(path).answer("já existe", "Sim");
    EXPECT_EQ(readFile(path), "7\r\n");
}

TEST_F(ExportacaoTest, AFileThatCannotBeMadeOpenedOrWrittenIsAnError) {
    const std::pair<QString, QString> cases[] = {{sandbox.path("nowhere/x.csv"), "Não Pode ser Criado "},
                                                 {sandbox.path("data"), "Não Pode ser Aberto "},
                                                 {path, "Impossível Incluir em "}};
    for (const auto& [target, title] : cases) {
        const Error error = errorOf([&] {
            CsvFile file{target};
            // Reached only by the third case, as the first two fail when the file is opened. 7,ANA
            // and its line end take 7 bytes, two above the limit. Declared after the file, the
            // limit is lifted before the file closes.
            const FullDisk full;
            file.addLine({"7", "ANA"});
        });
        EXPECT_EQ(error.title(), title + target);
        EXPECT_EQ(error.icon(), Icon::Stop) << title.toStdString();
    }
    EXPECT_EQ(errorOf([&] { CsvFile{sandbox.path("data")}; }).text(),
              "Não foi possível gravar o arquivo " + sandbox.path("data") + " (Não é um arquivo comum)");
}

/// A name without a folder is the program folder's, for the check and for the writing alike.
TEST_F(ExportacaoTest, ARelativeNameIsCheckedWhereItIsWritten) {
    makePipe(sandbox.path("program/pipe.csv"));
    EXPECT_EQ(errorOf([] { CsvFile{"pipe.csv"}; }).title(),
              "Não Pode ser Aberto " + sandbox.path("program/pipe.csv"));
    CsvFile file{"plain.csv"};
    file.addLine({"7"});
    // Closed first, so that the whole line is on disk when it is read back.
    file.close();
    EXPECT_EQ(readFile(sandbox.path("program/plain.csv")), "7\r\n");
}

TEST_F(ExportacaoTest, ARetryGoesOnFromTheLineThatFailed) {
    store.insert(Locador{.codigoloca = 1234});
    Exportacao exportacao{{&LOCD::table, {camposExportaveis(LOCD::table).front()}}, path};
    Progress progress;

    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    const rlimit fiveBytes{5, usual.rlim_max};
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &fiveBytes);
    // run returns the error, or nothing on success. The line of 7 takes 3 bytes and fits; 1234
    // would bring the file to 9 and fails.
    const bool failed = exportacao.run(store, progress).has_value();
    setrlimit(RLIMIT_FSIZE, &usual);

    EXPECT_TRUE(failed);
    // The bytes of 1234 that did fit are taken off again, so the retry begins on a clean line.
    EXPECT_EQ(readFile(path), "7\r\n");
    // It must be the same Exportacao, which remembers where it stopped; the 7 is not written
    // twice.
    EXPECT_FALSE(exportacao.run(store, progress));
    EXPECT_EQ(readFile(path), "7\r\n1234\r\n");
}

TEST(CamposExportaveis, PropertiesGoOutWholeByDefault) {
    const std::vector<CampoExportado> campos = camposExportaveis(IMO::table);
    ASSERT_EQ(campos.size(), 55);
    const Imovel imovel{
        .cep = 1310100, .telefone = "21 2555-0140", .aluguelatu = -0.40_dec, .observacao = "a\nb"};
    // Positions count from 1, as in the window's list.
    const auto exported = [&](int position) {
        const CampoExportado& campo = campos[position - 1];
        return QString{campo.label + u'=' + csvField(campo.field->get(imovel), campo.picture)};
    };
    EXPECT_EQ(exported(4), "IMO:Especificacao=\"\"");
    EXPECT_EQ(exported(6), "IMO:CEP=\"01310-100\"");
    EXPECT_EQ(exported(12), "IMO:TELEFONE=\"(  21)2555-0140\"");
    EXPECT_EQ(exported(37), "IMO:ALUGUELATU=-0.4");
    EXPECT_EQ(exported(40), "IMO:OBSERVACAO=\"a\nb\"");
    // Under a numeric picture a date goes out as a count of days, in which 28 December 1800 is 0
    // and 1 January 1801 is 4.
    EXPECT_EQ(csvField(Date{1, 1, 1801}, "@n06"), "4");
}

} // namespace
} // namespace varenso
