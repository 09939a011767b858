/*
 * Loads and stores the field positions of a form as X and Y entries in one section of an ini file.
 * A load picks a single file and takes every field and the height from it, while a save goes to
 * `formulario.arquivo`.
 */
#include "bank/rules/posicoes.h"

#include "base/folders.h"
#include "base/ini_file.h"

namespace varenso {
namespace {

const QString secao = QStringLiteral("LinhaColuna");

bool exists(const IniFile& arquivo) {
    return QFileInfo::exists(arquivo.path());
}

IniFile ownOrShipped(const QString& nome) {
    const IniFile own{nome};
    return exists(own) ? own : IniFile{programFile(nome)};
}

Posicoes le(const Formulario& formulario, const IniFile& arquivo) {
    Posicoes posicoes;
    for (const auto& [chave, rotulo] : formulario.campos)
        posicoes.campos[chave] = {arquivo.number(secao, chave + u'X'), arquivo.number(secao, chave + u'Y')};
    // Text that does not parse as a number gives a height of 0.
    posicoes.altura = Decimal::parse(arquivo.text(secao, formulario.altura.chave)).value_or(0).rounded();
    return posicoes;
}

} // namespace

Posicoes posicoesEmVigor(const Formulario& formulario) {
    const IniFile emVigor{formulario.arquivo};
    // Once the file in force exists, the initial one is not consulted, not even for a field that
    // the first lacks.
    const bool usaInicial = !exists(emVigor) && !formulario.arquivoInicial.isEmpty();
    return le(formulario, usaInicial ? ownOrShipped(formulario.arquivoInicial) : emVigor);
}

Posicoes posicoesOriginais(const Formulario& formulario) {
    return le(formulario, ownOrShipped(formulario.arquivoOriginal));
}

void gravaPosicoes(const Formulario& formulario, const Posicoes& posicoes) {
    IniChanges changes;
    for (const auto& [chave, rotulo] : formulario.campos) {
        // A field of the form that is missing from `posicoes` makes at() throw here, before apply
        // is reached, so the file is left as it was.
        const auto [x, y] = posicoes.campos.at(chave);
        changes.set(secao, chave + u'X', x).set(secao, chave + u'Y', y);
    }
    if (!formulario.altura.chave.isEmpty())
        changes.set(secao, formulario.altura.chave, posicoes.altura.toString());
    IniFile{formulario.arquivo}.apply(changes);
}

} // namespace varenso
