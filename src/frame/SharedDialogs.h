// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The dialogs and result boxes that every game screen may open. Each exists once for the whole
// run and keeps its contents between showings; the program's window registry owns them and
// hands this view of them to every screen.

class GetNames;
class GetWords;
class Help;
class Options;
class WinGame;

class SharedDialogs
{
public:
    virtual GetNames& getNames() = 0;
    virtual GetWords& getWords() = 0;
    virtual Options& options() = 0;
    virtual Help& help() = 0;
    virtual WinGame& winGame() = 0;

protected:
    ~SharedDialogs() = default;
};
