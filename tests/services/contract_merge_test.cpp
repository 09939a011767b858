#include "services/word_processor/contract_merge.h"
#include "services/word_processor/word_automation.h"
#include "services/word_processor/writer_channel.h"
#include "support/outside.h"
#include "support/sandbox.h"
#include "support/word_processor.h"

#include <future>

namespace varenso {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using enum ContractOutput;

std::string failureOf(const QString& model) {
    return errorOf([&] { mergeContract(model, {{"#NOME_DO_LOCADOR#", "Ana"}}, Print); }).what();
}

struct ContractMerge : testing::Test {
    Sandbox sandbox;
    WordProcessorDesk desk;
    QString model = sandbox.path("data/Locação \"A\" #1 100%.DOC");
};

TEST_F(ContractMerge, PrintsTheValuesAsTheyAreAndLeavesTheModelAlone) {
    desk.writeDocument(model,
                       "Entre #NOME_DO_LOCADOR# e #OUTRO#.\nObs.: #OBS#/#VAZIO#/#CPF#\n#nome_do_locador#");
    const QByteArray before = readFile(model);
    const QString awkward = R"(#CPF# $0 & \n ^p ",2))" + QString{" palavra"}.repeated(40);
    const std::vector<Placeholder> values{{"#NOME_DO_LOCADOR#", "José \"Zé\" Silva  "},
                                          {"#OBS#", awkward},
                                          {"#VAZIO#", ""},
                                          {"#CPF#", "529"},
                                          {"#AUSENTE#", "x"}};

    std::async(std::launch::async, mergeContract, model, values, Print).get();

    EXPECT_THAT(desk.printedTexts(), ElementsAre("Entre José \"Zé\" Silva e #OUTRO#. Obs.: " + awkward +
                                                 "//529 José \"Zé\" Silva"));
    EXPECT_TRUE(readFile(model) == before);
    EXPECT_EQ(desk.openDocuments(), 0);
}

TEST_F(ContractMerge, APreviewSurvivesLaterPrintsAndFailures) {
    desk.writeDocument(model, "Locador: #NOME_DO_LOCADOR#");
    mergeContract(model, {{"#NOME_DO_LOCADOR#", "Ana"}}, Preview);
    EXPECT_EQ(desk.openDocuments(), 1);

    mergeContract(model, {{"#NOME_DO_LOCADOR#", "Bia"}}, Print);

    const QString damaged = sandbox.path("data/DANIFICADO.DOC");
    writeFile(damaged, readFile(model).first(700));
    EXPECT_THAT(failureOf(damaged), HasSubstr("Não foi possível abrir o modelo"));
    EXPECT_THAT(failureOf("NENHUM.DOC"), HasSubstr("não encontrado:|NENHUM.DOC"));
    desk.breakPrinter();
    EXPECT_THAT(failureOf(model), HasSubstr("Não foi possível imprimir"));

    EXPECT_THAT(desk.printedTexts(), ElementsAre("Locador: Bia"));
    EXPECT_EQ(desk.openDocuments(), 1);
}

TEST_F(ContractMerge, TheChannelClaimsNothingThatItDoesNotDo) {
    WriterChannel channel;
    WordAutomationClass word{channel};
    EXPECT_FALSE(word.IsConnected());
    ASSERT_TRUE(word.Init(true, false, false));
    EXPECT_TRUE(word.IsConnected());

    for (const char* path :
         {"Selection.Copy", "Application.Run(\"x\")", "Documents.Count;Quit", "Visible 1"}) {
        const auto answer = channel.read(path);
        EXPECT_FALSE(answer.ok) << path;
        EXPECT_EQ(answer.text, "not supported") << path;
    }
    EXPECT_FALSE(word.SetProperty("Selection.Font.Bold", "1"));
    EXPECT_FALSE(word.OpenDocumentEx(sandbox.path("data/NENHUM.DOC"), false, {}));
    word.Quit();
    EXPECT_FALSE(word.IsConnected());
}

TEST(ContractMergeWithoutWriter, SaysThatItCannotStart) {
    const Sandbox sandbox;
    writeFile(sandbox.path("program/MODELO.DOC"), "#NOME_DO_LOCADOR#");
    writeScript(sandbox.path("program/crashes"), "exit 1");
    writeScript(sandbox.path("program/hangs"), "sleep 600");
    setSetting("WordProcessor", "TimeOut", "2");

    for (const char* program : {"missing", "crashes", "hangs"}) {
        setSetting("WordProcessor", "Program", program);
        EXPECT_THAT(failureOf("modelo.doc"), HasSubstr("Não foi possível iniciar")) << program;
    }
}

} // namespace
} // namespace varenso
