#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Fails when a source file lacks its SPDX licence line (CI runs this); tools/add-spdx.sh adds it.
exec "$(dirname "$0")/add-spdx.sh" --check
