// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Word files are read as a sequence of comma- or line-delimited fields: a field ends at a
// comma or at a line end, blanks before a field are skipped, a field that opens with a
// double quote runs to the next double quote and may hold commas. Spaces at the end of an
// unquoted field are dropped, and blank lines hold no field.

#include <QByteArray>
#include <QString>

// Windows-1252 bytes to text; every byte maps to a character.
QString decodeWindows1252(const QByteArray& bytes);

// A text file written on Linux today is UTF-8, an older one Windows-1252, and one file is one or
// the other: a byte-order mark says UTF-8, and otherwise the file is UTF-8 when more of its
// characters beyond ASCII are whole UTF-8 characters than not. An accented letter in
// Windows-1252 is almost never a UTF-8 character, so one stray Windows-1252 byte in a UTF-8 file
// (a word pasted from an older editor) leaves every other word as it was written, and is itself
// read as the Windows-1252 character it stands for.
QString decodeTextFile(const QByteArray& bytes);

// A text file as its editor meant it: DOS editors end a file with a Ctrl-Z byte, which is no
// part of the text.
QByteArray withoutDosEndOfFile(QByteArray bytes);

class FieldReader
{
public:
    explicit FieldReader(QString text);

    // True when no field is left.
    bool atEnd();
    // The next field; empty at the end.
    QString next();

private:
    void skipBlanksAndEmptyLines();

    QString m_text;
    qsizetype m_pos = 0;
    bool m_afterComma = false;
};
