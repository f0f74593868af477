// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How well the computer plays a topic game against one person: the options dialog's three
// levels, with the numbers the shared state's Difficulty has always used for them.

enum class ComputerLevel : int {
    Novice = 1,
    Moyen = 2,
    Expert = 3,
};
