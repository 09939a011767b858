/*
 * Gives a property form its photo tabs and finds the file of a photo by number. One table
 * describes the four photos, and both the tabs and the lookup read it. On each tab the clerk types
 * a file name or picks one with the button; a picked file passes through nomeAGuardar before it
 * reaches the row, and the image follows the field.
 */
#include "registers/windows/fotos_do_imovel.h"

#include "base/code_page.h"
#include "base/folders.h"
#include "ui/kit/file_dialogs.h"

namespace varenso {
namespace {

// The last two members are pointers to fields of Imovel, so one function can serve all the photos
// by applying them to a row.
struct Foto {
    const char* aba;
    const char* prompt;
    const char* descricao;
    QString Imovel::* arquivo;
    QString Imovel::* legenda;
};

// The position is the photo's number less one, and arquivoDaFoto counts on that order.
constexpr std::array<Foto, fotosPorImovel> fotos{{
    {"&A-Foto 1", "Imagem Imovel 01:", "Primeira imagem do imóvel", &Imovel::imagemimovel_01,
     &Imovel::obsimagemimovel_01},
    {"&B-Foto 2", "Imagem:", "Segunda imagem do imóvel", &Imovel::imagemimovel_02,
     &Imovel::obsimagemimovel_02},
    {"&C-Foto 3", "Imagem:", "Terceira imagem do imóvel", &Imovel::imagemimovel_03,
     &Imovel::obsimagemimovel_03},
    {"&D-Foto 4", "Imagem:", "Quarta imagem do imóvel", &Imovel::imagemimovel_04,
     &Imovel::obsimagemimovel_04},
}};

/// A name that the field would cut or change no longer leads to the file, so it is refused.
QString nomeAGuardar(const QString& caminho, NaPastaDoPrograma guarda) {
    const QFileInfo file{caminho};
    // Only a file directly in the program folder loses its path. With SoONome, a.jpg there is
    // stored as "a.jpg", while the same name in a subfolder keeps the full path, without which it
    // would not be found.
    const bool soONome = guarda == NaPastaDoPrograma::SoONome && file.dir() == QDir{programFolder()};
    const QString nome = soONome ? file.fileName() : caminho;
    // The length of the first photo's column stands for all four.
    const int limite = IMO::imagemimovel_01.type.length();
    if (nome.size() > limite)
        throw Error::refusal(QString{"O nome do arquivo, com a pasta, tem mais de %1 caracteres:||%2||"
                                     "Use um nome ou uma pasta mais curta."}
                                 .arg(limite)
                                 .arg(nome));
    if (!cp1252::canEncode(nome))
        throw Error::refusal("O nome do arquivo tem caracteres que não podem ser gravados:||" + nome);
    return nome;
}

Task<> escolheArquivo(Activity& activity, QString& arquivo, NaPastaDoPrograma guarda) {
    const auto caminho = co_await chooseFileToOpen(
        activity, {"Escolha um arquivo", "Todos|*.bmp;*.jpg;*.gif;*.wmf;*.pcx", arquivo});
    // A cancelled dialog leaves the field alone, and so does a refused name, because the error is
    // thrown before the assignment.
    if (caminho)
        arquivo = nomeAGuardar(*caminho, guarda);
}

void abaDeFoto(Form<Imovel>& form, const Foto& foto, NaPastaDoPrograma guarda) {
    // The image, the entry and the button all share this field of the form's row, so a newly
    // chosen file shows in each of them.
    QString& arquivo = form.row().*foto.arquivo;
    Panel& aba = form.tab(foto.aba);
    aba.image([&arquivo] { return arquivo; }, {320, 220});
    aba.entry(foto.prompt, arquivo).remembered().tip(foto.descricao);
    PushButton& busca =
        aba.sameLine().button({"...", nullptr, "Escolhe o arquivo da foto"}, [&form, &arquivo, guarda] {
            return escolheArquivo(form.activity(), arquivo, guarda);
        });
    busca.widget().setFixedWidth(widthFor("@n2", busca.widget().fontMetrics()));
    // The tip reuses the description in lower case, as in "OBS sobre a primeira imagem do imóvel".
    aba.memo("OBS:", form.row().*foto.legenda, 2).tip("OBS sobre a " + QString{foto.descricao}.toLower());
}

} // namespace

QString arquivoDaFoto(const Imovel& imovel, int numero) {
    // The range is tested before the table is read: 1 reads index 0 and 4 reads index 3, while 0
    // and 5 give an empty name.
    return numero >= 1 && numero <= fotosPorImovel ? imovel.*fotos[numero - 1].arquivo : QString{};
}

void abasDeFotos(Form<Imovel>& form, NaPastaDoPrograma guarda) {
    for (const Foto& foto : fotos)
        abaDeFoto(form, foto, guarda);
}

} // namespace varenso
