#include "registers/windows/fotos_do_imovel.h"

namespace varenso {
namespace {

struct Foto {
    const char* aba;
    const char* prompt;
    const char* descricao;
    QString Imovel::* arquivo;
    QString Imovel::* legenda;
};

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

void abaDeFoto(Form<Imovel>& form, const Foto& foto, NaPastaDoPrograma) {
    QString& arquivo = form.row().*foto.arquivo;
    Panel& aba = form.tab(foto.aba);
    aba.image([&arquivo] { return arquivo; }, {320, 220});
    aba.entry(foto.prompt, arquivo).remembered().tip(foto.descricao);
    aba.memo("OBS:", form.row().*foto.legenda, 2).tip("OBS sobre a " + QString{foto.descricao}.toLower());
}

} // namespace

QString arquivoDaFoto(const Imovel& imovel, int numero) {
    return numero >= 1 && numero <= fotosPorImovel ? imovel.*fotos[numero - 1].arquivo : QString{};
}

void abasDeFotos(Form<Imovel>& form, NaPastaDoPrograma guarda) {
    for (const Foto& foto : fotos)
        abaDeFoto(form, foto, guarda);
}

} // namespace varenso
