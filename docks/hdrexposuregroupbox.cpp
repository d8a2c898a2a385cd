/*
 * Presents one picture with its thumbnails, sliders, check mark and delete button, and turns user
 * actions into signals. SetExposure is the way in: it stores the picture's pointer and copies its
 * state into the widgets, or empties and hides the entry for null. The slots are the way out: they
 * send that pointer with the new value and leave the picture itself unchanged, so its flags still
 * hold the old state while a slot runs. Only moveBy acts on g_pExposureSeries directly, and then
 * asks the host for an update.
 */
#include "hdrexposuregroupbox.h"

#include "PPParameterControls.h"

#include "GUI_AppServices.h"
#include "exposure.h"
#include "exposuredockhost.h"
#include "exposureseries.h"
#include "hdrexposurelabel.h"
#include "hdrslider.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

#include <utility>

namespace {

// The thumbnails are drawn by the picture at the label's size.
QPixmap pictureThumbnail(const CExposure& e, QSize size)
{
    return e.CreatePixmap(size.width(), size.height());
}

QPixmap weightThumbnail(const CExposure& e, QSize size)
{
    return e.CreatePixmapFromWeightmap(size.width(), size.height());
}

} // namespace

HDRExposureGroupBox::HDRExposureGroupBox(QWidget* parent, IExposureDockHost* host) : QGroupBox(parent), m_pHost(host)
{
    // clicked comes from the user only, unlike toggled, which setChecked also emits. SetExposure
    // can therefore set the check mark without sending activateExposure. The synthetic check box
    // is connected to clicked with the same effect.
    connect(this, &QGroupBox::clicked, this, &HDRExposureGroupBox::activateClicked);
    setMaximumWidth(260);

    auto* layout = new QVBoxLayout(this);
    layout->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    layout->setContentsMargins(4, 5, 4, 5);
    layout->setSpacing(5);

    auto* pictures = new QHBoxLayout;
    pictures->setContentsMargins(0, 1, 0, 1);
    pictures->setSpacing(2);
    m_pImageLabel = new HDRExposureLabel(this);
    m_pImageLabel->setToolTip(PPParameterControls::ToolTip(tr("tooltip Belichtungsreihenbild")));
    m_pWeightLabel = new HDRExposureLabel(this);
    m_pWeightLabel->setToolTip(PPParameterControls::ToolTip(tr("tooltip Gewichtungsbild")));
    pictures->addWidget(m_pImageLabel);
    pictures->addWidget(m_pWeightLabel);
    layout->addLayout(pictures);
    connect(m_pImageLabel, &HDRExposureLabel::clicked, this, &HDRExposureGroupBox::labelClicked);
    connect(m_pWeightLabel, &HDRExposureLabel::clicked, this, &HDRExposureGroupBox::labelClicked);

    auto* flags = new QHBoxLayout;
    flags->setContentsMargins(0, 0, 0, 0);
    m_pMasterLabel = new QLabel(tr("Master"), this);
    m_pMasterLabel->hide();
    flags->addWidget(m_pMasterLabel);
    m_pSyntheticCheckBox = new QCheckBox(tr("Synthetisch"), this);
    m_pSyntheticCheckBox->setToolTip(PPParameterControls::ToolTip(tr("tooltip Synthetisch checkbox")));
    connect(m_pSyntheticCheckBox, &QCheckBox::clicked, this, &HDRExposureGroupBox::syntheticClicked);
    flags->addWidget(m_pSyntheticCheckBox);
    m_pDeleteButton = new QPushButton(this);
    m_pDeleteButton->setIcon(QIcon::fromTheme(QStringLiteral("ExposureDelete")));
    m_pDeleteButton->setMaximumSize(18, 18);
    m_pDeleteButton->setToolTip(PPParameterControls::ToolTip(tr("Bild entfernen")));
    connect(m_pDeleteButton, &QPushButton::clicked, this, &HDRExposureGroupBox::deleteClicked);
    flags->addWidget(m_pDeleteButton, 0, Qt::AlignRight);
    layout->addLayout(flags);

    m_pWeightSlider = new HDRSlider(this, tr("Globales Gewicht"), tr("schwach"), tr("stark"), QStringLiteral("%"), 0, 100,
                                    5, 1, false, QStringLiteral("stop:0 #3f3f3f, stop:1 #bfbfbf"), false);
    m_pWeightSlider->setToolTip(PPParameterControls::ToolTip(tr("tooltip Global weight slider")));
    m_pWeightSlider->SetCenterValueInt(50);
    connect(m_pWeightSlider, &HDRSlider::valueUpdated, this, &HDRExposureGroupBox::sliderWeightValueChanged);
    layout->addWidget(m_pWeightSlider);

    m_pEVSlider = new HDRSlider(this, tr("Belichtungswert"), tr("dunkel"), tr("hell"), QStringLiteral("%"), -100, 100,
                                10, 1, false, QStringLiteral("stop:0 #0f0f0f, stop:1 #efefef"), false);
    m_pEVSlider->setToolTip(PPParameterControls::ToolTip(tr("tooltip EV slider")));
    m_pEVSlider->SetCenterValueInt(0);
    connect(m_pEVSlider, &HDRSlider::valueUpdated, this, &HDRExposureGroupBox::sliderSynExposureValueChanged);
    layout->addWidget(m_pEVSlider);

    m_pSpacer = new QWidget(this);
    m_pSpacer->setFixedHeight(80);
    layout->addWidget(m_pSpacer);

    // Starts in the state without a picture: not checkable and disabled until SetExposure receives
    // one.
    m_pSyntheticCheckBox->hide();
    setCheckable(false);
    setChecked(false);
    setEnabled(false);
}

void HDRExposureGroupBox::renderThumbnails()
{
    if (!m_pExposure)
        return;
    m_pImageLabel->setPixmap(pictureThumbnail(*m_pExposure, m_pImageLabel->size()));
    m_pWeightLabel->setPixmap(weightThumbnail(*m_pExposure, m_pWeightLabel->size()));
}

void HDRExposureGroupBox::SetExposure(CExposure* pExposure, bool picturesOnly)
{
    // Draws the picture passed in and leaves m_pExposure alone, so later signals still carry the
    // picture of the last full call.
    if (picturesOnly) {
        if (pExposure) {
            m_pImageLabel->setPixmap(pictureThumbnail(*pExposure, m_pImageLabel->size()));
            m_pWeightLabel->setPixmap(weightThumbnail(*pExposure, m_pWeightLabel->size()));
        }
        return;
    }
    m_pSyntheticCheckBox->setText(tr("Synthetisch"));
    m_pImageLabel->show();
    m_pWeightLabel->show();
    // Replaced before the sliders are set below, so that a change they report goes out with the
    // new picture and not the previous one. The entry does not own it.
    m_pExposure = pExposure;
    if (pExposure) {
        show();
        setCheckable(true);
        // Has to follow setCheckable, which checks the box when it makes it checkable and would
        // override an inactive picture.
        setChecked(pExposure->m_bActive);
        setEnabled(true);
        setTitle(pExposure->m_strFileName);
        m_pSyntheticCheckBox->setChecked(pExposure->m_bSynthetic);
        // The parts follow the check mark: an inactive picture is still shown, but its labels,
        // sliders and delete button are disabled.
        const bool on = isChecked();
        m_pDeleteButton->setEnabled(on);
        m_pImageLabel->setEnabled(on);
        m_pWeightLabel->setEnabled(on);
        m_pWeightSlider->SetEnabled(on);
        m_pEVSlider->SetEnabled(on);
        renderThumbnails();
        m_pWeightSlider->SetValueF(pExposure->m_fGlobalWeight);
        m_pEVSlider->SetValueF(pExposure->m_fExposureValue);
        m_pMasterLabel->setVisible(pExposure->m_bMaster);
        m_pSyntheticCheckBox->hide();
        // The master has no delete button, so it cannot be removed from this entry.
        m_pDeleteButton->setVisible(!pExposure->m_bMaster);
    } else {
        // Hiding alone would keep the old picture's title and thumbnails, which would reappear
        // with the next show.
        hide();
        setCheckable(false);
        setChecked(false);
        setEnabled(false);
        setTitle(QString());
        m_pSyntheticCheckBox->setChecked(false);
        m_pDeleteButton->setEnabled(true);
        m_pImageLabel->clear();
        m_pWeightLabel->clear();
        m_pMasterLabel->hide();
        m_pDeleteButton->hide();
        m_pSyntheticCheckBox->show();
    }
    m_pWeightSlider->show();
    m_pEVSlider->show();
    // MakeSyntheticClickable reads this hidden state as the sign that SetExposure has run since
    // its last call.
    m_pSpacer->hide();
}

void HDRExposureGroupBox::SetLabelHighlights(bool image, bool weight)
{
    m_pImageLabel->SetChecked(image);
    m_pWeightLabel->SetChecked(weight);
}

void HDRExposureGroupBox::MakeSyntheticClickable()
{
    // Empties the entry once; a further call finds the spacer shown and skips this. SetExposure
    // hides the spacer, so showing it has to come last.
    if (m_pSpacer->isHidden())
        SetExposure(nullptr, false);
    m_pSpacer->show();
}

void HDRExposureGroupBox::activateClicked(bool checked)
{
    if (!checked && g_pExposureSeries) {
        // Counts the flags of the pictures, which still include this one although its check mark
        // is already off. With flags 1, 0, 0 the count is 1 and the click is undone without a
        // signal; with 1, 1, 0 it is 2 and the click goes through.
        int active = 0;
        for (const CExposure* e : std::as_const(g_pExposureSeries->m_vecExposures))
            active += e->m_bActive ? 1 : 0;
        // The last active picture cannot be switched off.
        if (active == 1) {
            // Restoring the check mark would otherwise emit toggled for a change that never took
            // effect.
            const QSignalBlocker blocker(this);
            setChecked(true);
            return;
        }
    }
    emit activateExposure(m_pExposure, checked);
    m_pDeleteButton->setEnabled(checked);
    m_pWeightSlider->SetEnabled(checked);
    m_pEVSlider->SetEnabled(checked);
}

void HDRExposureGroupBox::syntheticClicked()
{
    // Without a picture the signal carries null, so receivers have to accept it. Only in this case
    // are the selections cleared first.
    if (!m_pExposure && m_pHost)
        m_pHost->ClearAllSelectedExposureDockStates();
    emit syntheticExposure(m_pExposure);
}

void HDRExposureGroupBox::deleteClicked()
{
    if (m_pHost)
        m_pHost->ClearAllSelectedExposureDockStates();
    // Sent last, because the receiver may remove the picture; m_pExposure is not used here
    // afterwards.
    emit deleteExposure(m_pExposure);
}

void HDRExposureGroupBox::labelClicked()
{
    if (!m_pExposure)
        return;
    // sender is set only while a signal is being delivered. A direct call gives null, matches
    // neither label and ends here.
    HDRExposureLabel* label = qobject_cast<HDRExposureLabel*>(sender());
    if (label != m_pImageLabel && label != m_pWeightLabel)
        return;
    // Comes before m_bSelected is set: clearing afterwards could wipe the selection just made if
    // it reaches this entry.
    if (m_pHost)
        m_pHost->ClearAllSelectedExposureDockStates();
    // The label toggles itself after this returns.
    m_bSelected = !label->IsChecked();
    if (label == m_pImageLabel)
        emit displayExposureColour(m_pExposure);
    else
        emit displayExposureWeightmap(m_pExposure);
}

void HDRExposureGroupBox::moveBy(int offset)
{
    if (!g_pExposureSeries || !m_pExposure)
        return;
    const int index = static_cast<int>(g_pExposureSeries->m_vecExposures.indexOf(m_pExposure));
    const int other = index + offset;
    // With three pictures, moving index 0 up gives -1 and moving index 2 down gives 3, and both
    // are refused. The index needs its own test: a picture that is not in the series has -1, and
    // an offset of 1 would turn that into a valid 0.
    if (index < 0 || other < 0 || other >= g_pExposureSeries->m_vecExposures.size())
        return;
    g_pExposureSeries->ExchangeExposures(index, other);
    if (m_pHost)
        m_pHost->UpdateHDRForced(true);
}

void HDRExposureGroupBox::upButtonClicked()
{
    moveBy(-1);
}

void HDRExposureGroupBox::downButtonClicked()
{
    moveBy(1);
}

void HDRExposureGroupBox::sliderWeightValueChanged()
{
    // Does not check the sender, because comboBoxIndexChanged calls this slot directly to report a
    // preset's weight.
    if (m_pExposure)
        emit globalWeightChanged(m_pExposure, m_pWeightSlider->GetValueF());
}

void HDRExposureGroupBox::sliderSynExposureValueChanged()
{
    // Accepts the slider's own signal only; called directly, this slot sends nothing.
    if (m_pExposure && sender() == m_pEVSlider)
        emit synExposureValueChanged(m_pExposure, m_pEVSlider->GetValueF());
}

void HDRExposureGroupBox::showEvent(QShowEvent* event)
{
    // Runs on the first show only. The size is adjusted after the style sheets, since the bold
    // font can change the space the label needs.
    if (!m_bStyled) {
        m_pMasterLabel->setStyleSheet(
            GUI::ReplaceStyleSheetCodes(QStringLiteral("font-weight: bold; color: #STYLE_TEXTCOLOR+2;")));
        m_pSpacer->setStyleSheet(QStringLiteral("QWidget { background: transparent; }"));
        adjustSize();
        m_bStyled = true;
    }
    QGroupBox::showEvent(event);
}
