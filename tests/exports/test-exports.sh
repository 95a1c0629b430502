#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The navigation pane developers
#
# SPDX-License-Identifier: BSD-3-Clause

# test-exports.sh <nm> <module> <Qt major>: the module's dynamic symbol table holds Qt's plug-in
# entry points and nothing else, whatever the pane's classes and Qt's templates put into it.
set -euo pipefail
nm=$1
module=$2
major=$3
expected=(qt_plugin_instance qt_plugin_query_verification_data)
if [ "$major" -eq 5 ]; then
    expected+=(qt_plugin_query_metadata)
else
    expected+=(qt_plugin_query_metadata_v2)
fi
wanted=$(printf '%s\n' "${expected[@]}" | sort)
exported=$("$nm" -D --defined-only "$module" | awk '{ print $NF }' | sort)
if [ "$exported" != "$wanted" ]; then
    echo "$module exports:"
    echo "$exported"
    echo "where Qt's plug-in entry points alone were expected:"
    echo "$wanted"
    exit 1
fi
echo "$module exports only: $(echo $exported)"
