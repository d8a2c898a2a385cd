#!/usr/bin/env bash
# Renews the pictures of the options dialog's five tabs, the shortcut
# overview, the about window and the welcome window in docs/, taken on an
# English interface on a 1920 x 1080 X server (Xvfb).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build="${LUMETRA_BUILD_DIR:-$root/build}"
"$root/scripts/install-deps.sh" --tests
"$root/scripts/build.sh"
LUMETRA_SCREENSHOT_DIR="$root/docs" LUMETRA_SCREENSHOT_LOCALE=en_GB QT_QPA_PLATFORM=xcb LUMETRA_FORCE_CPU=1 \
    xvfb-run -a -s "-screen 0 1920x1080x24" \
    "$build/bin/test_app" --gtest_filter='WindowsTest.OptionsShortcutsAboutAndWelcome'
identify "$root"/docs/options-*.png "$root"/docs/shortcut-overview.png "$root"/docs/about.png "$root"/docs/welcome.png
