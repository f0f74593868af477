// SPDX-License-Identifier: GPL-3.0-or-later
#include "words/FieldReader.h"

namespace {

// The printable characters Windows-1252 puts at 0x80..0x9F; the five unused codes map to
// the C1 controls of the same value, as the platform does.
constexpr char16_t highControls[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

QChar windows1252(unsigned char code)
{
    return (code >= 0x80 && code < 0xA0) ? QChar(highControls[code - 0x80]) : QChar(code);
}

// The length of the UTF-8 character at bytes[at] when it is a whole, well-formed one (no
// overlong form, no surrogate, nothing past U+10FFFF); 0 otherwise.
int utf8CharacterLength(const QByteArray& bytes, qsizetype at)
{
    const auto byte = [&bytes](qsizetype i) { return static_cast<unsigned char>(bytes[i]); };
    const unsigned char lead = byte(at);
    int length = 0;
    unsigned char low = 0x80, high = 0xBF; // the range of the second byte
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        low = lead == 0xE0 ? 0xA0 : 0x80;
        high = lead == 0xED ? 0x9F : 0xBF;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        low = lead == 0xF0 ? 0x90 : 0x80;
        high = lead == 0xF4 ? 0x8F : 0xBF;
    } else {
        return 0;
    }
    if (at + length > bytes.size() || byte(at + 1) < low || byte(at + 1) > high)
        return 0;
    for (int k = 2; k < length; ++k) {
        if (byte(at + k) < 0x80 || byte(at + k) > 0xBF)
            return 0;
    }
    return length;
}

bool isBlank(QChar c) { return c == u' ' || c == u'\t'; }
bool isLineEnd(QChar c) { return c == u'\r' || c == u'\n'; }

} // namespace

QString decodeWindows1252(const QByteArray& bytes)
{
    QString text(bytes.size(), Qt::Uninitialized);
    QChar* out = text.data();
    for (const char byte : bytes)
        *out++ = windows1252(static_cast<unsigned char>(byte));
    return text;
}

QString decodeTextFile(const QByteArray& bytes)
{
    static const QByteArray byteOrderMark("\xEF\xBB\xBF");
    const bool marked = bytes.startsWith(byteOrderMark);
    QString text;
    text.reserve(bytes.size());
    int utf8Characters = 0;
    int strayBytes = 0;
    for (qsizetype at = marked ? byteOrderMark.size() : 0; at < bytes.size();) {
        const auto code = static_cast<unsigned char>(bytes[at]);
        if (code < 0x80) {
            text.append(QChar(code));
            ++at;
        } else if (const int length = utf8CharacterLength(bytes, at)) {
            text.append(QString::fromUtf8(bytes.constData() + at, length));
            ++utf8Characters;
            at += length;
        } else {
            text.append(windows1252(code));
            ++strayBytes;
            ++at;
        }
    }
    return marked || utf8Characters > strayBytes ? text : decodeWindows1252(bytes);
}

QByteArray withoutDosEndOfFile(QByteArray bytes)
{
    if (bytes.endsWith('\x1A'))
        bytes.chop(1);
    return bytes;
}

FieldReader::FieldReader(QString text) : m_text(std::move(text)) {}

void FieldReader::skipBlanksAndEmptyLines()
{
    while (m_pos < m_text.size() && (isBlank(m_text[m_pos]) || isLineEnd(m_text[m_pos])))
        ++m_pos;
}

bool FieldReader::atEnd()
{
    // A comma just read still opens one more (empty) field on the same line.
    if (m_afterComma) {
        qsizetype p = m_pos;
        while (p < m_text.size() && isBlank(m_text[p]))
            ++p;
        if (p < m_text.size() && !isLineEnd(m_text[p]))
            return false;
        m_afterComma = false;
    }
    skipBlanksAndEmptyLines();
    return m_pos >= m_text.size();
}

QString FieldReader::next()
{
    if (atEnd())
        return {};
    while (m_pos < m_text.size() && isBlank(m_text[m_pos]))
        ++m_pos;

    QString field;
    if (m_pos < m_text.size() && m_text[m_pos] == u'"') {
        const qsizetype close = m_text.indexOf(u'"', m_pos + 1);
        const qsizetype end = close < 0 ? m_text.size() : close;
        field = m_text.mid(m_pos + 1, end - m_pos - 1);
        m_pos = close < 0 ? end : close + 1;
        // Whatever stands between the closing quote and the delimiter is not part of the field.
        while (m_pos < m_text.size() && m_text[m_pos] != u',' && !isLineEnd(m_text[m_pos]))
            ++m_pos;
    } else {
        const qsizetype start = m_pos;
        while (m_pos < m_text.size() && m_text[m_pos] != u',' && !isLineEnd(m_text[m_pos]))
            ++m_pos;
        field = m_text.mid(start, m_pos - start);
        while (!field.isEmpty() && isBlank(field.back()))
            field.chop(1);
    }

    m_afterComma = m_pos < m_text.size() && m_text[m_pos] == u',';
    if (m_pos < m_text.size())
        ++m_pos; // the comma or the first character of the line end
    return field;
}
