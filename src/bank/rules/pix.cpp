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

/// The banks' directory keeps e-mail addresses and random keys in small letters, and addresses of at most
/// 77 characters.
constexpr int longestEmail = 77;

bool isEmail(const QString& chave) {
    static const QRegularExpression email{
        R"(^[a-z0-9.!#$&'*+/=?^_`{|}~-]+@[a-z0-9]([a-z0-9-]*[a-z0-9])?(\.[a-z0-9]([a-z0-9-]*[a-z0-9])?)+$)"};
    return chave.size() <= longestEmail && email.match(chave).hasMatch();
}

bool isRandomKey(const QString& chave) {
    static const QRegularExpression random{"^[0-9a-f]{8}(-[0-9a-f]{4}){3}-[0-9a-f]{12}$"};
    return random.match(chave).hasMatch();
}

/// "+55", a two-digit area code and eight or nine digits.
bool isPhone(const QString& chave) {
    static const QRegularExpression phone{R"(^\+55[1-9][0-9][0-9]{8,9}$)"};
    return phone.match(chave).hasMatch();
}

/// The description gives way to the key, which must go in whole.
std::optional<QString> contaPix(const QString& chave, const QString& descricao) {
    const QString conta = field("00", "br.gov.bcb.pix") + field("01", chave);
    if (conta.size() > longestValue)
        return {};
    const auto room = std::max<qsizetype>(longestValue - conta.size() - fieldHead, 0);
    const QString texto = toAscii(descricao).left(room).trimmed();
    return texto.isEmpty() ? conta : conta + field("02", texto);
}

/// Payment apps refuse a code whose name or city is empty.
QString filled(const QString& text, int width) {
    const QString ascii = toAscii(text).trimmed().left(width).trimmed();
    return ascii.isEmpty() ? QString{"BRASIL"} : ascii;
}

} // namespace

RecebedorPix recebedorPix(const Usuario& agencia) {
    return {agencia.chave_pix, agencia.usuarioempresa, agencia.usuariocidade};
}

std::optional<QString> chavePix(const QString& typed) {
    const QString chave = typed.trimmed(), lower = chave.toLower();
    if (chave.contains(u'@'))
        return isEmail(lower) ? std::optional{lower} : std::nullopt;
    if (isRandomKey(lower))
        return lower;
    if (chave.startsWith(u'+')) {
        const QString phone = "+" + digitsOf(chave);
        return isPhone(phone) ? std::optional{phone} : std::nullopt;
    }
    return hasValidCheckDigits(chave) ? std::optional{bareTaxNumber(chave)} : std::nullopt;
}

QString chavePixInutilizavel(const QString& typed) {
    return QString{"A chave PIX \"%1\" não é um CPF, um CNPJ, um telefone (+55 e o DDD), um e-mail nem uma "
                   "chave aleatória."}
        .arg(typed.trimmed());
}

QString descricaoPix(int imovel, Date vencimento) {
    return "IMOVEL " + zeroPadded(imovel, 4) + " VENCIMENTO " + vencimento.toString();
}

QString descricaoPix(int locador, int imovel, Date vencimento) {
    return "LOCADOR " + zeroPadded(locador, 4) + descricaoPix(imovel, vencimento);
}

std::optional<QString> codigoPix(const RecebedorPix& recebedor, const CobrancaPix& cobranca) {
    const std::optional<QString> chave = chavePix(recebedor.chave);
    const auto conta = chave ? contaPix(*chave, cobranca.descricao) : std::nullopt;
    if (!conta || cobranca.valor.cents() <= 0)
        return {};
    const QStringList fields{
        field("00", "01"), // format
        field("26", *conta),
        field("52", "0000"), // merchant category
        field("53", "986"),  // reais
        field("54", cobranca.valor.toString(2)),
        field("58", "BR"),
        field("59", filled(recebedor.nome, 25)),
        field("60", filled(recebedor.cidade, 15)),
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
