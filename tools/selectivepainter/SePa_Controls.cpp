/*
 * Holds the paint parameters of the masks and the panel that edits them. Each mask has its own
 * record, and the sliders write to the record of the mask currently selected in the mask
 * container. Choosing a mask emits SigSelected, and Update brings the sliders in line with the
 * selected record. The tool buttons pass their mode to the painter, while Init, Clear, tSave and
 * tLoad walk through all records except the spare one.
 */
#include "SePa_Controls.h"

#include "SePa_Image.h"
#include "SePa_MaskContainer.h"
#include "SePa_Painter.h"
#include "SePa_Radar.h"
#include "selectivepainter.h"

#include "Helper_ImageBuffer.h"
#include "Helper_Trace.h"

#include "MP_calc_sp_brush.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QVBoxLayout>

#include <functional>

namespace {

using D = CSePa_MaskDescription;

// The calls below pass figures from 0 to 100, whereas the sliders hand CSePa_PaintParam fractions
// from 0 to 1.
SSePa_PaintParamDefaults defaults(float size, float opacity, float edge, float softness, float tolerance)
{
    SSePa_PaintParamDefaults d;
    d.SetBrushSizeRel(size);
    d.SetOpacityRel(opacity);
    d.SetEdgedetectRrel(edge);
    d.SetSoftnessRel(softness);
    d.SetToleranceRel(tolerance);
    return d;
}

// Expects a valid mask, because the subtype index goes into the table unchecked. The entries
// follow that index, so adding or removing one would shift the names after it. The macros only
// mark the texts for translation; the lookup happens in tr, on each call.
QString maskName(const D& d)
{
    static const char* const standard[] = {
        QT_TRANSLATE_NOOP("CSePa_PaintControls", "Original"),    QT_TRANSLATE_NOOP("CSePa_PaintControls", "Aufhellen"),
        QT_TRANSLATE_NOOP("CSePa_PaintControls", "Abdunkeln"),   QT_TRANSLATE_NOOP("CSePa_PaintControls", "Farbe +"),
        QT_TRANSLATE_NOOP("CSePa_PaintControls", "Farbe -"),     "",
        QT_TRANSLATE_NOOP("CSePa_PaintControls", "Schärfen"),    "",
        QT_TRANSLATE_NOOP("CSePa_PaintControls", "Details +"),   QT_TRANSLATE_NOOP("CSePa_PaintControls", "Details -"),
        QT_TRANSLATE_NOOP("CSePa_PaintControls", "Kontrast +"),  QT_TRANSLATE_NOOP("CSePa_PaintControls", "Kontrast -"),
        QT_TRANSLATE_NOOP("CSePa_PaintControls", "Rote Augen"),  QT_TRANSLATE_NOOP("CSePa_PaintControls", "Beauty"),
    };
    const unsigned i = d.SubTypeIdx();
    if (d.m_eType == D::eTYPE_STANDARD)
        return CSePa_PaintControls::tr(standard[i]);
    // Numbering for the user starts at 1, so index 0 becomes "Bildmontage 1".
    if (d.m_eType == D::eTYPE_COMPOSITE)
        return CSePa_PaintControls::tr("Bildmontage %1").arg(i + 1);
    return CSePa_PaintControls::tr("Textur %1").arg(i + 1);
}

} // namespace

// --- Paint controls -------------------------------------------------------------

CSePa_PaintControls::CSePa_PaintControls(CSelectivePainter* painter) : QWidget(painter), m_pSelectivePainter(painter)
{
    using P = SSePa_ParamBase;
    for (unsigned i = 0; i < 14; ++i) {
        // Indices 12 and 13, named "Rote Augen" and "Beauty" in maskName, start with values of
        // their own; the others share one neutral set.
        const SSePa_PaintParamDefaults d = i == 12   ? defaults(15, 75, 0, 50, 50.5f)
                                           : i == 13 ? defaults(75, 50, 65, 100, 50)
                                                     : defaults(50, 50, 50, 50, 50);
        m_apStandard[i] = std::make_unique<CSePa_PaintParam>(P::ePAINT_STANDARD, i, d);
    }
    for (unsigned i = 0; i < 4; ++i)
        m_apComposite[i] = std::make_unique<CSePa_PaintParam>(P::ePAINT_COMPOSITE, i, defaults(100, 100, 50, 75, 50));
    for (unsigned i = 0; i < 16; ++i)
        m_apTexture[i] = std::make_unique<CSePa_PaintParam>(P::ePAINT_TEXTURE, i, defaults(50, 50, 50, 50, 50));
    m_p3D = std::make_unique<CSePa_PaintParam>(P::ePAINT_3D, 0, defaults(50, 50, 50, 50, 50));
    // Stands in when a mask has no record, so GetPaintParam can always return a reference.
    m_pSpare = std::make_unique<CSePa_PaintParam>(P::eNONE, P::kNoIndex, defaults(50, 50, 50, 50, 50));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(tr("Maske"), this));
    m_pMaskCombo = new QComboBox(this);
    m_pMaskCombo->setObjectName(QStringLiteral("sepa_mask_combo"));
    // The 3D type is not offered here although it has a record, so SelectMask must cope with masks
    // that the list does not contain.
    for (auto t : {D::eTYPE_STANDARD, D::eTYPE_COMPOSITE, D::eTYPE_TEXTURE})
        for (unsigned i = 0; i < D::sMaxSubTypes(t); ++i) {
            const D d(t, D::sSubType(t, i));
            if (d.IsValid())
                m_pMaskCombo->addItem(maskName(d), QVariant::fromValue(d));
        }
    m_pMaskCombo->setCurrentIndex(1); // Brighten: a visible first effect
    layout->addWidget(m_pMaskCombo);
    // Connected after the list is filled and preset, so building the panel does not emit
    // SigSelected.
    connect(m_pMaskCombo, &QComboBox::currentIndexChanged, this,
            [this](int i) { emit SigSelected(m_pMaskCombo->itemData(i).value<D>()); });

    layout->addWidget(new QLabel(tr("Werkzeug"), this));
    m_pTools = new QButtonGroup(this);
    const std::pair<const char*, int> tools[] = {
        {QT_TR_NOOP("Malen"), CSePa_Painter::eMODE_ADD},       {QT_TR_NOOP("Radieren"), CSePa_Painter::eMODE_SUB},
        {QT_TR_NOOP("Glätten"), CSePa_Painter::eMODE_SMOOTH},  {QT_TR_NOOP("Füllen"), CSePa_Painter::eMODE_FILL},
        {QT_TR_NOOP("Auswählen"), CSePa_Painter::eMODE_PICK},
    };
    for (const auto& [text, mode] : tools) {
        auto* b = new QPushButton(tr(text), this);
        b->setCheckable(true);
        b->setObjectName(QStringLiteral("sepa_tool_%1").arg(mode));
        m_pTools->addButton(b, mode);
        layout->addWidget(b);
    }
    // An exclusive group would not let the user switch off the active tool by clicking it again.
    // SetPainterActive makes sure that at most one button is checked instead.
    m_pTools->setExclusive(false);
    connect(m_pTools, &QButtonGroup::idClicked, this, [this](int id) {
        // The button has already toggled here: still checked means the tool was switched on,
        // otherwise mode 0 turns painting off.
        const bool on = m_pTools->button(id)->isChecked();
        SetPainterActive(on ? id : 0);
    });

    // The start value is set before the caller connects the slider, so it does not overwrite a
    // record.
    auto slider = [this, layout](const QString& label, const char* name, int value) {
        layout->addWidget(new QLabel(label, this));
        auto* s = new QSlider(Qt::Horizontal, this);
        s->setObjectName(QLatin1String(name));
        s->setRange(0, 100);
        s->setValue(value);
        layout->addWidget(s);
        return s;
    };
    m_pSizeSlider = slider(tr("Pinselgröße"), "sepa_size_slider", 50);
    m_pOpacitySlider = slider(tr("Deckkraft"), "sepa_opacity_slider", 50);
    // Looks up the selected mask at each change instead of keeping a record, so the value follows
    // a change of mask. Position 35 is stored as 0.35.
    connect(m_pSizeSlider, &QSlider::valueChanged, this,
            [this](int v) { GetPaintParam(m_pSelectivePainter->GetMaskContainer()->SelectedMask()).SetBrushSizeRel(v / 100.0f); });
    connect(m_pOpacitySlider, &QSlider::valueChanged, this,
            [this](int v) { GetPaintParam(m_pSelectivePainter->GetMaskContainer()->SelectedMask()).SetOpacityRel(v / 100.0f); });
    layout->addStretch(1);
    setFixedWidth(200);
}

CSePa_PaintControls::~CSePa_PaintControls() = default;

// Returns the record itself, so changes by the caller stick. An invalid mask or another type gets
// the spare record, which is reset on each such request, so values written to it do not last. The
// 3D type has a single record whatever its index.
CSePa_PaintParam& CSePa_PaintControls::GetPaintParam(const CSePa_MaskDescription& mask)
{
    if (mask.IsValid()) {
        const unsigned i = mask.SubTypeIdx();
        switch (mask.m_eType) {
        case D::eTYPE_STANDARD:
            return *m_apStandard[i];
        case D::eTYPE_COMPOSITE:
            return *m_apComposite[i];
        case D::eTYPE_TEXTURE:
            return *m_apTexture[i];
        case D::eTYPE_3D:
            return *m_p3D;
        default:
            break;
        }
    }
    m_pSpare->Reset();
    return *m_pSpare;
}

// Can be const and still hand out changeable records, because constness does not pass through the
// owning pointers. The spare is left out, so it is not saved either.
void CSePa_PaintControls::ForEachRecord(const std::function<void(CSePa_PaintParam&)>& f) const
{
    for (auto& p : m_apStandard)
        f(*p);
    for (auto& p : m_apComposite)
        f(*p);
    for (auto& p : m_apTexture)
        f(*p);
    f(*m_p3D);
}

// Prepares the records with a brush reference derived from the source image's size, or 0.5 without
// a valid image. The selection is announced before Update, which asks the mask container for the
// selected mask.
void CSePa_PaintControls::Init()
{
    const Helper::SImageMetric s = m_pSelectivePainter->GetSourceImage();
    const float reference = s.IsValid() ? MP_UI_MatchSPBrushSizeToReferenceSize(s.size.width(), s.size.height(), 1.0f)
                                        : 0.5f;
    ForEachRecord([reference](CSePa_PaintParam& p) { p.Init(reference); });
    SelectMask(m_pMaskCombo->currentData().value<D>());
    Update();
}

void CSePa_PaintControls::Clear()
{
    ForEachRecord([](CSePa_PaintParam& p) { p.Reset(); });
}

void CSePa_PaintControls::Update()
{
    const CSePa_PaintParam& p = GetPaintParam(m_pSelectivePainter->GetMaskContainer()->SelectedMask());
    // Unblocked, setValue would run the slider handlers and write the rounded figure back: a
    // stored 0.333 shows as 33 and would become 0.33.
    const QSignalBlocker a(m_pSizeSlider), b(m_pOpacitySlider);
    m_pSizeSlider->setValue(qRound(p.User().m_fBrushSizeRel * 100.0f));
    m_pOpacitySlider->setValue(qRound(p.User().m_fOpacityRel * 100.0f));
}

// Emits SigSelected once either way. Setting the combo box to the index it already has would emit
// nothing, so that case and masks outside the list are announced directly.
void CSePa_PaintControls::SelectMask(const CSePa_MaskDescription& mask)
{
    const int i = m_pMaskCombo->findData(QVariant::fromValue(mask));
    if (i >= 0 && i != m_pMaskCombo->currentIndex())
        m_pMaskCombo->setCurrentIndex(i); // emits SigSelected
    else
        emit SigSelected(mask);
}

void CSePa_PaintControls::SetPainterActive(int mode)
{
    // setChecked does not raise a click, so this loop does not call back into the handler. Mode 0
    // is what both a switched-off button and OnStopPainting pass.
    for (QAbstractButton* b : m_pTools->buttons())
        b->setChecked(m_pTools->id(b) == mode);
    m_pSelectivePainter->GetPainter()->SetActive(static_cast<CSePa_Painter::EMode>(mode), 0);
    emit SigUpdate(0x04);
}

void CSePa_PaintControls::OnStopPainting()
{
    SetPainterActive(0);
}

void CSePa_PaintControls::tSave(QSettings& settings) const
{
    Helper::TraceLine(QStringLiteral("CSePa_PaintControls::tSave()"));
    ForEachRecord([&settings](CSePa_PaintParam& p) { p.Save(settings); });
}

// Changes the records but not the sliders, which show the loaded values after the next Update.
void CSePa_PaintControls::tLoad(QSettings& settings, const SSePa_Version& version)
{
    Helper::TraceLine(QStringLiteral("CSePa_PaintControls::tLoad()"));
    ForEachRecord([&](CSePa_PaintParam& p) { p.Load(settings, version); });
}
