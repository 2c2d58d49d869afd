/*
 * Converts between QString and Windows-1252 bytes, and reads data files whose lines may be UTF-8,
 * Windows-1252 or UTF-16. byteOf maps a character to its byte through kHigh, and canEncode, encode
 * and decode build on it. decodeLine tries UTF-8 only on lines that are not plain ASCII, and
 * encodeLine writes Windows-1252 only where decodeLine reads it back unchanged. decodeLines splits
 * a file into lines and clears its text flag where a line holds a control character.
 */
#include "platform/cp1252.h"

#include <QStringDecoder>

#include <algorithm>
#include <array>

namespace {

// Bytes 0x80..0x9F; the unassigned ones keep their own code point so that they round-trip.
constexpr std::array<char16_t, 32> kHigh = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

int byteOf(char16_t u)
{
    // Below 0x80 and from 0xA0 to 0xFF the code point is the byte; only 0x80..0x9F needs the
    // table, so U+20AC is found at index 0 and becomes 0x80.
    if (u < 0x80 || (u >= 0xA0 && u <= 0xFF))
        return u;
    for (int i = 0; i < 32; ++i)
        if (kHigh[i] == u)
            return 0x80 + i;
    // -1 means no byte, as for U+0100.
    return -1;
}

} // namespace

namespace cp1252 {

bool canEncode(QChar c)
{
    return byteOf(c.unicode()) >= 0;
}

bool canEncode(const QString& text)
{
    for (QChar c : text)
        if (!canEncode(c))
            return false;
    return true;
}

QByteArray encode(const QString& text)
{
    QByteArray out;
    out.reserve(text.size());
    for (QChar c : text) {
        const int b = byteOf(c.unicode());
        out.append(char(b < 0 ? '?' : b));
    }
    return out;
}

QString decode(const QByteArray& bytes)
{
    QString out;
    out.reserve(bytes.size());
    for (char ch : bytes) {
        const auto b = static_cast<unsigned char>(ch);
        // Only bytes 0x80..0x9F go through kHigh; byte 0x80 gives U+20AC, and any other byte is
        // its own code point.
        out.append(b >= 0x80 && b < 0xA0 ? QChar(kHigh[b - 0x80]) : QChar(b));
    }
    return out;
}

bool isAscii(const QByteArray& bytes)
{
    return std::all_of(bytes.begin(), bytes.end(), [](char c) { return uchar(c) < 0x80; });
}

namespace {

bool isControl(QChar c)
{
    return c.unicode() < 0x20 && c != u'\t';
}

// Hands each line of `text` from `start` on to `line`: CR LF, LF or CR end a line, and the end of the
// text ends the last.
template <typename Text, typename F> void forEachLine(const Text& text, int start, F line)
{
    const auto endsAt = [&](int i, char c) { return i < int(text.size()) && text.at(i) == c; };
    for (int pos = start; pos < int(text.size());) {
        int end = pos;
        while (end < int(text.size()) && !endsAt(end, '\n') && !endsAt(end, '\r'))
            ++end;
        line(text.mid(pos, end - pos));
        // A CR followed by an LF is one line end. A line end at the very end of the text adds no
        // empty last line, since the loop stops there.
        if (endsAt(end, '\r')) ++end;
        if (endsAt(end, '\n')) ++end;
        pos = end;
    }
}

} // namespace

QString decodeLine(const QByteArray& bytes)
{
    if (isAscii(bytes)) return QString::fromLatin1(bytes);
    // Stateless, so a sequence cut off at the line's end counts as an error rather than being held
    // for more input.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = utf8.decode(bytes);
    return utf8.hasError() ? decode(bytes) : text;
}

bool roundTrips(const QString& text)
{
    // canEncode alone is not enough: "Ã¤" encodes to C3 A4, which is valid UTF-8 that decodeLine
    // reads as "ä". So the check fails, and encodeLine writes that line as UTF-8.
    return canEncode(text) && decodeLine(encode(text)) == text;
}

QByteArray encodeLine(const QString& line)
{
    return roundTrips(line) ? encode(line) : line.toUtf8();
}

Lines decodeLines(const QByteArray& bytes)
{
    Lines result;
    const auto add = [&](const QString& line) {
        // One control character anywhere marks the whole file as not text; the line itself is
        // still kept.
        if (std::any_of(line.begin(), line.end(), isControl)) result.text = false;
        result.lines << line;
    };
    if (bytes.startsWith("\xff\xfe") || bytes.startsWith("\xfe\xff")) {
        const QString text = QStringDecoder(QStringDecoder::Utf16)(bytes);
        forEachLine(text, 0, [&](const QString& line) { add(line); });
    } else {
        forEachLine(
            bytes, bytes.startsWith("\xef\xbb\xbf") ? 3 : 0, [&](const QByteArray& line) { add(decodeLine(line)); });
    }
    return result;
}

} // namespace cp1252
