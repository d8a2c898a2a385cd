/*
 * Renders each captioned entry of a list in turn, has the user choose among the results and leaves
 * the list on the chosen entry. The main window is fetched anew from the optimiser panel and
 * nothing is kept between calls. The caller's callbacks do the work on the list: beforeVariants
 * once, then text and compute per entry, and after the browser select, followed by recompute or a
 * toggle of preview mode.
 */
#include "PPVariantBrowsing.h"

#include <QStringList>

#include <cstdio>
#include <vector>

#include "MP_calc.h"
#include "PPOptimiserPanel.h"
#include "hdralgorithmbrowser.h"
#include "hdrpresetsdockwidget.h"

namespace PPVariantBrowsing {

namespace {

void stopPreviews()
{
    if (g_pHDRPresetsDockWidget)
        g_pHDRPresetsDockWidget->StopAllPreviews();
}

} // namespace

bool Available()
{
    const IOptimizerMainWindow* window = PPOptimiserPanel::MainWindow();
    return window && window->HasVariantBrowser();
}

int Compare(const SEntries& entries)
{
    IOptimizerMainWindow* window = PPOptimiserPanel::MainWindow();
    if (!window || !window->HasVariantBrowser())
        return entries.current;

    // Read before preview mode may be toggled, because the position is put back at the very end.
    const QPoint position = window->PreviewImagePosition();
    stopPreviews();
    // The variants are computed at preview size.
    const bool previewMode = window->IsPreviewMode();
    if (!previewMode)
        window->TogglePreviewModeButton();
    if (entries.beforeVariants)
        entries.beforeVariants();

    const int n = entries.count;
    const double start = MP_UI_GetActualTime();
    window->SetPreviewGeneration(true, 0.0f, 0.0);
    std::vector<IOptimizerMainWindow::SVariant> variants;
    std::vector<int> shownEntry;
    QStringList names;
    int reference = 0;
    // Separators count in the progress: with four entries it runs 0.25, 0.5, 0.75, 1. With no
    // entries the loop and its division are skipped.
    for (int k = 0; k < n; ++k) {
        const float progress = static_cast<float>(k + 1) / static_cast<float>(n);
        window->SetPreviewGeneration(true, progress, MP_UI_CalcTimeDifference(start));
        const QString text = entries.text(k);
        if (text.isEmpty() || static_cast<int>(variants.size()) >= HDRAlgorithmBrowser::kMaxImages)
            continue;
        entries.compute(k);
        window->SetPreviewGeneration(true, progress, MP_UI_CalcTimeDifference(start));
        // If the current entry is a separator or lies beyond the image limit, the reference stays
        // 0, the first variant.
        if (k == entries.current)
            reference = static_cast<int>(variants.size());
        variants.push_back(IOptimizerMainWindow::SVariant::FromCurrentResult());
        // Maps browser positions back to list entries: with captions A, empty, B it holds 0 and 2,
        // so picking variant 1 selects entry 2.
        shownEntry.push_back(k);
        names << text;
    }
    window->SetPreviewGeneration(false, 1.0f, MP_UI_CalcTimeDifference(start));
    std::printf("Create Images: %.0f ms\n", MP_UI_CalcTimeDifference(start));
    std::fflush(stdout);
    stopPreviews();
    const int r = window->RunVariantBrowser(variants, names, reference);
    variants.clear();
    // Leaves before select, recompute and the restoring of mode and position; the callbacks are
    // not called again.
    if (r == -2)
        return -2;

    const int target = r >= 0 && r < static_cast<int>(shownEntry.size()) ? shownEntry[static_cast<size_t>(r)]
                                                                           : entries.current;
    entries.select(target);
    if (window->IsPreviewMode() == previewMode)
        entries.recompute();
    else
        window->TogglePreviewModeButton();
    window->SetPreviewImagePosition(position);
    if (entries.restartPreviews && g_pHDRPresetsDockWidget && g_pHDRPresetsDockWidget->isVisible())
        g_pHDRPresetsDockWidget->CreateAllPreviews(true);
    return target;
}

} // namespace PPVariantBrowsing
