#include "bank/windows/envia_transf_bancaria.h"

#include "bank/rules/emails.h"
#include "bank/windows/criterios_boletos.h"
#include "bank/windows/janela_de_envio.h"
#include "core/lookups.h"
#include "ui/kit/process.h"

namespace varenso {
namespace {

struct Devedor {
    std::optional<Locatario> locatario;
    Debito debito;
};

/// The properties of the range, each with its active tenant and what is owed, which may be nothing. A former
/// tenant is asked for nothing, so a property without an active one is of interest only when it owes
/// something.
std::vector<Devedor> devedoresDe(Store& store, const FaixaDeBoletos& faixa) {
    std::vector<Devedor> devedores;
    for (const Imovel& imovel : store.select(IMO::chave_01).where(within(IMO::codigoimov, faixa.imoveis))) {
        Devedor devedor{store.find(LOCT::chave_05, imovel.codigoimov, "A"),
                        debitoDe(store, imovel.codigoimov, faixa.vencimentos)};
        if (devedor.locatario || devedor.debito.valor > 0)
            devedores.push_back(std::move(devedor));
    }
    return devedores;
}

Task<> enviaDados(JanelaDeEnvio& window, FaixaDeBoletos faixa) {
    // What can refuse the mailing comes before the question about it.
    exigeChavePix(window.agencia());
    std::vector<Devedor> devedores;
    co_await runUnseen(window.activity(),
                       [&](Store& store, Progress&) { devedores = devedoresDe(store, faixa); });
    if (!co_await window.confirmaEnvio(faixa))
        co_return;

    std::vector<JanelaDeEnvio::Envio> envios;
    for (const Devedor& devedor : devedores) {
        const std::optional<Locatario>& locatario = devedor.locatario;
        const Destinatario destinatario{.imovel = devedor.debito.imovel,
                                        .nome = locatario ? nomeDoResponsavel(*locatario) : QString{},
                                        .email = locatario ? locatario->email : QString{},
                                        .temLocatario = locatario.has_value()};
        // Whoever has no address is listed, whether or not something is owed.
        if (destinatario.email.trimmed().isEmpty() || devedor.debito.valor > 0)
            envios.push_back({destinatario, [&window, &devedor] {
                                  return emailDoPix(window.agencia(), *devedor.locatario, devedor.debito);
                              }});
    }
    co_await window.enviaATodos(std::move(envios), faixa);
}

} // namespace

Task<> Envia_transf_bancaria(Activity& activity) {
    FaixaDeBoletos faixa = ultimosCriterios(activity.session()).faixa;
    JanelaDeEnvio window{
        activity,
        {.window = {"Envia_transf_bancaria", "Envia Dados para pagamento por PIX"},
         .semConta = "A aba \"4-Internet\" do cadastro do \"Usuário\" deve ser inteiramente preenchida. Faça "
                     "esse preenchimento antes de processar esta rotina.",
         .nota = "É preciso que os locatários tenham em seus cadastros um endereço válido de e-mail para o "
                 "responsável, e que o endereço do seu SMTP esteja cadastrado no \"cadastro do usuário\".",
         .logFile = "log.txt"}};
    Panel& dados = window.group("Dados enviados por e-mail para pagamento por PIX");
    askImoveis(dados, faixa);
    dados.dateRange("Vencimento, de:", faixa.vencimentos);

    co_await window.runJobs([&] {
        guardaFaixa(activity.session(), faixa);
        return enviaDados(window, faixa);
    });
}

} // namespace varenso
