/*
 * Edits the single record of the agency that uses the program, in a form of seven tabs. Each tab
 * function binds its fields to the form's row, so fields, handlers and notes share the same data.
 * Some values come from elsewhere: the author's data and the default mail account are copied from
 * the settings, and the bank's name and check digit follow from its code. `Cadastra_usuarios`
 * builds the tabs, sets the defaults and keeps to one record, testing before the form opens and
 * again on inserting.
 */
#include "frame/windows/cadastra_usuarios.h"

#include "bank/rules/codigo_boleto.h"
#include "bank/rules/pix.h"
#include "base/folders.h"
#include "base/settings.h"
#include "base/tax_number.h"
#include "core/tables/agency.h"
#include "registers/windows/avisa_limita_registros.h"
#include "ui/kit/file_dialogs.h"
#include "ui/kit/message_window.h"

namespace varenso {
namespace {

using AgencyForm = Form<Usuario>;

// Codes are text, because leading zeros as in "033" count. The order here is also the order of the
// drop-down list.
constexpr std::pair<const char*, const char*> banks[] = {
    {"001", "BANCO DO BRASIL"}, {"237", "BRADESCO"},
    {"341", "BANCO ITAÚ S.A."}, {"356", "BCO REAL-ABN AMRO"},
    {"409", "UNIBANCO"},        {"104", "CAIXA ECONÔMICA FEDERAL"},
    {"033", "SANTANDER"},       {"399", "HSBC"},
    {"041", "BANRISUL"},        {"756", "SICOOB"},
};

// The numbers are what the record stores: `agreementTab` tests for 0, and the handler before
// saving tests `entertab` for 1.
Options yesOrNo() {
    return {{"Sim", 1}, {"Não", 0}};
}

// The list offers the codes alone; the names reach the record through `nameBank`.
Options bankCodes() {
    Options codes;
    for (const auto& [code, name] : banks)
        codes.emplace_back(code);
    return codes;
}

// Cuts the name to the length of its column. A code that is not in the table leaves the name as it
// was.
void nameBank(Usuario& agency) {
    for (const auto& [code, name] : banks)
        if (agency.codigobancocedente == code)
            agency.bancocedente = QString{name}.left(USU::bancocedente.type.length());
}

QString ofAuthor(const char* key) {
    return setting("Author", key);
}

// Overwrites these columns whenever a row is shown, so they follow the settings and not what the
// record held.
void signWithAuthor(Usuario& agency) {
    agency.autorempresa = ofAuthor("Company");
    agency.autorendereco = ofAuthor("Address");
    agency.autorbairro = ofAuthor("District");
    agency.autorcidade = ofAuthor("City");
    agency.autorestado = ofAuthor("State");
    agency.autorcep = ofAuthor("CEP");
}

// Serves a new record and the button on the mail tab, where it replaces whatever was typed. The
// mailbox is also the user name.
void useDefaultMailAccount(Usuario& agency) {
    agency.seu_email = agency.nome_usuario = setting("Mail", "DefaultMailbox");
    agency.senha_usuario = setting("Mail", "DefaultPassword");
    agency.smtp = setting("Mail", "DefaultHost");
}

/// A picture of the program folder goes by its bare name, which holds on every workstation.
QString storedPicturePath(const QString& path) {
    // A path elsewhere is kept as given, and an empty one stays empty. The length is checked only
    // after the shortening, so a long path into the program folder passes if the bare name fits.
    // One that is still too long is refused, since a cut path would no longer lead to the picture.
    const QFileInfo file{programFile(path)};
    const QString stored = !path.isEmpty() && file.dir() == QDir{programFolder()} ? file.fileName() : path;
    if (const int room = USU::imagemdir.type.length(); stored.size() > room)
        throw Error::refusal(
            QString{"O caminho da imagem passa de %1 caracteres.|Copie-a para a pasta do programa."}.arg(
                room),
            "Aviso");
    return stored;
}

/// A button that shows a longer explanation.
void explain(AgencyForm& form, Panel& panel, const ButtonFace& face, const QString& name) {
    // The handler needs the button's widget, which exists only once the button is made. The shared
    // pointer gives it a place to read that from, filled right after.
    auto widget = std::make_shared<QWidget*>();
    PushButton& button = panel.button(face, [&form, widget] { return form.showHelp(*widget); });
    *widget = &button.skipped().named(name).widget();
}

void companyTab(AgencyForm& form) {
    Usuario& agency = form.row();
    Panel& panel = form.tab("&1-Usuário").group("Dados do Usuário");
    panel.entry("Empresa:", agency.usuarioempresa).remembered().required();
    panel.entry("Endereço:", agency.usuarioendereco).remembered();
    panel.entry("Bairro:", agency.usuariobairro).remembered();
    panel.sameLine().entry("Cidade:", agency.usuariocidade).remembered();
    panel.entry("Estado:", agency.usuarioestado).remembered();
    panel.sameLine().entry("CEP:", agency.usuariocep, pictures::cep);
    panel.entry("E-mail:", agency.email).remembered();
    panel.entry("Abreviatura:", agency.usuarioemprresu).remembered().required();
    panel.entry("CNPJ:", agency.usuariocgc).remembered();
    panel.entry("Inscrição Estadual:", agency.usuarioinscrest).remembered();
    panel.sameLine().entry("Inscrição Munic.:", agency.usuarioinscrmun).remembered();
    panel.entry("Telefones:", agency.usuariotels).remembered();
    panel.sameLine().entry("FAX:", agency.usuariofax).remembered();
    panel.entry("Código Município:", agency.codigo_municipio, "@n04")
        .required()
        .tip("Código do município da administradora");
    panel.entry("CPF do Responsável:", agency.cpf_responsavel, "@p###.###.###-##p")
        .required()
        .tip("CPF do Responsável pela pessoa jurídica perante à RFB");
}

// The entries are shown but not typed, as `signWithAuthor` fills their columns. The CNPJ, the
// municipal registration and the support line are not taken from the row but read from the
// settings once, while the tab is built.
void authorTab(AgencyForm& form) {
    Usuario& agency = form.row();
    Panel& panel = form.tab("&2-Autor").group("Dados do Autor");
    panel.entry("Empresa:", agency.autorempresa).readOnly();
    panel.entry("Endereço:", agency.autorendereco).readOnly();
    panel.entry("Bairro:", agency.autorbairro).readOnly();
    panel.entry("Cidade:", agency.autorcidade).readOnly();
    panel.entry("Estado:", agency.autorestado).readOnly();
    panel.entry("CEP:", agency.autorcep, pictures::cep).readOnly();
    // A CNPJ may hold letters, which a picture of digits would drop.
    panel.display("CNPJ:", [text = formattedTaxNumber(ofAuthor("CNPJ"))] { return text; }, "@s20");
    panel.display(
        "Inscrição Municipal:", [text = ofAuthor("MunicipalRegistration")] { return text; }, "@p##.###.###p");
    if (const QString support = ofAuthor("Support"); !support.isEmpty())
        panel.note("Suporte: " + support);
}

void slipTextTabs(AgencyForm& form) {
    constexpr int lineWidth = 70;
    Usuario& agency = form.row();
    Panel& tab = form.tab("&3-Instruções");
    // `mensagem_1` holds the place of payment; the instructions are in `mensagem_2` and
    // `mensagem_3`.
    tab.group("Local de Pagamento").entry({}, agency.mensagem_1).width(lineWidth).remembered();
    Panel& instructions = tab.group("Instruções");
    instructions.entry({}, agency.mensagem_2).width(lineWidth).remembered();
    instructions.entry({}, agency.mensagem_3).width(lineWidth).remembered();

    const QString purpose = "Mensagem a ser impressa no recibo do sacado";
    form.tab("&4-Mensagens").group(purpose).memo({}, agency.mensarecibosacado).tip(purpose);
}

/// Where the banks whose codes are easily mistaken read them, in a line of the form.
QString agreementNote(const QString& bank) {
    if (bank == "104")
        return "Caixa: o Código do Beneficiário vai em Conta/Cedente.";
    if (bank == "756")
        return "Sicoob: cliente em Conta/Cedente; conta em Convênio: 12345-6";
    if (bank == "001")
        return "Banco do Brasil: Carteira nº com a variação: 17-019.";
    // An empty note hides the line in `agreementTab`.
    return {};
}

/// Without the due date in the bar code a bank cannot charge a fine or interest from it.
constexpr const char* withoutDueDateFactor =
    "Sem o fator de vencimento os boletos saem sem as linhas de multa e juros das Instruções, que os arquivos "
    "remessa do Santander e do Sicoob registram assim mesmo.";

// The path is shortened whether it was chosen in the dialog or typed. Giving up the dialog leaves
// it unchanged.
void bankIconEntry(AgencyForm& form, Panel& panel) {
    QString& path = form.row().imagemdir;
    panel.entry("Ícone do Banco:", path)
        .width(32)
        .remembered()
        .sideButton([&form, &path]() -> Task<> {
            const FileRequest request{"Selecione um Arquivo", "Imagens|*.ico;*.bmp;*.gif;*.jpg;*.wmf;*.pcx",
                                      path};
            if (const auto chosen = co_await chooseFileToOpen(form.activity(), request))
                path = storedPicturePath(*chosen);
        })
        .onAccept([&path] { path = storedPicturePath(path); });
}

void agreementTab(AgencyForm& form) {
    Usuario& agency = form.row();
    auto [panel, side] = form.tab("&5-Convênio").columns(1, 0);
    // Returns the entry by reference, so that a caller can add its own check, as the bank's digit
    // does.
    const auto checkDigit = [&panel](QString& digit) -> auto& {
        return panel.sameLine().entry("-", digit).remembered().required().tip("Dígito verificador");
    };
    // Accepting a code also replaces the bank's name, even one that was edited by hand in its own
    // field.
    panel.dropList("Código do Banco:", agency.codigobancocedente, bankCodes()).onAccept([&agency] {
        nameBank(agency);
        // The digit belongs to the code: one kept from the former bank would print on every slip.
        if (const QString own = digitoDoBanco(agency.codigobancocedente); !own.isEmpty())
            agency.codigobancocedente_dv = own;
    });
    checkDigit(agency.codigobancocedente_dv).onAccept([&agency] {
        // Where `digitoDoBanco` has nothing to give, this check lets any digit pass. Otherwise a
        // digit that differs is refused, and the message names the expected one.
        const QString own = digitoDoBanco(agency.codigobancocedente);
        if (!own.isEmpty() && agency.codigobancocedente_dv != own)
            throw Error::refusal(
                QString{"O dígito verificador do banco %1 é %2."}.arg(agency.codigobancocedente, own),
                "Aviso");
    });
    panel.entry("Banco Do Cedente:", agency.bancocedente).width(26).remembered();
    bankIconEntry(form, panel);
    panel.entry("Codigo Agência:", agency.codigoagenciacedente).remembered();
    checkDigit(agency.codigoagenciacedente_dv);
    panel.entry("Conta/Cedente:", agency.codigocedente).remembered();
    checkDigit(agency.codigocedente_dv);
    panel.entry("Código do Convênio:", agency.codigoconvenio)
        .remembered()
        .suffix("(BB e Bradesco; Santander, se houver; Sicoob: a conta)");
    panel.entry("Carteira nº:", agency.codigocarteira).remembered().required();
    panel.entry("Número da Remessa:", agency.numeroremessa, "@n07");
    panel.display(
             {}, [&agency] { return agreementNote(agency.codigobancocedente); }, "@s60")
        .named("?NotaConvenio")
        .visibleWhen([&agency] { return !agreementNote(agency.codigobancocedente).isEmpty(); });
    panel.options("Fator de Vencimento", agency.fator_vencimento, yesOrNo())
        .tip("Indica se vai haver bloqueio do pagamento fora do vencimento")
        .onEdit([&form, &agency]() -> Task<> {
            // This only informs: the choice stands.
            if (agency.fator_vencimento == 0)
                co_await tell(form.activity(), withoutDueDateFactor);
        });
    panel.entry("Chave PIX:", agency.chave_pix)
        .remembered()
        .tip("Chave PIX que irá receber o crédito do pagamento")
        .onEdit([&form, &agency]() -> Task<> {
            // A blank key passes in silence. One that `chavePix` cannot use brings a warning, but
            // is not refused here.
            if (!agency.chave_pix.trimmed().isEmpty() && !chavePix(agency.chave_pix))
                co_await tell(form.activity(), chavePixInutilizavel(agency.chave_pix) +
                                                   "|Com ela os boletos sairão sem o código PIX.");
        });

    // Given as a function and not as a value, so that a newly chosen icon can be shown without
    // building the tab again.
    side.image([&agency] { return agency.imagemdir; }, {120, 80}).widget().setMaximumHeight(80);
    explain(form, side,
            {"&Detalhes", "help-about",
             "Agência, conta, convênio e carteira constam do contrato de cobrança com o banco.\n"
             "Os boletos e os arquivos de remessa são montados com eles."},
            "?Detalhes");
    side.add(new QWidget, 100);
}

void optionsTab(AgencyForm& form) {
    Usuario& agency = form.row();
    Panel& panel = form.tab("&6-Enter=Tab / Zebras");
    panel.options("Enter = Tab", agency.entertab, yesOrNo()).tip("Indica se a tecla Enter será igual a Tab");
    panel.options("Relatórios zebrados ?", agency.emite_zebras, yesOrNo())
        .tip("Indica os balancetes e o diário serão impressos com listras horizontais");
}

void mailTab(AgencyForm& form) {
    Usuario& agency = form.row();
    Panel& panel = form.tab("&7-Internet").group("Dados Requeridos Para Enviar Boletos por E-mail");
    panel.entry("Meu e-mail:", agency.seu_email).remembered();
    panel.entry("Usuário:", agency.nome_usuario).remembered();
    panel.entry("Senha:", agency.senha_usuario).password();
    panel.entry("Endereço SMTP:", agency.smtp)
        .remembered()
        .tip("Nome do servidor SMTP do provedor do cliente");
    // The choice of TLS/SSL is kept in `modem_paridade`, despite that column's name, as the text
    // "1" or "0".
    panel.check("Usa autenticação TLS/SSL ?", agency.modem_paridade, QString{"1"}, QString{"0"});
    panel.button({"Recupera Dados Padrão", "edit-undo"}, [&agency] { useDefaultMailAccount(agency); });
    explain(form, panel.sameLine(),
            {{},
             "help-about",
             "O provedor de e-mail informa o usuário, a senha e o endereço SMTP.\n"
             "Sem TLS/SSL a senha viaja pela rede sem proteção."},
            "?DetalhesInternet");
}

} // namespace

Task<FormResult> Cadastra_usuarios(Activity& activity, FormCall call) {
    // Only a request to insert is turned away when a record exists, with an empty result; other
    // requests go on to the form.
    if (call.request == Request::Insert && activity.store().select<Usuario>().exists()) {
        co_await AvisaLimitaRegistros(activity);
        co_return {};
    }
    AgencyForm form{activity, {"Cadastra_usuarios", "ADMINISTRADORA", 15}, call};
    // The tabs hold references into this row, so they are built after the form and serve only
    // while it lives.
    Usuario& agency = form.row();
    companyTab(form);
    authorTab(form);
    slipTextTabs(form);
    agreementTab(form);
    optionsTab(form);
    mailTab(form);

    // For new records only: an existing one keeps its own mail account and due date factor.
    form.onNewRow([&] {
        useDefaultMailAccount(agency);
        agency.fator_vencimento = 1; // registered collection carries the due date in its bar code
    });
    form.onRowShown([&] {
        form.setTitle(form.isInserting() ? "Registo será incluido" : "Registro será alterado");
        signWithAuthor(agency);
    });
    // `Main` reads `entertab` once, after the login, so a change has to be carried to the running
    // session here.
    form.beforeSave([&] { activity.session().enterAsTab = agency.entertab == 1; });
    form.insertWith([](Store& store, Usuario& row) {
        // Another workstation may have been filling in the same form.
        Transaction transaction{store};
        // The test and the insert share one transaction, so that they count as one step. A refusal
        // leaves before anything is inserted.
        if (store.select<Usuario>().exists())
            throw Error::refusal("Só pode existir um registro de usuário", "Aviso");
        store.insert(row);
        transaction.commit();
    });
    form.onCloseRequest({}); // This form is left without a question.
    co_return co_await form.run();
}

} // namespace varenso
