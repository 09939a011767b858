/*
 * Shows the help windows, the tips, the about box and the update check. What a window is to
 * display, such as a setting or a published version, is put in place before it opens.
 */
#include "support/servers.h"
#include "tour/tour.h"

namespace varenso {

TEST_F(Tour, QuickAccess) {
    open("MenuPrincipal").press("Menu Vertical de Acesso").press("Saída");
    clerk.switchTo("Acesso_rapido").press("+").press("Saída").press("Saída");
}

TEST_F(Tour, Guide) {
    open("HelpIndex");
    photograph();
    open("HelpOnHelp");
    photograph("Ajuda.2");
    open("HelpSearch").type("faixas");
    photograph("Ajuda.3");
    open("Gera_cobranca").key(Qt::Key_F1);
    photograph("Ajuda.4");
    open("ListagemClientes").key(Qt::Key_F1);
    photograph("Ajuda.5");
}

TEST_F(Tour, TipsAndQuickHelp) {
    open("PesquisaImoveis").press("F4 Altera").press("Ajuda").closeWindow().press("Cancela").press("Saída");
    // Ctrl+F12 opens the text for editing; OK must come before F12, which then shows what was
    // typed.
    open("Gera_cobranca").key(Qt::CTRL | Qt::Key_F12);
    clerk.type("<hd>Antes de gerar\n<cr><fb>Atenção: <-->confira os reajustes.\n<ln>\n")
        .type("<b1>Atualize o aluguel dos imóveis cujo contrato faz aniversário neste mês.\n")
        .type("<b2>Avise a <fi>Dona Célia <-->quando terminar.\n<b0><cb>Dúvidas: ramal 12.");
    clerk.press("OK").key(Qt::Key_F12).closeWindow().press("Não");
}

TEST_F(Tour, About) {
    setSetting("Author", "Support", "suporte@varenso.example");
    open("SobreOSistema").press("Sair");
}

TEST_F(Tour, UpdateCheck) {
    const FtpServer server;
    // The server is filled and the check pointed at it before the window opens. The answer expects
    // 035.0001.00 to count as newer than the running program.
    server.publish("public_html/KVT/VERSOES.INI", "[09]\r\nver=035.0001.00\r\n");
    checkUpdatesAt(server);
    open("VerificaVersao");
    photograph("VerificaVersao.2");
    clerk.answer("Nova versão");
}

} // namespace varenso
