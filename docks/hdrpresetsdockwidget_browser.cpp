// The preset browser: every shown preset applied to the current picture at
// the preview size, the results compared in the variant browser, and the
// picked preset applied.
#include "hdrpresetsdockwidget.h"

#include <cstdio>

#include "GUI_AppServices.h"
#include "MP_calc.h"
#include "MP_settings.h"
#include "PPOptimiserPanel.h"
#include "hdrdialogs.h"
#include "hdrpresetgroupbox.h"
#include "postprocessing/CPostProcessing.h"
#include "usagecounter.h"

// Renders the shown presets one after another by the same steps as a click on a tile, keeps the
// results as variants and lets the user pick one in the main window's variant browser.
// LabelClicked serves both the rendering loop and the final pick, so the highlight moves with the
// applied preset. The background previews are stopped before the run, and preview mode is switched
// on if it was off. ComputeTilePreview is separate: it draws one tile from the dock's own picture
// copy and changes no highlight.
std::function<bool(QWidget*, const QString&, const QString&)> HDRPresetsDockWidget::s_Question =
    [](QWidget* parent, const QString& title, const QString& text) {
        HDRMessageBox box(parent, QMessageBox::Question, title, text, HDRPresetsDockWidget::tr("Ja"),
                          HDRPresetsDockWidget::tr("Nein"));
        box.setStyleSheet(QStringLiteral("QPushButton{min-width:50px; min-height: 20px}"));
        box.exec();
        return box.YesClicked();
    };

void HDRPresetsDockWidget::presetBrowserButtonClicked()
{
    Helper::CountUsageEvent(QStringLiteral("0609_PresetBrowser"));
    std::vector<int> run;
    // The limit of 512 counts collected presets, so hidden tiles and tiles with a missing effect
    // don't use it up.
    for (int i = 0; i < PresetCount() && run.size() < 512; ++i)
        if (m_vecPresetGroupBoxes[static_cast<size_t>(i)]->m_bVisible &&
            !m_vecPresetGroupBoxes[static_cast<size_t>(i)]->m_bMissingEffect)
            run.push_back(i);
    if (run.empty()) {
        s_ReportBox(this, tr("Leere Auswahl"), tr("Aktuell sind keine Voreinstellungen ausgewählt"));
        return;
    }
    // Exactly 100 presets still run without the question.
    if (run.size() > 100 && GUI::IsSecurityQueryChecked() &&
        !s_Question(this, tr("Viele Bilder zur Berechnung"),
                    tr("Aktuell sind sehr viele Voreinstellungen für den Browser aktiv. Wollen Sie diese wirklich "
                       "berechnen lassen?")))
        return;
    IOptimizerMainWindow* window = PPOptimiserPanel::MainWindow();
    if (!window || !window->HasVariantBrowser())
        return;
    // Read before the toggle below, because the end of the method compares with it to bring the
    // old mode back.
    const bool previewMode = window->IsPreviewMode();
    StopAllPreviews();
    window->PreviewImagePosition();
    if (!previewMode)
        window->TogglePreviewModeButton();
    // The highlight is read before the loop, since LabelClicked moves it; s stays -1 when no tile
    // is highlighted.
    int s = -1;
    for (int i = 0; i < PresetCount(); ++i)
        if (m_vecPresetGroupBoxes[static_cast<size_t>(i)]->IsLabelHighlighted())
            s = i;
    const double start = MP_UI_GetActualTime();
    window->SetPreviewGeneration(true, 0.0f, 0.0);
    std::vector<IOptimizerMainWindow::SVariant> variants(run.size());
    QStringList names;
    int reference = 0;
    const int n = static_cast<int>(run.size());
    for (int k = 0; k < n; ++k) {
        HDRPresetGroupBox* tile = m_vecPresetGroupBoxes[static_cast<size_t>(run[static_cast<size_t>(k)])];
        LabelClicked(tile);
        ScrollToActivePreset();
        window->SetPreviewGeneration(true, static_cast<float>(k + 1) / static_cast<float>(n),
                                     MP_UI_CalcTimeDifference(start));
        // Takes the current result, so it must follow this tile's LabelClicked and come before the
        // next one.
        variants[static_cast<size_t>(k)] = IOptimizerMainWindow::SVariant::FromCurrentResult();
        names << tile->m_pPostProcessing->GetDisplayNameWithCategory();
        // The reference is a position in run, not a tile index: with run {2, 5, 9} and s = 5 it
        // becomes 1. It stays 0 when the highlighted preset isn't part of the run.
        if (run[static_cast<size_t>(k)] == s)
            reference = k;
    }
    window->SetPreviewGeneration(false, 1.0f, MP_UI_CalcTimeDifference(start));
    StopAllPreviews();
    std::printf("Create Images: %.0f ms\n", MP_UI_CalcTimeDifference(start));
    std::fflush(stdout);
    const int r = window->RunVariantBrowser(variants, names, reference);
    variants.clear();
    if (r == -2)
        return;
    // Without a pick the preset highlighted before returns; when there was
    // none, the last one rendered stays applied.
    const int back = r >= 0 && r < n ? run[static_cast<size_t>(r)] : s;
    if (back >= 0) {
        LabelClicked(m_vecPresetGroupBoxes[static_cast<size_t>(back)]);
        ScrollToActivePreset();
    }
    if (window->IsPreviewMode() != previewMode)
        window->TogglePreviewModeButton();
    window->SetPreviewImagePosition(QPoint());
    if (isVisible())
        CreateAllPreviews(true);
}

void HDRPresetsDockWidget::LabelClicked(HDRPresetGroupBox* tile)
{
    // Clearing comes first, so the new highlight isn't wiped and is already set when labelClicked
    // runs.
    resetLabelHighlights();
    tile->SetLabelHighlight(true);
    labelClicked(tile);
}

bool HDRPresetsDockWidget::ComputeTilePreview(HDRPresetGroupBox* tile)
{
    if (!tile || !HasPreviewSource())
        return false;
    return tile->UpdatePostProcessingInternal(m_vecPreviewSource.data(), m_PreviewSourceSize, m_PreviewFullSize);
}
