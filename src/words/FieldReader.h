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
