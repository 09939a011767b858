/*
 * Drives the property register, its photos, its lookup, the index table and the catalogue through
 * a simulated clerk, then compares the screen with the stored rows. The fixture fills the tables
 * with numbered properties whose values follow from their codes, so expected rows can be worked
 * out. Its photo helpers look for the one picture control that is visible, since a form has
 * pictures on several tabs. Several tests depend on order: another workstation's write or a file's
 * arrival must fall between two actions of the clerk.
 */
#include "core/tables/agency.h"
#include "core/tables/ledger.h"
#include "core/tables/people.h"
#include "core/tables/support.h"
#include "print/image_file.h"
#include "registers/windows/pesquisa_catalogo.h"
#include "registers/windows/pesquisa_imoveis.h"
#include "registers/windows/pesquisa_indices.h"
#include "support/matchers.h"
#include "support/outside.h"
#include "support/pictures.h"
#include "support/window_test.h"

using testing::ElementsAre;

namespace varenso {
namespace {

class Imoveis : public WindowTest {
protected:
    // Without the agency's address the register does not open, so the other tests need this row;
    // the first one removes it.
    Imoveis() { store.insert(Usuario{.usuarioendereco = "Av. B, 1"}); }

    /// Addresses run against the codes: property 1 is the last by address.
    Imovel addImovel(int codigo, const QString& bairro = "Centro") {
        // Each property gets a landlord and a tenant numbered like itself, so a name on screen
        // tells which row it came from.
        store.insert(Locador{.codigoloca = codigo, .nomelocado = QString{"Dono %1"}.arg(codigo)});
        store.insert(Locatario{.codigoimov = codigo,
                               .cliente = codigo,
                               .sequenciai = 2,
                               .nomelocata = QString{"Inquilino %1"}.arg(codigo),
                               .situacao = "A"});
        return store.insert(Imovel{.codigoimov = codigo,
                                   .enderecoim = QString{"Rua %1"}.arg(99 - codigo),
                                   .bairro = bairro,
                                   .cidade = "Niterói",
                                   .estado = "RJ",
                                   .codigo_municipio = 5865,
                                   .dia_cobranca = 5});
    }

    void addImoveis(int count) {
        Transaction transaction{store};
        for (int codigo = 1; codigo <= count; ++codigo)
            addImovel(codigo, codigo % 10 == 3 ? "Jardim Icaraí" : "Centro");
        transaction.commit();
    }

    // Fills what the form demands of a vacant property, so a test adds only the fields it is
    // about.
    Clerk& fillRequired(const QString& codigo) {
        clerk.fill("Código do imóvel", codigo).fill("Endereço", "Rua A, 10").fill("Bairro", "Centro");
        clerk.fill("Cidade", "Niterói").fill("Código Cidade", "5865").fill("Estado", "RJ");
        return clerk.fill("Dia da Cobrança", "5");
    }

    /// Picks a new file of the sandbox for the first photo.
    Clerk& choosePhoto(const QString& path) {
        // The content does not matter here, as the tests that use this look at the stored name and
        // not at the picture.
        writeFile(path, "not a picture");
        // The select-all replaces whatever name the file dialog suggests, and the line break
        // confirms it.
        return clerk.tab("A-Foto 1").press("...").key(QKeySequence::SelectAll).type(path + '\n');
    }

    // Returns the file name the picture carries. An empty string means a picture control without a
    // photo, which differs from having no control at all.
    QString photoOnScreen() {
        for (const auto& control : clerk.window().controls())
            if (dynamic_cast<ImageView*>(control.get()) && control->widget().isVisible())
                return control->widget().accessibleName();
        return "no picture control";
    }

    /// The picture control of the tab on screen, painted as the clerk would see it.
    QImage photoPainted() {
        for (const auto& control : clerk.window().controls())
            if (dynamic_cast<ImageView*>(control.get()) && control->widget().isVisible())
                return control->widget().grab().toImage();
        return {};
    }

    /// The picture control of the tab on screen, while its picture is being drawn.
    bool photoWaiting() {
        for (const auto& control : clerk.window().controls())
            if (auto* view = dynamic_cast<ImageView*>(control.get()); view && view->widget().isVisible())
                return view->isWaiting();
        return false;
    }

    /// What the picture control of the tab on screen says of its picture: nothing, or that it cannot be read.
    QString photoSaid() {
        for (const auto& control : clerk.window().controls())
            if (dynamic_cast<ImageView*>(control.get()) && control->widget().isVisible())
                return control->widget().accessibleDescription();
        return "no picture control";
    }

    Clerk& browse() { return clerk.start(PesquisaImoveis, std::nullopt); }
    // Reads the row afresh from the store, so a test sees what was saved and not what the form
    // shows; the row must exist.
    Imovel imovel(int codigo) { return store.find(IMO::chave_01, codigo).value(); }
};

// Leaves some tolerance, because JPEG does not keep colours exactly.
bool isRed(QColor colour) {
    return colour.red() > 200 && colour.green() < 60 && colour.blue() < 60;
}

using Catalogo = Imoveis;
using Indices = Imoveis;

} // namespace

TEST_F(Imoveis, TheRegisterWaitsForTheAgencysAddress) {
    store.select<Usuario>().remove();
    // The second round shows that the message is stored once, while its ranking counts both
    // showings.
    for (int time = 0; time < 2; ++time) {
        // This reference is good only until the message is answered, so colour and font are
        // checked first.
        const QWidget& message = browse().window().widget();
        EXPECT_EQ(message.palette().color(QPalette::Window), QColor{Qt::yellow});
        EXPECT_TRUE(message.findChild<QLabel*>("message")->font().bold());
        clerk.answer("Preencha os dados da Administradora (A-Dados -> 0-Administradora)");
        EXPECT_EQ(clerk.procedure(), "");
    }
    EXPECT_EQ(store.select<MessageText>().count(), 1);
    EXPECT_EQ(store.select<MessageControl>().first()->ranking, 2);
}

TEST_F(Imoveis, ANewPropertyNeedsNoTenantButAFreeCodeThatOtherTablesCanHold) {
    browse().key(Qt::Key_F2);
    // The type is cut to six characters when stored, giving LOJA\G.
    fillRequired("10").choose("Tipo da locação", "LOJA\\GALPÃO").fill("Fim do Contrato", "31/12/2027");
    // Changing the end of the contract moves the date entered before, 31/12/2027, to ultimoadit.
    // The phone is text and keeps its leading zeros.
    clerk.fill("Fim do Contrato", "31/01/2028").fill("Telefone", "002126201234").fill("CEP", "24020005");
    // A let property needs the start of its contract: the message names field and tab, and the
    // focus goes there. Choosing "VAZIO" lifts the demand.
    clerk.choose("Ocupação", "LOCADO").press("OK");
    clerk.answer("Campo obrigatório não preenchido: \"Início do Contrato:\", na aba \"2-Outros Dados\".");
    EXPECT_EQ(clerk.focused(), "Início do Contrato:");
    clerk.choose("Ocupação", "VAZIO").press("OK");
    EXPECT_EQ(imovel(10).tipolocaca, "LOJA\\G");
    EXPECT_EQ(imovel(10).prioridade, 1);
    EXPECT_EQ(imovel(10).ultimoadit, Date(31, 12, 2027));
    EXPECT_EQ(imovel(10).telefone, "002126201234");
    EXPECT_EQ(imovel(10).cep, 24020005);

    // The copy still has code 10, which is taken. 70000 is then refused because a code may not
    // exceed 65535, the largest unsigned 16-bit number, and that number itself is accepted.
    clerk.press("Copia").press("OK");
    EXPECT_TRUE(clerk.message().endsWith("Código do imóvel"));
    clerk.press("Ok").fill("Código do imóvel", "70000").answer("65535");
    clerk.fill("Código do imóvel", "65535").press("OK");
    EXPECT_EQ(imovel(65535).fimcontrat, Date(31, 1, 2028));
}

TEST_F(Imoveis, TheFormMovesAndSearchesInTheBrowsesOrderWithEachRowsOwnTenant) {
    addImoveis(25);
    // Home goes to code 1, and Page Up moves ten rows on in code order, to 11.
    browse().tab("2-Código").key(Qt::Key_Home).key(Qt::Key_F4).key(Qt::Key_PageUp);
    EXPECT_EQ(clerk.text("Código do imóvel"), "000011");
    EXPECT_EQ(clerk.text("Locatário"), "Inquilino 11");
    EXPECT_EQ(clerk.text("Nome do locador"), "Dono 11");

    // Leaving a changed row asks first; "Sim" saves row 11 before the form moves to 25, the last.
    clerk.fill("Cidade", "Maricá").key(Qt::CTRL | Qt::Key_End);
    clerk.answer("Deseja salvar as mudanças do registro ?", "Sim");
    EXPECT_EQ(imovel(11).cidade, "Maricá");
    EXPECT_EQ(clerk.text("Código do imóvel"), "000025");
    EXPECT_FALSE(clerk.isEnabled("Próximo"));

    // The search ignores case and starts over from the first row although the form is on 25. It
    // finds 3, the next two repeats find 13 and 23, and the third finds nothing, so the form stays
    // on 23.
    clerk.press("Pesquisa").fill("Texto a Pesquisar", "jardim").press("Sim");
    EXPECT_EQ(clerk.title(), "JARDIM foi localizado em Bairro do imóvel campo");
    clerk.key(Qt::CTRL | Qt::Key_S).key(Qt::CTRL | Qt::Key_S).key(Qt::CTRL | Qt::Key_S);
    clerk.answer("Mais nenhuma localização foi encontrada para o texto:");
    EXPECT_EQ(clerk.text("Locatário"), "Inquilino 23");

    // A new record must not keep showing the tenant of the row before it.
    EXPECT_EQ(clerk.press("Inclui").text("Locatário"), "");
    EXPECT_EQ(clerk.text("Prioridade"), "Prioridade 1");
}

TEST_F(Imoveis, TenantsLedgerLinesAndSlipTotalsFollowTheCodeAndGoWithTheProperty) {
    addImovel(10);
    store.insert(Lancamento{.codigoimovel = 10});
    store.insert(Inadimplente{.codigo_adm = 10});
    // Counts tenants, ledger lines and slips under a code, in that order.
    const auto rowsOf = [&](int codigo) {
        return std::array{store.select(LOCT::chave_03, codigo).count(),
                          store.select(BAL::chave_03, codigo).count(),
                          store.select(INA::chave_03, codigo).count()};
    };
    // Changing the code from 10 to 11 must carry the three dependent rows along. The tenant's own
    // client number, 000010, stays.
    browse().key(Qt::Key_F4).fill("Código do imóvel", "11").press("OK");
    EXPECT_THAT(rowsOf(11), ElementsAre(1, 1, 1));
    EXPECT_TRUE(clerk.highlighted("List").startsWith("000011|000010|02|Inquilino 10"));

    clerk.key(Qt::Key_F6);
    EXPECT_THAT(clerk.message(),
                Holds("\n\nSerão excluídos também: 1 locatário, 1 lançamento do balancete e 1 recibo."));
    // Nothing may be deleted while the question is still open.
    EXPECT_THAT(rowsOf(11), ElementsAre(1, 1, 1));
    clerk.answer("excluir");
    EXPECT_THAT(rowsOf(11), ElementsAre(0, 0, 0));
    EXPECT_TRUE(clerk.lines("List").isEmpty());
    EXPECT_FALSE(clerk.isEnabled("Copia"));
}

TEST_F(Imoveis, TheSecondOfTwoWorkstationsIsWarned) {
    Imovel theirs = addImovel(10);
    browse().key(Qt::Key_F4).fill("Aluguel Atual", "1.500,00");
    // Must come after the form has read the row with its old rent, as another workstation's write
    // would. The clerk's 1500 is then refused and 1400 stays.
    store.set(theirs, IMO::aluguelatu, 1400_dec);
    clerk.press("OK").answer("alterado por outra estação");
    EXPECT_EQ(imovel(10).aluguelatu, 1400_dec);
}

TEST_F(Imoveis, TheLookupOpensOnTheCallersCodeAndACancelledOneGivesNothing) {
    addImoveis(25);
    std::optional<int> chosen;
    // The lambda needs a name that outlives the call: a coroutine reaches its captures through the
    // lambda object, which must still exist when the lookup ends.
    const auto choose = [&](Activity& activity, int codigo) -> Task<> {
        chosen = co_await lookupImovel.choose(activity, codigo);
    };
    EXPECT_EQ(clerk.start(choose, 7).highlighted(), "000007|Rua 92");
    // The lookup runs by address, so the row below "Rua 92" is "Rua 93", which is code 6.
    clerk.key(Qt::Key_Down).key(Qt::Key_F5);
    EXPECT_EQ(chosen, 6);
    // Code 77 does not exist, so the list opens on its first address, "Rua 74" of code 25.
    EXPECT_EQ(clerk.start(choose, 77).highlighted(), "000025|Rua 74");
    clerk.press("Saída");
    // Leaving must overwrite the 6 of the earlier choice with nothing.
    EXPECT_EQ(chosen, std::nullopt);
}

TEST_F(Imoveis, PhotoAndMapAreThoseOfTheHighlightedProperty) {
    for (const int codigo : {1, 2}) {
        Imovel row = addImovel(codigo);
        store.set(row, IMO::imagemimovel_01, QString{"%1.jpg"}.arg(codigo));
    }
    browse();
    // No photo is named until the clerk steps to one. Up goes to photo 1 of the highlighted
    // property, which is 2, as "Rua 97" sorts before "Rua 98".
    EXPECT_EQ(photoOnScreen(), "");
    clerk.focus("Fotos do Imóvel").key(Qt::Key_Up);
    EXPECT_EQ(photoOnScreen(), "2.jpg");
    // The other row is now highlighted, so the enlarged photo must be 1.jpg and no longer 2.jpg.
    clerk.key(Qt::Key_Down).click("Rua 98").press("Amplia a foto");
    EXPECT_EQ(clerk.procedure(), "MostraFotos");
    EXPECT_EQ(photoOnScreen(), "1.jpg");

    // Has to exist before the map is asked for, to catch the page that is opened.
    const OpenedByDesktop opened;
    clerk.closeWindow().press("Mapa");
    EXPECT_TRUE(readFile(opened.all().value(0)).contains("\"Rua 98,Centro,Niter\xF3i,RJ\","));
}

TEST_F(Imoveis, APhotosNameIsStoredWholeOrNotAtAll) {
    addImovel(1);
    const QString name = "fachada do edifício vista da rua.jpg";
    browse().key(Qt::Key_F4);
    // A photo from the program folder is stored by its name alone, without the folder.
    choosePhoto(sandbox.path("program/" + name));
    EXPECT_EQ(photoOnScreen(), name);
    // With its extension the name has 64 characters, over the limit of 62 even without a folder.
    // It is refused, and neither this nor the escaped chooser below may touch the name already
    // there.
    choosePhoto(sandbox.path("user/" + QString{60, u'x'} + ".jpg")).answer("mais de 62 caracteres");
    clerk.press("...").key(Qt::Key_Escape).press("OK");
    EXPECT_EQ(imovel(1).imagemimovel_01, name);
}

TEST_F(Imoveis, APhotoThatIsNoRegularFileShowsAsMissingAtOnce) {
    QImage sala{16, 16, QImage::Format_RGB32};
    sala.fill(Qt::red);
    ASSERT_TRUE(sala.save(sandbox.path("program/sala.png")));
    ASSERT_TRUE(QFile::link(sandbox.path("program/sala.png"), sandbox.path("program/atalho.png")));
    // Opening a pipe that has no writer would block, and reading an endless device would never
    // finish, so the form must not try to read either. The link to an ordinary file is still
    // followed and shown.
    makePipe(sandbox.path("program/fachada.jpg"));
    linkToEndlessDevice(sandbox.path("program/quintal.jpg"));
    Imovel row = addImovel(1);
    store.set(row, IMO::imagemimovel_01, "fachada.jpg");
    store.set(row, IMO::imagemimovel_02, "quintal.jpg");
    store.set(row, IMO::imagemimovel_03, "atalho.png");

    browse().key(Qt::Key_F4);
    for (const auto& [tab, shown] : {std::pair{"A-Foto 1", false}, {"B-Foto 2", false}, {"C-Foto 3", true}}) {
        clerk.tab(tab);
        const QImage painted = photoPainted();
        EXPECT_EQ(painted.pixelColor(painted.rect().center()) == Qt::red, shown) << tab;
    }
    clerk.press("Cancela");
    // Getting back to the browse shows that the window still answers.
    EXPECT_EQ(clerk.procedure(), "PesquisaImoveis");
}

TEST_F(Imoveis, EveryKindOfPhotoThatTheChooserOffersIsShownEnlarged) {
    QImage red{6, 4, QImage::Format_RGB32};
    red.fill(Qt::red);
    writeFile(sandbox.path("program/sala.pcx"), pcx(red.size(), Qt::red));
    writeFile(sandbox.path("program/planta.wmf"), wmf(64, Qt::red));
    ASSERT_TRUE(red.save(sandbox.path("program/fachada.jpg")) &&
                red.save(sandbox.path("program/garagem.bmp")));
    // One red pixel; Qt writes no GIF.
    writeFile(sandbox.path("program/quintal.gif"), QByteArray::fromHex("4749463839610100010080000"
                                                                       "0ff0000000000"
                                                                       "2c00000000010001000002024401003b"));
    Imovel row = addImovel(1);
    store.set(row, IMO::imagemimovel_01, "sala.pcx");
    store.set(row, IMO::imagemimovel_02, "planta.wmf");
    store.set(row, IMO::imagemimovel_03, "fachada.jpg");
    store.set(row, IMO::imagemimovel_04, "quintal.gif");

    browse().focus("Fotos do Imóvel");
    for (const char* photo : {"sala.pcx", "planta.wmf", "fachada.jpg", "quintal.gif"}) {
        // Each Up steps to the next photo, so the four rounds show fields 01 to 04 in turn.
        clerk.focus("Fotos do Imóvel").key(Qt::Key_Up).press("Amplia a foto");
        EXPECT_EQ(photoOnScreen(), photo);
        const QImage painted = photoPainted();
        EXPECT_TRUE(isRed(painted.pixelColor(painted.rect().center()))) << photo;
        clerk.closeWindow();
    }
    // The fifth kind offered, a file of neither kind that only begins like a metafile, and a metafile of a
    // few records that declares a picture of 324 MB, over the cap of Qt's readers.
    writeFile(sandbox.path("program/torta.wmf"), QByteArray{"\xD7\xCD\xC6\x9A not a metafile"});
    writeFile(sandbox.path("program/enorme.wmf"), wmf(12000, Qt::red));
    for (const auto& [photo, shown] :
         {std::pair{"garagem.bmp", true}, {"torta.wmf", false}, {"enorme.wmf", false}}) {
        // These go through the form instead, by typing the name; the change is then abandoned, so
        // the stored row stays as it was for the next round.
        clerk.focus("Fotos do Imóvel").key(Qt::Key_F4).tab("A-Foto 1").fill("Imagem Imovel 01", photo);
        const QImage painted = photoPainted();
        EXPECT_EQ(isRed(painted.pixelColor(painted.rect().center())), shown) << photo;
        clerk.press("Cancela").answer("abandonar", "Sim");
    }
}

TEST_F(Imoveis, APhotoSlowToDrawOrTooLargeToReadNeverHoldsItsWindow) {
    Imovel row = addImovel(1);
    store.set(row, IMO::imagemimovel_01, "lenta.wmf");
    store.set(row, IMO::imagemimovel_02, "enorme.pcx");
    // Neither file exists yet, so the browse finds nothing and says so.
    browse().focus("Fotos do Imóvel").key(Qt::Key_Up);
    EXPECT_EQ(photoSaid(), "Imagem ilegível ou não encontrada");
    // On the share once the browse has found nothing there: minutes of drawing, and a PCX header on 3 GB
    // that take no disk.
    writeFile(sandbox.path("program/lenta.wmf"), wordyWmf(2000));
    writeFile(sandbox.path("program/enorme.pcx"), pcx({6, 4}, Qt::red));
    // The cast matters: 3 << 30 is 3221225472, more than a 32-bit int can hold.
    ASSERT_TRUE(QFile::resize(sandbox.path("program/enorme.pcx"), qint64{3} << 30));
    // Drawings are counted from here, so that the checks below do not depend on earlier ones.
    const int drawn = imagesDrawn();

    // The enlarged photo's window answers its close box while its photo is drawn.
    bool closedWhileDrawing = false;
    // Set up before the button is pressed, because it has to act while the enlarged window is
    // waiting for its picture.
    clerk.meanwhile([&] { return clerk.procedure() == "MostraFotos" && photoWaiting(); },
                    [&] {
                        clerk.window().framed().close();
                        QCoreApplication::processEvents();
                        // Both must hold at once: the browse is back and the picture is still
                        // being drawn. A pending count of zero would mean that closing had waited
                        // for the drawing.
                        closedWhileDrawing = clerk.procedure() == "PesquisaImoveis" && imagesPending() > 0;
                    });
    clerk.press("Amplia a foto");
    EXPECT_TRUE(closedWhileDrawing);
    EXPECT_EQ(clerk.procedure(), "PesquisaImoveis");
    EXPECT_EQ(photoSaid(), "Imagem ilegível ou não encontrada");
    // Shown again, it is known as one that cannot be read, and is not drawn again.
    clerk.press("Amplia a foto");
    EXPECT_EQ(clerk.procedure(), "MostraFotos");
    EXPECT_EQ(photoSaid(), "Imagem ilegível ou não encontrada");
    clerk.closeWindow();
    // Two enlargements, one drawing: the second used the known result.
    EXPECT_EQ(imagesDrawn(), drawn + 1);

    // The form refuses the large file by its size, before it is read.
    clerk.key(Qt::Key_F4).tab("B-Foto 2");
    EXPECT_EQ(photoOnScreen(), "enorme.pcx");
    EXPECT_EQ(photoSaid(), "Imagem ilegível ou não encontrada");
    clerk.tab("A-Foto 1");
    EXPECT_EQ(photoSaid(), "Imagem ilegível ou não encontrada");
    // The count has not moved, so neither the large file nor the slow one was drawn for the form.
    EXPECT_EQ(imagesDrawn(), drawn + 1);
    clerk.press("Cancela");
}

TEST_F(Imoveis, ATypedIndexIsConfirmedInItsTableOrKeptAsTyped) {
    addImovel(1);
    store.insert(Indice{.datadoindice = {1, 1, 2026}, .tipoindice = "IGP", .sequencia = 1});
    store.insert(Indice{.datadoindice = {1, 1, 2026}, .tipoindice = "TR", .sequencia = 2});
    // "t" matches no index exactly, so the lookup opens on "TR" and F5 takes it. The full "IGP"
    // below is accepted without a lookup.
    browse().key(Qt::Key_F4).fill("Índice do reajuste", "t").key(Qt::Key_F5);
    EXPECT_EQ(clerk.text("Índice do reajuste"), "TR");
    EXPECT_EQ(clerk.fill("Índice do reajuste", "IGP").procedure(), "CadastraImoveis");

    // "INCC" is not in the table. Leaving the lookup keeps the typed text and returns to the
    // field, and OK then stores it.
    clerk.fill("Índice do reajuste", "INCC").press("Saída");
    EXPECT_EQ(clerk.focused(), "Índice do reajuste:");
    clerk.press("OK");
    EXPECT_EQ(imovel(1).indicereaj, "INCC");
}

TEST_F(Indices, TheFormStaysOpenForASeriesAndLeavesOnlyWhatWasSaved) {
    // An untouched form closes without a question.
    clerk.start(PesquisaIndices, std::nullopt).key(Qt::Key_F2).press("Cancela").key(Qt::Key_F2);
    clerk.fill("Tipo do Índice", "IGP").fill("Data do Índice", "01/01/2026").fill("Indice", "1.00500000000");
    // The first OK saves and leaves the form open with the same values, so the second one meets
    // its own type and date as a duplicate.
    clerk.press("OK").press("OK").answer("Tipo + Data");
    clerk.fill("Data do Índice", "01/02/2026").press("Cancela").answer("abandonar?", "Não");
    // The form is open again after this save, which is why cancelling asks once more; only the two
    // saved rows remain.
    clerk.press("OK").press("Cancela").answer("abandonar?", "Sim");

    EXPECT_THAT(clerk.lines(), ElementsAre("IGP|01/01/2026|1.00500000000", "IGP|01/02/2026|1.00500000000"));
    EXPECT_EQ(clerk.highlighted(), clerk.lines().back());
    const auto rows = store.select<Indice>().all();
    ASSERT_EQ(rows.size(), 2U);
    // Cancelled and refused entries use up no sequence number.
    EXPECT_EQ(rows[0].sequencia, 1);
    EXPECT_EQ(rows[1].sequencia, 2);
    // Typing finds the first row of that type, ignoring case, and moves the highlight up from the
    // last row.
    EXPECT_EQ(clerk.type("igp\n").highlighted(), clerk.lines().front());
}

TEST_F(Catalogo, ANewSheetGetsACodeOfItsOwn) {
    const auto insert = [&](const QString& endereco) {
        clerk.key(Qt::Key_F2).fill("Endereço", endereco).fill("CEP", "24020005").press("OK");
        return store.find(IMO::chave_02, endereco).value();
    };
    clerk.start(PesquisaCatalogo);
    EXPECT_EQ(insert("Rua A").codigoimov, 1);
    addImovel(3);
    // The new code is the highest plus one: 3 gives 4.
    EXPECT_EQ(insert("Rua B").codigoimov, 4);
    addImovel(65535);
    // Nothing fits above 65535, so the lowest free code is taken: 1, 3 and 4 are in use, which
    // leaves 2.
    EXPECT_EQ(insert("Rua C").codigoimov, 2);
    EXPECT_EQ(imovel(2).cep, 24020005);
}

TEST_F(Catalogo, ConsultingShowsThePhotosAndWritesNothing) {
    addImovel(1, "Ingá");
    Imovel row = addImovel(2, "Centro");
    store.set(row, IMO::imagemimovel_03, "Z:\\FOTOS\\sala.jpg");
    // The sheets come in neither district nor address order: code 1 stands before code 2.
    EXPECT_THAT(clerk.start(PesquisaCatalogo).lines(), ElementsAre("Ingá|Rua 98", "Centro|Rua 97"));
    EXPECT_EQ(clerk.key(Qt::Key_Down).text("Bairro"), "Centro");

    EXPECT_EQ(clerk.press("Consulta").title(), "Somente para consulta");
    // Typing changes nothing on a form opened for consulting.
    EXPECT_EQ(clerk.fill("Cidade", "Maricá").text("Cidade"), "Niterói");
    clerk.tab("C-Foto 3");
    EXPECT_EQ(photoOnScreen(), "Z:\\FOTOS\\sala.jpg");
    // The whole path is kept, and it must fit the field wherever the temporary folder lies.
    const QTemporaryDir near{"/tmp/XXXXXX"};
    // The chooser still works here, yet OK closes the form without storing the chosen name.
    choosePhoto(near.filePath("a.jpg")).press("OK");
    EXPECT_EQ(clerk.procedure(), "PesquisaCatalogo");
    EXPECT_EQ(imovel(2).imagemimovel_01, "");
}

} // namespace varenso
