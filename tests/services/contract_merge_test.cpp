/*
 * Runs contract merges through a real word processor and checks what is printed, what stays open
 * and which errors are reported. WordProcessorDesk writes the models, collects the printed texts
 * and counts open documents. A site on loopback shows whether links in a model are followed. The
 * last part works below mergeContract, on the channel and the automation class over it, to pin
 * down which requests are answered and which are refused.
 */
#include "services/word_processor/contract_merge.h"
#include "services/word_processor/word_automation.h"
#include "services/word_processor/writer_channel.h"
#include "support/outside.h"
#include "support/sandbox.h"
#include "support/word_processor.h"

#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>

#include <future>

namespace varenso {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using enum ContractOutput;

// Runs a merge that is expected to fail and gives the message of its error, so callers can check
// which step failed.
std::string failureOf(const QString& model) {
    return errorOf([&] { mergeContract(model, {{"#NOME_DO_LOCADOR#", "Ana"}}, Print); }).what();
}

// The order of the members matters: the model's path is made from the sandbox, which must exist
// first.
struct ContractMerge : testing::Test {
    Sandbox sandbox;
    WordProcessorDesk desk;
    // Blanks, quotes, an accent, "#" and "%" have a meaning in commands or in URLs, so the path
    // has to pass through each layer unaltered.
    QString model = sandbox.path("data/Locação \"A\" #1 100%.DOC");
};

TEST_F(ContractMerge, PrintsTheValuesAsTheyAreAndLeavesTheModelAlone) {
    // #OUTRO# gets no value and must stay in the text, while the last placeholder is in lower case
    // and must be filled all the same.
    desk.writeDocument(model,
                       "Entre #NOME_DO_LOCADOR# e #OUTRO#.\nObs.: #OBS#/#VAZIO#/#CPF#\n#nome_do_locador#");
    const QByteArray before = readFile(model);
    // The text holds another placeholder and sequences that mean something in search patterns or
    // in a quoted argument. All must be printed literally: #CPF# inside it must not turn into 529,
    // though the model's own #CPF# does. The repeated word brings it to 341 characters, so a long
    // value is covered as well.
    const QString awkward = R"(#CPF# $0 & \n ^p ",2))" + QString{" palavra"}.repeated(40);
    const std::vector<Placeholder> values{{"#NOME_DO_LOCADOR#", "José \"Zé\" Silva  "},
                                          {"#OBS#", awkward},
                                          {"#VAZIO#", ""},
                                          {"#CPF#", "529"},
                                          {"#AUSENTE#", "x"}};

    // The merge runs on another thread than the one that made the desk. get() waits for it and
    // rethrows its error, which would fail the test.
    std::async(std::launch::async, mergeContract, model, values, Print).get();

    // Line breaks and runs of blanks are expected as one blank. The empty value leaves nothing
    // between the two slashes.
    EXPECT_THAT(desk.printedTexts(), ElementsAre("Entre José \"Zé\" Silva e #OUTRO#. Obs.: " + awkward +
                                                 "//529 José \"Zé\" Silva"));
    EXPECT_TRUE(readFile(model) == before);
    EXPECT_EQ(desk.openDocuments(), 0);
}

TEST_F(ContractMerge, APreviewSurvivesLaterPrintsAndFailures) {
    desk.writeDocument(model, "Locador: #NOME_DO_LOCADOR#");
    // A preview leaves its document open. The count of 1 must still hold at the end, after one
    // print and three failures.
    mergeContract(model, {{"#NOME_DO_LOCADOR#", "Ana"}}, Preview);
    EXPECT_EQ(desk.openDocuments(), 1);

    mergeContract(model, {{"#NOME_DO_LOCADOR#", "Bia"}}, Print);

    const QString damaged = sandbox.path("data/DANIFICADO.DOC");
    // Cutting the file after 700 bytes leaves a document that can't be opened. first() requires
    // the written model to be at least that long.
    writeFile(damaged, readFile(model).first(700));
    EXPECT_THAT(failureOf(damaged), HasSubstr("Não foi possível abrir o modelo"));
    EXPECT_THAT(failureOf("NENHUM.DOC"), HasSubstr("não encontrado:|NENHUM.DOC"));
    // The printer is broken only after the one print that has to succeed, so the model now opens
    // and the failure comes at the printing.
    desk.breakPrinter();
    EXPECT_THAT(failureOf(model), HasSubstr("Não foi possível imprimir"));

    // Neither the preview nor a failed merge may add a printed text.
    EXPECT_THAT(desk.printedTexts(), ElementsAre("Locador: Bia"));
    EXPECT_EQ(desk.openDocuments(), 1);
}

/// A flat OpenDocument text whose frame shows what `link` points at.
QByteArray modelLinkingTo(const QString& element, const QString& link) {
    return QString{
        R"(<?xml version="1.0" encoding="UTF-8"?><office:document )"
        R"(xmlns:office="urn:oasis:names:tc:opendocument:xmlns:office:1.0" )"
        R"(xmlns:text="urn:oasis:names:tc:opendocument:xmlns:text:1.0" )"
        R"(xmlns:draw="urn:oasis:names:tc:opendocument:xmlns:drawing:1.0" )"
        R"(xmlns:svg="urn:oasis:names:tc:opendocument:xmlns:svg-compatible:1.0" )"
        R"(xmlns:xlink="http://www.w3.org/1999/xlink" office:version="1.2" )"
        R"(office:mimetype="application/vnd.oasis.opendocument.text"><office:body><office:text>)"
        R"(<text:p>Locador: #NOME_DO_LOCADOR#<draw:frame text:anchor-type="as-char" svg:width="2cm" )"
        R"(svg:height="2cm"><draw:%1 xlink:href="%2"/></draw:frame></text:p>)"
        "</office:text></office:body></office:document>"}
        .arg(element, link)
        .toUtf8();
}

/// A web site on loopback that a model links to. One that answers says "not found" to every request; one that
/// does not keeps each connection waiting, as a link that was followed would keep the merge.
class LinkedSite {
public:
    // No port is given, so the system picks a free one, which address() then reads from the
    // server. A failure to listen throws, as without a site the count of visits would prove
    // nothing.
    explicit LinkedSite(bool answers) {
        if (!server_.listen(QHostAddress::LocalHost))
            throw std::runtime_error{"no port for the site"};
        // The slot runs only while this thread processes Qt events. A visit is counted on
        // connection, before any request is read, so even a visitor that sends nothing is noticed.
        QObject::connect(&server_, &QTcpServer::newConnection, [this, answers] {
            QTcpSocket* visitor = server_.nextPendingConnection();
            ++visits_;
            if (answers)
                visitor->write("HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
        });
    }

    QString address(const QString& name) const {
        return QString{"http://127.0.0.1:%1/%2"}.arg(server_.serverPort()).arg(name);
    }
    int visits() const { return visits_; }

private:
    QTcpServer server_;
    int visits_ = 0;
};

TEST_F(ContractMerge, NothingThatAModelLinksToIsFetched) {
    setSetting("WordProcessor", "TimeOut", "45");
    // The site is served while the merge runs; a merge held by a link fails at the time-out.
    const auto merge = [](const QString& model, const QString& name) {
        auto merged = std::async(std::launch::async, mergeContract, model,
                                 std::vector<Placeholder>{{"#NOME_DO_LOCADOR#", name}}, Print);
        // qWaitFor processes events between its polls, which lets LinkedSite accept connections on
        // this thread; a plain get() would block them. Its result can be ignored because get()
        // below waits for the end anyway and rethrows what the merge threw.
        std::ignore = QTest::qWaitFor(
            [&] { return merged.wait_for(std::chrono::seconds{0}) == std::future_status::ready; }, 120'000);
        merged.get();
    };
    const QString flat = sandbox.path("data/LINKS.FODT");

    for (const bool answers : {true, false}) {
        // A new site for each round, so the visits start from 0 and belong to this way of
        // answering.
        const LinkedSite site{answers};
        for (const auto& [element, name] : {std::pair{"image", "logo.png"}, {"object", "planilha.ods"}}) {
            writeFile(flat, modelLinkingTo(element, site.address(name)));
            // The element's name is merged in as the value, so the printed text tells which model
            // it came from.
            merge(flat, element);
        }
        // The word processor keeps the picture a link: a field in .DOC, a relation to outside in .DOCX. It
        // converts on the merge's profile, which the merges above have set up.
        writeFile(flat, modelLinkingTo("image", site.address("logo.png")));
        const QString doc = desk.converted(flat, "doc");
        // Makes sure that the link survived the conversion. Without it in the .DOC, the absence of
        // visits would say nothing.
        EXPECT_TRUE(readFile(doc).contains(site.address("logo.png").toLatin1()));
        merge(doc, "doc");
        merge(desk.converted(flat, "docx"), "docx");
        EXPECT_EQ(site.visits(), 0) << "the model's sender learns nothing; answers: " << answers;
    }

    const QStringList each{"Locador: image", "Locador: object", "Locador: doc", "Locador: docx"};
    // Each round prints four texts in this order, eight in all, which also shows that no merge was
    // skipped or held up by its link.
    EXPECT_EQ(desk.printedTexts(), each + each);
}

TEST_F(ContractMerge, TheChannelClaimsNothingThatItDoesNotDo) {
    WriterChannel channel;
    WordAutomationClass word{channel};
    EXPECT_FALSE(word.IsConnected());
    ASSERT_TRUE(word.Init(true, false, false));
    EXPECT_TRUE(word.IsConnected());

    // Another method, a macro call, a known request with more appended and a property without "="
    // are all refused with the same text.
    for (const char* path :
         {"Selection.Copy", "Application.Run(\"x\")", "Documents.Count;Quit", "Visible 1"}) {
        const auto answer = channel.read(path);
        EXPECT_FALSE(answer.ok) << path;
        EXPECT_EQ(answer.text, "not supported") << path;
    }
    EXPECT_FALSE(word.SetProperty("Selection.Font.Bold", "1"));
    // A missing file gives false here rather than an exception; it is mergeContract that turns
    // failures into errors.
    EXPECT_FALSE(word.OpenDocumentEx(sandbox.path("data/NENHUM.DOC"), false, {}));
    word.Quit();
    EXPECT_FALSE(word.IsConnected());
}

/// Notes what the real channel answers to each request.
struct Witness : AutomationChannel {
    // The request goes to the real channel first, so the automation class gets true answers and
    // behaves as it would without the witness.
    Answer assign(const QString& path, const QString& value) override {
        return note(path + u'=' + value, writer.assign(path, value));
    }
    Answer read(const QString& path) override { return note(path, writer.read(path)); }
    Answer control(Control control, const QString& value) override {
        return note("<control>" + value, writer.control(control, value));
    }
    // Notes a request that succeeded and also one that failed for another reason than
    // notSupported, since that means the channel tried it. A refused "Selection.Copy" leaves no
    // trace, but the same request failing with some other text would be listed with that text.
    Answer note(const QString& request, const Answer& answer) {
        // The version is read by several operations to choose their path, and is always answered.
        if (request != "Application.Version" && (answer.ok || answer.text != notSupported))
            accepted << request + " -> " + answer.text;
        return answer;
    }

    WriterChannel writer;
    QStringList accepted;
};

// The return values are ignored: what counts is the list the witness keeps of requests that were
// not refused.
TEST_F(ContractMerge, EveryOperationOutsideTheMergeIsRefused) {
    using Word = WordAutomationClass;
    // Declared before the automation class that uses it, and so destroyed after it.
    Witness channel;
    Word word{channel};
    ASSERT_TRUE(word.Init(true, false, false));
    // Init needs requests that are accepted. They are dropped so that the list holds just those of
    // the operations below.
    channel.accepted.clear();

    // Each operation of the two classes but those of the merge.
    word.Copy();
    word.Cut();
    word.Paste();
    word.GetAlignment();
    word.GetBold();
    word.GetDisplayAlerts();
    word.GetFontName();
    word.GetColorIndex();
    word.GetFontSize();
    word.GetItalic();
    word.GetUnderline();
    word.GetVisible();
    word.MaximizeApplication();
    word.MinimizeApplication();
    word.RunMacro("\"Macro\"");
    word.SetAlignment(1);
    word.SetBold(true);
    word.SetDisplayAlerts(false);
    word.SetFontName("Arial");
    word.SetColor(0xFF);
    word.SetFontSize(12);
    word.SetFont("Arial", 12, 0, true, true, 1);
    word.SetItalic(true);
    word.SetReportException(true);
    word.SetScreenUpdating(false);
    word.SetUnderline(true);
    word.InsertMergeFields("#X#", "X", true, false, false, true, false);
    word.CheckGrammar();
    word.CheckSpelling();
    word.CloseAll();
    word.CloseAllSave(0);
    word.CloseDocument();
    word.CloseDocumentSave(0);
    word.NewDocument();
    word.NewFromTemplate(sandbox.path("data/modelo.dot"));
    word.ConvertToTable(1, 2, true);
    word.MoveDown(1, 5, false);
    word.MoveLeft(1, 1, false);
    word.MoveRight(1, 1, true);
    word.MoveUp(1, 5, false);
    word.MergeExecute(false, true);
    word.GetDefaultFilePath(0);
    word.GetFirstDocumentName();
    word.GetViewType();
    word.GetMailAddressField();
    word.GetMailSubject();
    word.GetDataSourceName();
    word.GetMainDocumentType();
    word.EndOfDocument();
    word.StartOfDocument();
    word.AddPicture(u'"' + sandbox.path("data/a.png") + u'"', false, true);
    word.InsertPageBreak();
    word.PageSetup(9, 1);
    word.PrintDocument(1, true);
    word.PrintOut({});
    word.GetText(1, 5);
    word.GetText(0, 0);
    word.ReplaceText("marca", "x", true, Word::Story::Main);
    word.Save();
    word.SaveAs(sandbox.path("data/a.doc"));
    word.SaveAsProtected(sandbox.path("data/a.doc"), "s");
    word.SaveAsEx(sandbox.path("data/a.doc"), 0, "\"\"", "\"\"", false);
    word.Find("#X#", {});
    word.TypeText("texto");
    word.ActivateDocument(1);
    word.SetDefaultFilePath(0, sandbox.path("data"));
    word.SetViewType(Word::outlineView);
    word.SetMailAddressField("E");
    word.SetMailSubject("A");
    word.FooterText("rodapé", {});
    word.HeaderText("cabeçalho", {});
    word.SetMargins(1, 1, 1, 1);
    word.SetDestination(0, true);
    word.SetRecordRange(1, 2);
    word.OpenDataSource(sandbox.path("data/dados.dbf"));

    // Compared before Quit, whose own requests could enter the list. On failure the matcher shows
    // the entries, which name the operation at fault.
    EXPECT_THAT(channel.accepted, ElementsAre());
    word.Quit();
}

TEST(ContractMergeWithoutWriter, SaysThatItCannotStart) {
    const Sandbox sandbox;
    // The model exists, under a name in another case, so the merge gets past the "não encontrado"
    // error and fails at the start of the program.
    writeFile(sandbox.path("program/MODELO.DOC"), "#NOME_DO_LOCADOR#");
    writeScript(sandbox.path("program/crashes"), "exit 1");
    writeScript(sandbox.path("program/hangs"), "sleep 600");
    setSetting("WordProcessor", "TimeOut", "2");

    // Covers a program that is not there, one that ends at once with an error and one that runs on
    // without answering, which the short time-out has to end.
    for (const char* program : {"missing", "crashes", "hangs"}) {
        setSetting("WordProcessor", "Program", program);
        EXPECT_THAT(failureOf("modelo.doc"), HasSubstr("Não foi possível iniciar")) << program;
    }
}

} // namespace
} // namespace varenso
