#pragma once
// A window that is never shown. Loading a file into its picture box is how the program
// checks that a picture exists and can be decoded before a set is accepted.

#include <QWidget>

class QLabel;

class Dummy : public QWidget
{
    Q_OBJECT
public:
    Dummy();

    QLabel* Picture1;

    // Loads the picture at path; false when it is missing or cannot be decoded.
    bool loadPicture(const QString& path);
    // Lets go of the picture held.
    void clearPicture();
};
