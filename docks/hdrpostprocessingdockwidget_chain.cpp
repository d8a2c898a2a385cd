// The chain side of the post-processing dock: the chain list's rows kept in
// step with the edited chain's operators, and the parameter controls' values
// taken into the operators' groups.
#include <QCoreApplication>
#include <QIcon>
#include <QListWidgetItem>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <QTimer>
#include <algorithm>
#include <cmath>

#include "GUI_MessageBox.h"
#include "MP_settings.h"
#include "PPChainList.h"
#include "PPFilmTypePanel.h"
#include "PPGreyConversionPanel.h"
#include "hdrimagepreview.h"
#include "hdrpositionpicker.h"
#include "hdrpostprocessingdockwidget.h"
#include "hdrslider.h"
#include "postprocessing/CPostProcessing.h"
#include "usagecounter.h"

void HDRPostProcessingDockWidget::RebuildActiveStates()
{
    m_vlActiveStates.clear();
    for (int i = 0; i < m_pFilterStackList->count(); ++i)
        m_vlActiveStates.append(m_pFilterStackList->item(i)->checkState() == Qt::Checked);
}

void HDRPostProcessingDockWidget::SetCurrentPostProcessing(CPostProcessing* chain)
{
    m_pCurrentPostProcessing = chain;
    {
        const QSignalBlocker blocker(m_pFilterStackList);
        m_pFilterStackList->clear();
    }
    if (!chain) {
        RebuildActiveStates();
        updateListHeader();
        return;
    }
    chain->SetGreyScaleColor(m_pGreyConversionPanel->Hue());
    chain->SetGreyScaleSaturation(m_pGreyConversionPanel->Intensity());
    chain->SetFilmTyp(m_pFilmTypePanel->SelectedRow());
    m_Title = tr("%1: %2").arg(tr("Expertenmodus"), chain->GetDisplayName());
    SetHighlighted(false);

    // Row j stands for operator j: an operator the catalogue lacks gets a
    // row of its own name and no page, so the rows after it stay in step.
    const size_t n = chain->m_veOperators.size();
    for (size_t j = 0; j < n; ++j) {
        const SOperator& op = chain->m_veOperators[j];
        if (m_Catalogue.FindOperatorListItemIdx(op.uiID) >= 0) {
            addOperator(FindOperatorListItem(op.uiID), j + 1 == n);
            continue;
        }
        QListWidgetItem unknown(op.name.isEmpty() ? op.Kernel : op.name);
        unknown.setData(Qt::UserRole, op.uiID);
        addOperator(&unknown, j + 1 == n);
    }
    for (int j = 0; j < m_pFilterStackList->count() && static_cast<size_t>(j) < n; ++j) {
        QListWidgetItem* item = m_pFilterStackList->item(j);
        SOperator& op = chain->m_veOperators[static_cast<size_t>(j)];
        // Names follow the catalogue's current language.
        op.name = item->text();
        if (!op.bActive) {
            const QSignalBlocker blocker(m_pFilterStackList);
            item->setCheckState(Qt::Unchecked);
        }
    }
    // Every picker of the catalogue, not only the chain's: a page shown
    // later must already know the picture's size and the chain it edits.
    for (const SParameterSet& set : m_vlParameterSets)
        for (const auto* pickers :
             {&set.vlPositionPickers, &set.vlLinePickers, &set.vlSplinePickers, &set.vlGeometryPickers})
            for (HDRPositionPicker* picker : *pickers) {
                picker->UpdateExposureSeries();
                picker->SetPostProcessing(chain);
            }
    selectOperator(0);
    updateListHeader();
}

QListWidgetItem* HDRPostProcessingDockWidget::addNewOperator(QListWidgetItem* catalogueItem)
{
    if (!catalogueItem || !m_pCurrentPostProcessing || m_Catalogue.Count() == 0)
        return nullptr;
    Helper::CountUsageEvent(QStringLiteral("0702_AddNewEffect"));
    const int i = FindOperatorListItemIdx(catalogueItem->data(Qt::UserRole).toUInt());
    SOperator op = m_Catalogue.NewOperator(i);
    op.bActive = true;
    op.vParameters = PPParameterControls::DefaultGroups(m_vlParameterSets[static_cast<size_t>(i)]);
    m_pCurrentPostProcessing->m_veOperators.push_back(std::move(op));
    QListWidgetItem* item = addOperator(catalogueItem, true);
    UpdatePostProcessing(true, false);
    updateListHeader();
    return item;
}

QListWidgetItem* HDRPostProcessingDockWidget::addOperator(QListWidgetItem* catalogueItem, bool select)
{
    auto* item = new QListWidgetItem(*catalogueItem);
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable | Qt::ItemIsDragEnabled);
    item->setCheckState(Qt::Checked);
    item->setHidden(false);
    m_pFilterStackList->addItem(item);
    if (select) {
        selectOperator(m_pFilterStackList->count() - 1);
        if (InExpertMode())
            ShowPagesByRows();
    }
    updateAllLayerIcons();
    return item;
}

QListWidgetItem* HDRPostProcessingDockWidget::copyOperator(QListWidgetItem* chainItem)
{
    if (!chainItem || !m_pCurrentPostProcessing)
        return nullptr;
    Helper::CountUsageEvent(QStringLiteral("0705_CopyEffect"));
    const int r = m_pFilterStackList->row(chainItem);
    auto& ops = m_pCurrentPostProcessing->m_veOperators;
    if (r < 0 || static_cast<size_t>(r) >= ops.size() || !IsCatalogueRow(r))
        return nullptr;
    const int i = FindOperatorListItemIdx(chainItem->data(Qt::UserRole).toUInt());
    SOperator op = m_Catalogue.NewOperator(i);
    op.bActive = true;
    op.vParameters = ops[static_cast<size_t>(r)].vParameters;
    ops.push_back(std::move(op));
    QListWidgetItem* item = addOperator(chainItem, true);
    UpdatePostProcessing(true, false);
    updateListHeader();
    return item;
}

void HDRPostProcessingDockWidget::resetOperator(QListWidgetItem* chainItem)
{
    if (!chainItem || !m_pCurrentPostProcessing)
        return;
    const int r = m_pFilterStackList->row(chainItem);
    auto& ops = m_pCurrentPostProcessing->m_veOperators;
    if (r < 0 || static_cast<size_t>(r) >= ops.size() || !IsCatalogueRow(r))
        return;
    const SParameterSet& set = m_vlParameterSets[static_cast<size_t>(FindOperatorListItemIdx(
        chainItem->data(Qt::UserRole).toUInt()))];
    const std::vector<SParameter> defaults = PPParameterControls::DefaultGroups(set);
    SOperator& op = ops[static_cast<size_t>(r)];
    // Group k of the defaults belongs to the page's k-th control; a group of
    // another kind at that place (a foreign preset) is left as it is.
    for (size_t g = 0; g < op.vParameters.size() && g < defaults.size(); ++g)
        if (op.vParameters[g].eType == defaults[g].eType)
            op.vParameters[g] = defaults[g];
    PPParameterControls::LoadGroups(op, set);
    if (chainItem->checkState() == Qt::Checked)
        UpdatePostProcessing(true, false);
    updateAllLayerIcons();
    updateListHeader();
}

void HDRPostProcessingDockWidget::selectOperator(int row)
{
    if (sender() == m_pFilterStackList && row < 0)
        return;
    bool radius = false;
    const int rows = m_pFilterStackList->count();
    if (rows == 0) {
        if (InExpertMode())
            m_pParameterPages->hide();
    } else if (row >= 0 && row < rows && !IsCatalogueRow(row)) {
        // No page shows an operator the catalogue lacks.
        m_pParameterPages->hide();
        const QSignalBlocker blocker(m_pFilterStackList);
        m_pFilterStackList->setCurrentRow(row);
    } else if (row >= 0 && row < rows && m_Catalogue.Count() > 0) {
        const int c = FindOperatorListItemIdxByRow(static_cast<unsigned int>(row));
        m_pParameterPages->setCurrentIndex(c);
        if (InExpertMode())
            m_pParameterPages->show();
        {
            const QSignalBlocker blocker(m_pFilterStackList);
            m_pFilterStackList->setCurrentRow(row);
        }
        const auto& ops = m_pCurrentPostProcessing ? m_pCurrentPostProcessing->m_veOperators
                                                   : std::vector<SOperator>{};
        if (static_cast<size_t>(row) < ops.size() && !ops[static_cast<size_t>(row)].vParameters.empty()) {
            PPParameterControls::LoadGroups(ops[static_cast<size_t>(row)], m_vlParameterSets[static_cast<size_t>(c)]);
            for (const SControlDefinition& d : m_Catalogue.Entry(c).controls)
                radius = radius || (d.kind == eControlSlider && d.bIsRadius);
        }
    }
    RebuildActiveStates();
    Resize();
    m_pRadiusDisplayButton->setEnabled(radius);
    if (!radius)
        MP_UI_SetActualRadiusSize(0.0f);
    // The new page changes the dock's size and the radius overlay: the
    // preview is drawn again now, not after the next calculation. Pending
    // events are not let through here: a second click taken while a chain
    // fills the list would fill it anew under the first one's loop.
    if (g_pHDRImagePreview)
        g_pHDRImagePreview->repaint();
}

void HDRPostProcessingDockWidget::operatorOrderChanged()
{
    if (!m_pCurrentPostProcessing)
        return;
    auto& ops = m_pCurrentPostProcessing->m_veOperators;
    const std::vector<SOperator> kept = ops;
    ops.clear();
    for (int i = 0; i < m_pFilterStackList->count() && i < _QListWidget::OldIndexList.size(); ++i) {
        const unsigned int from = _QListWidget::OldIndexList[i];
        if (from < kept.size())
            ops.push_back(kept[from]);
    }
    RebuildActiveStates();
    QListWidgetItem* current = m_pFilterStackList->currentItem();
    if (current && current->checkState() != Qt::Unchecked)
        UpdatePostProcessing(true, false);
}

void HDRPostProcessingDockWidget::operatorItemChanged(QListWidgetItem* item)
{
    if (!item || !m_pCurrentPostProcessing)
        return;
    const int r = m_pFilterStackList->row(item);
    auto& ops = m_pCurrentPostProcessing->m_veOperators;
    if (r < 0 || static_cast<size_t>(r) >= ops.size())
        return;
    const bool checked = item->checkState() == Qt::Checked;
    ops[static_cast<size_t>(r)].bActive = checked;
    if (r >= m_vlActiveStates.size())
        RebuildActiveStates();
    else if (m_vlActiveStates[r] != checked) {
        // Only a switched check box changes the result; other item changes
        // (icon, tool tip) do not.
        m_vlActiveStates[r] = checked;
        UpdatePostProcessing(true, false);
    }
    updateListHeader();
}

void HDRPostProcessingDockWidget::choosenFilterButtonClicked()
{
    QObject* s = sender();
    const int rows = m_pFilterStackList->count();
    {
        const QSignalBlocker blocker(m_pFilterStackList);
        int upTo = 0;
        for (QListWidgetItem* item : m_pFilterStackList->selectedItems())
            upTo = std::max(upTo, m_pFilterStackList->row(item));
        for (int i = 0; i < rows; ++i) {
            QListWidgetItem* item = m_pFilterStackList->item(i);
            bool on = false;
            if (s == m_pStackAllActiveButton)
                on = true;
            else if (s == m_pStackUpToThisButton)
                on = i <= upTo;
            else if (s == m_pStackOnlyThisButton)
                on = item->isSelected();
            else if (s != m_pStackAllInactiveButton)
                on = item->checkState() == Qt::Checked;
            item->setCheckState(on ? Qt::Checked : Qt::Unchecked);
        }
    }
    RebuildActiveStates();
    if (m_pCurrentPostProcessing) {
        auto& ops = m_pCurrentPostProcessing->m_veOperators;
        for (int i = 0; i < m_vlActiveStates.size() && static_cast<size_t>(i) < ops.size(); ++i)
            ops[static_cast<size_t>(i)].bActive = m_vlActiveStates[i];
    }
    UpdatePostProcessing(true, false);
    updateListHeader();
}

void HDRPostProcessingDockWidget::removeOperator(QListWidgetItem* item)
{
    if (!item || m_pFilterStackList->row(item) < 0)
        return;
    if (!GUI::SecurityQuery(this, tr("Operator entfernen"),
                            tr("Soll der Operator \"%1\" aus der Liste entfernt werden?").arg(item->text()), tr("Ja"),
                            tr("Nein"), true, true)) {
        updateListHeader();
        return;
    }
    Helper::CountUsageEvent(QStringLiteral("0703_RemoveEffect"));
    const bool wasChecked = item->checkState() == Qt::Checked;
    const int r = m_pFilterStackList->row(item);
    // The operator goes first: taking the row out selects another row, and
    // that selection must find the chain already in step with the rows.
    if (m_pCurrentPostProcessing && static_cast<size_t>(r) < m_pCurrentPostProcessing->m_veOperators.size())
        m_pCurrentPostProcessing->m_veOperators.erase(m_pCurrentPostProcessing->m_veOperators.begin() + r);
    delete m_pFilterStackList->takeItem(r);
    if (InExpertMode())
        ShowPagesByRows();
    RebuildActiveStates();
    if (wasChecked)
        UpdatePostProcessing(true, false);
    updateListHeader();
}

void HDRPostProcessingDockWidget::removeAllOperators()
{
    if (!GUI::SecurityQuery(this, tr("Alle Operatoren entfernen"),
                            tr("Sollen alle Operatoren aus der Liste entfernt werden?"), tr("Ja"), tr("Nein"), true,
                            true))
        return;
    Helper::CountUsageEvent(QStringLiteral("0704_RemoveAllEffects"));
    clearOperatorList();
}

void HDRPostProcessingDockWidget::clearOperatorList()
{
    for (int r = m_pFilterStackList->count() - 1; r >= 0; --r) {
        if (m_pCurrentPostProcessing && static_cast<size_t>(r) < m_pCurrentPostProcessing->m_veOperators.size())
            m_pCurrentPostProcessing->m_veOperators.erase(m_pCurrentPostProcessing->m_veOperators.begin() + r);
        delete m_pFilterStackList->takeItem(r);
        if (InExpertMode())
            ShowPagesByRows();
    }
    UpdatePostProcessing(true, false);
    RebuildActiveStates();
    updateListHeader();
}

void HDRPostProcessingDockWidget::parameterValueChanged()
{
    TakeControlValue(sender());
}

void HDRPostProcessingDockWidget::opactiySpinBoxValueChanged()
{
    if (MP_UI_GetIsCalculatingMode() == 1) {
        // Dropping the edit would leave the spin box showing a value the
        // chain never got: take it once the calculation has ended.
        m_pPendingOpacity = sender();
        m_pPendingOpacityTimer->start();
        return;
    }
    TakeControlValue(sender());
}

void HDRPostProcessingDockWidget::TakePendingOpacity()
{
    if (MP_UI_GetIsCalculatingMode() == 1)
        return;
    m_pPendingOpacityTimer->stop();
    QObject* control = m_pPendingOpacity;
    m_pPendingOpacity = nullptr;
    if (control)
        TakeControlValue(control);
}

void HDRPostProcessingDockWidget::TakeControlValue(QObject* control)
{
    const int r = m_pFilterStackList->currentRow();
    if (!control || !m_pCurrentPostProcessing || m_pFilterStackList->count() == 0 || r < 0)
        return;
    auto& ops = m_pCurrentPostProcessing->m_veOperators;
    if (static_cast<size_t>(r) >= ops.size() || !IsCatalogueRow(r))
        return;
    const SParameterSet& set =
        m_vlParameterSets[static_cast<size_t>(FindOperatorListItemIdxByRow(static_cast<unsigned int>(r)))];

    // The group of the control: its position in the group order.
    int g = -1;
    int base = 0;
    auto find = [&](const auto& list) {
        for (int k = 0; g < 0 && k < list.size(); ++k)
            if (static_cast<QObject*>(list[k]) == control)
                g = base + k;
        base += static_cast<int>(list.size());
    };
    find(set.vlSliders);
    find(set.vlPositionPickers);
    find(set.vlLinePickers);
    find(set.vlSplinePickers);
    find(set.vlColorPickers);
    for (int k = 0; g < 0 && k < set.vlComboBoxes.size(); ++k)
        if (static_cast<QObject*>(set.vlComboBoxes[k]) == control ||
            static_cast<QObject*>(set.vlOpacitySpinBoxes[k]) == control)
            g = base + k;
    base += static_cast<int>(set.vlComboBoxes.size());
    find(set.vlGeometryPickers);

    SOperator& op = ops[static_cast<size_t>(r)];
    if (g < 0 || static_cast<size_t>(g) >= op.vParameters.size())
        return;
    const std::vector<SParameter> current = PPParameterControls::CurrentGroups(set);
    if (static_cast<size_t>(g) >= current.size() || current[static_cast<size_t>(g)].eType != op.vParameters[g].eType)
        return;
    const SParameter& now = current[static_cast<size_t>(g)];
    SParameter& stored = op.vParameters[static_cast<size_t>(g)];

    bool changed = false;
    switch (stored.eType) {
    case eSLIDER: changed = std::fabs(stored.pfValues[0] - now.pfValues[0]) >= 0.0002f; break;
    case eCOMBO:
        changed = std::fabs(stored.pfValues[0] - now.pfValues[0]) >= 0.002f ||
                  std::fabs(stored.pfValues[1] - now.pfValues[1]) >= 0.001f;
        break;
    default: {
        const size_t compared = stored.eType == eGEO ? stored.pfValues.size() : ParameterValueCount(stored.eType);
        changed = !std::equal(stored.pfValues.begin(), stored.pfValues.begin() + static_cast<long>(compared),
                              now.pfValues.begin());
    }
    }
    const bool active = m_pFilterStackList->item(r)->checkState() == Qt::Checked;
    if (changed && active)
        m_pCurrentPostProcessing->m_bResultOutdated = true;
    stored = now;
    if (stored.eType == eCOMBO)
        updateAllLayerIcons();
    if (active)
        UpdatePostProcessing(false, false);
}

void HDRPostProcessingDockWidget::updateAllLayerIcons()
{
    if (!m_pCurrentPostProcessing)
        return;
    const QSignalBlocker blocker(m_pFilterStackList);
    for (int row = 0; row < m_pFilterStackList->count(); ++row)
        setOperatorLayerIcon(m_pFilterStackList->item(row), m_pCurrentPostProcessing->GetLayerIconIndex(row));
}

void HDRPostProcessingDockWidget::setOperatorLayerIcon(QListWidgetItem* item, int layerIconIndex)
{
    if (!item)
        return;
    static const struct
    {
        int index;
        const char* icon;
    } icons[] = {
        {0, "Layer_00_normal"},
        {1, "Layer_01_lighten"},
        {2, "Layer_02_lighten"},
        {3, "Layer_03_lighten"},
        {4, "Layer_04_lighten"},
        {128, "Layer_00_normal+selective"},
        {129, "Layer_01_lighten+selective"},
        {130, "Layer_02_lighten+selective"},
        {131, "Layer_03_lighten+selective"},
        {132, "Layer_04_lighten+selective"},
        {0xFFFF, "Layer_xx_impossible"},
    };
    for (const auto& entry : icons)
        if (entry.index == layerIconIndex)
            item->setIcon(QIcon::fromTheme(QString::fromLatin1(entry.icon)));
    const QString state = layerIconIndex == 0xFFFF       ? tr("nicht verfügbar")
                          : (layerIconIndex & 0x7F) != 0 ? tr("aktiv")
                                                         : tr("normal");
    // An operator the catalogue lacks has no description to show.
    const int c = m_Catalogue.FindOperatorListItemIdx(item->data(Qt::UserRole).toUInt());
    const QString kernel = c >= 0 ? m_Catalogue.Entry(c).record.Kernel : QString();
    item->setToolTip(PPParameterControls::ToolTip(tr("Layer Effekt: ") + state + QStringLiteral("<br/><br/>") +
                                                  OperatorDescription(kernel)));
}
