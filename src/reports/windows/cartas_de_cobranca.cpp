#include "reports/windows/cartas_de_cobranca.h"

#include "core/opening.h"
#include "reports/rtf/editor.h"
#include "reports/rules/gera_trabalho_carta.h"
#include "services/desktop.h"
#include "ui/kit/process.h"

namespace varenso {
namespace {

/// The procedure also names the editor and the model.
struct Carta {
    QString procedure;
    QString title;
    QString explanation;
    QString progressText;
};

/// Both letters open with the number last chosen in either.
struct DiasDeAtraso {
    int dias = 0;
};

QString nomeDoArquivo(const Carta& carta, const Work2& devedor) {
    static const QRegularExpression unfitForAName{R"([^\p{L}\p{N}]+)"};
    const QString nome = QString{devedor.nomelocata}.replace(unfitForAName, " ").trimmed();
    return carta.title + (nome.isEmpty() ? "" : " - " + nome) + ".rtf";
}

Task<> editaCarta(Activity& activity, Carta carta, Work2 devedor) {
    rtf::Editor editor{activity, {carta.procedure + "_2", carta.title, 2}};
    const auto mescla = [&] {
        // Saved over its model, a merged letter would take the placeholders with it.
        if (mesclaCarta(editor.document(), devedor))
            editor.saveAsLetter(nomeDoArquivo(carta, devedor));
    };
    editor
        .command({"&Mescla os Dados do Locatário", "document-replace",
                  "Troca os campos do modelo pelos dados do locatário em atraso"},
                 mescla)
        .named("?Merge");
    editor.alignCommandsRight();
    editor.closeCommand(faces::close).named("?Saida");
    editor.helpCommand().named("?Ajuda");
    editor.onOpen([&] { editor.load(carta.procedure + ".rtf"); });
    co_await editor.run();
}

Task<> escreveCarta(Activity& activity, Carta carta) {
    int& lastChosen = activity.session().remembered<DiasDeAtraso>().dias;
    int dias = lastChosen;
    ParameterWindow window{
        activity, {.procedure = carta.procedure, .title = carta.title, .number = 6, .offersHelp = false}};
    window.dropList("Dias De Atraso:", dias, {{"", 0}, {"30", 30}, {"60", 60}, {"90", 90}, {"120", 120}})
        .named("?GLO:DiasDeAtraso")
        .onEdit([&] { lastChosen = dias; });
    window.note(carta.explanation).setWordWrap(false);
    if (!co_await window.accepted())
        co_return;

    Work2 devedor;
    const Job procura = [dias, &devedor](Store& store, Progress& progress) {
        Store work{openWorkstationDatabase(WOR_2::table, computerName()), store.author()};
        GeraTrabalhoCarta(store, dias, work, devedor, progress);
    };
    // Whatever became of the work table, the clerk may still write a letter.
    co_await runProcess(activity, {.text = carta.progressText, .bar = BarColours::GreenOnBlack}, procura);
    co_await editaCarta(activity, carta, devedor);
}

} // namespace

Task<> AvisoDeDebito(Activity& activity) {
    return escreveCarta(activity,
                        {"AvisoDeDebito", "Aviso de Débito", "Carta de cobrança suave. Apenas um aviso",
                         "Gera Arquivo de Trabalho. Aguarde."});
}

Task<> CartaDeCobranca(Activity& activity) {
    return escreveCarta(activity, {"CartaDeCobranca", "Carta de Cobrança",
                                   "Carta de cobrança forte. Solicita o pagamento ou ameaça ação judicial",
                                   "Gerando Arquivo de Trabalho. Aguarde."});
}

} // namespace varenso
