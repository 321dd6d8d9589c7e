/*
 * Converts text between Unicode and a legacy code page through iconv, and measures or cuts text by
 * its encoded byte length. One process-wide code page, opened on first use, holds a converter for
 * each direction; encoding, decoding and the length functions share it, while ToCodePage opens an
 * encoder of its own. Pure ASCII text skips iconv. Other text goes through one loop, Convert, with
 * UTF-32 as the Unicode side and a replacement put in wherever the converter refuses input.
 */
#include "platform/runtime/Ansi.h"

#include <QList>

#include <algorithm>
#include <cerrno>
#include <iconv.h>

namespace runtime {

namespace {

#if Q_BYTE_ORDER == Q_LITTLE_ENDIAN
// Naming the byte order keeps iconv from writing a byte order mark, and lets arrays of 32-bit
// units be passed as they lie in memory.
constexpr const char *Utf32 = "UTF-32LE";
#else
constexpr const char *Utf32 = "UTF-32BE";
#endif

const iconv_t NoConverter = iconv_t(-1);

// The converters of the chosen code page, opened once per choice.
struct CodePage {
    QString name;
    iconv_t encoder = NoConverter; // UTF-32 -> code page
    iconv_t decoder = NoConverter; // code page -> UTF-32

    ~CodePage() { Close(); }
    void Close()
    {
        if (encoder != NoConverter)
            iconv_close(encoder);
        if (decoder != NoConverter)
            iconv_close(decoder);
        encoder = decoder = NoConverter;
    }
    bool Open(const QString &codePage)
    {
        const QByteArray n = codePage.toLatin1();
        iconv_t enc = iconv_open(n.constData(), Utf32);
        if (enc == NoConverter)
            return false;
        iconv_t dec = iconv_open(Utf32, n.constData());
        if (dec == NoConverter) {
            iconv_close(enc);
            return false;
        }
        // The old converters are given up only once both new ones are open, so a failed Open
        // leaves converters and name as they were.
        Close();
        encoder = enc;
        decoder = dec;
        name = codePage;
        return true;
    }
};

CodePage &Current()
{
    static CodePage page;
    if (page.encoder == NoConverter)
        page.Open(QStringLiteral("CP1252"));
    return page;
}

bool IsAscii(const QString &text)
{
    for (QChar c : text)
        if (c.unicode() >= 0x80)
            return false;
    return true;
}

// Converts with cd from in to out; an input unit the converter refuses is replaced by `replacement`
// (appended as is) and skipped (inStep bytes).
void Convert(iconv_t cd, const char *in, size_t inLeft, size_t inStep, const QByteArray &replacement, QByteArray &out)
{
    // The shared converters outlive a call, so any state left by an earlier text is cleared first.
    iconv(cd, nullptr, nullptr, nullptr, nullptr);
    char buffer[1024];
    char *src = const_cast<char *>(in);
    while (inLeft > 0) {
        char *dst = buffer;
        size_t outLeft = sizeof buffer;
        const size_t r = iconv(cd, &src, &inLeft, &dst, &outLeft);
        out.append(buffer, qsizetype(dst - buffer));
        if (r != size_t(-1))
            continue;
        // The buffer was full: iconv has already moved src and inLeft past what it converted, and
        // those bytes are in out, so the loop just goes on.
        if (errno == E2BIG)
            continue;
        // EILSEQ (cannot convert) or EINVAL (incomplete at the end): replace one unit and go on.
        out.append(replacement);
        // The step is capped at what is left because inLeft is unsigned and would wrap round below
        // zero.
        const size_t step = inLeft < inStep ? inLeft : inStep;
        src += step;
        inLeft -= step;
        iconv(cd, nullptr, nullptr, nullptr, nullptr);
    }
    char *dst = buffer;
    size_t outLeft = sizeof buffer;
    iconv(cd, nullptr, nullptr, &dst, &outLeft); // flush a shift state, if any
    out.append(buffer, qsizetype(dst - buffer));
}

QByteArray EncodeUcs4(const uint *units, qsizetype count)
{
    QByteArray out;
    out.reserve(count * 2);
    Convert(Current().encoder, reinterpret_cast<const char *>(units), size_t(count) * 4, 4, QByteArray("?"), out);
    return out;
}

// The bytes one code point takes in the code page ('?' for an unrepresentable one takes 1).
int ByteLengthOf(uint codePoint)
{
    if (codePoint < 0x80)
        return 1;
    return int(EncodeUcs4(&codePoint, 1).size());
}

} // namespace

bool SetAnsiCodePage(const QString &name)
{
    CodePage &page = Current();
    if (name.compare(page.name, Qt::CaseInsensitive) == 0)
        return true;
    return page.Open(name);
}

QString AnsiCodePage()
{
    return Current().name;
}

QByteArray ToAnsi(const QString &text)
{
    // The shortcut relies on the code page giving characters below 0x80 the same single bytes as
    // ASCII.
    if (IsAscii(text))
        return text.toLatin1();
    const QList<uint> units = text.toUcs4();
    return EncodeUcs4(units.constData(), units.size());
}

QString FromAnsi(const QByteArray &bytes)
{
    bool ascii = true;
    for (char c : bytes)
        if (uchar(c) >= 0x80) {
            ascii = false;
            break;
        }
    if (ascii)
        return QString::fromLatin1(bytes);
    QByteArray out;
    out.reserve(bytes.size() * 4);
    // The replacement has to be a whole 32-bit unit in the machine's byte order, since out is read
    // back four bytes at a time.
    const uint question = '?';
    Convert(Current().decoder, bytes.constData(), size_t(bytes.size()), 1,
            QByteArray(reinterpret_cast<const char *>(&question), 4), out);
    return QString::fromUcs4(reinterpret_cast<const char32_t *>(out.constData()), out.size() / 4);
}

std::optional<QByteArray> ToCodePage(const QString &text, const QString &name)
{
    if (IsAscii(text))
        return text.toLatin1();
    iconv_t encoder = iconv_open(name.toLatin1().constData(), Utf32);
    if (encoder == NoConverter)
        return std::nullopt;
    const QList<uint> units = text.toUcs4();
    // A character without a byte form shows as this, which no conversion of a character gives.
    const QByteArray mark("\0", 1);
    QByteArray out;
    out.reserve(units.size() * 2);
    Convert(encoder, reinterpret_cast<const char *>(units.constData()), size_t(units.size()) * 4, 4, mark, out);
    iconv_close(encoder);
    const qsizetype nulls = std::count(text.cbegin(), text.cend(), QChar(0));
    // More zero bytes than the text has NULs means a mark was put in: a text with one NUL and one
    // character the page lacks gives two against one, and is refused.
    if (out.count('\0') != nulls)
        return std::nullopt;
    return out;
}

int LenB(const QString &text)
{
    if (IsAscii(text))
        return int(text.size());
    return int(ToAnsi(text).size());
}

QString LeftB(const QString &text, int bytes)
{
    if (bytes <= 0)
        return QString();
    int used = 0;
    qsizetype i = 0;
    while (i < text.size()) {
        uint cp = text[i].unicode();
        qsizetype units = 1;
        if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            cp = QChar::surrogateToUcs4(text[i], text[i + 1]);
            units = 2;
        }
        // With CP949 and a limit of 2, "A가" takes 1 byte and then needs 2 more; 3 exceeds the
        // limit, so the cut falls after "A".
        const int len = ByteLengthOf(cp);
        if (used + len > bytes)
            break;
        used += len;
        i += units;
    }
    return text.left(i);
}

} // namespace runtime
