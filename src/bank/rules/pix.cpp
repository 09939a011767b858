#include "bank/rules/pix.h"

#include "base/code_page.h"
#include "base/tax_number.h"
#include "base/text.h"
#include "core/tables/agency.h"

#include <QRegularExpression>

namespace varenso {
namespace {

/// A field is its id, the length of its value in two digits, and the value.
constexpr int fieldHead = 4;
constexpr int longestValue = 99;

QString field(const char* id, const QString& value) {
    return id + zeroPadded(value.size(), 2) + value;
}

/// The key as the banks know it. Only tax and telephone numbers are typed with punctuation of no meaning.
QString chavePix(const QString& typed) {
    static const QRegularExpression random{"^[[:xdigit:]]{8}(-[[:xdigit:]]{4}){3}-[[:xdigit:]]{12}$"};
    const QString chave = typed.trimmed();
    if (chave.contains('@') || chave.contains(random))
        return chave;
    return chave.startsWith('+') ? "+" + digitsOf(chave) : bareTaxNumber(chave);
}

/// The description gives way to the key, which must go in whole.
std::optional<QString> contaPix(const QString& chave, const QString& descricao) {
    const QString conta = field("00", "br.gov.bcb.pix") + field("01", chave);
    if (chave.isEmpty() || chave == "+" || chave != toAscii(chave) || conta.size() > longestValue)
        return {};
    const auto room = std::max<qsizetype>(longestValue - conta.size() - fieldHead, 0);
    const QString texto = toAscii(descricao).left(room).trimmed();
    return texto.isEmpty() ? conta : conta + field("02", texto);
}

/// Payment apps refuse a code whose name or city is empty.
QString firstFilled(const QString& own, const QString& agency, int width) {
    for (const QString& text : {toAscii(own).trimmed(), toAscii(agency).trimmed()})
        if (!text.isEmpty())
            return text.left(width).trimmed();
    return "BRASIL";
}

} // namespace

RecebedorPix recebedorPix(const Usuario& agencia) {
    return {agencia.chave_pix, agencia.usuarioempresa, agencia.usuariocidade};
}

QString descricaoPix(int imovel, Date vencimento) {
    return "IMOVEL " + zeroPadded(imovel, 4) + " VENCIMENTO " + vencimento.toString();
}

QString descricaoPix(int locador, int imovel, Date vencimento) {
    return "LOCADOR " + zeroPadded(locador, 4) + descricaoPix(imovel, vencimento);
}

std::optional<QString> codigoPix(const RecebedorPix& recebedor, const CobrancaPix& cobranca) {
    const auto conta = contaPix(chavePix(recebedor.chave), cobranca.descricao);
    if (!conta || cobranca.valor.cents() <= 0)
        return {};
    const QStringList fields{
        field("00", "01"), // format
        field("26", *conta),
        field("52", "0000"), // merchant category
        field("53", "986"),  // reais
        field("54", cobranca.valor.toString(2)),
        field("58", "BR"),
        field("59", firstFilled(cobranca.nome, recebedor.nome, 25)),
        field("60", firstFilled(cobranca.cidade, recebedor.cidade, 15)),
        field("62", field("05", "***")), // no reference
        "6304",                          // the check code covers its own id and length
    };
    const QString payload = fields.join(QString{});
    return payload + CrcPix(payload);
}

QString CrcPix(QStringView payload) {
    std::uint16_t crc = 0xFFFF;
    for (const char byte : cp1252::encode(clipped(payload))) {
        crc ^= static_cast<unsigned char>(byte) << 8;
        for (int bit = 0; bit < 8; ++bit)
            crc = static_cast<std::uint16_t>(crc & 0x8000 ? crc << 1 ^ 0x1021 : crc << 1);
    }
    return QString::number(crc, 16).toUpper().rightJustified(4, '0');
}

} // namespace varenso
